#pragma once
// The two-way lighting of the study without its windows: when the lamp lights, what the
// ohmmeter reads across a commutator's terminals; and the choices of the wired
// installation's troubleshooting (the order of the diagnoses, the bets). The wired
// installation itself is Montage.h. The windows show these states and forward clicks.
#include <array>
#include <cstdint>
#include <optional>

#include "exercises/two_way/Montage.h"

namespace two_way {

// ---------------------------------------------------------------- the study

// Two switches commanding one lamp from two places: it lights when both are in the
// same position.
constexpr bool LampeInterrupteurs(int interA, int interB) { return interA == interB; }

// The schematic: a supply switch, then two commutators joined by their travellers. The
// lamp lights when the supply switch is closed and both commons rest on the same
// traveller.
constexpr bool LampeSchema(int commutG, int commutD, bool alimentation) {
    return alimentation && commutG == commutD;
}

// ---------------------------------------------------------------- the commutator and the ohmmeter

// A commutator's three terminals are lettered 'A', 'B', 'C'; one of them is the common.
// At rest the common is joined to one traveller, operated to the other:
//   common A: B at rest, C operated; common B: C, then A; common C: A, then B.
// The terminal joined to the common, or 0 when `commun` is no terminal.
constexpr char JointAuCommun(char commun, bool actionne) {
    switch (commun) {
        case 'A': return actionne ? 'C' : 'B';
        case 'B': return actionne ? 'A' : 'C';
        case 'C': return actionne ? 'B' : 'A';
        default: return 0;
    }
}

// The pairs the probes can be put on.
enum class Paire : uint8_t { AB, BC, AC };
constexpr std::array<char, 2> Bornes(Paire p) {
    switch (p) {
        case Paire::AB: return {'A', 'B'};
        case Paire::BC: return {'B', 'C'};
        default: return {'A', 'C'};
    }
}

// The ohmmeter reads zero across a closed circuit, infinite across an open one.
enum class Lecture : uint8_t { Infinie, Nulle };

// The reading across the pair in the lever's position: zero when the pair is the common
// and the terminal it is joined to.
constexpr Lecture LectureOhmmetre(char commun, Paire p, bool actionne) {
    const auto b = Bornes(p);
    const char j = JointAuCommun(commun, actionne);
    const bool nulle = j != 0 && ((b[0] == commun && b[1] == j) || (b[1] == commun && b[0] == j));
    return nulle ? Lecture::Nulle : Lecture::Infinie;
}

// What the ohmmeter shows once the lever has moved: the reading of its new position
// when the common is one of the probed terminals; nothing new (the display stays as it
// was) when the probes are on the two travellers, which are never joined.
constexpr std::optional<Lecture> LectureApresLevier(char commun, Paire p, bool actionne) {
    const auto b = Bornes(p);
    if (b[0] != commun && b[1] != commun) return std::nullopt;
    return LectureOhmmetre(commun, p, actionne);
}

// ---------------------------------------------------------------- diagnosis and bets

// The five diagnoses (string ids), one per button Command1 to Command5.
inline constexpr std::array<int, 5> kDiagnostics{185, 189, 239, 240, 190};
// The right diagnosis of a fault: 239 a traveller cut, 240 a commutator damaged.
constexpr int DiagnosticJuste(int panne) {
    return panne == NavetteCoupee ? 239 : panne == CommutateurDeteriore ? 240 : 0;
}
// Rotation k (1 to 3): the buttons (0 = Command1) from the top down. The captions stay on
// their buttons; only their places turn.
constexpr std::array<int, 5> OrdreDiagnostics(int k) {
    switch (k) {
        case 2: return {1, 2, 3, 4, 0};
        case 3: return {2, 3, 4, 0, 1};
        default: return {0, 1, 2, 3, 4};
    }
}

// The captions of the three bet options: higher stakes for a diagnosis made straight
// away, without measuring.
constexpr std::array<int, 3> OptionsPari(bool diagnosticDirect) {
    return diagnosticDirect ? std::array<int, 3>{242, 244, 253} : std::array<int, 3>{242, 243, 244};
}
// The stake of an option by its caption.
constexpr int16_t MiseDe(int idLegende) {
    switch (idLegende) {
        case 242: return 10;
        case 243: return 20;
        case 244: return 30;
        case 253: return 60;
        default: return 0;
    }
}

}  // namespace two_way
