#pragma once
// The conductors of the impulse-relay wiring window: one method per allowed conductor
// (Fil1_8 ... Fil17_19) judges it by the wire rules (Regles), draws it from the anchors
// the terminal clicks left, and scores it, or refuses it (FilRefuse). The explanation
// pages of wrong pairs are ClasINFO's.
//
// The pauses of a method process pending events, so another conductor can be judged
// inside them; FERMER can close the window meanwhile: after each pause a method goes
// on only while its window is loaded, and touches neither the window nor the score
// once it is closed.
#include <QPointF>
#include <QPointer>

#include <array>
#include <cstdint>

#include "exercises/impulse_relay/Regles.h"

namespace impulse_relay {

class Ex6_TelRup2;

class ClasFIL {
public:
    explicit ClasFIL(Ex6_TelRup2& fenetre);

    // Anchor points A to D (twips on the drawing), written by the terminal clicks.
    float XA = 0, YA = 0, XB = 0, YB = 0, XC = 0, YC = 0, XD = 0, YD = 0;
    void ecrireAncre(int groupe, QPointF centre);

    void Fil1_8(), Fil1_11(), Fil2_5(), Fil2_14(), Fil2_15(), Fil2_16(), Fil2_17(), Fil2_18(), Fil2_19();
    void Fil3_6(), Fil3_10(), Fil3_13(), Fil4_14(), Fil4_15(), Fil4_16(), Fil4_17(), Fil4_18(), Fil4_19();
    void Fil6_10(), Fil6_13(), Fil7_9(), Fil7_12(), Fil8_11(), Fil9_12(), Fil10_13();
    void Fil14_16(), Fil14_17(), Fil14_18(), Fil14_19(), Fil15_16(), Fil15_17(), Fil15_18(), Fil15_19();
    void Fil16_18(), Fil16_19(), Fil17_18(), Fil17_19();

    // The method of conductor k (the order of kFils).
    using Methode = void (ClasFIL::*)();
    static const std::array<Methode, kNbFils> kMethodes;

    // The wire flags, side values and laid conductors.
    Regles regles;

    // Every laid conductor again, from its terminals' centres, in its colour.
    void RetracerFils();

private:
    void Fil(int k);
    void FilRefuse();
    // The pause of the methods (DebutAttente shared by all of them): ms on the tick
    // count, cut short by Arret. False when the window is closed by then.
    bool Attendre(int ms);
    QPointF ancre(int t) const;
    void tracer(int k, QPointF depart, QPointF arrivee);

    QPointer<Ex6_TelRup2> w_;
    uint32_t DebutAttente = 0;
};

class ClasINFO {
public:
    explicit ClasINFO(Ex6_TelRup2& fenetre);

    void Inf6(), Inf7(), Inf8(), Inf10(), Inf11(), Inf12(), Inf13(), Inf17(), Inf18(), Inf19(), Inf20();
    // The method of page n, or nullptr.
    using Methode = void (ClasINFO::*)();
    static Methode MethodePage(int n);

private:
    // Shows the page, waits its pause, plays the notification and counts a miss.
    void InfoErreur(int page);

    QPointer<Ex6_TelRup2> w_;
    uint32_t DebutAttente = 0;
};

// The colour of a conductor on the drawing.
QColor CouleurDe(Teinte t);

}  // namespace impulse_relay
