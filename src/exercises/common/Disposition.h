#pragma once
// The layout shared by every exercise window (`DisposerExercice`): the window is as
// high as the screen and 4/3 as wide, centred in the exercise frame when the frame
// is wider; the drawing box `Picture1` fills the left part; the face box `Picture2`
// and the text labels are centred in the column on its right.
//
// All values are twips. The "whole half" of a value is that value brought to the
// nearest whole number (ties to even), then halved with the remainder dropped.
#include <initializer_list>

namespace plat {
class Form;
class PictureBox;
class Label;
}  // namespace plat

namespace exercises {

// What differs from one exercise window to the next.
struct ConstantesDisposition {
    double partDessin = 0.605;  // share of the window's width given to the drawing
    int margeTextes = 310;      // text width = W - drawing width - margeTextes
    int retraitTextes = 20;     // the texts start this much left of their centred place
    // Scaled to the screen: the screen height (twips) the window's layout is made for,
    // its width 4/3 of it. Its drawing, at its natural size, must fit the drawing box
    // of that screen, and its texts the column beside it.
    int hauteurConcue = 9000;
};

// Some windows use a wider margin for their texts (340 and 40), one a wider drawing.
inline constexpr ConstantesDisposition DispositionStandard{};
inline constexpr ConstantesDisposition DispositionMargeLarge{0.605, 340, 40};

// The places and sizes that the layout sets.
struct Disposition {
    int largeur = 0, hauteur = 0, gauche = 0, haut = 0;  // the window
    int largeurDessin = 0, hauteurDessin = 0;            // Picture1, at (0, 0)
    int gaucheVisage = 0;                                // Picture2.Left (its Top stays as designed)
    int largeurTextes = 0, gaucheTextes = 0, hautTextes = 0;  // Label1 to Label6
};

// The whole half of v: round half to even, then integer division by 2.
int DemiEntier(double v);

// The layout alone, from the screen height, the frame's width and the face box's
// width (twips). The window sits at Left 0 unless the frame is more than 120 twips
// wider than it. On a screen narrower than 4/3 of its height (5:4 monitors) the window
// would run past the frame's client area and cut off the texts of its right column:
// given that area's width (largeurClient > 0), the window is no wider than it, and
// then fills it from Left 0.
Disposition CalculerDisposition(int hauteurEcran, int largeurCadre, int largeurVisage,
                                const ConstantesDisposition& c = DispositionStandard, int largeurClient = 0);

// The screen height in twips as the layout reads it from the platform, and the width
// a maximized frame takes.
int HauteurEcranTwips();
int LargeurEcranDisponibleTwips();

// Scaled to the screen (plat::ScreenScaling): the factor that fits the screen the window
// is made for (c.hauteurConcue) into the frame's client area, given to the window; and
// the layout, from the client area as the window sees it (its own twips), so that the
// window fills that area's height and nothing is cut off. Without scaling: the layout
// from the screen height and the frame's width, as CalculerDisposition says.
Disposition PlacerFenetre(plat::Form& fenetre, int largeurVisage, const ConstantesDisposition& c = DispositionStandard);

// Lays the window out: its size and place (inside the frame it is a child of), the
// drawing box, the face box and the labels given (Label1 first: Top 1800; every
// label takes Label1's width and Left; the others keep their Top). The window's own additions
// (separators, answer boxes...) come after, from the returned values.
Disposition DisposerExercice(plat::Form& fenetre, plat::PictureBox& dessin, plat::PictureBox& visage,
                             std::initializer_list<plat::Label*> textes,
                             const ConstantesDisposition& c = DispositionStandard);

}  // namespace exercises
