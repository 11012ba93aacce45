#pragma once
// Windows-1252 text, the code page of every text field on disk and of the pages.
#include <QByteArray>
#include <QChar>
#include <QString>

namespace plat {

QChar Cp1252ToUnicode(unsigned char b);
// The byte for a character; '?' where the code page has none.
unsigned char UnicodeToCp1252(QChar c);
QString FromCp1252(const QByteArray& bytes);
QByteArray ToCp1252(const QString& text);
// Upper case as the code page knows it: accented letters too (é -> É, ÿ -> Ÿ); ß and µ kept.
QString UpperCp1252(const QString& text);
// Whether a text kept in a file may hold the character: the code page has it and it is
// no control character (a line break only where `lignes`, for a box of several lines).
bool CaractereCp1252(QChar c, bool lignes = false);
// The text without the characters above it may not hold.
QString TexteCp1252(const QString& text, bool lignes = false);

}  // namespace plat
