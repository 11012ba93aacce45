// The devices of the test (board, subscriber breaker, switch) and the troubleshooting:
// the measurements at a cost in points, the voltmeter readings that follow the fault and
// the devices, and the diagnosis.
#include "exercises/common/CasesReponse.h"
#include "exercises/common/Disposition.h"
#include "exercises/common/Lecon.h"
#include "exercises/simple_lighting/Ex2_SimAll.h"
#include "platform/Services.h"
#include "shell/CX_Info.h"
#include "shell/M_Vrok2.h"
#include "shell/Script.h"

namespace simple_lighting {

using namespace exercises;

using namespace shell;

namespace {

// The measurement buttons: the probe picture, the terminal image that holds it and its
// place, the flag set.
struct Mesure {
    const char* sonde;
    int porteur;
    int gauche, haut;
    bool Installation::*faite;
};
constexpr Mesure kMesures[] = {
    {"CX_MesTensInt.bmp", 2, 320, 4800, &Installation::MesureInterrupteur},
    {"CX_MesTenBoiDer.bmp", 1, 2490, 330, &Installation::MesureBoite},
    {"CX_MesTenSpot.bmp", 3, 5020, 1540, &Installation::MesureSpot},
};

// Where each reading is shown: the terminal image that holds it and its place.
struct Lecture {
    PointMesure point;
    int porteur;
    int gauche, haut;
};
constexpr Lecture kLectures[] = {
    {PointMesure::Boite, 4, 2860, 1960},
    {PointMesure::Spot, 5, 5620, 2750},
    {PointMesure::Interrupteur, 6, 510, 5850},
};

// The explanation page of each fault.
constexpr PageErreur kPages[] = {
    {"CX_Inf3.rtf", 0.61f, 1.1f, nullptr},
    {"CX_Inf4.rtf", 0.77f, 0.9f, nullptr},
    {"CX_Inf5.rtf", 0.64f, 1.07f, nullptr},
};

}  // namespace

plat::Image* Ex2_SimAll::Porteur(int n) const {
    plat::Image* const porteurs[] = {Image1, Image2, Image3, Image4, Image5, Image6};
    return porteurs[n - 1];
}

// ---------------------------------------------------------------- devices

// A device the script has not handed to the trainee yet (the board before the wiring, the
// switch before the test) stays as it is under the mouse.
void Ex2_SimAll::Image10_Click() {
    if (!Image10->Enabled()) return;
    modele.CourantCoupe = !modele.CourantCoupe;
    Image10->setPicture(modele.CourantCoupe ? plat::Picture::Load(QStringLiteral("CX_TabGen.bmp")) : plat::Picture());
    Son("Declenche.wav");
}

void Ex2_SimAll::Image11_Click() {
    modele.DisjoncteurFerme = !modele.DisjoncteurFerme;
    Image11->setPicture(modele.DisjoncteurFerme ? plat::Picture::Load(QStringLiteral("CX_DisAbo3.bmp")) : plat::Picture());
    Son("Declenche.wav");
}

void Ex2_SimAll::Image12_Click() {
    if (!Image12->Enabled()) return;
    Image12->setTop(4950);
    Image12->setLeft(2470);
    modele.EtatInterrupteur = modele.EtatInterrupteur != 0 ? 0 : 1;
    Image12->setPicture(modele.EtatInterrupteur ? plat::Picture::Load(QStringLiteral("CX_IntOn2.bmp")) : plat::Picture());
    Son("Declenche.wav");
}

// ---------------------------------------------------------------- measurements

void Ex2_SimAll::Mesurer(int bouton) {
    const Mesure& m = kMesures[bouton - 1];
    plat::Image* p = Porteur(m.porteur);
    p->setTop(m.haut);
    p->setLeft(m.gauche);
    p->setPicture(plat::Picture::Load(QString::fromLatin1(m.sonde)));
    modele.*(m.faite) = true;
    plat::CommandButton* const boutons[] = {Command1, Command2, Command3};
    boutons[bouton - 1]->setEnabled(false);
    // Each measurement costs 10 of the 40 points at stake.
    points().enJeu = static_cast<int16_t>(points().enJeu - 10);
}

void Ex2_SimAll::Command1_Click() { Mesurer(1); }
void Ex2_SimAll::Command2_Click() { Mesurer(2); }
void Ex2_SimAll::Command3_Click() { Mesurer(3); }

void Ex2_SimAll::Command4_Click() {
    // The lesson goes on to the diagnosis; the readings stop.
    mesures_ = false;
    Command4->setEnabled(false);
    points().gagnes = 0;
}

void Ex2_SimAll::AfficherMesures() {
    // A point measured shows what its meter reads: 220 V where the fault and the devices
    // put the voltage, else 0 V (a blank display would read as a meter not connected).
    for (const Lecture& l : kLectures) {
        const bool mesure = l.point == PointMesure::Boite  ? modele.MesureBoite
                            : l.point == PointMesure::Spot ? modele.MesureSpot
                                                           : modele.MesureInterrupteur;
        if (!mesure) continue;
        plat::Image* p = Porteur(l.porteur);
        p->setTop(l.haut);
        p->setLeft(l.gauche);
        const QString fichier = modele.Lit220V(l.point) ? QStringLiteral("CX_AD220v.bmp") : QStringLiteral("CX_Mes0v.bmp");
        if (!p->picture().fileName().endsWith(fichier, Qt::CaseInsensitive)) p->setPicture(plat::Picture::Load(fichier));
    }
}

// ---------------------------------------------------------------- the diagnosis

void Ex2_SimAll::EffacerBoutons() {
    for (plat::CommandButton* b : {Command1, Command2, Command3, Command4}) b->setVisible(false);
}

void Ex2_SimAll::AfficherInfo() {
    Image15->setPicture(plat::Picture::Load(QStringLiteral("cx_info.wmf")));
    // Centred across the strip right of the drawing; its Top stays.
    Image15->setLeft(DemiEntier(Width() - (Picture1->Width() + Image15->Width())) + Picture1->Width());
    Image15->setVisible(true);
}

void Ex2_SimAll::Image15_Click() {
    if (modele.Panne >= 1 && modele.Panne <= 3) {
        const PageErreur& p = kPages[modele.Panne - 1];
        OuvrirInfo({QString::fromLatin1(p.fichier), p.largeur, p.hauteur});
    } else {
        OuvrirInfo();
    }
}

}  // namespace simple_lighting
