#include "exercises/heating/Planche.h"

#include <vector>

namespace heating {

using exercises::SiBloque;

namespace {

constexpr int8_t A = 0, B = 1, Aucun = -1;  // side of a terminal; Aucun: stores no end point

}  // namespace

// Zones centred on the screws of the drawing, where the conductors laid end; the supply
// terminals and 38, 40 store no end point.
const std::array<Borne, kNbBornes> kBornes{{
    {1, "Im01_DcEn", 4235, 720, 200, 200, Aucun, 0, 0},
    {2, "Im02_DcEp", 4505, 720, 200, 200, Aucun, 0, 0},
    {3, "Im03_Dcv1En", 1755, 720, 200, 200, Aucun, 0, 0},
    {4, "Im04_Dcv1Ep", 2025, 720, 200, 200, Aucun, 0, 0},
    {5, "Im05_Dcv2En", 2375, 720, 200, 200, Aucun, 0, 0},
    {6, "Im06_Dcv2Ep", 2645, 720, 200, 200, Aucun, 0, 0},
    {7, "Im07_Dcv3En", 2995, 720, 200, 200, Aucun, 0, 0},
    {8, "Im08_Dcv3Ep", 3265, 720, 200, 200, Aucun, 0, 0},
    {9, "Im09_Dcv4En", 3615, 720, 200, 200, Aucun, 0, 0},
    {10, "Im10_Dcv4Ep", 3885, 720, 200, 200, Aucun, 0, 0},
    {11, "Im11_DcSn", 4235, 1910, 200, 200, A, 100, 100},
    {12, "Im12_DcSp", 4505, 1910, 200, 200, A, 100, 100},
    {13, "Im13_Dcv1Sn", 1755, 1910, 200, 200, A, 100, 100},
    {14, "Im14_Dcv1Sp", 2025, 1910, 200, 200, A, 100, 100},
    {15, "Im15_Dcv2Sn", 2375, 1910, 200, 200, A, 100, 100},
    {16, "Im16_Dcv2Sp", 2645, 1910, 200, 200, A, 100, 100},
    {17, "Im17_Dcv3Sn", 2995, 1910, 200, 200, A, 100, 100},
    {18, "Im18_Dcv3Sp", 3265, 1910, 200, 200, A, 100, 100},
    {19, "Im19_Dcv4Sn", 3615, 1910, 200, 200, A, 100, 100},
    {20, "Im20_Dcv4Sp", 3885, 1910, 200, 200, A, 100, 100},
    {21, "Im21_Cba", 3025, 3480, 200, 200, A, 100, 100},
    {22, "Im22_CE1", 2025, 3480, 200, 200, B, 100, 100},
    {23, "Im23_CE2", 2275, 3480, 200, 200, B, 100, 100},
    {24, "Im24_CE3", 2525, 3480, 200, 200, B, 100, 100},
    {25, "Im25_CE4", 2775, 3480, 200, 200, B, 100, 100},
    {26, "Im26_Cbb", 3025, 4680, 200, 200, B, 100, 100},
    {27, "Im27_CS1", 2025, 4680, 200, 200, A, 100, 100},
    {28, "Im28_CS2", 2275, 4680, 200, 200, A, 100, 100},
    {29, "Im29_CS3", 2525, 4680, 200, 200, A, 100, 100},
    {30, "Im30_CS4", 2775, 4680, 200, 200, A, 100, 100},
    {31, "Im31_Tt", 200, 3000, 200, 600, A, 100, 300},
    {32, "Im32_Coc", 6980, 2805, 190, 190, B, 95, 95},
    {33, "Im33_Tgc", 5300, 2800, 200, 200, A, 100, 100},
    {34, "Im34_Tdc", 8600, 2800, 200, 200, A, 100, 100},
    {35, "Im35_CoNg", 6595, 3900, 200, 200, B, 100, 100},
    {36, "Im36_CoNd", 7355, 3900, 200, 200, B, 100, 100},
    {37, "Im37_Tgg", 5150, 4240, 200, 200, B, 100, 100},
    {38, "Im38_Tgd", 5450, 4240, 200, 200, Aucun, 0, 0},
    {39, "Im39_Tdg", 8450, 4240, 200, 200, B, 100, 100},
    {40, "Im40_Tdd", 8750, 4240, 200, 200, Aucun, 0, 0},
    {41, "Im41_C1dt", 3370, 7100, 160, 300, B, 80, 150},
    {42, "Im42_C1dn", 3620, 7100, 160, 300, B, 80, 150},
    {43, "Im43_C1dp", 3870, 7100, 160, 300, B, 80, 150},
    {44, "Im44_C2dt", 5220, 7100, 160, 300, B, 80, 150},
    {45, "Im45_C2dn", 5470, 7100, 160, 300, B, 80, 150},
    {46, "Im46_C2dp", 5720, 7100, 160, 300, B, 80, 150},
    {47, "Im47_C3dt", 7070, 7100, 160, 300, B, 80, 150},
    {48, "Im48_C3dn", 7320, 7100, 160, 300, B, 80, 150},
    {49, "Im49_C3dp", 7570, 7100, 160, 300, B, 80, 150},
    {50, "Im50_C4dt", 8920, 7100, 160, 300, B, 80, 150},
    {51, "Im51_C4dn", 9170, 7100, 160, 300, B, 80, 150},
    {52, "Im52_C4dp", 9420, 7100, 160, 300, B, 80, 150},
}};

namespace {

// Routes: relative steps from the side-A end point; the last segment closes on the side-B
// end point, straight down, up or across. The drawing is laid out so that every conductor
// keeps clear of the terminals it does not serve, two conductors that are not joined run
// apart and cross only at right angles, away from bends and terminals, and no two
// neutrals ever cross:
// - under the breakers, each convector's neutral steps left to a track of its own, left of
//   the contactor, and each phase steps left into its pole, the phases of the farther
//   breakers lower; the command circuit's breaker, on the right, feeds the selector and
//   the coil directly;
// - under the contactor, the runs to the convectors, one height each: those of the farthest
//   convector highest and, for each convector, its phase above its neutral above its
//   earth, so that no run drops across another of its kind; the earth conductors leave the
//   earth bar each from its own screw;
// - the 15 °C thermostat left of the selector, the 20 °C one right of it: the "réduit" and
//   "normal" conductors leave on opposite sides; the coil's two conductors leave terminal
//   A1 side by side and reach the thermostats from below.
constexpr Pas r11_26[] = {{0, 2770}};
constexpr Pas r12_32[] = {{0, 280}, {2470, 0}};
constexpr Pas r13_42[] = {{0, 280}, {-595, 0}, {0, 4460}, {2440, 0}};
constexpr Pas r15_45[] = {{0, 450}, {-1045, 0}, {0, 3780}, {4120, 0}};
constexpr Pas r16_23[] = {{0, 960}, {-370, 0}};
constexpr Pas r17_48[] = {{0, 620}, {-1495, 0}, {0, 3100}, {5800, 0}};
constexpr Pas r18_24[] = {{0, 1130}, {-740, 0}};
constexpr Pas r19_51[] = {{0, 790}, {-1945, 0}, {0, 2420}, {7480, 0}};
constexpr Pas r20_25[] = {{0, 1300}, {-1110, 0}};
constexpr Pas r21_37[] = {{1575, 0}, {0, 1180}, {550, 0}};
constexpr Pas r21_39[] = {{1405, 0}, {0, 1250}, {4020, 0}};
constexpr Pas r27_43[] = {{0, 1800}, {1825, 0}};
constexpr Pas r28_46[] = {{0, 1290}, {3425, 0}};
constexpr Pas r29_49[] = {{0, 780}, {5025, 0}};
constexpr Pas r30_52[] = {{0, 270}, {6625, 0}};
constexpr Pas r31_41[] = {{240, 0}, {0, 3410}, {2910, 0}};
constexpr Pas r31_44[] = {{410, 0}, {0, 3040}, {4590, 0}};
constexpr Pas r31_47[] = {{580, 0}, {0, 2670}, {6270, 0}};
constexpr Pas r31_50[] = {{750, 0}, {0, 2300}, {7950, 0}};
constexpr Pas r33_35[] = {{0, -350}, {750, 0}, {0, 1450}};
constexpr Pas r34_36[] = {{0, -350}, {-715, 0}, {0, 1450}};

constexpr std::span<const Pas> kDroit{};  // straight down from the breaker to its pole

// Each conductor blocks only itself: laid once, its pair then answers "already done".
constexpr Conducteur fil(int16_t a, int16_t b, uint8_t couleur, std::span<const Pas> route, int k,
                         Pas decalageA = {0, 0}, Pas decalageB = {0, 0}) {
    return Conducteur{a, b, couleur, route, 1u << k, 1u << k, SiBloque::DejaFait, decalageA, decalageB};
}

}  // namespace

// The coil's two conductors leave A1 50 twips above and below its screw; the earth
// conductors each leave their own screw of the earth bar.
const std::array<Conducteur, kNbFils> kFils{{
    fil(11, 26, Neutre, r11_26, 0),
    fil(12, 32, Phase, r12_32, 1),
    fil(13, 42, Neutre, r13_42, 2),
    fil(14, 22, Phase, kDroit, 3),
    fil(15, 45, Neutre, r15_45, 4),
    fil(16, 23, Phase, r16_23, 5),
    fil(17, 48, Neutre, r17_48, 6),
    fil(18, 24, Phase, r18_24, 7),
    fil(19, 51, Neutre, r19_51, 8),
    fil(20, 25, Phase, r20_25, 9),
    fil(21, 37, Retour, r21_37, 10, {0, -50}),
    fil(21, 39, Retour, r21_39, 11, {0, 50}),
    fil(27, 43, Puissance, r27_43, 12),
    fil(28, 46, Puissance, r28_46, 13),
    fil(29, 49, Puissance, r29_49, 14),
    fil(30, 52, Puissance, r30_52, 15),
    fil(31, 41, Terre, r31_41, 16, {0, 210}),
    fil(31, 44, Terre, r31_44, 17, {0, 70}),
    fil(31, 47, Terre, r31_47, 18, {0, -70}),
    fil(31, 50, Terre, r31_50, 19, {0, -210}),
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
