#pragma once
// The program's own string table: the French texts of the lessons, messages and
// titles, ids 100 to 422, and the program's own texts from 500 on (kPremierTextePropre).
// French is language offset 0, the only one that holds texts; callers add the offset
// themselves.
#include <QString>

namespace res {

// The program's own texts: the first id and the one after the last.
inline constexpr int kPremierTextePropre = 500;
inline constexpr int kFinTextesPropres = 505;

// The text of an id exactly as stored, leading spaces included; an empty string
// for an id that holds no text (outside 100..422 and the program's own, unused, or not yet written).
QString LoadResString(int id);
bool HasResString(int id);

}  // namespace res

using res::HasResString;
using res::LoadResString;
