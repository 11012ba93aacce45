#pragma once
// The answer buttons beside the text column of the family's two lesson windows.
#include <initializer_list>

namespace plat {
class CommandButton;
class Form;
}  // namespace plat

namespace two_way {

// The answer buttons "Command1"... beside the column: bold MS Sans Serif of `taille`
// points on the family's grey-green, the hand pointer, hidden; `hauteurs` gives each
// button's height (twips), one per button.
void CreerBoutonsReponse(plat::Form& f, std::initializer_list<plat::CommandButton**> boutons, double taille,
                         int largeur, std::initializer_list<int> hauteurs);

}  // namespace two_way
