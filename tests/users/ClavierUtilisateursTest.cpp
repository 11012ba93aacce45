// The users' windows at the keyboard alone and through a screen reader: where the focus
// is when a window opens, where the Tab key goes, and what each control is called; the
// results table read cell by cell.
#include "UsersFixture.h"

#include <QAccessible>

#include <functional>

#include "support/Clavier.h"
#include "users/GroupeUtil.h"
#include "users/LoginRes.h"
#include "users/LoginUtil.h"
#include "users/ResGrp.h"

using namespace shell;
using namespace users;

namespace {

using test::NomLu;
using test::Tabulations;

struct ClavierUtilisateursTest : usr::UsersClavierTest {
    void SetUp() override {
        UsersClavierTest::SetUp();
        FicheUtilisateur dupont = usager("CD2", "Dupont");
        dupont.PointsTel = 12, dupont.MaxTel = 20;
        ecrireGroupe("GROUPE1.TZ2", {usager("AB1", "Martin"), dupont, usager("EF3", "Élodie")});
        ecrireGroupe("GROUPE2.TZ2", {usager("ZZ1", "Zoé")});
        poserPilote();
    }
};

// The trainee signs in without the mouse: the Tab key goes on from the empty name box
// (a blank name is no name to look up), reaches the list of names, where the arrow keys
// move the highlight and Enter takes the name; the code typed, OK is pressed with Space.
TEST_F(ClavierUtilisateursTest, ATraineeSignsInAtTheKeyboard) {
    LoginUtil& f = ouvrir<LoginUtil>();
    ASSERT_EQ(focused(), f.txtUserName);
    EXPECT_EQ(Tabulations(*this, 5), (std::vector<std::string>{"txtPassword", "cmdCancel", "List1", "File1", "txtUserName"}))
        << "OK waits for a name found";
    EXPECT_TRUE(boxes.empty()) << "nothing said of an empty name";
    EXPECT_EQ(Tabulations(*this, 2, true), (std::vector<std::string>{"File1", "List1"}));

    // Each name as a screen reader reads it: without its padding, an empty place said so.
    QAccessibleTableInterface* noms = test::Lu(f.List1)->tableInterface();
    ASSERT_NE(noms, nullptr);
    EXPECT_EQ(noms->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("Dupont"));
    EXPECT_EQ(noms->cellAt(3, 0)->text(QAccessible::Name), QStringLiteral("(vide)"));

    touche(Qt::Key_Down);
    touche(Qt::Key_Down);
    EXPECT_EQ(f.List1->ListIndex(), 1);
    EXPECT_EQ(focused(), f.List1) << "the arrow keys only move the highlight";
    EXPECT_TRUE(f.txtUserName->Text().isEmpty());
    touche(Qt::Key_Return);
    EXPECT_EQ(f.txtUserName->Text(), QStringLiteral("Dupont         "));
    ASSERT_EQ(focused(), f.txtPassword);
    typeKeys("cd2");
    EXPECT_EQ(Tabulations(*this, 1), std::vector<std::string>{"cmdOK"});
    touche(Qt::Key_Space);
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(Vrok().Pilote.NumUtilisateur, 2);
    EXPECT_EQ(textesDesBoites(), QStringList{"Parfait, vous pouvez réaliser les exercices."});
}

// The group editor's Tab key follows the screen: the group, then for each user his code,
// his name and his Init button, down the left column then the right one, the options
// (each frame one stop, at its option ticked), the buttons row by row. The password zone, out of sight, is out
// of reach until "Changer le mot de passe" shows it.
TEST_F(ClavierUtilisateursTest, TheGroupEditorsTabOrderFollowsTheScreen) {
    GroupeUtil& g = ouvrir<GroupeUtil>();
    ASSERT_EQ(focused(), g.Text[21]);
    std::vector<std::string> ordre;
    for (int i = 1; i <= 20; ++i)
        for (const QString& n : {QStringLiteral("Text%1").arg(20 + i), QStringLiteral("Text%1").arg(i),
                                 QStringLiteral("B_init%1").arg(i)})
            ordre.push_back(n.toStdString());
    ordre.erase(ordre.begin());  // where the focus starts
    for (const char* n : {"Option3", "Option6", "B_RAZ", "B_annuler", "B_ChMotPass", "B_OK", "File1", "Text21"})
        ordre.push_back(n);
    EXPECT_EQ(Tabulations(*this, int(ordre.size())), ordre);
    std::vector<std::string> retour(ordre.rbegin() + 1, ordre.rend());
    retour.push_back("Text21");
    EXPECT_EQ(Tabulations(*this, int(retour.size()), true), retour);

    // "Changer le mot de passe" from the keyboard: the zone, in sight, is next.
    g.B_ChMotPass->SetFocus();
    touche(Qt::Key_Space);
    ASSERT_EQ(focused(), g.T_MotPasse);
    EXPECT_EQ(Tabulations(*this, 4), (std::vector<std::string>{"T_Confirmation", "B_Valider", "File1", "B_init1"}));
}

// Escape leaves the group editor as Annuler and the close box do: at once when nothing
// typed is unsaved; otherwise after a question, whose "Non" keeps the window and what was
// typed. Nothing of what was typed reaches the group file.
TEST_F(ClavierUtilisateursTest, EscapeLeavesTheGroupEditorAsAnnulerDoes) {
    const struct {
        const char* quoi;
        const char* tape;  // into the first trainee's name
        std::function<void(GroupeUtil&)> quitter;
    } cas[] = {
        {"Escape, nothing typed", "", [this](GroupeUtil&) { touche(Qt::Key_Escape); }},
        {"Escape, a name typed", "Bernard", [this](GroupeUtil&) { touche(Qt::Key_Escape); }},
        {"Annuler, a name typed", "Bernard", [](GroupeUtil& g) { g.B_annuler->userClick(); }},
        {"the close box, a name typed", "Bernard", [](GroupeUtil& g) { g.close(); }},
    };
    const QByteArray groupe = octets("Groupes/GROUPE1.TZ2");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        boxes.clear();
        GroupeUtil& g = ouvrir<GroupeUtil>();
        g.Text[1]->SetFocus();
        typeKeys(QString::fromUtf8(c.tape));
        const bool question = *c.tape != 0;
        if (question) {
            answerNextBox(plat::vbNo);
            c.quitter(g);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, QStringLiteral("Les modifications ne sont pas enregistrées.\n\nFermer sans les enregistrer ?"));
            EXPECT_EQ(boxes[0].style & plat::vbDefaultButton2, plat::vbDefaultButton2) << "Non by default";
            ASSERT_TRUE(plat::IsLoaded<GroupeUtil>()) << "Non keeps the editor";
            EXPECT_EQ(g.Text[1]->Text(), QString::fromUtf8(c.tape));
            answerNextBox(plat::vbYes);
        }
        c.quitter(g);
        EXPECT_FALSE(plat::IsLoaded<GroupeUtil>());
        EXPECT_EQ(boxes.size(), question ? 2u : 0u);
        EXPECT_EQ(octets("Groupes/GROUPE1.TZ2"), groupe);
        plat::Form::DiscardAll();
    }
}

