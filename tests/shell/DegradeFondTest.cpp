#include <gtest/gtest.h>

#include "shell/DegradeFond.h"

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

}  // namespace
