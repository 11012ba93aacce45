// A lesson's continue button pressed from the keyboard: the keyboard goes back to the
// frame's tool bar, never to the drawing or to nothing.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/AAAB2.h"
#include "app/Fenetres.h"
#include "shell/Cablotrix.h"
#include "shell/Sequenceur.h"
#include "support/ProgrammeTest.h"

namespace {

class ClavierExercicesTest : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        app::EnregistrerFenetres();
    }
};

TEST_F(ClavierExercicesTest, TheContinueButtonHandsTheKeyboardToTheToolBar) {
    plat::Default<app::AAAB2>().Show();
    bool presse = false, ferme = false;
    for (uint32_t t = 500; t < 30000; t += 500)
        at(t, [&] {
            if (presse) return;
            auto* b = dynamic_cast<plat::CommandButton*>(plat::FindControl(plat::Form::Forms().back(), "B_OK"));
            if (!b || !b->isVisible()) return;
            presse = true;
            b->SetFocus();
            ASSERT_EQ(QApplication::focusWidget(), b);
            typeKeys(QStringLiteral(" "));
            auto* surLaBarre = qobject_cast<plat::ToolbarButton*>(QApplication::focusWidget());
            EXPECT_TRUE(surLaBarre) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                                     : std::string("nothing"));
            answerNextBox(plat::vbYes);
            click(QStringLiteral("FERMER"));
            ferme = true;
        });
    shell::DemanderExercice(7);
    ASSERT_TRUE(runUntil([&] { return ferme && !shell::CadreOuvert(); }, 60000));
    EXPECT_TRUE(presse);
}

}  // namespace
