// The courses and their calculator left, typed and read without a mouse: Escape closes a
// course as its close button does, the calculator takes the keys of its keys, the answer
// boxes of course 2 are spin boxes that describe the figures of their slide, course 1's
// answers carry their question, and what changes away from the focus is announced.
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "CoursFixture.h"
#include "EcouteLecteur.h"
#include "support/Clavier.h"

namespace {

using coursetest::CoursTest;
using courses::Calculatrice;
using courses::Cour1p;
using courses::Cour2p;

class LecteurCoursTest : public CoursTest {
protected:
    Cour2p& page6() {
        Cour2p& c = ouvrir<Cour2p>();
        c.NumPage = 6;
        c.AfficherPage();
        return c;
    }
    // Keys typed into the calculator, its window being the active one.
    static void taper(Calculatrice& calc, const QString& texte) {
        for (QChar ch : texte) {
            QWidget* cible = QApplication::focusWidget() && QApplication::focusWidget()->window() == &calc
                                 ? QApplication::focusWidget()
                                 : static_cast<QWidget*>(&calc);
            const Qt::Key k = ch == QLatin1Char('\r') ? Qt::Key_Return
                              : ch == QLatin1Char('\b') ? Qt::Key_Backspace
                              : ch == QChar(27)         ? Qt::Key_Escape
                              : ch == QChar(127)        ? Qt::Key_Delete
                                                        : Qt::Key(ch.toUpper().unicode());
            QKeyEvent appui(QEvent::KeyPress, k, Qt::NoModifier, ch.unicode() < 32 || ch.unicode() == 127 ? QString() : QString(ch));
            QApplication::sendEvent(cible, &appui);
            QKeyEvent relache(QEvent::KeyRelease, k, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(cible, &relache);
        }
    }
};

// Escape closes either course as its Fermer does, from wherever the keyboard is, the
// calculator of course 2 with it.
TEST_F(LecteurCoursTest, EscapeClosesEitherCourseAsItsCloseButton) {
    Cour1p& c1 = ouvrir<Cour1p>();
    ASSERT_EQ(focused(), c1.B_Pag_S);
    test::Touche(*this, Qt::Key_Escape);
    EXPECT_FALSE(plat::IsLoaded<Cour1p>());

    Cour2p& c2 = page6();
    ASSERT_TRUE(plat::IsLoaded<Calculatrice>());
    ASSERT_EQ(focused(), c2.Text[0]);
    test::Touche(*this, Qt::Key_Escape);
    EXPECT_FALSE(plat::IsLoaded<Cour2p>());
    EXPECT_FALSE(plat::IsLoaded<Calculatrice>());
}

// "220 / 42,15 =" typed gives what the keys give; the point is a comma, * is X, Enter is
// =, Backspace takes back the last digit typed (the comma, then the digits before it; a
// result stays), Escape and Delete clear everything; a key with the keyboard on one of
// the calculator's keys is typed all the same.
TEST_F(LecteurCoursTest, TheCalculatorIsTypedAtTheKeyboard) {
    Calculatrice& calc = plat::Default<Calculatrice>();
    calc.Show();
    struct Cas {
        const char* tape;
        const char* affiche;
    } const kCas[] = {
        {"220/42,15\r", "5,219454"},
        {"220/42.15=", "5,219454"},
        {"7*6\r", "42"},
        {"7x6=", "42"},
        {"12+30-2\r", "40"},
        {"50%", "0,5"},
        {"12\b", "1,"},
        {"12\b\b", "0,"},
        {"12\b\b3", "3,"},
        {"12,5\b", "12,"},
        {"12,5\b\b3", "123,"},
        {"12,\b3", "123,"},
        {"0,5\b\b7", "7,"},
        {"-7\b", "-0,"},
        {"-7\b4", "-4,"},
        {"3+4\b5\r", "8"},
        {"3+4\r\b", "7"},
        {"3+-4\b6\r", "-3"},
        {"12+3\x1b", "0,"},
        {"9\x7f", "0,"},
    };
    for (const Cas& k : kCas) {
        SCOPED_TRACE(k.tape);
        calc.Cancel_Click();
        taper(calc, QString::fromLatin1(k.tape));
        const QString attendu = QString::fromLatin1(k.affiche);
        EXPECT_TRUE(attendu.contains(QLatin1Char(',')) ? calc.texte().startsWith(attendu) : calc.texte() == attendu ||
                                                                                                   calc.texte() == attendu + ",")
            << calc.texte().toStdString();
    }
    calc.Cancel_Click();
    calc.Number[7]->setFocus();
    taper(calc, QStringLiteral("3"));
    EXPECT_EQ(calc.texte(), QStringLiteral("3,"));
}

// Page 6: each answer box is one spin box for a screen reader, named by its question,
// with the value shown, described by the figures of the slide, moved a step by its
// Increase action; its bar is not read apart. A result shown beside it and the score
// are announced; so is each new figure of the calculator.
TEST_F(LecteurCoursTest, Course2AnswerBoxesAreSpinBoxesThatStateTheirFigures) {
    test::EcouteLecteur lecteur;
    Cour2p& c = page6();
    QAccessibleInterface* r = test::Lu(c.Text[0]);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->role(), QAccessible::SpinBox);
    EXPECT_TRUE(r->text(QAccessible::Name).endsWith(QStringLiteral("R =")));
    EXPECT_EQ(r->text(QAccessible::Value), QStringLiteral("1,68"));
    for (const char* chiffre : {"220 V", "4,114 A"})
        EXPECT_TRUE(r->text(QAccessible::Description).contains(QString::fromUtf8(chiffre))) << chiffre;
    EXPECT_TRUE(test::Lu(c.Text[1])->text(QAccessible::Description).contains(QStringLiteral("42,15 Ω")));
    QAccessibleValueInterface* v = r->valueInterface();
    ASSERT_TRUE(v);
    // The value is the number shown, not the single-precision number nearest it.
    EXPECT_EQ(v->currentValue().toDouble(), 1.68);
    QAccessibleActionInterface* a = r->actionInterface();
    ASSERT_TRUE(a);
    a->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(c.Text[0]->Text(), QStringLiteral("1,82"));
    EXPECT_TRUE(lecteur.recu(c.Text[0]->editor(), QAccessible::ValueChanged));
    v->setCurrentValue(53.48);
    EXPECT_EQ(c.Text[0]->Text(), QStringLiteral("53,48"));
    QAccessibleInterface* barre = QAccessible::queryAccessibleInterface(c.VScroll[0]);
    EXPECT_TRUE(barre->state().invisible);

