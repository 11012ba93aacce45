// The lesson of the impulse-relay study: lighting from three places, the push button,
// the breaker and the electromagnet, the relay and its impulses, then the installation
// of the next exercise. One linear lesson of rows, declared once and run by the window
// base at the window's first activation; FERMER ends it at its next pause or wait
// (ArretScript), and so does the window no longer requested.
#include "exercises/common/Lecon.h"
#include "exercises/impulse_relay/Ex5_TelRup.h"
#include "exercises/impulse_relay/Presentation.h"
#include "shell/Chaine.h"
#include "shell/M_Vrok2.h"
#include "shell/Script.h"

using namespace shell;

namespace impulse_relay {

using namespace exercises::lignes;
using exercises::lignes::Fin;  // the lesson's end row, not the chain's kind of end
using exercises::Etape;
using C = exercises::CouleurTexte;

namespace {

using E = Ex5_TelRup;

constexpr const char* kNotify = "Notify.wav";

constexpr Etape kEtapes[] = {
    // Lighting from three places.
    AvecSon(T(1, 260), "Chimes.wav"), P(2000), T(2, 261), P(4000), T(3, 262), P(4000), Img(1, E::kEscalier), P(6000),
    T(4, 263), P(7000), W(4), M(E::kColonne), P(1000),
    // The push button.
    AvecSon(T(1, 264), kNotify), P(2000), T(2, 265), P(3000), T(3, 266), P(4000), Img(1, "cx_tr3.gif"), P(5000), W(3),
    M(E::kColonne),
    AvecSon(T(1, 267), kNotify), P(1000), T(2, 268), A(E::kPoussoir), T(3, 269), P(1000), T(4, 270), P(2000),
    T(5, 271), P(3000), T(6, 272, C::Consigne), W(6), M(E::kColonne),
    // The breaker and the electromagnet.
    AvecSon(T(1, 273), kNotify), P(1000), T(2, 268), A(E::kElectroaimant), T(3, 274), P(1000), T(4, 275), P(3000),
    T(5, 276, C::Consigne), W(5), M(E::kColonne),
    AvecSon(T(1, 277), kNotify), P(2000), T(2, 278), P(3000), T(3, 280), P(2000), T(4, 279, C::Consigne), W(4),
    M(E::kColonne),
    // The impulse relay: each impulse changes its contact over.
    A(E::kTelerupteur), AvecSon(T(1, 281), kNotify), P(2000), T(2, 282), A(E::kPremiereImpulsion), T(3, 283),
    A(E::kSecondeImpulsion), T(4, 284), W(4), M(E::kColonne),
    // The installation of the next exercise.
    A(E::kCouloir), AvecSon(T(1, 285), kNotify), P(2000), T(2, 286), P(3000), T(3, 287, C::Consigne), P(2000),
    T(4, 289), W(4), M(E::kColonne), Fin(),
};
static_assert(exercises::RenvoiFaux(kEtapes) == -1, "a row names a label that not exactly one row bears");

}  // namespace

std::span<const Etape> Ex5_TelRup::Etapes() { return kEtapes; }

// Activated again while its lesson runs (a page or a message box closing over it), the
// window leaves everything as it is.
bool Ex5_TelRup::Activable() const { return Demande(Rang()) && !LeconLancee(); }

void Ex5_TelRup::PeindreFond() { OuvrirLecon(*this, *Picture1, *B_OK); }

// The guide blinks before the first row; FERMER meanwhile ends the lesson there: the
// study was not followed.
void Ex5_TelRup::PreparerLecon() { Clignement(); }

// The window closed under the lesson: it stops at the row after the pause or wait.
bool Ex5_TelRup::LeconDemandee() const { return Demande(Rang()); }

// ---------------------------------------------------------------- the lesson's own steps

// The drawing, which takes the trainee's clicks from the first one on.
void Ex5_TelRup::MontrerImage(const Etape& e) {
    Picture1->setPicture(plat::Picture::Load(QString::fromLatin1(e.fichier)));
    Picture1->setEnabled(true);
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
