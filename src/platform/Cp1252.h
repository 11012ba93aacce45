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

}  // namespace plat
