#pragma once
// What the two lesson windows of the family build alike: their text column and their
// continue button.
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

// The continue button "B_OK": a 500 x 400 picture button, light grey, two blue arrows
// turning, the tooltip "Cliquer pour continuer", hidden.
plat::CommandButton* CreerBoutonSuite(plat::Form& f);

}  // namespace two_way
