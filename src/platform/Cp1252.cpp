/*
 * Converts between Windows-1252 bytes and Qt characters through one 32-entry table for bytes
 * 0x80-0x9F, while every other byte maps to the code point of the same value. The string
 * converters and the filter apply the single-character functions one at a time, so each output has
 * as many units as its input. CaractereCp1252 sends a character through both directions to decide
 * whether a stored text may keep it, and TexteCp1252 drops the characters that fail.
 */
#include "platform/Cp1252.h"

namespace plat {

namespace {
// Bytes 0x80-0x9F; 0 marks the five undefined ones (kept as the C1 control of the same value).
constexpr char16_t kHigh[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};
}  // namespace

QChar Cp1252ToUnicode(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) {
        const char16_t u = kHigh[b - 0x80];
        return QChar(u ? u : static_cast<char16_t>(b));
    }
    return QChar(static_cast<char16_t>(b));
}

unsigned char UnicodeToCp1252(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<unsigned char>(u);
    // A linear search over the table. A zero entry matches the C1 character of its own byte, so
    // U+0081 gives byte 0x81.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u || (kHigh[i] == 0 && u == 0x80 + i)) return static_cast<unsigned char>(0x80 + i);
    return '?';
}

QString FromCp1252(const QByteArray& bytes) {
    QString s;
    s.reserve(bytes.size());
    for (char ch : bytes) s.append(Cp1252ToUnicode(static_cast<unsigned char>(ch)));
    return s;
}

QByteArray ToCp1252(const QString& text) {
    QByteArray b;
    b.reserve(text.size());
    for (QChar c : text) b.append(static_cast<char>(UnicodeToCp1252(c)));
    return b;
}

QString UpperCp1252(const QString& text) {
    QString s;
    s.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == 0x00DF || u == 0x00B5) s.append(c);  // no single upper case in the code page
        else s.append(c.toUpper());
    }
    return s;
}

bool CaractereCp1252(QChar c, bool lignes) {
    if (c == QLatin1Char('\n')) return lignes;
    const unsigned char b = UnicodeToCp1252(c);
    // A real '?' also encodes to '?', so only other characters that come back as '?' are rejected.
    if (b == '?' && c != QLatin1Char('?')) return false;  // not in the code page
    const char16_t u = Cp1252ToUnicode(b).unicode();
    // Decoding the byte again rejects controls below 0x20, 0x7F and the whole C1 range, including
    // the five undefined bytes.
    return u >= 0x20 && u != 0x7F && !(u >= 0x80 && u <= 0x9F);
}

QString TexteCp1252(const QString& text, bool lignes) {
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (CaractereCp1252(c, lignes)) s.append(c);
    return s;
}

}  // namespace plat
