#pragma once
// The impulse-relay wiring board as data: its 19 terminals on the drawing, the 37
// conductors the installation allows, and the answer to each of the 171 pairs of two
// different terminals (a conductor, a short circuit of the supply, or an explanation
// page).
//
// Terminals: junction box 1 earth, 2 phase, 3 neutral; relay 4 coil command, 5 contact
// in, 6 coil neutral, 7 contact out; lamp 1: 8 earth, 9 switched phase, 10 neutral;
// lamp 2: 11, 12, 13; push buttons 3 (14, 15), 2 (16, 17) and 1 (18, 19).
#include <array>
#include <cstddef>
#include <cstdint>

namespace impulse_relay {

constexpr int kNbBornes = 19;
constexpr int kNbFils = 37;
constexpr int kTailleBorne = 150;  // twips, square

// A terminal's click zone (twips on the drawing) and its anchor slot (0 A, 1 B, 2 C, 3 D).
struct Borne {
    int16_t gauche, haut;
    int8_t ancre;
};
extern const std::array<Borne, kNbBornes + 1> kBornes;  // index 1 to 19

// The 37 conductors in the order of their methods (Fil1_8 ... Fil17_19); a < b.
struct Extremites {
    int8_t a, b;
};
extern const std::array<Extremites, kNbFils> kFils;
// The conductor joining a and b (either order), or -1.
int FilEntre(int a, int b);
// The other terminal of the same push button (14-15, 16-17, 18-19), 0 for the rest.
constexpr int Partenaire(int t) { return t >= 14 && t <= 19 ? (t % 2 == 0 ? t + 1 : t - 1) : 0; }
// The first of the 12 conductors between push buttons (they come last).
constexpr int kPremierFilBoutons = 25;

// What a pair of two different terminals leads to.
struct Issue {
    enum Genre : uint8_t { Fil, CourtCircuit, Info };
    Genre genre;
    int8_t n;  // Fil: the conductor; Info: the page number (6 ... 20)
};
// The answer to terminals a and b (a != b, both 1 to 19), whichever came first.
Issue IssuePaire(int a, int b);

// An explanation page: its file, the page window's size factors and the pause before
// the notification sound.
struct Page {
    int8_t numero;
    const char* fichier;
    float largeur, hauteur;
    int16_t pauseMs;
};
extern const std::array<Page, 11> kPages;
const Page* PageNumero(int numero);

}  // namespace impulse_relay
