#include <gtest/gtest.h>

#include <QPainter>

#include "platform/Form.h"
#include "shell/DegradeFond.h"
#include "support/Harness.h"

using namespace shell;

namespace {

struct Ligne {
    const char* fenetre;
    Degrade degrade;
    QRgb haut, bas;  // first and last band for an inner height of 8000 twips
};

const Ligne kLignes[] = {
    {"menu principal", degrades::MenuPrincipal, qRgb(85, 85, 170), qRgb(175, 175, 80)},
    {"pages", degrades::PageInfo, qRgb(255, 0, 0), qRgb(1, 254, 254)},
    {"a propos", degrades::APropos, qRgb(55, 55, 200), qRgb(219, 219, 36)},
    {"fin", degrades::Fin, qRgb(0, 0, 0), qRgb(252, 0, 252)},
    {"connexion", degrades::Connexion, qRgb(245, 245, 245), qRgb(135, 135, 135)},
    {"exercices", degrades::Exercice, qRgb(120, 0, 135), qRgb(60, 0, 195)},
};

QString rgb(QRgb c) { return QString("%1,%2,%3").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)); }

TEST(DegradeFond, EveryWindowRowGoesFromItsTopColourToItsBottomColour) {
    for (const auto& l : kLignes) {
        SCOPED_TRACE(l.fenetre);
        const auto bandes = BandesDegrade(8000.0, l.degrade);
        ASSERT_EQ(bandes.size(), size_t(8000 / l.degrade.s + 1));
        EXPECT_EQ(bandes.front().y, 0);
        EXPECT_EQ(rgb(bandes.front().couleur), rgb(l.haut));
        EXPECT_EQ(rgb(bandes.back().couleur), rgb(l.bas));
        // The last band starts at the largest multiple of the step not above the height.
        EXPECT_EQ(bandes.back().y, 8000 / l.degrade.s * l.degrade.s);
    }
}

TEST(DegradeFond, BandsFollowTheRunningValueInSinglePrecision) {
    // Main menu at 8001 twips: the step does not divide the height, the last band
    // starts at 8000, and c falls by exactly -180/8001 (single precision) a band.
    const auto bandes = BandesDegrade(8001.0, degrades::MenuPrincipal);
    ASSERT_EQ(bandes.size(), 4001u);
    EXPECT_EQ(bandes.back().y, 8000);
    const float d = -180.0f / 8001.0f;
    float c = 170.0f;
    for (size_t i = 0; i < bandes.size(); ++i, c += d) {
        const int r = int(std::nearbyintf(255.0f - c)), b = int(std::nearbyintf(c));
        ASSERT_EQ(rgb(bandes[i].couleur), rgb(qRgb(r, r, b))) << "band " << i;
    }
}

TEST(DegradeFond, HalvesRoundToEven) {
    // Sign-in row, height 20 twips, step 1: c goes 10, 15.5, 21, 26.5, ... so 255 - c
    // is 239.5 on the second band and 228.5 on the fourth: 240 and 228, both even.
    const auto bandes = BandesDegrade(20.0, degrades::Connexion);
    ASSERT_EQ(bandes.size(), 21u);
    EXPECT_EQ(qRed(bandes[1].couleur), 240);
    EXPECT_EQ(qRed(bandes[3].couleur), 228);
}

TEST(DegradeFond, TinyAndEmptyWindows) {
    // A window 1 to S - 1 twips high gets exactly one band, in the top colour.
    for (int h = 1; h < degrades::APropos.s; ++h) {
        const auto bandes = BandesDegrade(h, degrades::APropos);
        ASSERT_EQ(bandes.size(), 1u) << h;
        EXPECT_EQ(rgb(bandes[0].couleur), "55,55,200");
    }
    // A minimized window (height 0, or under half a twip) has nothing to paint.
    EXPECT_TRUE(BandesDegrade(0.0, degrades::MenuPrincipal).empty());
    EXPECT_TRUE(BandesDegrade(0.4, degrades::MenuPrincipal).empty());
    EXPECT_TRUE(ImageDegrade(QSize(100, 0), degrades::MenuPrincipal).isNull());
}

TEST(DegradeFond, TallScreensDoNotOverflow) {
    // 2400 pixel rows = 36000 twips, beyond the 16-bit range: the bands still run to the bottom.
    const auto bandes = BandesDegrade(36000.0, degrades::Exercice);
    ASSERT_EQ(bandes.size(), 36001u);
    EXPECT_EQ(bandes.back().y, 36000);
    EXPECT_EQ(rgb(bandes.back().couleur), "60,0,195");
}

TEST(DegradeFond, ImageRowsTakeTheLastBandThatReachesThem) {
    // 10 rows = 150 twips; about-box step 5: bands every 5 twips, each from y-1 to y+5.
    const QImage img = ImageDegrade(QSize(7, 10), degrades::APropos);
    ASSERT_EQ(img.size(), QSize(7, 10));
    const auto bandes = BandesDegrade(150.0, degrades::APropos);
    // Row 0 (twips 0..14) is last reached by the band at 15, which starts at twip 14.
    EXPECT_EQ(rgb(img.pixel(0, 0)), rgb(bandes[3].couleur));
    EXPECT_EQ(rgb(img.pixel(6, 0)), rgb(bandes[3].couleur));
    // Last row (135..149): the last band reaching it is the one at 150 (from 149).
    EXPECT_EQ(rgb(img.pixel(3, 9)), rgb(bandes.back().couleur));
    EXPECT_EQ(rgb(img.pixel(3, 9)), "219,219,36");
}

