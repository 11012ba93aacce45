#pragma once
// Placing the questionnaire windows: a fixed size in twips, centred on the screen's
// available area.
namespace plat {
class Form;
}

namespace quizzes {

// The window's size (its client area, in twips) fixed, and the window centred.
void PlacerAuCentre(plat::Form& f, int largeur, int hauteur);
// The screen's available area in twips.
int HauteurEcranDisponible();
int LargeurEcranDisponible();

}  // namespace quizzes
