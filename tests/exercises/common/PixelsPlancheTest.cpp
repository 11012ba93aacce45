// The pixel checker of the wiring boards, on small boards drawn here as the canvas draws a
// conductor (2 px, no antialiasing): each fault a trainee could misread is named with its
// rule and its place, and a clean board passes.
#include <gtest/gtest.h>

#include <QPainter>

#include <functional>

#include "exercises/PixelsPlanche.h"

namespace {

using pixels::Role;

struct TraceDessinee {
    int depart, arrivee;
    std::vector<QPoint> points;
    QColor couleur = QColor(255, 0, 0);
    Role role = Role::Autre;
    int circuit = 0;
};

// Five terminals: 1 at the left (its centre at 15, 55), 2 at the right (185, 55), 3 at
// the top (100, 15), 4 at the bottom (100, 105), 5 at the top right (165, 15).
// `dessin` draws the bare board under the conductors (captions, outlines).
pixels::Planche PlancheDessinee(const std::vector<TraceDessinee>& traces,
                                const std::function<void(QPainter&)>& dessin = {}) {
    pixels::Planche p;
    p.fond = QImage(200, 120, QImage::Format_RGB32);
    p.fond.fill(Qt::white);
    if (dessin) {
        QPainter g(&p.fond);
        dessin(g);
    }
    p.zones = {{1, "T1", QRect(10, 50, 10, 10)},
               {2, "T2", QRect(180, 50, 10, 10)},
               {3, "T3", QRect(95, 10, 10, 10)},
               {4, "T4", QRect(95, 100, 10, 10)},
               {5, "T5", QRect(160, 10, 10, 10)}};
    QImage image = p.fond;
    int k = 0;
    for (const TraceDessinee& t : traces) {
        const QImage avant = image;
        {
            QPainter g(&image);
            g.setRenderHint(QPainter::Antialiasing, false);
            QPen pen(t.couleur, 2);
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
            g.setPen(pen);
            g.drawPolyline(QPolygon(QList<QPoint>(t.points.begin(), t.points.end())));
        }
        pixels::Fil f;
        f.k = k++;
        f.depart = t.depart;
        f.arrivee = t.arrivee;
        f.couleur = t.couleur;
        f.points = t.points;
        f.pixels = pixels::detail::Changes(avant, image);
        f.vue = pixels::detail::Majoritaire(image, f.pixels);
        f.role = t.role;
        f.circuit = t.circuit;
        p.fils.push_back(f);
    }
    p.image = image;
    return p;
}

std::vector<int> RulesBroken(const pixels::Planche& p) {
    std::vector<int> r;
    for (const pixels::Defaut& d : pixels::Defauts(p)) r.push_back(d.regle);
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

TEST(PixelsPlanche, EachMisleadingDrawingBreaksItsRule) {
    // From terminal 1 (15, 55) to terminal 2 (185, 55), straight.
    const TraceDessinee droit{1, 2, {{15, 55}, {185, 55}}};
    const struct {
        const char* cas;
        std::vector<TraceDessinee> traces;
        std::vector<int> regles;
    } cas[] = {
        {"clean: a conductor crossing it square, far from bends and terminals", {droit, {3, 4, {{100, 15}, {100, 105}}}}, {}},
        {"a conductor passing under terminal 3",
         {{1, 2, {{15, 55}, {15, 24}, {120, 24}, {120, 40}, {185, 40}, {185, 55}}}},
         {1}},
        {"two conductors of terminal 1 sharing a stretch (a splice)", {droit, {1, 3, {{15, 55}, {100, 55}, {100, 15}}}}, {4}},
        {"a mid-air junction: a conductor landing on another's run instead of its terminal",
         {droit, {3, 4, {{100, 15}, {100, 55}}}},
         {2, 4}},
        {"two conductors not joined, 3 px apart",
         {droit, {3, 5, {{100, 15}, {100, 30}, {60, 30}, {60, 51}, {165, 51}, {165, 15}}}},
         {2}},
        {"a skewed crossing", {droit, {3, 4, {{100, 15}, {60, 80}, {100, 80}, {100, 105}}}}, {2}},
        {"a square crossing 5 px from a bend", {droit, {3, 4, {{100, 15}, {100, 60}, {130, 60}, {130, 105}, {104, 105}}}}, {2}},
        {"a jog of 2 px in a run", {{1, 2, {{15, 55}, {90, 55}, {90, 57}, {185, 57}}}}, {5}},
        {"a route closing on its terminal slanted by one pixel", {{1, 2, {{15, 55}, {15, 90}, {184, 90}, {185, 55}}}}, {5}},
        {"an end outside its terminal's zone", {{1, 2, {{15, 55}, {170, 55}}}}, {4}},
        {"the neutrals of two circuits crossing",
         {{1, 2, {{15, 55}, {185, 55}}, QColor(0, 0, 255), Role::Neutre, 1},
          {3, 4, {{100, 15}, {100, 105}}, QColor(0, 0, 255), Role::Neutre, 2}},
         {3}},
        {"a phase drawn dark red", {{1, 2, {{15, 55}, {185, 55}}, QColor(128, 0, 0), Role::Phase}}, {6}},
    };
    for (const auto& c : cas) {
        const pixels::Planche p = PlancheDessinee(c.traces);
        EXPECT_EQ(RulesBroken(p), c.regles) << c.cas << "\n" << pixels::ListeStd(pixels::Defauts(p));
    }
}

// What the board shows under its conductors: captions, devices' outlines, terminals'
// blocks. A conductor covers no caption, runs along no outline, and may cross an outline
// square to enter a device or lie on its own terminals' blocks.
TEST(PixelsPlanche, AConductorCoversNoCaptionAndRunsAlongNoOutline) {
    const TraceDessinee droit{1, 2, {{15, 55}, {185, 55}}};
    const auto lettre = [](QPainter& g) { g.fillRect(QRect(60, 50, 2, 9), QColor(90, 100, 112)); };
    const auto contour = [](QPainter& g) {
        g.setPen(QColor(140, 133, 114));
        g.drawRect(QRect(40, 30, 100, 25));
    };
    const auto traverse = [](QPainter& g) {
        g.setPen(QColor(140, 133, 114));
        g.drawRect(QRect(40, 30, 100, 60));
    };
    const auto corpsEtBornes = [](QPainter& g) {
        g.fillRect(QRect(40, 40, 100, 30), QColor(247, 243, 228));  // a device's pale body
        g.fillRect(QRect(10, 50, 10, 10), QColor(226, 196, 106));   // the terminals' brass blocks
        g.fillRect(QRect(180, 50, 10, 10), QColor(226, 196, 106));
    };
    const struct {
        const char* cas;
        std::function<void(QPainter&)> dessin;
        std::vector<pixels::Legende> legendes;
        std::vector<int> regles;
    } cas[] = {
        {"a conductor through a caption", lettre, {{"Lampe", QRect(56, 50, 30, 9)}}, {7}},
        {"a conductor along a device's outline", contour, {}, {7}},
        {"a conductor crossing outlines square, into a device and out", traverse, {}, {}},
        {"a conductor over a device's body, onto its terminals' blocks", corpsEtBornes, {}, {}},
    };
    for (const auto& c : cas) {
        pixels::Planche p = PlancheDessinee({droit}, c.dessin);
        p.legendes = c.legendes;
        EXPECT_EQ(RulesBroken(p), c.regles) << c.cas << "\n" << pixels::ListeStd(pixels::Defauts(p));
    }
}

// A caption is read by its capitals and digits: an accent over them or a letter under the
// line does not make them taller. At 1024 x 768 a board is shown about 1.084 times its size.
TEST(PixelsPlanche, ACaptionsHeightIsItsCapitalsInk) {
    const struct {
        const char* texte;
        double taille;
        bool lisible;
    } cas[] = {
        {"Télérupteur", 8.5, false},  // its ink with the accent and the p: over 8 px
        {"Lampe 1", 9, false},
        {"Arrivée du réseau", 10.5, false},
        {"Télérupteur", 11, true},
        {"réduit", 11, true},  // no capital: a capital's height in its font
    };
    for (const auto& c : cas) {
        legendes::Legende l;
        l.texte = QString::fromUtf8(c.texte);
        l.taille = c.taille;
        l.gras = true;
        EXPECT_EQ(legendes::HauteurCapitales(l) * 1.084 >= 8.0, c.lisible)
            << c.texte << " " << c.taille << ": " << legendes::HauteurCapitales(l) * 1.084 << " px";
    }
    legendes::Legende accent;
    accent.texte = QStringLiteral("Télérupteur");
    accent.taille = 8.5;
    accent.gras = true;
    accent.encre = legendes::Encre(accent.texte, 0, 0, accent.taille, true, {});
    EXPECT_GE(accent.encre.height() * 1.084, 8.0);
}

// A fault says where it is, and how far: here the conductor's pixel nearest the terminal's
// zone, and the 3 free pixels between them.
TEST(PixelsPlanche, AFaultNamesItsConductorTerminalAndPixel) {
    const pixels::Planche p = PlancheDessinee({{1, 2, {{15, 55}, {15, 24}, {120, 24}, {120, 40}, {185, 40}, {185, 55}}}});
    const std::vector<pixels::Defaut> d = pixels::Defauts(p);
    ASSERT_EQ(d.size(), 1u) << pixels::ListeStd(d);
    EXPECT_EQ(d[0].regle, 1);
    EXPECT_TRUE(d[0].texte.contains("conductor 1 (1-2)")) << d[0].texte.toStdString();
    EXPECT_TRUE(d[0].texte.contains("terminal 3 (T3)")) << d[0].texte.toStdString();
    EXPECT_TRUE(d[0].texte.contains("3.0 px")) << d[0].texte.toStdString();
    EXPECT_EQ(d[0].px.y(), 23);
    EXPECT_GE(d[0].px.x(), 95);
    EXPECT_LE(d[0].px.x(), 104);
}

// Side by side at one pixel's gap, two conductors leaving the same terminal are still
// two; touching, they are one.
TEST(PixelsPlanche, ConductorsOfOneTerminalRunSideBySideNotMerged) {
    const TraceDessinee haut{1, 3, {{15, 52}, {60, 52}, {60, 15}, {97, 15}}};
    EXPECT_EQ(RulesBroken(PlancheDessinee({haut, {1, 2, {{15, 55}, {185, 55}}}})), std::vector<int>{});
    EXPECT_EQ(RulesBroken(PlancheDessinee({haut, {1, 2, {{15, 54}, {185, 54}}}})), std::vector<int>{4});
}

}  // namespace

// Terminals packed closer than the rule allows (a zone touching terminal 1's): a board may
// let its conductors leave their terminal beside the next one, never run along it.
TEST(PixelsPlanche, LeavingItsTerminalBesideAPackedOneIsAllowedOnlyWhenAsked) {
    pixels::Planche quitte = PlancheDessinee({{1, 2, {{15, 55}, {185, 55}}}});
    quitte.zones.push_back({6, "T6", QRect(10, 60, 10, 10)});
    pixels::Planche longe = PlancheDessinee({{2, 1, {{185, 55}, {185, 74}, {5, 74}, {5, 55}, {15, 55}}}});
    longe.zones.push_back({6, "T6", QRect(10, 60, 10, 10)});
    const pixels::Regles serrees{.sortie = 6};
    EXPECT_EQ(RulesBroken(quitte), std::vector<int>{1});
    EXPECT_EQ(pixels::Defauts(quitte, serrees).size(), 0u) << pixels::ListeStd(pixels::Defauts(quitte, serrees));
    EXPECT_EQ(RulesBroken(longe), std::vector<int>{1});
    const std::vector<pixels::Defaut> d = pixels::Defauts(longe, serrees);
    ASSERT_EQ(d.size(), 1u) << pixels::ListeStd(d);
    EXPECT_TRUE(d[0].texte.contains("terminal 6")) << d[0].texte.toStdString();
}