// ---------------------------------------------------------------- on a window

struct Fenetre : plat::Form {};

struct DegradeFenetre : test::AppTest {
    // Windows are released with the others at the end of the test.
    static Fenetre& nouvelle(int largeur, int hauteur, double echelle) {
        auto& f = *new Fenetre;
        f.setScreenScale(echelle);
        f.Move(0, 0, largeur, hauteur);
        f.setBackColor(Qt::white);
        return f;
    }
    // The window's gradient as the whole image of its rows, shown at the window's scale
    // over its back colour.
    static QImage attendu(const Fenetre& f, const Degrade& d) {
        const QImage img = ImageDegrade(QSize(f.ScaleWidth() / 15, f.ScaleHeight() / 15), d);
        QImage vu = f.Composite();
        vu.fill(f.BackColor());
        QPainter p(&vu);
        if (f.ScreenScale() != 1.0) p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), plat::ScaledSize(img.size(), f.ScreenScale())), img);
        return vu;
    }
    static QImage rgb(const QImage& img) { return img.convertToFormat(QImage::Format_RGB32); }
};

TEST_F(DegradeFenetre, TheWindowShowsEveryRowOfItsGradientAcrossItsWholeWidth) {
    struct Cas {
        const char* fenetre;
        int largeur, hauteur;  // twips
        double echelle;
        Degrade degrade;
    } cas[] = {
        {"menu principal 1280 x 980", 19200, 14700, 1.0, degrades::MenuPrincipal},
        {"a propos", 3915, 4080, 1.0, degrades::APropos},
        {"connexion, une colonne", 15, 3000, 1.0, degrades::Connexion},
        {"exercice agrandi", 9600, 7200, 1.39, degrades::Exercice},
        {"exercice reduit", 9600, 7200, 0.875, degrades::Exercice},
        {"page, echelle impaire", 6007, 4513, 1.21, degrades::PageInfo},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fenetre);
        Fenetre& f = nouvelle(c.largeur, c.hauteur, c.echelle);
        DegradeFond(f, c.degrade);
        const QImage vu = rgb(f.Composite());
        ASSERT_EQ(vu, rgb(attendu(f, c.degrade)));
        // What the window paints on the screen is what it reports.
        EXPECT_EQ(rgb(f.grab().toImage()), vu);
        // Read back at a point, in twips.
        EXPECT_EQ(f.Point(c.largeur / 2, c.hauteur / 2),
                  vu.pixelColor(plat::TwipsPoint(c.largeur / 2, c.hauteur / 2, c.echelle)));
    }
}

TEST_F(DegradeFenetre, DrawingOnTheGradientKeepsItAroundAndClearingRemovesBoth) {
    Fenetre& f = nouvelle(6000, 4500, 1.0);
    DegradeFond(f, degrades::Fin);
    const QImage fond = rgb(f.Composite());
    f.setDrawWidth(1);
    f.Line(0, 1500, 6000, 1500, Qt::red);  // pixel row 100
    QImage vu = rgb(f.Composite());
    for (int x : {0, 150, 399}) {
        EXPECT_EQ(vu.pixelColor(x, 100), QColor(Qt::red)) << x;
        EXPECT_EQ(vu.pixelColor(x, 99), fond.pixelColor(x, 99)) << x;
        EXPECT_EQ(vu.pixelColor(x, 101), fond.pixelColor(x, 101)) << x;
    }
    EXPECT_EQ(rgb(f.grab().toImage()), vu);
    // The next activation paints the gradient over the line.
    DegradeFond(f, degrades::Fin);
    EXPECT_EQ(rgb(f.Composite()), fond);
    f.Cls();
    vu = rgb(f.Composite());
    EXPECT_EQ(vu.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(vu.pixelColor(399, 299), QColor(Qt::white));
}

TEST_F(DegradeFenetre, WhatTheGradientDoesNotReachKeepsItsDrawing) {
    // A drawing beyond the window's right edge stays on the canvas while the window is
    // narrower; the gradient painted meanwhile covers the narrow window only, so the
    // drawing is still there when the window is widened again.
    Fenetre& f = nouvelle(6000, 4500, 1.0);
    f.FillBox(4500, 1500, 6000, 3000, Qt::blue);
    f.Move(0, 0, 3000, 4500);
    DegradeFond(f, degrades::APropos);
    f.Move(0, 0, 6000, 4500);
    const QImage vu = rgb(f.Composite());
    EXPECT_EQ(vu.pixelColor(350, 150), QColor(Qt::blue));
    EXPECT_EQ(vu.pixelColor(250, 150), QColor(Qt::white));
    EXPECT_EQ(vu.pixelColor(100, 150), rgb(ImageDegrade(QSize(200, 300), degrades::APropos)).pixelColor(100, 150));
    // A painting that covers part of the canvas leaves the rest as it was.
    f.Draw([](QPainter& p) { p.fillRect(QRect(0, 0, 300, 300), Qt::green); }, QRect(0, 0, 300, 300));
    EXPECT_EQ(f.Point(5600, 2250), QColor(Qt::blue));
    EXPECT_EQ(f.Point(3000, 2250), QColor(Qt::green));
}

}  // namespace
