#include "exercises/impulse_relay/Tableau.h"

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

int FilEntre(int a, int b) {
    if (a < 1 || b < 1 || a > kNbBornes || b > kNbBornes) return -1;
    const Issue& i = IssuePaire(a, b);
    return i.genre == Issue::Fil ? i.n : -1;
}

}  // namespace impulse_relay
