// The thermostat lesson, step by step: five screens (automation and the convector,
// the thermostat and its thermostatic train, the magnet's snap action, the bimetal
// thermostat and the safety thermostat, the kinds of thermostats).
#include "exercises/thermostat_contactor/Ex7_Thermostat.h"

namespace thermostat_contactor {

namespace {

using E = Ex7_Thermostat;
using namespace exercises::lignes;

// A text of the column stands 130 twips under the one before unless its row gives a gap
// (Ex7_Thermostat::PlacerLigne).
constexpr uint32_t kTout = E::kLabels | E::kPicture2 | E::kPicture3 | E::kGif;

constexpr Etape kEtapes[] = {
    // Automation: the convector and its two thermostats.
    P(kPauseLecon), T(1, 299, Place::Titre), P(kPauseLecon), T(2, 301), P(kPauseLecon),
    Img(2, "Convecteur.jpg", Place::Centre), P(kPauseLecon), T(3, 303), P(kPauseLecon), T(4, 309), W(4),
    // The thermostat; sensing by the expansion of a fluid.
    M(Bits(1, 4)), P(kPauseLecon), T(1, 302, Place::Garde), P(kPauseLecon),
    Img(3, "ThermoBulbe.jpg", Place::CentreSous, 100), P(kPauseLecon), T(2, 304), P(kPauseLecon), T(3, 305),
    P(kPauseLecon), T(4, 312), W(4),
    // The thermostatic train: bulb, capillary, bellows.
    M(E::kPicture2), P(kPauseLecon), Img(2, "TrainThermo.jpg", Place::Gauche, 100), P(kPauseLecon), T(5, 313),
    P(kPauseLecon), T(6, 314), P(kPauseLecon), T(7, 315), P(kPauseLecon), T(8, 316), P(kPauseLecon), T(9, 317), W(9),
    // Its animation, and the magnet's snap action.
    Anim(1, nullptr, Place::ACote), P(kPauseLecon), T(10, 310), W(10),
    // The bimetal thermostat, and the safety thermostat.
    M(kTout), P(kPauseLecon), T(1, 318, Place::Garde), P(kPauseLecon), T(2, 319), P(kPauseLecon),
    Img(2, "ThermostatBO.jpg", Place::Centre), P(kPauseLecon), T(3, 306), P(kPauseLecon), T(4, 307), P(kPauseLecon),
    T(5, 308), W(5), Anim(1, "AnTherCh0.gif", Place::CentreSous, 400), W(5),
    Gras(T(6, 320, Place::Colonne, 230)), P(kPauseLecon), T(7, 311), W(7),
    // The kinds of thermostats (an item of the list: its row gives the width it takes off).
    M(kTout), P(kPauseLecon), Img(2, "ThermostatB1.jpg", Place::Centre), P(kPauseLecon), T(1, 321, Place::Garde),
    P(kPauseLecon), Img(3, "Thermostat3.jpg", Place::CentreSous, 100), P(kPauseLecon), T(2, 322), P(kPauseLecon),
    T(3, 323), P(kPauseLecon), T(4, 324, Place::Retrait, 200), P(kPauseLecon), T(5, 325, Place::Retrait, 270), W(5),
    // The lesson's last page stays until the trainee goes on to the contactor lesson.
    Fin(),
};
static_assert(exercises::RenvoiFaux(kEtapes) == -1, "a row names a label that not exactly one row bears");

}  // namespace

std::span<const Etape> Ex7_Thermostat::Etapes() { return kEtapes; }

}  // namespace thermostat_contactor
