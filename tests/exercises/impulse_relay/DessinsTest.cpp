// The drawings and texts of the impulse-relay family as the program folder ships them:
// the relay's schematics join conductors only where they are connected, the hallway's
// captions stay on the wall, the wiring board's terminal numbers lie clear of every
// conductor's route, the relay's contact and coil are drawn apart, and the pages say
// what holds.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRectF>
#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include "../heating/Legendes.h"
#include "exercises/impulse_relay/Planche.h"
#include "platform/Rtf.h"

using namespace impulse_relay;

namespace {

QImage Dessin(const QString& nom) {
    return QImage(QStringLiteral(B2_APP_DIR "/") + nom).convertToFormat(QImage::Format_RGB32);
}

bool Proche(QRgb p, QRgb c, int tolerance) {
    return std::abs(qRed(p) - qRed(c)) <= tolerance && std::abs(qGreen(p) - qGreen(c)) <= tolerance &&
           std::abs(qBlue(p) - qBlue(c)) <= tolerance;
}

// ---------------------------------------------------------------- the relay's schematics

// Each role in the colour the wiring board draws it in: the phase red, the push buttons'
// command to the coil black, the contact's output to the lamps (lamp return) orange, the
// neutral blue.
constexpr QRgb kPhase = qRgb(255, 0, 0), kCommande = qRgb(0, 0, 0), kRetour = qRgb(255, 128, 0),
               kNeutre = qRgb(0, 0, 255);

// The pixels of one conductor: every pixel of its colour reached from a point of it, step
// by step through pixels of that colour.
std::set<std::pair<int, int>> Conducteur(const QImage& img, QPoint depart, QRgb couleur) {
    std::set<std::pair<int, int>> vus;
    std::vector<QPoint> file{depart};
    while (!file.empty()) {
        const QPoint p = file.back();
        file.pop_back();
        if (!img.rect().contains(p) || !Proche(img.pixel(p), couleur, 40) || !vus.insert({p.x(), p.y()}).second)
            continue;
        for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) file.push_back(p + d);
    }
    return vus;
}

struct Conduc {
    const char* nom;
    QRgb couleur;
    QPoint depart;
    std::vector<QPoint> atteint;     // points it must reach (near device terminals)
    std::vector<QPoint> jonctions;   // where its branches join: a dot
};

TEST(ImpulseRelaySchematics, ConductorsJoinWhereTheyAreConnectedAndNowhereElse) {
    // The phase from the breaker to each push button and to the relay's contact; each push
    // button's command, the third one's too, to the coil; the contact's output to the lamp;
    // the neutral to the coil and the lamp (drawing pixels).
    const std::vector<Conduc> conducteurs = {
        {"phase", kPhase, {120, 110}, {{160, 146}, {225, 146}, {290, 146}, {390, 246}}, {{160, 110}, {225, 110}, {290, 110}}},
        {"command", kCommande, {290, 190}, {{160, 190}, {225, 190}, {350, 246}}, {{225, 215}, {290, 215}}},
        {"lamp return", kRetour, {390, 284}, {{450, 294}}, {}},
        {"neutral", kNeutre, {46, 200}, {{350, 300}, {450, 334}}, {{350, 340}}},
    };
    for (const char* nom : {"cx_tr4.gif", "cx_tr5.gif"}) {
        SCOPED_TRACE(nom);
        const QImage img = Dessin(QString::fromLatin1(nom));
        ASSERT_FALSE(img.isNull());
        std::vector<std::set<std::pair<int, int>>> pixels;
        for (const Conduc& c : conducteurs) {
            SCOPED_TRACE(c.nom);
            pixels.push_back(Conducteur(img, c.depart, c.couleur));
            for (QPoint a : c.atteint) EXPECT_TRUE(pixels.back().contains({a.x(), a.y()})) << a.x() << ", " << a.y();
            // A dot, wider than the conductors, where branches join: the conductors are 2 px
            // wide, so these four pixels around the joint are coloured only by a dot.
            for (QPoint j : c.jonctions)
                for (QPoint d : {QPoint(-2, -2), QPoint(1, -2), QPoint(-2, 1), QPoint(1, 1)})
                    EXPECT_TRUE(Proche(img.pixel(j + d), c.couleur, 40)) << "no dot at " << j.x() << ", " << j.y();
        }
        // Conductors that are not connected keep a clear gap between them.
        for (size_t a = 0; a < pixels.size(); ++a)
            for (size_t b = a + 1; b < pixels.size(); ++b) {
                int ecart = 1000;
                for (const auto& [xa, ya] : pixels[a])
                    for (const auto& [xb, yb] : pixels[b]) ecart = std::min(ecart, std::max(std::abs(xa - xb), std::abs(ya - yb)));
                EXPECT_GE(ecart, 5) << conducteurs[a].nom << " and " << conducteurs[b].nom;
            }
    }
}

