#pragma once
// The heating installation of the meeting room, as the trainee operates it on its
// diagram: a 4 A breaker, the mode selector and the two room thermostats (15 °C and
// 20 °C) make the command circuit of the contactor; the contactor feeds four convectors,
// each behind its own 10 A breaker, switch and convector thermostat. Every heating
// convector warms the room by 1 °C every second tick of its own timer; the room loses
// 1 °C every 5930 ms down to 1 °C. The room thermostats keep their contact at exactly
// their setting, so each switches with one degree of gap either side.
//
// No widget: the window shows the state after every change (Change) and forwards the
// trainee's clicks and the temperature bar. The installation says how fast each convector
// heats and the room cools (kPeriodesChauffe, kPeriodePerte) and what runs now; the
// window's timers keep that time and hand their ticks back (TicChauffe, TicPerte).
#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace heating {

// The fourteen devices the trainee operates, in the order of their pictures.
enum class Appareil : uint8_t {
    DisjCommande,
    Commutateur,
    DisjConv1, DisjConv2, DisjConv3, DisjConv4,
    InterConv1, InterConv2, InterConv3, InterConv4,
    ThermoConv1, ThermoConv2, ThermoConv3, ThermoConv4,
};
inline constexpr int kNbAppareils = 14;
inline constexpr int kNbConvecteurs = 4;

// The room temperature's range (the bar's), its value when the window opens, the
// periods of the four heating timers and of the heat loss.
inline constexpr int kTemperatureMin = 1, kTemperatureMax = 30, kTemperatureDepart = 10;
inline constexpr std::array<int, kNbConvecteurs> kPeriodesChauffe{4780, 5090, 5330, 5660};
inline constexpr int kPeriodePerte = 5930;
// The settings of the two room thermostats.
inline constexpr int kReglageReduit = 15, kReglageNormal = 20;

class Installation {
public:
    void Demarrer();  // the window is loaded: the room at 10 °C, all open, the loss running
    void Arreter();   // the window goes: nothing runs any more

    // What runs in time, from Demarrer to Arreter: convector k (0 to 3) warms the room,
    // one tick every kPeriodesChauffe[k] ms; the room cools, one tick every kPeriodePerte ms.
    bool ChauffeEnCours(int k) const { return enMarche_ && ChauffeConv[static_cast<size_t>(k)] > 0; }
    bool PerteEnCours() const { return enMarche_; }

    // A click on a device: it changes state, then the installation rule.
    void Basculer(Appareil a);
    bool Etat(Appareil a) const;
    // The bar moved (by the trainee or a tick): the read-out, the room thermostats, the rule.
    void FixerTemperature(int t);
    // The same handling for the value the room has now (the study runs it once).
    void ChangementTemperature();
    int Temperature() const { return temperature_; }

    // Timer ticks.
    void TicChauffe(int k);  // k = 0 to 3
    void TicPerte();

    // Device states (all open, off or released at the start; the selector in reduced mode).
    bool DisjCommande = false;
    bool ModeNormal = false;
    bool Contact15 = false, Contact20 = false;
    std::array<bool, kNbConvecteurs> DisjConv{}, InterConv{}, ThermoConv{};
    bool ContacteurFerme = false;
    std::array<int16_t, kNbConvecteurs> ChauffeConv{};
    std::array<bool, kNbConvecteurs> DemiPas{};
    // At least one convector heats ("Chauffage du local").
    bool Chauffe() const;

    // After every application of the rule, and after every temperature change.
    std::function<void()> Change;

private:
    void Actualiser();  // the installation rule
    bool* champ(Appareil a);
    bool enMarche_ = false;
    int temperature_ = kTemperatureDepart;
};

// ---------------------------------------------------------------- the wiring board
// The board's 52 terminals, numbered as the board numbers them: 1 to 10 the supply side of
// the five breakers (Com., Cnv.1 to Cnv.4: breaker k's neutral 1 + 2k, its phase 2 + 2k),
// wired to the supply; 11 to 20 their outputs (neutral 11 + 2k, phase 12 + 2k); 21 and 26
// the contactor's coil, 22 to 25 its poles' inputs and 27 to 30 their outputs; 31 the
// earth bar; 32 the selector's common, 35 and 36 its outputs; 33 and 34 the room
// thermostats' commons, 37 and 38, 39 and 40 their contacts; 41 to 52 the convectors'
// earth, neutral and phase, three by three.
inline constexpr int kNbBornesTableau = 52;
inline constexpr int kNbDisjoncteurs = 5;

// A conductor laid between two terminals of the board.
struct Liaison {
    int a, b;
};

// The terminals the supply feeds (index 1 to 52): those joined to its phase or to its
// neutral (an active conductor too) by its own wiring, a closed breaker, the conductors
// laid, the contacts of the selector, the room thermostats and the contactor, the coil
// or a heating element. The board shows neither the selector's position, nor the room's
// temperature, nor the contactor's state: their contacts count closed, since whoever
// touches a terminal must assume the worst. Behind an open breaker a circuit is dead.
// The earth bar, and what is laid to it, is the protective conductor: the supply feeds
// it nothing.
std::array<bool, kNbBornesTableau + 1> BornesAlimentees(std::span<const Liaison> poses,
                                                         const std::array<bool, kNbDisjoncteurs>& disjFermes);

}  // namespace heating
