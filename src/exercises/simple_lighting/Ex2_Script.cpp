// The script of the wiring exercise: one step per one-second tick of Timer1, then the
// tail. Introduction (1 to 6), wiring (7 and 8, with the live-terminal danger), test of
// the spot (9 to 17), troubleshooting (18 to 29), diagnosis (30 to 36), end (37). The
// steps are rows of the kit's lesson format (kEtapes); what no row can say is an Action
// row, a named function of a few lines that moves the script on itself.
#include <algorithm>
#include <iterator>

#include "exercises/common/Lecon.h"
#include "exercises/simple_lighting/Ex2_SimAll.h"
#include "platform/Pictures.h"
#include "platform/Services.h"
#include "shell/Cablotrix.h"
#include "shell/M_Vrok2.h"
#include "shell/Script.h"
#include "shell/Score.h"
#include "shell/Sequenceur.h"

using namespace shell;

namespace simple_lighting {

using namespace exercises;

namespace {

constexpr int kVisageNeutre = visages::Neutre;
constexpr int kVisageSuite = visages::Suite;  // the guide points at the tool bar
constexpr int16_t kAttenteSuite = 140;  // ticks a wait for SUITE lasts at most

using C = CouleurTexte;
using namespace lignes;

// A text stacked in label `n` of the column, under label n - 1 (`ecart` twips when given).
constexpr Etape T(int16_t etape, int n, int id, C c, const char* son = nullptr, int ecart = 0) {
    return {.numero = etape, .op = Op::Texte, .cible = n, .texte = id, .son = son, .place = Place::Colonne,
            .ecart = ecart, .couleur = c};
}

// The window's own steps, as the Action rows name them (the order of kActions below).
enum ActionLecon : int {
    kAccueillir, kFinirIntroduction, kCablerSousTension, kCablerHorsTension, kPresenterEssai,
    kDemanderInterrupteur, kAttendreEssai, kAttendreSpot, kFeliciterSpot, kInviterSuiteEssai, kPatienterSuite,
    kPreparerDepannage, kAnnoncerPanne, kAttendrePanneVue, kAttendreRemiseEnMarche, kTirerPanne,
    kMontrerBoutonsMesure, kAfficherMesures, kPoserDiagnostic, kJugerDiagnostic, kInviterSuiteDiagnostic,
    kNombreActions
};

// The lesson, step by step. Durations in ms; the exercise ticks every second.
constexpr Etape kEtapes[] = {
    // -- introduction
    Saut(0, 1), Action(1, kAccueillir),
    T(2, 2, 165, C::Enonce), T(3, 3, 166, C::Enonce), T(4, 4, 167, C::Enonce), T(5, 5, 168, C::Enonce),
    Action(6, kFinirIntroduction),
    // -- wiring
    Action(7, kCablerSousTension), Action(8, kCablerHorsTension),
    // -- test of the installation
    Pause(9, 2000), Masquer(10, Ex2_SimAll::kColonne, 1000),
    Action(11, kPresenterEssai), Action(12, kDemanderInterrupteur), Action(13, kAttendreEssai),
    Action(14, kAttendreSpot), Action(15, kFeliciterSpot), Action(16, kInviterSuiteEssai),
    Action(17, kPatienterSuite),
    // -- troubleshooting
    Action(18, kPreparerDepannage), Action(19, kAnnoncerPanne),
    T(20, 2, 176, C::Inchangee), T(21, 3, 177, C::Inchangee, "Chimes.wav"),
    Action(22, kAttendrePanneVue), Action(23, kAttendreRemiseEnMarche), Action(24, kTirerPanne),
    Pause(25, 3000),
    // This text stands 200 twips under the one before.
    T(26, 5, 179, C::Question, nullptr, 200),
    Pause(27, 3000), Action(28, kMontrerBoutonsMesure), Action(29, kAfficherMesures),
    // -- diagnosis
    Action(30, kPoserDiagnostic), Action(31, kJugerDiagnostic), Action(32, kInviterSuiteDiagnostic),
    Action(36, kPatienterSuite),
    // -- end
    Fin(37),
};

// The guide's thought (AnimVisage), counted at each tick of these steps: before the step's
// own work, or after it.
struct AnimationEtape {
    int16_t etape;
    bool avant;
};
constexpr AnimationEtape kAnimations[] = {
    {7, false},  {8, false},  {9, false},  {10, false}, {13, true},  {14, true},  {17, false},
    {18, false}, {25, false}, {27, false}, {29, false}, {31, true},  {36, false},
};

const AnimationEtape* AnimationDe(int16_t etape) {
    for (const auto& a : kAnimations)
        if (a.etape == etape) return &a;
    return nullptr;
}

}  // namespace

void Ex2_SimAll::DefinirLecon() {
    using M = Ex2_SimAll;
    static constexpr void (M::*kActions[])() = {
        &M::Accueillir, &M::FinirIntroduction, &M::CablerSousTension, &M::CablerHorsTension, &M::PresenterEssai,
        &M::DemanderInterrupteur, &M::AttendreEssai, &M::AttendreSpot, &M::FeliciterSpot, &M::InviterSuiteEssai,
        &M::PatienterSuite, &M::PreparerDepannage, &M::AnnoncerPanne, &M::AttendrePanneVue,
        &M::AttendreRemiseEnMarche, &M::TirerPanne, &M::MontrerBoutonsMesure, &M::AfficherMesures,
        &M::PoserDiagnostic, &M::JugerDiagnostic, &M::InviterSuiteDiagnostic,
    };
    static_assert(std::size(kActions) == kNombreActions);
    DefinirActions(kActions);
}

void Ex2_SimAll::Etape() {
    ScriptEtapes& s = *script_;
    const int16_t n = s.EtapeScript;
    const AnimationEtape* anim = AnimationDe(n);
    if (anim && anim->avant) AnimVisage();
    s.JouerLigne(kEtapes, *this);
    if (s.ticTermine()) return;
    if (anim && !anim->avant) AnimVisage();
}

void Ex2_SimAll::Masquer(uint32_t masque) {
    if (masque & kColonne) EffacerMessages();
}

// ---------------------------------------------------------------- introduction

void Ex2_SimAll::Accueillir() {
    Label1->setForeColor(Vrok().CouleurEnonce);
    EmpilerTexte(*Label1, 164, nullptr);
    script_->Suivante();
    cablage_->DelaiMessage = 180;
    Son("Chimes.wav");
}

void Ex2_SimAll::FinirIntroduction() {
    Label6->setForeColor(Vrok().CouleurEnonce);
    EmpilerTexte(*Label6, 169, Label5);
    script_->Suivante();
    Image10->setEnabled(true);
}

// ---------------------------------------------------------------- wiring: 7 while the power is on, 8 while it is off

void Ex2_SimAll::CablerSousTension() {
    // A terminal held while live (or still pending when the power came back): the danger,
    // whatever the power now.
    if (cablage_->enDanger()) cablage_->BorneSousTension();
    script_->Aller(modele.SousTension() ? 7 : 8);
}

void Ex2_SimAll::CablerHorsTension() {
    if (modele.SousTension()) {
        script_->Aller(7);
    } else if (modele.InstallationComplete()) {
        // The terminal images are the device's now: no click on them is a wire.
        cablage_->Terminer();
        script_->Aller(9);
    }
}

// ---------------------------------------------------------------- test of the installation

// The texts of the test; each stays as long as the pause before it (Attendre).
void Ex2_SimAll::PresenterEssai() {
    Label1->setAlignment(0);
    Label1->setForeColor(Vrok().CouleurEnonce);
    EmpilerTexte(*Label1, 171, nullptr);
    cablage_->DelaiMessage = 111;
    script_->Attendre();
}

void Ex2_SimAll::DemanderInterrupteur() {
    EmpilerTexte(*Label2, 172, Label1);
    cablage_->DelaiMessage = 111;
    script_->Attendre();
    Image12->setEnabled(true);
}

// Twenty ticks with the devices as they stand, and the trainee is told what to look for.
void Ex2_SimAll::AttendreEssai() {
    const int16_t somme = modele.SommeAppareils();
    if (somme != EtatAppareils) {
        EtatAppareils = somme;
        CompteurEssai = 0;
    } else if (CompteurEssai >= 20) {
        EmpilerTexte(*Label3, 173, Label2);
        Son("Chimes.wav");
        script_->Aller(14);
    } else {
        ++CompteurEssai;
    }
}

void Ex2_SimAll::AttendreSpot() {
    if (SpotAllume != 1) return;
    M_Vrok2& v = Vrok();
    Label4->setForeColor(v.CouleurBravo);
    EmpilerTexte(*Label4, 174, Label3);
    Son("Bravo.wav");
    PointsAction& p = points();
    p.gagnes = p.enJeu;
    CompterPoints(Famille::SimpleAllumage, p.enJeu, p.gagnes);
    v.QuestionEnCours = static_cast<int16_t>(v.QuestionEnCours + 1);
    script_->Aller(15);
}

void Ex2_SimAll::FeliciterSpot() {
    Sourire();
    ActiverCommande(QStringLiteral("VALIDER"), false);
    ActiverCommande(QStringLiteral("AIDE"), false);
    script_->Aller(16);
}

void Ex2_SimAll::InviterSuiteEssai() {
    InviterSuite();
    script_->Aller(17);
}

// The press goes on at once; it does not also count as the pause's last tick.
void Ex2_SimAll::PatienterSuite() {
    if (Vrok().Suite)
        script_->Suivante();
    else
        script_->Pause(kAttenteSuite);
}

// ---------------------------------------------------------------- troubleshooting

void Ex2_SimAll::PreparerDepannage() {
    points().enJeu = 40;
    EffacerMessages();
    script_->Pause(3);
    Image14->setVisible(false);
}

void Ex2_SimAll::AnnoncerPanne() {
    ActiverCommande(QStringLiteral("SUITE"), false);
    Image14->setPicture(plat::Picture());
    EmpilerTexte(*Label1, 175, nullptr);
    AnimVisage();
    Son("Chimes.wav");
    modele.PanneInstallee = 1;
    script_->Aller(20);
}

// The trainee tries the installation: the script goes on once it no longer works.
void Ex2_SimAll::AttendrePanneVue() {
    if (modele.ToutEnMarche()) {
        AnimVisage();
        script_->Pause(20);
    } else {
        script_->Aller(23);
    }
}

void Ex2_SimAll::AttendreRemiseEnMarche() {
    if (modele.ToutEnMarche()) {
        script_->Aller(24);
    } else {
        script_->Pause(20);
        AnimVisage();
    }
}

void Ex2_SimAll::TirerPanne() {
    Label4->setForeColor(Vrok().CouleurConsigne);
    EmpilerTexte(*Label4, 178, Label3);
    // This text stands 200 twips under the one before.
    Label4->setTop(Label4->Top() + 100);
    plat::Randomize();
    modele.Panne = static_cast<int16_t>(3 * plat::Rnd() + 1);
    script_->Aller(25);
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
    // Step 29 shows the readings until "Donner mon diagnostic" moves the script on to 30.
    script_->Aller(29);
}

// ---------------------------------------------------------------- the diagnosis, scored against the stake the measurements left

void Ex2_SimAll::PoserDiagnostic() {
    PoserQuestionDiagnostic();
    Vrok().Valider = false;
    ActiverCommande(QStringLiteral("VALIDER"));
    Visage(kVisageSuite);
    cablage_->DelaiVisage = 5;
    script_->Aller(31);
}

void Ex2_SimAll::JugerDiagnostic() {
    M_Vrok2& v = Vrok();
    if (!v.Valider) return;
    v.Valider = false;
    plat::CheckBox* const cases[] = {Check1, Check2, Check3, Check4};
    // The verdict goes under the lowest box, whatever their order.
    int bas = 0;
    for (plat::CheckBox* b : cases) bas = std::max(bas, b->Top() + b->Height());
    Label3->setAlignment(2);
    Label3->setTop(bas + 200);
    if (AucuneCochee()) {
        // VALIDER pressed with nothing ticked: asked again, not scored as no answer.
        Label3->setForeColor(v.CouleurErreur);
        EmpilerTexte(*Label3, 223, nullptr);
        ActiverCommande(QStringLiteral("VALIDER"));
        return;
    }
    for (plat::CheckBox* b : cases) b->setEnabled(false);
    const PointsAction& p = points();
    const bool juste = p.gagnes >= p.enJeu;
    Label3->setForeColor(juste ? v.CouleurBravo : v.CouleurErreur);
    EmpilerTexte(*Label3, juste ? 127 : 126, nullptr);
    CompterPoints(Famille::SimpleAllumage, p.enJeu, p.gagnes);
    v.QuestionEnCours = static_cast<int16_t>(v.QuestionEnCours + 1);
    // The page of the fault explains what the readings told.
    AfficherInfo();
    script_->Aller(32);
}

void Ex2_SimAll::InviterSuiteDiagnostic() {
    InviterSuite();
    script_->Aller(36);
}

// The wait for SUITE: the button enabled, the guide pointing at it, the hint beside him.
void Ex2_SimAll::InviterSuite() {
    ActiverCommande(QStringLiteral("SUITE"));
    Visage(kVisageSuite);
    cablage_->DelaiVisage = 5;
    Vrok().Suite = false;
    Image14->setVisible(false);
    Image14->setPicture(plat::Picture::Load(QStringLiteral("CX_ClikSS2.gif")));
    Image14->setTop(Picture2->Top());
    Image14->setLeft(Picture2->Left() - Image14->Width() - 40);
    Image14->setVisible(true);
}


void Ex2_SimAll::Queue() {
    M_Vrok2& v = Vrok();
    CablageBornes& c = *cablage_;
    if (c.DelaiBandeau < 1)
        Image9->setVisible(false);
    else
        --c.DelaiBandeau;
    if (c.DelaiVisage < 1)
        Visage(kVisageNeutre);
    else
        --c.DelaiVisage;
    if (c.DelaiMessage != 111) {
        if (c.DelaiMessage >= 1)
            --c.DelaiMessage;
        else if (script_->EtapeScript > 6)
            Label1->setVisible(false);
    }
    if (modele.SpotEclaire()) {
        Image13->setPicture(spot_);
        SpotAllume = 1;
        if (script_->EtapeScript == 13) script_->Aller(14);
    } else {
        Image13->setPicture(plat::Picture());
    }
    EcrirePanneau(13, QString::number(v.QuestionEnCours));
}

}  // namespace simple_lighting
