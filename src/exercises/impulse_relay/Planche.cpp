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
// the relay to each lamp's neutral terminal from below. Below the lamps, the push
// buttons' tracks, one height per terminal they start from: the phase from 2 comes down
// right of the relay to the highest track, the coil command from 4 down its left side to
// the lowest; a conductor between push buttons starts from its right-hand terminal on
// that terminal's track.
constexpr Pas r1_8[] = {{1350, 0}, {0, 1040}};
constexpr Pas r1_11[] = {{0, -190}, {4395, 0}};
constexpr Pas r2_5[] = {{375, 0}, {0, 415}};
constexpr Pas r3_6[] = {{535, 0}, {0, 780}, {-525, 0}};
constexpr Pas r3_10[] = {{1105, 0}, {0, 1260}};
constexpr Pas r3_13[] = {{4795, 0}, {0, 1320}};
constexpr Pas r6_10[] = {{0, 975}, {1650, 0}};
constexpr Pas r6_13[] = {{0, 1680}, {4455, 0}};
constexpr Pas r7_9[] = {{1020, 0}, {0, 330}};
constexpr Pas r7_12[] = {{705, 0}, {0, -1245}, {3690, 0}, {0, 1665}};
// The phase and the coil command to the push buttons.
constexpr Pas r2_14[] = {{675, 0}, {0, 2625}, {5190, 0}, {0, 1345}};
constexpr Pas r2_15[] = {{675, 0}, {0, 2625}, {4905, 0}, {0, 1325}};
constexpr Pas r2_16[] = {{675, 0}, {0, 2625}, {2565, 0}, {0, 1335}};
constexpr Pas r2_17[] = {{675, 0}, {0, 2625}, {2265, 0}, {0, 1335}};
constexpr Pas r2_18[] = {{675, 0}, {0, 2625}, {-545, 0}, {0, 1335}};
constexpr Pas r2_19[] = {{675, 0}, {0, 2625}, {-815, 0}, {0, 1335}};
constexpr Pas r4_14[] = {{-225, 0}, {0, 3225}, {6150, 0}, {0, 345}};
constexpr Pas r4_15[] = {{-225, 0}, {0, 3225}, {5865, 0}, {0, 325}};
constexpr Pas r4_16[] = {{-225, 0}, {0, 3225}, {3525, 0}, {0, 335}};
constexpr Pas r4_17[] = {{-225, 0}, {0, 3225}, {3225, 0}, {0, 335}};
constexpr Pas r4_18[] = {{-225, 0}, {0, 3225}, {415, 0}, {0, 335}};
constexpr Pas r4_19[] = {{-225, 0}, {0, 3225}, {145, 0}, {0, 335}};
// Between push buttons.
constexpr Pas r14_16[] = {{0, -1295}, {-2625, 0}, {0, 1135}};
constexpr Pas r14_17[] = {{0, -1295}, {-2925, 0}, {0, 1135}};
constexpr Pas r14_18[] = {{0, -1295}, {-5735, 0}, {0, 1135}};
constexpr Pas r14_19[] = {{0, -1295}, {-6005, 0}, {0, 1135}};
constexpr Pas r15_16[] = {{0, -1075}, {-2340, 0}, {0, 935}};
constexpr Pas r15_17[] = {{0, -1075}, {-2640, 0}, {0, 935}};
constexpr Pas r15_18[] = {{0, -1075}, {-5450, 0}, {0, 935}};
constexpr Pas r15_19[] = {{0, -1075}, {-5720, 0}, {0, 935}};
constexpr Pas r16_18[] = {{0, -885}, {-3110, 0}, {0, 735}};
constexpr Pas r16_19[] = {{0, -885}, {-3380, 0}, {0, 735}};
constexpr Pas r17_18[] = {{0, -685}, {-2810, 0}, {0, 535}};
constexpr Pas r17_19[] = {{0, -685}, {-3080, 0}, {0, 535}};

// In the order of the conductors.
const std::array<Route, kNbFils> kRoutes = {{
    {1, 8, r1_8, {0, 30}},
    {1, 11, r1_11, {-60, 0}},
    {2, 5, r2_5, {0, -15}},
    {2, 14, r2_14, {0, -15}},
    {2, 15, r2_15, {0, -15}},
    {2, 16, r2_16, {0, -15}},
    {2, 17, r2_17, {0, -15}},
    {2, 18, r2_18, {0, -15}},
    {2, 19, r2_19, {0, -15}},
    {3, 6, r3_6, {0, 60}, {60, 0}},
    {3, 10, r3_10},
    {3, 13, r3_13, {0, -60}},
    {4, 14, r4_14},
    {4, 15, r4_15},
    {4, 16, r4_16},
    {4, 17, r4_17},
    {4, 18, r4_18},
    {4, 19, r4_19},
    {6, 10, r6_10},
    {6, 13, r6_13, {-60, 0}},
    {7, 9, r7_9, {0, 45}},
    {7, 12, r7_12, {0, -45}},
    {8, 11, {}},  // straight across, from one lamp to the other
    {9, 12, {}},
    {10, 13, {}},
    {14, 16, r14_16},
    {14, 17, r14_17},
    {14, 18, r14_18},
    {14, 19, r14_19},
    {15, 16, r15_16},
    {15, 17, r15_17},
    {15, 18, r15_18},
    {15, 19, r15_19},
    {16, 18, r16_18},
    {16, 19, r16_19},
    {17, 18, r17_18},
    {17, 19, r17_19},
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
            [&regles](int k) {
                if (!regles.juger(k).accepte) return Accord{Accord::Refus};
                return Accord{.genre = Accord::Pose, .redessiner = !regles.recolores.empty()};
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
    };
}

}  // namespace impulse_relay
