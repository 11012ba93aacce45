#pragma once
// The impulse-relay wiring board as data: its 19 terminals on the drawing, the 37
// conductors the installation allows, the answer to every pair of terminals (a conductor,
// a short circuit of the supply, an explanation page, or the pending terminal let go),
// its explanation pages, and the devices' pictures over the drawing.
//
// The terminals' numbers and the conductors' ends and colours are the installation's
// (Regles.h); the board places them.
//
// Then where each conductor runs on the drawing: from the anchor of its starting
// terminal, relative steps in twips, then straight to the anchor of the other terminal.
// Two conductors that may belong to different networks never share a stretch or a point.
// And the board's judge, which the wire rules (Regles.h) feed.
#include <QColor>
#include <QPointF>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "exercises/common/Cablage.h"
#include "exercises/impulse_relay/Regles.h"

namespace impulse_relay {

using exercises::Issue;

inline constexpr int kTailleBorne = 150;  // twips, square; the anchor is its centre
// The terminals where three conductors land side by side (the junction box's phase and
// neutral, the coil's command, the push buttons') are wider, and drawn as wide: at the
// stroke a screen gives a conductor, three strokes and the gaps between them need more
// than 150 twips.
inline constexpr int kTailleLarge = 240;
inline constexpr int kCentreLarge = kTailleLarge / 2;

// Each terminal's click zone (Image1 ... Image19, twips on the drawing) and its anchor
// slot (0 A, 1 B, 2 C, 3 D), in terminal order.
inline constexpr std::array<exercises::Borne, kNbBornes> kBornes = {{
    {1, "Image1", 1800, 255, kTailleBorne, kTailleBorne, 0, 75, 75},    // earth, junction box
    {2, "Image2", 1985, 840, kTailleLarge, kTailleLarge, 1, kCentreLarge, kCentreLarge},    // phase
    {3, "Image3", 1755, 510, kTailleLarge, kTailleLarge, 0, kCentreLarge, kCentreLarge},    // neutral
    {4, "Image4", 1695, 1200, kTailleLarge, kTailleLarge, 1, kCentreLarge, kCentreLarge},  // coil, command
    {5, "Image5", 2030, 1530, kTailleBorne, kTailleBorne, 0, 75, 75},   // contact, phase in
    {6, "Image6", 1740, 1905, kTailleBorne, kTailleBorne, 2, 75, 75},   // coil, neutral
    {7, "Image7", 2010, 1905, kTailleBorne, kTailleBorne, 0, 75, 75},   // contact, switched phase out
    {8, "Image8", 3390, 1680, kTailleBorne, kTailleBorne, 2, 75, 75},   // lamp 1 earth
    {9, "Image9", 3390, 1950, kTailleBorne, kTailleBorne, 1, 75, 75},   // lamp 1 switched phase
    {10, "Image10", 3390, 2220, kTailleBorne, kTailleBorne, 1, 75, 75}, // lamp 1 neutral
    {11, "Image11", 6135, 1680, kTailleBorne, kTailleBorne, 1, 75, 75}, // lamp 2 earth
    {12, "Image12", 6135, 1950, kTailleBorne, kTailleBorne, 2, 75, 75}, // lamp 2 switched phase
    {13, "Image13", 6135, 2220, kTailleBorne, kTailleBorne, 3, 75, 75}, // lamp 2 neutral
    {14, "Image14", 7650, 4875, kTailleLarge, kTailleLarge, 0, kCentreLarge, kCentreLarge}, // push button 3
    {15, "Image15", 7290, 4855, kTailleLarge, kTailleLarge, 0, kCentreLarge, kCentreLarge},
    {16, "Image16", 5016, 4865, kTailleLarge, kTailleLarge, 2, kCentreLarge, kCentreLarge}, // push button 2
    {17, "Image17", 4656, 4865, kTailleLarge, kTailleLarge, 2, kCentreLarge, kCentreLarge},
    {18, "Image18", 1930, 4865, kTailleLarge, kTailleLarge, 3, kCentreLarge, kCentreLarge}, // push button 1
    {19, "Image19", 1570, 4865, kTailleLarge, kTailleLarge, 3, kCentreLarge, kCentreLarge},
}};
constexpr const exercises::Borne& BorneNumero(int t) { return kBornes[static_cast<size_t>(t - 1)]; }
// The centre of terminal t on the drawing (twips), where its conductors attach.
constexpr QPointF Centre(int t) {
    const exercises::Borne& b = BorneNumero(t);
    return QPointF(b.gauche + b.dx, b.haut + b.dy);
}

// The explanation pages of the wrong pairs, by their index in kPages: the file, the page
// window's size factors, and the notification heard a moment after it opens.
enum Page : int8_t { P6, P7, P8, P10, P11, P12, P13, P17, P18, P19, P20 };
inline constexpr std::array<exercises::PageErreur, 11> kPages = {{
    {"CX_Inf6.rtf", 0.95f, 0.583f, "Notify.wav", 100},
    {"CX_Inf7.rtf", 0.59f, 0.32f, "Notify.wav", 100},
    {"CX_Inf8.rtf", 0.567f, 0.27f, "Notify.wav", 100},
    {"CX_Inf10.rtf", 0.795f, 0.33f, "Notify.wav", 100},
    {"CX_Inf11.rtf", 0.82f, 0.8f, "Notify.wav", 100},
    {"CX_Inf12.rtf", 0.594f, 0.47f, "Notify.wav", 100},
    {"CX_Inf13.rtf", 0.43f, 0.59f, "Notify.wav", 90},
    {"CX_Inf17.rtf", 0.46f, 0.55f, "Notify.wav", 100},
    {"CX_Inf18.rtf", 0.37f, 0.7f, "Notify.wav", 100},
    {"CX_Inf19.rtf", 0.535f, 0.48f, "Notify.wav", 100},
    {"CX_Inf20.rtf", 0.77f, 0.73f, "Notify.wav", 100},
}};

// Row: the terminal pending; column: the terminal clicked second.
std::span<const exercises::Issue> Paires();
// The answer to terminal b clicked with a pending (both 1 to 19), whichever came first.
const exercises::Issue& IssuePaire(int a, int b);

// The devices' pictures over the drawing, by their slot (Image20 ... Image29), and their
// places (twips on the drawing), in slot order. The relay shows its contact closed
// (Image24) and, apart, its coil while current flows in it (Image29, laid over the
// contact's picture).
enum ImageAppareil : int {
    ImgDisjAbonne = 20, ImgDisjTableau, ImgLampe1, ImgLampe2, ImgContact, ImgBandeau, ImgBouton1, ImgBouton2, ImgBouton3,
    ImgBobine
};
struct PlaceAppareil {
    int16_t gauche, haut, largeur, hauteur;
};
inline constexpr std::array<PlaceAppareil, 10> kAppareils = {{
    {30, 615, 735, 570},      // subscriber breaker
    {15, 1830, 1365, 1560},   // distribution-board breaker
    {3600, 2420, 675, 555},   // lamp 1
    {6340, 2415, 675, 555},   // lamp 2
    {1700, 1640, 225, 225},   // relay contact
    {2415, 5775, 3600, 630},  // short-circuit banner
    {1550, 5080, 660, 480},   // push button 1
    {4630, 5080, 660, 480},   // push button 2
    {7270, 5080, 660, 480},   // push button 3
    {1725, 1680, 180, 225},   // relay coil, between terminals 4 and 6
}};

// ------------------------------------------------------------ routes and judge
using exercises::Pas;

// Conductors joined at a terminal leave it side by side: each may attach a few twips from
// the terminal's anchor, inside its zone.
struct Route {
    int8_t depart, arrivee;  // terminals
    std::span<const Pas> pas;
    Pas decalageDepart{0, 0}, decalageArrivee{0, 0};
};

// The route of conductor k, whatever colour t it is drawn in.
const Route& RouteDe(int k, Teinte t);

// The polyline of a route between the two anchors (twips), from and to its attachments.
inline std::vector<QPointF> Trace(const Route& r, QPointF depart, QPointF arrivee) {
    return exercises::Polyligne(depart + QPointF(r.decalageDepart.dx, r.decalageDepart.dy), r.pas,
                                arrivee + QPointF(r.decalageArrivee.dx, r.decalageArrivee.dy));
}

// The colour of a conductor on the drawing; the earth's is the green of its
// green-and-yellow stripes.
QColor CouleurDe(Teinte t);

// The board's judge: the pair table; a conductor is laid when the wire rules accept it
// over the conductors the board's model has laid, refused otherwise, and the whole
// drawing is made again when conductors laid earlier changed colour; each is drawn along
// its route in the colour the rules give it now.
exercises::Juge JugePlanche(Regles& regles);

}  // namespace impulse_relay
