#pragma once
// What the thermostat and contactor lessons share beside the kit's lesson format: both
// are linear lessons of rows (exercises::Etape) read by DeroulerLecon; each window says how
// it places its controls for each kind of row.
//
// Both lessons take their texts from the string table (TexteLangue), place themselves in
// the frame the same way and declare their rows once (DeclarerLecon); the window base
// runs them once per opening: a later activation (a page window closing over it, a
// switch of windows) only paints the background and the score again while the lesson
// goes on where it waits.
#include <QString>

#include "exercises/common/Etapes.h"
#include "exercises/common/FenetreExercice.h"

namespace plat {
class Control;
class Form;
}

namespace thermostat_contactor {

using exercises::Etape;
using exercises::Op;
using exercises::Place;
using exercises::StyleAttente;

// The picture box called Picture2 where an anchor may be a label or a picture.
inline constexpr int kAncreImage2 = -2;

// The pause of both lessons, ms.
inline constexpr int kPauseLecon = 1000;

// Places the lesson window in the exercise frame: as high as the screen and 4/3 as
// wide, centred when the frame is more than 120 twips wider, never wider than the
// frame's client area (then at Left 0). Returns the window's width.
int PlacerFenetreLecon(plat::Form& fenetre);

// The wait of both lessons: a press left from before it answers nothing, and a pause of
// one second follows it.
inline constexpr StyleAttente kAttente{.reglage = {.oublierAvant = true, .pauseApres = kPauseLecon}};

}  // namespace thermostat_contactor
