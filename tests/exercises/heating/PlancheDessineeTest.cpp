// The heating board fully wired by clicks, as a 1024 x 768 and a 1920 x 1080 screen show
// it: each conductor's own pixels (what laying it changed), its route as drawn and the
// terminals' zones as placed, measured in pixels. A conductor keeps clear of the terminals
// it does not serve; two conductors that are not joined keep apart and cross only at right
// angles, clear of bends and terminals; no two neutrals cross; each conductor lands inside
// its own two terminals, beside those it shares a terminal with; no jog; one colour per
// role. The drawing of a conductor depends only on its pair, not on the order it is laid in.
#include <QColor>
#include <QImage>

#include <cmath>
#include <map>
#include <set>

#include "HeatingFixture.h"

namespace {

using namespace heating;

enum class Role { Neutre, Phase, Commande, Puissance, Terre };

// The role of each conductor, in the order of kFils, and the colour of each role (the same
// on every wiring board).
constexpr Role kRoles[kNbFils] = {
    Role::Neutre,    Role::Phase,     Role::Neutre,    Role::Phase,     Role::Neutre,    Role::Phase,
    Role::Neutre,    Role::Phase,     Role::Neutre,    Role::Phase,     Role::Commande,  Role::Commande,
    Role::Puissance, Role::Puissance, Role::Puissance, Role::Puissance, Role::Terre,     Role::Terre,
    Role::Terre,     Role::Terre,     Role::Commande,  Role::Commande,
};
bool Couleur(Role r, QRgb c) {
    switch (r) {
    case Role::Neutre: return c == qRgb(0, 0, 255);
    case Role::Phase: return c == qRgb(255, 0, 0);
    case Role::Commande: return c == qRgb(0, 0, 0);
    case Role::Puissance: return c == qRgb(140, 70, 20);
    case Role::Terre: return c == exercises::kVertTerre.rgb() || c == exercises::kJauneTerre.rgb();
    }
    return false;
}

// The board as drawn: zones and conductors in pixels of Picture1.
struct Rendu {
    std::vector<QRect> zones;                 // terminal n at n - 1
    std::vector<std::vector<QPoint>> propres;  // each conductor's own pixels
    std::vector<std::vector<QPoint>> traces;   // each conductor's polyline
    std::vector<std::vector<QRgb>> teintes;    // the colours of its own pixels
};

double Distance(QPoint p, const QRect& r) {
    const int dx = std::max({r.left() - p.x(), p.x() - r.right(), 0});
    const int dy = std::max({r.top() - p.y(), p.y() - r.bottom(), 0});
    return std::hypot(dx, dy);
}
double Distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

bool Joints(const Conducteur& a, const Conducteur& b) {
    return a.depart == b.depart || a.depart == b.arrivee || a.arrivee == b.depart || a.arrivee == b.arrivee;
}

// Where two axis-aligned segments cross strictly inside both, if they do, and whether at
// a right angle.
bool Croisement(QPoint a, QPoint b, QPoint c, QPoint d, QPointF& x, bool& droit) {
    const QPointF r = b - a, s = d - c;
    const double den = r.x() * s.y() - r.y() * s.x();
    if (den == 0) return false;
    const double t = ((c.x() - a.x()) * s.y() - (c.y() - a.y()) * s.x()) / den;
    const double u = ((c.x() - a.x()) * r.y() - (c.y() - a.y()) * r.x()) / den;
    if (t <= 0 || t >= 1 || u <= 0 || u >= 1) return false;
    x = QPointF(a) + r * t;
    droit = std::abs(r.x() * s.x() + r.y() * s.y()) < 1e-9;
    return true;
}

class PlancheDessineeTest : public heating::test_support::HeatingEcranTest {
protected:

