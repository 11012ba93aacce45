/*
 * Tests of the group editor window: what it shows on opening, what B_OK writes, how codes are
 * checked, how clicks and typing fill its boxes, how edits reach the signed-in trainee's record in
 * memory, the whole-group reset, the password change, and missing or short group files. Each test
 * starts from GROUPE1 holding three users, GROUPE2 holding one, a stored settings file, and Élodie
 * signed in with her record loaded. Tests check what reaches disk by comparing raw record bytes,
 * so records that should be untouched must stay byte for byte the same, and by reading records
 * back with lireFiche.
 */
#include "UsersFixture.h"

#include "users/GroupeUtil.h"

#include <QTest>

using namespace shell;
using namespace users;

using usr::UsersTest;

namespace {

// Record k, counted from 1, of a group file's bytes: with records of LongueurUtilisateur bytes,
// record 3 starts at 2 × LongueurUtilisateur; past the end of the file mid gives an empty array.
QByteArray enregistrement(const QByteArray& fichier, int k) {
    return fichier.mid((k - 1) * LongueurUtilisateur, LongueurUtilisateur);
}
// The four bytes of a float in the machine's own byte order, for comparison with the raw bytes of
// the settings file.
QByteArray octetsDe(float f) { return QByteArray(reinterpret_cast<const char*>(&f), 4); }

struct GroupeUtilTest : UsersTest {
    void SetUp() override {
        UsersTest::SetUp();
        FicheUtilisateur martin = usager("AB1", "Martin");
        martin.PointsSimpAll = 30, martin.MaxSimpAll = 40, martin.Ex1Fait = true, martin.EtapeParcours = 5;
        // Non-zero reserve fields, so a reset of Martin's row can be seen clearing them as well.
        martin.ReserveEntiers[3] = 9;
        martin.ReserveBlocs[2].Texte10 = QStringLiteral("note");
        FicheUtilisateur dupont = usager("CD2", "Dupont");
        dupont.PointsTel = 12, dupont.MaxTel = 20, dupont.Ex5Fait = true;
        FicheUtilisateur elodie = usager("EF3", "Élodie");
        elodie.PointsVV = 20, elodie.MaxVV = 30, elodie.Ex3Fait = true, elodie.TotalObtenu = 20, elodie.TotalPossible = 30;
        ecrireGroupe("GROUPE1.TZ2", {martin, dupont, elodie});
        ecrireGroupe("GROUPE2.TZ2", {usager("ZZ1", "Zoé")});

        // Stored settings: minimum efficiency 0.7, evaluation mode on, user 3 (Élodie) signed in
        // to GROUPE1.
        FichePilote p;
        p.EfficaciteMini = 0.7f;
        p.ModeEvaluation = true;
        p.NumUtilisateur = 3;
        p.FichierGroupe = "GROUPE1.TZ2";
        piloteChiffre("Tableau", p);
        // Élodie is signed in, her record in memory.
        M_Vrok2& v = Vrok();
        // The settings are read back from disk before Élodie's record is taken into memory, as a
        // sign-in would leave them; the rename and reset tests then watch this in-memory record.
        v.Pilote = piloteSurDisque();
        PrendreUtilisateur(elodie);  // as the sign-in read her
        v.NomUtilisateur = elodie.Nom.texte();
    }
    // Shows the default instance, so a second call after the window closed opens it again fresh.
    GroupeUtil& ouvrir() {
        GroupeUtil& f = plat::Default<GroupeUtil>();
        f.Show();
        return f;
    }
    QByteArray groupe() { return octets("Groupes/GROUPE1.TZ2"); }
};

}  // namespace

