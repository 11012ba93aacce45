/*
 * Tests the manager password prompt LoginRes by opening its default instance toward one of two
 * tools, typing into its boxes and clicking its buttons. Each case then checks the message boxes
 * shown, which windows stay loaded, the main menu lock and the settings file on disk. The fixture
 * counts openings of the questionnaire choice through a hook and writes a one-user group file
 * before each test. The cases cover choosing a first password, how a typed password is compared,
 * turning an old clear password into a hash, how each tool path holds or leaves the menu lock, and
 * the window's layout.
 */
#include "UsersFixture.h"

#include "users/GroupeUtil.h"

using namespace shell;
using namespace users;

using usr::UsersTest;

namespace {

struct LoginResTest : UsersTest {
    int choixOuverts = 0;
    void SetUp() override {
        UsersTest::SetUp();
        // The hook makes a successful sign-in on the questionnaire path show up as one more in
        // choixOuverts, which the tests reset and count.
        DefinirOuvertureChoixQCM([this] { ++choixOuverts; });
        ecrireGroupe("GROUPE1.TZ2", {usager("AB1", "Martin")});
    }
    // versQcm true opens toward OutilGestion::Questionnaires and false toward
    // OutilGestion::Groupes. The instance comes from plat::Default, so repeated calls reopen one
    // object.
    LoginRes& ouvrir(bool versQcm) {
        LoginRes& f = plat::Default<LoginRes>();
        f.Ouvrir(versQcm ? OutilGestion::Questionnaires : OutilGestion::Groupes);
        return f;
    }
    void essayer(const QString& tape) {
        // The box is emptied before typing, so each attempt is judged on tape alone and not on
        // text left from the last one.
        control<plat::TextBox>("txtPassword")->setText(QString());
        type("txtPassword", tape);
        click("cmdOK");
    }
};

}  // namespace

TEST_F(LoginResTest, FirstManagerActionChoosesAPasswordTypedTwice) {
    LoginRes& f = ouvrir(false);
    // The first-choice layout is expected because the fixture wrote no settings file.
    ASSERT_TRUE(f.choixPremierMotDePasse());
    EXPECT_TRUE(MenuVerrouille());
    EXPECT_EQ(f.Label1->Caption(), "Choisissez un mot de passe :");
    EXPECT_EQ(f.txtPassword->PasswordChar(), "#");
    EXPECT_EQ(f.txtConfirmation->PasswordChar(), "#");
    grab(f, "LoginRes_premier.png");

    // After an empty password is refused, the check runs: the box is titled Connexion, the prompt
    // stays loaded and no settings file has been written.
    refusDuNouveauMotDePasse("txtPassword", "txtConfirmation", "cmdOK",
                             "Le mot de passe ne peut pas être vide, choisissez-en un.", [&] {
                                 EXPECT_EQ(boxes.at(0).title, "Connexion");
                                 EXPECT_TRUE(f.IsLoaded());
                                 EXPECT_FALSE(QFile::exists(appPath("pilote.kvx")));
                             });

    type("txtPassword", "Tableau");
    // The confirmation differs from the first entry only in case and is still accepted, so both
    // entries are compared in upper case.
    type("txtConfirmation", "TABLEAU");
    click("cmdOK");
    EXPECT_TRUE(plat::IsLoaded<GroupeUtil>());
    EXPECT_FALSE(plat::IsLoaded<LoginRes>());
    EXPECT_TRUE(MenuVerrouille()) << "the group editor holds the main menu in turn";

    const QByteArray disque = octets("pilote.kvx");
    ASSERT_EQ(disque.size(), 60);
    // The whole file is upper-cased before the search, so no copy of the password in any case can
    // hide in it.
    EXPECT_FALSE(disque.toUpper().contains("TABLEAU"));
    const FichePilote p = piloteSurDisque();
    EXPECT_EQ(EtatDuMotDePasse(p), EtatMotDePasse::Chiffre);
    EXPECT_TRUE(VerifierMotDePasse(p, "tableau"));
}

