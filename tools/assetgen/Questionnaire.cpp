/*
 * Builds questionnaire records from the text. Each "key: value" line is checked and stored in cur,
 * the map of the current paragraph. A blank line, or the end of the text, calls finish. finish
 * checks the paragraph as a whole and, when it passes, appends one encoded FicheQuestion to
 * records. A refused line loses only its field and a refused paragraph only its question; parsing
 * goes on, so one call reports every error.
 */
#include "Questionnaire.h"

#include <QMap>

#include "platform/Cp1252.h"
#include "quizzes/FichesQCM.h"

namespace assetgen {

namespace {

struct Field {
    const char* key;
    int max;
};
constexpr Field kFields[] = {
    {"theme", 20}, {"image", quizzes::LongueurMaxImage}, {"question", 200},
    {"a", quizzes::LongueurMaxReponse}, {"b", quizzes::LongueurMaxReponse},
    {"c", quizzes::LongueurMaxReponse}, {"d", quizzes::LongueurMaxReponse}, {"bonne", 1},
};

// True only when converting to Windows-1252 and back gives the string unchanged.
bool InCodePage(const QString& s) { return plat::FromCp1252(plat::ToCp1252(s)) == s; }

}  // namespace

QuestionnaireSource EncodeQuestionnaire(const QString& text) {
    QuestionnaireSource out;
    QMap<QString, QString> cur;
    int first = 0;  // line of the paragraph's first field
    auto finish = [&] {
        if (cur.isEmpty()) return;
        const QString where = QStringLiteral("question starting line %1: ").arg(first);
        bool ok = true;
        // Every field but image is required, and each missing one is reported.
        for (const Field& f : kFields)
            if (QLatin1String(f.key) != QLatin1String("image") && cur.value(f.key).isEmpty()) {
                out.errors << where + QStringLiteral("no %1").arg(f.key);
                ok = false;
            }
        const QString right = cur.value("bonne");
        if (!right.isEmpty() && !QStringLiteral("abcd").contains(right)) {
            out.errors << where + QStringLiteral("bonne is a, b, c or d");
            ok = false;
        }
        QStringList answers;
        for (const char* k : {"a", "b", "c", "d"}) answers << cur.value(k);
        // Runs only while ok, so empty answers already reported missing are not also reported as
        // equal; the comparison is exact, case included.
        for (int i = 0; i < 4 && ok; ++i)
            if (answers.indexOf(answers[i], i + 1) > i) {
                out.errors << where + QStringLiteral("two answers are the same");
                ok = false;
            }
        if (ok) {
            quizzes::FicheQuestion q;
            q.Question = cur.value("question");
            q.ReponseA = answers[0];
            q.ReponseB = answers[1];
            q.ReponseC = answers[2];
            q.ReponseD = answers[3];
            q.BonneReponse = right;
            q.Image = cur.value("image");
            q.Theme = cur.value("theme");
            out.records += quizzes::CodecQuestion().encoder(q);
            ++out.questions;
            if (!cur.value("image").isEmpty()) out.pictures << cur.value("image");
        }
        cur.clear();
    };

    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        const int n = i + 1;
        // A comment line does not end the paragraph; only a blank line does.
        if (line.startsWith('#')) continue;
        if (line.isEmpty()) {
            finish();
            continue;
        }
        auto fail = [&](const QString& why) { out.errors << QStringLiteral("line %1: %2").arg(n).arg(why); };
        const int colon = line.indexOf(':');
        // colon is -1 when there is no colon, and 0 for an empty key such as ": text".
        if (colon <= 0) { fail("expected \"key: text\""); continue; }
        // The key is case-insensitive; the value starts after the first colon, so "question: a:b
        // ?" keeps "a:b ?".
        const QString key = line.left(colon).trimmed().toLower();
        const QString value = line.mid(colon + 1).trimmed();
        const Field* field = nullptr;
        for (const Field& f : kFields)
            if (key == QLatin1String(f.key)) field = &f;
        if (!field) { fail("unknown key \"" + key + "\""); continue; }
        // first is the line of the paragraph's first known key, even when that line is then
        // refused for its value.
        if (cur.isEmpty()) first = n;
        if (cur.contains(key)) { fail("second " + key + " in one question"); continue; }
        if (value.size() > field->max) { fail(QStringLiteral("%1 is longer than %2 characters").arg(key).arg(field->max)); continue; }
        if (!InCodePage(value)) { fail(key + " holds a character Windows-1252 cannot hold"); continue; }
        if (key == QLatin1String("image") && (value.contains('/') || value.contains('\\'))) { fail("image is a file name of ImQcm, without folder"); continue; }
        cur.insert(key, value);
    }
    // Closes a last paragraph that is not followed by a blank line.
    finish();
    // Only when nothing else went wrong, as for an empty or comment-only text.
    if (out.questions == 0 && out.errors.isEmpty()) out.errors << QStringLiteral("no question");
    return out;
}

}  // namespace assetgen
