#pragma once
// The impulse-relay installations without any widget: the devices and their states, the
// conductors laid, and the rules that say what is powered and lit. The windows show them
// and forward the trainee's clicks to them.
#include <cstdint>
#include <functional>
#include <utility>

#include "exercises/impulse_relay/Regles.h"

namespace impulse_relay {

// The impulse relay: a coil and the contact it changes over. Each time current starts in
// the coil (a push button pressed with the supply on, or the supply coming back while a
// button is held) the contact changes over; it stays where that impulse left it while the
// current lasts and after it stops.
class Telerupteur {
public:
    // The coil's current now: true when it has just started and changed the contact over.
    bool Alimenter(bool courant);
    bool BobineExcitee() const { return courant_; }
    bool ContactFerme() const { return contact_; }

private:
    bool courant_ = false;
    bool contact_ = false;
};

// Three push buttons (0, 1, 2), each held or not.
class Poussoirs {
public:
    // False for a number that is no button.
    bool Appuyer(int b);
    bool Relacher(int b);
    bool Tenu(int b) const { return Existe(b) && ((tenus_ >> b) & 1u) != 0; }
    bool UnTenu() const { return tenus_ != 0; }
    static constexpr bool Existe(int b) { return b >= 0 && b < 3; }

private:
    uint8_t tenus_ = 0;
};

// The study: lighting from three places on a stairwell, then a montage of a push button,
// a breaker and an electromagnet, then the relay's schematic (three push buttons in
// parallel feeding the relay's coil, the relay's contact feeding its lamp) behind the
// same breaker.
struct Etude {
    // Each of the three switches changes the stairwell's lamp over.
    bool LampeEscalier = false;
    void BasculerInterrupteur() { LampeEscalier = !LampeEscalier; }

    bool DisjoncteurFerme = false;
    bool BoutonEnfonce = false;    // the montage's push button held
    bool ModeTelerupteur = false;  // the relay's schematic has replaced the montage
    Telerupteur relais;
    Poussoirs boutons;  // the schematic's push buttons

    // The electromagnet attracts its plate while the push button is held with the breaker
    // closed; on the relay's schematic it no longer reacts.
    bool PlaqueAttiree() const { return !ModeTelerupteur && DisjoncteurFerme && BoutonEnfonce; }
    bool BobineExcitee() const { return ModeTelerupteur && relais.BobineExcitee(); }
    // The relay's lamp lights while its contact and the breaker are closed.
    bool LampeAllumee() const { return relais.ContactFerme() && DisjoncteurFerme; }

    // The breaker: true when closing it while a button is held changed the contact over.
    bool BasculerDisjoncteur();
    // The relay's push button b: true when its impulse changed the contact over.
    bool AppuyerBoutonRelais(int b);
    void RelacherBoutonRelais(int b);
    // The relay's schematic: its contact open, no button held; the breaker stays as it is.
    void PasserEnModeTelerupteur() {
        ModeTelerupteur = true;
        relais = {};
        boutons = {};
    }

private:
    bool Actualiser();  // the coil's current from the breaker and the buttons
};

// The wired installation: the subscriber breaker and the distribution board's breaker in
// series feed the junction box (1 earth, 2 phase, 3 neutral); what joins the rest is the
// conductors laid (the board's, read from it, never kept here), the relay's contact (5 to
// 7 when closed) and the push buttons held (button 1 joins 18 and 19, button 2 16 and 17,
// button 3 14 and 15). The relay's coil (4 to 6) and each lamp (9 to 10, 12 to 13) carry
// current when one end is joined to the phase and the other to the neutral: the two lamps
// are in parallel, each lit by its own conductors.
struct Installation {
    bool DisjoncteurAbonneFerme = false, DisjoncteurTableauFerme = false;
    Telerupteur relais;
    Poussoirs boutons;
    // The rules its conductors are laid by, on the board.
    Regles regles;

    // The conductors laid (bit k: conductor k of kFils) are read through `poses`, as the
    // board has them; none while no board is given.
    void LirePoses(std::function<uint64_t()> poses) { poses_ = std::move(poses); }
    uint64_t Poses() const { return poses_ ? poses_() : 0; }
    // The 14 conductors are laid.
    bool CablageTermine() const { return Termine(Poses()); }

    bool SousTension() const { return DisjoncteurAbonneFerme && DisjoncteurTableauFerme; }
    // With the supply on, no terminal of the installation may be touched: both breakers
    // feed all of it, and the neutral is an active conductor like the phase (cut
    // elsewhere, it carries the phase), the earth carries whatever a fault puts on it, and
    // a terminal joined to nothing yet is not known to be dead. Only the supply cut at a
    // breaker makes the installation workable.
    bool BorneSousTension(int t) const;
    // Lamp n (0 or 1) lights: current flows through it.
    bool LampeAllumee(int n) const;
    // The relay's coil carries current now (a button held on a fed command circuit).
    bool BobineExcitee() const { return relais.BobineExcitee(); }
    // Push button b (0, 1, 2): true when its impulse changed the contact over.
    bool Appuyer(int b);
    void Relacher(int b);
    // A breaker operated: true when the supply coming back changed the contact over.
    bool BasculerDisjoncteurAbonne();
    bool BasculerDisjoncteurTableau();

private:
    std::function<uint64_t()> poses_;
    Partition Liaisons() const;
    bool Courant(const Partition& p, int a, int b) const;  // through the device between a and b
    bool Actualiser();  // the coil's current from the circuit
};

}  // namespace impulse_relay
