// The lesson of the impulse-relay study: lighting from three places, the push button,
// the breaker and the electromagnet, the relay and its impulses, then the installation
// of the next exercise. One linear lesson of rows run from the window's first
// activation; FERMER ends it at its next pause or wait (ArretScript), and so does the
// window no longer requested.
#include "exercises/common/Lecon.h"
#include "exercises/impulse_relay/Presentation.h"
#include "exercises/impulse_relay/Ex5_TelRup.h"
#include "shell/Chaine.h"
#include "shell/M_Vrok2.h"
#include "shell/Script.h"
#include "shell/Sequenceur.h"

using namespace shell;

namespace impulse_relay {

using namespace lignes;

namespace {

using E = Ex5_TelRup;

constexpr Etape Dessin(const char* fichier) { return {.op = Op::Image, .cible = 1, .fichier = fichier}; }
constexpr Etape kEffacer{.op = Op::Masquer, .masque = E::kColonne};
constexpr Etape A(E::Action a) { return {.op = Op::Action, .cible = a}; }
constexpr const char* kNotify = "Notify.wav";

constexpr Etape kEtapes[] = {
    // Lighting from three places.
    T1(260, "Chimes.wav"), P(2000), T(2, 261), P(4000), T(3, 262), P(4000), Dessin(E::kEscalier), P(6000),
    T(4, 263), P(7000), W(4), kEffacer, P(1000),
    // The push button.
    T1(264, kNotify), P(2000), T(2, 265), P(3000), T(3, 266), P(4000), Dessin("cx_tr3.gif"), P(5000), W(3), kEffacer,
    T1(267, kNotify), P(1000), T(2, 268), A(E::kPoussoir), T(3, 269), P(1000), T(4, 270), P(2000), T(5, 271),
    P(3000), T(6, 272, C::Consigne), W(6), kEffacer,
    // The breaker and the electromagnet.
    T1(273, kNotify), P(1000), T(2, 268), A(E::kElectroaimant), T(3, 274), P(1000), T(4, 275), P(3000),
    T(5, 276, C::Consigne), W(5), kEffacer,
    T1(277, kNotify), P(2000), T(2, 278), P(3000), T(3, 280), P(2000), T(4, 279, C::Consigne), W(4), kEffacer,
    // The impulse relay: each impulse changes its contact over.
    A(E::kTelerupteur), T1(281, kNotify), P(2000), T(2, 282), A(E::kPremiereImpulsion), T(3, 283),
    A(E::kSecondeImpulsion), T(4, 284), W(4), kEffacer,
    // The installation of the next exercise.
    Dessin("cx_tr5.gif"), T1(285, kNotify), P(2000), T(2, 286), P(3000), T(3, 287, C::Consigne), P(2000), T(4, 289),
    W(4), kEffacer, {.op = Op::Fin},
};

}  // namespace

std::span<const Etape> Ex5_TelRup::Etapes() { return kEtapes; }

void Ex5_TelRup::Form_Activate() {
    // A page or a message box closing over the window activates it again: one run of the
    // lesson per opening.
    if (!Demande(5) || !LancerLecon()) return;
    OuvrirLecon(*this, *Picture1, *B_OK);
    DefinirStyleAttente(kAttente);
    static constexpr void (E::*kActions[])() = {&E::Poussoir, &E::Electroaimant, &E::PasserEnModeTelerupteur,
                                                &E::PremiereImpulsion, &E::SecondeImpulsion};
    static_assert(std::size(kActions) == E::kNombreActions);
    DefinirActions(kActions);
    Clignement();
    // FERMER during the first blink ends the lesson there: the study was not followed.
    if (Vrok().Arret) return;
    DeroulerLecon(Etapes(), 5);
}

// The window closed under the lesson: it stops at the row after the pause or wait.
bool Ex5_TelRup::LeconDemandee() const { return Demande(5); }

// ---------------------------------------------------------------- the lesson's own steps

// The drawing, which takes the trainee's clicks from the first one on.
void Ex5_TelRup::MontrerImage(const Etape& e) {
    Picture1->setPicture(plat::Picture::Load(QString::fromLatin1(e.fichier)));
    Picture1->setEnabled(true);
    if (etude.ModeTelerupteur) MontrerRelais();  // the relay's devices as this drawing shows them
}

// A wait for the trainee's gesture on a device, the guide's animation on meanwhile.
void Ex5_TelRup::AttendreGeste(const std::function<bool()>& fait) {
    Vrok().AnimationActive = true;
    exercises::AttendreDansScript(fait);
    Vrok().AnimationActive = false;
}

// A press already released when the wait looks still counts.
void Ex5_TelRup::Poussoir() {
    Image[ImgPoussoir]->setEnabled(true);
    Picture1->setEnabled(true);
    BoutonPresse = false;
    AttendreGeste([this] { return BoutonPresse; });
    exercises::Son("SME.wav");
}

void Ex5_TelRup::Electroaimant() {
    Image[ImgDisjoncteur]->setEnabled(true);
    PlaqueVue = false;
    AttendreGeste([this] { return PlaqueVue; });
}

void Ex5_TelRup::PremiereImpulsion() {
    Impulsions = 0;
    AttendreGeste([this] { return Impulsions >= 1; });
}

void Ex5_TelRup::SecondeImpulsion() {
    AttendreGeste([this] { return Impulsions >= 2; });
}

}  // namespace impulse_relay