// The series montage (a breaker, a push button, an electromagnet) shows its conductors in
// the same colours: the phase to the push button red, the command on to the coil black,
// the neutral back blue; and the breaker's poles, drawn closed, in their conductor's colour.
TEST(ImpulseRelaySchematics, TheMontageShowsEachRoleInItsColour) {
    const struct {
        const char* image;
        const char* nom;
        QRgb couleur;
        QPoint depart, atteint;
    } cas[] = {
        {"cx_tr3.gif", "phase", kPhase, {130, 110}, {170, 150}},
        {"cx_tr3.gif", "command", kCommande, {60, 200}, {150, 272}},
        {"cx_tr3.gif", "neutral", kNeutre, {100, 300}, {46, 120}},
        {"Ressources/103.bmp", "breaker's phase pole", kPhase, {66, 40}, {66, 64}},
        {"Ressources/103.bmp", "breaker's neutral pole", kNeutre, {22, 40}, {22, 64}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.image << ", " << c.nom);
        const QImage img = Dessin(QString::fromLatin1(c.image));
        ASSERT_FALSE(img.isNull());
        EXPECT_TRUE(Conducteur(img, c.depart, c.couleur).contains({c.atteint.x(), c.atteint.y()}))
            << std::hex << img.pixel(c.depart);
    }
}

// The installation of the wiring exercise has the two lamps the wiring asks for: the
// second one too is fed from the contact's output and joined to the neutral, a dot where
// each branch leaves the first lamp's conductors.
TEST(ImpulseRelaySchematics, TheInstallationHasTheWiringsTwoLamps) {
    const QImage img = Dessin(QStringLiteral("cx_tr5.gif"));
    ASSERT_FALSE(img.isNull());
    const struct {
        QRgb couleur;
        QPoint depart, lampe2, jonction;
    } branches[] = {{kRetour, {390, 284}, {505, 294}, {450, 290}}, {kNeutre, {46, 200}, {505, 334}, {450, 340}}};
    for (const auto& b : branches) {
        const auto pixels = Conducteur(img, b.depart, b.couleur);
        EXPECT_TRUE(pixels.contains({b.lampe2.x(), b.lampe2.y()})) << b.lampe2.y();
        for (QPoint d : {QPoint(-2, -2), QPoint(1, -2), QPoint(-2, 1), QPoint(1, 1)})
            EXPECT_TRUE(Proche(img.pixel(b.jonction + d), b.couleur, 40)) << "no dot at " << b.jonction.y();
    }
}

// ---------------------------------------------------------------- the hallway

