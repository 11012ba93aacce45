#pragma once
// The text column of the impulse-relay windows: labels Label1 ... LabelN, 12-point bold,
// transparent, word-wrapped, as high as their text, white, hidden until the script shows
// them (the layout places them).
#include <vector>

#include "exercises/common/Disposition.h"

namespace plat {
class Form;
class Label;
}  // namespace plat

namespace impulse_relay {

std::vector<plat::Label*> CreerColonne(plat::Form& fenetre, int n);

// The layout of both windows: their drawings are 540 pixels wide, and the layout of a
// screen 670 pixels high holds them.
constexpr exercises::ConstantesDisposition kDisposition{0.605, 340, 40, 10050};

}  // namespace impulse_relay
