#include "UsersFixture.h"

#include <QApplication>
#include <QMenu>

using namespace shell;
using namespace users;

using usr::UsersTest;

namespace {

struct LoginUtilTest : UsersTest {
    int questionnaires = 0;
    size_t boitesAvantQuestionnaire = 0;
    void SetUp() override {
        UsersTest::SetUp();
        FicheUtilisateur elodie = usager("EF3", "Élodie");
        elodie.PointsVV = 30, elodie.MaxVV = 40, elodie.Ex3Fait = true;
        elodie.TotalObtenu = 30, elodie.TotalPossible = 40;
        ecrireGroupe("GROUPE1.TZ2", {
                                        usager("AB1", "Martin"),      // 1
                                        usager("xy9", "Lucie"),       // 2: a code stored in lower case
                                        usager("CD2", "Dupont"),      // 3
                                        elodie,                       // 4
                                        usager("", "Sans Code"),      // 5
                                        usager("GH4", ""),            // 6
                                        usager("", ""),               // 7
                                        usager("ZZ9", "Dupont"),      // 8
                                        usager("K2", "Court"),        // 9: a code of two characters
                                    });
    }
    // Opens the sign-in as the menus do: with the questionnaire as its follow-up, or none.
    LoginUtil& ouvrir(bool puisQuestionnaire = false) {
        LoginUtil& f = plat::Default<LoginUtil>();
        if (puisQuestionnaire) {
            f.Ouvrir([this] {
                ++questionnaires;
                boitesAvantQuestionnaire = boxes.size();
            });
        } else {
            f.Ouvrir();
        }
        return f;
    }
    // The trainee types a name, moves to the code box (which looks the name up), types
    // the code and presses OK when he can.
    void connecter(LoginUtil& f, const QString& nom, const QString& code) {
        f.txtUserName->setText(nom);
        f.txtPassword_GotFocus();
        f.txtPassword->setText(QString());
        type("txtPassword", code);
        if (f.cmdOK->isEnabled()) click("cmdOK");
    }
};

}  // namespace

TEST_F(LoginUtilTest, NamesAndCodesAreComparedInUpperCase) {
    struct Cas {
        const char* nom;
        const char* code;
        int trouve;      // record found, 0 = "Nom inconu" (nothing said for an empty name)
        bool accepte;
    };
    const Cas cas[] = {
        {"Martin", "ab1", 1, true},           {"MARTIN         ", "AB1", 1, true},
        {" Martin", "ab1", 0, false},         {"martin", "ab1 ", 1, false},
        {"martin", "ab2", 1, false},          {"élodie", "ef3", 4, true},
        {"Lucie", "XY9", 2, true},            {"Dupont", "cd2", 3, true},
        {"Dupont", "zz9", 3, false},          {"Sans Code", "", 0, false},
        {"", "gh4", 0, false},                {"Inconnu", "ab1", 0, false},
        {"Court", "k2 ", 9, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        boxes.clear();
        Vrok().Reinitialiser();
        Vrok().DossierGroupes = appPath("Groupes/");
        LoginUtil& f = ouvrir();
        connecter(f, QString::fromUtf8(c.nom), QString::fromUtf8(c.code));
        EXPECT_EQ(f.NumTrouve, c.trouve);
        if (c.trouve == 0) {
            if (*c.nom == 0) {
                EXPECT_TRUE(boxes.empty());
            } else {
                ASSERT_FALSE(boxes.empty());
                EXPECT_EQ(boxes[0].text, "Nom inconu, réessayez !");
                EXPECT_EQ(boxes[0].title, "Contact");
            }
            EXPECT_FALSE(f.cmdOK->isEnabled());
        } else if (!c.accepte) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, "Mot de passe non valide, réessayez !");
            EXPECT_EQ(boxes[0].title, "Contact");
        }
        EXPECT_EQ(Vrok().Pilote.NumUtilisateur, c.accepte ? c.trouve : 0);
        EXPECT_EQ(f.IsLoaded(), !c.accepte);
        if (f.IsLoaded()) click("cmdCancel");
    }
}

