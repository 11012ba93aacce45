// What the program's pages and drawings teach, read as a trainee reads them: the rules
// they state hold for every installation of the exercises, a line never starts with a
// colon or another high punctuation mark, and every letter of a drawing is one its font
// draws (no empty box where a glyph is missing).
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextDocument>
#include <QXmlStreamReader>

#include <algorithm>

#include "platform/Rtf.h"

namespace {

// The text of a page as it is laid out: its no-break spaces kept.
QString Page(const QString& nom) {
    QTextDocument doc;
    EXPECT_TRUE(plat::LoadRtf(QStringLiteral(B2_APP_DIR "/") + nom, doc)) << nom.toStdString();
    return doc.toRawText();
}

QStringList Pages() {
    QStringList pages;
    for (QDirIterator it(QStringLiteral(B2_APP_DIR), {QStringLiteral("*.rtf")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        pages << QDir(QStringLiteral(B2_APP_DIR)).relativeFilePath(it.next());
    return pages;
}

}  // namespace

// The pages say what holds: a single-pole control device goes on the phase, never on the
// neutral, while a two-pole breaker cuts both; a two-way's current takes one traveller at
// a time; the commutators' blades, not their levers, join the commons.
TEST(Pages, StateTheRulesAsTheyHold) {
    const struct {
        const char* page;
        const char* faux;    // a wrong statement, in no case
        const char* juste;   // what the page must say instead
    } cas[] = {
        {"CX_Inf6.rtf", "coupe jamais le neutre", "jamais sur le neutre"},
        {"CX_Inf6.rtf", "coupe jamais le neutre", "bipolaire"},
        {"CX_Inf20.rtf", "coupe jamais le neutre", "jamais sur le neutre"},
        {"CX_Inf11.rtf", "\u2192 navettes \u2192", "\u2192 une navette \u2192"},
        {"CX_Inf16.rtf", "leviers relient", "lames"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.page);
        const QString texte = Page(QString::fromLatin1(c.page)).simplified();
        EXPECT_FALSE(texte.contains(QString::fromUtf8(c.faux), Qt::CaseInsensitive));
        EXPECT_TRUE(texte.contains(QString::fromUtf8(c.juste), Qt::CaseInsensitive)) << texte.toStdString();
    }
    // No page states the false rule, whatever its wording.
    const QRegularExpression regle(QStringLiteral("on ne coupe jamais le neutre"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& p : Pages()) EXPECT_FALSE(Page(p).simplified().contains(regle)) << p.toStdString();
}

// A colon, semicolon, exclamation or question mark is bound to the word before it by a
// no-break space, so that a wrapped line never starts with it.
TEST(Pages, HighPunctuationNeverStartsALine) {
    const QRegularExpression seule(QStringLiteral("[ \\t\\n\\x{2029}][:;!?]"));
    const QStringList pages = Pages();
    ASSERT_GE(pages.size(), 15);
    for (const QString& p : pages) {
        const QString texte = Page(p);
        const auto m = seule.match(texte);
        EXPECT_FALSE(m.hasMatch()) << p.toStdString() << ": \"" << texte.mid(qMax(0, m.capturedStart() - 30), 40).toStdString() << "\"";
    }
}

// Every character of every drawing's captions is in Liberation Sans, the drawings' face,
// or in DejaVu Sans, which the renderer falls back to: none is drawn as an empty box.
TEST(Drawings, EveryCaptionIsDrawnInAFaceThatHasItsLetters) {
    const QRawFont faces[] = {QRawFont::fromFont(QFont(QStringLiteral("Liberation Sans"))),
                              QRawFont::fromFont(QFont(QStringLiteral("DejaVu Sans")))};
    for (const QRawFont& f : faces) ASSERT_TRUE(f.isValid());
    int legendes = 0;
    for (QDirIterator it(QStringLiteral(B2_SOURCE_DIR "/assets"), {QStringLiteral("*.svg")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString chemin = it.next();
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("text")) continue;
            const QString texte = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            ++legendes;
            for (const char32_t c : texte.toStdU32String()) {
                if (QChar::isSpace(c)) continue;
                const bool dessine = std::any_of(std::begin(faces), std::end(faces), [c](const QRawFont& r) { return r.supportsCharacter(c); });
                EXPECT_TRUE(dessine) << chemin.toStdString() << ": U+" << std::hex << static_cast<uint32_t>(c) << " in \""
                                     << texte.toStdString() << "\"";
            }
        }
    }
    EXPECT_GT(legendes, 500);
}
