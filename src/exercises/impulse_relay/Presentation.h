#pragma once
// What the two impulse-relay lessons share around the kit's exercise window: the look of
// their text column, their layout, the opening of their lesson and their wait for the
// trainee. Their rows are written with the kit's makers (exercises::lignes).
#include "exercises/common/Disposition.h"
#include "exercises/common/FenetreExercice.h"

class QCursor;

namespace plat {
class CommandButton;
class Form;
class Label;
class PictureBox;
}  // namespace plat

namespace impulse_relay {

// The text column: 12-point bold, white, as high as its text, hidden until the lesson
// shows it (the layout places it).
inline const exercises::StyleColonne kStyleColonne{.taille = 12, .gras = true, .autoSize = true};

// The layout of both windows: their drawings are 540 pixels wide, and the layout of a
// screen 670 pixels high holds them.
constexpr exercises::ConstantesDisposition kDisposition{0.605, 340, 40, 10050};

// The pointer over the devices the trainee operates: the hand of CX_Main.png (Qt's
// pointing hand without it).
QCursor Doigt();

// The opening of a lesson: the exercise background, the continue button centred in the
// column beside the drawing, the score.
void OuvrirLecon(plat::Form& fenetre, const plat::PictureBox& dessin, plat::CommandButton& B_OK);

// The wait for the trainee: the continue button 200 twips under the last text, its Left
// kept (OuvrirLecon centres it in the column).
inline constexpr exercises::StyleAttente kAttente{.bord = exercises::StyleAttente::Bord::Garde, .ecart = 200, .reglage = {}};

}  // namespace impulse_relay