TEST_F(GroupeUtilTest, OpensOnTheFirstGroupWithTheStoredSettings) {
    GroupeUtil& f = ouvrir();
    EXPECT_EQ(f.File1->FileName(), "GROUPE1.TZ2");
    EXPECT_EQ(f.Text[1]->Text(), "Martin");
    EXPECT_EQ(f.Text[21]->Text(), "AB1");
    EXPECT_EQ(f.Text[3]->Text(), "Élodie");
    // The loaded name keeps its disk padding to 15 characters, while the box shows it trimmed.
    EXPECT_EQ(f.NomsCharges[2], "Dupont         ");
    EXPECT_EQ(f.CodesCharges[2], "CD2");
    EXPECT_TRUE(f.Option[3]->Value());
    EXPECT_TRUE(f.Option[7]->Value());
    // The menu stays locked while the editor is open;
    // ValiderWritesOnlyTheEditedUsersAndTheSettings checks it is unlocked after B_OK.
    EXPECT_TRUE(MenuVerrouille());
    EXPECT_EQ(f.Label1->Caption(), "GROUPE D'UTILISATEURS");
    EXPECT_EQ(f.B_init[20]->ToolTipText(), "Effacer les résultats de cette personne");
    EXPECT_EQ(f.Label5->Caption(),
              "En cas d'oubli du mot de passe, supprimez le fichier \"pilote.kvx\" du dossier du programme : les "
              "groupes sont conservés.");
    grab(f, "GroupeUtil.png");

    // Choosing the second group replaces every row: GROUPE2 has a single user, so row 2 comes up
    // empty.
    chooseItem("File1", 1);
    EXPECT_EQ(f.Text[1]->Text(), "Zoé");
    EXPECT_TRUE(f.Text[2]->Text().isEmpty());
}

TEST_F(GroupeUtilTest, ValiderWritesOnlyTheEditedUsersAndTheSettings) {
    const QByteArray avant = groupe();
    GroupeUtil& f = ouvrir();
    f.Text[2]->setText("Durand");
    f.Text[4]->setText("Nouveau");
    f.Text[24]->setText("gh7");
    click("Option4");
    click("B_OK");
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_FALSE(MenuVerrouille());

    const QByteArray apres = groupe();
    // Records 5, 6 and 20 lie past the end of the three-record file before the save, so they are
    // empty both times; their equality also shows the save grew the file only as far as record 4.
    for (int k : {1, 3, 5, 6, 20}) EXPECT_EQ(enregistrement(apres, k), enregistrement(avant, k)) << k;
    const FicheUtilisateur dupont = lireFiche("GROUPE1.TZ2", 2);
    EXPECT_EQ(dupont.Nom.texte(), "Durand         ");
    EXPECT_EQ(dupont.Code.texte(), "CD2");
    EXPECT_EQ(dupont.PointsTel, 12);
    EXPECT_TRUE(dupont.Ex5Fait);
    const FicheUtilisateur nouveau = lireFiche("GROUPE1.TZ2", 4);
    // A typed code is stored upper-cased and a name padded with spaces to 15 characters ("Nouveau"
    // plus 8).
    EXPECT_EQ(nouveau.Code.texte(), "GH7");
    EXPECT_EQ(nouveau.Nom.texte(), "Nouveau        ");
    // After Option4 and B_OK, the settings file holds 0.8 at bytes 2 to 5.
    EXPECT_EQ(octets("pilote.kvx").mid(2, 4), octetsDe(0.8f));
}

TEST_F(GroupeUtilTest, CodesMustHaveThreeCharactersWithoutSpaces) {
    struct Cas {
        const char* nom;
        const char* code;
        const char* stocke;  // nullptr: refused
    };
    // Accented letters are upper-cased too. A code with a space, too short, or empty beside a name
    // is refused. A row with neither name nor code is stored as three spaces.
    const Cas cas[] = {
        {"Dupont", "abc", "ABC"}, {"Dupont", "ébc", "ÉBC"}, {"Dupont", "a c", nullptr},
        {"Dupont", "ab", nullptr}, {"Dupont", "", nullptr}, {"", "", "   "},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.code);
        boxes.clear();
        const QByteArray avant = groupe();
        GroupeUtil& f = ouvrir();
        f.Text[2]->setText(QString::fromUtf8(c.nom));
        f.Text[22]->setText(QString::fromUtf8(c.code));
        click("B_OK");
        if (c.stocke) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(lireFiche("GROUPE1.TZ2", 2).Code.texte(), QString::fromUtf8(c.stocke));
        } else {
            // A refusal shows a single message, keeps the window open and leaves the file as it
            // was.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, "Le code de l'utilisateur 2 doit compter exactement 3 caractères, sans espace.");
            EXPECT_TRUE(f.IsLoaded());
            EXPECT_EQ(groupe(), avant);
            click("B_annuler");
        }
    }
}

