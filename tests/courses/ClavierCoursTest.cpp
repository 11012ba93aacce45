// The courses from the keyboard alone and through a screen reader: the answer boxes of
// course 2 are Tab stops moved by the arrow keys, the calculator opens without taking the
// keyboard, the keyboard is never left on the window itself, and the page counter says
// where the page stands.
#include <QAccessible>
#include <QApplication>
#include <QKeySequence>
#include <QTest>

#include "CoursFixture.h"
#include "EcouteLecteur.h"
#include "support/Clavier.h"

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
    // Course 1 from its last slide into the evaluation, with the space bar on the next arrow.
    void entrerDansLEvaluation(Cour1p& c) {
        c.NumPage = 7;
        c.AfficherPage();
        finDePage(c);
        c.B_Pag_S->SetFocus();
        typeKeys(QStringLiteral(" "));
        ASSERT_EQ(c.NumPage, 19);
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
    ASSERT_NO_FATAL_FAILURE(entrerDansLEvaluation(c));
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

// The calculator that opens beside page 6 without taking the keyboard is reached with F6,
// a key the answer boxes name (their tool tip and what a screen reader reads of them); its
// opening is told to a screen reader, with that key. F6 there gives the keyboard back to
// the box the learner left, and F6 again leads to the calculator's key he last used.
TEST_F(ClavierCoursTest, TheCalculatorIsReachedAndLeftWithF6) {
    test::EcouteLecteur lecteur;
    Cour2p& c = ouvrir<Cour2p>();
    c.NumPage = 6;
    c.AfficherPage();
    ASSERT_TRUE(plat::IsLoaded<Calculatrice>());
    Calculatrice& calc = plat::Default<Calculatrice>();
    ASSERT_EQ(focused(), c.Text[0]);
    EXPECT_TRUE(c.Text[0]->ToolTipText().contains(QStringLiteral("F6"))) << c.Text[0]->ToolTipText().toStdString();
    EXPECT_TRUE(test::Lu(c.Text[1])->text(QAccessible::Description).contains(QStringLiteral("F6")));
    const QStringList annonces = lecteur.annonces(calc.Titre);
    ASSERT_FALSE(annonces.isEmpty()) << "the calculator's opening is not told";
    EXPECT_TRUE(annonces.front().contains(QStringLiteral("Calculatrice")) && annonces.front().contains(QStringLiteral("F6")))
        << annonces.front().toStdString();

    touche(Qt::Key_F6);
    EXPECT_EQ(plat::Form::ActiveForm(), &calc);
    EXPECT_EQ(focused(), calc.Number[7]);
    typeKeys(QStringLiteral("12\t"));
    EXPECT_EQ(calc.texte(), QStringLiteral("12,"));
    ASSERT_EQ(focused(), calc.Number[8]);

    touche(Qt::Key_F6);
    EXPECT_EQ(plat::Form::ActiveForm(), &c);
    EXPECT_EQ(focused(), c.Text[0]);
    EXPECT_EQ(c.Text[0]->Text(), QStringLiteral("1,68"));  // F6 typed nothing into the box
    touche(Qt::Key_F6);
    EXPECT_EQ(focused(), calc.Number[8]);
    EXPECT_EQ(calc.texte(), QStringLiteral("12,"));
    // Nothing to reach once the page is done and the calculator closed.
    touche(Qt::Key_F6);
    typeKeys(QStringLiteral("\t \t "));
    ASSERT_FALSE(plat::IsLoaded<Calculatrice>());
    ASSERT_EQ(focused(), c.B_Pag_S);
    touche(Qt::Key_F6);
    EXPECT_EQ(plat::Form::ActiveForm(), &c);
    EXPECT_FALSE(plat::IsLoaded<Calculatrice>());
}

// Course 2's answer boxes take a number typed, with a comma or a point, to the nearest
// value their bar holds, within its ends; what is not a number is not typed; an emptied
// box takes nothing. Leaving the box shows the value taken, and the arrows step on from it.
TEST_F(ClavierCoursTest, Course2AnswerBoxesTakeANumberTyped) {
    Cour2p& c = ouvrir<Cour2p>();
    const struct {
        const char* tape;
        const char* affiche;
        int barre;
    } kCas[] = {
        {"5", "5", 500},
        {"53,48", "53,48", 5348},
        {"53.48", "53,48", 5348},
        {"53,487", "53,49", 5349},
        {"5a,,.3", "5,3", 530},
        {"0,1", "0,56", 56},     // below the bar's bottom end
        {"150", "99,4", 9940},   // above its top end
        {"\b", "1,68", 168},     // emptied: the bar stays where it was
    };
    for (const auto& k : kCas) {
        SCOPED_TRACE(k.tape);
        c.NumPage = 6;
        c.AfficherPage();
        ASSERT_EQ(focused(), c.Text[0]);
        typeKeys(QString::fromUtf8(k.tape) + QLatin1Char('\t'));
        EXPECT_EQ(focused(), c.Valider[0]);
        EXPECT_EQ(c.Text[0]->Text(), QString::fromUtf8(k.affiche));
        EXPECT_EQ(c.VScroll[0]->valeur(), k.barre);
    }

    // Typed near the answer, stepped onto it with the arrow, and validated right.
    c.NumPage = 6;
    c.AfficherPage();
    typeKeys(QStringLiteral("53,34"));
    touche(Qt::Key_Up);
    EXPECT_EQ(c.Text[0]->Text(), QStringLiteral("53,48"));
    typeKeys(QStringLiteral("\t "));
    EXPECT_EQ(sounds.back(), QStringLiteral("Bravo.wav"));
    // Enter shows the value taken without leaving the box.
    ASSERT_EQ(focused(), c.Text[1]);
    typeKeys(QStringLiteral("5.2\r"));
    EXPECT_EQ(focused(), c.Text[1]);
    EXPECT_EQ(c.Text[1]->Text(), QStringLiteral("5,2"));
    EXPECT_EQ(c.VScroll[1]->valeur(), 520);
}

// A figure typed with Alt or Ctrl held is a command, never a figure: the answer box keeps
// what the trainee typed, and its bar stays.
TEST_F(ClavierCoursTest, Course2AnswerBoxesTakeNoFigureHeldWithAltOrCtrl) {
    Cour2p& c = ouvrir<Cour2p>();
    c.NumPage = 6;
    c.AfficherPage();
    ASSERT_EQ(focused(), c.Text[0]);
    typeKeys(QStringLiteral("5"));
    for (const Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::AltModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
                                          Qt::ControlModifier | Qt::AltModifier}) {
        for (int k = Qt::Key_0; k <= Qt::Key_9; ++k) {
            SCOPED_TRACE(QKeySequence(k | m).toString().toStdString());
            QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k), m);
            EXPECT_EQ(c.Text[0]->Text(), QStringLiteral("5"));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Comma, m);
        EXPECT_EQ(c.Text[0]->Text(), QStringLiteral("5"));
    }
    typeKeys(QStringLiteral("\t"));
    EXPECT_EQ(c.VScroll[0]->valeur(), 500);
}

// The evaluation's first answer shows the keyboard's focus frame as soon as the page
// opens, before any key is pressed on it: the answer drawn with the focus differs from the
// same answer drawn once the focus has left it.
TEST_F(ClavierCoursTest, Course1EvaluationShowsTheFocusOnItsFirstAnswerAtOnce) {
    Cour1p& c = ouvrir<Cour1p>();
    ASSERT_NO_FATAL_FAILURE(entrerDansLEvaluation(c));
    courses::OptionReponse* enHaut = c.Option1[(c.RotationReponses - 1) % 4];
    ASSERT_EQ(focused(), enHaut);
    const QImage avecFocus = enHaut->grab().toImage();
    c.B_Fermer->SetFocus();
    ASSERT_NE(focused(), enHaut);
    EXPECT_NE(enHaut->grab().toImage(), avecFocus) << "no focus frame drawn on the answer";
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
