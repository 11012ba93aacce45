#pragma once
// The two-way installation as the trainee wires it, with no window: the conductors laid
// on the board, the rule that says whether one more may be laid, and the circuit they
// make with the two commutators' blades and the breakers (and, in the troubleshooting,
// a fault): whether the lamp lights and what a voltmeter reads.
//
// A correct installation is six separate networks of two terminals, each joined by one
// conductor: the earth and the neutral from the junction box to the lamp, the phase from
// the box to one commutator's common, the lamp return from the other commutator's
// common, and two travellers from the left commutator's traveller terminals to the right
// one's, straight (Ng to Ng, Nd to Nd) or crossed (Ng to Nd, Nd to Ng): four layouts.
// A conductor is laid exactly when it closes no loop with those laid and the laid
// conductors with it still belong to one of these layouts. So the sixth conductor laid
// always completes a working installation, and whatever was laid can still be finished.
#include <array>
#include <cstdint>
#include <functional>
#include <utility>

namespace two_way {

// Terminals, numbered in the board's order; their click zones are named after them
// ("ImgBD_P").
enum NumBorne : int {
    BD_P = 1, BD_N, BD_T,     // junction box: phase, neutral, earth
    VVg_C, VVg_Ng, VVg_Nd,    // left commutator: common, left and right traveller terminals
    VVd_C, VVd_Ng, VVd_Nd,    // right commutator
    Sp_P, Sp_N, Sp_T,         // lamp: switched phase (return), neutral, earth
};
inline constexpr int kNombreBornes = 12;

// The conductors the board can lay, by index, in the order of the window's flags.
enum Fil : int8_t {
    W1_Neutre, W2_Terre, W3_PhaseG, W4_PhaseD, W5_NgNg, W6_NgNd, W7_NdNd, W8_NdNg, W9_RetourG, W10_RetourD
};
inline constexpr int kNombreFils = 10;

// Each conductor's terminals, the one it is drawn from first.
struct Extremites {
    int8_t depart, arrivee;
};
inline constexpr Extremites kExtremites[kNombreFils] = {
    {Sp_N, BD_N},     {BD_T, Sp_T},     {BD_P, VVg_C},    {BD_P, VVd_C},   {VVg_Ng, VVd_Ng},
    {VVg_Ng, VVd_Nd}, {VVg_Nd, VVd_Nd}, {VVg_Nd, VVd_Ng}, {VVg_C, Sp_P},   {VVd_C, Sp_P},
};

// ---------------------------------------------------------------- the correct installations

// Layout L (0 to 3): bit 0 set, the phase comes to the right commutator's common (and the
// lamp return leaves the left one's); bit 1 set, the travellers are crossed.
inline constexpr int kNombreDispositions = 4;
// The network of terminal t in layout L: 0 earth, 1 neutral, 2 phase, 3 lamp return,
// 4 the traveller from the left commutator's Ng terminal, 5 the one from its Nd terminal.
int Reseau(int t, int L);

// The conductors laid: bit k for conductor k.
using Poses = uint16_t;
constexpr Poses Bit(int k) { return static_cast<Poses>(1u << k); }

// The rule of the board: conductor k is not laid yet, closes no loop with those laid,
// and with them still belongs to a correct installation.
bool Acceptable(Poses poses, int k);
// The conductors laid are a whole correct installation.
bool Complete(Poses poses);
// Conductor k is refused: it is not laid yet and the rule does not let it join those laid.
bool FilRefuse(Poses poses, int k);
// Some set of conductors the rule lets be laid makes it refuse conductor k.
bool PeutEtreRefuse(int k);

// ---------------------------------------------------------------- the circuit

// The supply reaches the installation through the subscriber breaker and the
// distribution board's breaker, in series.
constexpr bool SousTension(bool disjoncteurAbonneOuvert, bool disjoncteurTableauOuvert) {
    return !disjoncteurAbonneOuvert && !disjoncteurTableauOuvert;
}

// Each lever position puts its commutator's blade on one named traveller terminal: at
// rest (left lever 1, right lever 0) on the left one (Ng), operated on the right one (Nd),
// as the drawing (at rest) and the operated-lever picture show.
constexpr int LameGauche(int levierGauche) { return levierGauche != 0 ? VVg_Ng : VVg_Nd; }
constexpr int LameDroite(int levierDroit) { return levierDroit != 0 ? VVd_Nd : VVd_Ng; }

// The faults drawn for the troubleshooting, both at one traveller terminal of the left
// commutator: the traveller laid from it is cut, or the commutator's contact over it is
// burnt (the blade resting there joins nothing).
enum Panne : int16_t { SansPanne = 0, NavetteCoupee = 1, CommutateurDeteriore = 2 };

struct Circuit {
    Poses poses = 0;
    int levierGauche = 1, levierDroit = 0;
    bool tension = false;
    int panne = SansPanne;
    int bornePanne = VVg_Ng;  // VVg_Ng or VVg_Nd: where the fault lies
};

// The lamp lights when the conductors and the blades join the box's phase to the lamp's
// phase terminal and its neutral to the lamp's neutral, with the power on: phase, common,
// blade, traveller, blade, common, lamp, neutral.
bool LampeAllumee(const Circuit& c);

// The test of the wired installation, as a two-way is tried: from each of its two places.
// It succeeds once the lamp has been switched (lit or put out) by each commutator's lever.
// The test is shown the circuit after every change of a device; a change of the lamp that
// came with one lever's move alone, the power on before and after, is that commutator's.
class EssaiVaEtVient {
public:
    void Observer(const Circuit& c);
    bool ParGauche() const { return parGauche_; }
    bool ParDroit() const { return parDroit_; }
    bool Reussi() const { return parGauche_ && parDroit_; }

private:
    bool vu_ = false;
    Circuit avant_{};
    bool parGauche_ = false, parDroit_ = false;
};

// Terminal t may not be worked on: the power is on. The supply then feeds every terminal
// of the installation: the box's three directly; the others through the conductors, the
// blades and the lamp's filament, or through a lever moved or the next conductor laid
// (an idle traveller, a terminal joined to nothing yet). The neutral is no safer than the
// phase: it is an active conductor, which a break elsewhere puts at the phase. Only an
// installation behind an open breaker is dead. Touching a terminal is then a danger,
// never a wire.
bool BorneSousTension(const Circuit& c, int t);

// The places where the voltmeter can be put, and whether each reads 220 V now (the
// window shows a reading only where a measurement was taken). A terminal joined to the
// phase, directly or through the cold lamp, is at the phase; otherwise one joined to the
// neutral the same way is at the neutral; any other floats (the kit's `Potentiels`). The
// voltmeter reads 220 V between a phase and a neutral, and nothing otherwise.
struct Lectures {
    bool boite = false;     // phase and neutral in the junction box
    bool lampe = false;     // phase and neutral at the lamp
    bool navettesG = false; // across the left commutator's traveller terminals
    bool navettesD = false; // across the right commutator's traveller terminals
    bool operator==(const Lectures&) const = default;
};
Lectures LecturesVoltmetre(const Circuit& c);

// ---------------------------------------------------------------- the installation on the board

// The installation as the trainee has it in the exercise: the conductors laid, the two
// levers, the two breakers and the fault drawn, with what they make (the circuit, the
// lamp, the live terminals, the readings). The window shows it and forwards the clicks
// on the devices; the conductors laid are the board's, read from it, never kept here.
class Montage {
public:
    // The conductors laid (bit k: conductor k, in the order of Fil) are read through
    // `poses`, as the board has them; none while no board is given.
    void LirePoses(std::function<Poses()> poses) { poses_ = std::move(poses); }
    // The levers' positions (LameGauche, LameDroite): the right one rests at 0.
    int16_t LevierGauche() const { return levierGauche_; }
    int16_t LevierDroit() const { return levierDroit_; }
    // The left lever put at rest (1), as the window opens.
    void LevierGaucheAuRepos() { levierGauche_ = 1; }
    bool DisjoncteurAbonneOuvert() const { return disjoncteurAbonneOuvert_; }
    bool DisjoncteurTableauOuvert() const { return disjoncteurTableauOuvert_; }
    // The fault drawn (Panne), and the left traveller terminal where it lies.
    int16_t Panne() const { return panne_; }
    int16_t BornePanne() const { return bornePanne_; }

