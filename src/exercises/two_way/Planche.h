#pragma once
// The wiring board of the two-way installation: twelve terminals (junction box, lamp,
// both commutators), the ten conductors it can lay with their routes, the answer to
// every pair of terminals on an empty board and the explanation pages of the wrong ones.
// Data for CablageBornes; whether a conductor may be laid over those already laid is the
// installation's rule (Montage.h).
#include <span>

#include "exercises/common/Cablage.h"
#include "exercises/two_way/Montage.h"

namespace two_way {

using exercises::Borne;
using exercises::Conducteur;
using exercises::Issue;
using exercises::PageErreur;

// Wire colours by index in the window's list.
// One colour per role: the lamp return, the phase switched by a common, is drawn apart
// from the phase that feeds it.
enum Couleur : uint8_t { CTerre, CNeutre, CPhase, CNavettes, CRetour };

// The explanation pages by index.
enum Page : int8_t { P6, P7, P8, P9, P10, P11, P12, P13, P14 };

std::span<const Borne> BornesVV();
std::span<const Conducteur> ConducteursVV();
// Row: the terminal pending; column: the terminal clicked second (CablageBornes's order).
std::span<const Issue> PairesVV();
std::span<const PageErreur> PagesVV();
// The page of a conductor the installation's rule refuses: how a two-way is wired, one
// traveller per traveller terminal, the phase on one common and the lamp return on the other.
inline constexpr Page kPageRegle = P14;

}  // namespace two_way
