/*
 * Simulates the impulse-relay circuits without widgets. The relay changes its contact over each
 * time coil current starts, and the push buttons are a three-bit mask. In the wired installation,
 * connectivity is a partition built from the conductors laid, plus the closed contact and the held
 * buttons. A device carries current when one end reaches the phase and the other the neutral, with
 * both breakers closed. Every button or breaker change calls Actualiser, whose result says whether
 * the contact changed over.
 */
#include "exercises/impulse_relay/Installation.h"

#include <array>

namespace impulse_relay {

namespace {

// The relay's contact, and the terminals each push button joins while held.
constexpr int kContactEntree = 5, kContactSortie = 7;
// Index b is Poussoirs' button b: button 0 joins 18 and 19, and button 2 joins 14 and 15.
constexpr std::array<std::array<int, 2>, 3> kBornesBouton{{{18, 19}, {16, 17}, {14, 15}}};
// The devices current flows through: the relay's coil and the two lamps.
using exercises::Recepteur;
constexpr Recepteur kBobine{4, 6};
constexpr std::array<Recepteur, 2> kLampes{{{9, 10}, {12, 13}}};
constexpr int kPhase = 2, kNeutre = 3;

}  // namespace

bool Telerupteur::Alimenter(bool courant) {
    const bool impulsion = courant && !courant_;
    courant_ = courant;
    // The contact changes over only on a rising edge of coil current. For example, Alimenter(true)
    // twice toggles it once, and Alimenter(false) then leaves it as it is.
    if (impulsion) contact_ = !contact_;
    return impulsion;
}

bool Poussoirs::Appuyer(int b) {
    if (!Existe(b)) return false;
    // Existe has already limited b to 0 to 2, so the bit fits in uint8_t.
    tenus_ = static_cast<uint8_t>(tenus_ | (1u << b));
    return true;
}

bool Poussoirs::Relacher(int b) {
    if (!Existe(b)) return false;
    tenus_ = static_cast<uint8_t>(tenus_ & ~(1u << b));
    return true;
}

// ---------------------------------------------------------------- the study

bool Etude::Actualiser() { return relais.Alimenter(ModeTelerupteur && DisjoncteurFerme && boutons.UnTenu()); }

bool Etude::BasculerDisjoncteur() {
    DisjoncteurFerme = !DisjoncteurFerme;
    return Actualiser();
}

bool Etude::AppuyerBoutonRelais(int b) {
    // Outside the relay's schematic, the buttons are ignored and nothing changes.
    if (!ModeTelerupteur || !boutons.Appuyer(b)) return false;
    return Actualiser();
}

void Etude::RelacherBoutonRelais(int b) {
    if (!ModeTelerupteur || !boutons.Relacher(b)) return;
    Actualiser();
}

// ---------------------------------------------------------------- the wired installation

Partition Installation::Liaisons() const {
    Partition p = partitionDe(Poses());
    // Liaisons is rebuilt on each query, so it follows the relay's and buttons' state at that
    // moment.
    if (relais.ContactFerme()) p.unir(kContactEntree, kContactSortie);
    for (int b = 0; b < 3; ++b)
        if (boutons.Tenu(b)) p.unir(kBornesBouton[static_cast<size_t>(b)][0], kBornesBouton[static_cast<size_t>(b)][1]);
    return p;
}

bool Installation::Courant(const Partition& p, int a, int b) const {
    if (!SousTension()) return false;
    // Either orientation counts. For example, lamp 9 to 10 lights when 9 reaches 2 and 10 reaches
    // 3, or the reverse.
    return (p.joints(a, kPhase) && p.joints(b, kNeutre)) || (p.joints(a, kNeutre) && p.joints(b, kPhase));
}

bool Installation::BorneSousTension(int t) const { return SousTension() && t >= 1 && t <= kNbBornes; }

bool Installation::LampeAllumee(int n) const {
    if (n < 0 || n > 1) return false;
    const Recepteur& l = kLampes[static_cast<size_t>(n)];
    return Courant(Liaisons(), l.a, l.b);
}

bool Installation::Actualiser() { return relais.Alimenter(Courant(Liaisons(), kBobine.a, kBobine.b)); }

bool Installation::Appuyer(int b) {
    if (!boutons.Appuyer(b)) return false;
    return Actualiser();
}

void Installation::Relacher(int b) {
    // A release can cut the coil's current, so the next press gives a new impulse.
    if (boutons.Relacher(b)) Actualiser();
}

bool Installation::BasculerDisjoncteurAbonne() {
    DisjoncteurAbonneFerme = !DisjoncteurAbonneFerme;
    return Actualiser();
}

bool Installation::BasculerDisjoncteurTableau() {
    DisjoncteurTableauFerme = !DisjoncteurTableauFerme;
    return Actualiser();
}

}  // namespace impulse_relay
