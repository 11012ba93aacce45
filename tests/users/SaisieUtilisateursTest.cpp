// What the users' windows take from the keyboard and from an assistive tool: Enter signs
// in and validates a new password, the password zone has its own access key and saves the
// names typed before it, the results table gives the keyboard back after its menu and
// closes with Escape, and a text box never keeps a character a group file cannot hold.
#include "UsersFixture.h"

#include <QAccessible>
#include <QMenuBar>

#include "shell/MotDePasse.h"
#include "support/Clavier.h"
#include "users/GroupeUtil.h"
#include "users/LoginUtil.h"
#include "users/ResGrp.h"

using namespace shell;
using namespace users;

namespace {

struct SaisieUtilisateursTest : usr::UsersClavierTest {
    void SetUp() override {
        UsersClavierTest::SetUp();
        ecrireGroupe("GROUPE1.TZ2", {usager("AB1", "Martin"), usager("CD2", "Dupont")});
        poserPilote();
    }
    std::array<FicheUtilisateur, NombreUtilisateurs> groupe() {
        std::array<FicheUtilisateur, NombreUtilisateurs> f;
        EXPECT_TRUE(LireGroupe(appPath("Groupes/GROUPE1.TZ2"), f));
        return f;
    }
    static QChar lettreAcces(const QString& legende) {
        const int i = static_cast<int>(legende.indexOf(QLatin1Char('&')));
        return i >= 0 && i + 1 < legende.size() ? legende.at(i + 1).toLower() : QChar();
    }
};

// The password zone's Valider has an access key of its own; Enter in either box of the
// zone validates the password; the names and codes typed before the zone opened are
// written with it, as the window's Valider writes them.
TEST_F(SaisieUtilisateursTest, ThePasswordZoneValidatesWithEnterAndKeepsTheNamesTyped) {
    GroupeUtil& g = ouvrir<GroupeUtil>();
    EXPECT_NE(lettreAcces(g.B_Valider->Caption()), lettreAcces(g.B_OK->Caption()));
    for (plat::CommandButton* autre : {g.B_RAZ, g.B_ChMotPass, g.B_annuler, g.B_OK})
        EXPECT_NE(lettreAcces(g.B_Valider->Caption()), lettreAcces(autre->Caption())) << autre->Name().toStdString();
    type("Text23", "gh4");
    type("Text3", "Durand");
    type("Text24", "ij5");
    type("Text4", "Leroy");
    click("B_ChMotPass");
    ASSERT_EQ(focused(), g.T_MotPasse);
    typeKeys("nouveau");
    touche(Qt::Key_Tab);
    ASSERT_EQ(focused(), g.T_Confirmation);
    typeKeys("nouveau");
    touche(Qt::Key_Return);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(g.IsLoaded()) << "Enter validates the password";
    EXPECT_TRUE(VerifierMotDePasse(piloteSurDisque(), QStringLiteral("nouveau")));
    const auto f = groupe();
    EXPECT_EQ(f[2].Nom.texte().trimmed(), QStringLiteral("Durand"));
    EXPECT_EQ(f[2].Code.texte(), QStringLiteral("GH4"));
    EXPECT_EQ(f[3].Nom.texte().trimmed(), QStringLiteral("Leroy"));
}

// A refused code stops the password zone's Valider too: nothing is written, and the code
// box, enabled again, takes the keyboard.
TEST_F(SaisieUtilisateursTest, ARefusedCodeStopsThePasswordZoneToo) {
    GroupeUtil& g = ouvrir<GroupeUtil>();
    type("Text3", "Durand");
    type("Text23", "g4");
    click("B_ChMotPass");
    type("T_MotPasse", "nouveau");
    type("T_Confirmation", "nouveau");
    answerNextBox(plat::vbOK);
    click("B_Valider");
    EXPECT_TRUE(g.IsLoaded());
    EXPECT_EQ(textesDesBoites(), QStringList{"Le code de l'utilisateur 3 doit compter exactement 3 caractères, sans espace."});
    EXPECT_EQ(focused(), g.Text[23]);
    EXPECT_TRUE(g.Text[23]->isEnabled());
    EXPECT_TRUE(VerifierMotDePasse(piloteSurDisque(), QStringLiteral("Tableau"))) << "the old password stays";
    EXPECT_TRUE(groupe()[2].Nom.texte().trimmed().isEmpty());
}

// Enter in "Votre code" signs in, as OK does.
TEST_F(SaisieUtilisateursTest, EnterInTheCodeBoxSignsIn) {
    LoginUtil& f = ouvrir<LoginUtil>();
    chooseItem("List1", 1);
    ASSERT_EQ(focused(), f.txtPassword);
    typeKeys("cd2");
    touche(Qt::Key_Return);
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(Vrok().Pilote.NumUtilisateur, 2);
}

// Whatever brings a text into a box that goes to a group file, keys or an assistive tool
// setting its value, the box keeps only what the file's code page holds, control
// characters never: a code of three control characters is no code, and the file stays
// readable.
TEST_F(SaisieUtilisateursTest, BoxesKeepOnlyWhatTheGroupFileHolds) {
    GroupeUtil& g = ouvrir<GroupeUtil>();
    test::Lu(g.Text[27])->setText(QAccessible::Value, QStringLiteral("\x01\x02\x03"));
    EXPECT_EQ(g.Text[27]->Text(), QString());
    test::Lu(g.Text[7])->setText(QAccessible::Value, QStringLiteral("Zo\tē\u00e9 Œuf"));
    EXPECT_EQ(g.Text[7]->Text(), QStringLiteral("Zoé Œuf"));
    type("Text27", "kl7");
    click("B_OK");
    EXPECT_FALSE(g.IsLoaded());
    const auto f = groupe();
    EXPECT_EQ(f[6].Code.texte(), QStringLiteral("KL7"));
    EXPECT_EQ(f[6].Nom.texte().trimmed(), QStringLiteral("Zoé Œuf"));

    LoginUtil& l = ouvrir<LoginUtil>();
    test::Lu(l.txtUserName)->setText(QAccessible::Value, QStringLiteral("Dup\x07ont"));
    EXPECT_EQ(l.txtUserName->Text(), QStringLiteral("Dupont"));
}

// The results table: Escape closes its window as the close box does; after "Imprimer"
// chosen on the menu bar at the keyboard, and its message answered, the keyboard is back
// on the table, not on a menu bar with nothing highlighted.
TEST_F(SaisieUtilisateursTest, TheResultsTableGetsTheKeyboardBackAndClosesWithEscape) {
    ResGrp& f = ouvrir<ResGrp>();
    ASSERT_EQ(focused(), f.Tableau);
    QMenuBar* barre = f.MenuBar();
    ASSERT_TRUE(barre);
    // Alt, then the arrow to "Imprimer", then Enter, as the keyboard reaches a menu bar.
    QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QApplication::sendEvent(f.Tableau, &alt);
    QKeyEvent altLache(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    QApplication::sendEvent(f.Tableau, &altLache);
    ASSERT_TRUE(barre->hasFocus()) << "Alt gives the keyboard to the menu bar";
    while (barre->activeAction() != f.Menu_Imprimer->action()) {
        QTest::keyClick(barre, Qt::Key_Right);
        ASSERT_TRUE(barre->activeAction());
    }
    answerNextBox(plat::vbOK);
    QTest::keyClick(barre, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(f.Tableau));
    touche(Qt::Key_Escape);
    EXPECT_FALSE(f.IsLoaded());
}

}  // namespace
