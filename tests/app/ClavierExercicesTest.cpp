// The exercises from the keyboard: a lesson's continue button hands the keyboard back to
// the frame's tool bar; Escape asks what FERMER asks.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/AAAB2.h"
#include "app/Fenetres.h"
#include "platform/Controls.h"
#include "shell/Cablotrix.h"
#include "shell/M_Vrok2.h"
#include "shell/Sequenceur.h"
#include "support/Clavier.h"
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

// What the trainee sees of the frame: its title, the tool bar's buttons enabled, the
// status panels, and the texts shown in the exercise.
QStringList etatDuCadre() {
    QStringList etat;
    shell::Cablotrix* c = shell::CadreOuvert();
    if (!c) return {QStringLiteral("(closed)")};
    etat << c->Caption();
    for (int k = 1; k <= c->Toolbar1->ButtonCount(); ++k)
        etat << c->Toolbar1->Buttons(k)->Key() + (c->Toolbar1->Buttons(k)->isEnabled() ? " on" : " off");
    for (int k = 1; k <= 13; ++k) etat << shell::TextePanneau(k);
    for (QWidget* w : c->findChildren<QWidget*>())
        if (auto* l = dynamic_cast<plat::Label*>(w); l && l->isVisible()) etat << l->Caption();
    return etat;
}

// Escape, wherever the keyboard is in the frame, asks FERMER's question: "Non" leaves the
// lesson where it waited, "Oui" closes the frame and gives the menu back.
TEST_F(ClavierExercicesTest, EscapeAsksWhatFermerAsksInEveryExercise) {
    for (int rang = 1; rang <= 9; ++rang) {
        SCOPED_TRACE(rang);
        plat::Default<app::AAAB2>().Show();
        bool ferme = false;
        at(8000, [&] {
            ASSERT_TRUE(focused()) << "the keyboard is somewhere in the frame";
            const QStringList avant = etatDuCadre();
            const size_t questions = boxes.size();
            answerNextBox(plat::vbNo);
            test::Touche(*this, Qt::Key_Escape);
            ASSERT_EQ(boxes.size(), questions + 1) << "Escape asked nothing";
            EXPECT_EQ(boxes.back().text, QStringLiteral("Souhaitez-vous fermer ?"));
            EXPECT_EQ(etatDuCadre(), avant);
            EXPECT_FALSE(shell::Vrok().Arret);
        });
        // The lesson goes on from there as if nothing had been asked; Escape and "Oui" close.
        at(10000, [&] {
            ASSERT_TRUE(shell::CadreOuvert());
            EXPECT_FALSE(shell::Vrok().Arret);
            answerNextBox(plat::vbYes);
            test::Touche(*this, Qt::Key_Escape);
            ferme = true;
        });
        plat::Default<app::AAAB2>().MenuExercices_Click();  // the menu opened, as a trainee does
        shell::DemanderExercice(rang);
        ASSERT_TRUE(runUntil([&] { return ferme && !shell::CadreOuvert(); }, 60000));
        EXPECT_EQ(boxes.back().text, QStringLiteral("Souhaitez-vous fermer ?"));
        EXPECT_TRUE(plat::Default<app::AAAB2>().isEnabled());
    }
}

}  // namespace
