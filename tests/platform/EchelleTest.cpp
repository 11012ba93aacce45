// A window scaled to its screen: its handlers keep speaking twips while everything it
// shows is that many times larger, and pictures made from a drawing stay sharp.
#include <QDir>
#include <QFile>
#include <QImage>

#include "support/Harness.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Pictures.h"

using namespace plat;

namespace {

struct Fenetre : Form {
    Fenetre() {
        Dessin = addControl<PictureBox>("Dessin");
        Dessin->setBorderStyle(0);
        Dessin->setBackColor(Qt::white);
        Dessin->Move(300, 450, 6000, 4500);
        Zone = new Image(Dessin, "Zone");
        Zone->Move(1500, 750, 450, 300);
        Zone->MouseDown = [this](int, int, float X, float Y) { clic = QPointF(X, Y); };
        Texte = addControl<Label>("Texte");
        Texte->SetFont("MS Sans Serif", 12, true);
        Texte->setAutoSize(true);
        Texte->Move(6600, 450, 3000, 300);
        Texte->setCaption("Observez le schéma");
    }
    PictureBox* Dessin;
    Image* Zone;
    Label* Texte;
    QPointF clic{-1, -1};
};

struct EchelleTest : test::AppTest {
    // Windows are released with the others at the end of the test.
    static Fenetre& nouvelle() { return *new Fenetre; }
};

TEST_F(EchelleTest, PlacesStayInTwipsWhileThePixelsGrow) {
    Fenetre& f = nouvelle();
    f.Move(0, 0, 12000, 9000);
    const int hauteurTexte = f.Texte->height();
    f.setScreenScale(2.0);

    // Placed before the factor changed, and after: the twips read back are those set.
    EXPECT_EQ(QRect(f.Left(), f.Top(), f.Width(), f.Height()), QRect(0, 0, 12000, 9000));
    EXPECT_EQ(f.size(), QSize(1600, 1200));
    EXPECT_EQ(QRect(f.Zone->Left(), f.Zone->Top(), f.Zone->Width(), f.Zone->Height()), QRect(1500, 750, 450, 300));
    EXPECT_EQ(f.Zone->geometry(), QRect(200, 100, 60, 40));
    f.Zone->Move(1507, 755, 451, 301);
    EXPECT_EQ(QRect(f.Zone->Left(), f.Zone->Top(), f.Zone->Width(), f.Zone->Height()), QRect(1507, 755, 451, 301));
    EXPECT_EQ(f.Dessin->ScaleWidth(), 6000);

    // Fonts grow with the window, and the window reads them at their size in points.
    EXPECT_DOUBLE_EQ(f.Texte->FontSize(), 12.0);
    EXPECT_DOUBLE_EQ(f.Texte->font().pointSizeF(), 24.0);
    EXPECT_GT(f.Texte->height(), hauteurTexte * 3 / 2);
    f.Texte->setFontSize(10);
    EXPECT_DOUBLE_EQ(f.Texte->font().pointSizeF(), 20.0);

    // A user's press at a pixel reaches the control under it, in twips of that control.
    f.Show();
    const QPoint px = f.Zone->mapTo(&f, QPoint(30, 20));
    EXPECT_EQ(f.userClickAtPixel(px), f.Zone);
    EXPECT_EQ(f.clic, QPointF(225, 150));
    // The scripted user clicks in twips too.
    f.Zone->userClickAt(90, 60);
    EXPECT_EQ(f.clic, QPointF(90, 60));
}

TEST_F(EchelleTest, DrawingFollowsTheFactorAndLinesNeverThin) {
    struct Cas {
        double echelle;
        int epaisseur;  // DrawWidth 2
    } cas[] = {{1.0, 2}, {0.7, 2}, {1.25, 3}, {2.0, 4}};
    for (const Cas& c : cas) {
        Fenetre& f = nouvelle();
        f.setScreenScale(c.echelle);
        f.Dessin->setDrawWidth(2);
        f.Dessin->Line(300, 1500, 4500, 1500, Qt::red);
        const QImage vu = f.Dessin->Composite();
        const int x = TwipsToPixels(3000, c.echelle);
        int rouges = 0;
        for (int y = 0; y < vu.height(); ++y) rouges += vu.pixelColor(x, y) == QColor(Qt::red);
        EXPECT_EQ(rouges, c.epaisseur) << c.echelle;
        // Read back in twips where it was drawn.
        EXPECT_EQ(f.Dessin->Point(3000, 1500), QColor(Qt::red)) << c.echelle;
    }
    // What was drawn before the factor changed is shown at the new one.
    Fenetre& f = nouvelle();
    f.Dessin->FillBox(1500, 1500, 3000, 3000, Qt::blue);
    f.setScreenScale(2.0);
    EXPECT_EQ(f.Dessin->Point(2900, 2900), QColor(Qt::blue));
    EXPECT_NE(f.Dessin->Point(3100, 2250), QColor(Qt::blue));
}

TEST_F(EchelleTest, ABitmapMadeFromADrawingIsPaintedFromTheDrawingWhenLarger) {
    // A red bitmap whose drawing (beside it in "Vecteurs") is blue: what is seen tells
    // which one was painted.
    QImage bitmap(20, 10, QImage::Format_RGB32);
    bitmap.fill(Qt::red);
    ASSERT_TRUE(bitmap.save(appPath("Piece.bmp")));
    QDir().mkpath(appPath("Vecteurs"));
    QFile svg(appPath("Vecteurs/Piece.bmp.svg"));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10' viewBox='0 0 20 10'>"
              "<rect width='20' height='10' fill='#0000ff'/></svg>");
    svg.close();
    const Picture piece = Picture::Load("Piece.bmp");
    ASSERT_FALSE(piece.isNull());
    EXPECT_EQ(piece.size(), QSize(20, 10));

    for (double echelle : {1.0, 1.5}) {
        Fenetre& f = nouvelle();
        f.setScreenScale(echelle);
        f.Zone->setPicture(piece);
        EXPECT_EQ(f.Zone->size(), ScaledSize(QSize(20, 10), echelle));
        EXPECT_EQ(QSize(f.Zone->Width(), f.Zone->Height()), QSize(300, 150));
        f.Dessin->PaintPicture(piece, 3000, 3000);
        const QColor attendu = echelle == 1.0 ? QColor(Qt::red) : QColor(Qt::blue);
        EXPECT_EQ(f.Dessin->Point(3150, 3075), attendu) << echelle;
        EXPECT_EQ(f.Zone->grab().toImage().pixelColor(f.Zone->width() / 2, f.Zone->height() / 2), attendu)
            << echelle;
    }
}

}  // namespace
