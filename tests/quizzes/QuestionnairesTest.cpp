// Questionnaire and result files: record bytes, names of runs, counts, draws.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <set>

#include "platform/Services.h"
#include "quizzes/Questionnaires.h"
#include "quizzes/Tirage.h"

using namespace quizzes;

namespace {

// Returns the whole file, or an empty array when it cannot be opened, so a size check that follows
// fails instead of reading garbage.
QByteArray lireTout(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void poser(const QString& chemin, const QByteArray& b) {
    QFile f(chemin);
    // ASSERT_TRUE inside a void helper leaves only this helper on failure, and the calling test
    // carries on with a file that was never written.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}
// Decodes the byte range [debut, debut + largeur) with plat::FromCp1252, so fixed-width fields can
// be compared with space-padded QStrings.
QString octets(const QByteArray& b, int debut, int largeur) { return plat::FromCp1252(b.mid(debut, largeur)); }
// A question with a text in every field, as the editor writes it.
FicheQuestion questionEntiere() {
    // Each field is filled so that every offset of the 881-byte record can be checked: 200 + 4 ×
    // 160 + 1 + 20 + 20 = 881.
    FicheQuestion q;
    q.Question = QStringLiteral("Quel appareil protège les personnes ?");
    q.ReponseA = QStringLiteral("Le disjoncteur différentiel 30 mA");
    q.ReponseB = QStringLiteral("Le fusible");
    q.ReponseC = QStringLiteral("Le télérupteur");
    q.ReponseD = QStringLiteral("Le contacteur");
    q.BonneReponse = QStringLiteral("a");
    q.Image = QStringLiteral("ddr.gif");
    q.Theme = QStringLiteral("Sécurité");
    return q;
}

TEST(FichesQCM, QuestionWrittenAndReadBackAtItsOffsets) {
    QTemporaryDir dir;
    const QString chemin = dir.filePath("Q.KVX");
    const FicheQuestion q = questionEntiere();
    // Writing record 2 into a new file lays it at byte 881, so the file grows to two records and
    // the first stays zero-filled.
    ASSERT_TRUE(EcrireQuestion(chemin, 2, q).ok);

    const QByteArray b = lireTout(chemin);
    ASSERT_EQ(b.size(), 2 * 881);
    EXPECT_EQ(b.left(881), QByteArray(881, '\0'));  // record 1, never written
    const QByteArray r = b.mid(881);
    struct Cas { int offset, largeur; QString texte; };
    const Cas cas[] = {
        {0, 200, QStringLiteral("Quel appareil protège les personnes ?")},
        {200, 160, QStringLiteral("Le disjoncteur différentiel 30 mA")},
        {360, 160, QStringLiteral("Le fusible")},
        {520, 160, QStringLiteral("Le télérupteur")},
        {680, 160, QStringLiteral("Le contacteur")},
        {840, 1, QStringLiteral("a")},
        {841, 20, QStringLiteral("ddr.gif")},
        {861, 20, QStringLiteral("Sécurité")},
    };
    // leftJustified pads with spaces to the field width, so each field is expected as its text
    // followed by blanks, never zeros.
    for (const Cas& c : cas) EXPECT_EQ(octets(r, c.offset, c.largeur), c.texte.leftJustified(c.largeur)) << c.offset;
    EXPECT_EQ(static_cast<unsigned char>(r[861 + 1]), 0xE9);  // é in Windows-1252

    FicheQuestion lu;
    ASSERT_TRUE(LireQuestion(chemin, 2, lu).ok);
    EXPECT_EQ(Nettoye(lu.Theme), QStringLiteral("Sécurité"));
    // Re-encoding what was read must give the same 881 bytes, so reading and writing are exact
    // inverses.
    EXPECT_EQ(CodecQuestion().encoder(lu), r);
}

TEST(FichesQCM, ResultWrittenAndReadBackAtItsOffsets) {
    QTemporaryDir dir;
    const QString chemin = dir.filePath("R.KVX");
    FicheResultat r;
    r.NomUtilisateur = QStringLiteral("Élodie");
    r.Questionnaire = QStringLiteral("QCMV1");
    r.DateHeure = DateHeureRun(QDateTime(QDate(2009, 12, 13), QTime(14, 23, 5)));
    r.NumQuestion = 300;
    r.Theme = QStringLiteral("Appareillage");
    r.BonneReponse = QStringLiteral("c");
    r.ReponseUtilisateur = QStringLiteral("b");
    r.Points = 10;
    // Record 1 starts at byte 0. The 72 bytes are 15 + 10 + 21 + 2 + 20 + 1 + 1 + 2.
    ASSERT_TRUE(EcrireResultat(chemin, 1, r).ok);
    const QByteArray b = lireTout(chemin);
    ASSERT_EQ(b.size(), 72);
    EXPECT_EQ(octets(b, 0, 15), QStringLiteral("Élodie         "));
    EXPECT_EQ(octets(b, 15, 10), QStringLiteral("QCMV1     "));
    EXPECT_EQ(octets(b, 25, 21), QStringLiteral("13/12/2009 - 14:23:05"));
    // NumQuestion is a little-endian 16-bit value: 300 = 0x012C, stored low byte first as 2c 01.
    EXPECT_EQ(b.mid(46, 2), QByteArray::fromHex("2c01"));
    EXPECT_EQ(octets(b, 48, 20), QStringLiteral("Appareillage        "));
    // The right letter and the user's letter sit side by side at bytes 68 and 69.
    EXPECT_EQ(octets(b, 68, 2), QStringLiteral("cb"));
    EXPECT_EQ(b.mid(70, 2), QByteArray::fromHex("0a00"));
    FicheResultat lu;
    ASSERT_TRUE(LireResultat(chemin, 1, lu).ok);
    EXPECT_EQ(lu.NumQuestion, 300);
    EXPECT_EQ(lu.Points, 10);
    EXPECT_EQ(Nettoye(lu.NomUtilisateur), QStringLiteral("Élodie"));
}

TEST(FichesQCM, IncompleteOrMissingRecordReadsBlank) {
    QTemporaryDir dir;
    const QString chemin = dir.filePath("Q.KVX");
    FicheQuestion q;
    q.Question = QStringLiteral("Une question");
    q.BonneReponse = QStringLiteral("b");
    QByteArray b = CodecQuestion().encoder(q);
    // The file holds one whole record and then 600 bytes of a second, so record 2 is incomplete
    // and record 3 onwards does not exist.
    poser(chemin, b + b.left(600));  // a second record cut short

    FicheQuestion lu;
    for (int n : {2, 3, 40}) {
        // lu is reset to the filled question before each read, so the checks show that the read
        // blanks the fields rather than leaving them as they were.
        lu = q;
        // A short or absent record still reads as a success, with its fields left never assigned.
        ASSERT_TRUE(LireQuestion(chemin, n, lu).ok);
        EXPECT_TRUE(lu.Question.jamaisAssigne()) << n;
        EXPECT_TRUE(lu.BonneReponse.jamaisAssigne()) << n;
    }
    ASSERT_TRUE(LireQuestion(chemin, 1, lu).ok);
    EXPECT_EQ(Nettoye(lu.Question), QStringLiteral("Une question"));
}

TEST(FichesQCM, CountsFromLengthsWithoutOverflow) {
    QTemporaryDir dir;
    // nombre is the record count that is reported, complets counts whole records only, and
    // endommage flags a length that is not a multiple of the record size.
    struct Cas { qint64 longueur; int enregistrement; qint64 nombre, complets; bool endommage; };
    const Cas cas[] = {
        {0, 881, 0, 0, false},
        {12 * 881, 881, 12, 12, false},
        {12 * 881 + 441, 881, 13, 12, true},
        {12 * 881 + 440, 881, 12, 12, true},
        {40 * 881, 881, 40, 40, false},   // past the 32 767 bytes of a 16-bit length
        {108, 72, 2, 1, true},            // 1.5 rounds to the even 2
        {36, 72, 0, 0, true},             // 0.5 rounds to the even 0
        {25 * 72, 72, 25, 25, false},
    };
    // The cases show nombre as length / size rounded half to even: 12 × 881 + 441 gives 12.50… and
    // so 13, while 12 × 881 + 440 gives 12.49… and so 12. In both, complets stays 12 and the file
    // is damaged.
    for (const Cas& c : cas) {
        const QString chemin = dir.filePath(QString::number(c.longueur));
        poser(chemin, QByteArray(c.longueur, 'x'));
        const Compte k = CompterEnregistrements(chemin, c.enregistrement);
        EXPECT_EQ(k.nombre, c.nombre) << c.longueur;
        EXPECT_EQ(k.complets, c.complets) << c.longueur;
        EXPECT_EQ(k.endommage, c.endommage) << c.longueur;
    }
    // An absent file counts as 0 records.
    EXPECT_EQ(CompterEnregistrements(dir.filePath("absent"), 881).nombre, 0);
}

QByteArray questionnaire(int n) {
    QByteArray b;
    // n identical full questions laid back to back, 881 bytes each.
    for (int k = 1; k <= n; ++k) b += CodecQuestion().encoder(questionEntiere());
    return b;
}
// `b` with `octets` laid at `offset` of record `n` (from 1).
QByteArray avec(QByteArray b, int n, int offset, const QByteArray& octets) {
    // Replacing as many bytes as are inserted overwrites in place, so the file length and the
    // other records are unchanged.
    b.replace((n - 1) * 881 + offset, octets.size(), octets);
    return b;
}
QByteArray hasard(int taille, uint32_t graine) {
    QByteArray b(taille, '\0');
    uint32_t x = graine;
    // A linear congruential step keeping the top byte of each state: the same seed always gives
    // the same bytes, so a failing case repeats.
    for (char& c : b) c = static_cast<char>((x = x * 1664525u + 1013904223u) >> 24);
    return b;
}

TEST(ControleQCM, OnlyFilesWhoseRecordsReadAsQuestionsAreQuestionnaires) {
    QTemporaryDir dir;
    const QByteArray trois = questionnaire(3);
    FicheQuestion vierge;  // a record written from a buffer never filled: zero bytes
    FicheQuestion blanche = questionEntiere();
    blanche.Question = QString();
    blanche.BonneReponse = QString();  // no answer marked: spaces
    const QString lettreFausse = QStringLiteral("la lettre de la bonne réponse n'est pas a, b, c ou d");
    auto pasDuTexte = [](const char* champ) {
        return QString::fromUtf8(champ) + QStringLiteral(" contient des caractères qui ne sont pas du texte");
    };
    // question is the 1-based record where the check stops, or 0 when the file passes, and raison
    // is the message for it.
    struct Cas { const char* nom; QByteArray octets; qint64 question; QString raison; };
    const Cas cas[] = {
        {"random bytes", hasard(3000, 7), 1, pasDuTexte("le texte de la question")},
        {"another draw of random bytes", hasard(881 * 4, 12345), 1, pasDuTexte("le texte de la question")},
        {"letter e", avec(trois, 2, 840, "e"), 2, lettreFausse},
        {"letter 1", avec(trois, 3, 840, "1"), 3, lettreFausse},
        {"letter as a control byte", avec(trois, 1, 840, "\x01"), 1, lettreFausse},
        {"bell in answer B", avec(trois, 2, 365, "\x07"), 2, pasDuTexte("la réponse B")},
        {"escape in the theme", avec(trois, 3, 865, "\x1b"), 3, pasDuTexte("le thème")},
        {"delete in the picture name", avec(trois, 1, 843, "\x7f"), 1, pasDuTexte("le nom de l'image")},
        {"byte the code page leaves undefined", avec(trois, 1, 10, "\x81"), 1, pasDuTexte("le texte de la question")},
        {"zero byte inside the question", avec(trois, 2, 5, QByteArray(1, '\0')), 2, pasDuTexte("le texte de la question")},
        {"zero bytes before answer D", avec(trois, 1, 680, QByteArray(3, '\0')), 1, pasDuTexte("la réponse D")},
        {"garbage after a whole questionnaire", trois + hasard(500, 3), 4, pasDuTexte("le texte de la question")},
        // Questionnaires.
        {"empty file", QByteArray(), 0, QString()},
        {"whole questionnaire", trois, 0, QString()},
        {"partial last record", trois + questionnaire(1).left(440), 0, QString()},
        {"cut inside the picture name", trois + questionnaire(1).left(845), 0, QString()},
        {"zero bytes after the texts", avec(trois, 2, 190, QByteArray(10, '\0')), 0, QString()},
        {"record never filled", trois + CodecQuestion().encoder(vierge), 0, QString()},
        {"blank question, no letter", CodecQuestion().encoder(blanche), 0, QString()},
        {"upper-case letter", avec(trois, 2, 840, "C"), 0, QString()},
        {"tab and line breaks", avec(trois, 1, 0, "Quelle\tvaleur ?\r\nEt\nla"), 0, QString()},
        {"Windows-1252 letters", avec(trois, 1, 200, "\xe9\xe8\xe0\xe7\x9c\x80\x92\xab\xbb\xa0"), 0, QString()},
    };
    // Each case gets its own file, named after the case, in the same temporary folder.
    for (const Cas& c : cas) {
        const QString chemin = dir.filePath(QString::fromUtf8(c.nom));
        poser(chemin, c.octets);
        const Controle k = ControlerQuestionnaire(chemin);
        // The file passes exactly when no reason is expected.
        EXPECT_EQ(k.ok(), c.raison.isEmpty()) << c.nom;
        EXPECT_EQ(k.question, c.question) << c.nom;
        EXPECT_EQ(k.raison, c.raison) << c.nom;
    }
    EXPECT_TRUE(ControlerQuestionnaire(dir.filePath("absent")).ok());  // the reading says why
}

TEST(ControleQCM, TextsTheEditorTakesAreMadeFitForTheRecord) {
    // Control bytes, DEL, U+0081 and the zero character each become one space, while tab, CR and
    // LF are kept: "Un\x01 fil" gives "Un  fil".
    EXPECT_EQ(TexteAdmis(QStringLiteral("Un\x01 fil\tnu\r\nsous\x7f tension\u0081 ?\u0000é")),
              QStringLiteral("Un  fil\tnu\r\nsous  tension  ? é"));
    QTemporaryDir dir;
    const QString chemin = dir.filePath("Q.KVX");
    FicheQuestion q = questionEntiere();
    q.Question = TexteAdmis(QString::fromUtf8("Quel appareil \x02protège\nles personnes ?"));
    ASSERT_TRUE(EcrireQuestion(chemin, 1, q).ok);
    // A text passed through TexteAdmis and written as a record passes ControlerQuestionnaire.
    EXPECT_TRUE(ControlerQuestionnaire(chemin).ok());
}

TEST(NomsQCM, NewQuestionnaireAndShortName) {
    // The number goes into the name unpadded, up to 32767.
    EXPECT_EQ(NomNouveauQCM(3), QStringLiteral("QCMV3.KVX"));
    EXPECT_EQ(NomNouveauQCM(32767), QStringLiteral("QCMV32767.KVX"));
    EXPECT_EQ(NomCourtQCM(QStringLiteral("QCMV1.KVX")), QStringLiteral("QCMV1"));
    // The short name drops the extension and keeps at most 10 characters, the width of the
    // Questionnaire field in a result.
    EXPECT_EQ(NomCourtQCM(QStringLiteral("ELECTRICITE123.KVX")), QStringLiteral("ELECTRICIT"));
}

TEST(NomsQCM, RunFileNameFromUserAndTime) {
    const QDate jour(2009, 12, 13);
    struct Cas { QString nom; QTime heure; QString attendu; };
    const Cas cas[] = {
        {"ELEVE", QTime(14, 23, 5), "ELEVE    2373.KVX"},
        {"ELEVE", QTime(14, 23, 15), "ELEVE    2374.KVX"},
        {"ELEVE", QTime(14, 23, 35), "ELEVE    2376.KVX"},
        {"ELEVE", QTime(14, 24, 5), "ELEVE    2376.KVX"},
        {"CHRISTOPHERUS", QTime(14, 23, 5), "CHRISTOPH2373.KVX"},
        {"a/b\\c:d*e", QTime(14, 23, 5), "a_b_c_d_e2373.KVX"},
        {"..", QTime(14, 23, 5), "_.       2373.KVX"},
        {"<?|\">", QTime(14, 23, 5), "_____    2373.KVX"},
        {"", QTime(14, 23, 5), "         2373.KVX"},
    };
    // The name part is the first 9 characters of the 15-wide name, with path and reserved
    // characters and a leading dot turned into '_', followed by 4 digits taken from the time. The
    // cases show 14:23:35 and 14:24:05 both giving 2376, so two runs can propose the same name.
    for (const Cas& c : cas)
        EXPECT_EQ(NomFichierResultat(plat::AjusterTexte(c.nom, 15), QDateTime(jour, c.heure)), c.attendu) << c.nom.toStdString();
    EXPECT_EQ(DateHeureRun(QDateTime(QDate(2026, 1, 5), QTime(9, 4, 7))), QStringLiteral("05/01/2026 - 09:04:07"));
}

TEST(NomsQCM, ANewRunNeverTakesAnExistingFile) {
    QTemporaryDir dir;
    const QDateTime quand(QDate(2009, 12, 13), QTime(14, 23, 5));
    const QString nom = plat::AjusterTexte("ELEVE", 15);
    // With the folder empty, the first proposed name is free.
    EXPECT_EQ(NomResultatLibre(dir.path(), nom, quand), QStringLiteral("ELEVE    2373.KVX"));
    poser(dir.filePath("ELEVE    2373.KVX"), "x");
    poser(dir.filePath("eleve    2374.kvx"), "x");  // taken whatever its case
    // 2373 and 2374 are both taken, so the next number up is chosen.
    EXPECT_EQ(NomResultatLibre(dir.path(), nom, quand), QStringLiteral("ELEVE    2375.KVX"));
    // A name that would climb out of the folder stays a plain name inside it.
    const QString n = NomResultatLibre(dir.path(), plat::AjusterTexte("../../etc", 15), quand);
    // The chosen name's folder must be the temporary folder itself.
    EXPECT_EQ(QFileInfo(QDir(dir.path()).filePath(n)).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
}

TEST(TirageQCM, EveryQuestionOnceWhateverTheGenerator) {
    struct Cas { int n; std::vector<double> valeurs; };
    const Cas cas[] = {
        {12, {0.5}},                        // the same number every time: no endless redraw
        {12, {0.0}},
        {12, {0.999999}},
        {37, {0.13, 0.77, 0.42, 0.91, 0.05}},
        {3, {0.3, 0.6}},
    };
    for (const Cas& c : cas) {
        plat::FixedRandom g(c.valeurs);
        Tirage t(c.n);
        std::set<int64_t> vus;
        for (int i = 0; i < c.n; ++i) {
            // Each draw must fall in 1..n and must not repeat within a Tirage.
            const int64_t q = t.tirer(g);
            EXPECT_GE(q, 1);
            EXPECT_LE(q, c.n);
            EXPECT_TRUE(vus.insert(q).second) << "question " << q << " drawn twice";
        }
        // Once all n are drawn, further draws give 0.
        EXPECT_EQ(t.tirer(g), 0) << "nothing left after " << c.n;
    }
    plat::FixedRandom g({0.5});
    // With no questions, the first draw already gives 0.
    EXPECT_EQ(Tirage(0).tirer(g), 0);
}

TEST(TirageQCM, OwnGeneratorsDifferAndEveryQuestionIsReachable) {
    Generateur a, b;
    std::vector<double> sa, sb;
    for (int i = 0; i < 5; ++i) sa.push_back(a.next()), sb.push_back(b.next());
    EXPECT_NE(sa, sb);  // two windows made at the same moment
    std::set<int64_t> premiers;
    // 400 first draws over 37 questions must reach all 37, so no question is out of reach of a
    // Generateur.
    for (int k = 0; k < 400; ++k) {
        Tirage t(37);
        premiers.insert(t.tirer(a));
    }
    EXPECT_EQ(premiers.size(), 37u);
    for (int k = 1; k <= 4; ++k) {
        // The values are 0.01, 0.26, 0.51 and 0.76, one in each quarter of [0, 1), and each must
        // give question k: TirerEntre1Et(4, v) behaves as floor(4v) + 1.
        plat::FixedRandom g({(k - 1) / 4.0 + 0.01});
        EXPECT_EQ(TirerEntre1Et(4, g), k);
    }
}

}  // namespace
