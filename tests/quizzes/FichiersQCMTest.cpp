// Questionnaire and result files on disk: a run's result file never shows up empty,
// whatever moment stops the program; damaged result files and questionnaires of
// nothing but zeros are named and never shown.
#include "QuizFixture.h"

#include "platform/Records.h"
#include "quizzes/QCMTZ2.h"
#include "quizzes/ResultatQCM.h"

using namespace shell;

using quizzes::FicheResultat;
using quizzes::QCMTZ2;
using quizzes::ResultatQCM;

namespace {

// The program stopped in the middle of a save.
struct ArretDuProgramme {};

// Fixture shared by the three tests: a helper that picks a list row by its text, a listing of the
// results folder, and a sample result record.
struct FichiersQCMTest : qz::QuizTest {
    void TearDown() override {
        // Clears the write hook before the base teardown, so a hook left armed by a test body that
        // stopped early cannot throw during the cleanup of later tests.
        plat::setCrochetEcriture({});
        qz::QuizTest::TearDown();
    }
    // Goes through chooseItem("File1", i), the path a user's click takes, at the first row whose
    // text equals nom; the test fails if no row matches.
    void choisirDans(plat::FileListBox* liste, const QString& nom) {
        ASSERT_NE(liste, nullptr);
        for (int i = 0; i < liste->ListCount(); ++i)
            if (liste->List(i) == nom) return chooseItem("File1", i);
        FAIL() << "no " << nom.toStdString() << " in the list";
    }
    // Everything the results folder holds, hidden entries included.
    QStringList toutLeDossier() {
        // Hidden entries count too, so a leftover file from a stopped save is caught by the
        // at-most-one check.
        return QDir(appPath("Résultats")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // Record k is question k answered rightly, with "b" given for "b" and 10 points; only
    // NumQuestion and Theme differ between records.
    static FicheResultat reponseJuste(int k) {
        FicheResultat r;
        r.NomUtilisateur = QStringLiteral("ELEVE");
        r.Questionnaire = QStringLiteral("QCMV1");
        r.DateHeure = QStringLiteral("13/12/2009 - 14:23:05");
        r.NumQuestion = static_cast<int16_t>(k);
        r.Theme = QStringLiteral("Thème %1").arg(k);
        r.BonneReponse = QStringLiteral("b");
        r.ReponseUtilisateur = QStringLiteral("b");
        r.Points = 10;
        return r;
    }
};

}  // namespace

// The first answer of a run creates its result file: stopped at any step of that save,
// the folder holds no file, or the file with its one answer; never an empty file.
TEST_F(FichiersQCMTest, ARunsResultFileIsNeverLeftEmpty) {
    ecrireQuestionnaire("QCMV1.KVX", serie(12));
    pilote(2, true);
    Vrok().Utilisateur.Nom = QStringLiteral("ELEVE");
    // arret grows by one each round; the round stops its save at the arret-th write into the
    // results folder, until a round whose save ends without being stopped.
    for (int arret = 1; arret < 100; ++arret) {
        SCOPED_TRACE(arret);
        // A fresh, empty folder each round, so whatever is found afterwards comes from this
        // round's save alone.
        QDir(appPath("Résultats")).removeRecursively();
        QDir().mkpath(appPath("Résultats"));
        QCMTZ2& f = plat::Default<QCMTZ2>();
        // The same fixed draws each round keep every round asking the same question.
        f.UtiliserGenerateur(std::make_unique<plat::FixedRandom>(std::vector<double>{0.3, 0.6}));
        f.Show();
        choisirDans(f.File1, "QCMV1.KVX");
        int pas = 0;
        // Only writes to paths containing "Résultats" are counted; the hook throws on the arret-th
        // of them, stopping the save just before that write.
        plat::setCrochetEcriture([&](const QString& chemin) {
            if (chemin.contains("Résultats") && ++pas == arret) throw ArretDuProgramme{};
        });
        bool arrete = false;
        try {
            f.B_B_Click();
        } catch (const ArretDuProgramme&) {
            arrete = true;
        }
        // Disarmed before the checks and Unload, so their own writes are not stopped.
        plat::setCrochetEcriture({});
        const QStringList fait = toutLeDossier();
        // At most one entry, and when there is one it holds exactly one whole record: never empty,
        // never partial.
        ASSERT_LE(fait.size(), 1);
        if (!fait.isEmpty()) {
            EXPECT_EQ(QFileInfo(appPath("Résultats/" + fait[0])).size(), quizzes::LongueurResultat);
        }
        // A file exists exactly when the save was not stopped.
        EXPECT_EQ(fait.isEmpty(), arrete);
        f.Unload();
        if (!arrete) {
            // The first unstopped round must come after at least one stopped round, so the save
            // makes at least one write into the folder.
            EXPECT_GE(arret, 2);
            break;
        }
    }
}

TEST_F(FichiersQCMTest, ADamagedResultFileIsNamedAndNotShown) {
    QByteArray trois;
    for (int k = 1; k <= 3; ++k) trois += quizzes::CodecResultat().encoder(reponseJuste(k));
    // Returns a copy of trois with b written over it at offset at, length unchanged; for example
    // avec(69, "e") changes byte 69, inside the first 72-byte record.
    auto avec = [&](int at, const QByteArray& b) { return QByteArray(trois).replace(at, b.size(), b); };
    QByteArray hasard(3 * 72, '\0');
    quint32 x = 99;
    // Deterministic bytes taken from the top byte of a linear congruential state seeded with 99;
    // no reason is fixed for this case, so only the message prefix is checked.
    for (char& c : hasard) c = static_cast<char>((x = x * 69069u + 1u) >> 24);
    struct Cas { const char* fichier; QByteArray octets; const char* raison; };
    const Cas cas[] = {
        {"HASARD   1.KVX", hasard, nullptr},
        {"ZEROS    2.KVX", QByteArray(2 * 72, '\0'), "il ne contient que des octets nuls"},
        {"NOM      3.KVX", avec(72 + 3, "\x02"), "dans sa réponse 2, le nom de l'utilisateur contient des caractères qui ne sont pas du texte"},
        {"POINTS   4.KVX", avec(2 * 72 + 70, QByteArray::fromHex("0700")), "dans sa réponse 3, les points valent 7 au lieu de 0 ou 10"},
        {"LETTRE   5.KVX", avec(69, "e"), "dans sa réponse 1, la réponse donnée n'est pas a, b, c ou d"},
        {"NUMERO   6.KVX", avec(72 + 46, QByteArray(2, '\0')), "dans sa réponse 2, le numéro de la question vaut 0"},
        {"BONNE    7.KVX", avec(68, "?"), "dans sa réponse 1, la lettre de la bonne réponse n'est pas a, b, c ou d"},
        // A run's file is made with its first answer: an empty one is no run.
        {"VIDE     8.KVX", QByteArray(), "il est vide : il ne contient aucune réponse"},
    };
    for (const Cas& c : cas) poser("Résultats/" + QString::fromUtf8(c.fichier), c.octets);
    poser("Résultats/SAIN     9.KVX", trois);
    ResultatQCM& f = plat::Default<ResultatQCM>();
    f.Show();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier);
        // A sound file is shown first, so the checks below prove that a damaged file clears rows
        // already on screen, not merely that rows stay empty.
        choisirDans(f.File1, "SAIN     9.KVX");  // rows of a sound file on screen first
        ASSERT_TRUE(f.LQuestion[2]->Visible());
        // Emptied so that exactly the message from this choice is counted.
        boxes.clear();
        choisirDans(f.File1, QString::fromUtf8(c.fichier));
        ASSERT_EQ(boxes.size(), 1u);
        const QString attendu = QStringLiteral("Le fichier de résultats « %1 » est endommagé : ")
                                    .arg(QDir::toNativeSeparators(appPath("Résultats/" + QString::fromUtf8(c.fichier))));
        EXPECT_TRUE(boxes[0].text.startsWith(attendu)) << boxes[0].text.toStdString();
        if (c.raison) {
            EXPECT_EQ(boxes[0].text, attendu + QString::fromUtf8(c.raison) + ".\n\nIl n'est pas montré et reste tel quel.");
        }
        // Nothing of the damaged file is shown: every row hidden, the name caption back to its
        // placeholder, the rate hidden, and the file's bytes left as they were.
        for (const plat::Label* l : f.LQuestion) EXPECT_FALSE(l->Visible());
        EXPECT_EQ(f.L_Utilisateur2->Caption(), QStringLiteral("NomUtilisateur"));
        EXPECT_FALSE(f.Label2->Visible());
        EXPECT_EQ(octets("Résultats/" + QString::fromUtf8(c.fichier)), c.octets);
    }
}

