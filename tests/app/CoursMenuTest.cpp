// The two courses as the main menu opens them, and the calculator of the second one
// kept in front of the course by the window system.
#include <gtest/gtest.h>

#include <QScreen>
#include <QWindow>

#include "app/AAAB2.h"
#include "app/Fenetres.h"
#include "courses/Calculatrice.h"
#include "courses/Cours.h"
#include "shell/M_Vrok2.h"
#include "support/Harness.h"

using namespace shell;

namespace {

class CoursMenuTest : public test::AppTest {
protected:
    // The courses lock nothing and keep nothing: the shared state and the windows are
    // all they need.
    void SetUp() override {
        AppTest::SetUp();
        app::ReinitialiserProgramme();
        app::EnregistrerFenetres();
    }
    void TearDown() override {
        AppTest::TearDown();
        app::ReinitialiserProgramme();
    }
    app::AAAB2& menu() {
        app::AAAB2& m = plat::Default<app::AAAB2>();
        m.Show();
        return m;
    }
};

TEST_F(CoursMenuTest, EachEntryOpensItsCourseOnItsFirstPage) {
    app::AAAB2& m = menu();
    const struct {
        const char* entree;
        const char* legende;
        const char* fenetre;
        int page;
    } cas[] = {
        {"MenuCour_CourantElec", "1 - Le courant électrique", "Cour1p", 0},
        {"menuCour_CircElec", "2 - Le circuit électrique", "Cour2p", 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.entree);
        plat::Menu* entree = plat::FindMenu(&m, QString::fromLatin1(c.entree));
        ASSERT_TRUE(entree);
        EXPECT_EQ(entree->Caption(), QString::fromUtf8(c.legende));
        chooseMenu(QString::fromLatin1(c.entree));
        courses::Cours* cours = nullptr;
        for (plat::Form* f : plat::Form::Forms())
            if (f->objectName() == QLatin1String(c.fenetre)) cours = qobject_cast<courses::Cours*>(f);
        ASSERT_TRUE(cours);
        EXPECT_TRUE(cours->Visible());
        EXPECT_EQ(cours->NumPage, c.page);
        EXPECT_EQ(cours->Label1->Caption(), QString::number(c.page));
        EXPECT_EQ(cours->Width(), plat::PixelsToTwips(cours->screen()->geometry().width()));
        click(*cours, QStringLiteral("B_Fermer"));
        EXPECT_FALSE(cours->IsLoaded());
        EXPECT_TRUE(m.Visible());
    }
}

// Every window shown belongs to the main menu; the calculator belongs to the course, so
// that a click on the full-screen course never puts it behind, even after it is shown
// again. It opens at the same place of the slide whatever the screen (beside the
// statements of the first exercise page), and "C" leaves it where it is.
TEST_F(CoursMenuTest, TheCalculatorBelongsToTheCourseAndOpensBesideTheStatements) {
    menu();
    chooseMenu(QStringLiteral("menuCour_CircElec"));
    ASSERT_TRUE(plat::IsLoaded<courses::Cour2p>());
    courses::Cour2p& c = plat::Default<courses::Cour2p>();
    for (int page : {6, 10}) {
        SCOPED_TRACE(page);
        c.NumPage = page;
        c.AfficherPage();
        ASSERT_TRUE(plat::IsLoaded<courses::Calculatrice>());
        courses::Calculatrice& calc = plat::Default<courses::Calculatrice>();
        ASSERT_TRUE(calc.windowHandle() && c.windowHandle());
        EXPECT_EQ(calc.windowHandle()->transientParent(), c.windowHandle());
        calc.Show();
        EXPECT_EQ(calc.windowHandle()->transientParent(), c.windowHandle());
        EXPECT_TRUE(calc.windowFlags() & Qt::WindowStaysOnTopHint);
        if (page == 10) calc.Cancel->click();
        EXPECT_NEAR(calc.Left() - c.Picture1->Left(), 748 * 15, 3 * 15);  // the window system's frame aside
        EXPECT_NEAR(calc.Top() - c.Picture1->Top(), 311 * 15, 3 * 15);
    }
    click(c, QStringLiteral("B_Fermer"));
    EXPECT_FALSE(plat::IsLoaded<courses::Calculatrice>());
}

}  // namespace
