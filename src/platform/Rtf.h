#pragma once
// The rich text of our explanation pages, read into a QTextDocument.
//
// What a page may use: groups, \par \line \tab, \pard \plain, \b \i \ul \ulnone (with
// 0 to switch off), \fs (half-points), \cf with \colortbl, \f with \fonttbl, \ql \qc \qr
// \qj, the indents \li \ri \fi and spacing \sb \sa, \'xx (Windows-1252), \u with its \uc
// fallback, \{ \} \\ \~ and the usual quote and dash words. Unknown words, {\*...}
// destinations and pictures are passed over; broken input (unbalanced braces, a cut
// file) gives what could be read.
#include <QByteArray>
#include <QString>

QT_FORWARD_DECLARE_CLASS(QTextDocument)

namespace plat {

// Replaces the document's content with the page. False when the data does not start
// as RTF ("{\rtf"); the document then holds what could be read of it all the same.
bool RtfToDocument(const QByteArray& rtf, QTextDocument& doc);

// Loads a page by file name (found as ResolveFile finds it). False, with an empty
// document, when the file is missing or unreadable; false too when it is no plain file
// or far bigger than a page (see ControlerFichier): it is not read, and the document
// says so ("La page « X » n'est pas affichée : il fait 5,0 Mo, ..."). Otherwise as
// RtfToDocument.
bool LoadRtf(const QString& fileOrName, QTextDocument& doc);

// The installed family that stands in for a font named in a page.
QString RtfFontFamily(const QString& rtfName);

}  // namespace plat
