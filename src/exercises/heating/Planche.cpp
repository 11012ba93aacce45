#include "exercises/heating/Planche.h"

#include <vector>

namespace heating {

using exercises::SiBloque;

namespace {

constexpr int8_t A = 0, B = 1, Aucun = -1;  // side of a terminal; Aucun: stores no end point

}  // namespace

// Zones over the screws of the drawing; the supply terminals and 38, 40 store no end point.
const std::array<Borne, kNbBornes> kBornes{{
    {1, "Im01_DcEn", 700, 750, 195, 195, Aucun, 0, 0},
    {2, "Im02_DcEp", 960, 750, 195, 195, Aucun, 0, 0},
    {3, "Im03_Dcv1En", 1300, 750, 200, 200, Aucun, 0, 0},
    {4, "Im04_Dcv1Ep", 1560, 750, 200, 200, Aucun, 0, 0},
    {5, "Im05_Dcv2En", 1900, 750, 200, 200, Aucun, 0, 0},
    {6, "Im06_Dcv2Ep", 2160, 750, 200, 200, Aucun, 0, 0},
    {7, "Im07_Dcv3En", 2500, 750, 200, 200, Aucun, 0, 0},
    {8, "Im08_Dcv3Ep", 2745, 750, 195, 195, Aucun, 0, 0},
    {9, "Im09_Dcv4En", 3095, 750, 195, 195, Aucun, 0, 0},
    {10, "Im10_Dcv4Ep", 3350, 750, 195, 195, Aucun, 0, 0},
    {11, "Im11_DcSn", 710, 1770, 200, 200, A, 100, 200},
    {12, "Im12_DcSp", 945, 1770, 200, 200, A, 100, 200},
    {13, "Im13_Dcv1Sn", 1310, 1770, 200, 200, A, 100, 200},
    {14, "Im14_Dcv1Sp", 1565, 1770, 200, 200, A, 100, 200},
    {15, "Im15_Dcv2Sn", 1900, 1770, 200, 200, A, 100, 200},
    {16, "Im16_Dcv2Sp", 2145, 1770, 195, 195, A, 100, 200},
    {17, "Im17_Dcv3Sn", 2510, 1770, 195, 195, A, 100, 200},
    {18, "Im18_Dcv3Sp", 2740, 1770, 200, 200, A, 100, 200},
    {19, "Im19_Dcv4Sn", 3090, 1770, 200, 200, A, 100, 200},
    {20, "Im20_Dcv4Sp", 3350, 1770, 195, 195, A, 100, 200},
    {21, "Im21_Cba", 705, 2600, 200, 200, A, 100, 0},
    {22, "Im22_CE1", 960, 2600, 195, 195, B, 60, 0},
    {23, "Im23_CE2", 1200, 2600, 195, 195, B, 100, 0},
    {24, "Im24_CE3", 1470, 2600, 200, 200, B, 100, 0},
    {25, "Im25_CE4", 1710, 2600, 195, 195, B, 100, 0},
    {26, "Im26_Cbb", 710, 3600, 195, 195, B, 100, 200},
    {27, "Im27_CS1", 960, 3600, 195, 195, A, 100, 200},
    {28, "Im28_CS2", 1200, 3600, 195, 195, A, 100, 200},
    {29, "Im29_CS3", 1470, 3600, 195, 195, A, 100, 200},
    {30, "Im30_CS4", 1720, 3600, 195, 195, A, 100, 200},
    {31, "Im31_Tt", 3060, 2580, 195, 580, A, 10, 0},
    {32, "Im32_Coc", 4980, 4240, 190, 190, B, 100, 0},
    {33, "Im33_Tgc", 5990, 4070, 195, 200, A, 100, 0},
    {34, "Im34_Tdc", 7000, 4050, 195, 195, A, 100, 0},
    {35, "Im35_CoNg", 4810, 4840, 195, 195, B, 100, 0},
    {36, "Im36_CoNd", 5160, 4840, 195, 195, B, 100, 200},
    {37, "Im37_Tgg", 5830, 5040, 200, 200, B, 100, 200},
    {38, "Im38_Tgd", 6120, 5040, 195, 195, Aucun, 0, 0},
    {39, "Im39_Tdg", 6870, 5040, 195, 195, B, 100, 200},
    {40, "Im40_Tdd", 7150, 5040, 195, 195, Aucun, 0, 0},
    {41, "Im41_C1dt", 910, 6650, 160, 300, B, 100, 0},
    {42, "Im42_C1dn", 1080, 6650, 155, 300, B, 60, 0},
    {43, "Im43_C1dp", 1210, 6650, 165, 300, B, 60, 0},
    {44, "Im44_C2dt", 3600, 6650, 165, 300, B, 60, 0},
    {45, "Im45_C2dn", 3750, 6650, 150, 300, B, 60, 0},
    {46, "Im46_C2dp", 3920, 6650, 165, 300, B, 60, 0},
    {47, "Im47_C3dt", 6280, 6650, 165, 300, B, 60, 0},
    {48, "Im48_C3dn", 6470, 6650, 150, 300, B, 60, 0},
    {49, "Im49_C3dp", 6600, 6650, 165, 300, B, 60, 0},
    {50, "Im50_C4dt", 8880, 6650, 165, 300, B, 60, 0},
    {51, "Im51_C4dn", 9040, 6650, 150, 300, B, 60, 0},
    {52, "Im52_C4dp", 9200, 6650, 165, 300, B, 60, 0},
}};

namespace {

// Routes: relative steps from the side-A end point; the last segment closes on the
// side-B end point. No two conductors that are not joined share a stretch or a point:
// each runs on a track of its own and crosses another only at right angles, away from
// the bends and the terminals of both. The phases of the four convector breakers step
// down and left to the contactor's inputs; the command circuit's neutral and phase, and
// the coil's terminal A1, go down the left of the contactor; the convectors' neutrals go
// down right of it, the earth conductors from the bottom of the earth bar. Under the
// thermostats, one height per conductor to the convectors, those of the farthest
// convector highest, so that a conductor never drops across a nearer one's route.
constexpr Pas r11_26[] = {{0, 180}, {-210, 0}, {0, 1650}};
constexpr Pas r12_32[] = {{0, 90}, {-645, 0}, {0, 1940}, {4680, 0}};
constexpr Pas r13_42[] = {{0, 90}, {690, 0}, {0, 3790}, {-960, 0}};
constexpr Pas r14_22[] = {{0, 180}, {-645, 0}};
constexpr Pas r15_45[] = {{0, 540}, {400, 0}, {0, 3070}, {1410, 0}};
constexpr Pas r16_23[] = {{0, 270}, {-945, 0}};
constexpr Pas r17_48[] = {{0, 4420}, {3920, 0}};
constexpr Pas r18_24[] = {{0, 360}, {-1270, 0}};
constexpr Pas r19_51[] = {{0, 90}, {-260, 0}, {0, 4060}, {6170, 0}};
constexpr Pas r20_25[] = {{0, 450}, {-1640, 0}};
constexpr Pas r21_37[] = {{-315, 0}, {0, 2800}, {5440, 0}};
constexpr Pas r21_39[] = {{-315, 0}, {0, 2800}, {6480, 0}};
constexpr Pas r27_43[] = {{0, 90}, {-140, 0}, {0, 2050}, {350, 0}};
constexpr Pas r28_46[] = {{0, 1690}, {2680, 0}};
constexpr Pas r29_49[] = {{0, 2500}, {5090, 0}};
constexpr Pas r30_52[] = {{0, 2230}, {7440, 0}};
constexpr Pas r31_41[] = {{0, 2600}, {-2080, 0}};
constexpr Pas r31_44[] = {{0, 2510}, {520, 0}};
constexpr Pas r31_47[] = {{0, 3320}, {3150, 0}};
constexpr Pas r31_50[] = {{0, 3050}, {5700, 0}};
constexpr Pas r33_35[] = {{0, -170}, {-1490, 0}, {0, 940}};
constexpr Pas r34_36[] = {{0, -240}, {-2590, 0}, {0, 1230}};

// Each conductor blocks only itself: laid once, its pair then answers "already done".
constexpr Conducteur fil(int16_t a, int16_t b, uint8_t couleur, std::span<const Pas> route, int k,
                         Pas decalageA = {0, 0}, Pas decalageB = {0, 0}) {
    return Conducteur{a, b, couleur, route, 1u << k, 1u << k, SiBloque::DejaFait, decalageA, decalageB};
}

}  // namespace

// The two conductors from coil terminal A1 run together until they part for their
// thermostats; the earth conductors leave the bottom of the earth bar side by side.
const std::array<Conducteur, kNbFils> kFils{{
    fil(11, 26, Neutre, r11_26, 0),
    fil(12, 32, Phase, r12_32, 1),
    fil(13, 42, Neutre, r13_42, 2),
    fil(14, 22, Phase, r14_22, 3),
    fil(15, 45, Neutre, r15_45, 4),
    fil(16, 23, Phase, r16_23, 5),
    fil(17, 48, Neutre, r17_48, 6),
    fil(18, 24, Phase, r18_24, 7),
    fil(19, 51, Neutre, r19_51, 8),
    fil(20, 25, Phase, r20_25, 9),
    fil(21, 37, Retour, r21_37, 10),
    fil(21, 39, Retour, r21_39, 11),
    fil(27, 43, Retour, r27_43, 12),
    fil(28, 46, Retour, r28_46, 13),
    fil(29, 49, Retour, r29_49, 14),
    fil(30, 52, Retour, r30_52, 15),
    fil(31, 41, Terre, r31_41, 16, {20, 580}),
    fil(31, 44, Terre, r31_44, 17, {70, 580}),
    fil(31, 47, Terre, r31_47, 18, {120, 580}),
    fil(31, 50, Terre, r31_50, 19, {170, 580}),
    fil(33, 35, Retour, r33_35, 20),
    fil(34, 36, Retour, r34_36, 21),
}};


// Every pair is wrong but the 22 that make a conductor, in either order.
std::span<const Issue> Paires() {
    static const std::array<Issue, kNbBornes * kNbBornes> table = [] {
        std::array<Issue, kNbBornes * kNbBornes> t{};
        t.fill(Issue{Issue::Erreur});
        for (size_t k = 0; k < kFils.size(); ++k) {
            const Conducteur& c = kFils[k];
            const Issue fil{Issue::Fil, static_cast<int8_t>(k)};
            t[static_cast<size_t>((c.depart - 1) * kNbBornes + (c.arrivee - 1))] = fil;
            t[static_cast<size_t>((c.arrivee - 1) * kNbBornes + (c.depart - 1))] = fil;
        }
        return t;
    }();
    return table;
}

bool BorneAlimentee(int T, const std::array<bool, kNbFils>& poses) {
    std::vector<Liaison> laids;
    for (size_t k = 0; k < kFils.size(); ++k)
        if (poses[k]) laids.push_back({kFils[k].depart, kFils[k].arrivee});
    return T >= 1 && T <= kNbBornes && BornesAlimentees(laids, kDisjoncteursFermes)[static_cast<size_t>(T)];
}

}  // namespace heating
