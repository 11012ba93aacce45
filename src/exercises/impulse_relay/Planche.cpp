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

// Supply, relay and lamps.
constexpr Pas r1_8[] = {{10, -10}, {1400, 0}, {0, 1020}};
constexpr Pas r1_11[] = {{4160, 0}, {0, 1010}};
constexpr Pas r2_5[] = {{0, -400}};
constexpr Pas r3_6[] = {{140, 0}, {0, 90}, {-380, 0}, {0, 630}, {190, 0}};
constexpr Pas r3_10[] = {{190, 0}, {0, -180}, {1120, 0}, {0, 1030}, {-40, 140}};
constexpr Pas r3_13[] = {{200, 0}, {0, -190}, {3860, 0}, {0, 1030}, {-40, 140}};
constexpr Pas r6_10[] = {{0, 120}, {540, 0}, {0, -910}, {810, 0}, {0, 1010}, {-20, 90}};
constexpr Pas r6_13[] = {{0, 100}, {520, 0}, {0, -910}, {3580, 0}, {0, 1010}, {-20, 90}};
constexpr Pas r7_9[] = {{0, 90}, {240, 0}, {0, -930}, {900, 0}, {0, 1060}};
constexpr Pas r7_12[] = {{0, 100}, {220, 0}, {0, -970}, {3670, 0}, {0, 1070}};
constexpr Pas r8_11[] = {{-40, -70}, {0, -1170}, {2740, 0}, {0, 1120}};
constexpr Pas r9_12[] = {{-20, -100}, {0, -1170}, {2740, 0}, {0, 1030}};
constexpr Pas r10_13[] = {{-40, -40}, {0, -100}, {60, -50}, {0, -1130}, {2740, 0}, {0, 1100}, {-20, 20}};
// The phase and the coil command to the push buttons.
constexpr Pas r2_14[] = {{-90, -100}, {0, -4170}, {-5420, 0}, {0, 140}};
constexpr Pas r2_15[] = {{100, -100}, {0, -4170}, {-5330, 0}, {0, 160}};
constexpr Pas r2_16[] = {{-100, -100}, {0, -4160}, {-2800, 0}, {0, 140}};
constexpr Pas r2_17[] = {{100, -100}, {0, -4150}, {-2680, 0}, {0, 130}};
constexpr Pas r2_18[] = {{-100, -100}, {0, -3100}, {400, 0}, {0, -910}};
constexpr Pas r2_19[] = {{100, -100}, {0, -3090}, {430, 0}, {0, -930}};
constexpr Pas r4_14[] = {{-90, -90}, {0, -4160}, {-5400, 0}, {0, 410}, {-430, 0}};
constexpr Pas r4_15[] = {{100, -90}, {0, -4140}, {-5300, 0}, {0, 420}, {-430, 0}};
constexpr Pas r4_16[] = {{-100, -100}, {0, -4100}, {-2770, 0}, {0, 390}, {-440, 0}};
constexpr Pas r4_17[] = {{100, -100}, {0, -4140}, {-2660, 0}, {0, 410}, {-440, 0}};
constexpr Pas r4_18[] = {{-100, -100}, {0, -3060}, {350, 0}, {0, -660}, {-430, 0}};
constexpr Pas r4_19[] = {{100, -100}, {0, -3100}, {-240, 0}, {0, -630}, {240, 0}};
// Between push buttons.
constexpr Pas r14_16[] = {{-100, -100}, {0, -4160}, {-2650, 0}, {0, 4140}};
constexpr Pas r14_17[] = {{-100, -100}, {0, -4120}, {-2690, 0}, {0, 4110}};
constexpr Pas r14_18[] = {{-110, -100}, {0, -4170}, {-5390, 0}, {0, 1070}, {-330, 0}, {0, 3040}};
constexpr Pas r14_19[] = {{-90, -100}, {0, -4160}, {-5390, 0}, {0, 1070}, {-410, 0}, {0, 3050}};
constexpr Pas r15_16[] = {{100, -100}, {0, -4050}, {-2560, 0}, {0, 4050}};
constexpr Pas r15_17[] = {{100, -100}, {0, -4050}, {-2600, 0}, {0, 4050}};
constexpr Pas r15_18[] = {{100, -100}, {0, -4110}, {-5250, 0}, {0, 1060}, {-400, 0}, {0, 3000}};
constexpr Pas r15_19r[] = {{100, -100}, {0, -4110}, {-5260, 0}, {0, 1030}, {-450, 0}, {0, 3040}};
constexpr Pas r15_19m[] = {{100, -100}, {0, -4060}, {-5240, 0}, {0, 980}, {-450, 0}, {0, 3040}};
constexpr Pas r16_18[] = {{-100, -100}, {0, -4060}, {-2710, 0}, {0, 980}, {-420, 0}, {0, 3050}};
constexpr Pas r16_19[] = {{-110, -100}, {0, -4090}, {-2740, 0}, {0, 1000}, {-430, 0}, {0, 3050}};
constexpr Pas r17_18[] = {{100, -100}, {0, -4060}, {-2600, 0}, {0, 990}, {-430, 0}, {0, 3050}};
constexpr Pas r17_19r[] = {{100, -100}, {0, -4120}, {-2630, 0}, {0, 1020}, {-430, 0}, {0, 3050}};
constexpr Pas r17_19m[] = {{100, -100}, {0, -4060}, {-2620, 0}, {0, 960}, {-440, 0}, {0, 3050}};