TEST_F(LoginResTest, StoredPasswordIsComparedInUpperCaseWithoutTrailingSpaces) {
    piloteChiffre("Tableau");
    struct Cas {
        const char* tape;
        bool juste;
    };
    // "TABLEAU  " loses its trailing spaces and matches, while " tableau" keeps its leading space
    // and fails. "tableaux" and the empty string fail too.
    const Cas cas[] = {{"tableau", true}, {"TABLEAU  ", true}, {" tableau", false}, {"tableaux", false}, {"", false}};
    for (const Cas& c : cas) {
        // Both are reset on each pass so the counts below measure this case only.
        boxes.clear();
        choixOuverts = 0;
        LoginRes& f = ouvrir(true);
        EXPECT_FALSE(f.choixPremierMotDePasse());
        essayer(c.tape);
        if (c.juste) {
            EXPECT_EQ(choixOuverts, 1) << c.tape;
            EXPECT_TRUE(boxes.empty()) << c.tape;
            EXPECT_FALSE(plat::IsLoaded<LoginRes>()) << c.tape;
        } else {
            EXPECT_EQ(choixOuverts, 0) << c.tape;
            ASSERT_EQ(boxes.size(), 1u) << c.tape;
            EXPECT_EQ(boxes[0].text, "Mot de passe non valide, réessayez !");
            EXPECT_EQ(boxes[0].title, "Connexion");
            EXPECT_TRUE(plat::IsLoaded<LoginRes>());
            // A refused attempt leaves the prompt open, so Cancel closes it before the next case
            // opens it again.
            click("cmdCancel");
        }
        // Closed, the prompt keeps no tool for a later opening.
        const LoginRes* r = plat::Existing<LoginRes>();
        EXPECT_TRUE(!r || r->Outil() == OutilGestion::Groupes);
    }
}

TEST_F(LoginResTest, OldClearPasswordIsAcceptedThenReplacedByItsHash) {
    FichePilote p;
    p.EfficaciteMini = 0.7f;
    p.FichierGroupe = "GROUPE1.TZ2";
    p.ModeEvaluation = true;
    p.NumUtilisateur = 1;
    p.DernierNumQCM = 7;
    // The record carries non-zero fields so that the byte comparison below has content to keep.
    piloteEnClair("SECRET", p);
    const QByteArray avant = octets("pilote.kvx");

    ouvrir(true);
    essayer("secret");
    EXPECT_EQ(choixOuverts, 1);

    const QByteArray apres = octets("pilote.kvx");
    ASSERT_EQ(apres.size(), 60);
    EXPECT_FALSE(apres.contains("SECRET"));
    for (int i = 0; i < 60; ++i)
        if (!(i >= 23 && i < 38) && !(i >= 42 && i < 54)) { EXPECT_EQ(apres[i], avant[i]) << "byte " << i; }
    EXPECT_EQ(EtatDuMotDePasse(piloteSurDisque()), EtatMotDePasse::Chiffre);
    // Both the file and the copy held in memory must now report a hashed password.
    EXPECT_EQ(EtatDuMotDePasse(Vrok().Pilote), EtatMotDePasse::Chiffre);

    ouvrir(true);  // the hash now opens the tools
    essayer("Secret");
    // A mixed-case entry checked against the hash takes the counter to 2, which shows that the
    // second opening signed in.
    EXPECT_EQ(choixOuverts, 2);
}

