// The page windows opened from the main menu, from the keyboard: Escape puts them away
// as every dialog, and the window manager cannot leave them minimised with the main
// window behind them.
#include <gtest/gtest.h>

#include <QTest>

#include "app/AAAB2.h"
#include "shell/CX_DanElec.h"
#include "shell/CX_Danger.h"
#include "shell/M_Vrok2.h"
#include "support/ProgrammeTest.h"

namespace {

class FenetresPagesTest : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        app::EnregistrerFenetres();
    }
    app::AAAB2& menu() {
        auto& m = plat::Default<app::AAAB2>();
        m.Show();
        return m;
    }
    static bool minimisee(const QWidget& w) { return w.windowState() & Qt::WindowMinimized; }
};

// "4 - Danger électrique" and the danger picture close on Escape; the main menu that the
// danger page held is usable again.
TEST_F(FenetresPagesTest, EscapeClosesThePageWindows) {
    app::AAAB2& m = menu();
    chooseMenu(QStringLiteral("MenuDangelec"));
    ASSERT_TRUE(plat::IsLoaded<shell::CX_DanElec>());
    EXPECT_FALSE(m.isEnabled());
    typeKeys(QStringLiteral("\x1b"));
    EXPECT_FALSE(plat::IsLoaded<shell::CX_DanElec>());
    EXPECT_TRUE(m.isEnabled());

    auto& danger = plat::Default<shell::CX_Danger>();
    danger.Show();
    QTest::keyClick(&danger, Qt::Key_Escape);
    EXPECT_FALSE(plat::IsLoaded<shell::CX_Danger>());
}

// The window manager minimises the danger page, and the main menu with it (a window and
// the window it belongs to go together): both come back at once, the page in front.
TEST_F(FenetresPagesTest, AMinimisedDangerPageComesBackWithTheMainMenu) {
    app::AAAB2& m = menu();
    chooseMenu(QStringLiteral("MenuDangelec"));
    auto& page = plat::Default<shell::CX_DanElec>();
    for (QWidget* w : {static_cast<QWidget*>(&page), static_cast<QWidget*>(&m)})
        w->setWindowState(w->windowState() | Qt::WindowMinimized);
    advance(50);
    EXPECT_FALSE(minimisee(page));
    EXPECT_FALSE(minimisee(m));
    EXPECT_TRUE(page.isVisible());
    EXPECT_EQ(plat::Form::ActiveForm(), &page);
}

}  // namespace