    // The wiring opened in a frame of the screen's size, every conductor laid in the order
    // given (each pair clicked from its side A, or from its side B), and what each drew.
    Rendu Cabler(int largeur, int hauteur, const std::vector<int>& ordre, bool depuisB) {
        Cablotrix& cadre = plat::Default<Cablotrix>();
        cadre.setWindowState(0);
        cadre.Move(0, 0, largeur * 15, hauteur * 15);
        Ex9_ChauCab& f = cablage();
        Rendu r;
        const double s = f.ScreenScale();
        for (const Borne& b : kBornes) {
            const auto* z = f.findChild<QWidget*>(QString::fromLatin1(b.nom));
            r.zones.push_back(QRect(z->mapTo(f.Picture1, QPoint(0, 0)), z->size()));
        }
        const auto px = [s](QPointF t) { return plat::TwipsPoint(t.x(), t.y(), s); };
        r.propres.resize(kNbFils);
        r.teintes.resize(kNbFils);
        for (const Conducteur& c : kFils) {
            const auto ancre = [&](int n, exercises::Pas d) {
                const Borne& b = kBornes[static_cast<size_t>(n - 1)];
                return QPointF(b.gauche + b.dx + d.dx, b.haut + b.dy + d.dy);
            };
            std::vector<QPoint> t;
            for (QPointF p : exercises::Polyligne(ancre(c.depart, c.decalageDepart), c.route,
                                                  ancre(c.arrivee, c.decalageArrivee)))
                t.push_back(px(p));
            r.traces.push_back(t);
        }
        for (int k : ordre) {
            const Conducteur& c = kFils[static_cast<size_t>(k)];
            const QImage avant = f.Picture1->Composite();
            borne(depuisB ? c.arrivee : c.depart);
            borne(depuisB ? c.depart : c.arrivee);
            const QImage apres = f.Picture1->Composite();
            for (int y = 0; y < apres.height(); ++y)
                for (int x = 0; x < apres.width(); ++x)
                    if (avant.pixel(x, y) != apres.pixel(x, y)) {
                        r.propres[static_cast<size_t>(k)].push_back({x, y});
                        r.teintes[static_cast<size_t>(k)].push_back(apres.pixel(x, y) | 0xff000000u);
                    }
        }
        EXPECT_TRUE(f.Complet());
        // B2_PLANCHE_PNG names a folder where the wired board is kept as a picture, to look at.
        if (const QByteArray dossier = qgetenv("B2_PLANCHE_PNG"); !dossier.isEmpty())
            f.Picture1->Composite().save(QStringLiteral("%1/planche-%2-%3.png").arg(QString::fromLocal8Bit(dossier)).arg(largeur).arg(depuisB));
        fermer();
        runUntil([] { return !plat::IsLoaded<Cablotrix>(); }, 20000);
        propre();
        EnregistrerFenetreExercice(9, FenetreDe<Ex9_Chauffage>());
        EnregistrerFenetreExercice(10, FenetreDe<Ex9_ChauCab>());
        return r;
    }
};

// Every rule, on the board as each screen shows it.
std::vector<std::string> Fautes(const Rendu& r) {
    std::vector<std::string> fautes;
    auto faute = [&](const std::string& s) { fautes.push_back(s); };
    auto nom = [](size_t k) {
        return std::to_string(kFils[k].depart) + "-" + std::to_string(kFils[k].arrivee);
    };
    // Which conductors own each pixel.
    std::map<std::pair<int, int>, uint32_t> proprietaires;
    for (size_t k = 0; k < kNbFils; ++k)
        for (QPoint p : r.propres[k]) proprietaires[{p.x(), p.y()}] |= 1u << k;

    std::vector<QPointF> croisements;
    for (size_t k = 0; k < kNbFils; ++k) {
        const Conducteur& c = kFils[k];
        const auto& t = r.traces[k];
        // Landing inside its own terminals; straight segments, none shorter than 4 px.
        if (!r.zones[static_cast<size_t>(c.depart - 1)].contains(t.front())) faute(nom(k) + " starts outside its terminal");
        if (!r.zones[static_cast<size_t>(c.arrivee - 1)].contains(t.back())) faute(nom(k) + " ends outside its terminal");
        for (size_t i = 0; i + 1 < t.size(); ++i) {
            const QPoint d = t[i + 1] - t[i];
            if (d.x() != 0 && d.y() != 0) faute(nom(k) + " has a slanted segment");
            if (std::max(std::abs(d.x()), std::abs(d.y())) < 4) faute(nom(k) + " has a jog");
        }
        // Its colour, and clear of the terminals it does not serve.
        if (r.propres[k].empty()) faute(nom(k) + " drew nothing");
        for (QRgb c2 : r.teintes[k])
            if (!Couleur(kRoles[k], c2)) {
                faute(nom(k) + " is not drawn in its role's colour");
                break;
            }
        for (size_t z = 0; z < r.zones.size(); ++z) {
            const int n = static_cast<int>(z) + 1;
            if (n == c.depart || n == c.arrivee) continue;
            double proche = 1e9;
            for (QPoint p : r.propres[k]) proche = std::min(proche, Distance(p, r.zones[z]));
            if (proche < 7) faute(nom(k) + " passes " + std::to_string(proche) + " px from terminal " + std::to_string(n));
        }
        for (size_t j = k + 1; j < kNbFils; ++j) {
            const Conducteur& d = kFils[j];
            if (Joints(c, d)) continue;
            for (size_t a = 0; a + 1 < t.size(); ++a)
                for (size_t b = 0; b + 1 < r.traces[j].size(); ++b) {
                    QPointF x;
                    bool droit = false;
                    if (!Croisement(t[a], t[a + 1], r.traces[j][b], r.traces[j][b + 1], x, droit)) continue;
                    croisements.push_back(x);
                    if (kRoles[k] == Role::Neutre && kRoles[j] == Role::Neutre) faute(nom(k) + " and " + nom(j) + ": two neutrals cross");
                    if (!droit) faute(nom(k) + " and " + nom(j) + " cross askew");
                    double proche = 1e9;
                    for (const auto* u : {&t, &r.traces[j]})
                        for (QPoint s : *u) proche = std::min(proche, Distance(x, QPointF(s)));
                    for (const QRect& z : r.zones) proche = std::min(proche, Distance(x.toPoint(), z));
                    if (proche < 8) faute(nom(k) + " and " + nom(j) + " cross " + std::to_string(proche) + " px from a bend or terminal");
                }
        }
    }
    // Apart: no pixel of a conductor within 5 clear pixels of one it is not joined to, but
    // where they cross; joined conductors meet only on their shared terminal.
    for (size_t k = 0; k < kNbFils; ++k) {
        std::set<size_t> vus;
        for (QPoint p : r.propres[k]) {
            bool pres = false;
            for (QPointF x : croisements) pres = pres || Distance(QPointF(p), x) < 9;
            for (int dy = -5; dy <= 5; ++dy)
                for (int dx = -5; dx <= 5; ++dx) {
                    const auto it = proprietaires.find({p.x() + dx, p.y() + dy});
                    if (it == proprietaires.end()) continue;
                    for (size_t j = 0; j < kNbFils; ++j) {
                        if (j == k || !((it->second >> j) & 1u) || vus.count(j)) continue;
                        if (Joints(kFils[k], kFils[j])) {
                            const int commun = kFils[k].depart == kFils[j].depart || kFils[k].depart == kFils[j].arrivee
                                                   ? kFils[k].depart : kFils[k].arrivee;
                            if (dx == 0 && dy == 0 && !r.zones[static_cast<size_t>(commun - 1)].contains(p)) {
                                faute(nom(k) + " and " + nom(j) + " merge away from terminal " + std::to_string(commun));
                                vus.insert(j);
                            }
                        } else if (!pres && std::hypot(dx, dy) < 6) {
                            faute(nom(k) + " and " + nom(j) + " run closer than 5 px");
                            vus.insert(j);
                        }
                    }
                }
        }
    }
    return fautes;
}

std::string Texte(const std::vector<std::string>& l) {
    std::string s;
    for (const auto& x : l) s += x + "\n";
    return s;
}

TEST_F(PlancheDessineeTest, FullyWiredBoardKeepsEveryConductorReadable) {
    std::vector<int> endroit, envers;
    for (int k = 0; k < kNbFils; ++k) endroit.push_back(k);
    envers.assign(endroit.rbegin(), endroit.rend());
    const struct {
        int largeur, hauteur;
    } ecrans[] = {{1024, 768}, {1920, 1080}};
    for (const auto& e : ecrans) {
        SCOPED_TRACE(e.largeur);
        const Rendu a = Cabler(e.largeur, e.hauteur, endroit, false);
        const Rendu b = Cabler(e.largeur, e.hauteur, envers, true);
        const auto fautes = Fautes(a);
        EXPECT_TRUE(fautes.empty()) << Texte(fautes);
        // Laid in the other order, from the other end, each conductor draws the same pixels.
        for (size_t k = 0; k < kNbFils; ++k) EXPECT_EQ(a.propres[k], b.propres[k]) << k;
    }
}

}  // namespace
