#pragma once
// The impulse-relay installations without any widget: the devices and their states, the
// conductors laid, and the rules that say what is powered and lit. The windows show them
// and forward the trainee's clicks to them.
#include "exercises/impulse_relay/Regles.h"

namespace impulse_relay {

// The impulse relay: a coil and the contact it changes over. Current flows in the coil
// only while a push button is held with the supply on; each such press is an impulse that
// changes the contact over, and the contact stays where the impulse left it when the
// button is let go. A press without supply changes nothing.
class Telerupteur {
public:
    // Push button b (0, 1, 2) pressed: true when the impulse changed the contact over.
    bool Appuyer(int b, bool alimente);
    void Relacher(int b);
    bool BobineExcitee(bool alimente) const { return alimente && tenus_ != 0; }
    bool ContactFerme() const { return contact_; }

private:
    int tenus_ = 0;  // one bit per push button held
    bool contact_ = false;
};

// The study: lighting from three places on a stairwell, then a montage of a push button,
// a breaker and an electromagnet, then the relay's schematic (three push buttons, the
// relay and its lamp) behind the same breaker.
struct Etude {
    // Each of the three switches changes the stairwell's lamp over.
    bool LampeEscalier = false;
    void BasculerInterrupteur() { LampeEscalier = !LampeEscalier; }

    bool DisjoncteurFerme = false;
    bool BoutonEnfonce = false;    // the montage's push button held
    bool ModeTelerupteur = false;  // the relay's schematic has replaced the montage
    Telerupteur relais;

    // The electromagnet attracts its plate while the push button is held with the breaker
    // closed; on the relay's schematic it no longer reacts.
    bool PlaqueAttiree() const { return !ModeTelerupteur && DisjoncteurFerme && BoutonEnfonce; }
    bool BobineExcitee() const { return ModeTelerupteur && relais.BobineExcitee(DisjoncteurFerme); }
    // The relay's lamp lights while its contact and the breaker are closed.
    bool LampeAllumee() const { return relais.ContactFerme() && DisjoncteurFerme; }

    void BasculerDisjoncteur() { DisjoncteurFerme = !DisjoncteurFerme; }
    // The relay's push button b: true when its impulse changed the contact over.
    bool AppuyerBoutonRelais(int b) { return ModeTelerupteur && relais.Appuyer(b, DisjoncteurFerme); }
    void RelacherBoutonRelais(int b) {
        if (ModeTelerupteur) relais.Relacher(b);
    }
    // The relay's schematic: its contact open, no button held; the breaker stays as it is.
    void PasserEnModeTelerupteur() {
        ModeTelerupteur = true;
        relais = {};
    }
};

// The wired installation: the subscriber breaker and the distribution board's breaker in
// series feed the junction box (1 earth, 2 phase, 3 neutral); the relay's contact feeds
// both lamps; three push buttons command its coil. The conductors laid and their rules
// are `regles`.
struct Installation {
    bool DisjoncteurAbonneFerme = false, DisjoncteurTableauFerme = false;
    Telerupteur relais;
    Regles regles;

    bool SousTension() const { return DisjoncteurAbonneFerme && DisjoncteurTableauFerme; }
    // The junction box's terminals are live while the supply is on.
    bool BorneSousTension(int t) const { return t >= 1 && t <= 3 && SousTension(); }
    bool LampesAllumees() const { return SousTension() && relais.ContactFerme(); }
    // Push button b (0, 1, 2): true when its impulse changed the contact over.
    bool Appuyer(int b) { return relais.Appuyer(b, SousTension()); }
    void Relacher(int b) { relais.Relacher(b); }
};

}  // namespace impulse_relay
