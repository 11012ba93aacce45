#pragma once
// The mechanisms the lesson scripts share. A lesson is one function that shows texts,
// pauses and waits for the trainee in order; while it pauses or waits, pending events
// are processed, so clicks, timers and the frame's tool bar run meanwhile and reach the
// script only through the shared flags Suite, Valider and Arret.
//
// Arret (FERMER confirmed, the frame closing) ends the script: Temporiser and
// AttendreSuite then throw ArretScript, which the window catches where its script
// starts (ExecuterScript), so none of the remaining steps runs, its end included.
#include <QColor>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Pump.h"

namespace plat {
class Control;
class Label;
}  // namespace plat

namespace shell {

// Thrown by a pause or a wait that Arret ends: the script stops there. Outside a
// script, the handler that paused ends there (the window layer catches the stop).
struct ArretScript : plat::HandlerStop {};

// Runs a script to its end or until Arret stops it. True when it ran to its end.
template <class F>
bool ExecuterScript(F&& script) {
    return plat::RunToStop(script);
}

// Processes pending events until `condition` holds or Arret is set: true when the
// condition held, false when Arret ended the wait. The condition is asked first, so a wait
// whose condition already holds processes nothing. Every wait for the trainee is one.
bool Attendre(const std::function<bool()>& condition);

// Pauses the script for ms milliseconds, counted from the pause's own start (a local:
// nothing else reads it). Throws ArretScript when Arret is or becomes set.
void Temporiser(int ms);
// The same pause for a routine that must go on when Arret cuts it short: false then.
bool PauseLecon(int ms);

// A pause that Arret cuts short without ending anything: for the routines that must
// finish their steps (a blink, a smile). False when it was cut short.
bool Patienter(int ms);

// Shows TexteLangue(id) in label L. Under label P: L's top is 100 twips below P's
// bottom; without P (the first text of a page) L keeps its top. A colour or an
// alignment (0 left, 1 right, 2 centre) given here is set before the label shows;
// otherwise the label keeps the colour it has.
void EmpilerTexte(plat::Label& L, int id, const plat::Label* P = nullptr,
                  std::optional<QColor> couleur = std::nullopt, std::optional<int> alignement = std::nullopt);

// How a lesson's wait for the trainee to go on goes, besides where its button shows.
struct ReglageSuite {
    bool oublierAvant = false;  // Suite cleared first: a press left from before answers nothing
    int avantBouton = 0;        // ms of SUITE alone before the button shows (SUITE ends them)
    int pauseApres = 0;         // ms of pause once the trainee has gone on
};

// The one wait for the trainee to go on: the tool bar's SUITE enabled, AnimationActive set,
// the continue button placed by `placer` and shown; pending events are processed until
// Suite (or `fin`, when given, holds) or Arret. On Arret it throws ArretScript. Either way
// AnimationActive and Suite are cleared, the button hidden and SUITE disabled. Unless the
// lesson says otherwise, Suite is not cleared before: a press already made ends the wait
// at once (SUITE and the button come on only for a wait, so such a press is one the
// trainee made for this wait).
void AttendreSuite(plat::Control& B_OK, const std::function<void()>& placer, const ReglageSuite& r = {},
                   const std::function<bool()>& fin = {});
// The same, the button under label P (its right edge 100 twips inside P's right edge).
void AttendreSuite(const plat::Label& P, plat::Control& B_OK);

// The continue state cleared as an exercise window opens: the presses of SUITE and
// VALIDER left over, the guide's animation, SUITE and VALIDER off. Each exercise window
// calls it at its load, so that nothing left from before skips or blinks in its waits.
void OublierCommandes();

}  // namespace shell
