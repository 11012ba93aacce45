// The page window: its size from the two factors, its place, its page, its 13.5 s,
// the study held while it is open, and a later page replacing the one shown.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <map>

#include "BouchonsExercices.h"
#include "platform/Rtf.h"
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
    // The size of a page's first text, as the page gives it.
    double taillePremierTexte(const QString& page) {
        QTextDocument doc;
        plat::LoadRtf(page, doc);
        return doc.begin().begin().fragment().charFormat().fontPointSize();
    }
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
        OuvrirInfo({QStringLiteral("CX_InfA.rtf"), c.largeur, c.hauteur});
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
    OuvrirInfo({QStringLiteral("CX_InfB.rtf"), 0.59f, 0.32f});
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
    OuvrirInfo({QStringLiteral("CX_Inf99.rtf"), 0.5f, 0.5f});
    EXPECT_EQ(texte(), "Page introuvable : CX_Inf99.rtf");
    EXPECT_TRUE(boxes.empty());
    advance(DureeInfo + 20);
    EXPECT_FALSE(plat::IsLoaded<CX_Info>());
}

TEST_F(CX_InfoTest, ALaterPageReplacesTheOneShownAndCountsAgain) {
    OuvrirInfo({QStringLiteral("CX_InfA.rtf"), 0.95f, 0.583f});
    EXPECT_TRUE(texte().contains("neutre"));
    advance(10000);
    OuvrirInfo({QStringLiteral("CX_InfB.rtf"), 0.48f, 1.08f});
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
    etude.tenueParPage = true;
    advance(500);
    const int avant = etude.ticks;
    EXPECT_GE(avant, 9);

    OuvrirInfo({QStringLiteral("CX_InfA.rtf"), 0.5f, 0.5f});
    advance(5000);
    EXPECT_EQ(etude.ticks, avant);
    OuvrirInfo({QStringLiteral("CX_InfB.rtf"), 0.5f, 0.5f});  // a second page: still held
    advance(10000);
    EXPECT_EQ(etude.ticks, avant);
    advance(DureeInfo);  // closed by its timer
    EXPECT_FALSE(plat::IsLoaded<CX_Info>());
    const int apres = etude.ticks;
    EXPECT_GT(apres, avant);

    // Closed early by its close box: the study goes on as well, and the page's own
    // closing time no longer acts on a page opened after.
    OuvrirInfo({QStringLiteral("CX_InfA.rtf"), 0.5f, 0.5f});
    advance(1000);
    EXPECT_LE(etude.ticks, apres + 1);
    ASSERT_TRUE(info().CaseFermeture);
    info().CaseFermeture->click();
    EXPECT_FALSE(plat::IsLoaded<CX_Info>());
    advance(1000);
    EXPECT_GE(etude.ticks, apres + 19);
    OuvrirInfo({QStringLiteral("CX_InfB.rtf"), 0.5f, 0.5f});
    advance(DureeInfo - 100);
    EXPECT_TRUE(plat::IsLoaded<CX_Info>());
}

