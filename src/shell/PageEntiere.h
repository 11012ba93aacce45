#pragma once
// What the page windows share to show a rich-text page whole: the page laid out at a
// width to learn the height it needs, and the page set larger or smaller as a whole.
class QTextBrowser;
class QTextDocument;

namespace shell {

// The page's sizes, fonts, indents and tab stops times a factor, as a window's twips are.
void AgrandirPage(QTextDocument& doc, double facteur);

// The height in pixels the box needs to show its whole page, `largeur` pixels wide, with
// no scroll bar: the page wraps to the box's width. Laid out on a copy, the box laying
// out its own at the width it has.
int HauteurPage(const QTextBrowser& boite, int largeur);

}  // namespace shell
