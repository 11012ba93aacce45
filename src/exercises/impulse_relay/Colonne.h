#pragma once
// The text column of the impulse-relay windows: labels Label1 ... LabelN, 12-point bold,
// transparent, word-wrapped, as high as their text, white, hidden until the script shows
// them (the layout places them).
#include <vector>

namespace plat {
class Form;
class Label;
}  // namespace plat

namespace impulse_relay {

std::vector<plat::Label*> CreerColonne(plat::Form& fenetre, int n);

}  // namespace impulse_relay
