#pragma once
// The answer buttons beside the text column of the family's two lesson windows, and
// the string-table captions of these buttons and of the bet options.
#include <initializer_list>

namespace plat {
class CommandButton;
class Form;
class OptionButton;
}  // namespace plat

namespace two_way {

// The answer buttons "Command1"... beside the column: bold MS Sans Serif of `taille`
// points on the family's grey-green, the hand pointer, hidden; `hauteurs` gives each
// button's height (twips), one per button.
void CreerBoutonsReponse(plat::Form& f, std::initializer_list<plat::CommandButton**> boutons, double taille,
                         int largeur, std::initializer_list<int> hauteurs);

// The caption of string `id` on an answer button, broken between words where the button
// is too narrow for it on one line.
void Legender(plat::CommandButton& b, int id);
// The caption of string `id` on a bet option.
void Legender(plat::OptionButton& o, int id);

}  // namespace two_way
