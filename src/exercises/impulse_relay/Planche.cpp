#include "exercises/impulse_relay/Planche.h"

#include <array>


namespace impulse_relay {

namespace {

using exercises::Issue;

// The explanation pages, row by row as the board's table lists them: terminal, page,
// partners. Each pair appears under both of its terminals; a test checks that the two
// agree.
struct Ligne {
    int8_t borne;
    Page page;
    std::array<int8_t, 12> avec;  // 0 ends the list
};
#define BOUTONS 14, 15, 16, 17, 18, 19
constexpr Ligne kLignes[] = {
    {1, P7, {10, 13}}, {1, P10, {6}}, {1, P12, {4, 9, 12}}, {1, P17, {5, 7, BOUTONS}},
    {2, P8, {10, 13}}, {2, P11, {4, 6, 9, 12}}, {2, P13, {8, 11}}, {2, P18, {7}},
    {3, P6, {5, 7, BOUTONS}}, {3, P7, {8, 11}}, {3, P8, {9, 12}}, {3, P18, {4}},
    {4, P10, {8, 11}}, {4, P11, {2}}, {4, P12, {1}}, {4, P18, {3}}, {4, P19, {5, 6, 7, 9, 10, 12, 13}},
    {5, P6, {3}}, {5, P8, {10, 13}}, {5, P10, {8, 11}}, {5, P17, {1}}, {5, P19, {4, 6, 7, 9, 12, BOUTONS}},
    {6, P10, {1, 8, 11}}, {6, P11, {2}}, {6, P19, {4, 5, 7, 9, 12}}, {6, P20, {BOUTONS}},
    {7, P6, {3}}, {7, P8, {10, 13}}, {7, P10, {8, 11}}, {7, P17, {1}}, {7, P18, {2}}, {7, P19, {4, 5, 6, BOUTONS}},
    {8, P7, {3}}, {8, P10, {4, 5, 6, 7, 9, 10, 12, 13}}, {8, P13, {2}}, {8, P17, {BOUTONS}},
    {9, P8, {3, 13}}, {9, P10, {8, 11}}, {9, P11, {2}}, {9, P12, {1}}, {9, P19, {4, 5, 6, 10, BOUTONS}},
    {10, P7, {1, 11}}, {10, P8, {2, 5, 7, 12}}, {10, P10, {8}}, {10, P19, {4, 9, BOUTONS}},
    {11, P7, {3, 10}}, {11, P10, {4, 5, 6, 7, 9, 12, 13}}, {11, P13, {2}}, {11, P17, {BOUTONS}},
    {12, P8, {3, 10}}, {12, P10, {8, 11}}, {12, P11, {2}}, {12, P12, {1}}, {12, P19, {4, 5, 6, 13, BOUTONS}},
    {13, P7, {1}}, {13, P8, {2, 5, 7, 9}}, {13, P10, {8, 11}}, {13, P19, {4, 12, BOUTONS}},
    {14, P6, {3}}, {14, P17, {1, 8, 11}}, {14, P19, {5, 7, 9, 10, 12, 13, 15}}, {14, P20, {6}},
    {15, P6, {3}}, {15, P17, {1, 8, 11}}, {15, P19, {5, 7, 9, 10, 12, 13, 14}}, {15, P20, {6}},
    {16, P6, {3}}, {16, P17, {1, 8, 11}}, {16, P19, {5, 7, 9, 10, 12, 13, 17}}, {16, P20, {6}},
    {17, P6, {3}}, {17, P17, {1, 8, 11}}, {17, P19, {5, 7, 9, 10, 12, 13, 16}}, {17, P20, {6}},
    {18, P6, {3}}, {18, P17, {1, 8, 11}}, {18, P19, {5, 7, 9, 10, 12, 13, 19}}, {18, P20, {6}},
    {19, P6, {3}}, {19, P17, {1, 8, 11}}, {19, P19, {5, 7, 9, 10, 12, 13, 18}}, {19, P20, {6}},
};
#undef BOUTONS

constexpr size_t Case(int a, int b) { return static_cast<size_t>((a - 1) * kNbBornes + (b - 1)); }

// Built from the lines above, the conductors, the three short circuits of the supply
// and the terminal clicked again. A pair no line names stays Erreur (a hole the tests catch).
constexpr std::array<Issue, kNbBornes * kNbBornes> kPaires = [] {
    std::array<Issue, kNbBornes * kNbBornes> m{};
    for (Issue& i : m) i = Issue{Issue::Erreur};
    for (const Ligne& l : kLignes)
        for (int8_t p : l.avec)
            if (p != 0) m[Case(p, l.borne)] = Issue{Issue::Info, l.page};
    for (int k = 0; k < kNbFils; ++k) {
        const Extremites e = kFils[static_cast<size_t>(k)];
        m[Case(e.a, e.b)] = m[Case(e.b, e.a)] = Issue{Issue::Fil, static_cast<int8_t>(k)};
    }
    for (int a = 1; a <= 3; ++a)
        for (int b = 1; b <= 3; ++b)
            if (a != b) m[Case(a, b)] = Issue{Issue::CourtCircuit};
    for (int t = 1; t <= kNbBornes; ++t) m[Case(t, t)] = Issue{Issue::Deselection};
    return m;
}();

}  // namespace

std::span<const Issue> Paires() { return kPaires; }

const Issue& IssuePaire(int a, int b) { return kPaires[Case(a, b)]; }

// ------------------------------------------------------------ routes and judge

namespace {

// The routes keep two conductors that may belong to different networks apart: each runs
// on a track of its own, and crosses another only at right angles, away from the bends
// and the terminals of both. Conductors joined at a terminal leave it side by side, each
// on its own track, and meet nowhere else, so that the trainee sees each land there.
// Each lamp's terminals stand in a column, earth, lamp return, neutral from the top; the
// conductors from one lamp to the other run straight across. The earth, the lamp return
// and the neutral come from the junction box and the relay on tracks of their own: to the
// first lamp from the left, to the second over the top (the earth) or round its right
// side (the lamp return, the neutral from the box); the relay's neutral comes from below
// the relay to each lamp's neutral terminal from below. The junction box's terminals
// stand apart, each conductor leaving it to the right on its own track; the phase drops
// straight onto the contact's 5.
// Below the lamps, eleven tracks, one for each run that may be drawn with the others:
// from the top, the phase and the coil command to push button 3, to push button 2, the
// phase to push button 1, then the conductors between push buttons 3 and 1, 2 and 1, 3
// and 2, and the coil command to push button 1. The phase comes down right of the relay,
// the coil command down its left side, one lane per push button each. On a push button's
// terminal, the conductors land side by side from above, the one from the highest track
// on the side it comes from, so that conductors joined there never cross: two that cross
// belong to different networks, at right angles, away from every bend and terminal.
constexpr Pas r1_8[] = {{1350, 0}, {0, 1380}};
constexpr Pas r1_11[] = {{4335, 0}};
constexpr Pas r3_6[] = {{465, 0}, {0, 1485}, {-465, 0}};
constexpr Pas r3_10[] = {{1095, 0}, {0, 1665}};
constexpr Pas r3_13[] = {{4785, 0}, {0, 1755}};
constexpr Pas r6_10[] = {{0, 645}, {1650, 0}};
constexpr Pas r6_13[] = {{0, 1095}, {4455, 0}};
constexpr Pas r7_9[] = {{1020, 0}};
constexpr Pas r7_12[] = {{735, 0}, {0, -1800}, {3660, 0}, {0, 1890}};
// The phase (from 2) and the coil command (from 4) to the push buttons: one lane per
// button from each, leaving its terminal side by side with the others; the lane to the
// farthest button turns first, so that the lanes never cross one another.
constexpr Pas r2_14[] = {{520, 0}, {0, 2355}, {5190, 0}};
constexpr Pas r2_15[] = {{520, 0}, {0, 2355}, {4830, 0}};
constexpr Pas r2_16[] = {{430, 0}, {0, 2565}, {2556, 0}};
constexpr Pas r2_17[] = {{430, 0}, {0, 2565}, {2196, 0}};
constexpr Pas r2_18[] = {{340, 0}, {0, 2775}, {-530, 0}};
constexpr Pas r2_19[] = {{340, 0}, {0, 2775}, {-890, 0}};
constexpr Pas r4_14[] = {{-210, 0}, {0, 1965}, {6255, 0}};
constexpr Pas r4_15[] = {{-210, 0}, {0, 1965}, {5895, 0}};
constexpr Pas r4_16[] = {{-300, 0}, {0, 2355}, {3621, 0}};
constexpr Pas r4_17[] = {{-300, 0}, {0, 2355}, {3261, 0}};
constexpr Pas r4_18[] = {{-390, 0}, {0, 3495}, {535, 0}};
constexpr Pas r4_19[] = {{-390, 0}, {0, 3495}, {175, 0}};
// Between push buttons: up from one terminal to the track of its pair of buttons, across,
// down to the other.
constexpr Pas r14_16[] = {{0, -420}, {-2454, 0}};
constexpr Pas r14_17[] = {{0, -420}, {-2814, 0}};
constexpr Pas r14_18[] = {{0, -1020}, {-5720, 0}};
constexpr Pas r14_19[] = {{0, -1020}, {-6080, 0}};
constexpr Pas r15_16[] = {{0, -250}, {-2094, 0}};
constexpr Pas r15_17[] = {{0, -250}, {-2454, 0}};
constexpr Pas r15_18[] = {{0, -850}, {-5360, 0}};
constexpr Pas r15_19[] = {{0, -850}, {-5720, 0}};
constexpr Pas r16_18[] = {{0, -710}, {-2906, 0}};
constexpr Pas r16_19[] = {{0, -710}, {-3266, 0}};
constexpr Pas r17_18[] = {{0, -560}, {-2546, 0}};
constexpr Pas r17_19[] = {{0, -560}, {-2906, 0}};

// In the order of the conductors.
const std::array<Route, kNbFils> kRoutes = {{
    {1, 8, r1_8, {0, 45}},
    {1, 11, r1_11, {0, -45}},
    {2, 5, {}, {-45, 0}, {-45, 0}},  // straight down to the contact
    {2, 14, r2_14, {45, -90}, {90, 0}},
    {2, 15, r2_15, {45, -90}, {90, 0}},
    {2, 16, r2_16, {45, 0}},
    {2, 17, r2_17, {45, 0}},
    {2, 18, r2_18, {45, 90}, {-90, 0}},
    {2, 19, r2_19, {45, 90}, {-90, 0}},
    {3, 6, r3_6, {0, 90}, {60, 0}},
    {3, 10, r3_10},
    {3, 13, r3_13, {0, -90}},
    {4, 14, r4_14, {0, 90}, {90, 0}},
    {4, 15, r4_15, {0, 90}, {90, 0}},
    {4, 16, r4_16},
    {4, 17, r4_17},
    {4, 18, r4_18, {0, -90}, {-90, 0}},
    {4, 19, r4_19, {0, -90}, {-90, 0}},
    {6, 10, r6_10},
    {6, 13, r6_13, {-60, 0}},
    {7, 9, r7_9, {0, 45}},
    {7, 12, r7_12, {0, -45}},
    {8, 11, {}},  // straight across, from one lamp to the other
    {9, 12, {}},
    {10, 13, {}},
    {14, 16, r14_16, {-90, 0}, {90, 0}},
    {14, 17, r14_17, {-90, 0}, {90, 0}},
    {14, 18, r14_18, {0, 0}},
    {14, 19, r14_19, {0, 0}},
    {15, 16, r15_16, {-90, 0}, {90, 0}},
    {15, 17, r15_17, {-90, 0}, {90, 0}},
    {15, 18, r15_18, {0, 0}},
    {15, 19, r15_19, {0, 0}},
    {16, 18, r16_18, {-90, 0}, {90, 0}},
    {16, 19, r16_19, {-90, 0}, {90, 0}},
    {17, 18, r17_18, {-90, 0}, {90, 0}},
    {17, 19, r17_19, {-90, 0}, {90, 0}},
}};

}  // namespace

const Route& RouteDe(int k, Teinte) { return kRoutes[static_cast<size_t>(k)]; }

QColor CouleurDe(Teinte t) {
    switch (t) {
        case Teinte::Vert: return exercises::kVertTerre;  // striped with kJauneTerre
        case Teinte::Rouge: return QColor(255, 0, 0);
        case Teinte::Noir: return QColor(0, 0, 0);
        case Teinte::Orange: return QColor(255, 128, 0);
        case Teinte::Bleu: return QColor(0, 0, 255);
    }
    return {};
}

exercises::Juge JugePlanche(Regles& regles) {
    using exercises::Accord;
    return {
        .issue = [](int P, int T) { return IssuePaire(P, T); },
        .poser =
            [&regles](int k, uint64_t poses) {
                if (!regles.juger(poses, k).accepte) return Accord{Accord::Refus};
                return Accord{.genre = Accord::Pose, .redessiner = !regles.recolores().empty()};
            },
        .dessin =
            [&regles](int k) {
                const Teinte t = regles.teinte(k);
                const Route& r = RouteDe(k, t);
                return exercises::Dessin{.depart = r.depart,
                                         .arrivee = r.arrivee,
                                         .route = r.pas,
                                         .couleur = CouleurDe(t),
                                         .decalageDepart = r.decalageDepart,
                                         .decalageArrivee = r.decalageArrivee,
                                         .terre = t == Teinte::Vert};
            },
        // The wire rules lay a conductor or refuse it, nothing else.
        .accords = [](int) { return static_cast<uint8_t>((1u << Accord::Pose) | (1u << Accord::Refus)); },
    };
}

}  // namespace impulse_relay