    Poses PosesVV() const;        // the conductors laid, read from the board
    bool CablageTermine() const;  // they make a whole correct installation
    // Conductor k is refused: it is not laid yet and the board's rule (Acceptable) does
    // not let it join those laid.
    bool FilRefuse(int k) const;

    bool SousTension() const;
    // The installation now: conductors, levers, breakers and the fault drawn.
    Circuit CircuitVV() const;
    bool LampeAllumee() const;
    bool BorneSousTension(int t) const;
    Lectures LecturesVoltmetre() const;

    // A click on a device: it changes position.
    void BasculerDisjoncteurAbonne();
    void BasculerDisjoncteurTableau();
    void BasculerLevierGauche();
    void BasculerLevierDroit();
    // The fault drawn, `tirage` in [0, 1): below one half a traveller cut, else the
    // commutator damaged; either on the traveller the left blade rests on now, so that a
    // lamp lit goes out with it.
    void TirerPanne(double tirage);

private:
    std::function<Poses()> poses_;
    int16_t levierGauche_ = 0, levierDroit_ = 0;
    bool disjoncteurAbonneOuvert_ = false;
    bool disjoncteurTableauOuvert_ = false;
    int16_t panne_ = SansPanne;
    int16_t bornePanne_ = VVg_Ng;
};

}  // namespace two_way