// The prompt opened for the questionnaires reads the password only: a running
// exercise keeps its trainee and its points, and a window holding the main menu keeps it.
TEST_F(LoginResTest, QuestionnairePathReadsOnlyThePasswordAndLeavesTheMenuLocks) {
    piloteChiffre("Tableau");
    const QByteArray fichier = octets("pilote.kvx");
    M_Vrok2& v = Vrok();
    v.Pilote.NumUtilisateur = 1;
    v.Pilote.FichierGroupe = "GROUPE1.TZ2";
    v.Pilote.EfficaciteMini = 0.9f;
    v.Utilisateur = usager("AB1", "Martin");
    v.Utilisateur.PointsVV = 40;
    QObject cadre;  // stands for the exercise frame
    // The menu is locked on behalf of cadre, so the prompt must leave this lock alone when it
    // closes.
    VerrouMenu(&cadre, true);

    ouvrir(true);
    essayer("tableau");
    EXPECT_EQ(choixOuverts, 1);
    EXPECT_EQ(v.Utilisateur.PointsVV, 40);
    EXPECT_EQ(v.Pilote.NumUtilisateur, 1);
    EXPECT_EQ(v.Pilote.EfficaciteMini, 0.9f);
    // The file stays byte for byte the same: the password was already hashed, and the trainee's
    // values in memory are not saved.
    EXPECT_EQ(octets("pilote.kvx"), fichier);
    EXPECT_TRUE(MenuVerrouille()) << "closing the prompt must not free the frame's lock";

    VerrouMenu(&cadre, false);
    ouvrir(true);
    EXPECT_FALSE(MenuVerrouille()) << "the questionnaire path leaves the menu usable";
    click("cmdCancel");
}

TEST_F(LoginResTest, GroupPathHoldsTheMenuUntilTheEditorCloses) {
    piloteChiffre("Tableau");
    // Opening toward the group tools locks the menu at once, before any password is checked.
    LoginRes& f = ouvrir(false);
    EXPECT_TRUE(MenuVerrouille());
    grab(f, "LoginRes.png");
    click("cmdCancel");
    EXPECT_FALSE(MenuVerrouille());

    ouvrir(false);
    // A right password hands the lock on to the group editor, and only that editor's B_annuler
    // releases it.
    essayer("tableau");
    ASSERT_TRUE(plat::IsLoaded<GroupeUtil>());
    EXPECT_TRUE(MenuVerrouille());
    click("B_annuler");
    EXPECT_FALSE(MenuVerrouille());
}

// The caption stands whole in the title bar of a usual frame (its bold title font, the
// icon and three buttons), every control lies inside the window, and the two
// instructions of a first password read in one font, one above its box.
TEST_F(LoginResTest, CaptionFitsTheTitleBarAndTheInstructionsShareOneFont) {
    // The layout is checked first with no password stored, which gives the first-choice layout,
    // and then with one.
    for (bool premier : {true, false}) {
        SCOPED_TRACE(premier ? "first password" : "password");
        if (!premier) piloteChiffre("Tableau");
        LoginRes& f = ouvrir(false);
        ASSERT_EQ(f.choixPremierMotDePasse(), premier);
        EXPECT_EQ(f.Caption(), " Programme réservé au responsable.");
        for (const char* famille : {"DejaVu Sans", "Liberation Sans"}) {
            const QFont titre(famille, 9, QFont::Bold);
            // The window width must hold the caption's bold 9 pt advance in each family plus a
            // fixed allowance of 4 * 22 pixels.
            EXPECT_GE(f.width(), QFontMetrics(titre).horizontalAdvance(f.Caption()) + 4 * 22) << famille;
        }
        for (plat::Control* c : std::initializer_list<plat::Control*>{f.Label1, f.txtPassword, f.Label2, f.cmdCancel,
                                                                      f.cmdOK}) {
            SCOPED_TRACE(c->Name().toStdString());
            EXPECT_TRUE(f.rect().contains(c->widget()->geometry()));
        }
        // The grey bands run to the right edge, as at the left.
        for (double haut : {0.2, 0.9}) {
            const double y = haut * f.ScaleHeight();
            // Pixels 8 in from each edge, at 20 % and 90 % of the height, must have the same
            // colour.
            EXPECT_EQ(f.Point(f.ScaleWidth() - 8, y), f.Point(8, y)) << haut;
        }
        if (premier) {
            // The confirmation row is checked only in the first-choice layout, where it is in use.
            EXPECT_EQ(f.Label3->widget()->font(), f.Label1->widget()->font());
            EXPECT_LE(f.Label3->widget()->geometry().bottom(), f.txtConfirmation->widget()->geometry().top());
            EXPECT_TRUE(f.rect().contains(f.txtConfirmation->widget()->geometry()));
        }
        click("cmdCancel");
    }
}
