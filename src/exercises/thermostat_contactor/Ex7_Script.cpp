// The thermostat lesson, step by step: five screens (automation and the convector,
// the thermostat and its thermostatic train, the magnet's snap action, the bimetal
// thermostat and the safety thermostat, the kinds of thermostats).
#include "exercises/thermostat_contactor/Ex7_Thermostat.h"

namespace thermostat_contactor {

namespace {

using E = Ex7_Thermostat;

constexpr Etape P = kPause;
// A text in label n, 130 twips under label n - 1 unless placed otherwise.
constexpr Etape T(int n, int id, Place p = Place::Colonne, int ecart = 130, bool gras = false) {
    return {.op = Op::Texte, .cible = n, .texte = id, .place = p, .ecart = ecart, .gras = gras};
}
constexpr Etape Img(int boite, const char* fichier, Place p, int ecart = 0) {
    return {.op = Op::Image, .cible = boite, .fichier = fichier, .place = p, .ecart = ecart};
}
constexpr Etape Anim(const char* fichier, Place p, int ecart = 0) {
    return {.op = Op::Animation, .cible = 1, .fichier = fichier, .place = p, .ecart = ecart};
}
constexpr Etape W(int n) { return {.op = Op::Attente, .ancre = n}; }
constexpr Etape M(uint32_t masque) { return {.op = Op::Masquer, .masque = masque}; }
constexpr uint32_t Labels(int de, int a) {
    uint32_t m = 0;
    for (int i = de; i <= a; ++i) m |= 1u << i;
    return m;
}
constexpr uint32_t kTout = E::kLabels | E::kPicture2 | E::kPicture3 | E::kGif;

constexpr Etape kEtapes[] = {
    // Automation: the convector and its two thermostats.
    P, T(1, 299, Place::Titre), P, T(2, 301), P, Img(2, "Convecteur.jpg", Place::Centre), P,
    T(3, 303), P, T(4, 309), W(4),
    // The thermostat; sensing by the expansion of a fluid.
    M(Labels(1, 4)), P, T(1, 302, Place::Garde), P, Img(3, "ThermoBulbe.jpg", Place::CentreSous, 100), P,
    T(2, 304), P, T(3, 305), P, T(4, 312), W(4),
    // The thermostatic train: bulb, capillary, bellows.
    M(E::kPicture2), P, Img(2, "TrainThermo.jpg", Place::Gauche, 100), P, T(5, 313), P, T(6, 314), P,
    T(7, 315), P, T(8, 316), P, T(9, 317), W(9),
    // Its animation, and the magnet's snap action.
    Anim(nullptr, Place::ACote), P, T(10, 310), W(10),
    // The bimetal thermostat, and the safety thermostat.
    M(kTout), P, T(1, 318, Place::Garde), P, T(2, 319), P, Img(2, "ThermostatBO.jpg", Place::Centre), P,
    T(3, 306), P, T(4, 307), P, T(5, 308), W(5), Anim("AnTherCh0.gif", Place::CentreSous, 400), W(5),
    T(6, 320, Place::Colonne, 230, true), P, T(7, 311), W(7),
    // The kinds of thermostats.
    M(kTout), P, Img(2, "ThermostatB1.jpg", Place::Centre), P, T(1, 321, Place::Garde), P,
    Img(3, "Thermostat3.jpg", Place::CentreSous, 100), P, T(2, 322), P, T(3, 323), P,
    T(4, 324, Place::Retrait, 200), P, T(5, 325, Place::Retrait, 270), W(5),
    // The lesson's last page stays until the trainee goes on to the contactor lesson.
    {.op = Op::Fin},
};
static_assert(std::size(kEtapes) == 78);

}  // namespace

std::span<const Etape> Ex7_Thermostat::Etapes() { return kEtapes; }

}  // namespace thermostat_contactor
