// The page window: its size from the two factors, its place, its page, its 13.5 s,
// the study held while it is open, and a later page replacing the one shown.
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QToolButton>

#include <algorithm>

#include "BouchonsExercices.h"
#include "shell/CX_Info.h"

using namespace shell;

using namespace bouchons;

class CX_InfoTest : public FixtureCadre {
protected:
    void SetUp() override {
        FixtureCadre::SetUp();
        ecrirePage("CX_InfA.rtf", "{\\rtf1\\ansi {\\b Attention :} le neutre ne se coupe pas.\\par}");
        ecrirePage("CX_InfB.rtf", "{\\rtf1\\ansi La phase passe par l'\\'e9l\\'e9ment de commande.\\par}");
        ouvrirSur(1);
    }
    void ecrirePage(const char* nom, const char* rtf) {
        QFile f(appPath(QString::fromLatin1(nom)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(rtf);
    }
    CX_Info& info() { return plat::Default<CX_Info>(); }
    QString texte() { return info().RichTextBox1->toPlainText(); }
};

TEST_F(CX_InfoTest, SizeFromTheTwoFactors) {
    struct Cas {
        float largeur, hauteur;
        double w, h;  // expected, in twips
    };
    const Cas cas[] = {
        {0.0f, 0.5f, 10905, 8205},    {1.0f, 0.5f, 10905, 8205}, {-0.3f, 2.0f, 10905, 8205},
        {1.5f, 0.3f, 10905, 8205},    {0.5f, 1.08f, 5452, 5888}, {0.95f, 0.583f, 10360, 6040},
        {0.59f, 0.32f, 6434, 2059},   {0.48f, 1.08f, 5234, 5653}, {0.71f, 0.25f, 7743, 1936},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.largeur << " x " << c.hauteur);
        OuvrirInfo(QStringLiteral("CX_InfA.rtf"), c.largeur, c.hauteur);
        CX_Info& f = info();
        // Within the pixel the window takes (15 twips), the height following the width.
        EXPECT_NEAR(f.Width(), c.w, 15);
        EXPECT_NEAR(f.Height(), c.h, 30);
        // Placed a quarter down and half across the screen, its caption bar kept in
        // the frame.
        const QSize ecran = QGuiApplication::primaryScreen()->size() * 15;
        EXPECT_NEAR(f.Top(), std::max((ecran.height() - f.Height()) / 4, HauteurLegendeInfo * 15), 15);
        EXPECT_NEAR(f.Left(), (ecran.width() - f.Width()) / 2, 15);
        // The page's box: 0.95 of the width, 0.95 of the height less 500, a third of
        // the margin to its left and as much above.
        const QRect r = f.RichTextBox1->geometry();
        EXPECT_NEAR(r.width() * 15, 0.95 * f.Width(), 15);
        EXPECT_NEAR(r.height() * 15, 0.95 * (f.Height() - 500), 15);
        EXPECT_NEAR(r.left() * 15, 0.05 * f.Width() / 3, 15);
        EXPECT_EQ(r.top(), r.left());
        f.Unload();
    }
}

TEST_F(CX_InfoTest, ShowsThePageAndClosesAfterThirteenAndAHalfSeconds) {
    OuvrirInfo(QStringLiteral("CX_InfB.rtf"), 0.59f, 0.32f);
    ASSERT_TRUE(plat::IsLoaded<CX_Info>());
    EXPECT_TRUE(info().Visible());
    EXPECT_TRUE(info().isMdiChild());
    EXPECT_EQ(info().Caption(), "INFORMATIONS               ");
    EXPECT_EQ(texte().trimmed().toStdString(), "La phase passe par l'élément de commande.");
    EXPECT_EQ(info().RichTextBox1->textCursor().position(), 0);  // read from its beginning
    grab(info(), "cx_info.png");
    advance(DureeInfo - 20);
    EXPECT_TRUE(plat::IsLoaded<CX_Info>());
    advance(40);
    EXPECT_FALSE(plat::IsLoaded<CX_Info>());
}

TEST_F(CX_InfoTest, MissingPageSaysSoAndStillCloses) {
    OuvrirInfo(QStringLiteral("CX_Inf99.rtf"), 0.5f, 0.5f);
    EXPECT_EQ(texte(), "Page introuvable : CX_Inf99.rtf");
    EXPECT_TRUE(boxes.empty());
    advance(DureeInfo + 20);
    EXPECT_FALSE(plat::IsLoaded<CX_Info>());
}

TEST_F(CX_InfoTest, ALaterPageReplacesTheOneShownAndCountsAgain) {
    OuvrirInfo(QStringLiteral("CX_InfA.rtf"), 0.95f, 0.583f);
    EXPECT_TRUE(texte().contains("neutre"));
    advance(10000);
    OuvrirInfo(QStringLiteral("CX_InfB.rtf"), 0.48f, 1.08f);
    EXPECT_TRUE(texte().contains("phase"));
    EXPECT_NEAR(info().Width(), 5234, 15);
    advance(DureeInfo - 100);  // past the first page's 13.5 s
    EXPECT_TRUE(plat::IsLoaded<CX_Info>());
    advance(200);
    EXPECT_FALSE(plat::IsLoaded<CX_Info>());
    // The toolbar's AIDE shows the last page named, anew.
    ActiverCommande("AIDE");
    click("AIDE");
    EXPECT_TRUE(texte().contains("phase"));
    EXPECT_NEAR(info().Width(), 5234, 15);
}

TEST_F(CX_InfoTest, TheSimpleLightingStudyStandsStillWhileAPageIsOpen) {
    Bouchon& etude = *fenetre(1);
    Vrok().Ex1Charge = true;
    DefinirMinuterieEtude(etude.Timer1);
    advance(500);
    const int avant = etude.ticks;
    EXPECT_GE(avant, 9);

    OuvrirInfo(QStringLiteral("CX_InfA.rtf"), 0.5f, 0.5f);
    advance(5000);
    EXPECT_EQ(etude.ticks, avant);
    OuvrirInfo(QStringLiteral("CX_InfB.rtf"), 0.5f, 0.5f);  // a second page: still held
    advance(10000);
    EXPECT_EQ(etude.ticks, avant);
    advance(DureeInfo);  // closed by its timer
    EXPECT_FALSE(plat::IsLoaded<CX_Info>());
    const int apres = etude.ticks;
    EXPECT_GT(apres, avant);

    // Closed early by its close box: the study goes on as well, and the page's own
    // closing time no longer acts on a page opened after.
    OuvrirInfo(QStringLiteral("CX_InfA.rtf"), 0.5f, 0.5f);
    advance(1000);
    EXPECT_LE(etude.ticks, apres + 1);
    ASSERT_TRUE(info().CaseFermeture);
    info().CaseFermeture->click();
    EXPECT_FALSE(plat::IsLoaded<CX_Info>());
    advance(1000);
    EXPECT_GE(etude.ticks, apres + 19);
    OuvrirInfo(QStringLiteral("CX_InfB.rtf"), 0.5f, 0.5f);
    advance(DureeInfo - 100);
    EXPECT_TRUE(plat::IsLoaded<CX_Info>());
    DefinirMinuterieEtude(nullptr);
}

// The caption bar and border lie around the client area, in the frame, with the close
// box at the caption's right end; they follow the window and go with it.
TEST_F(CX_InfoTest, CaptionBarAndCloseBoxAroundThePage) {
    for (const float largeur : {0.95f, 0.0f}) {  // the last one as high as the frame allows
        SCOPED_TRACE(largeur);
        OuvrirInfo(QStringLiteral("CX_InfA.rtf"), largeur, 0.583f);
        CX_Info& f = info();
        ASSERT_TRUE(f.Bordure && f.CaseFermeture);
        EXPECT_EQ(f.Caption(), "INFORMATIONS               ");
        EXPECT_EQ(f.Bordure->parentWidget(), f.parentWidget());
        EXPECT_TRUE(f.Bordure->isVisible());
        const QRect client = f.geometry(), bord = f.Bordure->geometry();
        EXPECT_TRUE(bord.contains(client));
        EXPECT_EQ(client.top() - bord.top(), HauteurLegendeInfo);
        EXPECT_GE(bord.top(), 0);  // the caption inside the frame's client area
        const QRect boite(f.CaseFermeture->mapTo(f.parentWidget(), QPoint()), f.CaseFermeture->size());
        EXPECT_TRUE(f.CaseFermeture->isVisible());
        EXPECT_LT(boite.bottom(), client.top());
        EXPECT_GT(boite.left(), client.center().x());
        EXPECT_LE(boite.right(), bord.right());
        const QColor legende = f.Bordure->grab(QRect(4, 4, 4, 14)).toImage().pixelColor(2, 7);
        EXPECT_TRUE(legende.blue() > 100 && legende.red() < 60) << legende.name().toStdString();
        grab(*f.mdiFrame(), largeur > 0 ? "cx_info_legende.png" : "cx_info_legende_haute.png");

        f.move(f.pos() + QPoint(30, 20));
        EXPECT_EQ(f.Bordure->geometry(), bord.translated(30, 20));
        f.Unload();
        EXPECT_FALSE(f.Bordure && f.Bordure->isVisible());
    }
}

TEST_F(CX_InfoTest, NoPageWithoutTheFrame) {
    answerNextBox(plat::vbYes);
    click("FERMER");
    OuvrirInfo(QStringLiteral("CX_InfA.rtf"), 0.5f, 0.5f);
    EXPECT_FALSE(plat::IsLoaded<CX_Info>());
    EXPECT_FALSE(plat::IsLoaded<Cablotrix>());
}