TEST_F(LoginUtilTest, RightCodeSignsTheUserInAndSavesHisRecordUnchanged) {
    const QByteArray groupeAvant = octets("Groupes/GROUPE1.TZ2");
    LoginUtil& f = ouvrir();
    ASSERT_EQ(f.List1->ListCount(), 20);
    EXPECT_EQ(f.List1->List(0), "Martin         ");
    grab(f, "LoginUtil.png");

    chooseItem("List1", 3);  // "Élodie", which looks her up at once
    EXPECT_EQ(f.txtUserName->Text(), "Élodie         ");
    EXPECT_EQ(f.NumTrouve, 4);
    EXPECT_TRUE(f.cmdOK->isEnabled());
    type("txtPassword", "ef3");
    click("cmdOK");

    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Parfait, vous pouvez réaliser les exercices.");
    EXPECT_EQ(boxes[0].title, "Acceptation");
    EXPECT_FALSE(f.IsLoaded());
    const M_Vrok2& v = Vrok();
    EXPECT_EQ(v.NomUtilisateur, "Élodie         ");
    EXPECT_TRUE(v.DejaConnecte);
    EXPECT_TRUE(v.ForcerSauvegarde);
    EXPECT_EQ(v.Utilisateur.PointsVV, 30);
    EXPECT_TRUE(v.Utilisateur.Ex3Fait);
    EXPECT_EQ(questionnaires, 0);

    const FichePilote p = piloteSurDisque();
    EXPECT_EQ(p.NumUtilisateur, 4);
    EXPECT_EQ(p.FichierGroupe.texte(), "GROUPE1.TZ2    ");
    EXPECT_EQ(octets("Groupes/GROUPE1.TZ2"), groupeAvant);
}

// Another post signs its own trainee in meanwhile: a sign-in here names this post's trainee
// in the settings, group file and number together, even the one it had already.
TEST_F(LoginUtilTest, ASignInNamesItsTraineeInTheSettingsWhateverAnotherPostNamedThere) {
    const struct { const char* nom; const char* code; int16_t numero; } cas[] = {
        {"Élodie", "EF3", 4},  // the same trainee again
        {"Martin", "AB1", 1},  // another one of the same group
    };
    connecter(ouvrir(), QStringLiteral("Élodie"), QStringLiteral("EF3"));
    ASSERT_EQ(piloteSurDisque().NumUtilisateur, 4);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(ModifierPilote([](FichePilote& p) {
            p.FichierGroupe = QStringLiteral("GROUPE2.TZ2");
            p.NumUtilisateur = 4;
        }));
        connecter(ouvrir(), QString::fromUtf8(c.nom), QString::fromUtf8(c.code));
        const FichePilote p = piloteSurDisque();
        EXPECT_EQ(p.FichierGroupe.trimmed(), QStringLiteral("GROUPE1.TZ2"));
        EXPECT_EQ(p.NumUtilisateur, c.numero);
    }
}

// The follow-up is the opening's: the next opening without one only closes the window.
TEST_F(LoginUtilTest, OnlyTheFollowUpGivenAtThisOpeningIsRun) {
    LoginUtil& f = ouvrir(true);
    connecter(f, "lucie", "xy9");
    EXPECT_EQ(questionnaires, 1);
    EXPECT_EQ(boitesAvantQuestionnaire, 1u) << "the runner opens once the notice is closed";
    EXPECT_FALSE(f.IsLoaded());

    boxes.clear();
    LoginUtil& g = ouvrir();
    EXPECT_FALSE(g.ApresConnexion());
    connecter(g, "martin", "ab1");
    EXPECT_EQ(questionnaires, 1);
    EXPECT_FALSE(g.IsLoaded());
    EXPECT_EQ(Vrok().Pilote.NumUtilisateur, 1);
    EXPECT_TRUE(QFile::exists(appPath("Groupes/GROUPE1.TZ2")));
}

