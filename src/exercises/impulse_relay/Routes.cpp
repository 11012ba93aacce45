/*
 * Gives each of the 37 conductors its drawn path and wraps the rules as the board's judge. Each
 * Route pairs two terminals with a list of steps. kRoutes follows kFils order, so conductor k
 * normally draws with kRoutes[k], while 15-19 and 17-19 also have a second route picked by colour.
 * JugePlanche hands the board three callbacks: laying a conductor goes through the rules, and
 * drawing it reads the colour the rules gave it, then picks the route matching that colour.
 */
#include "exercises/impulse_relay/Routes.h"

#include <array>

namespace impulse_relay {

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
// For the feeds, the pairs in kRoutes put the button terminal first, the reverse of kFils order;
// the steps here follow that pairing.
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
// 15-19 and 17-19 each have two routes, r15_19r and r17_19r for red and the m variants for the
// other colour; RouteDe picks between them.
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
// Kept outside kRoutes so that kRoutes holds exactly one route per index, in kFils order.
const Route kRoute15_19Marron{15, 19, r15_19m};
const Route kRoute17_19Marron{17, 19, r17_19m};

}  // namespace

// Only 15-19 and 17-19 change route with colour; every other conductor uses kRoutes[k] whatever
// its colour. k must be a valid index, 0 to 36.
const Route& RouteDe(int k, Teinte t) {
    if (t == Teinte::Marron && k == FilEntre(15, 19)) return kRoute15_19Marron;
    if (t == Teinte::Marron && k == FilEntre(17, 19)) return kRoute17_19Marron;
    return kRoutes[static_cast<size_t>(k)];
}

QColor CouleurDe(Teinte t) {
    switch (t) {
        case Teinte::Vert: return QColor(16, 188, 16);
        case Teinte::Rouge: return QColor(255, 0, 0);
        case Teinte::Marron: return QColor(200, 100, 30);
        case Teinte::Bleu: return QColor(0, 0, 255);
    }
    return {};
}

// The callbacks capture regles by reference, so the Regles must outlive the returned Juge, and
// each one acts on that same rules state.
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
                // The colour is the one recorded for k when it was accepted, possibly changed
                // since by recolouring. Route and colour therefore always come from the same
                // value, so a redraw follows the latest colour.
                const Teinte t = regles.teinte(k);
                const Route& r = RouteDe(k, t);
                return exercises::Dessin{r.depart, r.arrivee, r.pas, CouleurDe(t)};
            },
    };
}

}  // namespace impulse_relay
