#pragma once
// What the two impulse-relay lessons share around the kit's exercise window: the look of
// their text column, their layout, the opening of their lesson and their wait for the
// trainee.
#include "exercises/common/Disposition.h"
#include "exercises/common/Etapes.h"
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

// The rows both lessons write (exercises::Etape, read by DeroulerLecon).
namespace lignes {
using exercises::Etape;
using exercises::Op;
using exercises::Place;
using C = exercises::CouleurTexte;

constexpr Etape P(int ms) { return {.op = Op::Pause, .duree = ms}; }
// The first text of a page, in Label1 where it stands, with its sound; `numero` names it
// for a jump.
constexpr Etape T1(int id, const char* son, int16_t numero = -1) {
    return {.numero = numero, .op = Op::Texte, .cible = 1, .texte = id, .son = son};
}
// A text in label n, under label n - 1; in its label's colour or the one given.
constexpr Etape T(int n, int id, C couleur = C::Inchangee) {
    return {.op = Op::Texte, .cible = n, .texte = id, .place = Place::Colonne, .couleur = couleur};
}
// The wait for the trainee under label n; the window's test `fin`, when given, ends it too.
constexpr Etape W(int n, int fin = 0) { return {.op = Op::Attente, .cible = fin, .ancre = n}; }
}  // namespace lignes

}  // namespace impulse_relay