TEST_F(LoginUtilTest, FoundUserIsForgottenAtEachOpeningAndAfterAFailedLookup) {
    LoginUtil& f = ouvrir();
    connecter(f, "Dupont", "");
    ASSERT_EQ(f.NumTrouve, 3);
    click("cmdCancel");
    EXPECT_EQ(Vrok().Pilote.NumUtilisateur, 0);
    EXPECT_FALSE(QFile::exists(appPath("pilote.kvx")));

    ouvrir();
    EXPECT_EQ(f.NumTrouve, 0);
    EXPECT_TRUE(f.FichierTrouve.isEmpty());
    EXPECT_FALSE(f.cmdOK->isEnabled());
    EXPECT_TRUE(f.txtUserName->Text().isEmpty());

    connecter(f, "Dupont", "");
    ASSERT_TRUE(f.cmdOK->isEnabled());
    f.txtUserName->setText("Personne");
    f.txtPassword_GotFocus();
    EXPECT_EQ(f.NumTrouve, 0);
    EXPECT_FALSE(f.cmdOK->isEnabled()) << "OK signs nobody in after a failed lookup";
}

TEST_F(LoginUtilTest, GroupFilesTooLongForTheSettingsAreNotOffered) {
    ecrireGroupe("B.TZ2", {usager("BB1", "Bernard")});
    ecrireGroupe("CLASSE_DU_SOIR.TZ2", {usager("CC1", "Claire")});  // 18 characters
    LoginUtil& f = ouvrir();
    ASSERT_EQ(f.File1->ListCount(), 2);
    EXPECT_EQ(f.File1->List(0), "B.TZ2");
    EXPECT_EQ(f.File1->List(1), "GROUPE1.TZ2");
    EXPECT_EQ(f.List1->List(0), "Bernard        ");

    chooseItem("File1", 1);
    connecter(f, "martin", "ab1");
    EXPECT_EQ(piloteSurDisque().FichierGroupe.texte(), "GROUPE1.TZ2    ");
}

TEST_F(LoginUtilTest, MissingGroupsAreToldAndNeverStopTheWindow) {
    ecrireGroupe("GROUPE1.TZ2", {usager("AB1", "Martin"), usager("CD2", "Dupont")}, 5);
    LoginUtil& f = ouvrir();
    ASSERT_EQ(f.List1->ListCount(), 20);
    EXPECT_EQ(f.List1->List(1), "Dupont         ");
    EXPECT_TRUE(f.List1->List(10).isEmpty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "Le fichier de groupe « GROUPE1.TZ2 » ne contient que 5 utilisateurs sur 20 : les utilisateurs "
              "manquants sont montrés vides.");
    connecter(f, "dupont", "cd2");
    EXPECT_EQ(Vrok().Pilote.NumUtilisateur, 2);

    QFile::remove(appPath("Groupes/GROUPE1.TZ2"));
    boxes.clear();
    LoginUtil& g = ouvrir();
    EXPECT_EQ(g.File1->ListCount(), 0);
    EXPECT_EQ(g.List1->ListCount(), 0);
    ASSERT_FALSE(boxes.empty());
    EXPECT_TRUE(boxes[0].text.startsWith("Le dossier « Groupes » du programme ne contient aucun fichier de groupe"));
    click("cmdCancel");

    QDir(appPath("Groupes")).removeRecursively();
    boxes.clear();
    LoginUtil& h = ouvrir();
    ASSERT_FALSE(boxes.empty());
    EXPECT_TRUE(boxes[0].text.startsWith("Le dossier « Groupes » est introuvable"));
    connecter(h, "Martin", "ab1");
    EXPECT_EQ(boxes.back().text, "Nom inconu, réessayez !");
    EXPECT_TRUE(h.IsLoaded());
}