    c.Valider[0]->userClick();
    ASSERT_TRUE(c.Revelation[0]->isVisible());
    EXPECT_EQ(lecteur.annonces(c.Revelation[0]), QStringList{c.Revelation[0]->Caption()});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(c.Label9)->role(), QAccessible::StatusBar);
    EXPECT_TRUE(lecteur.annonces(c.Label9).contains(c.textePerformance())) << c.textePerformance().toStdString();

    Calculatrice& calc = plat::Default<Calculatrice>();
    taper(calc, QStringLiteral("42"));
    EXPECT_TRUE(lecteur.annonces(calc.Readout).contains(QStringLiteral("42,")));
}

// A number typed beyond an answer box's range: while it is typed, a screen reader hears
// it as typed, never the bar's end that follows it; once taken (Enter, or leaving the box),
// the box shows that end and the learner is told so under the box, with the box's range,
// on the slide. A number within the range, or the arrows, say nothing more.
TEST_F(LecteurCoursTest, ANumberTypedBeyondTheRangeIsToldAsItIsTaken) {
    const struct {
        const char* tape;  // then Enter ('\r') or Tab ('\t')
        int slot;
        const char* dit;   // null: nothing said
    } kCas[] = {
        {"123\r", 1, "R : de 0,56 à 99,4 seulement ; valeur retenue : 99,4"},
        {"0,005\t", 1, "R : de 0,56 à 99,4 seulement ; valeur retenue : 0,56"},
        {"99,41\r", 1, "R : de 0,56 à 99,4 seulement ; valeur retenue : 99,4"},
        {"12\r", 1, nullptr},
        {"99,4\t", 1, nullptr},
        {"50\t", 2, "I : de 0,12 à 9 seulement ; valeur retenue : 9"},
    };
    for (const auto& k : kCas) {
        SCOPED_TRACE(k.tape);
        Cour2p& c = page6();
        c.Text[k.slot - 1]->SetFocus();
        QAccessibleInterface* r = test::Lu(c.Text[k.slot - 1]);
        // Each value told while typing (the event carries the bar's, in hundredths on this
        // page), and what the box then shows.
        std::vector<std::pair<double, QString>> valeurs;
        plat::SetReaderObserver([&](QObject* o, QAccessible::Event type, const QString&) {
            if (o == c.Text[k.slot - 1]->editor() && type == QAccessible::ValueChanged)
                valeurs.emplace_back(c.VScroll[k.slot - 1]->valeur() / 100.0, c.Text[k.slot - 1]->Text());
        });
        const QString tape = QString::fromUtf8(k.tape);
        typeKeys(tape.chopped(1));
        plat::SetReaderObserver(nullptr);
        for (const auto& [valeur, montre] : valeurs)
            EXPECT_EQ(valeur, QString(montre).replace(',', '.').toDouble()) << "told " << valeur << " over " << montre.toStdString();
        EXPECT_EQ(r->valueInterface()->currentValue().toDouble(), tape.chopped(1).replace(',', '.').toDouble())
            << "what is typed is read as typed";
        EXPECT_FALSE(c.L_Bornes->isVisible());
        test::EcouteLecteur lecteur;
        typeKeys(tape.right(1));
        if (!k.dit) {
            EXPECT_FALSE(c.L_Bornes->isVisible());
            EXPECT_TRUE(lecteur.annonces(c.L_Bornes).isEmpty());
            continue;
        }
        ASSERT_TRUE(c.L_Bornes->isVisible());
        EXPECT_EQ(lecteur.annonces(c.L_Bornes), QStringList{QString::fromUtf8(k.dit)});
        // Whole on the slide, under its box.
        EXPECT_TRUE(c.Picture1->rect().contains(c.L_Bornes->geometry()));
        EXPECT_GE(c.L_Bornes->geometry().top(), c.Text[k.slot - 1]->geometry().bottom());
        // Typed again, the note goes.
        c.Text[k.slot - 1]->SetFocus();
        typeKeys(QStringLiteral("5"));
        EXPECT_FALSE(c.L_Bornes->isVisible());
    }
}

