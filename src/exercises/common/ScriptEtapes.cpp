#include "exercises/common/ScriptEtapes.h"

#include <optional>
#include <vector>

#include "exercises/common/FenetreExercice.h"
#include "exercises/common/Guide.h"
#include "platform/Controls.h"
#include "platform/Pump.h"
#include "shell/Son.h"
#include "shell/Cablotrix.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Script.h"
#include "shell/Sequenceur.h"

using namespace shell;

namespace exercises {

ScriptEtapes::ScriptEtapes(plat::Timer& timer, Reglage reglage, std::function<void()> etape,
                           std::function<void()> queue)
    : timer_(timer), reglage_(reglage), etape_(std::move(etape)), queue_(std::move(queue)) {
    timer_.onTimer = [this] { Tic(); };
    timer_.setInterval(reglage_.intervalleMs);
    timer_.setEnabled(true);
}

ScriptEtapes::~ScriptEtapes() {
    // The window's counts are going with it: a rest ends here without touching them.
    rattraper_ = nullptr;
    timer_.wake();
}

void ScriptEtapes::Tic() {
    // A step that processes events (the guide's one-second smile) must not see
    // another tick run the same step again underneath it.
    if (enTic_) return;
    enTic_ = true;
    ticTermine_ = false;
    attente_ = false;
    if (reglage_.testArret && Vrok().Arret) {
        Vrok().Arret = false;
        EtapeScript = 0;
        enTic_ = false;
        return;
    }
    if (etape_) etape_();
    if (!ticTermine_ && queue_) queue_();
    enTic_ = false;
    // Nothing but the trainee can move the script on: the ticks that would only count
    // are passed over.
    if (attente_ && !ticTermine_ && libres_ && rattraper_) {
        const int n = libres_();
        if (n > 0)
            timer_.rest(static_cast<uint32_t>(n), [this](uint32_t m) {
                if (rattraper_) rattraper_(static_cast<int>(m));
            });
    }
}

void ScriptEtapes::DefinirRepos(std::function<int()> libres, std::function<void(int)> rattraper) {
    libres_ = std::move(libres);
    rattraper_ = std::move(rattraper);
}

void ScriptEtapes::Attendre() {
    if (Compteur >= DureePause) {
        ++EtapeScript;
        Compteur = 0;
    } else {
        ++Compteur;
    }
}

bool ScriptEtapes::JouerLigne(std::span<const Etape> table, FenetreExercice& w) {
    const Etape* l = nullptr;
    for (const Etape& x : table)
        if (x.numero == EtapeScript) l = &x;
    if (!l) return false;
    M_Vrok2& v = Vrok();
    const int16_t suivante = l->suivante >= 0 ? l->suivante : static_cast<int16_t>(EtapeScript + 1);
    switch (l->op) {
        case Op::Pause: Pause(Tics(l->duree)); break;
        case Op::Compte: Compter(Tics(l->duree), suivante); break;
        case Op::Saut: Aller(suivante); break;
        case Op::Reponse:
            if (v.Suite) {
                v.Suite = false;
                Aller(w.points().gagnes != w.points().enJeu ? l->siFaux : suivante);
            } else {
                AttendreStagiaire();
            }
            break;
        case Op::Question:
        case Op::Texte:
            w.LigneTexte(*l);
            if (l->duree > 0)
                Compter(Tics(l->duree), suivante);
            else
                Aller(suivante);
            break;
        case Op::Image:
            w.MontrerImage(*l);
            Aller(suivante);
            break;
        case Op::Animation:
            w.MontrerAnimation(*l);
            Aller(suivante);
            break;
        case Op::Montrer:
            w.Montrer(l->cible);
            Aller(suivante);
            break;
        case Op::Attente:
            if (v.Suite) {
                v.Suite = false;
                Aller(suivante);
            } else {
                AttendreStagiaire();
            }
            break;
        case Op::Masquer:
            w.Masquer(l->masque);
            // A count to the next number is a pause: a later Attendre() counts as long.
            if (l->duree > 0 && l->suivante < 0)
                Pause(Tics(l->duree));
            else if (l->duree > 0)
                Compter(Tics(l->duree), suivante);
            else
                Aller(suivante);
            break;
        case Op::Cases:
            if (l->remiseAZero) w.points().gagnes = 0;
            w.PoserCases({l->reponses[0], l->reponses[1], l->reponses[2], l->reponses[3]});
            Aller(suivante);
            break;
        case Op::Verdict: JouerVerdict(*l, w, suivante); break;
        case Op::Action: w.FaireAction(l->cible); break;
        case Op::Attendre:
        case Op::Repeter: Aller(suivante); break;  // read by the window base only
        case Op::Fin:
            // The window closes inside the hand-over: nothing of it runs after, and a tick
            // that comes while the next exercise opens finds no step.
            Aller(suivante);
            TerminerTic();
            timer_.setEnabled(false);
            FinExercice(reglage_.rang);
            break;
    }
    return true;
}

// VALIDER answers the boxes: none ticked asks again (when the row says where), otherwise
// the window's verdict, scored.
void ScriptEtapes::JouerVerdict(const Etape& l, FenetreExercice& w, int16_t suivante) {
    M_Vrok2& v = Vrok();
    if (!v.Valider) {
        AttendreStagiaire();
        return;
    }
    v.Valider = false;
    if (l.siVide >= 0 && w.AucuneCochee()) {
        w.Texte(223);
        Aller(l.siVide);
        TerminerTic();
        return;
    }
    const bool juste = w.VerdictCases(l);
    Aller(juste || l.siFaux < 0 ? suivante : l.siFaux);
}

int16_t ScriptEtapes::Tics(int ms) const {
    return static_cast<int16_t>((ms + reglage_.intervalleMs / 2) / reglage_.intervalleMs);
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
