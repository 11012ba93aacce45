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

void AnimVisage::Tic(plat::PictureBox& boite, double x, double y) {
    ++compteur;
    if (compteur >= debut && compteur <= debut + 4)
        PeindreVisage(boite, premier, x, y);
    else if (compteur >= debut + 5 && compteur <= debut + 9)
        PeindreVisage(boite, second, x, y);
    else if (compteur > cycle)
        compteur = 0;
}

}  // namespace exercises
