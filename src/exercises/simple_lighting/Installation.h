#pragma once
// The single-switch lighting installation, without any widget: its devices and their
// states, the conductors laid, and the rules that say what is powered, lit and measured.
// The windows show it and forward the trainee's clicks to it.
#include <array>
#include <cstdint>
#include <functional>

namespace simple_lighting {

// The size of the lessons' script texts, in points.
inline constexpr int16_t TaillePolice = 12;

// The study's diagram: general breaker, divisional breaker and switch in series with the lamp.
struct AppareilsEtude {
    bool DisjGeneralFerme = false;
    bool DisjoncteurFerme = false;
    bool InterrupteurFerme = false;
    // The lamp lights when the switch and both breakers are closed.
    bool LampeAllumee() const { return DisjGeneralFerme && DisjoncteurFerme && InterrupteurFerme; }
};

// The places a voltmeter reading is shown, and the diagnoses offered.
enum class PointMesure { Boite, Spot, Interrupteur };

// The wired installation: supply board, subscriber breaker, switch, spot; its six
// possible conductors; the fault drawn for the troubleshooting (1 the lamp is burnt out,
// 2 the switch is damaged, 3 no supply voltage) and the measurements taken.
struct Installation {
    bool CourantCoupe = false;      // the supply is cut at the board
    bool DisjoncteurFerme = false;  // the subscriber breaker is closed
    int16_t EtatInterrupteur = 0;   // the switch: 1 closed, 0 open

    // The conductors laid, as the board has them: read from it, never kept here (bit k:
    // conductor k in the board's order 1-6, 3-8, 2-4, 2-5, 4-7, 5-7); none while no board
    // is given.
    std::function<uint32_t()> poses;
    bool Fil1_6() const { return Pose(0); }
    bool Fil3_8() const { return Pose(1); }
    bool Fil2_4() const { return Pose(2); }
    bool Fil2_5() const { return Pose(3); }
    bool Fil4_7() const { return Pose(4); }
    bool Fil5_7() const { return Pose(5); }
    bool Pose(int k) const { return poses && ((poses() >> k) & 1u) != 0; }

    int16_t Panne = 0;           // 0 none yet
    int16_t PanneInstallee = 0;  // 1 from the troubleshooting on: the spot stays dark
    bool MesureInterrupteur = false, MesureBoite = false, MesureSpot = false;

    // Power is present: the supply not cut and the breaker closed.
    bool SousTension() const { return !CourantCoupe && DisjoncteurFerme; }
    // Terminal t (the board's: 1 earth, 2 phase, 3 neutral of the junction box, 4 and 5
    // the switch, 6 earth, 7 phase, 8 neutral of the spot) may not be worked on: with the
    // power on, every terminal of the installation, whether joined to the phase, to the
    // neutral (an active conductor: cut elsewhere, it carries the phase), to the earth or
    // to nothing yet. The subscriber breaker and the board feed the whole installation:
    // no part of it is dead while the power is on.
    bool BorneSousTension(int t) const { return SousTension() && t >= 1 && t <= 8; }
    // Four conductors laid (the pair table allows only the right four: earth, neutral and
    // one of the two switch arrangements).
    bool InstallationComplete() const;
    // The switch closed and the power present.
    bool ToutEnMarche() const { return EtatInterrupteur == 1 && SousTension(); }
    // The phase reaches one end of the lamp and the neutral holds the other, through the
    // conductors laid and the switch's contact (whichever switch terminal the phase takes).
    bool LampeAlimentee() const;
    // The spot lights when the power is on and the lamp fed, until the fault is installed.
    bool SpotEclaire() const { return PanneInstallee != 1 && SousTension() && LampeAlimentee(); }
    // The devices' sum the test watches: the switch counts +1 closed, the breaker and the
    // board -1 when closed or cut (as the record's Booleans do).
    int16_t SommeAppareils() const;

    // The meter at `p` reads 220 V: the point was measured, and by the fault and the
    // devices the voltage is there. Fault 3 reads nothing anywhere.
    bool Lit220V(PointMesure p) const;

    // The four diagnoses of the question, the right one first. Every wrong one offered is
    // one the fault's readings rule out, so that a trainee who reasons from them is never
    // graded wrong: the two other faults' own diagnoses, and one more that the readings of
    // every fault rule out (so the set of options is the same whatever the fault, and
    // tells nothing); the wrong ones come in a random order. `rnd` draws in [0, 1).
    std::array<int, 4> OptionsDiagnostic(const std::function<double()>& rnd) const;
};

// The right diagnosis of each fault (string ids), and those that are never right.
inline constexpr int kDiagnosticJuste[3] = {185, 186, 187};
inline constexpr int kDiagnosticsJamaisJustes[3] = {188, 189, 190};

// The never-right diagnoses that the readings of fault `panne` (1 to 3) rule out, everything
// switched on and every point measured. The lamp burnt out (220 V at the box and at the
// spot) and the switch damaged (220 V at the box and across the closed switch) rule out all
// three: the box is fed (no damaged breaker), the neutral is there (220 V between it and
// the phase where the fault leaves the circuit whole), 220 V is no voltage too high. No
// supply (nothing anywhere, not even in the box) rules out only the voltage too high: a
// damaged breaker or a neutral missing upstream reads the same.
bool DiagnosticEcarte(int panne, int diagnostic);

}  // namespace simple_lighting
