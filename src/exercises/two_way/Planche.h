#pragma once
// The wiring board of the two-way installation: twelve terminals (junction box, lamp,
// both commutators), ten accepted wires in six positions, the answer to every pair of
// terminals and the explanation pages of the wrong ones. Data for CablageBornes.
#include <span>

#include "exercises/common/Cablage.h"

namespace two_way {

using exercises::Borne;
using exercises::Conducteur;
using exercises::Issue;
using exercises::PageErreur;

// Terminals, numbered in table order; their click zones are named after them ("ImgBD_P").
enum NumBorne : int {
    BD_P = 1, BD_N, BD_T,     // junction box: phase, neutral, earth
    VVg_C, VVg_Ng, VVg_Nd,    // left commutator: common, travellers
    VVd_C, VVd_Ng, VVd_Nd,    // right commutator
    Sp_P, Sp_N, Sp_T,         // lamp: switched phase (return), neutral, earth
};
inline constexpr int kNombreBornes = 12;

// The wires by index (0 = wire 1), in the order of the window's flags.
enum Fil : int8_t {
    W1_Neutre, W2_Terre, W3_PhaseG, W4_PhaseD, W5_NgNg, W6_NgNd, W7_NdNd, W8_NdNg, W9_RetourG, W10_RetourD
};
// Wire colours by index in the window's list.
enum Couleur : uint8_t { CTerre, CNeutre, CPhase, CNavettes };

// The explanation pages by index.
enum Page : int8_t { P6, P7, P8, P9, P10, P11, P12, P13, P14 };

std::span<const Borne> BornesVV();
std::span<const Conducteur> ConducteursVV();
// Row: the terminal pending; column: the terminal clicked second (CablageBornes's order).
std::span<const Issue> PairesVV();
std::span<const PageErreur> PagesVV();

}  // namespace two_way
