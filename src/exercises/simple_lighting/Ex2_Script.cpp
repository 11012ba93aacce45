// The lesson of the wiring exercise, read by the window base one row a second (its beat):
// introduction (rows 0 to 6), wiring (7 with the power on, 8 with it off, and the
// live-terminal danger), test of the spot (9 to 17), troubleshooting (18 to 29), diagnosis
// (30 to 36), end (37). The labels are the steps the trainee's faces and the tests know.
// What no row can say is one of the window's named steps, a few lines each; each second,
// whatever the row, Timer1 runs the tail: the board's countdowns, the spot, the readings,
// the guide's thought at the rows that show it.
#include <algorithm>
#include <array>
#include <functional>
#include <iterator>

#include "exercises/common/Lecon.h"
#include "exercises/simple_lighting/Ex2_SimAll.h"
#include "platform/Clock.h"
#include "platform/Pictures.h"
#include "platform/Services.h"
#include "shell/Cablotrix.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Script.h"
#include "shell/Sequenceur.h"

using namespace shell;

namespace simple_lighting {

using namespace exercises;

namespace {

constexpr int kVisageNeutre = visages::Neutre;
constexpr int kVisageSuite = visages::Suite;  // the guide points at the tool bar
constexpr int kAttenteSuite = 140000;         // ms a wait for SUITE lasts at most
constexpr int kBattement = 1000;              // every row holds one second once done

using C = CouleurTexte;
using namespace lignes;

// The window's own steps, as the Action and Repeter rows name them (bound by name below).
enum ActionLecon : int {
    kAccueillir, kFinirIntroduction, kVeillerDanger, kTerminerCablage, kPresenterEssai, kDemanderInterrupteur,
    kCompterEssai, kReussirEssai, kFeliciterSpot, kInviterSuite, kAnnoncerPanne, kTirerPanne,
    kMontrerBoutonsMesure, kPoserDiagnostic, kJugerDiagnostic,
    kNombreActions
};

// The window's tests (TestLecon), for the waits and the repeated steps.
enum TestEx2 : int {
    kSousTension = 1,   // the power is on
    kCableComplet,      // the four conductors are laid
    kEssaiEnCours,      // the spot dark and the reminder not due yet
    kSpotEteint,        // the spot has not lit yet
    kSuite,             // SUITE pressed
    kPanneVue,          // something is switched off
    kToutEnMarche,      // everything is switched on
    kDiagnosticDemande, // "Donner mon diagnostic" pressed
    kSansVerdict,       // no VALIDER yet with a box ticked
};

// The texts that a named step shows beside its own work.
constexpr Etape kAccueil = T(1, 164, C::Enonce, Place::Garde);
constexpr Etape kBienvenue = AvecSon(kAccueil, "Chimes.wav");
// The top line the board's messages cover while the wiring lasts: it comes back after them.
constexpr Etape kLigneHaut = Aligne(kAccueil, 0);
// What holds now: the installation opens live (said before the order to wire it), and the
// line follows the breaker while the wiring lasts.
constexpr Etape kLigneSousTension = T(3, 501, C::Consigne);
constexpr Etape kLigneCourantCoupe = T(3, 503, C::Consigne);
constexpr Etape kClicDroit = T(7, 169, C::Enonce);
// The rule of working dead, recalled as the wiring starts.
constexpr Etape kRegle = T(8, 500, C::Enonce);
constexpr Etape kInstallationTerminee = Aligne(T(1, 171, C::Enonce, Place::Garde), 0);
constexpr Etape kTestez = T(2, 172);
constexpr Etape kActionnez = AvecSon(T(3, 173), "Chimes.wav");
constexpr Etape kReussi = AvecSon(T(4, 174, C::Bravo), "Bravo.wav");
constexpr Etape kQuelquesSemaines = AvecSon(T(1, 175, Place::Garde), "Chimes.wav");
constexpr Etape kSpotEteintDiagnostic = Aligne(T(1, 178, C::Consigne, Place::Garde), 0);
constexpr Etape kQuelDiagnostic = T(2, 184, C::Question);
// The verdict of the diagnosis, centred under the boxes (Label3 placed there first).
constexpr Etape kCochezUneCase = Aligne(T(3, 223, C::Erreur, Place::Garde), 2);
constexpr Etape kBien = Aligne(T(3, 127, C::Bravo, Place::Garde), 2);
constexpr Etape kHouLaLa = Aligne(T(3, 126, C::Erreur, Place::Garde), 2);

// The lesson, top to bottom; every row holds one beat (a pause of `duree`: duree + beat).
constexpr Etape kEtapes[] = {
    // -- introduction
    Numero(0, P(kBattement)),  // the window's first second shows nothing
    Numero(1, A(kAccueillir)),
    Numero(2, T(2, 165, C::Enonce)), Numero(2, kLigneSousTension), Numero(3, T(4, 166, C::Enonce)),
    Numero(4, T(5, 167, C::Enonce)), Numero(5, T(6, 168, C::Enonce)),
    Numero(6, A(kFinirIntroduction)),
    // -- wiring: the danger watch every second while the power is on; with it off, the
    // power back returns to 7, the installation complete goes on
    Numero(7, Repeter(kVeillerDanger, kSousTension)),
    Numero(8, Vers(7, AttendreQue(kSousTension, 0, kCableComplet))),
    // -- test of the installation
    Numero(9, A(kTerminerCablage)), Numero(9, P(kBattement)),
    Masquer(10, Ex2_SimAll::kColonne, 1000),
    Numero(11, A(kPresenterEssai)), Numero(11, P(0)),
    Numero(12, A(kDemanderInterrupteur)), Numero(12, P(0)),
    // Twenty seconds with the devices as they stand, and the trainee is reminded of them.
    Numero(13, Repeter(kCompterEssai, kEssaiEnCours)),
    Numero(14, Repeter(kReussirEssai, kSpotEteint)),
    Numero(15, A(kFeliciterSpot)),
    Numero(16, A(kInviterSuite)),
    Numero(17, AttendreQue(kSuite, kAttenteSuite)),
    // -- troubleshooting
    // The pause shares the wait's count: 3 s after the beat that follows the invitation, so
    // that SUITE pressed later goes straight on (a wait that ran out counts afresh).
    Depuis(17, Masquer(18, Ex2_SimAll::kColonne | Ex2_SimAll::kIndication, 4000)),
    Numero(19, A(kAnnoncerPanne)),
    Numero(20, T(2, 176)), Numero(21, AvecSon(T(3, 177), "Chimes.wav")),
    // The trainee tries the installation (20 s), then puts it back on: the two waits share
    // one count, and so does the pause after them, which a slow trainee does not wait.
    Numero(22, AttendreQue(kPanneVue, 20000)),
    Numero(23, Depuis(22, AttendreQue(kToutEnMarche, 21000))),
    // This text stands 200 twips under the one before; the fault is drawn with it.
    Numero(24, Enchaine(T(4, 178, C::Consigne, Place::Colonne, 200))), Numero(24, A(kTirerPanne)),
    Numero(25, Depuis(22, P(5000))),
    Numero(26, T(5, 179, C::Question, Place::Colonne, 200)),
    Numero(27, P(3000)),
    Numero(28, A(kMontrerBoutonsMesure)),
    // The readings follow the devices (the tail) until "Donner mon diagnostic".
    Numero(29, AttendreQue(kDiagnosticDemande)),
    // -- diagnosis
    Numero(30, A(kPoserDiagnostic)),
    Numero(31, Repeter(kJugerDiagnostic, kSansVerdict)),
    Numero(32, A(kInviterSuite)),
    Numero(36, AttendreQue(kSuite, kAttenteSuite)),
    // -- end
    Numero(37, Fin()),
};
// Every label a row names (to go to, or to count from) is borne by one row; the other
// labels may repeat (9, 11, 12, 24: they key the guide's thoughts and the tests).
static_assert(RenvoiFaux(kEtapes) == -1, "a row names a label that not exactly one row bears");

// The rows at which the guide thinks (AnimVisage), each second while the row is read;
// at the rows that wait for the trainee to break or mend the installation, while it waits.
enum class Pensee : uint8_t { Toujours, EnMarche, EnPanne };
struct PenseeEtape {
    int16_t etape;
    Pensee quand;
};
constexpr PenseeEtape kPensees[] = {
    {7, Pensee::Toujours},  {8, Pensee::Toujours},  {9, Pensee::Toujours},  {10, Pensee::Toujours},
    {13, Pensee::Toujours}, {14, Pensee::Toujours}, {17, Pensee::Toujours}, {18, Pensee::Toujours},
    {22, Pensee::EnMarche}, {23, Pensee::EnPanne},  {25, Pensee::Toujours}, {27, Pensee::Toujours},
    {29, Pensee::Toujours}, {31, Pensee::Toujours}, {36, Pensee::Toujours},
};
// The introduction's rows: a message's time running out hides the top line only after them.
constexpr int16_t kIntroduction[] = {0, 1, 2, 3, 4, 5, 6};
// The wiring's rows: a message's time running out gives the top line back.
constexpr int16_t kCablage[] = {7, 8};
// The rows from the line of the state to the end of the wiring: that line follows the breaker.
constexpr int16_t kEtatSuivi[] = {3, 4, 5, 6, 7, 8};
static_assert(LabelAbsent(kEtapes, kPensees, &PenseeEtape::etape) == -1, "a thought keyed on a label no row bears");
static_assert(LabelAbsent(kEtapes, kIntroduction) == -1 && LabelAbsent(kEtapes, kCablage) == -1 &&
                  LabelAbsent(kEtapes, kEtatSuivi) == -1,
              "a row watched by its label that no row bears");

template <size_t N>
bool Parmi(const int16_t (&labels)[N], int16_t n) {
    return std::find(std::begin(labels), std::end(labels), n) != std::end(labels);
}

}  // namespace

void Ex2_SimAll::DefinirLecon() {
    using M = Ex2_SimAll;
    static constexpr ActionLiee<M> kActions[] = {
        {kAccueillir, &M::Accueillir},
        {kFinirIntroduction, &M::FinirIntroduction},
        {kVeillerDanger, &M::VeillerDanger},
        {kTerminerCablage, &M::TerminerCablage},
        {kPresenterEssai, &M::PresenterEssai},
        {kDemanderInterrupteur, &M::DemanderInterrupteur},
        {kCompterEssai, &M::CompterEssai},
        {kReussirEssai, &M::ReussirEssai},
        {kFeliciterSpot, &M::FeliciterSpot},
        {kInviterSuite, &M::InviterSuite},
        {kAnnoncerPanne, &M::AnnoncerPanne},
        {kTirerPanne, &M::TirerPanne},
        {kMontrerBoutonsMesure, &M::MontrerBoutonsMesure},
        {kPoserDiagnostic, &M::PoserDiagnostic},
        {kJugerDiagnostic, &M::JugerDiagnostic},
    };
    static_assert(ActionMalLiee(kActions, kNombreActions) == -1, "a step bound twice or not at all");
    DeclarerLecon({.etapes = kEtapes, .attente = {}, .premiereQuestion = -1, .battement = kBattement}, kActions);
}

bool Ex2_SimAll::TestLecon(int n) {
    const M_Vrok2& v = Vrok();
    switch (n) {
        case kSousTension: return modele.SousTension();
        case kCableComplet: return modele.InstallationComplete();
        case kEssaiEnCours:
            return SpotAllume != 1 && !(CompteurEssai >= 20 && modele.SommeAppareils() == EtatAppareils);
        case kSpotEteint: return SpotAllume != 1;
        case kSuite: return v.Suite;
        case kPanneVue: return !modele.ToutEnMarche();
        case kToutEnMarche: return modele.ToutEnMarche();
        case kDiagnosticDemande: return !mesures_;
        case kSansVerdict: return !v.Valider || AucuneCochee();
        default: return false;
    }
}

void Ex2_SimAll::Masquer(uint32_t masque) {
    if (masque & kColonne) EffacerMessages();
    if (masque & kIndication) Image14->setVisible(false);
}

// ---------------------------------------------------------------- each second

void Ex2_SimAll::Timer1_Timer() {
    const int16_t n = EtapeEnCours();
    bool pense = false;
    for (const PenseeEtape& p : kPensees)
        if (p.etape == n)
            pense = p.quand == Pensee::Toujours || (p.quand == Pensee::EnMarche) == modele.ToutEnMarche();
    if (mesures_) AfficherMesures();
    if (pense) AnimVisage();
    Queue();
}

// An answer's message over: the top line back during the wiring, else the line hidden;
// during the introduction the line stays as it is.
void Ex2_SimAll::FinMessage() {
    const int16_t n = EtapeEnCours();
    if (n < 0 || Parmi(kIntroduction, n)) return;
    if (Parmi(kCablage, n))
        RetablirLigneHaut();
    else
        Label1->setVisible(false);
    ordreCouper_ = 0;
}

void Ex2_SimAll::Queue() {
    M_Vrok2& v = Vrok();
    CablageBornes& c = *cablage_;
    const int ms = Timer1->Interval();
    c.EcoulerBandeau(ms);
    if (c.EcoulerVisage(ms)) Visage(kVisageNeutre);
    const int16_t n = EtapeEnCours();
    const bool cablage = Parmi(kCablage, n);
    if (c.EcoulerMessage(ms)) FinMessage();
    // The order to cut the power has been done: it goes with the power (unless a later
    // answer of the board has taken the line meanwhile).
    if (ordreCouper_ && Label1->Visible() && !modele.SousTension() && c.messageDe(ordreCouper_)) {
        if (cablage)
            RetablirLigneHaut();
        else
            Label1->setVisible(false);
        c.CompterMessage(0);
        ordreCouper_ = 0;
    }
    // The line of the state, once said, follows the breaker until the wiring is over.
    if (Parmi(kEtatSuivi, n) && modele.SousTension() != sousTensionDite_) DireEtat();
    MontrerSpot();
    EcrirePanneau(13, QString::number(v.QuestionEnCours));
}

// The spot as the installation feeds it.
void Ex2_SimAll::MontrerSpot() {
    if (modele.SpotEclaire()) {
        Image13->setPicture(spot_);
        SpotAllume = 1;
    } else {
        Image13->setPicture(plat::Picture());
    }
}

// A step that holds the lesson for a while (the danger, the smile) holds the tail with it,
// which runs once the step is done and then goes on each second from there; the time held
// counts in the step's second.
void Ex2_SimAll::Tenir(const std::function<void()>& pas) {
    const uint32_t debut = plat::GetTickCount();
    Timer1->setEnabled(false);
    pas();
    Timer1_Timer();
    Timer1->setEnabled(true);
    BattementEcoule(static_cast<int>(plat::TicksSince(debut)));
}

// ---------------------------------------------------------------- introduction

void Ex2_SimAll::Accueillir() {
    LigneTexte(kBienvenue);
    cablage_->CompterMessage(180000);
}

// The line of what holds now, as the breaker stands.
void Ex2_SimAll::DireEtat() {
    sousTensionDite_ = modele.SousTension();
    LigneTexte(sousTensionDite_ ? kLigneSousTension : kLigneCourantCoupe);
}

// While the wiring lasts the top line is never left blank: once a message of the board has
// had its time, the instruction it covered is back.
void Ex2_SimAll::RetablirLigneHaut() {
    LigneTexte(kLigneHaut);
    cablage_->CompterMessage(CablageBornes::kTenu);
}

void Ex2_SimAll::FinirIntroduction() {
    LigneTexte(kClicDroit);
    LigneTexte(kRegle);
    Image10->setEnabled(true);
}

// ---------------------------------------------------------------- wiring

// A terminal held while live (or still pending when the power came back): the danger,
// whatever the power now.
void Ex2_SimAll::VeillerDanger() {
    if (!cablage_->modele().enDanger()) return;
    Tenir([this] {
        cablage_->BorneSousTension();
        // Its message, "Coupez le courant", shows at once (unless the frame is closing).
        ordreCouper_ = cablage_->reponse();
    });
}

// The terminal images are the device's now: no click on them is a wire. The lesson's
// texts take the message line from here: no order of the board is on it any more.
void Ex2_SimAll::TerminerCablage() {
    cablage_->Terminer();
    ordreCouper_ = 0;
}

// ---------------------------------------------------------------- test of the installation

// The texts of the test stay: the message line no longer counts down.
void Ex2_SimAll::PresenterEssai() {
    LigneTexte(kInstallationTerminee);
    cablage_->CompterMessage(CablageBornes::kTenu);
}

void Ex2_SimAll::DemanderInterrupteur() {
    LigneTexte(kTestez);
    cablage_->CompterMessage(CablageBornes::kTenu);
    Image12->setEnabled(true);
}

// Counts the seconds with the devices as they stand; twenty, and the trainee is told what
// to look for (unless the spot lit meanwhile).
void Ex2_SimAll::CompterEssai() {
    const int16_t somme = modele.SommeAppareils();
    if (somme != EtatAppareils) {
        EtatAppareils = somme;
        CompteurEssai = 0;
    } else if (CompteurEssai < 20) {
        ++CompteurEssai;
    } else if (SpotAllume != 1) {
        LigneTexte(kActionnez);
    }
}

// Once the spot has lit: the success, scored.
void Ex2_SimAll::ReussirEssai() {
    if (SpotAllume != 1) return;
    M_Vrok2& v = Vrok();
    LigneTexte(kReussi);
    PointsAction& p = points();
    p.gagnes = p.enJeu;
    CompterPoints(Famille::SimpleAllumage, p.enJeu, p.gagnes);
    v.QuestionEnCours = static_cast<int16_t>(v.QuestionEnCours + 1);
}

void Ex2_SimAll::FeliciterSpot() {
    Tenir([this] { Sourire(); });
    ActiverCommande(QStringLiteral("VALIDER"), false);
    ActiverCommande(QStringLiteral("AIDE"), false);
}

// The wait for SUITE: the button enabled, the guide pointing at it, the hint beside him.
void Ex2_SimAll::InviterSuite() {
    ActiverCommande(QStringLiteral("SUITE"));
    Visage(kVisageSuite);
    cablage_->CompterVisage(5000);
    Vrok().Suite = false;
    Image14->setVisible(false);
    Image14->setPicture(plat::Picture::Load(QStringLiteral("CX_ClikSS2.gif")));
    Image14->setTop(Picture2->Top());
    Image14->setLeft(Picture2->Left() - Image14->Width() - 40);
    Image14->setVisible(true);
}

// ---------------------------------------------------------------- troubleshooting

void Ex2_SimAll::AnnoncerPanne() {
    points().enJeu = 40;
    ActiverCommande(QStringLiteral("SUITE"), false);
    Image14->setPicture(plat::Picture());
    LigneTexte(kQuelquesSemaines);
    AnimVisage();
    modele.PanneInstallee = 1;
    MontrerSpot();  // the fault shows with its announcement
}

void Ex2_SimAll::TirerPanne() {
    plat::Randomize();
    modele.Panne = static_cast<int16_t>(3 * plat::Rnd() + 1);
}

void Ex2_SimAll::MontrerBoutonsMesure() {
    const int ids[] = {180, 181, 182, 183};
    plat::CommandButton* const boutons[] = {Command1, Command2, Command3, Command4};
    int haut = Label5->Top() + Label5->Height() + 210;
    for (int i = 0; i < 4; ++i) {
        boutons[i]->setCaption(TexteLangue(ids[i]));
        boutons[i]->setTop(haut);
        boutons[i]->setLeft(Label1->Left());
        boutons[i]->setVisible(true);
        haut = boutons[i]->Top() + boutons[i]->Height() + 100;
    }
    // The readings show each second until "Donner mon diagnostic".
    mesures_ = true;
}

// ---------------------------------------------------------------- the diagnosis, scored against the stake the measurements left

void Ex2_SimAll::PoserDiagnostic() {
    plat::CheckBox* const cases[] = {Check1, Check2, Check3, Check4};
    EffacerBoutons();
    EffacerMessages();
    LigneTexte(kSpotEteintDiagnostic);
    cablage_->CompterMessage(CablageBornes::kTenu);
    LigneTexte(kQuelDiagnostic);
    MelangerReponses();
    // The options are drawn after the rotation; Check1 holds the right one.
    const std::array<int, 4> options = modele.OptionsDiagnostic([] { return plat::Rnd(); });
    for (size_t i = 0; i < 4; ++i) {
        cases[i]->setCaption(TexteLangue(options[i]));
        cases[i]->setVisible(true);
    }
    Vrok().Valider = false;
    ActiverCommande(QStringLiteral("VALIDER"));
    Visage(kVisageSuite);
    cablage_->CompterVisage(5000);
}

// At VALIDER: nothing ticked asks again; else the verdict under the lowest box, scored, and
// the page of the fault offered.
void Ex2_SimAll::JugerDiagnostic() {
    M_Vrok2& v = Vrok();
    if (!v.Valider) return;
    v.Valider = false;
    plat::CheckBox* const cases[] = {Check1, Check2, Check3, Check4};
    // The verdict goes under the lowest box, whatever their order.
    int bas = 0;
    for (plat::CheckBox* b : cases) bas = std::max(bas, b->Top() + b->Height());
    Label3->setTop(bas + 200);
    if (AucuneCochee()) {
        // VALIDER pressed with nothing ticked: asked again, not scored as no answer.
        LigneTexte(kCochezUneCase);
        ActiverCommande(QStringLiteral("VALIDER"));
        return;
    }
    for (plat::CheckBox* b : cases) b->setEnabled(false);
    const PointsAction& p = points();
    const bool juste = p.gagnes >= p.enJeu;
    LigneTexte(juste ? kBien : kHouLaLa);
    CompterPoints(Famille::SimpleAllumage, p.enJeu, p.gagnes);
    v.QuestionEnCours = static_cast<int16_t>(v.QuestionEnCours + 1);
    // The page of the fault explains what the readings told.
    AfficherInfo();
}

}  // namespace simple_lighting
