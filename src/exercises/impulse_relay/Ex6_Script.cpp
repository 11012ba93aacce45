// The lesson of the impulse-relay wiring: the installation to wire, the wiring itself
// until its last conductor is laid (a continue before that asks to finish it), then its
// test with the breakers and the push buttons. One linear lesson of rows, declared once
// and run by the window base at the window's first activation; FERMER ends it at its
// next pause or wait (ArretScript).
#include "exercises/impulse_relay/Ex6_TelRup2.h"
#include "exercises/impulse_relay/Presentation.h"
#include "exercises/impulse_relay/Planche.h"
#include "shell/Chaine.h"
#include "shell/M_Vrok2.h"

using namespace shell;

namespace impulse_relay {

using namespace exercises::lignes;
using exercises::lignes::Fin;  // the lesson's end row, not the chain's kind of end
using exercises::Etape;
using exercises::Op;

namespace {

using E = Ex6_TelRup2;

constexpr const char* kChimes = "Chimes.wav";
// The wiring's rows: from kCabler, and once its last conductor is laid from kEssai.
constexpr int16_t kCabler = 1, kEssai = 2;

constexpr Etape kEtapes[] = {
    AvecSon(T(1, 290), kChimes), P(1000), A(E::kDessin), P(2000), T(2, 291), P(3000), T(3, 292), P(4000),
    // The installation opens live: said before the order to wire it, the rule after it; the
    // line of the state follows the breakers while the wiring lasts.
    A(E::kEtat), T(5, 293), T(6, 500),
    // The wiring: until the 14 conductors are laid (or the frame closes). An incident's
    // message, or the lesson's, takes the column away for its time; it comes back after.
    Numero(kCabler, A(E::kPlanche)), P(5000), {.op = Op::Attente, .test = E::kCablageFini, .ancre = 6},
    A(E::kCouvrir), P(1000), {.op = Op::Saut, .suivante = kEssai, .test = E::kCablageFini},
    AvecSon(T(0, 294), kChimes), A(E::kMessagesBrefs), {.op = Op::Saut, .suivante = kCabler},
    // The test with the breakers and the push buttons.
    Numero(kEssai, A(E::kFinCablage)), AvecSon(T(1, 295), kChimes), A(E::kMessagesTenus), P(3000), T(2, 296),
    P(3000), T(3, 297), A(E::kPoussoirs), W(3), Fin(),
};

// What holds now: the power on, or cut by either breaker.
constexpr Etape kSousTension = T(4, 501, exercises::CouleurTexte::Consigne);
constexpr Etape kCourantCoupe = T(4, 503, exercises::CouleurTexte::Consigne);
static_assert(exercises::RenvoiFaux(kEtapes) == -1, "a row names a label that not exactly one row bears");
}  // namespace

std::span<const Etape> Ex6_TelRup2::Etapes() { return kEtapes; }

// Activated again while its lesson runs (the page and danger windows closing over it),
// the window leaves everything as it is.
bool Ex6_TelRup2::Activable() const { return !Vrok().Arret && Demande(Rang()) && !LeconLancee(); }

void Ex6_TelRup2::PeindreFond() { OuvrirLecon(*this, *Picture1, *B_OK); }

// FERMER during the guide's first blink ends the lesson before its first row.
void Ex6_TelRup2::PreparerLecon() { Clignement(); }

bool Ex6_TelRup2::TestLecon(int test) {
    switch (test) {
        case kCablageFini: return installation.CablageTermine();
        default: return false;
    }
}

// ---------------------------------------------------------------- the lesson's own steps

void Ex6_TelRup2::Dessin() {
    dessin_ = plat::Picture::Load(QStringLiteral("cx_télérupteur.gif"));
    Picture1->setPicture(dessin_);
    Image[ImgDisjAbonne]->setPicture(plat::Picture::Load(QStringLiteral("CX_TelDisAbo.bmp")));
}

void Ex6_TelRup2::Planche() { Picture1->setEnabled(true); }

void Ex6_TelRup2::MessagesBrefs() { cablage_->CompterMessage(6000); }

void Ex6_TelRup2::MessagesTenus() { cablage_->CompterMessage(exercises::CablageBornes::kTenu); }

void Ex6_TelRup2::Etat() {
    etatSuivi_ = true;
    DireEtat();
}

void Ex6_TelRup2::DireEtat() { LigneTexte(installation.SousTension() ? kSousTension : kCourantCoupe); }

void Ex6_TelRup2::CouvrirConsignes() { Couvrir(kColonne); }

void Ex6_TelRup2::FinCablage() {
    etatSuivi_ = false;
    Masquer(kColonne);
}

// The message line's text over (an incident's, the lesson's word of the moment): the lines
// the lesson shows now are back, the state of the power as it stands.
void Ex6_TelRup2::FinMessage() {
    Label1->setVisible(false);
    RendreColonne();
}

void Ex6_TelRup2::Poussoirs() {
    for (int n : {ImgBouton1, ImgBouton2, ImgBouton3}) Image[static_cast<size_t>(n)]->setEnabled(true);
}

}  // namespace impulse_relay