// What a screen reader says of each box, list and button of the users' windows, and of
// the windows themselves.
TEST_F(ClavierUtilisateursTest, EveryBoxListAndButtonIsNamed) {
    const struct {
        std::function<plat::Form&()> ouvrir;
        const char* controle;
        const char* nom;
    } cas[] = {
        {[this]() -> plat::Form& { return ouvrir<LoginUtil>(); }, "List1", "Noms du groupe"},
        {[this]() -> plat::Form& { return ouvrir<LoginUtil>(); }, "File1", "Groupes"},
        {[this]() -> plat::Form& { return ouvrir<LoginUtil>(); }, "txtUserName", "Votre nom"},
        {[this]() -> plat::Form& { return ouvrir<LoginUtil>(); }, "txtPassword", "Votre code"},
        {[this]() -> plat::Form& { return ouvrir<LoginRes>(); }, "txtPassword", "Veuillez taper votre mot de passe."},
        {[this]() -> plat::Form& { return ouvrir<GroupeUtil>(); }, "File1", "Groupes"},
        {[this]() -> plat::Form& { return ouvrir<GroupeUtil>(); }, "Text2", "Nom de l'utilisateur 2"},
        {[this]() -> plat::Form& { return ouvrir<GroupeUtil>(); }, "Text40", "Code de l'utilisateur 20"},
        {[this]() -> plat::Form& { return ouvrir<GroupeUtil>(); }, "B_init2",
         "Init : effacer les résultats de Dupont (utilisateur 2)"},
        {[this]() -> plat::Form& { return ouvrir<GroupeUtil>(); }, "B_init20",
         "Init : effacer les résultats de l'utilisateur 20"},
        {[this]() -> plat::Form& { return ouvrir<GroupeUtil>(); }, "T_MotPasse", "Tapez le nouveau mot de passe"},
        {[this]() -> plat::Form& { return ouvrir<GroupeUtil>(); }, "T_Confirmation", "Tapez-le une seconde fois"},
        {[this]() -> plat::Form& { return ouvrir<ResGrp>(); }, "File1", "Groupes"},
        {[this]() -> plat::Form& { return ouvrir<ResGrp>(); }, "Tableau", "Tableau des résultats"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.controle);
        plat::Form& f = c.ouvrir();
        EXPECT_EQ(NomLu(control(f, QString::fromUtf8(c.controle))), QString::fromUtf8(c.nom));
        QAccessibleInterface* fenetre = QAccessible::queryAccessibleInterface(&f);
        EXPECT_EQ(fenetre->role(), QAccessible::Dialog);
        EXPECT_EQ(fenetre->text(QAccessible::Name), f.Caption().simplified()) << "read without the blanks that place it";
        plat::Form::DiscardAll();
        boxes.clear();
    }

    // A first manager password is typed twice: each box says which.
    QFile::remove(appPath("pilote.kvx"));
    LoginRes& r = ouvrir<LoginRes>();
    EXPECT_EQ(NomLu(r.txtPassword), QStringLiteral("Choisissez un mot de passe"));
    EXPECT_EQ(NomLu(r.txtConfirmation), QStringLiteral("Tapez-le une seconde fois"));
    plat::Form::DiscardAll();

    // An Init button follows its row's name as it is typed.
    GroupeUtil& g = ouvrir<GroupeUtil>();
    g.Text[2]->setText(QString());
    g.Text[2]->typeText(QStringLiteral("Durand"));
    EXPECT_EQ(NomLu(g.B_init[2]), QStringLiteral("Init : effacer les résultats de Durand (utilisateur 2)"));
    EXPECT_EQ(test::Lu(g.B_init[2])->text(QAccessible::Description), QStringLiteral("Effacer les résultats de cette personne"));
}

