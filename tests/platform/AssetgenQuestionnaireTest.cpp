// Questionnaire files written by the asset generator from their text source.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "quizzes/FichesQCM.h"

namespace {

// Each test writes a manifest and a question source into a scratch folder, runs the asset
// generator on them, then reads what it laid out under app/.
class AssetgenQcm : public ::testing::Test {
protected:
    // The exit status and standard error of one generator run; the failure test matches the stated
    // reason in the error text.
    struct Run {
        int code;
        QString err;
    };
    // The source is always saved as q.qcm, and a 10x10 p.svg is written each time so that a
    // manifest line can make ImQcm/p.gif from it.
    Run run(const QByteArray& manifest, const QByteArray& source) {
        write("assets/manifest.txt", manifest);
        write("assets/q.qcm", source);
        write("assets/p.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)");
        QProcess p;
        p.start(QStringLiteral(B2_APP_DIR "/../tools/assetgen"),
                {"--manifest", dir.filePath("assets/manifest.txt"), "--out", dir.filePath("app")});
        p.waitForFinished(60000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
    }
    // Parent folders are made first so nested paths such as assets/manifest.txt can be written;
    // the ASSERT only returns from this helper, not from the test.
    void write(const QString& rel, const QByteArray& b) {
        QDir().mkpath(QFileInfo(dir.filePath(rel)).absolutePath());
        QFile f(dir.filePath(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    // Gives empty bytes for a missing file, so a missing output fails the size check instead of
    // stopping the run.
    QByteArray read(const QString& rel) {
        QFile f(dir.filePath(rel));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

// The second line is what lets "image: p.gif" in a question resolve to a picture the build makes.
constexpr char kManifest[] = "Qcm/T.KVX q.qcm\nImQcm/p.gif p.svg 10x10\n";

// A blank line separates questions, and keys may come before or after "question:"; only the first
// question names an image.
constexpr char kDeux[] = R"(# two questions
theme: Sécurité
image: p.gif
question: Quel appareil protège les personnes ?
a: Le différentiel 30 mA
b: Le fusible
c: Le télérupteur
d: Le contacteur
bonne: a

question: Deuxième ?
theme: Mesures
a: un
b: deux
c: trois
d: quatre
bonne: d
)";

TEST_F(AssetgenQcm, WritesOneRecordPerQuestionWithTheProgramsLayout) {
    const Run r = run(kManifest, kDeux);
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QByteArray b = read("app/Qcm/T.KVX");
    // Records are fixed-length and back to back with no header: 881 bytes each, so two questions
    // make exactly 1762 bytes.
    ASSERT_EQ(b.size(), 2 * 881);
    const auto q1 = quizzes::CodecQuestion().decoder(b.left(881));
    const auto q2 = quizzes::CodecQuestion().decoder(b.mid(881));
    EXPECT_EQ(q1.Question.trimmed(), QStringLiteral("Quel appareil protège les personnes ?"));
    EXPECT_EQ(q1.ReponseA.trimmed(), QStringLiteral("Le différentiel 30 mA"));
    EXPECT_EQ(q1.BonneReponse.texte(), QStringLiteral("a"));
    EXPECT_EQ(q1.Image.texte(), QStringLiteral("p.gif").leftJustified(20));
    EXPECT_EQ(q1.Theme.trimmed(), QStringLiteral("Sécurité"));
    // 861 is where the first record's theme starts, so +1 picks the second letter of "Sécurité".
    EXPECT_EQ(static_cast<unsigned char>(b[861 + 1]), 0xE9);  // é, Windows-1252
    EXPECT_EQ(q2.BonneReponse.texte(), QStringLiteral("d"));
    // With no image the 20-character field is all spaces.
    EXPECT_EQ(q2.Image.texte(), QString(20, ' '));
    EXPECT_EQ(q2.ReponseD.trimmed(), QStringLiteral("quatre"));
}

TEST_F(AssetgenQcm, FaultyQuestionsFailTheBuildAndSayWhy) {
    const QByteArray ok = "theme: T\nquestion: Q ?\na: un\nb: deux\nc: trois\nd: quatre\n";
    struct Cas { QByteArray source; const char* says; };
    // "bonne: A" shows the answer letter is case-sensitive, and the cases cover a repeated key,
    // equal answers, an image with a folder, a character outside the encoding and a file of
    // comments only.
    const Cas cas[] = {
        {ok + "bonne: e\n", "bonne is a, b, c or d"},
        {ok + "bonne: A\n", "bonne is a, b, c or d"},
        {ok, "no bonne"},
        {ok + "bonne: a\nimage: absente.gif\n", "no manifest line makes ImQcm/absente.gif"},
        {ok + "bonne: a\na: cinq\n", "second a"},
        {"theme: T\nquestion: Q ?\na: un\nb: un\nc: trois\nd: quatre\nbonne: a\n", "two answers are the same"},
        {ok + "bonne: a\nb2: x\n", "unknown key"},
        {"theme: Un thème bien trop long\nquestion: Q\na: 1\nb: 2\nc: 3\nd: 4\nbonne: a\n", "theme is longer than 20"},
        {ok + "bonne: a\nimage: ../p.gif\n", "without folder"},
        {"theme: T\nquestion: \xe2\x84\xa6 ?\na: 1\nb: 2\nc: 3\nd: 4\nbonne: a\n", "Windows-1252"},
        {"# nothing\n", "no question"},
    };
    // Every case reruns in the same scratch folder, overwriting q.qcm, and the error must also
    // name that source file.
    for (const Cas& c : cas) {
        const Run r = run(kManifest, c.source);
        EXPECT_NE(r.code, 0) << c.says;
        EXPECT_TRUE(r.err.contains(c.says)) << c.says << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("q.qcm")) << r.err.toStdString();
    }
}

}  // namespace
