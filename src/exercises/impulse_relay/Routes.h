#pragma once
// Where each conductor of the impulse-relay board runs on the drawing: from the anchor
// of its starting terminal, relative steps in twips, then straight to the anchor of the
// other terminal. Two conductors between push buttons (15-19 and 17-19) run apart in
// red and in brown.
#include <QPointF>

#include <cstdint>
#include <span>
#include <vector>

#include "exercises/impulse_relay/Regles.h"

namespace impulse_relay {

struct Pas {
    int16_t dx, dy;
};

struct Route {
    int8_t depart, arrivee;  // terminals
    std::span<const Pas> pas;
};

// The route of conductor k drawn in colour t.
const Route& RouteDe(int k, Teinte t);

// The polyline of a route between the two anchors (twips).
std::vector<QPointF> Trace(const Route& r, QPointF depart, QPointF arrivee);

// The centre of terminal t on the drawing (twips): its zone's Left + 75, Top + 75.
QPointF Centre(int t);

}  // namespace impulse_relay
