#pragma once
// The manifest: one line per file of the program folder, saying what it is made from.
// The format is described at the top of assets/manifest.txt.
#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

namespace assetgen {

enum class Kind {
    Folder,   // "dir <folder>": made when missing
    Group,    // "group <file> <users>": blank group file, written only when missing
    Settings, // "pilote <file>": the first settings record, written only when missing
    Picture,  // .bmp .jpg .jpeg .png .gif rendered from SVG
    Vector,   // .wmf .emf served from an .svg of the same base name
    Sound,    // .wav synthesised from a recipe
    Questionnaire,  // questionnaire records written from a .qcm text source (Questionnaire.h)
    Copy,     // anything else, copied as it is
};

struct Entry {
    int line = 0;          // line number in the manifest, for messages
    QString text;          // the line as written (a change of it remakes the file)
    Kind kind = Kind::Copy;
    QString output;        // path in the program folder, '/' separated
    QStringList sources;   // paths under the assets folder
    QSize size;            // WxH, or invalid
    int users = 0;         // group files
    QMap<QString, QString> options;  // key=value; a bare word is key=""
    // The file really written: for .wmf/.emf, the .svg of the same base name.
    QString writtenPath() const;
};

struct ParseResult {
    std::vector<Entry> entries;
    QStringList errors;  // "line N: ..." each
    bool ok() const { return errors.isEmpty(); }
};

ParseResult ParseManifest(const QString& text);

}  // namespace assetgen
