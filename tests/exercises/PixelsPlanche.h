#pragma once
// A wiring board as the trainee sees it, measured on its pixels. Capturer lays the
// conductors of a board by real clicks on its terminals, in a given order, and grabs the
// drawing before and after each one: it keeps every terminal's click zone in pixels and,
// for each conductor, its own pixels, its colour as drawn and its polyline in pixels.
// Defauts then lists what the drawing owes the trainee and does not give, each with the
// conductors or terminals concerned and the pixel where it shows:
//   1. a conductor keeps clear of every terminal it does not end at (Regles::borne);
//   2. two conductors that share no terminal keep apart (Regles::ecart) and cross only at
//      right angles, clear of every bend of both and of every terminal (Regles::degagement);
//   3. the neutrals of two circuits never cross;
//   4. a conductor lands inside its two terminals' zones, and conductors sharing a terminal
//      run side by side, never touching but at that terminal (no shared stretch, no
//      mid-air junction);
//   5. no jog: no segment shorter than Regles::segment, none slanted by a pixel or two;
//   6. a conductor given its role is drawn in that role's colour (CouleurDuRole);
//   7. outside the terminals' zones, a conductor covers no caption and runs along no
//      outline or mark of the bare drawing: it may only cross one square (Legendes gives
//      the captions).
//   8. on the bare drawing, a caption keeps at least Regles::legende free pixels between
//      its letters and any outline or mark: no ink that stands out from the caption's
//      ground lies that close (Legendes gives the captions).
// Gaps are counted in free pixels between the strokes: two strokes whose nearest pixels
// are d apart (centre to centre) leave d - 1 pixels between them.
//
//   std::vector<pixels::Paire> ordre = {{BD_N, Sp_N}, {Sp_T, BD_T}, ...};
//   pixels::Planche p = pixels::Capturer(w, *w.Picture1, w.cablage(), bornes, ordre,
//                                        [&](int T) { borne(T); });
//   pixels::Roles(p, {{W1_Neutre, pixels::Role::Neutre}, ...});
//   pixels::Legendes(p, QStringLiteral("two_way/cablage.svg"), p.echelle);  // for rule 7
//   const auto d = pixels::Defauts(p);
//   EXPECT_TRUE(d.empty()) << pixels::Liste(d);
#include <QColor>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "exercises/common/Cablage.h"
#include "exercises/heating/Legendes.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Twips.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"

