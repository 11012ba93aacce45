#include "exercises/common/ScriptEtapes.h"

#include "platform/Pump.h"
#include "shell/M_Vrok2.h"

using namespace shell;

namespace exercises {

ScriptEtapes::ScriptEtapes(plat::Timer& timer, Reglage reglage, std::function<void()> etape,
                           std::function<void()> queue)
    : timer_(timer), reglage_(reglage), etape_(std::move(etape)), queue_(std::move(queue)) {
    timer_.onTimer = [this] { Tic(); };
    timer_.setInterval(reglage_.intervalleMs);
    timer_.setEnabled(true);
}

void ScriptEtapes::Tic() {
    // A step that processes events (the guide's one-second smile) must not see
    // another tick run the same step again underneath it.
    if (enTic_) return;
    enTic_ = true;
    ticTermine_ = false;
    if (reglage_.testArret && Vrok().Arret) {
        Vrok().Arret = false;
        EtapeScript = 0;
        enTic_ = false;
        return;
    }
    if (etape_) etape_();
    if (!ticTermine_ && queue_) queue_();
    enTic_ = false;
}

void ScriptEtapes::Attendre() {
    if (Compteur >= DureePause) {
        ++EtapeScript;
        Compteur = 0;
    } else {
        ++Compteur;
    }
}

bool ScriptEtapes::Compter(int16_t l, int16_t suivante) {
    if (Compteur >= l) {
        EtapeScript = suivante;
        Compteur = 0;
        return true;
    }
    ++Compteur;
    return false;
}

}  // namespace exercises