TEST(ImpulseRelayHallway, SwitchCaptionsStayOffTheDoors) {
    constexpr QRgb kLegende = qRgb(74, 84, 96);
    const QRect portes[] = {{32, 122, 38, 126}, {252, 122, 38, 126}, {477, 122, 38, 126}};
    for (const char* nom : {"cx_tr.gif", "cx_tr2.gif"}) {
        const QImage img = Dessin(QString::fromLatin1(nom));
        ASSERT_FALSE(img.isNull());
        for (const QRect& porte : portes) {
            int texte = 0;
            for (int y = porte.top(); y <= porte.bottom(); ++y)
                for (int x = porte.left(); x <= porte.right(); ++x) texte += Proche(img.pixel(x, y), kLegende, 30);
            EXPECT_EQ(texte, 0) << nom << ": a caption on the door at x " << porte.left();
        }
    }
}

// ---------------------------------------------------------------- the wiring board

TEST(ImpulseRelayBoard, NoConductorsRouteRunsOverATerminalNumber) {
    // The numbers' ink as the drawing lays them out (drawing pixels).
    std::vector<std::pair<int, QRectF>> numeros;
    for (const legendes::Legende& l : legendes::Lire(QStringLiteral("impulse_relay/telerupteur.svg")).legendes) {
        bool nombre = false;
        const int n = l.texte.toInt(&nombre);
        if (nombre && n >= 1 && n <= kNbBornes) numeros.push_back({n, l.encre});
    }
    ASSERT_EQ(numeros.size(), size_t{kNbBornes});
    // A route is drawn at least 2 px wide: its middle keeps 1.5 px from every number.
    const auto ecart = [](QPointF p, const QRectF& r) {
        const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
        const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
        return std::hypot(dx, dy);
    };
    for (int k = 0; k < kNbFils; ++k)
        for (Teinte t : {Teinte::Rouge, Teinte::Noir}) {
            const Route& r = RouteDe(k, t);
            std::vector<QPointF> p = Trace(r, Centre(r.depart), Centre(r.arrivee));
            for (QPointF& q : p) q /= 15.0;
            for (size_t i = 0; i + 1 < p.size(); ++i)
                for (int s = 0; s <= 100; ++s) {
                    const QPointF q = p[i] + (p[i + 1] - p[i]) * (s / 100.0);
                    for (const auto& [n, boite] : numeros)
                        ASSERT_GE(ecart(q, boite), 1.5)
                            << "the route " << int{r.depart} << "-" << int{r.arrivee} << " over the number " << n;
                }
        }
}

// The relay's contact closed is drawn with its coil at rest, and the coil energised apart,
// over the coil alone: the board shows each as the circuit has it (pixels of each
// picture, which the board lays over the drawing at its own place).
TEST(ImpulseRelayBoard, TheContactAndTheCoilAreDrawnApart) {
    constexpr QRgb kBlanc = qRgb(255, 255, 255), kExcitee = qRgb(255, 230, 128), kRouge = qRgb(192, 57, 43);
    const struct {
        const char* image;
        QPoint ou;
        QRgb couleur;
    } cas[] = {
        {"Ressources/109.bmp", {8, 10}, kBlanc},    // the coil, at rest, inside the contact's picture
        {"Ressources/109.bmp", {27, 11}, kRouge},   // the contact, closed
        {"CX_TelBobine.bmp", {6, 7}, kExcitee},     // the coil energised
        {"cx_télérupteur.gif", {121, 97}, kBlanc},  // the drawing: coil at rest, contact open
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.image);
        const QImage img = Dessin(QString::fromUtf8(c.image));
        ASSERT_FALSE(img.isNull());
        // Within a pixel of the point: the strokes are smoothed.
        bool vu = false;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) vu = vu || Proche(img.pixel(c.ou + QPoint(dx, dy)), c.couleur, 40);
        EXPECT_TRUE(vu) << c.ou.x() << ", " << c.ou.y() << ": " << std::hex << img.pixel(c.ou);
    }
    // The coil's picture lies on the coil, between terminals 4 and 6, and covers neither.
    const PlaceAppareil& p = kAppareils[static_cast<size_t>(ImgBobine - ImgDisjAbonne)];
    const QImage bobine = Dessin(QStringLiteral("CX_TelBobine.bmp"));
    EXPECT_EQ(QSize(p.largeur, p.hauteur), bobine.size() * 15);
    const QRect zone(p.gauche, p.haut, p.largeur, p.hauteur);
    for (int t : {4, 5, 6, 7}) {
        const exercises::Borne& b = BorneNumero(t);
        EXPECT_FALSE(zone.intersects(QRect(b.gauche, b.haut, b.largeur, b.hauteur))) << "terminal " << t;
    }
}