TEST_F(FichiersQCMTest, AQuestionnaireOfNothingButZerosIsRefused) {
    // One byte, one whole 881-byte record, three records, and a length that is not a multiple of
    // 881: each gives question 0 and the zeros reason, whatever the length.
    for (int taille : {1, 881, 3 * 881, 1000}) {
        const QString chemin = appPath(QStringLiteral("Qcm/Z%1.KVX").arg(taille));
        poser(QStringLiteral("Qcm/Z%1.KVX").arg(taille), QByteArray(taille, '\0'));
        const quizzes::Controle k = quizzes::ControlerQuestionnaire(chemin);
        EXPECT_EQ(k.question, 0) << taille;
        EXPECT_EQ(k.raison, QStringLiteral("il ne contient que des octets nuls")) << taille;
    }
    pilote(2, false);
    QCMTZ2& f = plat::Default<QCMTZ2>();
    f.Show();
    boxes.clear();
    // In the runner the same reason appears in a single message, and the list stays up with no
    // answer button shown.
    choisirDans(f.File1, "Z881.KVX");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Le fichier « Z881.KVX » n'est pas un questionnaire : il ne contient que des "
                                            "octets nuls.\n\nChoisissez un autre questionnaire."));
    EXPECT_TRUE(f.File1->Visible());
    EXPECT_FALSE(f.B_A->Visible());
}
