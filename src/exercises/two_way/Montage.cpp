/*
 * Models the trainee's two-way wiring. The laid conductors form a bitmask, and terminals are
 * joined through the kit's Jonctions to judge loops, completeness, the lamp and the voltmeter. A
 * correct set must fit one of four layouts, each of which gives every terminal a network. Montage
 * keeps no conductors: on each query it reads them from the board through its callback, then
 * builds a fresh Circuit from them, the levers, the breakers and the fault.
 */
#include "exercises/two_way/Montage.h"

#include <array>
#include <cstddef>

#include "exercises/common/Jonctions.h"

namespace two_way {

namespace {

// Terminals joined by conductors and blades.
using Liaisons = exercises::Jonctions<kNombreBornes>;

bool Posee(Poses poses, int k) { return (poses & Bit(k)) != 0; }

// The conductors that join two terminals of one network in layout L.
Poses FilsInternes(int L) {
    // A conductor is internal to layout L when both its ends share a network. For example, in
    // layout 0 W3_PhaseG (BD_P and VVg_C, both network 2) is internal, but W4_PhaseD (VVd_C,
    // network 3) is not.
    Poses m = 0;
    for (int k = 0; k < kNombreFils; ++k)
        if (Reseau(kExtremites[k].depart, L) == Reseau(kExtremites[k].arrivee, L)) m |= Bit(k);
    return m;
}

bool DansUneDisposition(Poses poses) {
    for (int L = 0; L < kNombreDispositions; ++L)
        if ((poses & ~FilsInternes(L)) == 0) return true;
    return false;
}

// The terminals joined by the sound conductors and the blades' contacts.
Liaisons LiaisonsDe(const Circuit& c) {
    Liaisons j;
    for (int k = 0; k < kNombreFils; ++k) {
        if (!Posee(c.poses, k)) continue;
        // Indices 4 to 7 are the four travellers, in the order of Fil.
        const bool navette = k >= W5_NgNg && k <= W8_NdNg;
        // A traveller is cut only when it starts at the faulty left terminal; each traveller
        // starts at VVg_Ng or VVg_Nd.
        const bool coupee = c.panne == NavetteCoupee && navette && kExtremites[k].depart == c.bornePanne;
        if (!coupee) j.unir(kExtremites[k].depart, kExtremites[k].arrivee);
    }
    const int lameG = LameGauche(c.levierGauche);
    // A damaged contact leaves the left common unjoined only while the blade rests on the faulty
    // terminal. The right blade always joins.
    if (!(c.panne == CommutateurDeteriore && lameG == c.bornePanne)) j.unir(VVg_C, lameG);
    j.unir(VVd_C, LameDroite(c.levierDroit));
    return j;
}

using exercises::Potentiel;
using Potentiels = std::array<Potentiel, kNombreBornes + 1>;

// With the power on, the kit's rule: the lamp's filament carries the phase or the neutral
// to its other terminal while no current flows. With it off, every terminal floats.
Potentiels PotentielsDe(const Liaisons& j, bool tension) {
    if (!tension) return Potentiels{};
    return exercises::Potentiels(j, {{Sp_P, Sp_N}}, BD_P, BD_N);
}

bool Tension220(const Potentiels& p, int a, int b) {
    // The array is indexed by terminal number, 1 to 12, so it has one entry more than there are
    // terminals.
    const Potentiel pa = p[static_cast<size_t>(a)], pb = p[static_cast<size_t>(b)];
    return (pa == Potentiel::Phase && pb == Potentiel::Neutre) || (pa == Potentiel::Neutre && pb == Potentiel::Phase);
}

}  // namespace

int Reseau(int t, int L) {
    // For example, with L = 3 the phase reaches VVd_C (network 2) and VVd_Ng joins the Nd
    // traveller (network 5).
    const bool phaseADroite = (L & 1) != 0, croisees = (L & 2) != 0;
    switch (t) {
        case BD_T: case Sp_T: return 0;
        case BD_N: case Sp_N: return 1;
        case BD_P: return 2;
        case Sp_P: return 3;
        case VVg_C: return phaseADroite ? 3 : 2;
        case VVd_C: return phaseADroite ? 2 : 3;
        case VVg_Ng: return 4;
        case VVg_Nd: return 5;
        case VVd_Ng: return croisees ? 5 : 4;
        case VVd_Nd: return croisees ? 4 : 5;
        default: return -1;
    }
}

bool Acceptable(Poses poses, int k) {
    // Out-of-range or already laid conductors are refused.
    if (k < 0 || k >= kNombreFils || Posee(poses, k)) return false;
    Liaisons j;
    for (int f = 0; f < kNombreFils; ++f)
        if (Posee(poses, f)) j.unir(kExtremites[f].depart, kExtremites[f].arrivee);
    // A false return from unir means the ends were already joined, so the conductor would close a
    // loop.
    if (!j.unir(kExtremites[k].depart, kExtremites[k].arrivee)) return false;
    return DansUneDisposition(poses | Bit(k));
}

bool Complete(Poses poses) {
    for (int L = 0; L < kNombreDispositions; ++L) {
        if ((poses & ~FilsInternes(L)) != 0) continue;
        // Each network in one piece.
        Liaisons j;
        for (int k = 0; k < kNombreFils; ++k)
            if (Posee(poses, k)) j.unir(kExtremites[k].depart, kExtremites[k].arrivee);
        bool entier = true;
        // Every pair of terminals sharing a network in L must already be joined.
        for (int a = 1; a <= kNombreBornes && entier; ++a)
            for (int b = a + 1; b <= kNombreBornes; ++b)
                if (Reseau(a, L) == Reseau(b, L) && !j.joints(a, b)) entier = false;
        if (entier) return true;
    }
    return false;
}

bool FilRefuse(Poses poses, int k) { return !Posee(poses, k) && !Acceptable(poses, k); }

// Over every set of conductors the rule lets the trainee lay, one by one from none.
bool PeutEtreRefuse(int k) {
    // One flag per subset of the ten conductors: 1024 entries.
    std::array<bool, 1u << kNombreFils> atteint{};
    atteint[0] = true;
    // A set is reached from a smaller one: counting up visits each after its subsets.
    for (size_t poses = 0; poses < atteint.size(); ++poses) {
        if (!atteint[poses]) continue;
        const Poses p = static_cast<Poses>(poses);
        if (FilRefuse(p, k)) return true;
        for (int f = 0; f < kNombreFils; ++f)
            if (Acceptable(p, f)) atteint[poses | Bit(f)] = true;
    }
    return false;
}

bool LampeAllumee(const Circuit& c) {
    const Liaisons j = LiaisonsDe(c);
    // A fault enters through LiaisonsDe, so it breaks this path.
    return c.tension && j.joints(Sp_P, BD_P) && j.joints(Sp_N, BD_N);
}

void EssaiVaEtVient::Observer(const Circuit& c) {
    // The first call only records the circuit. A change counts only with the conductors unchanged,
    // the power on both times and the lamp changed.
    if (vu_ && c.tension && avant_.tension && c.poses == avant_.poses && LampeAllumee(c) != LampeAllumee(avant_)) {
        const bool gauche = c.levierGauche != avant_.levierGauche, droit = c.levierDroit != avant_.levierDroit;
        // When both levers move in one step, neither commutator gets the credit.
        if (gauche && !droit) parGauche_ = true;
        if (droit && !gauche) parDroit_ = true;
    }
    vu_ = true;
    avant_ = c;
}

// Any valid terminal counts as live whenever there is power, whatever is wired.
bool BorneSousTension(const Circuit& c, int t) { return c.tension && t >= 1 && t <= kNombreBornes; }

Lectures LecturesVoltmetre(const Circuit& c) {
    const Potentiels p = PotentielsDe(LiaisonsDe(c), c.tension);
    Lectures l;
    l.boite = Tension220(p, BD_P, BD_N);
    l.lampe = Tension220(p, Sp_P, Sp_N);
    l.navettesG = Tension220(p, VVg_Ng, VVg_Nd);
    l.navettesD = Tension220(p, VVd_Ng, VVd_Nd);
    return l;
}

// ---------------------------------------------------------------- the installation on the board

Poses Montage::PosesVV() const { return poses_ ? poses_() : Poses{0}; }

bool Montage::CablageTermine() const { return Complete(PosesVV()); }

bool Montage::FilRefuse(int k) const { return two_way::FilRefuse(PosesVV(), k); }

bool Montage::SousTension() const { return two_way::SousTension(disjoncteurAbonneOuvert_, disjoncteurTableauOuvert_); }

Circuit Montage::CircuitVV() const {
    return {PosesVV(), levierGauche_, levierDroit_, SousTension(), panne_, bornePanne_};
}

bool Montage::LampeAllumee() const { return two_way::LampeAllumee(CircuitVV()); }

bool Montage::BorneSousTension(int t) const { return two_way::BorneSousTension(CircuitVV(), t); }

Lectures Montage::LecturesVoltmetre() const { return two_way::LecturesVoltmetre(CircuitVV()); }

void Montage::BasculerDisjoncteurAbonne() { disjoncteurAbonneOuvert_ = !disjoncteurAbonneOuvert_; }

void Montage::BasculerDisjoncteurTableau() { disjoncteurTableauOuvert_ = !disjoncteurTableauOuvert_; }

void Montage::BasculerLevierGauche() { levierGauche_ = levierGauche_ != 0 ? 0 : 1; }

void Montage::BasculerLevierDroit() { levierDroit_ = levierDroit_ != 0 ? 0 : 1; }

void Montage::TirerPanne(double tirage) {
    // For example, a draw of 0.3 gives 1.6, truncated to 1 (NavetteCoupee); 0.7 gives 2.4,
    // truncated to 2 (CommutateurDeteriore).
    panne_ = static_cast<int16_t>(2 * tirage + 1);
    // The fault is put where the left blade rests now, so the current path through it breaks.
    bornePanne_ = static_cast<int16_t>(LameGauche(levierGauche_));
}

}  // namespace two_way
