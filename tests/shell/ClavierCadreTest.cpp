// The exercise frame from the keyboard and through a screen reader: the keyboard stays on
// the tool bar while the lesson runs, the page window opened by AIDE is read at once and
// put away with Escape, and the status panels read as what they show.
#include <QAccessible>
#include <QApplication>
#include <QTextBrowser>
#include <QToolButton>

#include "BouchonsExercices.h"
#include "shell/CX_Info.h"
#include "shell/Score.h"

using namespace shell;

using namespace bouchons;

namespace {

class ClavierCadreTest : public FixtureCadre {
protected:
    // The widget that has the keyboard in the frame.
    QWidget* clavier() {
        Cablotrix* c = CadreOuvert();
        return c ? c->focusWidget() : nullptr;
    }
    static QString nomLu(QObject* o) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
        return a ? a->text(QAccessible::Name) : QString();
    }
};

// Two waits for SUITE, answered from the keyboard alone: each time the lesson waits, the
// keyboard is on SUITE; once it is pressed it stays on the tool bar (FERMER, the one
// button left), never on the exercise window or its drawing; the next wait takes it back.
TEST_F(ClavierCadreTest, TheKeyboardFollowsSuiteOnTheToolBar) {
    int attentes = 0;
    lecons[1] = [&] {
        Bouchon& w = *fenetre(1);
        EmpilerTexte(*w.Label1, 222);
        AttendreSuite(*w.Label1, *w.B_OK);
        ++attentes;
        Temporiser(500);
        AttendreSuite(*w.Label1, *w.B_OK);
        ++attentes;
    };
    for (uint32_t t : {300u, 1200u})
        at(t, [&, t] {
            SCOPED_TRACE(t);
            QApplication::setActiveWindow(CadreOuvert());
            EXPECT_EQ(clavier(), bouton("SUITE"));
            typeKeys(QStringLiteral(" "));
            EXPECT_FALSE(bouton("SUITE")->isEnabled());
            EXPECT_EQ(clavier(), bouton("FERMER"));
        });
    ouvrirSur(1);
    EXPECT_EQ(attentes, 2);
}

// AIDE pressed from the keyboard: the page takes the keyboard, its close box is named and
// reached by Tab, Escape closes the page, and the keyboard is back on the tool bar.
TEST_F(ClavierCadreTest, TheHelpPageIsReadAndPutAwayFromTheKeyboard) {
    bool vu = false;
    lecons[1] = [&] {
        Bouchon& w = *fenetre(1);
        EmpilerTexte(*w.Label1, 222);
        NommerPage({QStringLiteral("CX_Inf6.rtf")});
        ActiverCommande(QStringLiteral("AIDE"));
        AttendreSuite(*w.Label1, *w.B_OK);
    };
    at(300, [&] {
        QApplication::setActiveWindow(CadreOuvert());
        bouton("AIDE")->setFocus(Qt::TabFocusReason);
        typeKeys(QStringLiteral(" "));
        ASSERT_TRUE(plat::IsLoaded<CX_Info>());
        CX_Info& info = plat::Default<CX_Info>();
        EXPECT_EQ(clavier(), info.RichTextBox1);
        ASSERT_TRUE(info.CaseFermeture);
        EXPECT_EQ(nomLu(info.CaseFermeture), QStringLiteral("Fermer la page"));
        EXPECT_NE(info.CaseFermeture->focusPolicy() & Qt::TabFocus, 0);
        typeKeys(QStringLiteral("\x1b"));
        EXPECT_FALSE(plat::IsLoaded<CX_Info>());
        EXPECT_EQ(clavier(), bouton("SUITE"));
        vu = true;
        Vrok().Arret = true;
    });
    ouvrirSur(1);
    EXPECT_TRUE(vu);
}

// Each panel of the status bar reads as the text it shows; the face as what it shows.
TEST_F(ClavierCadreTest, TheStatusPanelsReadAsTheyShow) {
    Cablotrix& c = ouvrirSur(1);
    Vrok().QuestionEnCours = 3;
    EcrirePanneau(13, QStringLiteral("3"));
    VisageHumeur(QStringLiteral("triste"));
    const struct {
        int panneau;
        QString lu;
    } cas[] = {
        {1, clock.now().date().toString(QStringLiteral("dd/MM/yyyy"))},
        {2, clock.now().time().toString(QStringLiteral("HH:mm"))},
        {3, QStringLiteral("Utilisateur :")},
        {5, QStringLiteral("Points :")},
        {6, QStringLiteral("0")},
        {7, QStringLiteral("Efficacité :")},
        {9, QStringLiteral("visage triste")},
        {12, QStringLiteral("Question :")},
        {13, QStringLiteral("3")},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.panneau);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.StatusBar1->Panels(k.panneau));
        ASSERT_TRUE(a);
        EXPECT_EQ(a->role(), QAccessible::StaticText);
        EXPECT_EQ(a->text(QAccessible::Name), k.lu);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(c.StatusBar1)->role(), QAccessible::StatusBar);
}

}  // namespace
