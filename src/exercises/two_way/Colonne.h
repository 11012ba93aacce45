#pragma once
// The text column of the family's two lesson windows.
#include <QColor>

#include <initializer_list>

namespace plat {
class CommandButton;
class Form;
class Label;
}  // namespace plat

namespace two_way {

// Labels "Label1"... of the column, hidden, transparent, auto-sized with word wrap, in
// 12-point MS Sans Serif.
void CreerTextes(plat::Form& f, std::initializer_list<plat::Label**> labels, const QColor& couleur, bool gras);

// The answer buttons "Command1"... beside the column: bold MS Sans Serif of `taille`
// points on the family's grey-green, the hand pointer, hidden; `hauteurs` gives each
// button's height (twips), one per button.
void CreerBoutonsReponse(plat::Form& f, std::initializer_list<plat::CommandButton**> boutons, double taille,
                         int largeur, std::initializer_list<int> hauteurs);

}  // namespace two_way
