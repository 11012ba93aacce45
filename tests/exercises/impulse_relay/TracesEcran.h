#pragma once
// The impulse-relay board's conductors as the screen shows them: each route scaled as the
// window scales its drawing (pixels per twip), drawn with the window's pen, and what a
// trainee must be able to read on it. A conductor keeps clear of every terminal it does
// not land on; two conductors that are not joined keep apart and cross only squarely,
// away from the bends and the terminals; conductors joined at a terminal run side by side
// and meet only there; a route has no jog. Every pair that some whole installation draws
// together is measured, whichever terminal of each push button is on the phase.
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "exercises/TracesPlanche.h"
#include "exercises/impulse_relay/Planche.h"
#include "platform/Twips.h"

namespace impulse_relay::ecran {

// The least clearances, in pixels of the screen.
inline constexpr double kBorneEtrangere = 6;  // from a terminal the conductor does not land on
inline constexpr double kEcart = 5;           // between conductors not joined
inline constexpr double kCroisement = 8;      // from a crossing to every bend and terminal
inline constexpr double kTroncon = 4;         // the shortest segment

struct Conduit {
    int k;
    QString nom;
    std::vector<QPointF> points;  // pixels, as the canvas draws them
    int a, b;                     // its terminals
};

inline QPointF Pixel(QPointF twips, double echelle) {
    return QPointF(std::round(twips.x() * echelle / 15.0), std::round(twips.y() * echelle / 15.0));
}

inline QRectF Zone(int t, double echelle) {
    const exercises::Borne& b = BorneNumero(t);
    return QRectF(Pixel(QPointF(b.gauche, b.haut), echelle), Pixel(QPointF(b.gauche + b.largeur, b.haut + b.hauteur), echelle));
}

inline Conduit ConduitDe(int k, double echelle) {
    const Route& r = RouteDe(k, Teinte::Rouge);
    Conduit c{k, QStringLiteral("%1-%2").arg(r.depart).arg(r.arrivee), {}, r.depart, r.arrivee};
    for (QPointF p : Trace(r, Centre(r.depart), Centre(r.arrivee))) c.points.push_back(Pixel(p, echelle));
    return c;
}

inline double DistancePoint(QPointF p, QPointF a, QPointF b) { return traces::detail::Distance(p, a, b); }

inline double DistanceRect(QPointF p, const QRectF& r) {
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

// Points every half pixel along a polyline.
inline std::vector<QPointF> Echantillons(const std::vector<QPointF>& p) {
    std::vector<QPointF> e;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const double l = QLineF(p[i], p[i + 1]).length();
        const int n = std::max(1, static_cast<int>(std::ceil(l * 2)));
        for (int s = 0; s <= n; ++s) e.push_back(p[i] + (p[i + 1] - p[i]) * (double(s) / n));
    }
    return e;
}

inline double DistancePolyligne(QPointF p, const std::vector<QPointF>& q) {
    double d = 1e9;
    for (size_t j = 0; j + 1 < q.size(); ++j) d = std::min(d, DistancePoint(p, q[j], q[j + 1]));
    return d;
}

// What is wrong with one conductor on its own: its ends out of its terminals, a jog, a
// terminal it passes too close to.
inline std::vector<QString> DefautsSeul(const Conduit& c, double echelle, double trait, uint32_t bornes) {
    std::vector<QString> d;
    if (!Zone(c.a, echelle).contains(c.points.front()) || !Zone(c.b, echelle).contains(c.points.back()))
        d.push_back(c.nom + " does not end in its terminals' zones");
    for (size_t i = 0; i + 1 < c.points.size(); ++i) {
        const QPointF u = c.points[i + 1] - c.points[i];
        if (u.x() != 0 && u.y() != 0) d.push_back(c.nom + QStringLiteral(": a slanted segment %1").arg(i));
        if (std::hypot(u.x(), u.y()) < kTroncon) d.push_back(c.nom + QStringLiteral(": a jog of segment %1").arg(i));
    }
    const std::vector<QPointF> e = Echantillons(c.points);
    for (int t = 1; t <= kNbBornes; ++t) {
        if (t == c.a || t == c.b || !((bornes >> t) & 1u)) continue;
        double m = 1e9;
        for (QPointF p : e) m = std::min(m, DistanceRect(p, Zone(t, echelle)));
        if (m - trait / 2 < kBorneEtrangere)
            d.push_back(c.nom + QStringLiteral(" passes %1 px from terminal %2").arg(m - trait / 2).arg(t));
    }
    return d;
}

// What is wrong between two conductors drawn together.
inline std::vector<QString> DefautsPaire(const Conduit& p, const Conduit& q, double echelle, double trait) {
    std::vector<QString> d;
    const int commune = p.a == q.a || p.a == q.b ? p.a : (p.b == q.a || p.b == q.b ? p.b : 0);
    const QString paire = p.nom + " and " + q.nom;
    if (commune) {
        // Side by side: apart everywhere but inside the terminal they share.
        const QRectF z = Zone(commune, echelle);
        double m = 1e9;
        QPointF ou;
        const auto mesurer = [&](const std::vector<QPointF>& de, const std::vector<QPointF>& vers) {
            for (QPointF s : Echantillons(de))
                if (!z.contains(s) && DistancePolyligne(s, vers) < m) m = DistancePolyligne(s, vers), ou = s;
        };
        mesurer(p.points, q.points);
        mesurer(q.points, p.points);
        if (m - trait < 1)
            d.push_back(paire + QStringLiteral(" merge outside terminal %1 (%2 px apart at %3, %4)")
                                    .arg(commune).arg(m - trait).arg(ou.x()).arg(ou.y()));
        return d;
    }
    for (size_t i = 0; i + 1 < p.points.size(); ++i)
        for (size_t j = 0; j + 1 < q.points.size(); ++j) {
            const QLineF u(p.points[i], p.points[i + 1]), v(q.points[j], q.points[j + 1]);
            QPointF x;
            if (u.intersects(v, &x) == QLineF::BoundedIntersection) {
                const bool droit = (u.dx() == 0) != (v.dx() == 0) && (u.dy() == 0) != (v.dy() == 0);
                double proche = 1e9;
                for (QPointF s : {u.p1(), u.p2(), v.p1(), v.p2()}) proche = std::min(proche, QLineF(s, x).length());
                for (int t = 1; t <= kNbBornes; ++t) proche = std::min(proche, DistanceRect(x, Zone(t, echelle)));
                if (!droit) d.push_back(paire + " cross askew");
                if (proche < kCroisement)
                    d.push_back(paire + QStringLiteral(" cross %1 px from a bend or terminal").arg(proche));
                continue;
            }
            double m = 1e9;
            for (QPointF s : {u.p1(), u.p2()}) m = std::min(m, DistancePoint(s, v.p1(), v.p2()));
            for (QPointF s : {v.p1(), v.p2()}) m = std::min(m, DistancePoint(s, u.p1(), u.p2()));
            if (m - trait < kEcart) d.push_back(paire + QStringLiteral(" run %1 px apart").arg(m - trait));
        }
    return d;
}

// Every fault of the board drawn at this scale, in every whole installation: of the
// conductors `mesures` (bits, by index), alone (against the terminals `bornes`, bits by
// number) and with every conductor drawn with them.
inline std::vector<QString> Defauts(double echelle, uint64_t mesures, uint32_t bornes) {
    const double trait = plat::ScaledPen(2, echelle);
    std::vector<Conduit> c;
    for (int k = 0; k < kNbFils; ++k) c.push_back(ConduitDe(k, echelle));
    std::vector<QString> d;
    for (const Conduit& x : c)
        if ((mesures >> x.k) & 1u)
            for (const QString& s : DefautsSeul(x, echelle, trait, bornes)) d.push_back(s);
    std::vector<bool> vu(kNbFils * kNbFils, false);
    for (int L = 0; L < 8; ++L) {
        const uint64_t internes = FilsInternes(L);
        for (int i = 0; i < kNbFils; ++i)
            for (int j = i + 1; j < kNbFils; ++j) {
                const size_t n = static_cast<size_t>(i * kNbFils + j);
                if (!((internes >> i) & 1u) || !((internes >> j) & 1u) || vu[n]) continue;
                if (!((mesures >> i) & 1u) && !((mesures >> j) & 1u)) continue;
                vu[n] = true;
                for (const QString& s : DefautsPaire(c[static_cast<size_t>(i)], c[static_cast<size_t>(j)], echelle, trait))
                    d.push_back(s);
            }
    }
    return d;
}

}  // namespace impulse_relay::ecran
