#pragma once
// The program's own bitmaps, ids 101 to 122 (a voltmeter reading, the impulse relay's
// device pictures, the lamp and contact indicators, the alternating-current frames...).
// They ship in the program folder as "Ressources/<id>.bmp", each made by the part of
// the program that uses it from its drawing in assets/.
#include <QString>

#include "platform/Pictures.h"

namespace res {

constexpr int kPremierBitmap = 101;
constexpr int kDernierBitmap = 122;

// The file of a bitmap id, relative to the program folder; empty outside 101..122.
QString FichierBitmap(int id);

// The bitmap of an id; a null picture when the id is outside 101..122 or its file is
// missing or unreadable.
plat::Picture LoadResPicture(int id);

}  // namespace res

using res::LoadResPicture;
