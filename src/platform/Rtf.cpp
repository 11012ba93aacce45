#include "platform/Rtf.h"

#include <QColor>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Cp1252.h"
#include "platform/Pictures.h"
#include "platform/Records.h"

namespace plat {

namespace {

// Fonts of the pages' authoring machines and the metric-compatible families we ship.
struct FontSubstitute {
    const char* rtfName;
    const char* family;
};
constexpr FontSubstitute kFontSubstitutes[] = {
    {"MS Sans Serif", "Liberation Sans"},   {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},       {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},          {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
};
constexpr const char* kDefaultFont = "MS Sans Serif";

enum class Dest { Text, Skip, FontTable, ColorTable };

enum class Word {
    Par, Line, Tab, Pard, Plain, Bold, Italic, Underline, UnderlineNone, FontSize, Color, Font,
    DefaultFont, AlignLeft, AlignCenter, AlignRight, AlignJustify, Indent, Unicode, UnicodeSkip,
    FontTable, ColorTable, Red, Green, Blue, FontHint, Binary, SkipGroup, Symbol,
};

struct WordDef {
    std::string_view name;
    Word word;
    int value = 0;  // the character of a Symbol, the style hint of a FontHint
};
constexpr WordDef kWords[] = {
    {"par", Word::Par}, {"line", Word::Line}, {"tab", Word::Tab}, {"pard", Word::Pard},
    {"plain", Word::Plain}, {"b", Word::Bold}, {"i", Word::Italic}, {"ul", Word::Underline},
    {"ulnone", Word::UnderlineNone}, {"fs", Word::FontSize}, {"cf", Word::Color}, {"f", Word::Font},
    {"deff", Word::DefaultFont}, {"ql", Word::AlignLeft}, {"qc", Word::AlignCenter},
    {"qr", Word::AlignRight}, {"qj", Word::AlignJustify}, {"u", Word::Unicode},
    // Indents and spacing in twips: left, right, first line, before, after.
    {"li", Word::Indent, 0}, {"ri", Word::Indent, 1}, {"fi", Word::Indent, 2},
    {"sb", Word::Indent, 3}, {"sa", Word::Indent, 4},
    {"uc", Word::UnicodeSkip}, {"fonttbl", Word::FontTable}, {"colortbl", Word::ColorTable},
    {"red", Word::Red}, {"green", Word::Green}, {"blue", Word::Blue}, {"bin", Word::Binary},
    {"fnil", Word::FontHint, QFont::AnyStyle}, {"froman", Word::FontHint, QFont::Serif},
    {"fswiss", Word::FontHint, QFont::SansSerif}, {"fmodern", Word::FontHint, QFont::TypeWriter},
    {"fscript", Word::FontHint, QFont::Cursive}, {"fdecor", Word::FontHint, QFont::Decorative},
    // Typographic characters a word processor writes as words (French apostrophes above all).
    {"lquote", Word::Symbol, 0x2018}, {"rquote", Word::Symbol, 0x2019},
    {"ldblquote", Word::Symbol, 0x201C}, {"rdblquote", Word::Symbol, 0x201D},
    {"endash", Word::Symbol, 0x2013}, {"emdash", Word::Symbol, 0x2014},
    {"bullet", Word::Symbol, 0x2022}, {"enspace", Word::Symbol, 0x2002},
    {"emspace", Word::Symbol, 0x2003},
    // Destinations whose content is not page text.
    {"pict", Word::SkipGroup}, {"stylesheet", Word::SkipGroup}, {"info", Word::SkipGroup},
    {"header", Word::SkipGroup}, {"headerl", Word::SkipGroup}, {"headerr", Word::SkipGroup},
    {"headerf", Word::SkipGroup}, {"footer", Word::SkipGroup}, {"footerl", Word::SkipGroup},
    {"footerr", Word::SkipGroup}, {"footerf", Word::SkipGroup}, {"footnote", Word::SkipGroup},
    {"object", Word::SkipGroup}, {"listtable", Word::SkipGroup},
    {"listoverridetable", Word::SkipGroup}, {"revtbl", Word::SkipGroup},
    {"rsidtbl", Word::SkipGroup}, {"fldinst", Word::SkipGroup}, {"xmlnstbl", Word::SkipGroup},
    {"themedata", Word::SkipGroup}, {"colorschememapping", Word::SkipGroup},
    {"latentstyles", Word::SkipGroup}, {"datastore", Word::SkipGroup},
};

const WordDef* FindWord(std::string_view name) {
    for (const WordDef& w : kWords)
        if (w.name == name) return &w;
    return nullptr;
}

struct CharProps {
    bool bold = false, italic = false, underline = false;
    int font = -1;        // index in the font table; -1 is the document's default font
    int halfPoints = 24;  // 12 pt
    int color = 0;        // index in the colour table; 0 or a missing entry is automatic
};

struct ParaProps {
    Qt::Alignment align = Qt::AlignLeft;
    std::array<int, 5> twips{};  // \li \ri \fi \sb \sa
    bool operator==(const ParaProps&) const = default;
};

struct Group {
    CharProps ch;
    ParaProps para;
    int uc = 1;  // fallback characters that follow each \u
    Dest dest = Dest::Text;
};

struct FontEntry {
    QString family;
    QFont::StyleHint hint = QFont::AnyStyle;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Reader {
public:
    Reader(const QByteArray& in, QTextDocument& doc) : in_(in), cur_(&doc) {}

    void run() {
        // One edit for the whole page: the document lays it out once at the end, not
        // after every run of text (each layout of a paragraph costs its whole length).
        cur_.beginEditBlock();
        while (pos_ < in_.size()) {
            const char c = in_[pos_++];
            switch (c) {
                case '{':
                    flush();
                    stack_.push_back(g_);
                    skip_ = 0;
                    break;
                case '}':
                    flush();
                    closeGroup();
                    skip_ = 0;
                    break;
                case '\\': controlSequence(); break;
                case '\r': case '\n': case '\0': break;
                default: character(Cp1252ToUnicode(static_cast<unsigned char>(c))); break;
            }
        }
        // A cut file ends here whatever groups are still open.
        flush();
        cur_.endEditBlock();
    }

private:
    // ------------------------------------------------------------ tokens
    void controlSequence() {
        if (pos_ >= in_.size()) return;
        const char c = in_[pos_];
        if (IsLetter(c)) {
            const qsizetype start = pos_;
            while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
            const std::string_view name(in_.constData() + start, static_cast<size_t>(pos_ - start));
            bool hasParam = false, negative = false;
            long long param = 0;
            if (pos_ < in_.size() && in_[pos_] == '-' && pos_ + 1 < in_.size() && IsDigit(in_[pos_ + 1])) {
                negative = true;
                ++pos_;
            }
            while (pos_ < in_.size() && IsDigit(in_[pos_])) {
                hasParam = true;
                if (param < 10'000'000'000LL) param = param * 10 + (in_[pos_] - '0');
                ++pos_;
            }
            if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;  // the delimiter belongs to the word
            param = std::clamp(negative ? -param : param, -2147483647LL, 2147483647LL);
            word(name, hasParam, static_cast<int>(param));
            return;
        }
        ++pos_;
        switch (c) {
            case '\'': {  // a byte in hex; a broken one is dropped with the digits it has
                int value = 0, digits = 0;
                for (; digits < 2 && pos_ < in_.size() && HexDigit(in_[pos_]) >= 0; ++digits, ++pos_)
                    value = value * 16 + HexDigit(in_[pos_]);
                if (digits == 2) character(Cp1252ToUnicode(static_cast<unsigned char>(value)));
                break;
            }
            case '\\': case '{': case '}': character(QChar::fromLatin1(c)); break;
            case '~': character(QChar(0x00A0)); break;
            case '_': character(QChar(0x2011)); break;
            case '*': g_.dest = Dest::Skip; break;  // a destination we may not know: skip it
            case '\r': case '\n': word("par", false, 0); break;
            default: if (skip_ > 0) --skip_; break;  // \- and the like
        }
    }

    void word(std::string_view name, bool hasParam, int param) {
        const WordDef* w = FindWord(name);
        if (skip_ > 0) {  // a word stands for one fallback character of a \u
            --skip_;
            if (w && w->word == Word::Binary) skipBinary(param);
            return;
        }
        if (!w) return;
        if (w->word == Word::Binary) {
            skipBinary(param);
            return;
        }
        if (g_.dest == Dest::Skip) return;
        if (w->word == Word::SkipGroup) {
            g_.dest = Dest::Skip;
            return;
        }
        if (g_.dest == Dest::FontTable) return fontTableWord(w->word, hasParam, param, w->value);
        if (g_.dest == Dest::ColorTable) return colorTableWord(w->word, param);

        flush();  // the text so far keeps the format it was written in
        const bool on = !hasParam || param != 0;
        CharProps& ch = g_.ch;
        switch (w->word) {
            case Word::Par: endParagraph(); break;
            case Word::Line: character(QChar::LineSeparator); break;
            case Word::Tab: character(QLatin1Char('\t')); break;
            case Word::Pard: g_.para = ParaProps{}; break;
            case Word::Plain: ch = CharProps{}; break;
            case Word::Bold: ch.bold = on; break;
            case Word::Italic: ch.italic = on; break;
            case Word::Underline: ch.underline = on; break;
            case Word::UnderlineNone: ch.underline = false; break;
            case Word::FontSize: ch.halfPoints = hasParam && param > 0 ? std::min(param, 3276) : 24; break;
            case Word::Color: ch.color = std::max(param, 0); break;
            case Word::Font: ch.font = param; break;
            case Word::DefaultFont: defaultFont_ = param; break;
            case Word::AlignLeft: g_.para.align = Qt::AlignLeft; break;
            case Word::AlignCenter: g_.para.align = Qt::AlignHCenter; break;
            case Word::AlignRight: g_.para.align = Qt::AlignRight; break;
            case Word::AlignJustify: g_.para.align = Qt::AlignJustify; break;
            case Word::Indent: g_.para.twips[static_cast<size_t>(w->value)] = std::clamp(param, -31680, 31680); break;
            case Word::Unicode: unicode(hasParam, param); break;
            case Word::UnicodeSkip: g_.uc = std::max(param, 0); break;
            case Word::Symbol: character(QChar(static_cast<char16_t>(w->value))); break;
            case Word::FontTable: g_.dest = Dest::FontTable; break;
            case Word::ColorTable: g_.dest = Dest::ColorTable; break;
            default: break;
        }
    }

    void character(QChar c) {
        if (skip_ > 0) {
            --skip_;
            return;
        }
        switch (g_.dest) {
            case Dest::Text: pending_ += c; break;
            case Dest::FontTable:
                if (c == QLatin1Char(';')) commitFont();
                else fontName_ += c;
                break;
            case Dest::ColorTable:
                if (c == QLatin1Char(';')) commitColor();
                break;
            case Dest::Skip: break;
        }
    }

    // A UTF-16 unit (negative values are the upper half), then its fallback characters
    // for older readers are passed over. A value out of range is not ours to read: the
    // fallback stays.
    void unicode(bool hasParam, int param) {
        if (!hasParam || param < -32768 || param > 65535) return;
        const char16_t unit = static_cast<char16_t>(param < 0 ? param + 65536 : param);
        if (unit != 0) character(QChar(unit));
        skip_ = g_.uc;
    }

    void skipBinary(int n) { pos_ = std::min(in_.size(), pos_ + std::max(n, 0)); }

    void closeGroup() {
        if (g_.dest == Dest::FontTable && fontPending()) commitFont();
        if (stack_.empty()) return;  // a stray closing brace
        g_ = stack_.back();
        stack_.pop_back();
    }

    // ------------------------------------------------------------ tables
    void fontTableWord(Word w, bool hasParam, int param, int hint) {
        if (w == Word::Font) {
            if (fontPending()) commitFont();
            fontIndex_ = param;
            fontName_.clear();
            fontHint_ = QFont::AnyStyle;
        } else if (w == Word::FontHint) {
            fontHint_ = static_cast<QFont::StyleHint>(hint);
        } else if (w == Word::Unicode) {
            unicode(hasParam, param);
        }
    }
    bool fontPending() const { return fontIndex_ >= 0 && !fontName_.trimmed().isEmpty(); }
    void commitFont() {
        if (fontIndex_ >= 0) fonts_[fontIndex_] = {RtfFontFamily(fontName_.trimmed()), fontHint_};
        fontIndex_ = -1;
        fontName_.clear();
        fontHint_ = QFont::AnyStyle;
    }

    void colorTableWord(Word w, int param) {
        const int v = std::clamp(param, 0, 255);
        if (w == Word::Red) red_ = v;
        else if (w == Word::Green) green_ = v;
        else if (w == Word::Blue) blue_ = v;
    }
    void commitColor() {
        // An entry without components is the automatic colour (the usual first one).
        if (red_ < 0 && green_ < 0 && blue_ < 0) colors_.emplace_back(std::nullopt);
        else colors_.emplace_back(QColor(std::max(red_, 0), std::max(green_, 0), std::max(blue_, 0)));
        red_ = green_ = blue_ = -1;
    }

    // ------------------------------------------------------------ output
    QTextCharFormat format() const {
        const CharProps& ch = g_.ch;
        QTextCharFormat f;
        const auto font = fonts_.find(ch.font >= 0 ? ch.font : defaultFont_);
        if (font != fonts_.end()) {
            f.setFontFamilies({font->second.family});
            f.setFontStyleHint(font->second.hint);
        } else {
            f.setFontFamilies({RtfFontFamily(QLatin1String(kDefaultFont))});
        }
        f.setFontPointSize(ch.halfPoints / 2.0);
        f.setFontWeight(ch.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(ch.italic);
        f.setFontUnderline(ch.underline);
        if (ch.color >= 0 && static_cast<size_t>(ch.color) < colors_.size() && colors_[ch.color])
            f.setForeground(*colors_[ch.color]);
        return f;
    }

    void flush() {
        if (pending_.isEmpty()) return;
        cur_.insertText(pending_, format());
        pending_.clear();
        align();
    }

    // A paragraph takes the alignment and indents in force at its last text or at its
    // end, so the last one of a page needs no \par.
    void align() {
        if (applied_ && *applied_ == g_.para) return;
        applied_ = g_.para;
        const auto& t = g_.para.twips;
        QTextBlockFormat b = cur_.blockFormat();
        b.setAlignment(g_.para.align);
        b.setLeftMargin(t[0] / 15.0);  // 15 twips a pixel
        b.setRightMargin(t[1] / 15.0);
        b.setTextIndent(t[2] / 15.0);
        b.setTopMargin(t[3] / 15.0);
        b.setBottomMargin(t[4] / 15.0);
        // A hanging first line ("\'95\tab text") tabs to the paragraph's indent (Qt
        // counts tab stops from where the first line starts).
        b.setTabPositions(t[2] < 0 ? QList<QTextOption::Tab>{QTextOption::Tab(-t[2] / 15.0, QTextOption::LeftTab)}
                                   : QList<QTextOption::Tab>{});
        cur_.setBlockFormat(b);
    }
    void endParagraph() {
        align();
        cur_.insertBlock(cur_.blockFormat(), format());
        applied_ = g_.para;  // an empty line keeps the size in force
    }

    const QByteArray& in_;
    qsizetype pos_ = 0;
    QTextCursor cur_;
    Group g_;
    std::vector<Group> stack_;
    int skip_ = 0;  // fallback characters of a \u still to pass over
    QString pending_;
    std::optional<ParaProps> applied_;  // what the current paragraph was last given

    std::map<int, FontEntry> fonts_;
    int defaultFont_ = 0;
    int fontIndex_ = -1;
    QString fontName_;
    QFont::StyleHint fontHint_ = QFont::AnyStyle;

    std::vector<std::optional<QColor>> colors_;
    int red_ = -1, green_ = -1, blue_ = -1;
};

}  // namespace

QString RtfFontFamily(const QString& rtfName) {
    for (const FontSubstitute& s : kFontSubstitutes)
        if (rtfName.compare(QLatin1String(s.rtfName), Qt::CaseInsensitive) == 0) return QString::fromLatin1(s.family);
    return rtfName.isEmpty() ? QStringLiteral("Liberation Sans") : rtfName;
}

bool RtfToDocument(const QByteArray& rtf, QTextDocument& doc) {
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    doc.setDefaultFont(QFont(RtfFontFamily(QLatin1String(kDefaultFont)), 12));
    Reader(rtf, doc).run();
    doc.setUndoRedoEnabled(undo);
    return rtf.trimmed().startsWith("{\\rtf");
}

bool LoadRtf(const QString& fileOrName, QTextDocument& doc) {
    const QString path = ResolveFile(fileOrName);
    QByteArray rtf;
    const Acces a = path.isEmpty() ? Acces::echec(QString()) : LireFichier(path, rtf, SorteFichier::Page);
    if (!a) {
        doc.clear();
        // A file far beyond a page, or no file at all (a pipe, a device): named, not read.
        if (!a.endommage.isEmpty())
            doc.setPlainText(QStringLiteral("La page « %1 » n'est pas affichée : %2.").arg(fileOrName.trimmed(), a.endommage));
        return false;
    }
    return RtfToDocument(rtf, doc);
}

}  // namespace plat
