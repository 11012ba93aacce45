#pragma once
// What every wiring board's drawing owes the trainee: two conductors that are not joined
// never look joined. Their drawn routes (twips, as the board draws them) share no
// segment, never meet, never run so close that their strokes touch, and cross only at
// right angles, away from the terminals and the bends of both, where a crossing cannot
// be read as a join.
#include <QPointF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "exercises/PixelsPlanche.h"
#include "exercises/common/Cablage.h"

namespace traces {

// Centre to centre, the least gap between two conductors that are not joined: a stroke is
// 2 px wide at the smallest scale (30 twips), so 60 twips leave a clear pixel between them.
inline constexpr double kEcart = 60;
// A crossing keeps this far from every bend and terminal of both conductors.
inline constexpr double kDegagement = 90;

struct Trace {
    QString nom;
    std::vector<QPointF> points;
    int depart = 0, arrivee = 0;  // its terminals
};

// A terminal's anchor, where its conductors attach.
struct Ancre {
    int numero;
    QPointF point;
};

// The route of a conductor of a board described by its tables, from its terminals'
// anchors, as the board draws it.
inline Trace TraceConducteur(std::span<const exercises::Borne> bornes, const exercises::Conducteur& c) {
    const auto ancre = [&](int n, exercises::Pas d) {
        for (const exercises::Borne& b : bornes)
            if (b.numero == n) return QPointF(b.gauche + b.dx + d.dx, b.haut + b.dy + d.dy);
        return QPointF();
    };
    return {QStringLiteral("%1-%2").arg(c.depart).arg(c.arrivee),
            exercises::Polyligne(ancre(c.depart, c.decalageDepart), c.route, ancre(c.arrivee, c.decalageArrivee)),
            c.depart, c.arrivee};
}

// The anchors of the terminals that take a conductor.
inline std::vector<Ancre> Ancres(std::span<const exercises::Borne> bornes) {
    std::vector<Ancre> a;
    for (const exercises::Borne& b : bornes)
        if (b.ancre >= 0) a.push_back({b.numero, QPointF(b.gauche + b.dx, b.haut + b.dy)});
    return a;
}

namespace detail {

using pixels::detail::Croix;
using pixels::detail::Distance;

// The point where segments ab and cd cross strictly inside both, if they do.
inline bool Croisement(QPointF a, QPointF b, QPointF c, QPointF d, QPointF& x) {
    const QPointF r = b - a, s = d - c;
    const double den = Croix(r, s);
    if (den == 0) return false;
    const double t = Croix(c - a, s) / den, u = Croix(c - a, r) / den;
    if (t <= 0 || t >= 1 || u <= 0 || u >= 1) return false;
    x = a + r * t;
    return true;
}

inline double DistanceSegments(QPointF a, QPointF b, QPointF c, QPointF d) {
    QPointF x;
    if (Croisement(a, b, c, d, x)) return 0;
    return std::min({Distance(a, c, d), Distance(b, c, d), Distance(c, a, b), Distance(d, a, b)});
}

inline bool Horizontal(QPointF a, QPointF b) { return a.y() == b.y() && a.x() != b.x(); }
inline bool Vertical(QPointF a, QPointF b) { return a.x() == b.x() && a.y() != b.y(); }

}  // namespace detail

// What is wrong between two conductors that are not joined: empty when their routes keep
// apart as above.
inline std::vector<QString> Defauts(const Trace& p, const Trace& q) {
    using namespace detail;
    std::vector<QString> d;
    const auto pt = [](QPointF x) { return QStringLiteral("(%1, %2)").arg(x.x()).arg(x.y()); };
    for (size_t i = 0; i + 1 < p.points.size(); ++i)
        for (size_t j = 0; j + 1 < q.points.size(); ++j) {
            const QPointF a = p.points[i], b = p.points[i + 1], c = q.points[j], e = q.points[j + 1];
            QPointF x;
            if (Croisement(a, b, c, e, x)) {
                const bool droit = (Horizontal(a, b) && Vertical(c, e)) || (Vertical(a, b) && Horizontal(c, e));
                double proche = 1e9;
                for (QPointF s : {a, b, c, e}) proche = std::min(proche, std::hypot(s.x() - x.x(), s.y() - x.y()));
                if (!droit)
                    d.push_back(p.nom + " and " + q.nom + " cross askew at " + pt(x));
                else if (proche < kDegagement)
                    d.push_back(p.nom + " and " + q.nom + " cross " + QString::number(proche) +
                                " twips from a bend or terminal at " + pt(x));
                continue;
            }
            const double e2 = DistanceSegments(a, b, c, e);
            if (e2 < kEcart)
                d.push_back(p.nom + " and " + q.nom + (e2 == 0 ? QStringLiteral(" touch") : QStringLiteral(" run ") +
                                                                          QString::number(e2) + " twips apart") +
                            " between " + pt(a) + "-" + pt(b) + " and " + pt(c) + "-" + pt(e));
        }
    return d;
}

// A conductor passing over a terminal it does not end at looks connected to it.
inline std::vector<QString> SurBornes(const Trace& p, std::span<const Ancre> ancres) {
    std::vector<QString> d;
    for (const Ancre& t : ancres) {
        if (t.numero == p.depart || t.numero == p.arrivee) continue;
        for (size_t i = 0; i + 1 < p.points.size(); ++i)
            if (detail::Distance(t.point, p.points[i], p.points[i + 1]) < kEcart) {
                d.push_back(p.nom + QStringLiteral(" passes over terminal %1").arg(t.numero));
                break;
            }
    }
    return d;
}

// Every fault of a board described by its tables, whose conductors are each a network of
// their own: any two that share no terminal are never joined.
inline std::vector<QString> DefautsPlanche(std::span<const exercises::Borne> bornes,
                                           std::span<const exercises::Conducteur> conducteurs) {
    std::vector<Trace> t;
    for (const exercises::Conducteur& c : conducteurs) t.push_back(TraceConducteur(bornes, c));
    const std::vector<Ancre> ancres = Ancres(bornes);
    std::vector<QString> d;
    for (size_t i = 0; i < t.size(); ++i) {
        for (const QString& s : SurBornes(t[i], ancres)) d.push_back(s);
        for (size_t j = i + 1; j < t.size(); ++j) {
            const bool joints = t[i].depart == t[j].depart || t[i].depart == t[j].arrivee ||
                                t[i].arrivee == t[j].depart || t[i].arrivee == t[j].arrivee;
            if (!joints)
                for (const QString& s : Defauts(t[i], t[j])) d.push_back(s);
        }
    }
    return d;
}

inline QString Liste(const std::vector<QString>& d) {
    QString s;
    for (const QString& l : d) s += l + "\n";
    return s;
}

}  // namespace traces