// In the order of the conductors; the red route of 15-19 and 17-19.
const std::array<Route, kNbFils> kRoutes = {{
    {1, 8, r1_8},    {1, 11, r1_11},  {5, 2, r2_5},    {14, 2, r2_14},  {15, 2, r2_15},  {16, 2, r2_16},
    {17, 2, r2_17},  {18, 2, r2_18},  {19, 2, r2_19},  {3, 6, r3_6},    {3, 10, r3_10},  {3, 13, r3_13},
    {14, 4, r4_14},  {15, 4, r4_15},  {16, 4, r4_16},  {17, 4, r4_17},  {18, 4, r4_18},  {19, 4, r4_19},
    {6, 10, r6_10},  {6, 13, r6_13},  {7, 9, r7_9},    {7, 12, r7_12},  {8, 11, r8_11},  {9, 12, r9_12},
    {10, 13, r10_13}, {14, 16, r14_16}, {14, 17, r14_17}, {14, 18, r14_18}, {14, 19, r14_19}, {15, 16, r15_16},
    {15, 17, r15_17}, {15, 18, r15_18}, {15, 19, r15_19r}, {16, 18, r16_18}, {16, 19, r16_19}, {17, 18, r17_18},
    {17, 19, r17_19r},
}};
const Route kRoute15_19Marron{15, 19, r15_19m};
const Route kRoute17_19Marron{17, 19, r17_19m};

}  // namespace

const Route& RouteDe(int k, Teinte t) {
    if (t == Teinte::Marron && k == FilEntre(15, 19)) return kRoute15_19Marron;
    if (t == Teinte::Marron && k == FilEntre(17, 19)) return kRoute17_19Marron;
    return kRoutes[static_cast<size_t>(k)];
}

QColor CouleurDe(Teinte t) {
    switch (t) {
        case Teinte::Vert: return exercises::kVertTerre;  // striped with kJauneTerre
        case Teinte::Rouge: return QColor(255, 0, 0);
        case Teinte::Marron: return QColor(200, 100, 30);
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
                return exercises::Dessin{.depart = r.depart, .arrivee = r.arrivee, .route = r.pas,
                                         .couleur = CouleurDe(t), .terre = t == Teinte::Vert};
            },
    };
}

}  // namespace impulse_relay
