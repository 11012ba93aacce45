#pragma once
// The wiring board of the single-switch installation: eight terminals (junction box,
// switch, spot), six conductors of which four make the installation, and the answer
// to every pair of terminals. Data for CablageBornes.
#include <cstdint>
#include <span>

#include "exercises/common/Cablage.h"

namespace simple_lighting {

// The conductors by index: the order of the installation's laid flags the board is given
// (Fil1_6, Fil3_8, Fil2_4, Fil2_5, Fil4_7, Fil5_7).
enum FilPlanche : int8_t { F1_6, F3_8, F2_4, F2_5, F4_7, F5_7 };
// Wire colours by index in the window's list: earth, neutral, phase, lamp return.
enum CouleurFil : uint8_t { Terre, Neutre, Phase, Retour };

std::span<const exercises::Borne> BornesPlanche();
std::span<const exercises::Conducteur> ConducteursPlanche();
// Row: the terminal clicked first; column: the second (CablageBornes's order).
std::span<const exercises::Issue> PairesPlanche();

}  // namespace simple_lighting
