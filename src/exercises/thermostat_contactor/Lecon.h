#pragma once
// What the thermostat and contactor lessons share: a lesson is a table of steps (a
// pause of one second, a text in a label, a picture, an animation, a wait for the
// trainee, controls hidden, the end) read in order by one routine; each window says
// how it places its controls for each kind of step.
//
// Both lessons take their texts by the bare string id, paint the exercise background,
// place themselves in the frame the same way, and run their script once per opening:
// a later activation (a page window closing over it, a switch of windows) only paints
// the background and the score again while the script goes on where it waits.
#include <cstdint>
#include <functional>
#include <span>

#include <QString>

namespace plat {
class Control;
class Form;
}

namespace thermostat_contactor {

enum class Op : uint8_t {
    Pause,      // one second (Temporiser)
    Texte,      // a string-table text into a label, placed, then shown
    Image,      // a picture file into a picture box, placed, then shown
    Animation,  // an animated picture (its file when given), placed, then shown
    Attente,    // the wait for the trainee (continue button or the tool bar's SUITE)
    Masquer,    // controls hidden (they keep their places)
    Montrer,    // a control shown again as it was
    Fin,        // the end: done flag, save, hand-over to the next lesson
};

// Where a step puts its control; each window reads the places it uses.
enum class Place : uint8_t {
    Garde,         // the control keeps its place
    Titre,         // the first text of the column: the column's place is set here
    Colonne,       // in the text column, under the label numbered one less
    Retrait,       // the same, indented (an item of a list)
    Centre,        // centred in the drawing panel
    CentreSous,    // centred, under the upper picture (or under the label `ancre`)
    ACote,         // beside the upper picture, level with its bottom
    Gauche,        // at Left = ecart in the panel
    Fixe,          // at the window's design place
    Panneau,       // a text in the panel, under the previous one
    PanneauTitre,  // the first text in the panel, at its top left corner
    Haut,          // centred at the top of the panel
};

// One step. `cible`: the label's number, the picture box's number (2, 3, 4) or the
// animation's (1). `ancre`: for a wait, the control under which the button goes (a
// label's number, or -2 for Picture2); for a placement under something, that thing.
struct Etape {
    Op op = Op::Pause;
    int cible = 0;
    int texte = 0;
    const char* fichier = nullptr;
    Place place = Place::Garde;
    int ecart = 0;        // gap above, in twips (or the Left, or a width taken off)
    bool gras = false;    // the label's text in bold from this step on
    int ancre = 0;
    int reference = 0;    // a wait: the label whose right edge places the button
    uint32_t masque = 0;  // Masquer: one bit per control, as each window numbers them
};

// The picture box called Picture2 where an anchor may be a label or a picture.
inline constexpr int kAncreImage2 = -2;

// Reads the steps in order: a pause is a one-second Temporiser, every other step is
// done by the window. Arret ends the lesson in any pause or wait (ArretScript): the
// steps after it, the end included, never run. True when the last step was reached.
bool DeroulerLecon(std::span<const Etape> etapes, const std::function<void(const Etape&)>& faire);

// The pause of both lessons.
inline constexpr int kPauseLecon = 1000;

// A string-table text by its bare id: these lessons add no language offset.
QString TexteLecon(int id);

// Places the lesson window in the exercise frame: as high as the screen and 4/3 as
// wide, centred when the frame is more than 120 twips wider, never wider than the
// frame's client area (then at Left 0). Returns the window's width.
int PlacerFenetreLecon(plat::Form& fenetre);

// The end of a wait of both lessons, once the button is shown and SUITE enabled:
// events are processed until the trainee goes on (the button or SUITE set Suite) or
// Arret, which ends the lesson (ArretScript); then the button is hidden, SUITE
// disabled, and a pause of one second follows.
void AttendreReponse(plat::Control& bouton);

// The exercise background of both lessons (violet at the top to blue at the bottom).
void PeindreFondLecon(plat::Form& fenetre);

}  // namespace thermostat_contactor