// The note under a box is told each time it shows, the same note again included: a
// name change and a show, on Enter as on leaving the box.
TEST_F(LecteurCoursTest, TheSameNoteShownAgainIsToldAgain) {
    const QString note = QStringLiteral("R : de 0,56 à 99,4 seulement ; valeur retenue : 99,4");
    for (const char* fin : {"\r", "\t"}) {
        SCOPED_TRACE(*fin == '\r' ? "Enter" : "Tab");
        Cour2p& c = page6();
        for (const char* tape : {"123", "200", "123"}) {
            SCOPED_TRACE(tape);
            c.Text[0]->SetFocus();
            typeKeys(QString::fromLatin1(tape));
            ASSERT_FALSE(c.L_Bornes->isVisible());
            test::EcouteLecteur lecteur;
            typeKeys(QString::fromLatin1(fin));
            ASSERT_TRUE(c.L_Bornes->isVisible());
            int noms = 0;
            for (const auto& e : lecteur.evenements) noms += e.objet == c.L_Bornes && e.type == QAccessible::NameChanged;
            EXPECT_EQ(noms, 1);
            EXPECT_EQ(lecteur.annonces(c.L_Bornes), QStringList{note});
        }
    }
}

// Every answer box exposes as its value the number it shows, on each exercise page,
// whatever its bar's divisor.
TEST_F(LecteurCoursTest, AnswerBoxesExposeTheValueTheyShow) {
    Cour2p& c = ouvrir<Cour2p>();
    const struct {
        int page, slot;
        const char* affiche;
        double valeur;
    } kCas[] = {{6, 1, "1,68", 1.68}, {6, 2, "0,24", 0.24}, {19, 1, "40,3", 40.3}};
    for (const auto& k : kCas) {
        SCOPED_TRACE(k.affiche);
        c.NumPage = k.page;
        c.AfficherPage();
        QAccessibleInterface* r = test::Lu(c.Text[k.slot - 1]);
        ASSERT_TRUE(r && r->valueInterface());
        EXPECT_EQ(r->text(QAccessible::Value), QString::fromLatin1(k.affiche));
        EXPECT_EQ(r->valueInterface()->currentValue().toDouble(), k.valeur);
    }
}

// Course 1's evaluation: each answer is read with the question it answers.
TEST_F(LecteurCoursTest, Course1AnswersCarryTheirQuestion) {
    Cour1p& c = ouvrir<Cour1p>();
    c.NumPage = 19;
    c.AfficherPage();
    for (int q = 1; q <= 2; ++q) {
        SCOPED_TRACE(q);
        ASSERT_EQ(c.NumQuestion, q);
        for (courses::OptionReponse* o : c.Option1) {
            const QString d = test::Lu(o)->text(QAccessible::Description);
            EXPECT_TRUE(d.contains(c.TexteQuestion)) << d.toStdString();
            EXPECT_TRUE(d.startsWith(QStringLiteral("Question %1").arg(q))) << d.toStdString();
        }
        c.Option1[0]->userClick();
        c.B_Valider->userClick();
        advance(3000);
    }
}

}  // namespace
