// The script of the simple-lighting study: one step per tick of Timer1, then the tail. The
// steps are rows of the kit's lesson format (kEtapes); what no row can say is an Action
// row, a named function of a few lines that moves the script on itself.
#include <QApplication>

#include <algorithm>
#include <iterator>

#include "exercises/common/Disposition.h"
#include "exercises/common/Guide.h"
#include "exercises/common/Lecon.h"
#include "exercises/simple_lighting/Ex1_Appareils.h"
#include "exercises/simple_lighting/Ex1_SimAll.h"
#include "platform/Pictures.h"
#include "shell/Cablotrix.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Sequenceur.h"

using namespace shell;

namespace simple_lighting {

using namespace exercises;

namespace {

// The guide's animation that a step runs at each of its ticks, after its own work:
// 1 AnimVisage (a thoughtful look now and then), 2 AnimVisage2 (a blink).
struct AnimationEtape {
    int16_t etape;
    int8_t anim;
};
constexpr AnimationEtape kAnimations[] = {
    {0, 2},   {3, 2},   {5, 1},   {6, 1},   {8, 1},   {11, 1},  {120, 1}, {13, 1},  {16, 1},  {170, 2},
    {19, 1},  {21, 1},  {23, 1},  {26, 2},  {29, 1},  {31, 2},  {34, 2},  {36, 2},  {39, 1},  {41, 2},
    {43, 2},  {431, 2}, {433, 2}, {435, 2}, {437, 2}, {439, 2}, {441, 2}, {443, 2}, {45, 2},  {47, 2},
    {49, 2},  {51, 1},  {53, 2},  {54, 1},  {56, 1},  {58, 1},  {60, 1},  {61, 1},  {63, 2},  {66, 2},
    {67, 1},  {69, 1},  {71, 1},  {73, 1},  {75, 1},  {79, 2},  {81, 2},  {82, 1},  {84, 1},  {85, 1},
    {87, 1},  {91, 2},  {93, 2},
    // question 7
    {95, 1},  {97, 2},  {99, 2},  {100, 1}, {102, 1}, {103, 1},
};

using C = CouleurTexte;
using namespace lignes;
constexpr int8_t kCentre = 2, kSans = -1;
using M = Ex1_SimAll;

// The window's own steps, as the Action rows name them (the order of kActions below).
enum ActionLecon : int {
    kArriveeGuide, kPremierTexte, kGlisserSchema, kPoserQuestion1, kPoserQuestion3, kMontrerCochez,
    kMontrerValidezBarre, kDonnerReponse3, kPoserQuestion4, kFeliciterInterrupteur, kPresenterSchema,
    kInviterCliquer, kEffacerCliquez, kMontrerDisjGeneral, kExpliquerDisjGeneral, kExpliquerManoeuvre,
    kMontrerAppui, kAmenerDisjoncteur, kGlisserDisjoncteur, kMontrerDisjoncteurFerme, kRepeindreDisjoncteur,
    kDemanderDisjoncteur, kAttendreDisjoncteur, kDonnerIndiceDisjoncteur, kMontrerInterrupteur, kLaisserLire,
    kAttendreInterrupteur, kPresenterEtudeLibre, kInviterSuiteBulle, kAttendreSuiteBulle, kAttendreSuiteSansBulle,
    kMontrerTension, kPreparerMesure, kOuvrirDisjoncteurEtude, kOuvrirInterrupteurEtude, kPoserQuestion6,
    kDecalerTension, kInviterValider, kDemanderMesure, kAttendreMesure, kInviterSuite, kGommerTension,
    kMontrerSondes, kPoserQuestion7, kDemanderAllumer, kAttendreAllumage, kInviterFin, kAttendreFin,
    kNombreActions
};

// The lesson, step by step: pauses, counts, texts, the click questions and their answers,
// the answer boxes and their verdicts, the waits for SUITE, controls hidden, the window's
// own steps, the end. Durations in ms; the study ticks every 50 ms.
constexpr Etape kEtapes[] = {
    // -- the drawing slides in
    Pause(0, 1000), Action(1, kArriveeGuide), Pause(2, 1000), Action(3, kPremierTexte), Pause(4, 1000),
    Action(5, kGlisserSchema), Masquer(6, M::kLabel1, 2000),
    // -- question 1: the neutral terminal
    Action(7, kPoserQuestion1), Reponse(8, 9, 10), Texte(9, 11, 130, C::Bravo, kCentre, visages::Sourire),
    {.numero = 10, .op = Op::Texte, .duree = 450, .suivante = 11, .texte = 120, .couleur = C::Erreur,
     .visage = visages::Inquiet},
    Pause(11, 1000), Texte(12, 120, 0, C::Inchangee, kSans, visages::Neutre), Pause(120, 1000),
    // -- question 2: the lamp
    Question(121, 13, 118, kCentre, 2, true), Reponse(13, 14, 15),
    Texte(14, 16, 119, C::Bravo, kCentre, visages::Neutre), Texte(15, 16, 120, C::Erreur, kSans, visages::Inquiet),
    Pause(16, 2000), Texte(17, 170, 0, C::Inchangee, kSans, visages::Ouvert), Pause(170, 2000),
    // -- question 3: what a lamp is
    Action(171, kPoserQuestion3), Pause(19, 1000), Cases(20, 122, 123, 124, 125), Pause(21, 2000),
    Action(22, kMontrerCochez), Pause(23, 2000), Masquer(24, M::kImage1, 500, 25), Action(25, kMontrerValidezBarre),
    {.numero = 26, .op = Op::Verdict, .suivante = 29, .siFaux = 27, .texte = 127, .texteFaux = 126,
     .masque = M::kImage1},
    Masquer(27, M::kCases, 1950, 28), Action(28, kDonnerReponse3), Masquer(29, M::kCases, 3000),
    // -- question 4: the breaker
    Action(30, kPoserQuestion4), Reponse(31, 32, 33), Texte(32, 34, 130, C::Bravo), Texte(33, 34, 131, C::Erreur),
    Compte(34, 3450, 35),
    // -- question 5: the switch
    Question(35, 36, 132, kSans, 5, false), Reponse(36, 37, 38), Action(37, kFeliciterInterrupteur),
    Texte(38, 39, 134, C::Erreur), Pause(39, 3000),
    // -- the general breaker
    Action(40, kPresenterSchema), Pause(41, 6000), Action(42, kInviterCliquer), AttenteSuite(43, 430),
    Action(430, kEffacerCliquez), Compte(431, 1000), Action(432, kMontrerDisjGeneral), Pause(433, 1000),
    Action(434, kExpliquerDisjGeneral), Pause(435, 2500), Action(436, kExpliquerManoeuvre), Pause(437, 4000),
    Action(438, kMontrerAppui), Pause(439, 3000), Masquer(440, M::kLabel1 | M::kLabel2), Pause(441, 3000),
    Masquer(442, M::kImage1), Pause(443, 3000),
    // -- the divisional breaker
    Action(444, kAmenerDisjoncteur), Pause(45, 2000), Action(46, kGlisserDisjoncteur), Pause(47, 1000),
    Action(48, kMontrerDisjoncteurFerme), Pause(49, 2000), Action(50, kRepeindreDisjoncteur), Pause(51, 1000),
    Action(52, kDemanderDisjoncteur), Action(53, kAttendreDisjoncteur), Action(530, kDonnerIndiceDisjoncteur),
    Compte(54, 3000, 55), Texte(55, -1, 142, C::Enonce), Compte(56, 2000),
    // -- the switch
    Action(57, kMontrerInterrupteur), Action(58, kLaisserLire), Texte(59, -1, 143, C::Consigne),
    Action(60, kAttendreInterrupteur), Compte(61, 3000), Action(62, kPresenterEtudeLibre), Compte(63, 9000),
    // -- question 6: the voltage between phase and earth
    Action(64, kInviterSuiteBulle), Action(65, kAttendreSuiteBulle), Action(66, kAttendreSuiteSansBulle),
    Action(660, kMontrerTension), Compte(67, 2000), Action(68, kPreparerMesure), Compte(69, 4000),
    Action(70, kOuvrirDisjoncteurEtude), Compte(71, 3000), Action(72, kOuvrirInterrupteurEtude), Compte(73, 3000),
    Action(74, kPoserQuestion6), Compte(75, 2000), Action(76, kDecalerTension), Compte(77, 1000),
    Cases(78, 148, 149, 150, 151), Pause(79, 3000), Action(80, kInviterValider),
    {.numero = 81, .op = Op::Verdict, .suivante = 82, .siVide = 80, .texte = 153, .texteFaux = 152,
     .fichier = "CX_Inf1.rtf", .masque = M::kImage2},
    // -- the measurement
    Pause(82, 2000), Action(83, kDemanderMesure), Action(84, kAttendreMesure), Pause(85, 3000),
    Masquer(86, M::kCases | M::kLabel1), Pause(87, 3000), Action(88, kInviterSuite), AttenteSuite(89),
    Action(90, kGommerTension), Pause(91, 1000), Action(92, kMontrerSondes), Pause(93, 1000),
    // -- question 7
    Action(94, kPoserQuestion7), Pause(95, 2000), Cases(96, 150, 148, 156, 151, true), Pause(97, 3000),
    Action(98, kInviterValider),
    // All or nothing: the right box alone wins the stake.
    {.numero = 99, .op = Op::Verdict, .suivante = 100, .siVide = 98, .texte = 153, .texteFaux = 157,
     .masque = M::kImage2, .toutOuRien = true},
    Pause(100, 2000), Action(101, kDemanderAllumer), Action(102, kAttendreAllumage), Pause(103, 3000),
    Action(104, kInviterFin), Action(105, kAttendreFin), Fin(108),
};

int AnimationDe(int16_t etape) {
    for (const auto& a : kAnimations)
        if (a.etape == etape) return a.anim;
    return 0;
}

void Bip() { QApplication::beep(); }

// The meter's leads.
const QColor kCouleurCordonRouge(200, 0, 0);
const QColor kCouleurCordonNoir(20, 20, 20);

}  // namespace

void Ex1_SimAll::DefinirLecon() {
    using M = Ex1_SimAll;
    static constexpr void (M::*kActions[])() = {
        &M::ArriveeGuide, &M::PremierTexte, &M::GlisserSchema, &M::PoserQuestion1, &M::PoserQuestion3,
        &M::MontrerCochez, &M::MontrerValidezBarre, &M::DonnerReponse3, &M::PoserQuestion4,
        &M::FeliciterInterrupteur, &M::PresenterSchema, &M::InviterCliquer, &M::EffacerCliquez,
        &M::MontrerDisjGeneral, &M::ExpliquerDisjGeneral, &M::ExpliquerManoeuvre, &M::MontrerAppui,
        &M::AmenerDisjoncteur, &M::GlisserDisjoncteur, &M::MontrerDisjoncteurFerme, &M::RepeindreDisjoncteur,
        &M::DemanderDisjoncteur, &M::AttendreDisjoncteur, &M::DonnerIndiceDisjoncteur, &M::MontrerInterrupteur,
        &M::LaisserLire, &M::AttendreInterrupteur, &M::PresenterEtudeLibre, &M::InviterSuiteBulle,
        &M::AttendreSuiteBulle, &M::AttendreSuiteSansBulle, &M::MontrerTension, &M::PreparerMesure,
        &M::OuvrirDisjoncteurEtude, &M::OuvrirInterrupteurEtude, &M::PoserQuestion6, &M::DecalerTension,
        &M::InviterValider, &M::DemanderMesure, &M::AttendreMesure, &M::InviterSuite, &M::GommerTension,
        &M::MontrerSondes, &M::PoserQuestion7, &M::DemanderAllumer, &M::AttendreAllumage, &M::InviterFin,
        &M::AttendreFin,
    };
    static_assert(std::size(kActions) == kNombreActions);
    DefinirActions(kActions);
}

void Ex1_SimAll::Etape() {
    ScriptEtapes& s = *script_;
    const int16_t n = s.EtapeScript;
    s.JouerLigne(kEtapes, *this);
    if (s.ticTermine()) return;
    switch (AnimationDe(n)) {
        case 1: AnimVisage(); break;
        case 2: AnimVisage2(); break;
        default: break;
    }
}

void Ex1_SimAll::Masquer(uint32_t masque) {
    if (masque & kCases) CacherReponses();
    plat::Control* const controles[] = {Label1, Label2, Image1, Image2};
    const uint32_t bits[] = {kLabel1, kLabel2, kImage1, kImage2};
    for (size_t i = 0; i < 4; ++i)
        if (masque & bits[i]) controles[i]->widget()->setVisible(false);
}

void Ex1_SimAll::ApresVerdict(const exercises::Etape& e, bool juste) {
    // A wrong answer to question 6 offers its page: the info icon, the thoughtful look anew.
    if (juste || !e.fichier) return;
    CompteurVisage.compteur = 0;
    AfficherInfo();
}

// ---------------------------------------------------------------- introduction, questions 1 to 5

void Ex1_SimAll::ArriveeGuide() {
    Son("Chimes.wav");
    Visage(visages::Neutre);
    Picture2->setVisible(true);
    script_->Suivante();
}

void Ex1_SimAll::PremierTexte() {
    Label1->setWidth(Width() - Picture1->Width() - 300);
    Couleur(Vrok().CouleurEnonce);
    Texte(115);
    Label1->setLeft(Picture1->Width() + DemiEntier(Width() - (Picture1->Width() + Label1->Width())));
    Label1->setTop(1800);
    Label1->setVisible(true);
    script_->Suivante();
}

void Ex1_SimAll::GlisserSchema() {
    M_Vrok2& v = Vrok();
    if (OrigineX < 1611) {
        // The diagram slides on: its last place is wiped first, so that no edge of it stays
        // behind (its drawing seen larger reaches its border rows).
        const plat::Picture& schema = v.TabImages[emplacements::Schema];
        Picture1->FillBox(OrigineX, OrigineY, OrigineX + schema.widthTwips(), OrigineY + schema.heightTwips(),
                          QColor(255, 255, 255));  // the drawing's ground
        OrigineX += 28;
        OrigineY += 29;
    } else {
        script_->Aller(6);
    }
    Peindre(emplacements::Schema, OrigineX, OrigineY);
}

void Ex1_SimAll::PoserQuestion1() {
    M_Vrok2& v = Vrok();
    Visage(visages::Ouvert);
    points().gagnes = 0;
    Label1->setHeight(Label1->Height() + 2000);
    Couleur(v.CouleurQuestion);
    Texte(116);
    Label1->setVisible(true);
    v.QuestionEnCours = 1;
    v.Suite = false;
    script_->Suivante();
}

void Ex1_SimAll::PoserQuestion3() {
    M_Vrok2& v = Vrok();
    points().gagnes = 0;
    Label1->setHeight(800);
    AlignerAGauche();
    Couleur(v.CouleurQuestion);
    Texte(121);
    v.QuestionEnCours = 3;
    script_->Aller(19);
}

void Ex1_SimAll::MontrerCochez() {
    Image1->setPicture(plat::Picture::Load("CX_cochez.gif"));
    Image1->setTop(Label1->Top() + Label1->Height() + 140);
    Image1->setLeft(Shape1->Left() - Image1->Width());
    Image1->setVisible(true);
    script_->Suivante();
}

void Ex1_SimAll::MontrerValidezBarre() {
    Image1->setPicture(plat::Picture::Load("CX_validez.gif"));
    Image1->setTop(100);
    // 1860 twips from the left edge of the frame's client area.
    Image1->setLeft(1860 - Left());
    Image1->setVisible(true);
    ActiverCommande("VALIDER");
    script_->Suivante();
}

void Ex1_SimAll::DonnerReponse3() {
    Label1->setFontSize(18);
    Couleur(Vrok().CouleurEnonce);
    Label1->setHeight(Label1->Height() + 100);
    Visage(visages::Neutre);
    Texte(128);
    script_->Aller(29);
}

void Ex1_SimAll::PoserQuestion4() {
    M_Vrok2& v = Vrok();
    Label1->setFontSize(TaillePolice);
    Couleur(v.CouleurQuestion);
    Centrer();
    Texte(129);
    v.QuestionEnCours = 4;
    script_->Aller(31);
}

void Ex1_SimAll::FeliciterInterrupteur() {
    Couleur(Vrok().CouleurBravo);
    Texte(133);
    Sourire();
    // FERMER during the smile: the window is closing, the script stops here.
    if (Vrok().Arret) {
        script_->TerminerTic();
        return;
    }
    script_->Aller(39);
}

// ---------------------------------------------------------------- the devices

// Free study of the diagram, with the hover help.
void Ex1_SimAll::PresenterSchema() {
    M_Vrok2& v = Vrok();
    v.QuestionEnCours = 6;
    Label1->setHeight(Label1->Height() + 700);
    AlignerAGauche();
    Couleur(v.CouleurEnonce);
    Texte(135);
    script_->Suivante();
}

void Ex1_SimAll::InviterCliquer() {
    ActiverCommande("SUITE");
    Vrok().Suite = false;
    PosCliquezX = 40;
    PosCliquezY = 100;
    Peindre(emplacements::Cliquez, PosCliquezX, PosCliquezY);
    script_->Suivante();
}

void Ex1_SimAll::EffacerCliquez() {
    Peindre(emplacements::Gomme, PosCliquezX, PosCliquezY);
    script_->Suivante();
}

// The general breaker.
void Ex1_SimAll::MontrerDisjGeneral() {
    PosDisjGeneralX = OrigineX + 670;
    PosDisjGeneralY = OrigineY - 1730;
    Peindre(emplacements::DisjGeneralOuvert, PosDisjGeneralX, PosDisjGeneralY);
    DisjGeneralActif = true;
    Label1->setVisible(false);
    script_->Suivante();
}

void Ex1_SimAll::ExpliquerDisjGeneral() {
    Label1->setHeight(1100);
    Texte(136);
    Label1->setVisible(true);
    script_->Suivante();
}

void Ex1_SimAll::ExpliquerManoeuvre() {
    Label2->setFontSize(TaillePolice);
    Label2->setFontBold(false);
    Label2->Move(Label1->Left(), Label1->Top() + Label1->Height() + 100, Label1->Width(), Label2->Height());
    Label2->setCaption(TexteLangue(137));
    Label2->setVisible(true);
    script_->Suivante();
}

void Ex1_SimAll::MontrerAppui() {
    Image1->setLeft(3121);
    Image1->setTop(511);
    Image1->setPicture(plat::Picture::Load("CX_AppSurBouton.gif"));
    Image1->setVisible(true);
    script_->Suivante();
}

// The divisional breaker.
void Ex1_SimAll::AmenerDisjoncteur() {
    PosDisjoncteurX = OrigineX - 1520;
    PosDisjoncteurY = OrigineY + 200;
    Couleur(Vrok().CouleurConsigne);
    Centrer();
    Texte(138);
    Label1->setVisible(true);
    script_->Aller(45);
}

void Ex1_SimAll::GlisserDisjoncteur() {
    if (PosDisjoncteurX < 700)
        PosDisjoncteurX += 13;
    else
        script_->Aller(47);
    Peindre(emplacements::Disjoncteur, PosDisjoncteurX, PosDisjoncteurY);
}

// The breaker shown closed for a moment; its state does not change.
void Ex1_SimAll::MontrerDisjoncteurFerme() {
    Peindre(emplacements::DisjoncteurFerme, PosDisjoncteurX, PosDisjoncteurY);
    PosSymboleDisjX = OrigineX + 420;
    PosSymboleDisjY = OrigineY + 950;
    Peindre(emplacements::SymboleDisjFerme, PosSymboleDisjX, PosSymboleDisjY);
    script_->Suivante();
}

void Ex1_SimAll::RepeindreDisjoncteur() {
    Peindre(emplacements::Disjoncteur, PosDisjoncteurX, PosDisjoncteurY);
    Peindre(emplacements::Schema, OrigineX, OrigineY);
    Peindre(appareils.DisjGeneralFerme ? emplacements::DisjGeneralFerme : emplacements::DisjGeneralOuvert,
            PosDisjGeneralX, PosDisjGeneralY);
    script_->Suivante();
}

void Ex1_SimAll::DemanderDisjoncteur() {
    Son("Chimes.wav");
    Couleur(Vrok().CouleurConsigne);
    Texte(139);
    DisjoncteurActif = true;
    script_->Suivante();
}

// About 4 s to close the breaker; then a hint, and as long again.
void Ex1_SimAll::AttendreDisjoncteur() {
    ScriptEtapes& s = *script_;
    if (s.Compteur >= 80) {
        s.Compteur = 0;
        s.Aller(IndiceDonne ? 54 : 530);
    } else {
        ++s.Compteur;
        if (DisjoncteurManoeuvre) {
            Son("Sifler.wav");
            Couleur(Vrok().CouleurBravo);
            Texte(140);
            s.Compteur = 0;
            s.Aller(54);
        }
    }
}

void Ex1_SimAll::DonnerIndiceDisjoncteur() {
    Son("Notify.wav");
    Couleur(Vrok().CouleurEnonce);
    Texte(141);
    IndiceDonne = true;
    script_->Aller(52);
}

// The switch.
void Ex1_SimAll::MontrerInterrupteur() {
    PosInterrupteurX = OrigineX + 700;
    PosInterrupteurY = OrigineY + 2200;
    Peindre(emplacements::InterOuvert, PosInterrupteurX, PosInterrupteurY);
    InterrupteurActif = true;
    script_->Suivante();
}

// The text stays for the count, then goes.
void Ex1_SimAll::LaisserLire() {
    if (script_->Compter(60)) Label1->setVisible(false);
}

// About 6 s to close the switch.
void Ex1_SimAll::AttendreInterrupteur() {
    ScriptEtapes& s = *script_;
    if (s.Compteur >= 120) {
        s.Compteur = 0;
        s.Aller(61);
    } else {
        ++s.Compteur;
        if (appareils.InterrupteurFerme) {
            Couleur(Vrok().CouleurBravo);
            Texte(144);
            s.Compteur = 0;
            s.Aller(61);
        }
    }
}

// Free study of the installation.
void Ex1_SimAll::PresenterEtudeLibre() {
    Label1->setHeight(Label1->Height() + 400);
    Couleur(Vrok().CouleurEnonce);
    AlignerAGauche();
    Texte(145);
    script_->Suivante();
}

// The bubble "click SUITE" placed beside the face, then the invitation.
void Ex1_SimAll::InviterSuiteBulle() {
    Image3->setVisible(false);
    Image3->setPicture(plat::Picture::Load("CX_ClikSS.gif"));
    Image3->setTop(Picture2->Top());
    Image3->setLeft(Picture2->Left() - Image3->Width() - 20);
    InviterSuite();
}

// SUITE during the bubble goes on at once; the count made so far carries over to step 67.
void Ex1_SimAll::AttendreSuiteBulle() {
    if (Vrok().Suite)
        script_->Aller(660);
    else
        script_->Pause(118);
}

void Ex1_SimAll::AttendreSuiteSansBulle() {
    Image3->setVisible(false);
    if (Vrok().Suite)
        script_->Aller(660);
    else
        script_->AttendreStagiaire();
}

// ---------------------------------------------------------------- question 6: the voltage between phase and earth

void Ex1_SimAll::MontrerTension() {
    Image3->setVisible(false);
    PosTensionX = OrigineX + 1360;
    PosTensionY = OrigineY - 1200;
    Peindre(emplacements::Tension, PosTensionX, PosTensionY);
    Label1->setVisible(false);
    Bip();
    script_->Aller(67);
}

void Ex1_SimAll::PreparerMesure() {
    Couleur(Vrok().CouleurConsigne);
    Texte(146);
    Label1->setVisible(true);
    DisjGeneralActif = false;
    if (!appareils.DisjGeneralFerme) FermerDisjGeneral();
    script_->Suivante();
}

void Ex1_SimAll::OuvrirDisjoncteurEtude() {
    DisjoncteurActif = false;
    OuvrirDisjoncteur();
    script_->Suivante();
}

void Ex1_SimAll::OuvrirInterrupteurEtude() {
    OuvrirInterrupteur();
    script_->Suivante();
}

void Ex1_SimAll::PoserQuestion6() {
    M_Vrok2& v = Vrok();
    if (appareils.DisjGeneralFerme) OuvrirDisjGeneral();
    Bip();
    Couleur(v.CouleurQuestion);
    Texte(147);
    v.TabImages[emplacements::Tension] = plat::Picture::Load("CX_220v2.gif");
    points().gagnes = 0;
    script_->Suivante();
}

void Ex1_SimAll::DecalerTension() {
    PosTensionX += 50;
    Peindre(emplacements::Tension, PosTensionX, PosTensionY);
    script_->Suivante();
}

void Ex1_SimAll::InviterValider() {
    AfficherValidez();
    script_->Suivante();
}

// ---------------------------------------------------------------- the measurement

void Ex1_SimAll::DemanderMesure() {
    AlignerAGauche();
    Label1->setHeight(1000);
    Texte(154);
    DisjGeneralActif = true;
    script_->Suivante();
}

void Ex1_SimAll::AttendreMesure() {
    if (!appareils.DisjGeneralFerme) return;
    Peindre(emplacements::Lecture220V, PointMesure1X, PointMesure1Y);
    Bip();
    DisjGeneralActif = false;
    script_->Suivante();
}

// SUITE enabled, the guide pointing at it and its bubble shown again.
void Ex1_SimAll::InviterSuite() {
    ActiverCommande("SUITE");
    Visage(visages::Suite);
    Vrok().Suite = false;
    Image3->setVisible(true);
    script_->Suivante();
}

void Ex1_SimAll::GommerTension() {
    // The voltage pictures are rubbed out, 600 twips at a time from the top.
    PosTensionX += 10;
    Peindre(emplacements::Gomme, PosTensionX, PosTensionY);
    for (int i = 0; i < 3; ++i) {
        PosTensionY += 600;
        Peindre(emplacements::Gomme, PosTensionX, PosTensionY);
    }
    // The last two patches fall on the diagram (the mains supply): it is drawn again, with
    // the devices as they stand, so question 7 has it whole.
    RepeindreSchema();
    Image2->setVisible(false);
    Image3->setVisible(false);
    // The face box takes a picture of its own, in place of the faces painted on it.
    Picture2->Cls();
    Picture2->setPicture(plat::Picture::Load("CX_Visage.bmp"));
    script_->Suivante();
}

void Ex1_SimAll::MontrerSondes() {
    Peindre(emplacements::Lecture0V, PointMesure3X, PointMesure3Y);
    AfficherSondes();
    // Both breakers drawn closed again, whatever they showed.
    Peindre(emplacements::DisjGeneralOuvert, PosDisjGeneralX, PosDisjGeneralY);
    appareils.DisjGeneralFerme = false;
    BasculerDisjGeneral();
    appareils.DisjoncteurFerme = false;
    BasculerDisjoncteur();
    script_->Suivante();
}

// ---------------------------------------------------------------- question 7: the voltage the meter
// shows between the two points, read on its display. Then the trainee may operate the
// switch and light the lamp.

void Ex1_SimAll::PoserQuestion7() {
    M_Vrok2& v = Vrok();
    v.QuestionEnCours = 7;
    Couleur(v.CouleurQuestion);
    Texte(155);
    Label1->setVisible(true);
    InterrupteurActif = false;
    DisjGeneralActif = false;
    if (!appareils.DisjGeneralFerme) FermerDisjGeneral();
    script_->Suivante();
}

void Ex1_SimAll::DemanderAllumer() {
    CacherReponses();
    InterrupteurActif = true;
    Couleur(Vrok().CouleurConsigne);
    Texte(158);
    script_->Suivante();
}

// About 6 s to close the switch, as when it was introduced.
void Ex1_SimAll::AttendreAllumage() {
    ScriptEtapes& s = *script_;
    if (s.Compteur >= 120 || appareils.InterrupteurFerme) {
        s.Compteur = 0;
        s.Suivante();
    } else {
        ++s.Compteur;
    }
}

void Ex1_SimAll::InviterFin() {
    Couleur(Vrok().CouleurEnonce);
    Texte(159);
    InviterSuite();
}

void Ex1_SimAll::AttendreFin() {
    M_Vrok2& v = Vrok();
    if (!v.Suite) return;
    v.Suite = false;
    Image3->setVisible(false);
    InterrupteurActif = false;
    script_->Aller(108);
}

// The meter's leads from its display to the two points of question 7, each ending in a
// probe tip on the conductor.
void Ex1_SimAll::AfficherSondes() {
    struct Cordon {
        PointSchema pointe;
        double departX, departY;  // on the display, from its top-left corner
        QColor couleur;
    };
    const Cordon cordons[] = {
        {kSondePhaseDisjoncteur, 0, 60, kCouleurCordonRouge},
        {kSondePhaseInterrupteur, 120, 250, kCouleurCordonNoir},
    };
    const int epaisseur = Picture1->DrawWidth();
    Picture1->setDrawWidth(2);
    for (const Cordon& c : cordons) {
        const double x = OrigineX + c.pointe.x, y = OrigineY + c.pointe.y;
        Picture1->Line(PointMesure3X + c.departX, PointMesure3Y + c.departY, x, y, c.couleur);
        Picture1->FillBox(x - 45, y - 45, x + 45, y + 45, c.couleur);
    }
    Picture1->setDrawWidth(epaisseur);
}

// The end: the exercise is recorded when question 7 was reached, the wiring exercise
// is requested and the sequencer opens it; this window closes.

// ---------------------------------------------------------------- the tail

void Ex1_SimAll::Queue() {
    Lampe();
    if (BulleAffichee) {
        if (DureeBulle >= 40) {
            Picture1->setToolTipText(QString());
            BulleAffichee = false;
            DureeBulle = 0;
        } else {
            ++DureeBulle;
        }
    }
    EcrirePanneau(13, QString::number(Vrok().QuestionEnCours));
}

exercises::AnimVisage* Ex1_SimAll::AnimationEnCours() {
    switch (AnimationDe(script_->EtapeScript)) {
        case 1: return &CompteurVisage;
        case 2: return &CompteurVisage2;
        default: return nullptr;
    }
}

int Ex1_SimAll::TicsLibres() {
    constexpr int kToujours = 1 << 20;
    const exercises::AnimVisage* a = AnimationEnCours();
    int n = a ? a->TicsMuets() : kToujours;
    if (BulleAffichee) n = std::min(n, std::max(0, 40 - DureeBulle));
    return n;
}

void Ex1_SimAll::Rattraper(int n) {
    if (exercises::AnimVisage* a = AnimationEnCours()) a->Avancer(n);
    if (BulleAffichee) DureeBulle = static_cast<int16_t>(DureeBulle + n);
}

}  // namespace simple_lighting
