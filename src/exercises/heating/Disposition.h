#pragma once
// The layout of both heating windows: a wider drawing; the board (683 pixels) fits the
// layout of a 1024 x 768 screen.
#include "exercises/common/Disposition.h"

namespace heating {

constexpr exercises::ConstantesDisposition kDisposition{0.68, 310, 20, 11520};

}  // namespace heating
