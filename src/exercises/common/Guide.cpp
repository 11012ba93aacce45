#include "exercises/common/Guide.h"

#include "platform/Controls.h"
#include "shell/M_Vrok2.h"
#include "shell/Script.h"

using namespace shell;

namespace exercises {

void PeindreVisage(plat::PictureBox& boite, int slot, double x, double y) {
    boite.PaintPicture(Vrok().TabImages[static_cast<size_t>(slot)], x, y);
}

bool Sourire(plat::PictureBox& boite) {
    PeindreVisage(boite, visages::Sourire);
    if (!Patienter(1000)) return false;
    PeindreVisage(boite, visages::Neutre);
    return true;
}

void Clignement(plat::PictureBox& boite, int ouvertMs, int fermeMs, const std::function<bool()>& continuer) {
    PeindreVisage(boite, visages::Ouvert);
    Patienter(ouvertMs);
    if (continuer && !continuer()) return;
    PeindreVisage(boite, visages::Ferme);
    Patienter(fermeMs);
    PeindreVisage(boite, visages::Ouvert);
}

int AnimVisage::Compter() {
    ++compteur;
    if (compteur >= debut && compteur <= debut + 4) return premier;
    if (compteur >= debut + 5 && compteur <= debut + 9) return second;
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