// A manager clicks into a box and types, as he would with the mouse and the keyboard:
// the click gives the box the focus and selects all it holds, so what he types
// replaces it, and nothing is refused for want of room.
TEST_F(GroupeUtilTest, AClickInABoxThenTypingStoresWhatIsTyped) {
    GroupeUtil& f = ouvrir();
    ASSERT_NE(focused(), nullptr) << "the editor opens with the focus in its first box";
    // Press and release at x, held two pixels inside the right edge, so a large x lands at the far
    // end of the box and never outside it.
    auto cliquer = [&](plat::TextBox* b, int x) {
        QWidget* e = b->editor();
        const QPoint at(std::min(x, e->width() - 2), e->height() / 2);
        QTest::mousePress(e, Qt::LeftButton, {}, at);
        QTest::mouseRelease(e, Qt::LeftButton, {}, at);
    };
    struct Cas {
        int boite;     // 1-20 names, 21-40 codes
        int x;         // where the click lands in the box, in pixels (clipped to the box)
        const char* tape;
    };
    const Cas cas[] = {
        {5, 1000, "Lambert"},  // an empty place: a click at the far end of the box
        {25, 1000, "lb5"},
        {2, 1000, "Durand"},   // a stored name, clicked after its end
        {22, 3, "XY9"},        // a stored code, clicked at its start
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.boite);
        cliquer(f.Text[c.boite], c.x);
        EXPECT_EQ(focused(), f.Text[c.boite]);
        // A click selects all the box holds, so typing replaces a stored value whatever the click
        // point.
        EXPECT_EQ(f.Text[c.boite]->SelLength(), f.Text[c.boite]->Text().size()) << "all selected";
        typeKeys(c.tape);
        EXPECT_EQ(f.Text[c.boite]->Text(), c.tape);
    }
    EXPECT_EQ(f.Text[1]->Text(), "Martin") << "shown without the spaces that pad it on disk";
    EXPECT_EQ(f.Text[21]->Text(), "AB1");
    click("B_OK");
    EXPECT_TRUE(boxes.empty());
    const FicheUtilisateur lambert = lireFiche("GROUPE1.TZ2", 5), dupont = lireFiche("GROUPE1.TZ2", 2);
    EXPECT_EQ(lambert.Nom.texte(), "Lambert        ");
    EXPECT_EQ(lambert.Code.texte(), "LB5");
    EXPECT_EQ(dupont.Nom.texte(), "Durand         ");
    EXPECT_EQ(dupont.Code.texte(), "XY9");
    EXPECT_EQ(dupont.PointsTel, 12);
}

