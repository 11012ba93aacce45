/*
 * Reads the manifest line by line, skipping blank lines and lines starting with '#'. Tokenize
 * splits each other line into words. The first word is either dir, group or pilote, or an output
 * path whose extension gives its Kind through KindOf. The remaining words are sources, a WxH size
 * and options, checked against that kind. A broken rule adds a "line N: ..." error and drops only
 * that line, so parsing reaches the end and entries keep manifest order. Written paths must be
 * unique, whatever their case.
 */
#include "Manifest.h"

#include <QRegularExpression>
#include <QSet>

namespace assetgen {

namespace {

struct Extension {
    const char* ext;
    Kind kind;
};
// Compared with the lowered extension; an extension not listed gives Copy, which ParseManifest may
// later turn into Questionnaire.
constexpr Extension kExtensions[] = {
    {"bmp", Kind::Picture}, {"jpg", Kind::Picture}, {"jpeg", Kind::Picture}, {"png", Kind::Picture},
    {"gif", Kind::Picture}, {"wmf", Kind::Vector},  {"emf", Kind::Vector},   {"wav", Kind::Sound},
};

Kind KindOf(const QString& path) {
    const QString ext = path.section('.', -1).toLower();
    for (const auto& e : kExtensions)
        if (ext == QLatin1String(e.ext)) return e.kind;
    return Kind::Copy;
}

// A path inside the program folder or the assets folder: relative, '/' separated,
// never climbing out.
bool SafeRelative(const QString& p) {
    // Backslashes and colons are refused outright, so "..\x" or "C:/x" cannot get past the '/'
    // split below.
    if (p.isEmpty() || p.startsWith('/') || p.contains('\\') || p.contains(':')) return false;
    // Empty parts refuse "a//b" and a trailing '/'; "." and ".." are refused anywhere, so
    // "img/../logo.png" fails even though it would stay inside.
    for (const QString& part : p.split('/'))
        if (part.isEmpty() || part == "." || part == "..") return false;
    return true;
}

// Words separated by blanks; double quotes keep blanks inside a word (key="220 V").
bool Tokenize(const QString& line, QStringList* out) {
    QString cur;
    bool inQuotes = false, any = false;
    for (QChar c : line) {
        // Quotes are dropped from the word but mark it as present, so "" gives an empty word and
        // key="220 V" gives the single word key=220 V.
        if (c == '"') { inQuotes = !inQuotes; any = true; continue; }
        if (!inQuotes && c.isSpace()) {
            if (any) *out << cur;
            cur.clear();
            any = false;
            continue;
        }
        cur += c;
        any = true;
    }
    if (any) *out << cur;
    // False when a quote is left open; the caller then drops the line.
    return !inQuotes;
}

}  // namespace

QString Entry::writtenPath() const {
    if (kind != Kind::Vector) return output;
    // Swaps the text after the last dot: "Images/plan.wmf" becomes "Images/plan.svg". Only .wmf
    // and .emf reach here, so a dot is always found.
    return output.left(output.lastIndexOf('.')) + ".svg";
}

ParseResult ParseManifest(const QString& text) {
    ParseResult r;
    static const QRegularExpression kSize(QStringLiteral("^(\\d+)x(\\d+)$"));
    QSet<QString> seen;  // case-insensitive: the program finds its files whatever the case
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const int n = i + 1;
        auto fail = [&](const QString& why) { r.errors << QStringLiteral("line %1: %2").arg(n).arg(why); };
        QStringList tok;
        if (!Tokenize(line, &tok)) { fail("a quote is not closed"); continue; }
        Entry e;
        e.line = n;
        e.text = line;
        const QString head = tok.takeFirst();
        if (head == "dir" || head == "group" || head == "pilote") {
            e.kind = head == "dir" ? Kind::Folder : head == "group" ? Kind::Group : Kind::Settings;
            if (tok.isEmpty()) { fail(head + " needs a path"); continue; }
            e.output = tok.takeFirst();
            if (e.kind == Kind::Group) {
                bool ok = false;
                // A missing count leaves ok false, so a missing and a non-numeric count give the
                // same error as a count outside 1 to 9999.
                e.users = tok.isEmpty() ? 0 : tok.takeFirst().toInt(&ok);
                if (!ok || e.users < 1 || e.users > 9999) { fail("group needs a number of users"); continue; }
            }
            if (!tok.isEmpty()) { fail("unexpected \"" + tok.first() + "\""); continue; }
        } else {
            e.output = head;
            e.kind = KindOf(head);
            // The word after the output is always the sources; a word holding '=' is an option, so
            // the sources were left out.
            if (tok.isEmpty() || tok.first().contains('=')) { fail("no source for " + head); continue; }
            e.sources = tok.takeFirst().split(',');
            bool bad = false;
            for (const QString& t : tok) {
                const auto m = kSize.match(t);
                if (m.hasMatch()) {
                    e.size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
                    if (e.size.isEmpty() || e.size.width() > 8000 || e.size.height() > 8000) {
                        fail("bad size " + t);
                        bad = true;
                    }
                } else if (t.contains('=')) {
                    // Split at the first '=' only: "label=a=b" gives key label and value a=b; a
                    // repeated key keeps its last value.
                    e.options.insert(t.section('=', 0, 0), t.section('=', 1));
                } else if (QRegularExpression(QStringLiteral("^[A-Za-z][A-Za-z0-9_-]*$")).match(t).hasMatch()) {
                    e.options.insert(t, QString());
                } else {
                    fail("cannot read \"" + t + "\"");
                    bad = true;
                }
            }
            if (bad) continue;
            // A plain copy whose single source ends in .qcm is written as questionnaire records
            // instead; the output name is unchanged.
            if (e.kind == Kind::Copy && e.sources.size() == 1 && e.sources[0].endsWith(".qcm", Qt::CaseInsensitive))
                e.kind = Kind::Questionnaire;
            if ((e.kind == Kind::Sound || e.kind == Kind::Copy || e.kind == Kind::Questionnaire) &&
                (e.size.isValid() || !e.options.isEmpty())) {
                fail(head + " takes no size or option");
                continue;
            }
            if (e.kind == Kind::Picture && !e.size.isValid()) { fail(head + " needs a size WxH"); continue; }
            if (e.kind == Kind::Picture && e.sources.size() > 1 && !head.endsWith(".gif", Qt::CaseInsensitive)) {
                fail("only a .gif can have several frames");
                continue;
            }
            if (e.kind != Kind::Picture && e.sources.size() > 1) { fail("one source only for " + head); continue; }
            bool badSource = false;
            for (const QString& s : e.sources) badSource |= !SafeRelative(s);
            if (badSource) { fail("source paths are relative to the assets folder and stay inside it"); continue; }
        }
        if (!SafeRelative(e.output)) { fail("output paths are relative to the program folder and stay inside it"); continue; }
        // Duplicates are found by written path, so "plan.wmf" and "plan.emf" in one folder
        // collide, both writing "plan.svg".
        const QString key = e.writtenPath().toLower();
        if (seen.contains(key)) { fail("second line for " + e.writtenPath() + " (names are matched whatever their case)"); continue; }
        seen.insert(key);
        r.entries.push_back(std::move(e));
    }
    return r;
}

}  // namespace assetgen