// ---------------------------------------------------------------- the pages

QString TextePage(const QString& nom) {
    QTextDocument doc;
    EXPECT_TRUE(plat::LoadRtf(QStringLiteral(B2_APP_DIR "/") + nom, doc)) << nom.toStdString();
    return doc.toRawText().simplified();
}

// What the pages of the wrong pairs teach: a contact and a coil have no polarity, so the
// terminal order is the board's marking, not a fault; the command and power circuits
// share the phase and the neutral, and the push buttons' return never goes to the
// contact or the lamps; the protective conductor is green-and-yellow.
TEST(ImpulseRelayPages, SayWhatHolds) {
    const struct {
        const char* page;
        std::vector<const char*> juste, faux;
    } cas[] = {
        {"CX_Inf17.rtf", {"vert-jaune"}, {}},
        {"CX_Inf18.rtf", {"pas de polarité", "repérage"}, {"inversée"}},
        {"CX_Inf19.rtf", {"partagent seulement la phase (borne 2) et le neutre (borne 3)",
                          "jamais le retour des boutons-poussoirs (borne 4) au contact ni aux lampes"},
         {"circuits séparés"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.page);
        const QString texte = TextePage(QString::fromLatin1(c.page)).replace(QChar(0xa0), QLatin1Char(' '));
        for (const char* j : c.juste) EXPECT_TRUE(texte.contains(QString::fromUtf8(j), Qt::CaseInsensitive)) << j;
        for (const char* f : c.faux) EXPECT_FALSE(texte.contains(QString::fromUtf8(f), Qt::CaseInsensitive)) << f;
    }
}

// "Bouton-poussoir" takes its hyphen (plural "boutons-poussoirs") in every page and
// drawing of the family and in the sample questionnaires.
TEST(ImpulseRelayPages, PushButtonIsHyphenated) {
    static const QRegularExpression sansTrait(QStringLiteral("boutons? poussoirs?"), QRegularExpression::CaseInsensitiveOption);
    const auto lire = [](const QString& nom) {
        QFile f(QStringLiteral(B2_APP_DIR "/") + nom);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nom.toStdString();
        return QString::fromLatin1(f.readAll());  // the questionnaires' records are Windows-1252
    };
    const struct {
        QString nom, texte;
    } fichiers[] = {
        {"CX_Inf17.rtf", TextePage("CX_Inf17.rtf")}, {"CX_Inf18.rtf", TextePage("CX_Inf18.rtf")},
        {"CX_Inf19.rtf", TextePage("CX_Inf19.rtf")}, {"CX_Inf20.rtf", TextePage("CX_Inf20.rtf")},
        {"cx_télérupteur.gif", lire(QStringLiteral("Vecteurs/cx_télérupteur.gif.svg"))},
        {"cx_tr3.gif", lire(QStringLiteral("Vecteurs/cx_tr3.gif.svg"))},
        {"cx_tr4.gif", lire(QStringLiteral("Vecteurs/cx_tr4.gif.svg"))},
        {"QCMV1.KVX", lire(QStringLiteral("Qcm/QCMV1.KVX"))}, {"QCMV2.KVX", lire(QStringLiteral("Qcm/QCMV2.KVX"))},
    };
    for (const auto& f : fichiers) {
        SCOPED_TRACE(f.nom.toStdString());
        EXPECT_FALSE(f.texte.isEmpty());
        const auto m = sansTrait.match(f.texte);
        EXPECT_FALSE(m.hasMatch()) << m.captured().toStdString();
    }
}

}  // namespace