// The signed-in trainee's own record follows a rename or a reset in memory, so the
// next save keeps what the manager wrote.
TEST_F(GroupeUtilTest, RenameAndResetOfTheSignedInUserReachHisRecordInMemory) {
    M_Vrok2& v = Vrok();
    ouvrir().Text[3]->setText("Elodie B");
    click("B_OK");
    EXPECT_EQ(v.Utilisateur.Nom.texte(), "Elodie B       ");
    EXPECT_EQ(v.NomUtilisateur, "Elodie B       ");
    EXPECT_EQ(v.Utilisateur.PointsVV, 20);
    // With ForcerSauvegarde set, SauverResultats writes the in-memory record to row 3, so the
    // renamed record on disk shows the memory followed the rename.
    v.ForcerSauvegarde = true;
    SauverResultats();
    EXPECT_EQ(lireFiche("GROUPE1.TZ2", 3).Nom.texte(), "Elodie B       ");

    GroupeUtil& f = ouvrir();
    f.Text[1]->setText("Martine");  // another user's row: memory untouched
    // Init writes its row at once with the name typed there and results cleared, reserve fields
    // included; only row 3's Init touches the record in memory.
    click("B_init1");
    EXPECT_EQ(v.Utilisateur.Nom.texte(), "Elodie B       ");
    click("B_init3");
    EXPECT_EQ(v.Utilisateur.PointsVV, 0);
    EXPECT_FALSE(v.Utilisateur.Ex3Fait);
    EXPECT_EQ(v.Utilisateur.Code.texte(), "EF3");
    // SauverResultats after Annuler then writes the reset memory record, so row 3 on disk keeps
    // the reset.
    click("B_annuler");
    SauverResultats();
    const FicheUtilisateur elodie = lireFiche("GROUPE1.TZ2", 3);
    EXPECT_EQ(elodie.PointsVV, 0);
    EXPECT_EQ(elodie.MaxVV, 0);
    EXPECT_FALSE(elodie.Ex3Fait);

    const FicheUtilisateur martine = lireFiche("GROUPE1.TZ2", 1);
    EXPECT_EQ(martine.Nom.texte(), "Martine        ");
    EXPECT_EQ(martine.PointsSimpAll, 0);
    EXPECT_FALSE(martine.Ex1Fait);
    EXPECT_EQ(martine.ReserveEntiers[3], 0);
    EXPECT_EQ(martine.ReserveBlocs[2].Texte10.texte(), QString(10, ' '));
}

// The signed-in trainee's row given here to someone else (another code, results reset)
// leaves nobody signed in on this post: the newcomer is never signed in without his code.
TEST_F(GroupeUtilTest, TheSignedInTraineesRowGivenToSomeoneElseSignsHerOut) {
    M_Vrok2& v = Vrok();
    GroupeUtil& f = ouvrir();
    f.Text[3]->setText("Lucas");
    f.Text[23]->setText("55L");
    // Init on the signed-in row with a new code saves the row and clears the session: user number
    // 0, no name, empty record.
    click("B_init3");
    EXPECT_EQ(lireFiche("GROUPE1.TZ2", 3).Code.texte(), "55L");
    EXPECT_EQ(v.Pilote.NumUtilisateur, 0);
    EXPECT_TRUE(v.NomUtilisateur.isEmpty());
    EXPECT_TRUE(v.Utilisateur.Nom.trimmed().isEmpty());
    // Annuler asks before leaving; after Yes, the settings on disk record no signed-in user.
    answerNextBox(plat::vbYes);
    click("B_annuler");
    EXPECT_EQ(piloteSurDisque().NumUtilisateur, 0);
}

TEST_F(GroupeUtilTest, ResetOfTheWholeGroupAsksFirstAndKeepsNamesAndCodes) {
    const QByteArray avant = groupe();
    GroupeUtil& f = ouvrir();
    f.Text[2]->setText("Durand");
    // With No, nothing reaches the file; with Yes, every record's results are cleared at once,
    // while names, codes and the edits still pending in the boxes stay as they are.
    answerNextBox(plat::vbNo);
    click("B_RAZ");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Souhaitez-vous effacer tous les résultats ?");
    EXPECT_EQ(boxes[0].title, "TESSAVOR");
    EXPECT_EQ(boxes[0].style, 276);
    EXPECT_EQ(groupe(), avant);

    answerNextBox(plat::vbYes);
    click("B_RAZ");
    for (int k = 1; k <= 3; ++k) {
        const FicheUtilisateur u = lireFiche("GROUPE1.TZ2", k);
        EXPECT_EQ(u.PointsSimpAll + u.PointsVV + u.PointsTel + u.MaxSimpAll + u.MaxVV + u.MaxTel, 0) << k;
        EXPECT_FALSE(u.Ex1Fait || u.Ex3Fait || u.Ex5Fait) << k;
    }
    EXPECT_EQ(lireFiche("GROUPE1.TZ2", 2).Nom.texte(), "Dupont         ");
    EXPECT_EQ(f.Text[2]->Text(), "Durand") << "edits in the boxes stay pending";
    // The signed-in trainee's record in memory is cleared by the group reset too.
    EXPECT_EQ(Vrok().Utilisateur.PointsVV, 0);
}