// The manager may reset or change a user while the sign-in window stays open: the
// record signed in is the one the file holds at OK, never the copy of the lookup.
TEST_F(LoginUtilTest, RecordChangedSinceTheLookupIsTakenAsTheFileHoldsIt) {
    const QString chemin = appPath("Groupes/GROUPE1.TZ2");
    LoginUtil& f = ouvrir();
    f.txtUserName->setText("élodie");
    f.txtPassword_GotFocus();
    ASSERT_EQ(f.NumTrouve, 4);
    FicheUtilisateur elodie = lireFiche("GROUPE1.TZ2", 4);
    EffacerResultats(elodie);
    ASSERT_TRUE(EcrireUtilisateur(chemin, 4, elodie).ok);
    type("txtPassword", "ef3");
    click("cmdOK");
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(Vrok().Pilote.NumUtilisateur, 4);
    EXPECT_EQ(Vrok().Utilisateur.PointsVV, 0);
    EXPECT_FALSE(Vrok().Utilisateur.Ex3Fait);
    EXPECT_EQ(lireFiche("GROUPE1.TZ2", 4).PointsVV, 0) << "the reset stays in the file";

    boxes.clear();
    ouvrir();
    f.txtUserName->setText("martin");
    f.txtPassword_GotFocus();
    ASSERT_EQ(f.NumTrouve, 1);
    ASSERT_TRUE(EcrireUtilisateur(chemin, 1, usager("NEW", "Martin")).ok);
    type("txtPassword", "ab1");
    click("cmdOK");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Mot de passe non valide, réessayez !");
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_EQ(Vrok().Pilote.NumUtilisateur, 4);
    f.txtPassword->setText(QString());
    type("txtPassword", "new");
    click("cmdOK");
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(Vrok().Pilote.NumUtilisateur, 1);
}

// At the keyboard, as a trainee does it: the window opens with the focus in the name
// box; a click on a name sends the focus to the code box, where the code typed lands;
// a wrong code brings the focus back there with the code selected, so that typing
// again replaces it. A name typed then Tab looks the name up as well.
TEST_F(LoginUtilTest, ThePathAtTheKeyboardLandsInTheBoxes) {
    LoginUtil& f = ouvrir();
    EXPECT_EQ(focused(), f.txtUserName);
    chooseItem("List1", 3);
    EXPECT_EQ(f.txtUserName->Text(), QStringLiteral("Élodie").leftJustified(15));
    EXPECT_EQ(focused(), f.txtPassword);
    typeKeys("ef2");
    EXPECT_EQ(f.txtPassword->Text(), "ef2");
    click("cmdOK");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Mot de passe non valide, réessayez !");
    EXPECT_EQ(focused(), f.txtPassword);
    EXPECT_EQ(f.txtPassword->SelText(), "ef2");
    typeKeys("ef3");
    EXPECT_EQ(f.txtPassword->Text(), "ef3");
    click("cmdOK");
    EXPECT_EQ(boxes.back().text, "Parfait, vous pouvez réaliser les exercices.");
    EXPECT_EQ(Vrok().Pilote.NumUtilisateur, 4);
    EXPECT_FALSE(f.IsLoaded());

    boxes.clear();
    ouvrir();
    typeKeys("martin\tab1");
    EXPECT_EQ(f.txtPassword->Text(), "ab1");
    EXPECT_TRUE(boxes.empty());
    click("cmdOK");
    EXPECT_EQ(Vrok().Pilote.NumUtilisateur, 1);
}

// Opened as a menu drops down, the sign-in closes that menu, so that the trainee's
// first click lands on a name instead of closing the menu.
TEST_F(LoginUtilTest, OpenedFromADroppingMenuItClosesThatMenu) {
    QWidget menuPrincipal;
    menuPrincipal.show();
    QMenu exercices(&menuPrincipal);
    exercices.addAction(QStringLiteral("1 - Etude simple allumage"))->setEnabled(false);
    QObject::connect(&exercices, &QMenu::aboutToShow, [&] { ouvrir(); });
    exercices.popup(QPoint(10, 10));
    ASSERT_TRUE(plat::IsLoaded<LoginUtil>());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(exercices.isVisible());
}
