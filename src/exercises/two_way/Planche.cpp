#include "exercises/two_way/Planche.h"

#include <array>

namespace two_way {
namespace {

using exercises::Pas;
using exercises::SiBloque;

enum : int8_t { A = 0, B = 1 };

// Zones on the drawing (twips); a terminal's anchor is its centre, halves rounded down.
// The box's terminals and the lamp's lie 4 px apart, one above the other: a conductor
// leaving one of them sideways keeps clear of its neighbours.
constexpr Borne borne(int n, const char* nom, int16_t g, int16_t h, int16_t l, int16_t ht, int8_t cote) {
    return {static_cast<int16_t>(n), nom, g, h, l, ht, cote, static_cast<int16_t>(l / 2), static_cast<int16_t>(ht / 2)};
}
constexpr Borne kBornes[] = {
    borne(BD_P, "ImgBD_P", 2565, 765, 240, 165, A),
    borne(BD_N, "ImgBD_N", 2565, 990, 240, 165, B),
    borne(BD_T, "ImgBD_T", 2565, 540, 240, 165, A),
    borne(VVg_C, "ImgVVg_C", 2390, 4820, 195, 165, B),
    borne(VVg_Ng, "ImgVVg_Ng", 2380, 5320, 195, 165, A),
    borne(VVg_Nd, "ImgVVg_Nd", 2580, 5320, 195, 165, A),
    borne(VVd_C, "ImgVVd_C", 7020, 4830, 150, 150, B),
    borne(VVd_Ng, "ImgVVd_Ng", 7020, 5330, 150, 150, B),
    borne(VVd_Nd, "ImgVVd_Nd", 7210, 5320, 150, 150, B),
    borne(Sp_P, "ImgSp_P", 4665, 1965, 150, 150, A),
    borne(Sp_N, "ImgSp_N", 4665, 2190, 150, 150, A),
    borne(Sp_T, "ImgSp_T", 4650, 1740, 195, 150, B),
};
static_assert(std::size(kBornes) == kNombreBornes);

// Routes, twips, each step from the end of the previous one. Two conductors that are not
// joined never share a stretch or a point, keep clear of the terminals they do not end at,
// and cross only at right angles away from their bends and terminals. The earth runs
// along the top and down onto the lamp's earth terminal, the neutral below it, leaving
// the lamp's neutral terminal to the left; the phase leaves the box to the right, clear
// of the neutral terminal, crosses the neutral square and goes down to either
// commutator's common from above; the lamp return comes up from either common and onto
// the side of the lamp's phase terminal, between the earth and neutral terminals. A
// commutator's travellers leave their terminals sideways, the left one's to the left and
// the right one's to the right, so that they climb clear of the common: those of the
// left terminals run highest, those of the right terminals below them, so that only a
// straight pair crosses, once, beside the right commutator, and all of them above the
// commutators' captions.
constexpr Pas kR1[] = {{-225, 0}, {0, -1193}};
constexpr Pas kR2[] = {{2062, 0}};
constexpr Pas kR3[] = {{270, 0}, {0, 2950}, {-468, 0}};
constexpr Pas kR4[] = {{270, 0}, {0, 2750}, {4140, 0}};
constexpr Pas kR5[] = {{-217, 0}, {0, -1402}, {4630, 0}, {0, 1405}};
constexpr Pas kR6[] = {{-217, 0}, {0, -1402}, {5055, 0}};
constexpr Pas kR7[] = {{0, -1202}, {4595, 0}};
constexpr Pas kR8[] = {{0, -1202}, {4080, 0}, {0, 1205}};
constexpr Pas kR9[] = {{0, -2862}};
constexpr Pas kR10[] = {{0, -2865}};
// A right traveller terminal's conductors climb from its right part, clear of the common.
constexpr Pas kDroiteG{43, 0}, kDroiteD{30, 0};

// A conductor blocks only itself: laid again it is "already done". Whether another one
// may join it is the installation's rule, judged before the board.
constexpr Conducteur fil(int k, uint8_t c, std::span<const Pas> r, Pas depart = {0, 0}, Pas arrivee = {0, 0}) {
    const uint32_t m = 1u << k;
    return {kExtremites[k].depart, kExtremites[k].arrivee, c, r, m, m, SiBloque::DejaFait, depart, arrivee};
}
constexpr Conducteur kConducteurs[] = {
    fil(W1_Neutre, CNeutre, kR1),   fil(W2_Terre, CTerre, kR2),     fil(W3_PhaseG, CPhase, kR3),
    fil(W4_PhaseD, CPhase, kR4),    fil(W5_NgNg, CNavettes, kR5),   fil(W6_NgNd, CNavettes, kR6, {}, kDroiteD),
    fil(W7_NdNd, CNavettes, kR7, kDroiteG, kDroiteD),               fil(W8_NdNg, CNavettes, kR8, kDroiteG),
    // The lamp return is drawn from the common to the lamp.
    fil(W9_RetourG, CRetour, kR9),  fil(W10_RetourD, CRetour, kR10),
};
static_assert(std::size(kConducteurs) == kNombreFils);

constexpr PageErreur kPages[] = {
    {"CX_Inf6.rtf", 0.95f, 0.583f, "Notify.wav"},  {"CX_Inf7.rtf", 0.59f, 0.32f, "Notify.wav"},
    {"CX_Inf8.rtf", 0.567f, 0.27f, "Notify.wav"},  {"CX_Inf9.rtf", 0.71f, 0.25f, "Chimes.wav"},
    {"CX_Inf10.rtf", 0.795f, 0.33f, "Notify.wav"}, {"CX_Inf11.rtf", 0.82f, 0.8f, "Chimes.wav"},
    {"CX_Inf12.rtf", 0.594f, 0.47f, "Notify.wav"}, {"CX_Inf13.rtf", 0.43f, 0.59f, "Chimes.wav"},
    // Wide enough for the whole page (the wiring in four steps and its schematic) to show
    // without scrolling.
    {"CX_Inf14.rtf", 0.6f, 1.08f, "Notify.wav"},
};

// The answers as the trainee meets them on an empty board: row the terminal clicked
// second, column the terminal pending. Not symmetric: a wrong pair is explained from the
// second terminal's point of view.
constexpr Issue S{Issue::Selection}, R{Issue::Refus}, CC{Issue::CourtCircuit};
constexpr Issue W(int8_t k) { return {Issue::Fil, k}; }
constexpr Issue I(int8_t p) { return {Issue::Info, p}; }
constexpr Issue kParClic[kNombreBornes][kNombreBornes] = {
    //            BD_P      BD_N      BD_T      VVg_C     VVg_Ng    VVg_Nd    VVd_C     VVd_Ng    VVd_Nd    Sp_P      Sp_N      Sp_T
    /* BD_P  */ {S,        CC,       CC,       W(W3_PhaseG), I(P9), I(P9),   W(W4_PhaseD), I(P9), I(P9),   I(P11),   I(P11),   I(P10)},
    /* BD_N  */ {CC,       S,        CC,       I(P6),    I(P6),    I(P6),    I(P6),    I(P6),    I(P6),    I(P8),    W(W1_Neutre), I(P7)},
    /* BD_T  */ {CC,       CC,       S,        I(P12),   I(P9),    I(P9),    I(P12),   I(P9),    I(P9),    I(P10),   I(P12),   W(W2_Terre)},
    /* VVg_C */ {W(W3_PhaseG), I(P6), I(P12),  S,        I(P9),    I(P9),    I(P14),   I(P9),    I(P9),    W(W9_RetourG), I(P8), R},
    /* VVg_Ng*/ {I(P14),   I(P6),    I(P12),   R,        S,        R,        R,        W(W5_NgNg), W(W6_NgNd), I(P14), I(P8),   I(P10)},
    /* VVg_Nd*/ {I(P14),   I(P6),    I(P12),   R,        R,        S,        R,        W(W8_NdNg), W(W7_NdNd), I(P14), I(P8),   I(P9)},
    /* VVd_C */ {W(W4_PhaseD), I(P6), I(P10),  R,        I(P9),    I(P9),    S,        I(P9),    I(P9),    W(W10_RetourD), I(P8), I(P10)},
    /* VVd_Ng*/ {I(P14),   I(P6),    I(P12),   I(P14),   W(W5_NgNg), W(W8_NdNg), I(P14), S,        R,        I(P14),   R,        R},
    /* VVd_Nd*/ {R,        R,        I(P12),   I(P14),   W(W6_NgNd), W(W7_NdNd), R,      R,        S,        R,        I(P8),    I(P10)},
    /* Sp_P  */ {I(P11),   I(P8),    R,        W(W9_RetourG), I(P9), I(P9),  W(W10_RetourD), I(P9), I(P9),  S,        R,        R},
    /* Sp_N  */ {I(P11),   W(W1_Neutre), I(P7), I(P8),   I(P9),    I(P9),    I(P8),    I(P9),    I(P9),    R,        S,        R},
    /* Sp_T  */ {I(P13),   I(P7),    W(W2_Terre), I(P10), I(P9),   I(P9),    I(P10),   I(P9),    I(P9),    R,        R,        S},
};

// CablageBornes reads the pending terminal's row.
constexpr std::array<Issue, kNombreBornes * kNombreBornes> transposer() {
    std::array<Issue, kNombreBornes * kNombreBornes> t{};
    for (int clic = 0; clic < kNombreBornes; ++clic)
        for (int attente = 0; attente < kNombreBornes; ++attente)
            t[static_cast<size_t>(attente * kNombreBornes + clic)] = kParClic[clic][attente];
    return t;
}
constexpr auto kPaires = transposer();

}  // namespace

std::span<const Borne> BornesVV() { return kBornes; }
std::span<const Conducteur> ConducteursVV() { return kConducteurs; }
std::span<const Issue> PairesVV() { return kPaires; }
std::span<const PageErreur> PagesVV() { return kPages; }

}  // namespace two_way
