// The courses from the keyboard alone and through a screen reader: the answer boxes of
// course 2 are Tab stops moved by the arrow keys, the calculator opens without taking the
// keyboard, the keyboard is never left on the window itself, and the page counter says
// where the page stands.
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "CoursFixture.h"

namespace {

using coursetest::CoursTest;
using courses::Calculatrice;
using courses::Cour1p;
using courses::Cour2p;

class ClavierCoursTest : public CoursTest {
protected:
    // The key pressed where the keyboard is.
    void touche(Qt::Key k, int fois = 1) {
        for (int i = 0; i < fois; ++i) {
            QWidget* w = QApplication::focusWidget();
            ASSERT_TRUE(w) << "nothing has the keyboard";
            QTest::keyClick(w, k);
        }
    }
    static QString nomLu(QWidget* w) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        return a ? a->text(QAccessible::Name) : QString();
    }
};

// Page 6 answered without the mouse: the next-page arrow pressed with the space bar opens
// it; the keyboard is then on the first answer box, not on the calculator that opened
// beside it; the arrows set the answer; Tab goes box, Valider, box, Valider; each Valider
// hands the keyboard to the next answer, and the last to the next page.
TEST_F(ClavierCoursTest, Course2Page6IsAnsweredFromTheKeyboard) {
    Cour2p& c = ouvrir<Cour2p>();
    c.NumPage = 5;
    c.AfficherPage();
    c.B_Pag_S->SetFocus();
    typeKeys(QStringLiteral(" "));
    ASSERT_EQ(c.NumPage, 6);
    ASSERT_TRUE(plat::IsLoaded<Calculatrice>());
    EXPECT_EQ(plat::Form::ActiveForm(), &c);
    EXPECT_EQ(focused(), c.Text[0]);

    // The box says which answer it holds, each Valider which answer it checks.
    EXPECT_TRUE(nomLu(c.Text[0]->editor()).endsWith(QStringLiteral("R ="))) << nomLu(c.Text[0]->editor()).toStdString();
    EXPECT_TRUE(nomLu(c.Text[1]->editor()).endsWith(QStringLiteral("I ="))) << nomLu(c.Text[1]->editor()).toStdString();
    EXPECT_EQ(nomLu(c.Valider[0]), QStringLiteral("Valider la réponse R"));
    // The box around the editor is no nameless stop of its own.
    QAccessibleInterface* boite = QAccessible::queryAccessibleInterface(c.Text[0]);
    EXPECT_FALSE(boite->state().focusable);
    EXPECT_EQ(boite->text(QAccessible::Name), nomLu(c.Text[0]->editor()));
    EXPECT_EQ(nomLu(c.Valider[1]), QStringLiteral("Valider la réponse I"));

    // Up raises the answer by one step of its bar, down lowers it.
    touche(Qt::Key_Up);
    EXPECT_EQ(c.Text[0]->Text(), QStringLiteral("1,82"));
    touche(Qt::Key_Down, 2);
    EXPECT_EQ(c.Text[0]->Text(), QStringLiteral("1,54"));

    const std::vector<plat::Control*> ordre{c.Valider[0], c.Text[1], c.Valider[1], c.B_Fermer, c.Text[0]};
    for (plat::Control* attendu : ordre) {
        typeKeys(QStringLiteral("\t"));
        EXPECT_EQ(focused(), attendu) << attendu->Name().toStdString();
    }

    // 53,48: back to 1,68, then ten steps of 0,14 per page up.
    touche(Qt::Key_Up);
    touche(Qt::Key_PageUp, 37);
    EXPECT_EQ(c.Text[0]->Text(), QStringLiteral("53,48"));
    typeKeys(QStringLiteral("\t "));
    EXPECT_EQ(sounds.back(), QStringLiteral("Bravo.wav"));
    EXPECT_EQ(focused(), c.Text[1]);
    // 5,22 from 0,24: eight page ups and three ups.
    touche(Qt::Key_PageUp, 8);
    touche(Qt::Key_Up, 3);
    typeKeys(QStringLiteral("\t "));
    EXPECT_EQ(c.Performance.texte(), QStringLiteral("2"));
    EXPECT_FALSE(plat::IsLoaded<Calculatrice>());
    EXPECT_EQ(focused(), c.B_Pag_S);
    typeKeys(QStringLiteral(" "));
    EXPECT_EQ(c.NumPage, 7);
}

// The evaluation from the keyboard: entering it (the page arrows then disabled) puts the
// keyboard on the answer on top; the arrows choose; while the answer is scored the
// keyboard stays on it; the next question gets it on its top answer again; the end page
// on Fermer.
TEST_F(ClavierCoursTest, Course1EvaluationKeepsTheKeyboardOnItsAnswers) {
    Cour1p& c = ouvrir<Cour1p>();
    c.NumPage = 7;
    c.AfficherPage();
    finDePage(c);
    c.B_Pag_S->SetFocus();
    typeKeys(QStringLiteral(" "));
    ASSERT_EQ(c.NumPage, 19);
    EXPECT_EQ(nomLu(c.Label1), QStringLiteral("page 19 sur 20"));
    auto enHaut = [&] { return c.Option1[(c.RotationReponses - 1) % 4]; };
    for (int question = 1; question <= 20; ++question) {
        SCOPED_TRACE(question);
        ASSERT_EQ(c.NumQuestion, question);
        EXPECT_EQ(focused(), enHaut());
        touche(Qt::Key_Down);
        auto* choisi = dynamic_cast<plat::OptionButton*>(focused());
        ASSERT_TRUE(choisi);
        ASSERT_NE(choisi, enHaut());
        typeKeys(QStringLiteral(" "));
        EXPECT_TRUE(choisi->Value());
        EXPECT_TRUE(c.B_Valider->isEnabled());
        // Tab leads on to Valider (through the answers below, if the group does not skip them).
        for (int k = 0; k < 4 && focused() != c.B_Valider; ++k) typeKeys(QStringLiteral("\t"));
        EXPECT_EQ(focused(), c.B_Valider);
        typeKeys(QStringLiteral(" "));
        EXPECT_EQ(focused(), choisi);
        advance(3000);
    }
    EXPECT_EQ(c.NumPage, 20);
    EXPECT_EQ(focused(), c.B_Fermer);
}

// The page counter reads "page N sur M" as the pages turn, in both courses.
TEST_F(ClavierCoursTest, ThePageCounterSaysWhereThePageStands) {
    Cour1p& c1 = ouvrir<Cour1p>();
    EXPECT_EQ(focused(), c1.B_Pag_S);  // the first step
    EXPECT_EQ(nomLu(c1.Label1), QStringLiteral("page 0 sur 20"));
    click("B_Pag_S");
    EXPECT_EQ(nomLu(c1.Label1), QStringLiteral("page 1 sur 20"));
    Cour2p& c2 = ouvrir<Cour2p>();
    EXPECT_EQ(nomLu(c2.Label1), QStringLiteral("page 1 sur 22"));
    c2.B_Pag_S->userClick();
    EXPECT_EQ(nomLu(c2.Label1), QStringLiteral("page 2 sur 22"));
}

}  // namespace
