// The wiring boards of the simple lighting, the two-way, the impulse relay and the heating
// as the program draws them (their pictures at their natural size, the zones placed from
// their tables): the middle of every terminal's click zone lies on that terminal as drawn,
// with a margin all round, and every conductor's route starts and ends in the zones of its
// two terminals. A click in the middle of a zone is a click on the terminal the trainee sees.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "exercises/heating/Planche.h"
#include "exercises/impulse_relay/Planche.h"
#include "exercises/simple_lighting/Planche.h"
#include "exercises/two_way/Planche.h"
#include "platform/Pictures.h"
#include "platform/Services.h"

namespace {

// A conductor's route as the board draws it, twips, between the terminals it joins.
struct Route {
    int depart, arrivee;
    std::vector<QPointF> points;
};

struct Planche {
    const char* nom;
    const char* image;  // the board's picture, as the window loads it
    std::span<const exercises::Borne> bornes;
    std::vector<Route> routes;
    // Two pixels of one face differ by no more than this in any channel: less where a
    // screw's face is close to the colour of the module around it.
    int voisin = 24;
};

// How far around its zone (pixels) a terminal's face may reach.
constexpr int kChamp = 6;
// How far (pixels) the middle of the drawn terminal may lie from its zone's middle.
constexpr double kEcartCentre = 1.0;
// A route may end this far (twips, one pixel) past its zone's edge: where it still meets
// the terminal's edge pixel.
constexpr double kBordRoute = 15;

std::vector<Route> RoutesBornes(std::span<const exercises::Borne> bornes,
                                std::span<const exercises::Conducteur> conducteurs) {
    std::vector<Route> r;
    for (const exercises::Conducteur& c : conducteurs) {
        const auto ancre = [&](int n, exercises::Pas d) {
            const exercises::Borne& b = bornes[static_cast<size_t>(n - 1)];
            return QPointF(b.gauche + b.dx + d.dx, b.haut + b.dy + d.dy);
        };
        r.push_back({c.depart, c.arrivee,
                     exercises::Polyligne(ancre(c.depart, c.decalageDepart), c.route,
                                          ancre(c.arrivee, c.decalageArrivee))});
    }
    return r;
}

std::vector<Route> RoutesTelerupteur() {
    using namespace impulse_relay;
    std::vector<Route> r;
    for (int k = 0; k < kNbFils; ++k)
        for (Teinte t : {Teinte::Rouge, Teinte::Noir}) {
            const impulse_relay::Route& p = RouteDe(k, t);
            r.push_back({p.depart, p.arrivee, Trace(p, Centre(p.depart), Centre(p.arrivee))});
        }
    return r;
}

std::vector<Planche> Planches() {
    return {
        {"simple lighting", "Cablotrix2.bmp", simple_lighting::BornesPlanche(),
         RoutesBornes(simple_lighting::BornesPlanche(), simple_lighting::ConducteursPlanche())},
        {"two-way", "Fenetres/Ex4_CabDepVV_Picture1.bmp", two_way::BornesVV(),
         RoutesBornes(two_way::BornesVV(), two_way::ConducteursVV())},
        {"impulse relay", "cx_télérupteur.gif", impulse_relay::kBornes, RoutesTelerupteur()},
        {"heating", "Fenetres/Ex9_ChauCab_Picture1.bmp", heating::kBornes,
         RoutesBornes(heating::kBornes, heating::kFils), 8},
    };
}

QImage Dessin(const char* image) {
    const plat::Picture p = plat::Picture::Load(QString::fromUtf8(image));
    QImage img(p.size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    p.paint(g, QPoint(0, 0));
    return img;
}


int Ecart(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The drawn terminal under a zone (pixels): the face that fills most of the zone, grown
// from every pixel of the zone of that face's colour to its neighbours of a close colour
// (a gradient is one face, an outline or a ground is not), its screw and marks inside it.
// Its bounds; null when that face runs on past the zone's surroundings, as a ground does.
QRectF Face(const QImage& d, const QRectF& z, int voisin) {
    const QRect zone = z.toAlignedRect().adjusted(1, 1, -1, -1) & d.rect();
    const QRect champ = z.toAlignedRect().adjusted(-kChamp, -kChamp, kChamp, kChamp) & d.rect();
    std::map<QRgb, int> compte;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x) ++compte[d.pixel(x, y) & 0xffffff];
    const QRgb face = std::max_element(compte.begin(), compte.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    std::vector<char> pris(static_cast<size_t>(champ.width() * champ.height()), 0);
    const auto index = [&](int x, int y) { return static_cast<size_t>((y - champ.top()) * champ.width() + x - champ.left()); };
    std::vector<QPoint> pile;
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (Ecart(d.pixel(x, y), face) <= voisin) {
                pris[index(x, y)] = 1;
                pile.push_back({x, y});
            }
    QRect bornes;
    while (!pile.empty()) {
        const QPoint q = pile.back();
        pile.pop_back();
        bornes |= QRect(q, QSize(1, 1));
        if (!champ.adjusted(1, 1, -1, -1).contains(q)) return {};
        for (QPoint v : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint n = q + v;
            if (pris[index(n.x(), n.y())] || Ecart(d.pixel(n), face) > voisin) continue;
            pris[index(n.x(), n.y())] = 1;
            pile.push_back(n);
        }
    }
    return QRectF(bornes);
}


struct BornesDessinees : ::testing::Test {
    QString saved;
    void SetUp() override {
        saved = plat::ProgramFolder();
        plat::setProgramFolder(QStringLiteral(B2_APP_DIR));
    }
    void TearDown() override { plat::setProgramFolder(saved); }
};

}  // namespace

TEST_F(BornesDessinees, EveryZoneIsCentredOnItsTerminalAndEveryRouteEndsInItsZones) {
    for (const Planche& p : Planches()) {
        const QImage d = Dessin(p.image);
        ASSERT_FALSE(d.isNull()) << p.image;
        for (const exercises::Borne& b : p.bornes) {
            // The zone, in the picture's pixels, and its middle.
            const QRectF z(b.gauche / 15.0, b.haut / 15.0, b.largeur / 15.0, b.hauteur / 15.0);
            const QRectF t = Face(d, z, p.voisin);
            const QString lu = t.isNull() ? QStringLiteral("no terminal face bounded near it")
                                          : QStringLiteral("the terminal drawn at %1,%2 %3x%4 px")
                                                .arg(t.x()).arg(t.y()).arg(t.width()).arg(t.height());
            EXPECT_FALSE(t.isNull()) << p.nom << ", terminal " << b.numero << " (" << b.nom << "): " << lu.toStdString();
            if (t.isNull()) continue;
            EXPECT_LE(std::abs(t.center().x() - z.center().x()), kEcartCentre)
                << p.nom << ", terminal " << b.numero << " (" << b.nom << "): zone " << z.x() << "," << z.y() << " "
                << z.width() << "x" << z.height() << " px, " << lu.toStdString();
            EXPECT_LE(std::abs(t.center().y() - z.center().y()), kEcartCentre)
                << p.nom << ", terminal " << b.numero << " (" << b.nom << "): zone " << z.x() << "," << z.y() << " "
                << z.width() << "x" << z.height() << " px, " << lu.toStdString();
            // The middle itself shows the terminal: its face or a screw on it.
            EXPECT_TRUE(t.contains(z.center())) << p.nom << ", terminal " << b.numero;
        }
        for (const Route& r : p.routes) {
            ASSERT_GE(r.points.size(), 2u);
            const auto dans = [&](int n, QPointF q) {
                const exercises::Borne& b = p.bornes[static_cast<size_t>(n - 1)];
                return QRectF(b.gauche, b.haut, b.largeur, b.hauteur).adjusted(-kBordRoute, -kBordRoute, kBordRoute, kBordRoute).contains(q);
            };
            EXPECT_TRUE(dans(r.depart, r.points.front()))
                << p.nom << ": the route " << r.depart << "-" << r.arrivee << " starts at " << r.points.front().x()
                << "," << r.points.front().y() << ", outside terminal " << r.depart << "'s zone";
            EXPECT_TRUE(dans(r.arrivee, r.points.back()))
                << p.nom << ": the route " << r.depart << "-" << r.arrivee << " ends at " << r.points.back().x()
                << "," << r.points.back().y() << ", outside terminal " << r.arrivee << "'s zone";
        }
    }
}
