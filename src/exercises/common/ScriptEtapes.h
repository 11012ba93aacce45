#pragma once
// The step machine of the exercise windows that run on a timer: the script is a set of numbered
// steps, and each tick of the window's timer runs exactly one step (the one numbered
// `EtapeScript`), then the window's per-tick tail. A wait therefore never holds the
// window: the trainee's clicks and the toolbar run between two ticks and reach the
// script only through the shared flags (Suite, Valider, Arret) and the window's points.
//
// Kinds of step, as the rows (and a window's named steps) make them:
//   action    does its work once and goes on: Suivante() or Aller(n);
//   pause N   Pause(N): N ticks that count and one that advances to the next number
//             (N + 1 ticks when Compteur starts at 0);
//   count L   Compter(L, next): the same count, to any next step (L + 1 ticks);
//   wait      tests a flag or a state at each tick and goes on when it is met.
// A step number without a step runs nothing: the script idles there, the tail still
// runs. A step that sets EtapeScript itself leaves Compteur as it is.
//
// The steps are rows of the kit's lesson format (Etapes.h), numbered: JouerLigne runs the row
// of the current step, of any kind; what no row can say is an Action row, one of the
// window's named steps, which moves the script on itself. A row's durations are
// milliseconds, counted here in ticks of the machine's interval.
//
// Resting: a wait for the trainee's answer that finds none says so (AttendreStagiaire,
// and every answer row). If the window has said how its own counts go on (DefinirRepos),
// the timer then passes over the ticks that would change nothing, up to the next one at
// which an animation or a countdown of the window shows something; the first click, key
// or other handler wakes it, and the ticks passed over are counted as if they had run.
#include <cstdint>
#include <functional>
#include <span>

#include "exercises/common/Etapes.h"

namespace plat {
class Timer;
}  // namespace plat

namespace exercises {

class FenetreExercice;

class ScriptEtapes {
public:
    struct Reglage {
        int intervalleMs;  // 50 for the study, 1000 for the wiring exercise
        bool testArret;    // a tick that sees Arret resets the machine to step 0,
                           // clears Arret and runs neither step nor tail
        int rang = 0;      // the exercise a Fin row ends
    };

    // Drives `timer` (the window's Timer1): sets its interval, enables it and takes
    // its tick handler. `etape` runs the step numbered EtapeScript; `queue` is the
    // window's tail, run after the step unless the step ended the tick.
    ScriptEtapes(plat::Timer& timer, Reglage reglage, std::function<void()> etape, std::function<void()> queue);
    ~ScriptEtapes();
    ScriptEtapes(const ScriptEtapes&) = delete;
    ScriptEtapes& operator=(const ScriptEtapes&) = delete;

    int16_t EtapeScript = 0;  // the step the next tick runs
    int16_t Compteur = 0;     // ticks counted by the pause and counting steps
    int16_t DureePause = 0;   // length of the current pause

    // One tick (Timer1_Timer). Never runs inside another tick.
    void Tic();

    // Said by a step that, on this tick, only looked for the trainee's answer (a flag
    // that a click, a key or the tool bar sets) and found none.
    void AttendreStagiaire() { attente_ = true; }
    // What lets the machine rest: `libres` says how many of the next ticks would change
    // nothing on screen by themselves (the window's animations and countdowns, counted
    // for the step the script is at); `rattraper(m)` moves those counts on by m ticks.
    void DefinirRepos(std::function<int()> libres, std::function<void(int)> rattraper);

    // The body of every pause step: advances to the next number once Compteur has
    // reached DureePause (Compteur back to 0), else counts one more tick.
    void Attendre();
    void Pause(int16_t n) {
        DureePause = n;
        Attendre();
    }
    // A counting step of L: true on the tick that goes on to `suivante` (Compteur
    // back to 0), false while it counts.
    bool Compter(int16_t l, int16_t suivante);
    bool Compter(int16_t l) { return Compter(l, static_cast<int16_t>(EtapeScript + 1)); }

    // Runs the row of `table` numbered EtapeScript, if there is one, on `fenetre` (its message
    // line, its face, its pictures, its answer boxes, its points, its own steps): false when
    // the step has no row (the script idles there).
    bool JouerLigne(std::span<const Etape> table, FenetreExercice& fenetre);
    // The ticks of this machine that `ms` lasts.
    int16_t Tics(int ms) const;

    void Suivante() { ++EtapeScript; }
    void Aller(int16_t etape) { EtapeScript = etape; }

    // The step ends the tick here: the tail does not run (a refused answer, the end
    // step, after which the window is gone).
    void TerminerTic() { ticTermine_ = true; }
    bool ticTermine() const { return ticTermine_; }

    // The window unloads: back to step 0.
    void Reinitialiser() { EtapeScript = 0; }

    plat::Timer& timer() { return timer_; }
    bool enTic() const { return enTic_; }

private:
    void JouerVerdict(const Etape& l, FenetreExercice& w, int16_t suivante);

    plat::Timer& timer_;
    Reglage reglage_;
    std::function<void()> etape_;
    std::function<void()> queue_;
    std::function<int()> libres_;
    std::function<void(int)> rattraper_;
    bool attente_ = false;
    bool ticTermine_ = false;
    bool enTic_ = false;
};

}  // namespace exercises
