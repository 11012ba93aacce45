// The lesson of the two-way wiring: the statement, the wiring, the test, the fault and
// its troubleshooting, the closing words. One linear lesson of rows run from the window's
// first activation; FERMER ends it at its next pause or wait (ArretScript).
#include "exercises/two_way/Ex4_CabDepVV.h"
#include "exercises/common/Guide.h"
#include "exercises/common/Lecon.h"
#include "exercises/two_way/Installation.h"
#include "platform/Services.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/DegradeFond.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Script.h"
#include "shell/Sequenceur.h"

using namespace shell;

namespace two_way {

using exercises::Etape;
using exercises::Op;
using exercises::Place;

namespace {

using E = Ex4_CabDepVV;
using C = exercises::CouleurTexte;

constexpr int8_t kCentre = 2;  // every text of this window is centred

constexpr Etape P(int ms) { return {.op = Op::Pause, .duree = ms}; }
// A centred text in label n, under label n - 1 (Place::Garde: it keeps its top, the first
// text of a page), in its label's colour or one of the shared state.
constexpr Etape T(int n, int id, C couleur = C::Inchangee, const char* son = nullptr, Place p = Place::Colonne) {
    return {.op = Op::Texte, .cible = n, .texte = id, .son = son, .place = p, .couleur = couleur,
            .alignement = kCentre};
}
constexpr Etape T1(int id, C couleur, const char* son) { return T(1, id, couleur, son, Place::Garde); }
// The wait under label n, the button's right edge by the column's (Label3).
constexpr Etape W(int n) { return {.op = Op::Attente, .ancre = n, .reference = 3}; }
constexpr Etape A(E::Action a) { return {.op = Op::Action, .cible = a}; }
constexpr Etape kEffacer{.op = Op::Masquer, .masque = E::kColonne};

constexpr Etape kEtapes[] = {
    // Statement.
    P(1000), {.op = Op::Texte, .cible = 1, .texte = 218, .son = "Chimes.wav", .alignement = kCentre, .rgb = 0xffffff00},
    A(E::kReference), P(1000), T(2, 219, C::Enonce), P(1000), T(3, 220, C::Enonce),
    // Wiring: the instructions go once two wires are placed.
    A(E::kCablage), W(3),
    // Test.
    kEffacer, T1(230, C::Enonce, "Notify.wav"), P(2000), T(2, 231), P(2000), T(3, 232), P(1000), A(E::kEssai),
    // Success.
    T(4, 133, C::Bravo), P(1000), A(E::kSourire), P(1000), T(5, 233, C::Bravo, "Bravo.wav"), A(E::kReussite), W(5),
    // The fault, and its troubleshooting.
    A(E::kPanne), T1(234, C::Consigne, "Notify.wav"), P(2000), T(2, 235), P(2000), T(3, 236), W(3),
    A(E::kDepannage),
    // The answer, then the closing words.
    P(1000), A(E::kReponse), W(3),
    kEffacer, T1(256, C::Bravo, "Chimes.wav"), P(1500), T(2, 257, C::Enonce), P(3000), T(3, 258, C::Enonce), P(2000),
    T(4, 259, C::Bravo), W(4),
    {.op = Op::Fin},
};

}  // namespace

std::span<const Etape> Ex4_CabDepVV::Etapes() { return kEtapes; }

void Ex4_CabDepVV::Form_Activate() {
    M_Vrok2& v = Vrok();
    DegradeFond(*this, degrades::Exercice);
    if (LeconLancee()) {
        // A page or the danger picture closed over the running lesson: it goes on.
        AfficherScore();
        return;
    }
    if (v.Utilisateur.Ex3Fait) v.PointsExercice = v.Utilisateur.PointsVV;
    AfficherScore();
    if (!Demande(4) || !LancerLecon()) return;
    static constexpr void (E::*kActions[])() = {
        &E::Reference, &E::Cablage,    &E::Essai,     &E::SourireGuide,
        &E::Reussite,  &E::TirerPanne, &E::Depannage, &E::Reponse,
    };
    static_assert(std::size(kActions) == E::kNombreActions);
    DefinirActions(kActions);
    DeroulerLecon(Etapes(), 4);
}

// ---------------------------------------------------------------- the waits, as this window makes them

// VALIDER counts once a diagnosis is given and a bet placed.
void Ex4_CabDepVV::AttendreValider() {
    M_Vrok2& v = Vrok();
    v.AnimationActive = true;
    for (;;) {
        exercises::AttendreDansScript([&v] { return v.Valider; });
        v.Valider = false;
        if (DiagnosticChoisi != 0 && points().enJeu > 0) break;
    }
    v.AnimationActive = false;
}

// ---------------------------------------------------------------- the lesson's own steps

void Ex4_CabDepVV::Reference() { reference_ = Vrok().PointsExercice; }

// The instructions go once two wires are placed.
void Ex4_CabDepVV::Cablage() {
    M_Vrok2& v = Vrok();
    Picture1->setEnabled(true);
    Clignement();
    exercises::AttendreDansScript([&] {
        if (v.PointsExercice > reference_ + 10) {
            Label2->setVisible(false);
            Label3->setVisible(false);
            reference_ = 2 * v.PointsExercice;
        }
        return CablageTermine();
    });
}

void Ex4_CabDepVV::Essai() {
    M_Vrok2& v = Vrok();
    ImgVVg_Lev->setEnabled(true);
    ImgVVd_Lev->setEnabled(true);
    ActiverCommande(QStringLiteral("AIDE"), true);
    v.FichierInfo = QStringLiteral("CX_Inf15.rtf");
    v.LargeurInfo = 0.76f;
    v.HauteurInfo = 0.8f;
    v.AnimationActive = true;
    exercises::AttendreDansScript([this] { return LampeTestee != 0; });
    v.AnimationActive = false;
}

// One second on the tick count, which never goes back (midnight changes nothing).
void Ex4_CabDepVV::SourireGuide() {
    exercises::Son("SME.wav");
    exercises::Sourire(*Picture2);
}

void Ex4_CabDepVV::Reussite() {
    for (plat::Label* l : {Label1, Label2, Label3}) l->setVisible(false);
    ActiverCommande(QStringLiteral("AIDE"), false);
}

// The fault, on the traveller the left blade rests on now (the traveller cut, or the
// commutator's contact over it burnt). The lamp follows it at once: a lamp left lit by
// the test goes out, as "the installation no longer works" says.
void Ex4_CabDepVV::TirerPanne() {
    M_Vrok2& v = Vrok();
    v.QuestionEnCours = 22;
    points() = {};
    Masquer(kColonne);
    plat::Randomize();
    Panne = static_cast<int16_t>(2 * plat::Rnd() + 1);
    BornePanne = static_cast<int16_t>(LameGauche(LevierGauche));
    ActualiserInstallation();
}

// The trainee measures as he likes, gives a diagnosis and bets on it; VALIDER scores
// the bet once: the last bet is at stake, and it is won when the diagnosis is right.
void Ex4_CabDepVV::Depannage() {
    ActiverCommande(QStringLiteral("VALIDER"), false);
    MenuRacine();
    AttendreValider();
    for (plat::OptionButton* o : {Option10p, Option20p, Option30p}) o->setEnabled(false);
    exercises::PointsAction& p = points();
    p.gagnes = DiagnosticChoisi == DiagnosticJuste(Panne) ? p.enJeu : int16_t{0};
    CompterPoints(Famille::VaEtVient, p.enJeu, p.gagnes);
}

// The right diagnosis, and whether the bet is won.
void Ex4_CabDepVV::Reponse() {
    const bool gagne = points().gagnes > 0;
    Masquer(kColonne);
    EffacerBoutons();
    for (plat::OptionButton* o : {Option10p, Option20p, Option30p}) o->setVisible(false);
    LigneTexte({.op = Op::Texte, .cible = 1, .texte = 245, .couleur = C::Enonce, .alignement = kCentre});
    LigneTexte(T(2, DiagnosticJuste(Panne), C::Bravo));
    LigneTexte(T(3, gagne ? 254 : 255, gagne ? C::Bravo : C::Erreur));
}

}  // namespace two_way
