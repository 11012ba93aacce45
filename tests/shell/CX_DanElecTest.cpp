#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include "platform/Twips.h"
#include "shell/CX_DanElec.h"
#include "shell/CX_Info.h"
#include "shell/M_Vrok2.h"
#include "support/Harness.h"

using namespace shell;

namespace {

// The screen sizes set here are the shared state's: none outlives the test.
class CX_DanElecTest : public test::AppTest {
protected:
    void SetUp() override { AppTest::SetUp(); ReinitialiserEtatPartage(); }
    void TearDown() override { ReinitialiserEtatPartage(); AppTest::TearDown(); }
};

// The first character's size on the page, in points.
double taillePremierTexte(const QTextBrowser& b) {
    return b.document()->begin().begin().fragment().charFormat().fontPointSize();
}

// The danger page opened from the main menu reads whole, without a scroll bar, on the
// screens trainees have: the window keeps its height (most of the screen's) and grows
// wider where the page needs it, never beyond the screen; only where even the screen's
// width does not hold it is the page set smaller, and not much.
TEST_F(CX_DanElecTest, ThePageShowsWholeAtEveryScreenSize) {
    struct Ecran {
        int largeur, hauteur;
        double taille;  // the least size of the page's text, against its own
    };
    double tailleNaturelle = 0;
    for (const Ecran e : {Ecran{1920, 1080, 1.0}, Ecran{1280, 1024, 0.9}, Ecran{1024, 768, 0.75},
                          Ecran{800, 600, 0.55}}) {
        SCOPED_TRACE(testing::Message() << e.largeur << " x " << e.hauteur);
        Vrok().LargeurEcran = e.largeur * 15;
        Vrok().HauteurEcran = e.hauteur * 15;
        NommerPage({QStringLiteral("CX_DanElec.rtf")});
        CX_DanElec& page = plat::Default<CX_DanElec>();
        page.Show();
        QTextBrowser& boite = *page.RichTextBox1;
        ASSERT_TRUE(boite.toPlainText().startsWith(QString::fromUtf8("Le danger électrique")));
        if (tailleNaturelle == 0) tailleNaturelle = taillePremierTexte(boite);

        EXPECT_NEAR(page.height(), 0.94 * e.hauteur, 1);
        EXPECT_GE(page.Width(), 11000);
        EXPECT_LE(page.width(), e.largeur);
        EXPECT_EQ(boite.verticalScrollBar()->maximum(), 0);
        EXPECT_LE(boite.document()->size().height(), boite.viewport()->height());
        EXPECT_TRUE(page.rect().contains(boite.geometry()));
        EXPECT_EQ(boite.geometry().topLeft(), plat::TwipsPoint(100, 100));
        if (e.taille == 1.0)
            EXPECT_DOUBLE_EQ(taillePremierTexte(boite), tailleNaturelle);
        else
            EXPECT_GE(taillePremierTexte(boite), e.taille * tailleNaturelle);
        if (e.largeur == 1024) grab(page, "CX_DanElec_1024.png");
        page.Unload();
        advance(10);
    }
}

}  // namespace

namespace {

// The page is read as a document, line by line: it opens with the keyboard in it, at its
// start; the arrow keys move a caret from line to line, and the page stays read-only.
TEST_F(CX_DanElecTest, TheArrowKeysMoveACaretLineByLine) {
    Vrok().LargeurEcran = 1024 * 15;
    Vrok().HauteurEcran = 768 * 15;
    NommerPage({QStringLiteral("CX_DanElec.rtf")});
    CX_DanElec& page = plat::Default<CX_DanElec>();
    page.Show();
    QTextBrowser& boite = *page.RichTextBox1;
    boite.setFocus();
    ASSERT_EQ(boite.textCursor().position(), 0);
    QTest::keyClick(&boite, Qt::Key_Down);
    QTest::keyClick(&boite, Qt::Key_Down);
    const QTextCursor c = boite.textCursor();
    EXPECT_GT(c.position(), 0) << "the caret went down";
    EXPECT_FALSE(c.hasSelection());
    QTest::keyClick(&boite, Qt::Key_A);
    EXPECT_TRUE(boite.toPlainText().startsWith(QString::fromUtf8("Le danger électrique"))) << "nothing typed in";
}

}  // namespace