// The results table as a screen reader reads it: its date, its titles and every cell of
// the 20 rows, each cell where its text is drawn; the arrow keys go from cell to cell.
TEST_F(ClavierUtilisateursTest, TheResultsTableIsReadCellByCell) {
    ResGrp& f = ouvrir<ResGrp>();
    ASSERT_EQ(focused(), f.Tableau) << "the window opens on its table";
    QAccessibleInterface* a = test::Lu(f.Tableau);
    ASSERT_EQ(a->role(), QAccessible::Table);
    QAccessibleTableInterface* t = a->tableInterface();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->rowCount(), 20);
    ASSERT_EQ(t->columnCount(), 8);
    EXPECT_EQ(t->caption()->text(QAccessible::Name), f.TexteDate);
    EXPECT_FALSE(f.TexteDate.isEmpty());
    const QStringList titres{"N°", "NOM", "Simp. all.", "Va & vient", "Télérupteur", "Chauf.elec", "P.Total", "Efficacité"};
    const QStringList dupont{"2", "Dupont", "0/0", "0/0", "12/20", "0/0", "12/20", "60 %"};
    const QImage image = f.GrabClient();
    const QPoint coin = f.Tableau->geometry().topLeft() - f.clientOriginPx();
    for (int c = 0; c < 8; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(t->columnDescription(c), titres[c]);
        QAccessibleInterface* cellule = t->cellAt(1, c);
        ASSERT_NE(cellule, nullptr);
        EXPECT_EQ(cellule->role(), QAccessible::Cell);
        EXPECT_EQ(cellule->text(QAccessible::Name), dupont[c]);
        const QList<QAccessibleInterface*> entete = cellule->tableCellInterface()->columnHeaderCells();
        ASSERT_EQ(entete.size(), 1);
        EXPECT_EQ(entete[0]->role(), QAccessible::ColumnHeader);
        EXPECT_EQ(entete[0]->text(QAccessible::Name), titres[c]);
        // Under each cell, the drawn text of its row, in the table's blue.
        const QRect ou = f.Tableau->Case(1, c).translated(coin) & image.rect();
        int bleus = 0;
        for (int y = ou.top(); y <= ou.bottom(); ++y)
            for (int x = ou.left(); x <= ou.right(); ++x) {
                const QColor p = image.pixelColor(x, y);
                if (p.blue() > 180 && p.red() < 120 && p.green() < 120) ++bleus;
            }
        EXPECT_GT(bleus, 10);
    }
    EXPECT_EQ(t->cellAt(19, 0)->text(QAccessible::Name), QStringLiteral("20"));
    // An empty place of the group, a cell the keyboard may stop on, is said to be empty.
    EXPECT_EQ(t->cellAt(19, 1)->text(QAccessible::Name), QStringLiteral("vide"));
    EXPECT_TRUE(t->cellAt(19, 1)->state().focusable);
    EXPECT_EQ(a->childCount(), 1 + 8 + 20 * 8);

    touche(Qt::Key_Down);
    touche(Qt::Key_Right);
    EXPECT_EQ(a->focusChild()->text(QAccessible::Name), QStringLiteral("Dupont"));
    EXPECT_TRUE(a->focusChild()->state().focused);
    touche(Qt::Key_Home, Qt::ControlModifier);
    touche(Qt::Key_Up);
    EXPECT_EQ(a->focusChild()->text(QAccessible::Name), QStringLiteral("N°"));
    touche(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(a->focusChild()->text(QAccessible::Name), QStringLiteral("0 %"));
    EXPECT_EQ(Tabulations(*this, 2), (std::vector<std::string>{"File1", "Tableau"}));

    // Another group: the table reads its rows.
    f.File1->SetFocus();
    touche(Qt::Key_Down);
    EXPECT_EQ(t->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("Zoé"));
}

}  // namespace