// The caption bar and border lie around the client area, in the frame, with the close
// box at the caption's right end; they follow the window and go with it.
TEST_F(CX_InfoTest, CaptionBarAndCloseBoxAroundThePage) {
    for (const float largeur : {0.95f, 0.0f}) {  // the last one as high as the frame allows
        SCOPED_TRACE(largeur);
        OuvrirInfo({QStringLiteral("CX_InfA.rtf"), largeur, 0.583f});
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
    OuvrirInfo({QStringLiteral("CX_InfA.rtf"), 0.5f, 0.5f});
    EXPECT_FALSE(plat::IsLoaded<CX_Info>());
    EXPECT_FALSE(plat::IsLoaded<Cablotrix>());
}

// Every page the program ships, at the size its callers ask for, shows whole: at the
// tests' screen and in a 1920 x 1080 frame, where the page takes the exercise window's
// factor, its text grows with it and its window grows as high as the text needs.
TEST_F(CX_InfoTest, EveryShippedPageShowsWholeAtBothScreenSizes) {
    struct Facteurs {
        float largeur, hauteur;
    };
    // As the exercises (and the toolbar's AIDE after the main menu's danger page) ask.
    const std::map<QString, Facteurs> facteurs = {
        {"CX_Inf1.rtf", {0, 0}},         {"CX_Inf3.rtf", {0.61f, 1.1f}},   {"CX_Inf4.rtf", {0.77f, 0.9f}},
        {"CX_Inf5.rtf", {0.64f, 1.07f}}, {"CX_Inf6.rtf", {0.95f, 0.583f}}, {"CX_Inf7.rtf", {0.59f, 0.32f}},
        {"CX_Inf8.rtf", {0.567f, 0.27f}}, {"CX_Inf9.rtf", {0.71f, 0.25f}}, {"CX_Inf10.rtf", {0.795f, 0.33f}},
        {"CX_Inf11.rtf", {0.82f, 0.8f}}, {"CX_Inf12.rtf", {0.594f, 0.47f}}, {"CX_Inf13.rtf", {0.43f, 0.59f}},
        {"CX_Inf14.rtf", {0.48f, 1.08f}}, {"CX_Inf15.rtf", {0.76f, 0.8f}}, {"CX_Inf16.rtf", {0.79f, 0.71f}},
        {"CX_Inf17.rtf", {0.46f, 0.55f}}, {"CX_Inf18.rtf", {0.37f, 0.7f}}, {"CX_Inf19.rtf", {0.535f, 0.48f}},
        {"CX_Inf20.rtf", {0.77f, 0.73f}}, {"CX_DanElec.rtf", {0, 0}},
    };
    const QStringList pages = QDir(appDir()).entryList({"CX_Inf[0-9]*.rtf", "CX_DanElec.rtf"}, QDir::Files);
    ASSERT_GE(pages.size(), 20);

    Cablotrix& cadre = plat::Default<Cablotrix>();
    Bouchon& exercice = *fenetre(1);
    for (const bool grand : {false, true}) {
        double s = 1.0;
        if (grand) {
            // The frame as a 1920 x 1080 screen gives it, the exercise scaled to fill it.
            cadre.setWindowState(0);
            cadre.Move(0, 0, 1920 * 15, 1080 * 15);
            plat::SetScreenScaling(true);
            s = plat::ScreenScaleFor(cadre.ClientSize(), QSize(800, 600));
            plat::SetScreenScaling(false);
            ASSERT_GT(s, 1.4);
            exercice.setScreenScale(s);
        }
        const QRect client = cadre.clientArea()->rect();
        for (const QString& page : pages) {
            SCOPED_TRACE(testing::Message() << page.toStdString() << (grand ? " at 1920 x 1080" : " at the tests' screen"));
            ASSERT_TRUE(facteurs.count(page)) << "no caller's factors for this page";
            const Facteurs f = facteurs.at(page);
            OuvrirInfo({page, f.largeur, f.hauteur});
            CX_Info& w = info();
            QTextBrowser& boite = *w.RichTextBox1;
            EXPECT_FALSE(boite.toPlainText().startsWith("Page introuvable"));
            EXPECT_DOUBLE_EQ(w.ScreenScale(), s);
            // As wide as the factors say, in the exercise's pixels, its text as much larger
            // as the exercise's; or, where the frame has not the height the page needs,
            // as high as the frame, wider and its text no larger.
            const double largeur = f.largeur > 0 ? std::round(LargeurInfoDefaut * f.largeur) : LargeurInfoDefaut;
            const double agrandi = boite.document()->begin().begin().fragment().charFormat().fontPointSize() /
                                   taillePremierTexte(page);
            if (w.width() <= largeur * s / 15 + 1) {
                EXPECT_NEAR(w.width(), largeur * s / 15, 1);
                EXPECT_NEAR(agrandi, s, 0.01);
            } else {
                EXPECT_GE(w.Bordure->height(), 0.9 * client.height());
                EXPECT_LE(agrandi, s + 0.01);
                EXPECT_GE(agrandi, 0.5 * s);
            }
            // Whole: no scroll range, the text within the box, the box within the window,
            // the window and its caption bar within the frame.
            EXPECT_EQ(boite.verticalScrollBar()->maximum(), 0);
            EXPECT_LE(boite.document()->size().height(), boite.viewport()->height());
            EXPECT_TRUE(w.rect().contains(boite.geometry()));
            EXPECT_TRUE(client.contains(w.Bordure->geometry())) << w.Bordure->geometry().bottom() << " > " << client.bottom();
            if (page == "CX_Inf14.rtf") grab(*w.mdiFrame(), grand ? "cx_info_14_grand.png" : "cx_info_14.png");
            w.Unload();
        }
    }
}
