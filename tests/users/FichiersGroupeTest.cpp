// Group files on disk: a save that changes several users is all or nothing, whatever
// moment stops the program; a damaged group file is named, shown nowhere and never
// written.
#include "UsersFixture.h"

#include "platform/Records.h"
#include "support/DeuxPostes.h"
#include "users/GroupeUtil.h"
#include "users/ResGrp.h"

using namespace shell;
using namespace users;

using usr::UsersTest;

namespace {

// The program stopped in the middle of a save.
struct ProgrammeArrete {};

struct FichiersGroupeTest : UsersTest {
    QByteArray ancien;
    void SetUp() override {
        UsersTest::SetUp();
        std::vector<FicheUtilisateur> tous;
        for (int i = 1; i <= NombreUtilisateurs; ++i) {
            FicheUtilisateur u = usager(QStringLiteral("U%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("Stagiaire %1").arg(i));
            u.PointsSimpAll = static_cast<int16_t>(i), u.MaxSimpAll = 40, u.Ex1Fait = true, u.EtapeParcours = 3;
            tous.push_back(u);
        }
        ecrireGroupe("GROUPE1.TZ2", tous);
        ancien = octets("Groupes/GROUPE1.TZ2");
        piloteChiffre("Tableau");
    }
    void TearDown() override {
        plat::setCrochetEcriture({});
        UsersTest::TearDown();
    }
    GroupeUtil& editeur() {
        GroupeUtil& f = plat::Default<GroupeUtil>();
        f.Show();
        return f;
    }
    // Runs `enregistrer` stopped before its 1st, 2nd... step that changes the group file,
    // the file put back as it was before each run, until a run goes to its end; after
    // each the file must be the old one or `nouveau` (which the run to the end gives).
    // The number of steps of a whole save.
    int arreterAChaquePas(const std::function<void()>& enregistrer, const QByteArray& nouveau) {
        for (int arret = 1; arret < 100; ++arret) {
            poser("Groupes/GROUPE1.TZ2", ancien);
            int pas = 0;
            plat::setCrochetEcriture([&](const QString& chemin) {
                if (chemin.endsWith("GROUPE1.TZ2") && ++pas == arret) throw ProgrammeArrete{};
            });
            bool arrete = false;
            try {
                enregistrer();
            } catch (const ProgrammeArrete&) {
                arrete = true;
            }
            plat::setCrochetEcriture({});
            const QByteArray disque = octets("Groupes/GROUPE1.TZ2");
            EXPECT_TRUE(disque == ancien || disque == nouveau) << "stopped at step " << arret;
            if (!arrete) {
                EXPECT_EQ(disque, nouveau);
                return arret - 1;
            }
        }
        ADD_FAILURE() << "the save never ends";
        return 0;
    }
};

QByteArray auHasardGroupe(int n, quint32 graine) {
    QByteArray b(n, '\0');
    for (char& c : b) {
        graine = graine * 1664525u + 1013904223u;
        c = static_cast<char>(graine >> 24);
    }
    return b;
}

}  // namespace

TEST_F(FichiersGroupeTest, AResetOfTheWholeGroupStoppedAtAnyMomentLeavesItAsItWasOrAllReset) {
    GroupeUtil& f = editeur();
    QByteArray nouveau = ancien;
    for (int i = 1; i <= NombreUtilisateurs; ++i) {
        FicheUtilisateur u = lireFiche("GROUPE1.TZ2", i);
        EffacerResultats(u);
        nouveau.replace((i - 1) * LongueurUtilisateur, LongueurUtilisateur, CodecUtilisateur().encoder(u));
    }
    const int pas = arreterAChaquePas(
        [&] {
            answerNextBox(plat::vbYes);
            f.B_RAZ_Click();
        },
        nouveau);
    EXPECT_GE(pas, 1);
    EXPECT_TRUE(boxes.back().text == "Souhaitez-vous effacer tous les résultats ?");
}

TEST_F(FichiersGroupeTest, EditsOfSeveralUsersStoppedAtAnyMomentAreSavedAllOrNone) {
    const int edites[] = {2, 5, 9, 14, 20};
    QByteArray nouveau = ancien;
    for (int i : edites) {
        FicheUtilisateur u = lireFiche("GROUPE1.TZ2", i);
        u.Nom = QStringLiteral("Nouveau %1").arg(i);
        u.EtapeParcours = 0;
        nouveau.replace((i - 1) * LongueurUtilisateur, LongueurUtilisateur, CodecUtilisateur().encoder(u));
    }
    const int pas = arreterAChaquePas(
        [&] {
            GroupeUtil& f = editeur();
            for (int i : edites) f.Text[i]->setText(QStringLiteral("Nouveau %1").arg(i));
            f.B_OK_Click();
        },
        nouveau);
    EXPECT_GE(pas, 1);
    EXPECT_FALSE(plat::IsLoaded<GroupeUtil>());  // the whole save closed the window
}

// Whatever a damaged group file holds, each window that reads it names it and shows
// nothing of it, and nothing a manager does there writes into it.
TEST_F(FichiersGroupeTest, ADamagedGroupFileIsNamedShownNowhereAndNeverWritten) {
    QByteArray nomIllisible = ancien;
    nomIllisible.replace(7 * LongueurUtilisateur + 4, 2, "\x01\x02");
    QByteArray drapeau = ancien;
    drapeau.replace(12 * LongueurUtilisateur + 38, 2, QByteArray::fromHex("0500"));
    const struct {
        const char* nom;
        QByteArray contenu;
        QString defaut;
    } cas[] = {
        {"random bytes", auHasardGroupe(20 * LongueurUtilisateur, 1), "dans l'utilisateur n° 1, "},
        {"random bytes after the first users", ancien.left(3 * LongueurUtilisateur) + auHasardGroupe(2 * LongueurUtilisateur, 2),
         "dans l'utilisateur n° 4, "},
        {"cut inside a record", ancien.left(200),
         "il fait 200 octets, ce qui coupe l'utilisateur n° 1 : chaque utilisateur en occupe 326"},
        {"cut inside its last record", ancien.left(2 * LongueurUtilisateur + 100), "il fait 752 octets, ce qui coupe l'utilisateur n° 3"},
        {"a name that is no text", nomIllisible, "dans l'utilisateur n° 8, le nom contient des caractères qui ne sont pas du texte"},
        {"a flag 5", drapeau, "dans l'utilisateur n° 13, le champ Ex1Fait n'est ni vrai ni faux"},
    };
    const QString chemin = QDir::toNativeSeparators(appPath("Groupes/GROUPE1.TZ2"));
    auto nomme = [&](const QString& defaut) {
        const QString texte = boxes.empty() ? QString() : boxes.back().text;
        EXPECT_TRUE(texte.startsWith(QStringLiteral("Le fichier de groupe\n« %1 »\nest endommagé : %2").arg(chemin, defaut)))
            << texte.toStdString();
        boxes.clear();
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        poser("Groupes/GROUPE1.TZ2", c.contenu);
        boxes.clear();

        GroupeUtil& g = editeur();
        nomme(c.defaut);
        for (int i = 1; i <= 40; ++i) EXPECT_TRUE(g.Text[i]->Text().isEmpty()) << i;
        answerNextBox(plat::vbYes);
        g.B_RAZ_Click();
        g.B_init_Click(3);
        g.Text[1]->setText("Nouveau");
        g.Text[21]->setText("NNN");
        g.B_OK_Click();
        EXPECT_FALSE(g.IsLoaded());

        ResGrp& r = plat::Default<ResGrp>();
        r.Show();
        nomme(c.defaut);
        for (const QStringList& l : r.lignes()) EXPECT_TRUE(l.isEmpty());
        r.Unload();

        LoginUtil& l = plat::Default<LoginUtil>();
        l.Show();
        nomme(c.defaut);
        EXPECT_EQ(l.List1->ListCount(), 0);
        l.txtUserName->setText("Stagiaire 1");
        l.txtPassword_GotFocus();
        nomme(c.defaut);
        EXPECT_FALSE(l.cmdOK->isEnabled());
        l.Unload();

        EXPECT_EQ(octets("Groupes/GROUPE1.TZ2"), c.contenu);
    }
}

// A group file is whole records. The editor saves into one of fewer than 20, or of none, as
// ever; one cut inside a record, before it opened or since, is named and never written
// over, and one removed since it opened is named and not made again.
TEST_F(FichiersGroupeTest, TheEditorWritesOnlyIntoAGroupFileOfWholeRecordsThatIsStillThere) {
    const QByteArray trois = ancien.left(3 * LongueurUtilisateur);
    const QByteArray coupe = trois + ancien.mid(3 * LongueurUtilisateur, 100);
    const QString chemin = appPath("Groupes/GROUPE1.TZ2");
    const struct {
        const char* quoi;
        QByteArray avant;
        std::function<void()> ensuite;  // once the editor is open
        QString dit;                    // what the message says, empty: saved
    } cas[] = {
        {"three whole records", trois, {}, {}},
        {"empty", QByteArray(), {}, {}},
        {"cut inside a record", coupe, {}, "est endommagé : il fait 1078 octets, ce qui coupe l'utilisateur n° 4"},
        {"cut inside a record once open", trois, [&] { poser("Groupes/GROUPE1.TZ2", coupe); },
         "le fichier est endommagé (il fait 1078 octets, ce qui coupe l'utilisateur n° 4"},
        {"removed once open", trois, [&] { QFile::remove(chemin); },
         QStringLiteral("Impossible d'enregistrer les utilisateurs modifiés dans le fichier de groupe\n« %1 » :\nce fichier "
                        "n'existe plus ; il n'est pas créé à nouveau.")
             .arg(QDir::toNativeSeparators(chemin))},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        poser("Groupes/GROUPE1.TZ2", c.avant);
        boxes.clear();
        GroupeUtil& g = editeur();
        if (c.ensuite) c.ensuite();
        const bool present = QFileInfo::exists(chemin);
        const QByteArray disque = octets("Groupes/GROUPE1.TZ2");
        g.Text[1]->setText("Nouveau");
        g.Text[21]->setText("NNN");
        g.B_OK_Click();
        if (c.dit.isEmpty()) {
            EXPECT_FALSE(g.IsLoaded());
            EXPECT_EQ(lireFiche("GROUPE1.TZ2", 1).Nom.trimmed(), QStringLiteral("Nouveau"));
            EXPECT_EQ(octets("Groupes/GROUPE1.TZ2").size(), std::max<qsizetype>(c.avant.size(), LongueurUtilisateur));
            continue;
        }
        ASSERT_FALSE(boxes.empty());
        EXPECT_TRUE(boxes.back().text.contains(c.dit)) << boxes.back().text.toStdString();
        EXPECT_EQ(QFileInfo::exists(chemin), present);
        EXPECT_EQ(octets("Groupes/GROUPE1.TZ2"), disque);
        if (g.IsLoaded()) {
            answerNextBox(plat::vbYes);
            g.Unload();
        }
    }
}

// Two posts sharing the program folder save two trainees of one group at the same
// moment: the second save waits for the first, and the group file keeps both.
TEST_F(FichiersGroupeTest, TwoTraineesSavedAtOnceFromTwoPostsBothKeepTheirResults) {
    const QString chemin = CheminGroupe(QStringLiteral("GROUPE1.TZ2"));
    FicheUtilisateur trois = usager(QStringLiteral("U03"), QStringLiteral("Stagiaire 3"));
    trois.PointsSimpAll = 33, trois.MaxSimpAll = 40;
    FicheUtilisateur sept = usager(QStringLiteral("U07"), QStringLiteral("Stagiaire 7"));
    sept.PointsSimpAll = 37, sept.MaxSimpAll = 40;
    // This post has read the file and writes its copy: the other post saves now.
    const auto [premiere, deuxieme, lance] = DeuxEnregistrementsALaFois(
        [&] { return EcrireUtilisateur(chemin, 3, trois); }, [&] { return EcrireUtilisateur(chemin, 7, sept); });
    ASSERT_TRUE(lance);
    EXPECT_TRUE(premiere.ok) << premiere.raison.toStdString();
    EXPECT_TRUE(deuxieme.ok) << deuxieme.raison.toStdString();
    std::array<FicheUtilisateur, NombreUtilisateurs> lus;
    ASSERT_TRUE(LireGroupe(chemin, lus).ok);
    EXPECT_EQ(lus[2].PointsSimpAll, 33);
    EXPECT_EQ(lus[6].PointsSimpAll, 37);
    EXPECT_EQ(lus[11].PointsSimpAll, 12);  // the others as they were
}
