#pragma once
// The wire rules of the impulse-relay installation, with no window: which conductor the
// trainee may lay next, in which colour, and when the installation is complete. The
// conductors laid are the board's (its model keeps them): the rules are given them at
// each judgement and keep only their own bookkeeping.
//
// Two layers decide. The rule tables of the board (one rule per conductor, with the
// side bookkeeping of the push buttons: which of a button's terminals takes the phase
// and which the coil command) give each conductor its colour and keep their flags. Over
// them, one rule has the last word: a conductor is laid exactly when it makes no loop
// with those laid and the laid conductors with it still belong to at least one correct
// installation. A correct installation is five separate networks, each one tree:
// earth {1, 8, 11}, neutral {3, 6, 10, 13}, lamp return {7, 9, 12}, phase {2, 5 and one
// terminal of each push button} and coil command {4 and the other terminal of each
// button}; either terminal of a button may take either side (eight layouts). It takes
// 14 conductors, so the 14th conductor laid always completes a working installation,
// and whatever was laid, the installation can still be finished.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "exercises/common/Jonctions.h"

namespace impulse_relay {

// Terminals: junction box 1 earth, 2 phase, 3 neutral; relay 4 coil command, 5 contact
// in, 6 coil neutral, 7 contact out; lamp 1: 8 earth, 9 switched phase, 10 neutral;
// lamp 2: 11, 12, 13; push buttons 3 (14, 15), 2 (16, 17) and 1 (18, 19).
inline constexpr int kNbBornes = 19;
inline constexpr int kNbFils = 37;

// The colours of the conductors, one per role: earth, phase, coil command (push buttons
// to the coil's terminal 4), lamp return (contact to the lamps), neutral.
enum class Teinte : uint8_t { Vert, Rouge, Noir, Orange, Bleu };

// The 37 conductors the installation allows, a < b; the 12 between push buttons come last.
struct Extremites {
    int8_t a, b;
};
inline constexpr std::array<Extremites, kNbFils> kFils = {{
    {1, 8},   {1, 11},  {2, 5},   {2, 14},  {2, 15},  {2, 16},  {2, 17},  {2, 18},  {2, 19},  {3, 6},
    {3, 10},  {3, 13},  {4, 14},  {4, 15},  {4, 16},  {4, 17},  {4, 18},  {4, 19},  {6, 10},  {6, 13},
    {7, 9},   {7, 12},  {8, 11},  {9, 12},  {10, 13}, {14, 16}, {14, 17}, {14, 18}, {14, 19}, {15, 16},
    {15, 17}, {15, 18}, {15, 19}, {16, 18}, {16, 19}, {17, 18}, {17, 19},
}};
inline constexpr int kPremierFilBoutons = 25;
// The conductor joining a and b (either order), or -1.
int FilEntre(int a, int b);
// The other terminal of the same push button (14-15, 16-17, 18-19), 0 for the rest.
constexpr int Partenaire(int t) { return t >= 14 && t <= 19 ? (t % 2 == 0 ? t + 1 : t - 1) : 0; }

// The side value a conductor between two push buttons was given: not yet tried, phase
// side (drawn red), coil side (drawn black, as the coil command), or contradiction.
enum class Cote : uint8_t { Vide, Rouge, Marron, Contradiction };

// Who decides: the tables alone (as they were first written), or the tables under the
// installation rule (the board's behaviour).
enum class Arbitre : uint8_t { Tables, Installation };

struct Verdict {
    bool accepte = false;
    Teinte teinte = Teinte::Rouge;
};

class Regles {
public:
    explicit Regles(Arbitre arbitre = Arbitre::Installation) : arbitre_(arbitre) {}

    // Judges conductor k (0 to 36, the order of kFils) over the conductors laid (`poses`,
    // bit k: conductor k). Accepted, it is laid by the board, and the rules take it as
    // laid from now on (its flags, its colour): the next judgement is given it among the
    // conductors laid. The tables' side values change as the tables change them, accepted
    // or not.
    Verdict juger(uint64_t poses, int k);

    // ---- the two layers, for the tests
    // The tables' verdict on k in the current state (writes k's side value as they do).
    Verdict selonTables(int k);
    // The installation rule: k makes no loop with the laid conductors and, with them,
    // still belongs to a correct installation.
    static bool selonInstallation(uint64_t poses, int k);

    // ---- their own bookkeeping
    // The flags of the tables: a conductor accepted, or a push-button terminal joined to
    // the phase (2) or the coil command (4) through conductors between buttons.
    bool relie(int a, int b) const;
    // Side values of the conductors between push buttons.
    Cote couleur(int a, int b) const;
    void definirCouleur(int a, int b, Cote c);  // a fixture's starting state
    // The colour conductor k is drawn in, once accepted.
    Teinte teinte(int k) const { return teintes_[static_cast<size_t>(k)]; }
    // Laid conductors between buttons whose colour changed with the last one accepted:
    // their side became known, or the last conductor tied their side to another (the
    // window draws them again).
    const std::vector<int>& recolores() const { return recolores_; }

    // Some sequence of conductors that juger accepts still finishes the wiring from the
    // conductors `poses` laid (a search over the conductors; for the tests).
    bool achevable(uint64_t poses) const;

private:
    void accepter(uint64_t poses, int k, Teinte t);
    void accorderCotes(uint64_t poses, int k);
    // A layout of the buttons (0 to 7) in which `poses` all join terminals of one network
    // and every laid conductor between buttons (k drawn in t) lies on the side of its
    // colour; -1 when there is none.
    int accord(uint64_t poses, int k, Teinte t) const;

    Arbitre arbitre_;
    std::array<bool, kNbFils> relie_{};
    // Side values of the 12 conductors between push buttons (index k - kPremierFilBoutons).
    std::array<Cote, 12> cotes_{};
    std::array<Teinte, kNbFils> teintes_{};
    std::vector<int> recolores_;
};

// The 14 conductors are laid.
bool Termine(uint64_t poses);
// The laid conductors are a whole, working installation (checked from the terminals'
// roles, independently of the rules above).
bool InstallationCorrecte(uint64_t poses);

// Terminals joined.
using Partition = exercises::Jonctions<kNbBornes>;
// The terminals joined by the conductors laid (bits, by index).
Partition partitionDe(uint64_t poses);

// Layout L (0 to 7) of the push buttons: the network (0 earth, 1 neutral, 2 lamp return,
// 3 phase, 4 coil command) of terminal t. Bit i of L set: the even terminal of button
// i (14, 16, 18) is on the phase side.
int Reseau(int t, int L);
// The conductors (bits, by index) that join two terminals of one network in layout L.
uint64_t FilsInternes(int L);

}  // namespace impulse_relay
