/*
 * Tests for the RTF reader: each test feeds RTF bytes to RtfToDocument, or a file name to LoadRtf,
 * and checks the text, the paragraph and character formats, the return value or the time taken in
 * the resulting QTextDocument. Runs and Text are the shared helpers, and kPage is a small real
 * page reused for formatting checks and for cutting into prefixes. LoadRtf resolves names against
 * the folder set by setProgramFolder, so that test sets and restores it.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>

#include <random>

#include "platform/Rtf.h"
#include "platform/Services.h"

using namespace plat;

namespace {

struct Run {
    QString text;
    QTextCharFormat format;
};
// The runs of text of one paragraph, each with its format.
std::vector<Run> Runs(const QTextBlock& block) {
    std::vector<Run> runs;
    // A fragment is a stretch of one block that has a single character format, so each format
    // change starts a new run and the size of the result counts those changes.
    for (auto it = block.begin(); !it.atEnd(); ++it)
        runs.push_back({it.fragment().text(), it.fragment().charFormat()});
    return runs;
}

// The return value is dropped, so the cases that use this only compare the text that was read.
QString Text(const QByteArray& rtf) {
    QTextDocument doc;
    RtfToDocument(rtf, doc);
    return doc.toRawText();
}

// The colour table opens with an empty entry, so \cf1 is red, \cf2 is blue and \cf0 is the
// automatic colour. Font f0 is a swiss Arial and f1 is a roman Times New Roman, and the tests
// expect them as Liberation Sans and Liberation Serif.
constexpr const char* kPage =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman Times New Roman;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
    "\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\fs32 Le neutre n'est jamais coup\\'e9.\\b0\\par\r\n"
    "\\pard\\li360\\fi-240\\sa90\\cf2\\fs20\\i Un \\ul interrupteur\\ulnone  coupe la \\f1 phase\\i0 .\\par\r\n"
    "\\plain\\qr\\cf0 fin\r\n}";

}  // namespace

TEST(Rtf, PageWithAccentsBoldItalicUnderlineColoursAndSizes) {
    QTextDocument doc;
    ASSERT_TRUE(RtfToDocument(kPage, doc));
    // Two \par end two paragraphs, and the trailing "fin" without a \par still makes a third.
    ASSERT_EQ(doc.blockCount(), 3);

    const QTextBlock title = doc.firstBlock();
    EXPECT_EQ(title.text(), QString("Le neutre n'est jamais coupé."));
    EXPECT_EQ(title.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const auto t = Runs(title);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_TRUE(t[0].format.font().bold());
    // \fs counts half-points, so \fs32 gives 16 pt.
    EXPECT_EQ(t[0].format.fontPointSize(), 16.0);
    EXPECT_EQ(t[0].format.foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(t[0].format.fontFamilies().toStringList(), QStringList{"Liberation Sans"});

    const QTextBlock line = title.next();
    EXPECT_EQ(line.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(line.blockFormat().leftMargin(), 24.0);  // a hanging indent, in twips at 15 a pixel
    EXPECT_EQ(line.blockFormat().textIndent(), -16.0);
    // Traced at 15 twips a pixel: \li360 gives 360/15 = 24, \fi-240 gives -16 and \sa90 gives 6.
    EXPECT_EQ(line.blockFormat().bottomMargin(), 6.0);
    EXPECT_EQ(title.blockFormat().leftMargin(), 0.0);
    const auto r = Runs(line);
    ASSERT_EQ(r.size(), 5u);
    const struct {
        const char* text;
        bool italic, underline;
        const char* family;
    } expected[] = {
        {"Un ", true, false, "Liberation Sans"},
        {"interrupteur", true, true, "Liberation Sans"},
        {" coupe la ", true, false, "Liberation Sans"},
        {"phase", true, false, "Liberation Serif"},
        {".", false, false, "Liberation Serif"},
    };
    for (size_t i = 0; i < r.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(r[i].text, QString(expected[i].text));
        EXPECT_EQ(r[i].format.fontItalic(), expected[i].italic);
        EXPECT_EQ(r[i].format.fontUnderline(), expected[i].underline);
        // Bold was turned off by \b0 on the title, and \pard resets only paragraph properties, so
        // \b0, \cf2 and \fs20 all carry into this paragraph.
        EXPECT_FALSE(r[i].format.font().bold());
        EXPECT_EQ(r[i].format.fontPointSize(), 10.0);
        EXPECT_EQ(r[i].format.foreground().color(), QColor(0, 0, 255));
        EXPECT_EQ(r[i].format.fontFamilies().toStringList(), QStringList{expected[i].family});
    }

    // \plain: back to the default font and size; \cf0: the automatic colour.
    const QTextBlock last = line.next();
    EXPECT_EQ(last.text(), QString("fin"));
    EXPECT_EQ(last.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(last.blockFormat().leftMargin(), 24.0);  // no \pard: the indent goes on
    const auto f = Runs(last);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].format.fontPointSize(), 12.0);
    // \cf0 leaves no foreground brush on the format at all rather than storing a colour.
    EXPECT_FALSE(f[0].format.hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(f[0].format.fontFamilies().toStringList(), QStringList{"Liberation Sans"});
}

TEST(Rtf, ABulletsTextLinesUpWithItsFollowingLines) {
    QTextDocument doc;
    RtfToDocument("{\\rtf1\\pard\\li360\\fi-240 \\'95\\tab {\\b 30 mA} : la respiration peut se "
                  "bloquer, le coeur se d\\'e9r\\'e8gle et la victime ne peut plus l\\'e2cher.\\par}",
                  doc);
    doc.setTextWidth(200);
    doc.documentLayout();  // lays the text out
    const QTextBlock b = doc.firstBlock();
    const QTextLayout* layout = b.layout();
    ASSERT_GE(layout->lineCount(), 2);
    // indexOf gives the position of the tab, and one past it is the cursor position of the text
    // that follows.
    const int afterTab = static_cast<int>(b.text().indexOf('\t')) + 1;
    const QTextLine first = layout->lineAt(0), second = layout->lineAt(1);
    // The text after the tab must start where the wrapped lines start, which means the tab reaches
    // the left margin of the hanging indent.
    EXPECT_NEAR(first.cursorToX(afterTab), second.x(), 0.5);
    EXPECT_LT(first.x(), second.x());  // the bullet hangs out to the left
}

TEST(Rtf, FontsOfThePagesMapToInstalledFamilies) {
    const struct {
        const char* rtf;
        const char* family;
    } cases[] = {
        {"{\\rtf1{\\fonttbl{\\f0\\fswiss MS Sans Serif;}}\\f0 x}", "Liberation Sans"},
        {"{\\rtf1{\\fonttbl{\\f0 arial;}}\\f0 x}", "Liberation Sans"},
        {"{\\rtf1\\deff1{\\fonttbl\\f0\\fswiss Arial;\\f1\\froman Times New Roman;}x}", "Liberation Serif"},
        {"{\\rtf1{\\fonttbl{\\f3\\fnil Verdana{\\*\\falt Tahoma};}}\\f3 x}", "Verdana"},
        {"{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f7 x}", "Liberation Sans"},  // a font the table lacks
        {"{\\rtf1 x}", "Liberation Sans"},
    };
    for (const auto& c : cases) {
        QTextDocument doc;
        RtfToDocument(c.rtf, doc);
        // In the third case the font table has no inner braces and \deff1 makes f1 the default.
        // \falt is an alternative name that must not replace Verdana, and a font missing from the
        // table, or no table at all, falls back to Liberation Sans.
        EXPECT_EQ(doc.toRawText(), QString("x")) << c.rtf;
        EXPECT_EQ(Runs(doc.firstBlock()).at(0).format.fontFamilies().toStringList(), QStringList{c.family}) << c.rtf;
    }
}

TEST(Rtf, EscapesAndUnicodeWithTheirFallbacks) {
    const struct {
        const char* rtf;
        QString text;
    } cases[] = {
        {"{\\rtf1 \\u233?t\\u233?}", "été"},
        {"{\\rtf1\\uc2 \\u8364\\'80\\'80 euro}", "€ euro"},
        {"{\\rtf1\\uc0 \\u8217 s}", "’s"},
        {"{\\rtf1 \\u-10179?\\u-8704?}", QString::fromUtf8("😀")},
        {"{\\rtf1{\\uc2 \\u233 xx}\\u233 y}", "éé"},  // \uc ends with its group
        {"{\\rtf1 \\u233{x}}", "éx"},                // a group ends the fallback
        {"{\\rtf1 a\\{b\\}c\\\\d}", "a{b}c\\d"},
        {"{\\rtf1 \\'80\\'9c\\'c0\\'FF}", "€œÀÿ"},
        {"{\\rtf1 a\\line b\\tab c\\~d}", QString("a") + QChar::LineSeparator + "b\tc" + QChar(0xA0) + "d"},
        {"{\\rtf1 l\\rquote arriv\\'e9e \\endash  \\ldblquote ok\\rdblquote}", "l’arrivée – “ok”"},
        {"{\\rtf1 a\\\nb}", "a\u2029b"},  // backslash and end of line: a new paragraph
    };
    for (const auto& c : cases) EXPECT_EQ(Text(c.rtf), c.text) << c.rtf;
}

TEST(Rtf, UnknownWordsAndDestinationsArePassedOver) {
    const struct {
        const char* rtf;
        QString text;
    } cases[] = {
        {"{\\rtf1{\\*\\generator Riched20 10.0;}{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}}"
         "\\viewkind4\\foo12\\sa200\\sl276\\slmult1 Texte {\\*\\inconnu secret} visible\\par}",
         "Texte  visible\u2029"},
        {"{\\rtf1 a{\\pict\\wmetafile8\\picw10 0102ff{\\bliptag1}}b}", "ab"},
        {"{\\rtf1 a{\\pict\\bin3 }}}}b}", "ab"},  // braces inside binary data
        {"{\\rtf1 {\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt lien}}}", "lien"},
        {"{\\rtf1 \\b\\b0\\i0\\zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz99 mot}", "mot"},
    };
    // \pict data and \* destinations are dropped, while \fldrslt keeps the shown text of a field.
    // With \bin3 the three bytes "}}}" are raw data, so the next "}" closes the picture group and
    // "b" is read.
    for (const auto& c : cases) EXPECT_EQ(Text(c.rtf), c.text) << c.rtf;
}

TEST(Rtf, BrokenInputGivesWhatCouldBeRead) {
    const struct {
        const char* rtf;
        QString text;
        bool isRtf;
    } cases[] = {
        {"", "", false},
        {"texte simple", "texte simple", false},
        {"{", "", false},
        {"}}}}{\\rtf1 abc}", "abc", false},
        {"{\\rtf1 {\\b gras", "gras", true},  // a cut file
        {"{\\rtf1 a\\", "a", true},
        {"{\\rtf1 a\\'", "a", true},
        {"{\\rtf1 a\\'4", "a", true},
        {"{\\rtf1 a\\'zz b}", "azz b", true},
        {"{\\rtf1 a\\u", "a", true},
        {"{\\rtf1\\fs99999999999999999999 a\\fs-5 b\\cf-3 c\\u99999999999 d}", "abcd", true},
        {"{\\rtf1{\\colortbl;\\red300\\green-4;}\\cf1 a\\cf9 b}", "ab", true},
    };
    // The return value is true only for input read as RTF: "}}}}{\rtf1 abc}" still yields "abc"
    // but returns false, while a cut file returns true. Numbers out of range, such as \fs
    // overflow, \red300 or \cf9, are ignored without losing text.
    for (const auto& c : cases) {
        QTextDocument doc;
        EXPECT_EQ(RtfToDocument(c.rtf, doc), c.isRtf) << c.rtf;
        EXPECT_EQ(doc.toRawText(), c.text) << c.rtf;
    }

    // Every cut of a real page and a run of noise made of RTF's own characters.
    const QByteArray page(kPage);
    // These calls check nothing but that reading each prefix of kPage, from 0 bytes to all of it,
    // and the noise returns without crashing or hanging. The fixed seed 7 makes the noise the same
    // on every run.
    for (qsizetype n = 0; n <= page.size(); ++n) Text(page.left(n));
    std::mt19937 gen(7);
    const QByteArray alphabet("{}\\\\\\'*abufs09- ;\r\n\xe9");
    for (int i = 0; i < 2000; ++i) {
        QByteArray noise;
        for (int k = 0; k < 120; ++k) noise += alphabet[static_cast<qsizetype>(gen() % alphabet.size())];
        Text(noise);
    }
    SUCCEED();
}

// A page box lays its page out as it changes: a paragraph of many short runs must still
// read in time that grows with its length (it once grew with its square: 20,000 bold and
// plain runs took about a minute).
TEST(Rtf, AParagraphOfManyFormatChangesReadsQuickly) {
    constexpr int kRuns = 20'000;
    QByteArray rtf("{\\rtf1\\ansi\\pard ");
    // Each pass adds two runs, a bold "gras" and a plain " net ", so 10,000 passes make 20,000
    // runs. The space after \b and after \b0 only ends the control word, which is why the plain
    // run is " net " with one leading space.
    for (int i = 0; i < kRuns; i += 2) rtf += "\\b gras\\b0  net ";
    rtf += "\\par}";
    QTextBrowser box;
    box.resize(690, 480);
    QElapsedTimer t;
    t.start();
    // The document of a sized QTextBrowser is laid out as it changes, which is the case the time
    // limit guards.
    RtfToDocument(rtf, *box.document());
    EXPECT_LT(t.elapsed(), 3000);

    const auto runs = Runs(box.document()->firstBlock());
    ASSERT_EQ(runs.size(), static_cast<size_t>(kRuns));
    for (size_t i : {size_t{0}, size_t{1}, runs.size() - 2, runs.size() - 1}) {
        SCOPED_TRACE(i);
        // Even indexes are the bold "gras" runs and odd ones the plain " net " runs, from the
        // first pair to the last.
        EXPECT_EQ(runs[i].text, i % 2 ? QString(" net ") : QString("gras"));
        EXPECT_EQ(runs[i].format.font().bold(), i % 2 == 0);
    }
}

TEST(Rtf, LoadsAPageByNameWhateverItsCase) {
    QTemporaryDir dir;
    const QString saved = ProgramFolder();
    setProgramFolder(dir.path());
    // The file is saved as "cx_inf6.RTF" and loaded as "CX_Inf6.rtf", so the lookup must ignore
    // case.
    QFile f(dir.filePath("cx_inf6.RTF"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\\rtf1 Le neutre n'est jamais coup\\'e9.}");
    f.close();

    QTextDocument doc;
    EXPECT_TRUE(LoadRtf("CX_Inf6.rtf", doc));
    EXPECT_EQ(doc.toRawText(), QString("Le neutre n'est jamais coupé."));
    // A failed load leaves the document empty, even though it held the earlier page.
    EXPECT_FALSE(LoadRtf("CX_Inf2.rtf", doc));  // no such page: an empty document
    EXPECT_TRUE(doc.isEmpty());
    EXPECT_FALSE(LoadRtf("", doc));
    setProgramFolder(saved);
}
