#pragma once
// Placing the questionnaire windows: a fixed size in twips, centred on the screen's
// available area.
namespace plat {
class Form;
class FileListBox;
}

namespace quizzes {

// The window's size (its client area, in twips) fixed, and the window centred.
void PlacerAuCentre(plat::Form& f, int largeur, int hauteur);
// The screen's available area in twips.
int HauteurEcranDisponible();
int LargeurEcranDisponible();

// A file list whose first entry would otherwise be chosen as soon as the list takes
// the keyboard focus (the window's first showing gives it to the list): it takes the
// focus by a click only, and a click is a choice.
void FocusAuClic(plat::FileListBox& liste);

}  // namespace quizzes
