/*
 * Implements the wire rules in two layers. regles() holds one row per conductor in kFils order,
 * and selonTables reads that row against the flags relie_ and the side values cotes_ to give a
 * verdict and a colour. selonInstallation looks only at the laid bits: the new conductor must
 * close no loop, and some push-button layout must keep every laid conductor inside one network.
 * juger always runs the tables first, so a button conductor's side value is written in both modes,
 * then lets the installation rule override the verdict under Arbitre::Installation. accepter then
 * updates flags and colours and, in that mode, realigns the button colours with one layout.
 */
#include "exercises/impulse_relay/Regles.h"

#include <bit>
#include <functional>
#include <initializer_list>
#include <unordered_set>
#include <utility>
#include <vector>

namespace impulse_relay {

namespace {

// ---------------------------------------------------------------- the tables as data

// One term of a refusal condition. `own` is the colour a conductor between push buttons
// takes at this try.
struct Terme {
    // How selonTables tests each kind of term. own stays Vide outside the conductors between
    // buttons, so there OwnEgal is always false and OwnDiff always true.
    enum Genre : uint8_t {
        Relie,       // flag a-b set
        NonRelie,    // flag a-b clear
        OwnEgal,     // own = side value of a-b
        OwnDiff,     // own <> side value of a-b
        OwnRouge,    // own = Rouge (or Rouge2, its copy)
        OwnMarron,   // own = Marron
        CoteRouge,   // side value of a-b holds Rouge
    };
    Genre g;
    // The conductor a-b that the term reads; OwnRouge and OwnMarron leave both at 0 and ignore
    // them.
    int8_t a = 0, b = 0;
};
// A refusal condition: all of its terms hold.
using Condition = std::vector<Terme>;

// Shorthands for the rows below: R(2, 17) holds when 2-17 is flagged, N when it is not, and CR(14,
// 19) when the side value of 14-19 is Rouge.
constexpr Terme R(int a, int b) { return {Terme::Relie, static_cast<int8_t>(a), static_cast<int8_t>(b)}; }
constexpr Terme N(int a, int b) { return {Terme::NonRelie, static_cast<int8_t>(a), static_cast<int8_t>(b)}; }
constexpr Terme EQ(int a, int b) { return {Terme::OwnEgal, static_cast<int8_t>(a), static_cast<int8_t>(b)}; }
constexpr Terme NE(int a, int b) { return {Terme::OwnDiff, static_cast<int8_t>(a), static_cast<int8_t>(b)}; }
constexpr Terme CR(int a, int b) { return {Terme::CoteRouge, static_cast<int8_t>(a), static_cast<int8_t>(b)}; }
constexpr Terme OWN_ROUGE{Terme::OwnRouge};
constexpr Terme OWN_MARRON{Terme::OwnMarron};

// How a feed rule tests a conductor between push buttons: on its side value alone, or
// on its flag and side value.
enum class Test : uint8_t { Valeur, FlagEtValeur };

// One row of the tables. For a button conductor whose side no feed decides, chaine lists the
// conductors whose side it borrows, and the first flagged one wins; when none is flagged, any
// Rouge conductor in listeRouge makes it Marron, otherwise it is Rouge.
struct RegleFil {
    Teinte teinte;                 // drawing colour (the feeds and the supply/lamp conductors)
    std::vector<Condition> refus;  // refused when any holds (besides the fixed steps)
    // For a feed P-t: a button conductor at t (enT) or at t's partner (enPartenaire) blocks the
    // feed on its side value alone (Valeur), or only when it is also flagged (FlagEtValeur).
    Test enT = Test::Valeur, enPartenaire = Test::Valeur;  // feeds only
    bool marque = false;           // between buttons: a refusal above marks a contradiction
    std::vector<std::pair<int, int>> chaine{};  // between buttons: the chain, in order
    std::vector<std::pair<int, int>> listeRouge{};
};

// Built on first call. Row k is read for kFils[k], so the rows must keep kFils order exactly; each
// trailing comment names its pair.
const std::array<RegleFil, kNbFils>& regles() {
    using V = Teinte;
    static const std::array<RegleFil, kNbFils> t = {{
        // supply, relay and lamps: the third conductor of a triangle is refused; the
        // neutral rules test exactly these combinations
        {V::Vert, {{R(1, 11), R(8, 11)}}},                                     // 1-8
        {V::Vert, {{R(1, 8), R(8, 11)}}},                                      // 1-11
        {V::Rouge, {}},                                                        // 2-5
        {V::Rouge, {}},                                                        // 2-14
        {V::Rouge, {{R(2, 17), R(15, 17)}}},                                   // 2-15
        {V::Rouge,                                                             // 2-16
         {{R(2, 14), R(14, 18), R(16, 18)}, {R(2, 14), R(14, 16)}, {R(2, 15), R(15, 16)},
          {R(2, 18), R(16, 18)}, {R(2, 19), R(16, 19)}},
         Test::FlagEtValeur, Test::FlagEtValeur},
        {V::Rouge, {}},                                                        // 2-17
        {V::Rouge, {{CR(14, 19)}}, Test::FlagEtValeur, Test::FlagEtValeur},    // 2-18
        {V::Rouge, {{CR(14, 18)}}, Test::FlagEtValeur, Test::FlagEtValeur},    // 2-19
        {V::Bleu,                                                              // 3-6
         {{R(6, 10), R(3, 10), N(6, 13)}, {R(6, 13), R(3, 13), N(6, 10)},
          {R(6, 10), R(3, 10), R(6, 13), R(3, 13)}}},
        {V::Bleu, {{R(6, 10), R(3, 6)}, {R(10, 13), R(3, 13)}}},               // 3-10
        {V::Bleu, {{R(6, 13), R(3, 6)}, {R(3, 10), R(10, 13)}}},               // 3-13
        {V::Noir, {{R(4, 19), R(17, 19), R(14, 17)}}},                         // 4-14
        {V::Noir, {}},                                                         // 4-15
        {V::Noir, {{R(4, 14), R(14, 19), R(16, 19)}}},                         // 4-16
        {V::Noir, {{R(4, 14), R(14, 17)}}},                                    // 4-17
        {V::Noir,                                                              // 4-18
         {{R(4, 14), R(14, 18)}, {R(4, 15), R(15, 18)}, {R(4, 16), R(16, 18)}, {R(4, 17), R(17, 18)}}},
        {V::Noir, {}},                                                         // 4-19
        {V::Bleu, {{R(3, 10)}}},                                               // 6-10
        {V::Bleu, {{R(3, 13), R(3, 6)}, {R(3, 10), R(10, 13)}}},               // 6-13
        {V::Orange, {{R(7, 12), R(9, 12)}}},                                   // 7-9
        {V::Orange, {{R(7, 9), R(9, 12)}}},                                    // 7-12
        {V::Vert, {{R(1, 8), R(1, 11)}}},                                      // 8-11
        {V::Orange, {{R(7, 9), R(7, 12)}}},                                    // 9-12
        {V::Bleu, {{R(3, 10), R(3, 13)}, {R(6, 10), R(6, 13)}, {R(3, 13), R(3, 6), R(6, 10)}}},  // 10-13
        // between push buttons: further refusals, chain and Rouge list
        {V::Rouge,  // 14-16
         {{R(16, 18), NE(16, 18)}, {R(14, 18), R(16, 18)}, {R(2, 16), R(14, 19), R(16, 19)}, {R(2, 15), CR(16, 19)}},
         Test::Valeur, Test::Valeur, true,
         {{14, 18}, {14, 19}, {16, 18}, {16, 19}},
         {{15, 17}, {15, 18}, {15, 19}, {17, 18}, {17, 19}}},
        {V::Rouge,  // 14-17
         {{R(2, 17), R(4, 14)}, {R(4, 14), R(4, 16)}, {R(4, 16), OWN_MARRON}, {EQ(16, 19)}, {EQ(15, 18)}},
         Test::Valeur, Test::Valeur, false,
         {{14, 18}, {14, 19}, {17, 18}, {17, 19}},
         {{15, 16}}},
        {V::Rouge,  // 14-18
         {{R(2, 14), R(2, 17), R(17, 19)}, {R(17, 19), EQ(17, 19)}, {R(17, 18), NE(17, 18)}, {R(14, 16), NE(14, 16)}},
         Test::Valeur, Test::Valeur, true,
         {{14, 16}, {16, 18}, {14, 17}, {17, 18}},
         {{15, 19}}},
        {V::Rouge,  // 14-19
         {{R(4, 14), R(2, 19)}, {R(4, 14), R(4, 18)}, {R(14, 16), R(16, 19)}, {R(2, 16), R(2, 19), R(15, 16)},
          {R(2, 16), R(2, 19), R(14, 16)}, {R(17, 18), EQ(17, 18)}, {R(16, 19), NE(16, 19)}, {R(17, 19), NE(17, 19)}},
         Test::Valeur, Test::Valeur, false,
         {{14, 16}, {16, 19}, {14, 17}, {17, 19}},
         {{15, 16}, {15, 17}, {15, 18}, {16, 18}, {17, 18}}},
        {V::Rouge,  // 15-16
         {{R(14, 19), EQ(14, 19)}, {R(2, 14), OWN_ROUGE}},
         Test::Valeur, Test::Valeur, true,
         {{15, 18}, {15, 19}, {16, 18}, {16, 19}},
         {{14, 17}, {14, 18}, {14, 19}, {17, 18}, {17, 19}}},
        {V::Rouge,  // 15-17
         {{R(2, 14), R(2, 17)}, {R(15, 19), R(17, 19)}, {R(15, 18), NE(15, 18)}, {R(17, 18), NE(17, 18)}},
         Test::Valeur, Test::Valeur, false,
         {{15, 18}, {15, 19}, {17, 18}, {17, 19}},
         {{14, 16}, {14, 18}, {14, 19}, {16, 18}, {16, 19}}},
        {V::Rouge,  // 15-18
         {{R(2, 15), R(4, 18)}, {R(2, 18), R(4, 15)}, {R(4, 14), OWN_MARRON}, {R(17, 18), NE(17, 18)},
          {EQ(17, 19)}, {EQ(16, 19)}, {EQ(14, 16)}, {EQ(14, 17)}, {EQ(14, 19)}},
         Test::Valeur, Test::Valeur, false,
         {{15, 16}, {15, 17}, {16, 18}, {17, 18}},
         {{14, 16}, {14, 17}, {14, 19}, {16, 19}, {17, 19}}},
        {V::Rouge,  // 15-19
         {{R(17, 19), NE(17, 19)}, {R(2, 19), R(2, 14)}, {R(2, 15), R(15, 16), R(16, 19)}, {R(15, 17), R(17, 19)}},
         Test::Valeur, Test::Valeur, false,
         {{15, 16}, {15, 17}, {16, 19}, {17, 19}},
         {{14, 16}, {14, 17}, {14, 18}, {16, 18}, {17, 18}}},
        {V::Rouge,  // 16-18
         {{R(14, 16), R(14, 18)}, {R(15, 16), R(15, 18)}, {R(4, 14), R(14, 18), R(4, 16)}},
         Test::Valeur, Test::Valeur, false,
         {{14, 16}, {15, 16}, {14, 18}, {15, 18}},
         {{14, 17}, {15, 17}, {17, 19}, {14, 19}, {15, 19}}},
        {V::Rouge,  // 16-19
         {{R(14, 17), R(14, 19)}, {R(14, 18), EQ(14, 18)}, {R(14, 16), R(14, 19)}, {R(2, 15), R(15, 16), R(2, 19)}},
         Test::Valeur, Test::Valeur, true,
         {{14, 16}, {15, 16}, {14, 19}, {15, 19}},
         {{14, 17}, {15, 17}, {17, 18}, {14, 18}, {15, 18}}},
        {V::Rouge,  // 17-18
         {{EQ(14, 16)}, {EQ(15, 16)}, {EQ(16, 19)}, {EQ(15, 19)}, {R(2, 17), R(4, 18)}, {R(4, 17), R(2, 18)}},
         Test::Valeur, Test::Valeur, false,
         {{14, 17}, {15, 17}, {14, 18}, {15, 18}},
         {{14, 16}, {15, 16}, {16, 19}, {14, 19}, {15, 19}}},
        {V::Rouge,  // 17-19
         {{R(14, 17), R(14, 19)}, {R(15, 17), R(15, 19)}},
         Test::Valeur, Test::Valeur, false,
         {{14, 17}, {15, 17}, {14, 19}, {15, 19}},
         {{14, 16}, {15, 16}, {16, 18}, {14, 18}, {15, 18}}},
    }};
    return t;
}

// Indices 25 to 36: kFils lists the 12 conductors between buttons last.
bool estBoutons(int k) { return k >= kPremierFilBoutons; }
// This gives indices 3 to 8 and 12 to 17. 2-5 is excluded because its b is 5.
bool estAlimentation(int k) {  // 2-14 ... 2-19 and 4-14 ... 4-19
    const auto [a, b] = kFils[static_cast<size_t>(k)];
    return (a == 2 || a == 4) && b >= 14;
}
// Every drawing colour except Rouge maps to the coil side, so Noir gives Marron.
constexpr Cote versCote(Teinte t) { return t == Teinte::Rouge ? Cote::Rouge : Cote::Marron; }
// Only called on a colour side: Marron gives Noir, anything else Rouge.
constexpr Teinte versTeinte(Cote c) { return c == Cote::Marron ? Teinte::Noir : Teinte::Rouge; }
bool estCouleur(Cote c) { return c == Cote::Rouge || c == Cote::Marron; }

// The conductors between buttons that end at push-button terminal t.
std::vector<int> filsBoutonsEn(int t) {
    // For t = 14 this gives 14-16, 14-17, 14-18 and 14-19. Each button terminal meets the four
    // terminals of the two other buttons, so the list always has four entries for 14 to 19.
    std::vector<int> r;
    for (int k = kPremierFilBoutons; k < kNbFils; ++k)
        if (kFils[static_cast<size_t>(k)].a == t || kFils[static_cast<size_t>(k)].b == t) r.push_back(k);
    return r;
}
int autreBout(int k, int t) {
    const auto [a, b] = kFils[static_cast<size_t>(k)];
    // Assumes t is an end of k; for any other t it returns a.
    return a == t ? b : a;
}

// ---------------------------------------------------------------- networks

constexpr int8_t kReseauFixe[kNbBornes + 1] = {-1, 0, 3, 1, 4, 3, 1, 2, 0, 2, 1, 0, 2, 1};

// For each layout L, bit k is set when both ends of conductor k fall in one network; all 37
// conductors fit in 64 bits. A set of laid conductors fits L exactly when none of its bits lies
// outside m[L].
struct Internes {
    std::array<uint64_t, 8> m{};
    Internes() {
        for (int L = 0; L < 8; ++L)
            for (int k = 0; k < kNbFils; ++k)
                if (Reseau(kFils[static_cast<size_t>(k)].a, L) == Reseau(kFils[static_cast<size_t>(k)].b, L))
                    m[static_cast<size_t>(L)] |= uint64_t{1} << k;
    }
};
const Internes& internes() {
    // Computed once, on first use, since Reseau never changes.
    static const Internes i;
    return i;
}

// Conductor k is among the conductors `poses` (bit k).
constexpr bool estPose(uint64_t poses, int k) { return ((poses >> k) & 1u) != 0; }

}  // namespace

// Unites the two ends of each laid conductor, so two terminals share a class when a chain of laid
// conductors joins them.
Partition partitionDe(uint64_t poses) {
    Partition P;
    for (int k = 0; k < kNbFils; ++k)
        if (estPose(poses, k)) P.unir(kFils[static_cast<size_t>(k)].a, kFils[static_cast<size_t>(k)].b);
    return P;
}

int FilEntre(int a, int b) {
    // kFils stores each pair with a < b, so the pair is ordered before the linear scan over the 37
    // entries.
    if (a > b) std::swap(a, b);
    for (int k = 0; k < kNbFils; ++k)
        if (kFils[static_cast<size_t>(k)].a == a && kFils[static_cast<size_t>(k)].b == b) return k;
    return -1;
}

int Reseau(int t, int L) {
    // Terminals 1 to 13 keep a fixed network whatever the layout; entry 0 is no terminal.
    if (t <= 13) return kReseauFixe[t];
    // Buttons 0, 1 and 2 are 14-15, 16-17 and 18-19. Example: t = 17, L = 2 gives button 1 with
    // its bit set, so even 16 takes the phase (3) and odd 17 gets 4.
    const int bouton = (t - 14) / 2;
    const bool pairSurPhase = (L >> bouton) & 1;
    return (t % 2 == 0) == pairSurPhase ? 3 : 4;
}

uint64_t FilsInternes(int L) { return internes().m[static_cast<size_t>(L)]; }

// ---------------------------------------------------------------- state

bool Regles::relie(int a, int b) const {
    // A pair with no conductor (FilEntre gives -1) reads as not joined.
    const int k = FilEntre(a, b);
    return k >= 0 && relie_[static_cast<size_t>(k)];
}

Cote Regles::couleur(int a, int b) const {
    const int k = FilEntre(a, b);
    // Only conductors between buttons keep a side value; any other pair, including one with no
    // conductor, reads Vide.
    return k >= kPremierFilBoutons ? cotes_[static_cast<size_t>(k - kPremierFilBoutons)] : Cote::Vide;
}

void Regles::definirCouleur(int a, int b, Cote c) {
    const int k = FilEntre(a, b);
    // Writes to pairs that are not between buttons are dropped.
    if (k >= kPremierFilBoutons) cotes_[static_cast<size_t>(k - kPremierFilBoutons)] = c;
}

// ---------------------------------------------------------------- the tables

Verdict Regles::selonTables(int k) {
    const RegleFil& r = regles()[static_cast<size_t>(k)];
    const auto [x, y] = kFils[static_cast<size_t>(k)];
    // Starts as a refusal in the row's colour; every early return below keeps both.
    Verdict v{false, r.teinte};
    Cote own = Cote::Vide;
    auto tient = [&](const Terme& t) {
        switch (t.g) {
            case Terme::Relie: return relie(t.a, t.b);
            case Terme::NonRelie: return !relie(t.a, t.b);
            case Terme::OwnEgal: return estCouleur(own) && own == couleur(t.a, t.b);
            case Terme::OwnDiff: return !(estCouleur(own) && own == couleur(t.a, t.b));
            case Terme::OwnRouge: return own == Cote::Rouge;
            case Terme::OwnMarron: return own == Cote::Marron;
            case Terme::CoteRouge: return couleur(t.a, t.b) == Cote::Rouge;
        }
        return false;
    };
    // True when every term of at least one condition holds; a row with no conditions never
    // refuses.
    auto unRefus = [&] {
        for (const Condition& c : r.refus) {
            bool toutes = true;
            for (const Terme& t : c) toutes = toutes && tient(t);
            if (toutes) return true;
        }
        return false;
    };
    // A conductor already flagged is refused, whether it was laid or reached through propagation
    // in accepter.
    if (relie_[static_cast<size_t>(k)]) return v;

    if (estAlimentation(k)) {
        // Feed P-t: not the partner on the same side, not t on the other side, no
        // conductor at t carrying the other side, none at t' carrying this side.
        const int P = x, t = y, tp = Partenaire(t), Q = P == 2 ? 4 : 2;
        const Cote propre = P == 2 ? Cote::Rouge : Cote::Marron;
        const Cote autre = P == 2 ? Cote::Marron : Cote::Rouge;
        // Refused when the phase already reaches the partner, or the other feed already reaches t.
        if (relie(P, tp) || relie(Q, t)) return v;
        auto porte = [&](int borne, Cote c, Test test) {
            for (int f : filsBoutonsEn(borne)) {
                // Only button conductors at the terminal whose side value is c can block; under
                // FlagEtValeur they must also be flagged.
                if (cotes_[static_cast<size_t>(f - kPremierFilBoutons)] != c) continue;
                if (test == Test::Valeur || relie_[static_cast<size_t>(f)]) return true;
            }
            return false;
        };
        if (porte(t, autre, r.enT) || porte(tp, propre, r.enPartenaire)) return v;
        v.accepte = !unRefus();
        return v;
    }

    // Supply, relay and lamp conductors are judged on their refusal conditions alone.
    if (!estBoutons(k)) {
        v.accepte = !unRefus();
        return v;
    }

    // Between push buttons x-y.
    const int xp = Partenaire(x), yp = Partenaire(y);
    // Refused when flags already join x to y's partner or y to x's partner: one wire would then
    // tie a button's two sides.
    if (relie(x, yp) || relie(xp, y)) return v;
    // A reference into cotes_: the side worked out below is stored even when the conductor ends up
    // refused.
    Cote& C = cotes_[static_cast<size_t>(k - kPremierFilBoutons)];
    int cotes = 0;
    // Phase reaching x or y, or the coil command reaching a partner, puts the conductor on the
    // phase side. The next line is the mirror case for the coil side, and both together give
    // Contradiction.
    if (relie(2, x) || relie(2, y) || relie(4, xp) || relie(4, yp)) C = Cote::Rouge, ++cotes;
    if (relie(4, x) || relie(4, y) || relie(2, xp) || relie(2, yp)) C = Cote::Marron, ++cotes;
    if (cotes == 2) {
        C = Cote::Contradiction;
    } else if (cotes == 0) {
        bool decide = false;
        // With no side from the feeds, the first flagged chain conductor decides.
        for (const auto& [a, b] : r.chaine) {
            if (!relie(a, b)) continue;
            decide = true;
            if (k == FilEntre(14, 17)) {
                // The chain of 14-17 reads the side of its 18 or 19 end.
                const int f = b;
                // If neither feed reaches that end, C keeps whatever it held before, even though
                // the chain counts as decided.
                if (relie(2, f))
                    C = Cote::Rouge;
                else if (relie(4, f))
                    C = Cote::Marron;
            } else {
                // Copies that chain conductor's side value, which may be Vide or Contradiction.
                C = couleur(a, b);
            }
            break;
        }
        if (!decide) {
            bool rouge = false;
            for (const auto& [a, b] : r.listeRouge) rouge = rouge || couleur(a, b) == Cote::Rouge;
            C = rouge ? Cote::Marron : Cote::Rouge;
        }
    }
    own = C;
    bool accepte = false;
    // On a colour side the conductor is accepted unless that same feed already reaches both ends.
    // Vide or Contradiction leaves it refused.
    if (own == Cote::Rouge) accepte = !(relie(2, x) && relie(2, y));
    if (own == Cote::Marron) accepte = !(relie(4, x) && relie(4, y));
    // A matching refusal condition overrides acceptance; rows with marque also record the conflict
    // as Contradiction in the side value.
    if (unRefus()) {
        accepte = false;
        if (r.marque) C = Cote::Contradiction;
    }
    v.accepte = accepte;
    // Rouge is drawn on the phase side and Noir on the coil side; otherwise the row's colour
    // stays.
    if (estCouleur(own)) v.teinte = versTeinte(own);
    return v;
}

// ---------------------------------------------------------------- the installation rule

bool Regles::selonInstallation(uint64_t poses, int k) {
    // A conductor already laid is refused.
    if (estPose(poses, k)) return false;
    Partition P = partitionDe(poses);
    // unir failing means the two ends were already joined, so the conductor would close a loop.
    if (!P.unir(kFils[static_cast<size_t>(k)].a, kFils[static_cast<size_t>(k)].b)) return false;
    const uint64_t avec = poses | (uint64_t{1} << k);
    // Accepted when some layout keeps every laid conductor, with k, inside one network.
    for (int L = 0; L < 8; ++L)
        if ((avec & ~FilsInternes(L)) == 0) return true;
    return false;
}

// ---------------------------------------------------------------- judging

Verdict Regles::juger(uint64_t poses, int k) {
    // Cleared on every judgement, so after a refusal it is empty, and after an acceptance it lists
    // only what that acceptance changed.
    recolores_.clear();
    // Runs in both modes, so a button conductor's side value is written even when the installation
    // rule decides.
    Verdict v = selonTables(k);
    if (arbitre_ == Arbitre::Tables) {
        if (v.accepte) accepter(poses, k, v.teinte);
        return v;
    }
    // Under Installation the tables' acceptance is discarded; only their colour is kept.
    v.accepte = selonInstallation(poses, k);
    if (!v.accepte) return v;
    if (estBoutons(k)) {
        // The tables' colour when it tells a side some correct installation gives the
        // conductor (with the colours already drawn); otherwise the other colour.
        const uint64_t avec = poses | (uint64_t{1} << k);
        const Teinte autre = v.teinte == Teinte::Rouge ? Teinte::Noir : Teinte::Rouge;
        // Example: the tables say Rouge for 14-16, but no layout puts it on the phase side given
        // the colours already drawn, while one puts it on the coil side; it is then drawn Noir.
        if (accord(avec, k, v.teinte) < 0 && accord(avec, k, autre) >= 0) v.teinte = autre;
    }
    accepter(poses, k, v.teinte);
    return v;
}

int Regles::accord(uint64_t poses, int k, Teinte t) const {
    for (int L = 0; L < 8; ++L) {
        // Skips layouts in which some laid conductor crosses two networks.
        if ((poses & ~FilsInternes(L)) != 0) continue;
        bool ok = true;
        for (int f = kPremierFilBoutons; f < kNbFils && ok; ++f) {
            if (!estPose(poses, f)) continue;
            const Teinte tf = f == k ? t : teintes_[static_cast<size_t>(f)];
            // Here every laid conductor lies within one network, so testing end a is enough: Rouge
            // needs network 3, any other colour network 4.
            ok = Reseau(kFils[static_cast<size_t>(f)].a, L) == (tf == Teinte::Rouge ? 3 : 4);
        }
        // Returns the lowest fitting L.
        if (ok) return L;
    }
    return -1;
}

void Regles::accepter(uint64_t poses, int k, Teinte t) {
    const auto [x, y] = kFils[static_cast<size_t>(k)];
    if (estAlimentation(k)) {
        // The feed also reaches what conductors between buttons already join to t (one deep).
        for (int f : filsBoutonsEn(y))
            if (relie_[static_cast<size_t>(f)]) relie_[static_cast<size_t>(FilEntre(x, autreBout(f, y)))] = true;
    } else if (estBoutons(k)) {
        for (int P : {2, 4}) {
            // A button conductor passes each feed across it: if 2 reaches x, then 2-y is flagged,
            // and likewise from y. FilEntre always finds these, since 2 and 4 have a conductor to
            // every button terminal.
            if (relie(P, x)) relie_[static_cast<size_t>(FilEntre(P, y))] = true;
            if (relie(P, y)) relie_[static_cast<size_t>(FilEntre(P, x))] = true;
        }
        // The side value follows the colour finally chosen, replacing what selonTables wrote.
        cotes_[static_cast<size_t>(k - kPremierFilBoutons)] = versCote(t);
    }
    relie_[static_cast<size_t>(k)] = true;
    teintes_[static_cast<size_t>(k)] = t;
    // poses does not yet include k, so k is added before the colours are realigned.
    if (arbitre_ == Arbitre::Installation) accorderCotes(poses | (uint64_t{1} << k), k);
}

// `poses`: the conductors laid, k among them.
void Regles::accorderCotes(uint64_t poses, int k) {
    // The colours drawn between buttons always describe one correct installation: red on
    // the phase side, brown on the coil side. When the last conductor makes that
    // impossible (its network's side became known, or it ties two networks), the layout
    // that keeps the most colours, the last conductor's first, gives its colours to all.
    if (accord(poses, k, teintes_[static_cast<size_t>(k)]) < 0) {
        // Scores each fitting layout by the laid button colours it keeps.
        int meilleur = -1, score = -1;
        for (int L = 0; L < 8; ++L) {
            if ((poses & ~FilsInternes(L)) != 0) continue;
            int s = 0;
            for (int f = kPremierFilBoutons; f < kNbFils; ++f) {
                if (!estPose(poses, f)) continue;
                const bool garde = Reseau(kFils[static_cast<size_t>(f)].a, L) ==
                                   (teintes_[static_cast<size_t>(f)] == Teinte::Rouge ? 3 : 4);
                // Keeping k's colour is worth 100 and each other kept colour 1. With at most 11
                // other button conductors, a layout that keeps k's colour always beats one that
                // does not.
                s += garde ? (f == k ? 100 : 1) : 0;
            }
            // Strict comparison: ties go to the lowest L.
            if (s > score) score = s, meilleur = L;
        }
        // If meilleur stays -1, no layout fits and nothing is recoloured.
        for (int f = kPremierFilBoutons; f < kNbFils && meilleur >= 0; ++f) {
            if (!estPose(poses, f)) continue;
            const Teinte t = Reseau(kFils[static_cast<size_t>(f)].a, meilleur) == 3 ? Teinte::Rouge : Teinte::Noir;
            if (teintes_[static_cast<size_t>(f)] == t) continue;
            teintes_[static_cast<size_t>(f)] = t;
            // Each conductor whose colour changed is listed for redrawing.
            recolores_.push_back(f);
        }
    }
    // Their side values say the same.
    for (int f = kPremierFilBoutons; f < kNbFils; ++f)
        if (estPose(poses, f)) cotes_[static_cast<size_t>(f - kPremierFilBoutons)] = versCote(teintes_[static_cast<size_t>(f)]);
}

// ---------------------------------------------------------------- checks

bool Termine(uint64_t poses) { return std::popcount(poses) == 14; }

// 14 conductors are needed: 19 terminals spread over 5 tree networks take 19 - 5 edges.
bool InstallationCorrecte(uint64_t poses) {
    if (!Termine(poses)) return false;
    for (int L = 0; L < 8; ++L) {
        if ((poses & ~FilsInternes(L)) != 0) continue;
        // Each network in one piece: 19 terminals, 5 networks, 14 conductors, no loop.
        Partition P;
        int unions = 0;
        for (int k = 0; k < kNbFils; ++k)
            if (estPose(poses, k) && P.unir(kFils[static_cast<size_t>(k)].a, kFils[static_cast<size_t>(k)].b)) ++unions;
        bool unePiece = unions == 14;
        // Then every pair of terminals that share a network in L must also share a root.
        for (int a = 1; a <= kNbBornes && unePiece; ++a)
            for (int b = a + 1; b <= kNbBornes; ++b)
                if (Reseau(a, L) == Reseau(b, L) && P.racine(a) != P.racine(b)) unePiece = false;
        if (unePiece) return true;
    }
    return false;
}

bool Regles::achevable(uint64_t poses) const {
    // Depth-first over copies of the rules; a state already found dead is not searched again.
    std::unordered_set<uint64_t> morts;
    // morts is keyed on the laid bits alone, so a bit pattern found dead is skipped even when it
    // is reached with other flags or side values.
    std::function<bool(const Regles&, uint64_t)> chercher = [&](const Regles& r, uint64_t p) {
        if (Termine(p)) return true;
        if (morts.count(p)) return false;
        for (int k = 0; k < kNbFils; ++k) {
            if (estPose(p, k)) continue;
            // Each try judges on a copy, so r is unchanged when the next conductor is tried.
            Regles s = r;
            if (s.juger(p, k).accepte && chercher(s, p | (uint64_t{1} << k))) return true;
        }
        morts.insert(p);
        return false;
    };
    return chercher(*this, poses);
}

}  // namespace impulse_relay
