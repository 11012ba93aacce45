#pragma once
// Where each conductor of the impulse-relay board runs on the drawing: from the anchor
// of its starting terminal, relative steps in twips, then straight to the anchor of the
// other terminal. Two conductors between push buttons (15-19 and 17-19) run apart in
// red and in brown. And the board's judge, which the wire rules feed.
#include <QColor>

#include <cstdint>
#include <span>
#include <vector>

#include "exercises/common/Cablage.h"
#include "exercises/impulse_relay/Regles.h"

namespace impulse_relay {

using exercises::Pas;

struct Route {
    int8_t depart, arrivee;  // terminals
    std::span<const Pas> pas;
};

// The route of conductor k drawn in colour t.
const Route& RouteDe(int k, Teinte t);

// The polyline of a route between the two anchors (twips).
inline std::vector<QPointF> Trace(const Route& r, QPointF depart, QPointF arrivee) {
    return exercises::Polyligne(depart, r.pas, arrivee);
}

// The colour of a conductor on the drawing.
QColor CouleurDe(Teinte t);

// The board's judge: the pair table; a conductor is laid when the wire rules accept it,
// refused otherwise, and the whole drawing is made again when conductors laid earlier
// changed colour; each is drawn along its route in the colour the rules give it now.
exercises::Juge JugePlanche(Regles& regles);

}  // namespace impulse_relay
