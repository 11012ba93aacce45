#pragma once
// Placing the questionnaire windows: a fixed size, on the screen's available area below
// the main window's menu bar (a title bar over it would hide the menus' names), whole.
#include <QRect>
#include <QSize>

namespace plat {
class Form;
}

namespace quizzes {

// The window's size (its client area, in twips at its screen scale) fixed, and the
// window centred in the area below the main window's menu bar, title bar included.
void PlacerAuCentre(plat::Form& f, int largeur, int hauteur);
// The client area the editor's controls are laid out in, in twips.
inline constexpr int kLargeurEditeur = 12000, kHauteurEditeur = 8100;
// A window of a client area of largeur x hauteur twips, scaled so that a layout of
// `modele` twips (by default the editor's, the larger of the manager's windows, so that
// the chooser and the editor share one factor) fills as much of the area below the main
// window's menu bar as it can keeping its proportions, then placed there as
// PlacerAuCentre does. Tests, and a program that does not scale its windows, keep the
// size given.
void PlacerALEchelle(plat::Form& f, int largeur, int hauteur, QSize modele = {kLargeurEditeur, kHauteurEditeur});
// The screen's area below the main window's menu bar, in pixels.
QRect ZoneSousLeMenu();

}  // namespace quizzes
