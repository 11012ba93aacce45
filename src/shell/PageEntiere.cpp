/*
 * Scales a rich-text document in place and measures the height a text browser needs to show it
 * whole. AgrandirPage multiplies the default font, the block margins, indents and tab stops, and
 * every explicit point size by the factor. Undo recording is off during the change and restored
 * afterwards. HauteurPage lays out a clone at the given width minus the frame, so the layout of
 * the shown document is left untouched.
 */
#include "shell/PageEntiere.h"

#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <memory>
#include <vector>

namespace shell {

void AgrandirPage(QTextDocument& doc, double s) {
    // A factor of 1 returns before touching the document or its undo setting.
    if (s == 1.0) return;
    const bool annulable = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    QFont f = doc.defaultFont();
    f.setPointSizeF(f.pointSizeF() * s);
    doc.setDefaultFont(f);
    const auto agrandir = [s](QTextCharFormat c) {
        // A size of 0 means the format sets none of its own and inherits the scaled default; an
        // explicit 10 pt at factor 1.5 becomes 15 pt.
        if (c.fontPointSize() > 0) c.setFontPointSize(c.fontPointSize() * s);
        return c;
    };
    struct Morceau {
        int debut, fin;
        QTextCharFormat format;
    };
    std::vector<Morceau> morceaux;  // taken first: a format set joins or splits fragments
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextCursor c(b);
        QTextBlockFormat bf = b.blockFormat();
        bf.setLeftMargin(bf.leftMargin() * s);
        bf.setRightMargin(bf.rightMargin() * s);
        bf.setTopMargin(bf.topMargin() * s);
        bf.setBottomMargin(bf.bottomMargin() * s);
        bf.setTextIndent(bf.textIndent() * s);
        QList<QTextOption::Tab> taquets = bf.tabPositions();
        for (QTextOption::Tab& t : taquets) t.position *= s;
        bf.setTabPositions(taquets);
        c.setBlockFormat(bf);
        c.setBlockCharFormat(agrandir(b.charFormat()));  // an empty line keeps its height
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            morceaux.push_back({fr.position(), fr.position() + fr.length(), agrandir(fr.charFormat())});
        }
    }
    // Applied only after every block has been walked, at the positions recorded before any change;
    // character formats never move positions.
    for (const Morceau& m : morceaux) {
        QTextCursor c(&doc);
        c.setPosition(m.debut);
        c.setPosition(m.fin, QTextCursor::KeepAnchor);
        c.setCharFormat(m.format);
    }
    doc.setUndoRedoEnabled(annulable);
}

int HauteurPage(const QTextBrowser& boite, int largeur) {
    const int bords = 2 * boite.frameWidth();
    const std::unique_ptr<QTextDocument> copie(boite.document()->clone());
    copie->setTextWidth(largeur - bords);
    // Rounded up so a fractional height is not cut off. With a frame width of 1 and largeur 300,
    // the layout uses 298 pixels, and a height of 120.4 gives 121 + 2 = 123.
    return static_cast<int>(std::ceil(copie->size().height())) + bords;
}

}  // namespace shell
