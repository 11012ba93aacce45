#include "exercises/impulse_relay/Tableau.h"

#include <initializer_list>

namespace impulse_relay {

const std::array<Borne, kNbBornes + 1> kBornes = {{
    {0, 0, 0},
    {1800, 610, 0},   // 1 earth, junction box
    {1800, 800, 1},   // 2 phase
    {1790, 960, 0},   // 3 neutral
    {1740, 1200, 1},  // 4 coil, command
    {2030, 1200, 0},  // 5 contact, phase in
    {1740, 1575, 2},  // 6 coil, neutral
    {2010, 1575, 0},  // 7 contact, switched phase out
    {3255, 1860, 2},  // 8 lamp 1 earth
    {3180, 1980, 1},  // 9 lamp 1 switched phase
    {3080, 2100, 1},  // 10 lamp 1 neutral
    {6000, 1840, 1},  // 11 lamp 2 earth
    {5920, 1960, 2},  // 12 lamp 2 switched phase
    {5820, 2100, 3},  // 13 lamp 2 neutral
    {7665, 4920, 0},  // 14 push button 3
    {7380, 4900, 0},  // 15
    {5040, 4910, 2},  // 16 push button 2
    {4740, 4910, 2},  // 17
    {1930, 4910, 3},  // 18 push button 1
    {1660, 4910, 3},  // 19
}};

const std::array<Extremites, kNbFils> kFils = {{
    {1, 8},   {1, 11},  {2, 5},   {2, 14},  {2, 15},  {2, 16},  {2, 17},  {2, 18},  {2, 19},  {3, 6},
    {3, 10},  {3, 13},  {4, 14},  {4, 15},  {4, 16},  {4, 17},  {4, 18},  {4, 19},  {6, 10},  {6, 13},
    {7, 9},   {7, 12},  {8, 11},  {9, 12},  {10, 13}, {14, 16}, {14, 17}, {14, 18}, {14, 19}, {15, 16},
    {15, 17}, {15, 18}, {15, 19}, {16, 18}, {16, 19}, {17, 18}, {17, 19},
}};

const std::array<Page, 11> kPages = {{
    {6, "CX_Inf6.rtf", 0.95f, 0.583f, 100},
    {7, "CX_Inf7.rtf", 0.59f, 0.32f, 100},
    {8, "CX_Inf8.rtf", 0.567f, 0.27f, 100},
    {10, "CX_Inf10.rtf", 0.795f, 0.33f, 100},
    {11, "CX_Inf11.rtf", 0.82f, 0.8f, 100},
    {12, "CX_Inf12.rtf", 0.594f, 0.47f, 100},
    {13, "CX_Inf13.rtf", 0.43f, 0.59f, 90},
    {17, "CX_Inf17.rtf", 0.46f, 0.55f, 100},
    {18, "CX_Inf18.rtf", 0.37f, 0.7f, 100},
    {19, "CX_Inf19.rtf", 0.535f, 0.48f, 100},
    {20, "CX_Inf20.rtf", 0.77f, 0.73f, 100},
}};

namespace {

// The explanation pages, row by row as the board's table lists them: terminal, page,
// partners. Each pair appears under both of its terminals; a test checks that the two
// agree.
struct Ligne {
    int8_t borne, page;
    std::initializer_list<int> avec;
};
#define BOUTONS 14, 15, 16, 17, 18, 19
const Ligne kLignes[] = {
    {1, 7, {10, 13}}, {1, 10, {6}}, {1, 12, {4, 9, 12}}, {1, 17, {5, 7, BOUTONS}},
    {2, 8, {10, 13}}, {2, 11, {4, 6, 9, 12}}, {2, 13, {8, 11}}, {2, 18, {7}},
    {3, 6, {5, 7, BOUTONS}}, {3, 7, {8, 11}}, {3, 8, {9, 12}}, {3, 18, {4}},
    {4, 10, {8, 11}}, {4, 11, {2}}, {4, 12, {1}}, {4, 18, {3}}, {4, 19, {5, 6, 7, 9, 10, 12, 13}},
    {5, 6, {3}}, {5, 8, {10, 13}}, {5, 10, {8, 11}}, {5, 17, {1}}, {5, 19, {4, 6, 7, 9, 12, BOUTONS}},
    {6, 10, {1, 8, 11}}, {6, 11, {2}}, {6, 19, {4, 5, 7, 9, 12}}, {6, 20, {BOUTONS}},
    {7, 6, {3}}, {7, 8, {10, 13}}, {7, 10, {8, 11}}, {7, 17, {1}}, {7, 18, {2}}, {7, 19, {4, 5, 6, BOUTONS}},
    {8, 7, {3}}, {8, 10, {4, 5, 6, 7, 9, 10, 12, 13}}, {8, 13, {2}}, {8, 17, {BOUTONS}},
    {9, 8, {3, 13}}, {9, 10, {8, 11}}, {9, 11, {2}}, {9, 12, {1}}, {9, 19, {4, 5, 6, 10, BOUTONS}},
    {10, 7, {1, 11}}, {10, 8, {2, 5, 7, 12}}, {10, 10, {8}}, {10, 19, {4, 9, BOUTONS}},
    {11, 7, {3, 10}}, {11, 10, {4, 5, 6, 7, 9, 12, 13}}, {11, 13, {2}}, {11, 17, {BOUTONS}},
    {12, 8, {3, 10}}, {12, 10, {8, 11}}, {12, 11, {2}}, {12, 12, {1}}, {12, 19, {4, 5, 6, 13, BOUTONS}},
    {13, 7, {1}}, {13, 8, {2, 5, 7, 9}}, {13, 10, {8, 11}}, {13, 19, {4, 12, BOUTONS}},
    {14, 6, {3}}, {14, 17, {1, 8, 11}}, {14, 19, {5, 7, 9, 10, 12, 13, 15}}, {14, 20, {6}},
    {15, 6, {3}}, {15, 17, {1, 8, 11}}, {15, 19, {5, 7, 9, 10, 12, 13, 14}}, {15, 20, {6}},
    {16, 6, {3}}, {16, 17, {1, 8, 11}}, {16, 19, {5, 7, 9, 10, 12, 13, 17}}, {16, 20, {6}},
    {17, 6, {3}}, {17, 17, {1, 8, 11}}, {17, 19, {5, 7, 9, 10, 12, 13, 16}}, {17, 20, {6}},
    {18, 6, {3}}, {18, 17, {1, 8, 11}}, {18, 19, {5, 7, 9, 10, 12, 13, 19}}, {18, 20, {6}},
    {19, 6, {3}}, {19, 17, {1, 8, 11}}, {19, 19, {5, 7, 9, 10, 12, 13, 18}}, {19, 20, {6}},
};
#undef BOUTONS

// Row t, column p: the answer with t clicked and p pending. Built once from the lines
// above, the conductors and the three short circuits.
struct Matrice {
    Issue m[kNbBornes + 1][kNbBornes + 1];
    Matrice() {
        for (auto& l : m)
            for (auto& c : l) c = {Issue::Info, 0};  // 0: no answer (a hole the tests catch)
        for (const Ligne& l : kLignes)
            for (int p : l.avec) m[l.borne][p] = {Issue::Info, l.page};
        for (int k = 0; k < kNbFils; ++k) {
            const auto [a, b] = kFils[static_cast<size_t>(k)];
            m[a][b] = m[b][a] = {Issue::Fil, static_cast<int8_t>(k)};
        }
        for (int a = 1; a <= 3; ++a)
            for (int b = 1; b <= 3; ++b)
                if (a != b) m[a][b] = {Issue::CourtCircuit, 0};
    }
};
const Matrice& matrice() {
    static const Matrice m;
    return m;
}

}  // namespace

int FilEntre(int a, int b) {
    if (a < 1 || b < 1 || a > kNbBornes || b > kNbBornes || a == b) return -1;
    const Issue i = matrice().m[a][b];
    return i.genre == Issue::Fil ? i.n : -1;
}

Issue IssuePaire(int a, int b) { return matrice().m[a][b]; }

const Page* PageNumero(int numero) {
    for (const Page& p : kPages)
        if (p.numero == numero) return &p;
    return nullptr;
}

}  // namespace impulse_relay
