// The lesson of the impulse-relay wiring: the installation to wire, the wiring itself
// until its last conductor is laid (a continue before that asks to finish it), then its
// test with the breakers and the push buttons. One linear lesson of rows run from the
// window's first activation; FERMER ends it at its next pause or wait (ArretScript).
#include "exercises/impulse_relay/Presentation.h"
#include "exercises/impulse_relay/Ex6_TelRup2.h"
#include "exercises/impulse_relay/Planche.h"
#include "shell/Chaine.h"
#include "shell/M_Vrok2.h"
#include "shell/Sequenceur.h"

using namespace shell;

namespace impulse_relay {

using namespace lignes;

namespace {

using E = Ex6_TelRup2;

constexpr const char* kChimes = "Chimes.wav";
constexpr Etape A(E::Action a, int16_t numero = -1) { return {.numero = numero, .op = Op::Action, .cible = a}; }
constexpr Etape kEffacer{.op = Op::Masquer, .masque = E::kColonne};
// The wiring's rows: from kCabler, and once its last conductor is laid from kEssai.
constexpr int16_t kCabler = 1, kEssai = 2;

constexpr Etape kEtapes[] = {
    T1(290, kChimes), P(1000), A(E::kDessin), P(2000), T(2, 291), P(3000), T(3, 292), P(4000), T(4, 293),
    // The wiring: until the 14 conductors are laid (or the frame closes).
    A(E::kPlanche, kCabler), P(5000), W(4, E::kCablageFini), kEffacer, P(1000),
    {.op = Op::Saut, .suivante = kEssai, .cible = E::kCablageFini},
    T1(294, kChimes), A(E::kMessagesBrefs), {.op = Op::Saut, .suivante = kCabler},
    // The test with the breakers and the push buttons.
    T1(295, kChimes, kEssai), A(E::kMessagesTenus), P(3000), T(2, 296), P(3000), T(3, 297), A(E::kPoussoirs), W(3),
    {.op = Op::Fin},
};

}  // namespace

std::span<const Etape> Ex6_TelRup2::Etapes() { return kEtapes; }

void Ex6_TelRup2::Form_Activate() {
    // The page and danger windows activate the window again when they close: one run
    // of the lesson per opening.
    const M_Vrok2& v = Vrok();
    if (LeconLancee() || v.Arret || !Demande(6) || !LancerLecon()) return;
    OuvrirLecon(*this, *Picture1, *B_OK);
    DefinirStyleAttente(kAttente);
    static constexpr void (E::*kActions[])() = {&E::Dessin, &E::Planche, &E::MessagesBrefs, &E::MessagesTenus,
                                                &E::Poussoirs};
    static_assert(std::size(kActions) == E::kNombreActions);
    DefinirActions(kActions);
    Clignement();
    // FERMER before the lesson's first row ends it there. The end: the record, the next
    // exercise, and this window closed.
    if (v.Arret) return;
    DeroulerLecon(Etapes(), 6);
}

bool Ex6_TelRup2::TestLecon(int test) {
    switch (test) {
        case kCablageFini: return Vrok().QuestionEnCours > 36;  // the 14th conductor laid
        default: return false;
    }
}

// ---------------------------------------------------------------- the lesson's own steps

void Ex6_TelRup2::Dessin() {
    dessin_ = plat::Picture::Load(QStringLiteral("cx_télérupteur.gif"));
    Picture1->setPicture(dessin_);
    Image[ImgDisjAbonne]->setPicture(plat::Picture::Load(QStringLiteral("CX_DisAbo3.bmp")));
}

void Ex6_TelRup2::Planche() { Picture1->setEnabled(true); }

void Ex6_TelRup2::MessagesBrefs() { cablage_->DelaiMessage = 6; }

void Ex6_TelRup2::MessagesTenus() { cablage_->DelaiMessage = kDelaiTenu; }

void Ex6_TelRup2::Poussoirs() {
    for (int n : {ImgBouton1, ImgBouton2, ImgBouton3}) Image[static_cast<size_t>(n)]->setEnabled(true);
}

}  // namespace impulse_relay