namespace pixels {

// What a conductor does in its installation; the same role has the same colour on every board.
enum class Role : uint8_t { Autre, Phase, Neutre, Terre, Retour, Navette, RetourCommande, Puissance };

// The colour of a role (the earth: its green, striped with kJauneTerre); invalid for Autre.
inline QColor CouleurDuRole(Role r) {
    switch (r) {
        case Role::Phase: return QColor(255, 0, 0);
        case Role::Neutre: return QColor(0, 0, 255);
        case Role::Terre: return exercises::kVertTerre;
        case Role::Retour: return QColor(255, 128, 0);
        case Role::Navette: return QColor(128, 0, 128);
        case Role::RetourCommande: return QColor(0, 0, 0);
        case Role::Puissance: return QColor(140, 70, 20);
        case Role::Autre: break;
    }
    return {};
}

struct Zone {
    int numero;  // the terminal's number on its board
    QString nom;
    QRect px;    // the click zone, pixels of the drawing
};

struct Fil {
    int k = -1;  // the conductor's index on its board
    int depart = 0, arrivee = 0;  // its terminals
    QColor couleur;               // the colour the board asks for
    bool terre = false;           // drawn green-and-yellow
    QColor vue;                   // the colour most of its own pixels show
    std::vector<QPoint> pixels;   // its own pixels
    std::vector<QPoint> points;   // its polyline as drawn, pixels
    Role role = Role::Autre;
    int circuit = 0;  // neutrals of different circuits never cross
    bool joint(const Fil& o) const {
        return depart == o.depart || depart == o.arrivee || arrivee == o.depart || arrivee == o.arrivee;
    }
    QString nom() const { return QStringLiteral("conductor %1 (%2-%3)").arg(k + 1).arg(depart).arg(arrivee); }
};

// A caption of the drawing as shown, pixels of the drawing.
struct Legende {
    QString texte;
    QRect px;  // the ink of its letters
};

struct Planche {
    QImage fond;     // the drawing before any conductor
    QImage image;    // the drawing once every conductor of the order is laid
    double echelle = 1;  // the window's screen scale
    int trait = 2;       // a conductor's stroke, pixels
    std::vector<Zone> zones;
    std::vector<Fil> fils;
    std::vector<Legende> legendes;  // those the bare drawing shows
    const Zone* zone(int numero) const {
        for (const Zone& z : zones)
            if (z.numero == numero) return &z;
        return nullptr;
    }
    Fil* fil(int k) {
        for (Fil& f : fils)
            if (f.k == k) return &f;
        return nullptr;
    }
};

// The least figures, pixels at the size the board is shown.
struct Regles {
    int borne = 6;       // free pixels between a conductor and a terminal it does not end at
    int ecart = 5;       // between two conductors not joined
    int degagement = 8;  // from a crossing to a bend or a terminal
    int segment = 4;     // the shortest segment drawn
    int cote = 1;        // between two conductors sharing a terminal, away from it
    // Where a board packs its terminals closer than `borne` (zones touching), a conductor
    // cannot leave its terminal clear of the next one: its pixels this close (px) to one of
    // its own terminals' zones are then left out of rule 1. 0: none are.
    int sortie = 0;
    int legende = 2;  // free pixels around a caption's letters
};

// Ink of the bare drawing: a caption's letters, a mark, an outline, a drawn wire; not a
// background, nor the pale fill of a device's body, over which conductors run.
inline bool Encre(QRgb c) {
    const int hi = std::max({qRed(c), qGreen(c), qBlue(c)}), lo = std::min({qRed(c), qGreen(c), qBlue(c)});
    return (hi + lo) / 2 < 175 || hi - lo >= 110;
}

struct Defaut {
    int regle;
    QString texte;
    QPoint px;
};

inline QString Liste(const std::vector<Defaut>& d) {
    QString s;
    for (const Defaut& x : d)
        s += QStringLiteral("rule %1: %2 at (%3, %4)\n").arg(x.regle).arg(x.texte).arg(x.px.x()).arg(x.px.y());
    return s;
}
inline std::string ListeStd(const std::vector<Defaut>& d) { return Liste(d).toStdString(); }

// Roles (and circuits) given to the conductors captured, by conductor index.
struct RoleFil {
    int k;
    Role role;
    int circuit = 0;
};
inline void Roles(Planche& p, std::initializer_list<RoleFil> roles) {
    for (const RoleFil& r : roles)
        if (Fil* f = p.fil(r.k)) {
            f->role = r.role;
            f->circuit = r.circuit;
        }
}

// The window manager's title bar above a maximised frame (openbox's, as the real program
// is tried): the frame keeps the rest of the screen.
constexpr int kBarreDeTitre = 19;
inline QSize CadreSurLEcran(QSize ecranPx) { return {ecranPx.width(), ecranPx.height() - kBarreDeTitre}; }
inline void PlacerCadre(shell::Cablotrix& cadre, QSize ecranPx) {
    const QSize px = CadreSurLEcran(ecranPx);
    cadre.setWindowState(0);
    cadre.Move(0, 0, px.width() * 15, px.height() * 15);
}

// The exercise frame as the program shows it maximised on a screen of that size (pixels),
// as a board is tried alone in it: opened once, kept open by the window of rank `temoin`
// requested, which the test registers.
inline shell::Cablotrix& CadreALaTaille(QSize ecranPx, int temoin = 5) {
    shell::Cablotrix& cadre = plat::Default<shell::Cablotrix>();
    PlacerCadre(cadre, ecranPx);
    if (!cadre.Visible()) {
        shell::Demande(temoin) = true;
        cadre.Show();
    }
    return cadre;
}

namespace detail {

inline double Distance(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double l2 = QPointF::dotProduct(ab, ab);
    const double t = l2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / l2, 0.0, 1.0);
    const QPointF q = a + ab * t;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

inline double DistancePolyligne(QPointF p, const std::vector<QPoint>& l) {
    if (l.size() == 1) return std::hypot(p.x() - l[0].x(), p.y() - l[0].y());
    double d = 1e9;
    for (size_t i = 0; i + 1 < l.size(); ++i) d = std::min(d, Distance(p, l[i], l[i + 1]));
    return d;
}

// Centre to centre, from a point to the nearest pixel of a rectangle.
inline double DistanceRect(QPointF p, const QRect& r) {
    const double dx = std::max({double(r.left()) - p.x(), 0.0, p.x() - double(r.right())});
    const double dy = std::max({double(r.top()) - p.y(), 0.0, p.y() - double(r.bottom())});
    return std::hypot(dx, dy);
}

inline double Croix(QPointF a, QPointF b) { return a.x() * b.y() - a.y() * b.x(); }

// Where segments ab and cd cross, inside both (ends included), if they do and are not parallel.
inline bool Croisement(QPointF a, QPointF b, QPointF c, QPointF d, QPointF& x) {
    const QPointF r = b - a, s = d - c;
    const double den = Croix(r, s);
    if (den == 0) return false;
    const double t = Croix(c - a, s) / den, u = Croix(c - a, r) / den;
    if (t < 0 || t > 1 || u < 0 || u > 1) return false;
    x = a + r * t;
    return true;
}

// The squared distance (pixels, centre to centre) from each pixel to the nearest of a
// conductor's own pixels, up to a bound: beyond it the map says "far" (kLoin).
class Carte {
public:
    static constexpr int kLoin = 1 << 20;
    Carte(const std::vector<QPoint>& pixels, int rayon) : r_(rayon) {
        QRect b;
        for (QPoint p : pixels) b |= QRect(p, QSize(1, 1));
        box_ = b.adjusted(-r_, -r_, r_, r_);
        d_.assign(static_cast<size_t>(std::max(0, box_.width() * box_.height())), kLoin);
        for (QPoint p : pixels)
            for (int dy = -r_; dy <= r_; ++dy)
                for (int dx = -r_; dx <= r_; ++dx) {
                    const int d2 = dx * dx + dy * dy;
                    if (d2 > r_ * r_) continue;
                    int& c = at(p.x() + dx, p.y() + dy);
                    c = std::min(c, d2);
                }
    }
    int d2(QPoint p) const { return box_.contains(p) ? at(p.x(), p.y()) : kLoin; }
    const QRect& box() const { return box_; }

private:
    int& at(int x, int y) { return d_[static_cast<size_t>((y - box_.top()) * box_.width() + x - box_.left())]; }
    int at(int x, int y) const { return d_[static_cast<size_t>((y - box_.top()) * box_.width() + x - box_.left())]; }
    int r_;
    QRect box_;
    std::vector<int> d_;
};

// Free pixels between two strokes whose nearest pixels are d2 apart (squared): -1 when
// they overlap.
inline double Jour(int d2) { return std::sqrt(double(d2)) - 1; }

struct Croisee {
    QPointF x;
    bool droit;
};

inline std::vector<Croisee> Croisements(const Fil& a, const Fil& b) {
    std::vector<Croisee> c;
    for (size_t i = 0; i + 1 < a.points.size(); ++i)
        for (size_t j = 0; j + 1 < b.points.size(); ++j) {
            QPointF x;
            const QPointF p = a.points[i], q = a.points[i + 1], r = b.points[j], s = b.points[j + 1];
            if (!Croisement(p, q, r, s, x)) continue;
            const QPointF u = q - p, v = s - r;
            const double cos = QPointF::dotProduct(u, v) / (std::hypot(u.x(), u.y()) * std::hypot(v.x(), v.y()));
            c.push_back({x, std::abs(cos) < 0.035});
        }
    return c;
}

inline QPoint Arrondi(QPointF p) { return p.toPoint(); }

// Rule 7: a conductor covers no caption (no pixel of it on a caption's ink box) and runs
// along no outline or mark: its pixels over the bare drawing's ink, outside every
// terminal's zone (and the pixel around it, where a terminal's block meets its lead), lie
// in patches no longer than a square crossing of a line makes.
inline void SurLEncre(const Planche& p, const Fil& f, std::vector<Defaut>& out) {
    if (p.fond.isNull()) return;
    const auto borne = [&p](QPoint q) {
        return std::any_of(p.zones.begin(), p.zones.end(), [q](const Zone& z) { return z.px.adjusted(-1, -1, 1, 1).contains(q); });
    };
    for (const Legende& l : p.legendes) {
        const auto q = std::find_if(f.pixels.begin(), f.pixels.end(), [&](QPoint x) { return l.px.contains(x) && !borne(x); });
        if (q != f.pixels.end()) out.push_back({7, f.nom() + " covers the caption \"" + l.texte + "\"", *q});
    }
    // The patches of ink covered, 8-connected.
    std::vector<QPoint> encre;
    for (QPoint q : f.pixels)
        if (p.fond.rect().contains(q) && Encre(p.fond.pixel(q)) && !borne(q)) encre.push_back(q);
    std::vector<bool> vu(encre.size(), false);
    for (size_t i = 0; i < encre.size(); ++i) {
        if (vu[i]) continue;
        QRect b(encre[i], QSize(1, 1));
        std::vector<size_t> pile{i};
        vu[i] = true;
        while (!pile.empty()) {
            const QPoint q = encre[pile.back()];
            pile.pop_back();
            for (size_t j = 0; j < encre.size(); ++j)
                if (!vu[j] && std::abs(encre[j].x() - q.x()) <= 1 && std::abs(encre[j].y() - q.y()) <= 1) {
                    vu[j] = true;
                    b |= QRect(encre[j], QSize(1, 1));
                    pile.push_back(j);
                }
        }
        if (const int l = std::max(b.width(), b.height()); l > p.trait + 4)
            out.push_back({7, f.nom() + QStringLiteral(" runs %1 px along an outline or mark").arg(l), b.topLeft()});
    }
}

// Rule 8: around a caption's letters, `marge` pixels show no outline. When most of that
// ring is pale, the caption's ground is its middle lightness (a shaded panel varies across
// the letters, and a thin outline smoothed over two pixels only greys them); otherwise it
// is the colour most of the ring shows (a coloured window under white letters). A pixel
// whose lightness stands far from the ground is ink, and ink in a straight run longer than
// the caption is high, in the ring or across the letters' box, is an outline or a stroke
// of the drawing, not the edge of a letter.
inline void AutourDesLegendes(const Planche& p, int marge, std::vector<Defaut>& out) {
    const auto clarte = [](QRgb c) {
        return (std::max({qRed(c), qGreen(c), qBlue(c)}) + std::min({qRed(c), qGreen(c), qBlue(c)})) / 2;
    };
    for (const Legende& l : p.legendes) {
        const QRect anneau = l.px.adjusted(-marge, -marge, marge, marge) & p.fond.rect();
        std::map<QRgb, int> n;
        for (int y = anneau.top(); y <= anneau.bottom(); ++y)
            for (int x = anneau.left(); x <= anneau.right(); ++x)
                if (!l.px.contains(x, y)) ++n[p.fond.pixel(x, y)];
        if (n.empty()) continue;
        std::vector<int> pales;
        for (const auto& [c, k] : n)
            if (!Encre(c)) pales.insert(pales.end(), static_cast<size_t>(k), clarte(c));
        std::nth_element(pales.begin(), pales.begin() + static_cast<long>(pales.size() / 2), pales.end());
        int anneauN = 0;
        for (const auto& [c, k] : n) anneauN += k;
        const bool pale = 2 * static_cast<int>(pales.size()) >= anneauN;
        const int seuil = pale ? 56 : 80;
        const int fond = pale ? pales[pales.size() / 2]
                              : clarte(std::max_element(n.begin(), n.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first);
        const auto encre = [&](int x, int y) {
            return p.fond.rect().contains(x, y) && std::abs(clarte(p.fond.pixel(x, y)) - fond) >= seuil;
        };
        const int longue = l.px.height() + 2 * marge + 1;
        const auto course = [&](int x, int y, int dx, int dy) {
            int k = 1;
            for (int a = x + dx, b = y + dy; encre(a, b) && k <= longue; a += dx, b += dy) ++k;
            for (int a = x - dx, b = y - dy; encre(a, b) && k <= longue; a -= dx, b -= dy) ++k;
            return k;
        };
        bool faute = false;
        for (int y = anneau.top(); y <= anneau.bottom() && !faute; ++y)
            for (int x = anneau.left(); x <= anneau.right() && !faute; ++x)
                if (encre(x, y) && (course(x, y, 1, 0) > longue || course(x, y, 0, 1) > longue)) {
                    const int d = std::max({l.px.left() - x, x - l.px.right(), l.px.top() - y, y - l.px.bottom(), 1}) - 1;
                    out.push_back({8, "\"" + l.texte + QStringLiteral("\" has an outline %1 px from its letters").arg(d), {x, y}});
                    faute = true;
                }
    }
}

// Rule 1: clear of every terminal the conductor does not end at. Inside the zone of one
// of its own terminals the conductor is on that terminal: those pixels are not counted.
inline void ContreBornes(const Planche& p, const Fil& f, const Regles& r, std::vector<Defaut>& out) {
    std::vector<QRect> siennes;
    for (int t : {f.depart, f.arrivee})
        if (const Zone* z = p.zone(t)) siennes.push_back(z->px.adjusted(-r.sortie, -r.sortie, r.sortie, r.sortie));
    for (const Zone& z : p.zones) {
        if (z.numero == f.depart || z.numero == f.arrivee) continue;
        double best = 1e9;
        QPoint ou;
        for (QPoint q : f.pixels) {
            if (std::any_of(siennes.begin(), siennes.end(), [q](const QRect& s) { return s.contains(q); })) continue;
            if (const double d = DistanceRect(q, z.px); d < best) best = d, ou = q;
        }
        if (best - 1 < r.borne)
            out.push_back({1, f.nom() + QStringLiteral(" passes %1 px from terminal %2 (%3)")
                                            .arg(best - 1, 0, 'f', 1).arg(z.numero).arg(z.nom), ou});
    }
}

// Rules 2, 3 and 4 between two conductors.
inline void EntreDeux(const Planche& p, const Fil& a, const Carte& ma, const Fil& b, const Regles& r,
                  std::vector<Defaut>& out) {
    // Conductors sharing a terminal meet inside its zone only.
    std::vector<QRect> communes;
    for (int t : {a.depart, a.arrivee})
        if (t == b.depart || t == b.arrivee)
            if (const Zone* z = p.zone(t)) communes.push_back(z->px.adjusted(-1, -1, 1, 1));
    const auto commune = [&communes](QPointF q) {
        return std::any_of(communes.begin(), communes.end(), [q](const QRect& z) { return z.contains(q.toPoint()); });
    };
    std::vector<Croisee> croisees = Croisements(a, b);
    std::erase_if(croisees, [&](const Croisee& c) { return commune(c.x); });
    const bool joints = a.joint(b);
    for (const Croisee& c : croisees) {
        const QPoint ou = Arrondi(c.x);
        if (a.role == Role::Neutre && b.role == Role::Neutre && a.circuit != b.circuit)
            out.push_back({3, QStringLiteral("the neutrals ") + a.nom() + " and " + b.nom() + " cross", ou});
        // Joined conductors that cross are judged as any two: a crossing must not read as a join.
        const int regle = joints ? 4 : 2;
        if (!c.droit) {
            out.push_back({regle, a.nom() + " and " + b.nom() + " cross askew", ou});
            continue;
        }
        double proche = 1e9;
        for (const Fil* f : {&a, &b})
            for (QPoint s : f->points) proche = std::min(proche, std::hypot(s.x() - c.x.x(), s.y() - c.x.y()));
        for (const Zone& z : p.zones) proche = std::min(proche, DistanceRect(c.x, z.px));
        if (proche < r.degagement)
            out.push_back({regle, a.nom() + " and " + b.nom() +
                                      QStringLiteral(" cross %1 px from a bend or terminal").arg(proche, 0, 'f', 1),
                           ou});
    }
    // The pixels near a crossing are as close as the crossing makes them: judged above.
    const auto pres = [&](QPoint q) {
        for (const Croisee& c : croisees)
            if (std::hypot(q.x() - c.x.x(), q.y() - c.x.y()) < r.degagement + p.trait) return true;
        return false;
    };
    int best = Carte::kLoin;
    QPoint ou;
    for (QPoint q : b.pixels) {
        const int d2 = ma.d2(q);
        if (d2 >= best || pres(q)) continue;
        if (commune(q)) continue;
        best = d2, ou = q;
    }
    if (best == Carte::kLoin) return;
    const double jour = Jour(best);
    if (!joints && jour < r.ecart)
        out.push_back({2, a.nom() + " and " + b.nom() +
                              (jour < 0 ? QStringLiteral(" overlap") : QStringLiteral(" run %1 px apart").arg(jour, 0, 'f', 1)),
                       ou});
    else if (joints && jour < r.cote)
        out.push_back({4, a.nom() + " and " + b.nom() + QStringLiteral(" merge away from their shared terminal"), ou});
}

// Rule 4 (each end inside its terminal's zone) and rule 5 (no jog).
inline void Trace(const Planche& p, const Fil& f, const Regles& r, std::vector<Defaut>& out) {
    if (f.points.empty()) return;
    const std::pair<int, QPoint> bouts[] = {{f.depart, f.points.front()}, {f.arrivee, f.points.back()}};
    for (const auto& [t, q] : bouts) {
        const Zone* z = p.zone(t);
        if (z && !z->px.contains(q))
            out.push_back({4, f.nom() + QStringLiteral(" ends outside terminal %1 (%2)").arg(t).arg(z->nom), q});
    }
    for (size_t i = 0; i + 1 < f.points.size(); ++i) {
        const QPoint d = f.points[i + 1] - f.points[i];
        const int ax = std::abs(d.x()), ay = std::abs(d.y());
        if (ax == 0 && ay == 0) continue;
        const double l = std::hypot(ax, ay);
        if (l < r.segment)
            out.push_back({5, f.nom() + QStringLiteral(" has a segment of %1 px").arg(l, 0, 'f', 1), f.points[i]});
        else if (std::min(ax, ay) > 0 && std::min(ax, ay) <= 2)
            out.push_back({5, f.nom() + QStringLiteral(" has a segment slanted by %1 px").arg(std::min(ax, ay)),
                           f.points[i]});
    }
}

}  // namespace detail

// Every breach of the rules on a board as captured.
inline std::vector<Defaut> Defauts(const Planche& p, const Regles& r = {}) {
    using namespace detail;
    std::vector<Defaut> out;
    const int rayon = std::max({r.borne, r.ecart, r.cote}) + 2;
    std::vector<Carte> cartes;
    for (const Fil& f : p.fils) cartes.emplace_back(f.pixels, rayon);
    AutourDesLegendes(p, r.legende, out);
    for (size_t i = 0; i < p.fils.size(); ++i) {
        const Fil& f = p.fils[i];
        Trace(p, f, r, out);
        ContreBornes(p, f, r, out);
        SurLEncre(p, f, out);
        // As seen: the earth striped green-and-yellow, any other in its role's colour alone.
        const QColor attendue = CouleurDuRole(f.role);
        const bool terre = f.terre && (f.vue == exercises::kVertTerre || f.vue == exercises::kJauneTerre);
        if (attendue.isValid() && (f.role == Role::Terre ? !terre : (f.terre || f.vue != attendue)))
            out.push_back({6, f.nom() + " is drawn in " + (f.terre ? QStringLiteral("green-and-yellow") : f.vue.name()) +
                                  " instead of " + (f.role == Role::Terre ? QStringLiteral("green-and-yellow") : attendue.name()),
                           f.points.empty() ? QPoint() : f.points.front()});
        for (size_t j = i + 1; j < p.fils.size(); ++j) EntreDeux(p, f, cartes[i], p.fils[j], r, out);
    }
    return out;
}

// What differs between two captures of one installation laid in two orders (the same
// conductors, each drawn along the same polyline), then every fault of the first one,
// and of the second one unless it is the same drawing: empty when both read as wired.
inline std::vector<Defaut> DefautsDesOrdres(const Planche& a, const Planche& b, const Regles& r = {}) {
    std::vector<Defaut> d;
    for (const Fil& f : a.fils) {
        const auto g = std::find_if(b.fils.begin(), b.fils.end(), [&f](const Fil& h) { return h.k == f.k; });
        if (g == b.fils.end() || g->points != f.points)
            d.push_back({0, f.nom() + " is drawn otherwise in the other order", f.points.empty() ? QPoint() : f.points.front()});
    }
    if (a.fils.size() != b.fils.size()) d.push_back({0, QStringLiteral("the two orders lay different conductors"), {}});
    for (const Defaut& x : Defauts(a, r)) d.push_back(x);
    if (!d.empty() || a.image != b.image)
        for (const Defaut& x : Defauts(b, r)) d.push_back(x);
    return d;
}

// ---------------------------------------------------------------- capture

namespace detail {

// The pixels that differ between two grabs of the same drawing.
inline std::vector<QPoint> Changes(const QImage& avant, const QImage& apres) {
    std::vector<QPoint> c;
    const int w = std::min(avant.width(), apres.width()), h = std::min(avant.height(), apres.height());
    for (int y = 0; y < h; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(avant.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(apres.constScanLine(y));
        for (int x = 0; x < w; ++x)
            if (a[x] != b[x]) c.push_back({x, y});
    }
    return c;
}

// The pixels of a stroke along a polyline, as far as they differ from the bare drawing.
inline std::vector<QPoint> LeLong(const Fil& f, int trait, const QImage& fond, const QImage& image) {
    std::vector<QPoint> c;
    QRect b;
    for (QPoint q : f.points) b |= QRect(q, QSize(1, 1));
    const double portee = trait / 2.0 + 0.75;
    b = b.adjusted(-trait, -trait, trait, trait) & image.rect() & fond.rect();
    for (int y = b.top(); y <= b.bottom(); ++y)
        for (int x = b.left(); x <= b.right(); ++x)
            if (image.pixel(x, y) != fond.pixel(x, y) && DistancePolyligne(QPointF(x, y), f.points) <= portee)
                c.push_back({x, y});
    return c;
}

inline QColor Majoritaire(const QImage& image, const std::vector<QPoint>& pixels) {
    std::map<QRgb, int> n;
    for (QPoint q : pixels) ++n[image.pixel(q) | 0xff000000u];
    QRgb best = 0;
    int nb = -1;
    for (const auto& [c, k] : n)
        if (k > nb) best = c, nb = k;
    return QColor::fromRgb(best);
}

inline std::vector<QPoint> Union(std::vector<QPoint> a, const std::vector<QPoint>& b) {
    const auto moins = [](QPoint p, QPoint q) { return std::pair(p.y(), p.x()) < std::pair(q.y(), q.x()); };
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end(), moins);
    a.erase(std::unique(a.begin(), a.end()), a.end());
    return a;
}

// The polyline of conductor k as the board draws it now, pixels of the drawing: from the
// anchors its last clicks stored (`cliques`), or from the terminals' places in the table
// (a redrawing).
inline std::vector<QPoint> Polyligne(const exercises::CablageBornes& c, std::span<const exercises::Borne> bornes,
                                     int k, double echelle, bool cliques) {
    const exercises::Dessin d = c.DessinFil(k);
    const auto borne = [&](int n) -> const exercises::Borne* {
        for (const exercises::Borne& b : bornes)
            if (b.numero == n) return &b;
        return nullptr;
    };
    const exercises::Borne *depart = borne(d.depart), *arrivee = borne(d.arrivee);
    if (!depart || !arrivee) return {};
    const bool deuxAncres = cliques && depart->ancre >= 0 && arrivee->ancre >= 0 && depart->ancre != arrivee->ancre;
    const auto ancre = [&](const exercises::Borne& b, exercises::Pas decale) {
        const QPointF a = deuxAncres ? c.ancre(b.ancre) : QPointF(b.gauche + b.dx, b.haut + b.dy);
        return a + QPointF(decale.dx, decale.dy);
    };
    std::vector<QPoint> px;
    for (QPointF t : exercises::Polyligne(ancre(*depart, d.decalageDepart), d.route, ancre(*arrivee, d.decalageArrivee)))
        px.push_back(plat::TwipsPoint(t.x(), t.y(), echelle));
    return px;
}

}  // namespace detail

// Two terminals clicked one after the other, `premier` first.
struct Paire {
    int premier, second;
};

// Where the canvas of `dessin` starts in its widget: inside its border, the canvas running
// to the widget's right and bottom edges.
inline QPoint OrigineToile(plat::PictureBox& dessin) {
    const QSize toile = dessin.Composite().size();
    return {dessin.width() - toile.width(), dessin.height() - toile.height()};
}
// The drawing as shown, the pictures over it included, in its canvas's pixels.
inline QImage Montre(plat::PictureBox& dessin) {
    const QRect toile(OrigineToile(dessin), dessin.Composite().size());
    return dessin.grab(toile).toImage().convertToFormat(QImage::Format_RGB32);
}

// Lays the conductors of `ordre` on the board shown in `fenetre`, by `cliquer` (the
// scripted user's click on terminal T, its answer waited out on the clock), and captures
// the drawing `dessin` as it goes. A pair that lays nothing adds no conductor. When a
// conductor laid redraws the others elsewhere, each keeps the pixels along its new route.
inline Planche Capturer(plat::Form& fenetre, plat::PictureBox& dessin, exercises::CablageBornes& c,
                        std::span<const exercises::Borne> bornes, std::span<const Paire> ordre,
                        const std::function<void(int)>& cliquer) {
    using namespace detail;
    Planche p;
    p.echelle = fenetre.ScreenScale();
    p.trait = plat::ScaledPen(std::max(2, dessin.DrawWidth()), p.echelle);
    const QPoint origine = dessin.mapTo(dessin.window(), QPoint(0, 0));
    for (const exercises::Borne& b : bornes)
        if (plat::Control* z = plat::FindControl(&fenetre, QString::fromLatin1(b.nom))) {
            const QWidget* w = z->widget();
            p.zones.push_back({b.numero, QString::fromLatin1(b.nom),
                               QRect(w->mapTo(w->window(), QPoint(0, 0)) - origine, w->size())});
        }
    const auto grab = [&] { return dessin.Composite().convertToFormat(QImage::Format_RGB32); };
    p.fond = grab();
    QImage avant = p.fond;
    bool redessine = false;
    for (const Paire& paire : ordre) {
        int pose = -1;
        const QMetaObject::Connection lien =
            QObject::connect(&c, &exercises::CablageBornes::conducteurPose, &c, [&pose](int k) { pose = k; });
        cliquer(paire.premier);
        cliquer(paire.second);
        QObject::disconnect(lien);
        const QImage apres = grab();
        if (pose >= 0) {
            const exercises::Dessin d = c.DessinFil(pose);
            Fil f;
            f.k = pose;
            f.depart = d.depart;
            f.arrivee = d.arrivee;
            f.couleur = d.couleur;
            f.terre = d.terre;
            f.pixels = Changes(avant, apres);
            // Pixels of a conductor laid earlier that are bare now: the board drew them anew.
            for (const Fil& g : p.fils)
                for (QPoint q : g.pixels)
                    if (apres.pixel(q) == p.fond.pixel(q) && avant.pixel(q) != p.fond.pixel(q)) redessine = true;
            f.points = Polyligne(c, bornes, pose, p.echelle, true);
            f.pixels = Union(f.pixels, LeLong(f, p.trait, p.fond, apres));
            p.fils.push_back(std::move(f));
        }
        // Drawn anew, the conductors laid before follow the routes the board gives them now.
        if (redessine)
            for (Fil& g : p.fils) g.points = Polyligne(c, bornes, g.k, p.echelle, false);
        avant = apres;
    }
    p.image = avant;
    for (Fil& f : p.fils) {
        if (redessine) f.pixels = LeLong(f, p.trait, p.fond, p.image);
        f.vue = Majoritaire(p.image, f.pixels);
    }
    return p;
}

// The captions of the drawing at `svg` (under assets/) that the bare drawing shows (some
// ink inside their box), each unit of the drawing shown `unite` pixels large: rule 7
// keeps conductors off them.
inline void Legendes(Planche& p, const QString& svg, double unite) {
    for (const legendes::Legende& l : legendes::Lire(svg).legendes) {
        const QRect r = QRectF(l.encre.topLeft() * unite, l.encre.size() * unite).toAlignedRect() & p.fond.rect();
        bool montree = false;
        for (int y = r.top(); y <= r.bottom() && !montree; ++y)
            for (int x = r.left(); x <= r.right() && !montree; ++x) montree = Encre(p.fond.pixel(x, y));
        if (montree) p.legendes.push_back({l.texte, r});
    }
}

// The marks of the drawing at `svg` (under assets/) whose capitals and digits stand less
// than 8 px of ink high when each unit of the drawing is shown `echelle` pixels large,
// one a line; a drawing without marks is one too.
inline std::string MarquesIllisibles(const QString& svg, double echelle) {
    const legendes::Dessin d = legendes::Lire(svg);
    if (d.legendes.empty()) return "no mark read in " + svg.toStdString();
    std::string r;
    for (const legendes::Legende& l : d.legendes)
        if (const double h = legendes::HauteurCapitales(l) * echelle; h < 8.0)
            r += QStringLiteral("\"%1\" %2 px\n").arg(l.texte).arg(h, 0, 'f', 2).toStdString();
    return r;
}

}  // namespace pixels