// Activation reads the settings again, but the trainee signed in for this session
// stays the one whose record is in memory.
TEST_F(GroupeUtilTest, ActivationReadsTheSettingsButKeepsTheSessionUser) {
    M_Vrok2& v = Vrok();
    v.Pilote.NumUtilisateur = 0;  // formation mode: anonymous
    v.Pilote.EfficaciteMini = 0.5f;
    GroupeUtil& f = ouvrir();
    // Activation read the settings again from disk, bringing back 0.7, but kept user number 0 from
    // memory.
    EXPECT_EQ(v.Pilote.EfficaciteMini, 0.7f);
    EXPECT_EQ(v.Pilote.NumUtilisateur, 0);
    click("Option6");
    click("B_annuler");
    EXPECT_FALSE(f.IsLoaded());
    const FichePilote p = piloteSurDisque();
    // Option6 reaches the settings file even though the window is left through Annuler.
    EXPECT_FALSE(p.ModeEvaluation);
    EXPECT_TRUE(VerifierMotDePasse(p, "tableau"));
}

TEST_F(GroupeUtilTest, NewPasswordIsMaskedTypedTwiceAndSavedOnlyByValider) {
    const QByteArray pilote = octets("pilote.kvx");
    GroupeUtil& f = ouvrir();
    const int hauteur = f.height();
    click("B_ChMotPass");
    // The zone opens by growing the window 1300 twips, while the rows, the reset and its own
    // button are disabled.
    EXPECT_EQ(f.height() - hauteur, plat::TwipsToPixels(1300));
    EXPECT_FALSE(f.Text[1]->isEnabled());
    EXPECT_FALSE(f.B_RAZ->isEnabled());
    EXPECT_FALSE(f.B_ChMotPass->isEnabled());
    EXPECT_TRUE(f.B_Valider->isEnabled());
    EXPECT_EQ(f.T_MotPasse->PasswordChar(), "#");
    type("T_MotPasse", "Disjoncteur1");
    // Input is cut to 10 characters: "Disjoncteur1" becomes "Disjoncteu".
    EXPECT_EQ(f.T_MotPasse->Text(), "Disjoncteu");
    grab(f, "GroupeUtil_motdepasse.png");

    f.Form_Activate();  // back from another window: the typed text stays, nothing is stored
    EXPECT_EQ(f.T_MotPasse->Text(), "Disjoncteu");
    EXPECT_EQ(octets("pilote.kvx"), pilote);
    // The typed, unsaved password makes Annuler ask; Yes leaves the stored password unchanged.
    answerNextBox(plat::vbYes);  // leaving the typed password behind, as Annuler asks
    click("B_annuler");
    EXPECT_TRUE(VerifierMotDePasse(piloteSurDisque(), "tableau"));

    GroupeUtil& g = ouvrir();
    click("B_ChMotPass");
    refusDuNouveauMotDePasse("T_MotPasse", "T_Confirmation", "B_Valider", "Le mot de passe ne peut pas être vide.", [&] {
        EXPECT_TRUE(g.IsLoaded());
        EXPECT_TRUE(VerifierMotDePasse(piloteSurDisque(), "tableau"));
    });
    g.T_MotPasse->setText(QString());
    type("T_MotPasse", "neutre");
    type("T_Confirmation", "neutre");
    click("B_Valider");
    EXPECT_FALSE(plat::IsLoaded<GroupeUtil>());
    const FichePilote p = piloteSurDisque();
    // The password is checked in upper case, and the settings file never holds its plain
    // upper-cased text.
    EXPECT_TRUE(VerifierMotDePasse(p, "NEUTRE"));
    EXPECT_FALSE(VerifierMotDePasse(p, "tableau"));
    EXPECT_FALSE(octets("pilote.kvx").contains("NEUTRE"));
}

