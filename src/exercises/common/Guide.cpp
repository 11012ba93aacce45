/*
 * Paints the guide's faces from the shared picture table and runs three face routines on them.
 * Sourire paints the smile, waits a second through Patienter, then paints the neutral face. Clin
 * is a three-state machine on a timer of its own: Lancer paints the open face and arms the timer,
 * each Tic moves Ouvert to Ferme and then to Repos, and Attendre blocks until Repos. AnimVisage
 * counts a window's timer calls and paints only on the two calls where the face changes.
 */
#include "exercises/common/Guide.h"

#include <algorithm>
#include <utility>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Pump.h"
#include "shell/M_Vrok2.h"
#include "shell/Script.h"

using namespace shell;

namespace exercises {

void PeindreVisage(plat::PictureBox& boite, int slot, double x, double y) {
    boite.PaintPicture(Vrok().TabImages[static_cast<size_t>(slot)], x, y);
}

bool Sourire(plat::PictureBox& boite) {
    PeindreVisage(boite, visages::Sourire);
    // When Patienter returns false, the neutral face is not painted, so the smile stays.
    if (!Patienter(1000)) return false;
    PeindreVisage(boite, visages::Neutre);
    return true;
}

Clin::Clin(plat::Form& fenetre, plat::PictureBox& boite)
    : boite_(boite), timer_(fenetre.addTimer(QStringLiteral("TimerClin"), 0, false)) {
    timer_->onTimer = [this] { Tic(); };
}

void Clin::Lancer(int ouvertMs, int fermeMs, std::function<bool()> continuer, bool peindre) {
    continuer_ = std::move(continuer);
    peindre_ = peindre;
    // A zero or negative time becomes 1 ms, so the timer is never given a zero interval.
    fermeMs_ = std::max(1, fermeMs);
    etat_ = Etat::Ouvert;
    if (peindre_) PeindreVisage(boite_, visages::Ouvert);
    timer_->setInterval(std::max(1, ouvertMs));
    timer_->setEnabled(true);
}

bool Clin::EnCours() const { return etat_ != Etat::Repos; }

void Clin::Arreter() {
    etat_ = Etat::Repos;
    timer_->setEnabled(false);
}

void Clin::Tic() {
    // continuer is asked before any face change, so a refusal leaves the last face painted and the
    // timer stopped.
    if (continuer_ && !continuer_()) {
        Arreter();
        return;
    }
    if (etat_ == Etat::Ouvert) {
        etat_ = Etat::Ferme;
        if (peindre_) PeindreVisage(boite_, visages::Ferme);
        timer_->setInterval(fermeMs_);
        return;
    }
    if (etat_ == Etat::Ferme && peindre_) PeindreVisage(boite_, visages::Ouvert);
    Arreter();
}

bool Clin::Attendre(int ouvertMs, int fermeMs, std::function<bool()> continuer, bool peindre) {
    Lancer(ouvertMs, fermeMs, std::move(continuer), peindre);
    return shell::Attendre([this] { return !EnCours(); });
}

int AnimVisage::Compter() {
    ++compteur;
    // A face is painted as it comes; the calls that would paint it again change nothing,
    // so a timer at rest need not wake for them.
    if (compteur == debut) return premier;
    if (compteur == debut + 5) return second;
    // With cycle 200 the 201st call resets the count to 0. With debut 60, the faces change on
    // calls 60 and 65 of every 201.
    if (compteur > cycle) compteur = 0;
    return -1;
}

void AnimVisage::Tic(plat::PictureBox& boite, double x, double y) {
    const int face = Compter();
    if (face >= 0) PeindreVisage(boite, face, x, y);
}

int AnimVisage::TicsMuets() const {
    AnimVisage suite = *this;
    int n = 0;
    while (n <= cycle && suite.Compter() < 0) ++n;
    return n;
}

void AnimVisage::Avancer(int n) {
    for (int i = 0; i < n; ++i) Compter();
}

}  // namespace exercises
