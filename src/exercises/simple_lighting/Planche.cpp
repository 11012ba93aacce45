#include "exercises/simple_lighting/Planche.h"

#include <iterator>

namespace simple_lighting {

using namespace exercises;

namespace {

enum : int8_t { A = 0, B = 1 };

// Terminals: zone on the drawing (twips), anchor slot and offset of the anchor. The
// terminals of the box and of the spot stand six pixels apart or more, so that a
// conductor leaving one of them keeps clear of the next.
constexpr Borne kBornes[] = {
    {1, "Image1", 2410, 600, 240, 165, A, 100, 90},    // earth, junction box
    {2, "Image2", 2410, 870, 240, 165, A, 200, 90},    // phase, junction box
    {3, "Image3", 2410, 1140, 240, 165, A, 110, 90},   // neutral, junction box
    {4, "Image4", 2430, 4800, 200, 160, B, 90, 80},    // switch
    {5, "Image5", 2540, 5290, 195, 165, B, 100, 100},  // switch
    {6, "Image6", 6480, 1785, 195, 165, B, 105, 45},   // earth, spot
    {7, "Image7", 6330, 2025, 195, 165, A, 90, 75},    // phase, spot (the lamp's return)
    {8, "Image8", 6180, 2265, 195, 165, B, 60, 75},    // neutral, spot
};

constexpr uint32_t bit(int k) { return 1u << k; }

// The routes keep conductors that are not joined apart: they never share a stretch or a
// point, keep clear of the terminals they do not end at, and cross only at right angles
// away from their bends and terminals. The earth runs along the top to the spot, the
// neutral below it and down to the spot's neutral from the left; the phase leaves the box
// to the right, clear of the neutral terminal, crosses the neutral square and goes down
// to the switch; the lamp return leaves the spot's phase terminal to the left, between the
// spot's earth and neutral terminals, crosses the neutral square and comes down right of
// the phase to either switch terminal, crossing the phase square when it lands on the
// upper one.
constexpr Pas kRoute1_6[] = {{4075, 0}};
constexpr Pas kRoute3_8[] = {{3480, 0}, {0, 1110}};
constexpr Pas kRoute2_4[] = {{190, 0}, {0, 3740}, {-280, 0}};
constexpr Pas kRoute2_5[] = {{190, 0}, {0, 4430}};
constexpr Pas kRoute4_7[] = {{-3420, 0}, {0, 2780}};
constexpr Pas kRoute5_7[] = {{-3420, 0}, {0, 3290}};

// One phase conductor and one return conductor, on different switch terminals. Earth
// and neutral placed again only end the selection; the others are refused.
constexpr Conducteur kConducteurs[] = {
    {1, 6, Terre, kRoute1_6, bit(F1_6), bit(F1_6), SiBloque::Rien},
    {3, 8, Neutre, kRoute3_8, bit(F3_8), bit(F3_8), SiBloque::Rien},
    {2, 4, Phase, kRoute2_4, bit(F2_4) | bit(F2_5) | bit(F4_7), bit(F2_4), SiBloque::Refus},
    {2, 5, Phase, kRoute2_5, bit(F2_4) | bit(F2_5) | bit(F5_7), bit(F2_5), SiBloque::Refus},
    {7, 4, Retour, kRoute4_7, bit(F2_4) | bit(F4_7) | bit(F5_7), bit(F4_7), SiBloque::Refus},
    {7, 5, Retour, kRoute5_7, bit(F2_5) | bit(F4_7) | bit(F5_7), bit(F5_7), SiBloque::Refus},
};

constexpr Issue D{Issue::Deselection}, S{Issue::CourtCircuit}, E{Issue::TerreNeutre}, R{Issue::Refus};
constexpr Issue W(int8_t k) { return {Issue::Fil, k}; }
// Once the earth reaches the spot, its earth terminal is the earth itself.
constexpr Issue ApresTerre(Issue::Genre g) { return {g, 0, F1_6, Issue::Refus}; }

// Row: the terminal clicked first; column: the second. Not symmetric: 2 then 6 is a short
// circuit only once the earth conductor is placed, 6 then 2 always.
constexpr Issue kPaires[] = {
    //       1      2      3      4      5      6                           7      8
    /* 1 */ D,     S,     E,     R,     R,     W(F1_6),                    R,     R,
    /* 2 */ S,     D,     S,     W(F2_4), W(F2_5), ApresTerre(Issue::CourtCircuit), R, R,
    /* 3 */ E,     S,     D,     R,     R,     ApresTerre(Issue::TerreNeutre), R,  W(F3_8),
    /* 4 */ R,     W(F2_4), R,   D,     R,     R,                          W(F4_7), R,
    /* 5 */ R,     W(F2_5), R,   R,     D,     R,                          W(F5_7), R,
    /* 6 */ W(F1_6), S,   R,     R,     R,     D,                          R,     R,
    /* 7 */ R,     R,     R,     W(F4_7), W(F5_7), R,                      D,     R,
    /* 8 */ R,     R,     W(F3_8), R,   R,     R,                          R,     D,
};
static_assert(std::size(kPaires) == std::size(kBornes) * std::size(kBornes));

}  // namespace

std::span<const Borne> BornesPlanche() { return kBornes; }
std::span<const Conducteur> ConducteursPlanche() { return kConducteurs; }
std::span<const Issue> PairesPlanche() { return kPaires; }

}  // namespace simple_lighting