// The zone brought into view holds every one of its controls whole, inside its frame,
// and the manager types the new password twice at the keyboard alone.
TEST_F(GroupeUtilTest, PasswordZoneIsWhollyInSightAndTypedAtTheKeyboard) {
    GroupeUtil& f = ouvrir();
    click("B_ChMotPass");
    const QRect cadre = f.Shape1->geometry();
    EXPECT_TRUE(f.rect().contains(cadre));
    // The frame sits inside the window with a margin of at least 4 pixels below; each control sits
    // inside the frame, 2 pixels clear of its border.
    EXPECT_GE(f.rect().bottom() - cadre.bottom(), 4) << "a margin under the zone";
    for (plat::Control* c : std::initializer_list<plat::Control*>{f.Label3, f.T_MotPasse, f.Label7, f.T_Confirmation,
                                                                  f.B_Valider, f.Label5}) {
        SCOPED_TRACE(c->Name().toStdString());
        const QRect r = c->widget()->geometry();
        EXPECT_TRUE(cadre.adjusted(2, 2, -2, -2).contains(r));
    }
    EXPECT_LT(f.T_MotPasse->widget()->geometry().bottom(), f.T_Confirmation->widget()->geometry().top());
    EXPECT_EQ(focused(), f.T_MotPasse);
    // The zone opens with the focus in its first box, and Tab moves to the confirmation box.
    typeKeys("neutre\tneutre");
    EXPECT_EQ(f.T_MotPasse->Text(), "neutre");
    EXPECT_EQ(f.T_Confirmation->Text(), "neutre");
    grab(f, "GroupeUtil_zone.png");
    click("B_Valider");
    EXPECT_FALSE(plat::IsLoaded<GroupeUtil>());
    EXPECT_TRUE(VerifierMotDePasse(piloteSurDisque(), "NEUTRE"));
}

TEST_F(GroupeUtilTest, WithoutAnyGroupFileNothingIsWrittenThere) {
    QDir(appPath("Groupes")).removeRecursively();
    GroupeUtil& f = ouvrir();
    ASSERT_EQ(boxes.size(), 1u);
    // With the Groupes folder gone, no file is loaded: Init only says nothing is saved, and B_OK
    // closes without creating the folder.
    EXPECT_TRUE(boxes[0].text.startsWith("Le dossier « Groupes » est introuvable"));
    EXPECT_TRUE(f.fichierCharge().isEmpty());
    f.Text[1]->setText("Martin");
    f.Text[21]->setText("AB1");
    click("B_init1");
    EXPECT_EQ(boxes.back().text, "Aucun fichier de groupe n'est ouvert : rien n'est enregistré.");
    click("B_OK");
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_FALSE(QDir(appPath("Groupes")).exists());
}

TEST_F(GroupeUtilTest, ShortGroupShowsItsMissingUsersEmpty) {
    // A file of only 2 records; rows 3 to 20 are shown empty after a single notice.
    ecrireGroupe("GROUPE1.TZ2", {usager("AB1", "Martin"), usager("CD2", "Dupont")}, 2);
    GroupeUtil& f = ouvrir();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "Le fichier de groupe « GROUPE1.TZ2 » ne contient que 2 utilisateurs sur 20 : les utilisateurs "
              "manquants sont montrés vides.");
    EXPECT_EQ(f.Text[2]->Text(), "Dupont");
    EXPECT_TRUE(f.Text[3]->Text().isEmpty());
    f.Text[5]->setText("Cinquième");
    f.Text[25]->setText("C55");
    click("B_OK");
    EXPECT_EQ(lireFiche("GROUPE1.TZ2", 5).Nom.texte(), "Cinquième      ");
    // Saving row 5 grows the file to exactly 5 records, rows 3 and 4 included.
    EXPECT_EQ(octets("Groupes/GROUPE1.TZ2").size(), 5 * LongueurUtilisateur);
}
