#pragma once
// The board of the heating wiring: its 52 terminals, the 22 conductors the trainee lays
// (route and colour of each) and which pairs of terminals make them. Terminals 1 to 10,
// the supply side of the five breakers, are wired and live from the start; 38 and 40,
// the thermostats' unused contacts, belong to no conductor.
//
// Positions are twips of the board drawing. A terminal's end point, where its conductor
// attaches, is its zone's Left + dx, Top + dy: the screw in the middle of the zone; every
// conductor runs from its side-A terminal (anchor 0) to its side-B terminal (anchor 1).
#include <array>
#include <span>

#include "exercises/common/Cablage.h"
#include "exercises/heating/Installation.h"

namespace heating {

using exercises::Borne;
using exercises::Conducteur;
using exercises::Issue;
using exercises::Pas;

inline constexpr int kNbBornes = 52;
inline constexpr int kNbFils = 22;
static_assert(kNbBornes == kNbBornesTableau);

// The conductors' colours, by index: neutral, phase, the command's return (the selector's
// outputs and the thermostats to the coil), earth, and the switched power (the contactor's
// outputs to the convectors).
enum Couleur : uint8_t { Neutre, Phase, Retour, Terre, Puissance };

extern const std::array<Borne, kNbBornes> kBornes;
extern const std::array<Conducteur, kNbFils> kFils;

// The outcome of terminal T clicked with P pending (numbers 1 to 52), row P - 1.
std::span<const Issue> Paires();

// The five breakers (Com., Cnv.1 to Cnv.4) stay open while the trainee wires: nothing on
// this board closes them, and the drawing shows each one at O.
inline constexpr std::array<bool, kNbDisjoncteurs> kDisjoncteursFermes{};

// Terminal T is fed by the supply, with the conductors `poses` (by index of kFils) laid:
// touching it is a danger.
bool BorneAlimentee(int T, const std::array<bool, kNbFils>& poses);

}  // namespace heating
