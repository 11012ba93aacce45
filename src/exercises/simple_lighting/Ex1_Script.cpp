// The lesson of the simple-lighting study: rows read in order by the window base, each
// holding one beat of the guide (50 ms) once done; what no row can say is one of the
// window's named steps, a few lines each. Timer1 runs the window's tail beside it.
#include <QApplication>

#include <algorithm>
#include <iterator>
#include <utility>

#include "exercises/common/Disposition.h"
#include "exercises/common/Guide.h"
#include "exercises/common/Lecon.h"
#include "exercises/simple_lighting/Ex1_Appareils.h"
#include "exercises/simple_lighting/Ex1_SimAll.h"
#include "platform/Clock.h"
#include "platform/Pictures.h"
#include "shell/Cablotrix.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"

using namespace shell;

namespace simple_lighting {

using namespace exercises;

namespace {

// The guide's animation that the row of a step runs at each tick of the tail:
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
constexpr int8_t kCentre = 2, kGauche = 0, kSans = -1;
using M = Ex1_SimAll;

// The guide's beat: every row holds it once done.
constexpr int kBattement = 50;
// The "220 V" picture stays 2 s; SUITE pressed while the bubble showed takes the time
// since the bubble went up off it (the bubble's wait began a beat after it).
constexpr int kTension = 2000;

// The window's own steps, as the Action and Repeter rows name them (bound by name below).
enum ActionLecon : int {
    kArriveeGuide, kGlisserSchema, kMontrerCochez, kMontrerValidezBarre, kSourire, kInviterCliquer,
    kEffacerCliquez, kMontrerDisjGeneral, kMontrerAppui, kAmenerDisjoncteur, kGlisserDisjoncteur,
    kMontrerDisjoncteurFerme, kRepeindreDisjoncteur, kArmerDisjoncteur, kMontrerInterrupteur, kInviterSuiteBulle,
    kMontrerTension, kPreparerMesure, kOuvrirDisjoncteurEtude, kOuvrirInterrupteurEtude, kPreparerQuestion6,
    kDecalerTension, kInviterValider, kArmerDisjGeneral, kLireMesure, kInviterSuite, kGommerTension, kMontrerSondes,
    kPreparerQuestion7, kArmerInterrupteur, kTerminer,
    kNombreActions
};

// The window's tests, as the Attendre and Repeter rows name them (TestLecon).
enum TestEtude : int {
    kSchemaEnRoute = 1,      // the diagram has not reached its place
    kDisjoncteurEnRoute,     // nor the divisional breaker
    kDisjoncteurManoeuvre,   // the trainee has closed the divisional breaker
    kInterrupteurFerme,
    kDisjGeneralFerme,
    kSuite,                  // SUITE pressed (the press taken)
    kTensionVue,             // the "220 V" picture's time, counted from the bubble
};

// The lesson, top to bottom. The labels are the study's step numbers, which the guide's
// animations, the waits' rests and the tests know.
constexpr Etape kEtapes[] = {
    // -- the guide arrives, the drawing slides in
    Pause(0, 1000), Action(1, kArriveeGuide), Pause(2, 1000), Numero(3, T(0, 115, C::Enonce, Place::Titre)),
    Pause(4, 1000), Numero(5, Repeter(kGlisserSchema, kSchemaEnRoute)), Masquer(6, M::kLabel1, 2000),
    // -- question 1: the neutral terminal
    Numero(7, Visage(RemiseAZero(Q(0, 116, 1)), visages::Ouvert)), Reponse(8, -1, 10),
    Texte(9, 11, 130, C::Bravo, kCentre, visages::Sourire),
    {.numero = 10, .op = Op::Texte, .duree = 450, .texte = 120, .couleur = C::Erreur, .visage = visages::Inquiet},
    Pause(11, 1000), Texte(12, -1, 0, C::Inchangee, kSans, visages::Neutre), Pause(120, 1000),
    // -- question 2: the lamp
    Question(121, -1, 118, kCentre, 2, true), Reponse(13, -1, 15), Texte(14, 16, 119, C::Bravo, kCentre, visages::Neutre),
    Texte(15, -1, 120, C::Erreur, kSans, visages::Inquiet), Pause(16, 2000),
    Texte(17, -1, 0, C::Inchangee, kSans, visages::Ouvert), Pause(170, 2000),
    // -- question 3: what a lamp is
    Numero(171, RemiseAZero(Aligne(Q(0, 121, 3), kGauche))), Pause(19, 1000), Cases(20, 122, 123, 124, 125), Pause(21, 2000),
    Action(22, kMontrerCochez), Pause(23, 2000), Masquer(24, M::kImage1, 500), Action(25, kMontrerValidezBarre),
    {.numero = 26, .op = Op::Verdict, .suivante = 29, .siFaux = 27, .texte = 127, .texteFaux = 126, .masque = M::kImage1},
    Masquer(27, M::kCases, 1950), Numero(28, {.op = Op::Texte, .texte = 128, .couleur = C::Enonce, .visage = visages::Neutre}),
    Masquer(29, M::kCases, 3000),
    // -- question 4: the breaker
    Numero(30, Aligne(Q(0, 129, 4), kCentre)), Reponse(31, -1, 33), Texte(32, 34, 130, C::Bravo), Texte(33, -1, 131, C::Erreur),
    Pause(34, 3450),
    // -- question 5: the switch
    Question(35, -1, 132, kSans, 5, false), Reponse(36, -1, 38), Numero(37, Enchaine(T(0, 133, C::Bravo, Place::Garde))),
    {.op = Op::Action, .suivante = 39, .action = kSourire}, Texte(38, -1, 134, C::Erreur), Pause(39, 3000),
    // -- free study of the diagram, then the general breaker
    Numero(40, Aligne(Q(0, 135, 6, C::Enonce), kGauche)), Pause(41, 6000), Action(42, kInviterCliquer), Numero(43, AttendreQue(kSuite)),
    Action(430, kEffacerCliquez), Pause(431, 1000), Action(432, kMontrerDisjGeneral), Pause(433, 1000),
    Numero(434, T(0, 136, Place::Garde)), Pause(435, 2500), Numero(436, {.op = Op::Texte, .label = 2, .texte = 137, .place = Place::Colonne}),
    Pause(437, 4000), Action(438, kMontrerAppui), Pause(439, 3000), Masquer(440, M::kLabel1 | M::kLabel2),
    Pause(441, 3000), Masquer(442, M::kImage1), Pause(443, 3000),
    // -- the divisional breaker slides in; about 4 s to close it, then a hint and as long again:
    // the hint stays until the trainee closes the breaker or the wait ends
    Enchaine(Action(444, kAmenerDisjoncteur)), Aligne(T(0, 138, C::Consigne, Place::Garde), kCentre), Pause(45, 2000),
    Numero(46, Repeter(kGlisserDisjoncteur, kDisjoncteurEnRoute)), Pause(47, 1000), Action(48, kMontrerDisjoncteurFerme),
    Pause(49, 2000), Action(50, kRepeindreDisjoncteur), Pause(51, 1000),
    Action(52, kArmerDisjoncteur), AvecSon(T(0, 139, C::Consigne, Place::Garde), "Chimes.wav"),
    Numero(53, Vers(531, AttendreQue(kDisjoncteurManoeuvre, 4000))), Numero(530, AvecSon(T(0, 141, C::Enonce, Place::Garde), "Notify.wav")),
    Numero(53, AttendreQue(kDisjoncteurManoeuvre, 4000, 0, 54)), Numero(531, AvecSon(T(0, 140, C::Bravo, Place::Garde), "Sifler.wav")),
    Pause(54, 3000), Texte(55, -1, 142, C::Enonce), Pause(56, 2000),
    // -- the switch: its text stays 3 s; about 6 s to close it
    Action(57, kMontrerInterrupteur), Pause(58, 3000 - kBattement), Masquer(58, M::kLabel1),
    Texte(59, -1, 143, C::Consigne), Numero(60, AttendreQue(kInterrupteurFerme, 6000, 0, 61)), T(0, 144, C::Bravo, Place::Garde),
    Pause(61, 3000), Numero(62, Aligne(T(0, 145, C::Enonce, Place::Garde), kGauche)), Pause(63, 9000),
    // -- question 6: the voltage between phase and earth, SUITE awaited beside the bubble for a while:
    // pressed in time (661), the "220 V" picture's time counts from the bubble; pressed later
    // (660), it is a pause of its own
    Action(64, kInviterSuiteBulle), Numero(65, Vers(661, AttendreQue(kSuite, 5900))),
    Enchaine(Masquer(66, M::kImage3)), Numero(66, AttendreQue(kSuite)), Action(660, kMontrerTension),
    Vers(68, Pause(67, kTension)),
    Action(661, kMontrerTension), Numero(67, AttendreQue(kTensionVue, kTension)),
    Numero(68, Enchaine(T(0, 146, C::Consigne, Place::Garde))), A(kPreparerMesure), Pause(69, 4000),
    Action(70, kOuvrirDisjoncteurEtude), Pause(71, 3000), Action(72, kOuvrirInterrupteurEtude), Pause(73, 3000),
    Enchaine(Action(74, kPreparerQuestion6)), RemiseAZero(Q(0, 147, 6)), Pause(75, 2000), Action(76, kDecalerTension),
    Pause(77, 1000), Cases(78, 148, 149, 150, 151), Pause(79, 3000), Action(80, kInviterValider),
    {.numero = 81, .op = Op::Verdict, .siVide = 80, .texte = 153, .texteFaux = 152, .page = "CX_Inf1.rtf",
     .masque = M::kImage2},
    // -- the measurement
    Pause(82, 2000), Numero(83, Enchaine(Aligne(T(0, 154, Place::Garde), kGauche))), A(kArmerDisjGeneral),
    Numero(84, Enchaine(AttendreQue(kDisjGeneralFerme))), A(kLireMesure), Pause(85, 3000), Masquer(86, M::kCases | M::kLabel1),
    Pause(87, 3000), Action(88, kInviterSuite), Numero(89, AttendreQue(kSuite)), Action(90, kGommerTension),
    Pause(91, 1000), Action(92, kMontrerSondes), Pause(93, 1000),
    // -- question 7, then the lamp lit as the trainee wishes (about 6 s)
    Numero(94, Enchaine(Q(0, 155, 7))), A(kPreparerQuestion7), Pause(95, 2000), Cases(96, 150, 148, 156, 151, true),
    Pause(97, 3000), Action(98, kInviterValider),
    // All or nothing: the right box alone wins the stake.
    {.numero = 99, .op = Op::Verdict, .siVide = 98, .texte = 153, .texteFaux = 157, .masque = M::kImage2,
     .toutOuRien = true},
    Pause(100, 2000), Enchaine(Masquer(101, M::kCases)), Enchaine(A(kArmerInterrupteur)), T(0, 158, C::Consigne, Place::Garde),
    Numero(102, AttendreQue(kInterrupteurFerme, 6000)), Pause(103, 3000), Numero(104, Enchaine(T(0, 159, C::Enonce, Place::Garde))),
    A(kInviterSuite), Numero(105, Enchaine(AttendreQue(kSuite))), A(kTerminer), Fin(108),
};
// Every label a row names (to go to, or to count from) is borne by one row; the other
// labels may repeat (53, 58, 66, 67: they key the guide's faces and the tests' hooks).
static_assert(RenvoiFaux(kEtapes) == -1, "a row names a label that not exactly one row bears");

// How the message line is laid for the rows that change it (before their text).
struct MiseEnPage {
    int16_t etape;
    int hauteur;    // twips: the height, or what is added to it
    bool ajoutee;   // the height is added to the label's
    double taille;  // the font's size (0: kept)
};
constexpr MiseEnPage kMiseEnPage[] = {
    {7, 2000, true, 0},   {171, 800, false, 0}, {28, 100, true, 18},   {30, 0, true, TaillePolice},
    {40, 700, true, 0},   {434, 1100, false, 0}, {62, 400, true, 0},   {83, 1000, false, 0},
};
static_assert(LabelAbsent(kEtapes, kMiseEnPage, &MiseEnPage::etape) == -1, "a layout keyed on a label no row bears");
static_assert(LabelAbsent(kEtapes, kAnimations, &AnimationEtape::etape) == -1,
              "a face keyed on a label no row bears");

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

void Ex1_SimAll::DeclarerLeconEtude() {
    static constexpr ActionLiee<M> kActions[] = {
        {kArriveeGuide, &M::ArriveeGuide},
        {kGlisserSchema, &M::GlisserSchema},
        {kMontrerCochez, &M::MontrerCochez},
        {kMontrerValidezBarre, &M::MontrerValidezBarre},
        {kSourire, &M::Sourire},
        {kInviterCliquer, &M::InviterCliquer},
        {kEffacerCliquez, &M::EffacerCliquez},
        {kMontrerDisjGeneral, &M::MontrerDisjGeneral},
        {kMontrerAppui, &M::MontrerAppui},
        {kAmenerDisjoncteur, &M::AmenerDisjoncteur},
        {kGlisserDisjoncteur, &M::GlisserDisjoncteur},
        {kMontrerDisjoncteurFerme, &M::MontrerDisjoncteurFerme},
        {kRepeindreDisjoncteur, &M::RepeindreDisjoncteur},
        {kArmerDisjoncteur, &M::ArmerDisjoncteur},
        {kMontrerInterrupteur, &M::MontrerInterrupteur},
        {kInviterSuiteBulle, &M::InviterSuiteBulle},
        {kMontrerTension, &M::MontrerTension},
        {kPreparerMesure, &M::PreparerMesure},
        {kOuvrirDisjoncteurEtude, &M::OuvrirDisjoncteurEtude},
        {kOuvrirInterrupteurEtude, &M::OuvrirInterrupteurEtude},
        {kPreparerQuestion6, &M::PreparerQuestion6},
        {kDecalerTension, &M::DecalerTension},
        {kInviterValider, &M::InviterValider},
        {kArmerDisjGeneral, &M::ArmerDisjGeneral},
        {kLireMesure, &M::LireMesure},
        {kInviterSuite, &M::InviterSuite},
        {kGommerTension, &M::GommerTension},
        {kMontrerSondes, &M::MontrerSondes},
        {kPreparerQuestion7, &M::PreparerQuestion7},
        {kArmerInterrupteur, &M::ArmerInterrupteur},
        {kTerminer, &M::Terminer},
    };
    static_assert(ActionMalLiee(kActions, kNombreActions) == -1, "a step bound twice or not at all");
    DeclarerLecon({.etapes = kEtapes, .attente = {}, .premiereQuestion = -1, .battement = kBattement}, kActions);
}

bool Ex1_SimAll::TestLecon(int n) {
    M_Vrok2& v = Vrok();
    switch (n) {
        case kSchemaEnRoute: return OrigineX < 1611;
        case kDisjoncteurEnRoute: return PosDisjoncteurX < 700;
        case kDisjoncteurManoeuvre: return DisjoncteurManoeuvre;
        case kInterrupteurFerme: return appareils.InterrupteurFerme;
        case kDisjGeneralFerme: return appareils.DisjGeneralFerme;
        case kSuite:
            if (!v.Suite) return false;
            v.Suite = false;
            return true;
        case kTensionVue:
            return plat::TicksSince(DebutInvitation) >= static_cast<uint32_t>(kTension + 3 * kBattement);
        default: return false;
    }
}

void Ex1_SimAll::PlacerLigne(const exercises::Etape& e, plat::Label& L) {
    if (e.place == Place::Titre) {
        // The first text: the column's width, centred beside the drawing.
        L.setWidth(Width() - Picture1->Width() - 300);
        L.setLeft(Picture1->Width() + DemiEntier(Width() - (Picture1->Width() + L.Width())));
        L.setTop(1800);
    } else if (e.place == Place::Colonne) {
        // Under the message line, as wide, in the study's size.
        L.setFontSize(TaillePolice);
        L.setFontBold(false);
        L.Move(Label1->Left(), Label1->Top() + Label1->Height() + 100, Label1->Width(), L.Height());
    }
    for (const MiseEnPage& m : kMiseEnPage) {
        if (m.etape != e.numero) continue;
        if (m.taille > 0) L.setFontSize(m.taille);
        if (m.hauteur != 0 || !m.ajoutee) L.setHeight(m.ajoutee ? L.Height() + m.hauteur : m.hauteur);
    }
}

void Ex1_SimAll::Masquer(uint32_t masque) {
    if (masque & kCases) CacherReponses();
    const std::pair<uint32_t, plat::Control*> controles[] = {
        {kLabel1, Label1}, {kLabel2, Label2}, {kImage1, Image1}, {kImage2, Image2}, {kImage3, Image3}};
    for (const auto& [bit, controle] : controles)
        if (masque & bit) controle->widget()->setVisible(false);
}

void Ex1_SimAll::ApresVerdict(const exercises::Etape& e, bool juste) {
    // A wrong answer to question 6 offers its page: the info icon, the thoughtful look anew.
    if (juste || !e.page) return;
    CompteurVisage.compteur = 0;
    AfficherInfo();
}

// ---------------------------------------------------------------- introduction, questions 1 to 5

void Ex1_SimAll::ArriveeGuide() {
    Son("Chimes.wav");
    Visage(visages::Neutre);
    Picture2->setVisible(true);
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
    }
    Peindre(emplacements::Schema, OrigineX, OrigineY);
}

void Ex1_SimAll::MontrerCochez() {
    Image1->setPicture(plat::Picture::Load("CX_cochez.gif"));
    Image1->setTop(Label1->Top() + Label1->Height() + 140);
    Image1->setLeft(Shape1->Left() - Image1->Width());
    Image1->setVisible(true);
}

void Ex1_SimAll::MontrerValidezBarre() {
    Image1->setPicture(plat::Picture::Load("CX_validez.gif"));
    Image1->setTop(100);
    // 1860 twips from the left edge of the frame's client area.
    Image1->setLeft(1860 - Left());
    Image1->setVisible(true);
    ActiverCommande("VALIDER");
}

// ---------------------------------------------------------------- the devices

void Ex1_SimAll::InviterCliquer() {
    ActiverCommande("SUITE");
    Vrok().Suite = false;
    PosCliquezX = 40;
    PosCliquezY = 100;
    Peindre(emplacements::Cliquez, PosCliquezX, PosCliquezY);
}

void Ex1_SimAll::EffacerCliquez() { Peindre(emplacements::Gomme, PosCliquezX, PosCliquezY); }

// The general breaker.
void Ex1_SimAll::MontrerDisjGeneral() {
    PosDisjGeneralX = OrigineX + 670;
    PosDisjGeneralY = OrigineY - 1730;
    Peindre(emplacements::DisjGeneralOuvert, PosDisjGeneralX, PosDisjGeneralY);
    DisjGeneralActif = true;
    Label1->setVisible(false);
}

void Ex1_SimAll::MontrerAppui() {
    Image1->setLeft(3121);
    Image1->setTop(511);
    Image1->setPicture(plat::Picture::Load("CX_AppSurBouton.gif"));
    Image1->setVisible(true);
}

// The divisional breaker, from the left of the drawing.
void Ex1_SimAll::AmenerDisjoncteur() {
    PosDisjoncteurX = OrigineX - 1520;
    PosDisjoncteurY = OrigineY + 200;
}

void Ex1_SimAll::GlisserDisjoncteur() {
    if (PosDisjoncteurX < 700) PosDisjoncteurX += 13;
    Peindre(emplacements::Disjoncteur, PosDisjoncteurX, PosDisjoncteurY);
}

// The breaker shown closed for a moment; its state does not change.
void Ex1_SimAll::MontrerDisjoncteurFerme() {
    Peindre(emplacements::DisjoncteurFerme, PosDisjoncteurX, PosDisjoncteurY);
    PosSymboleDisjX = OrigineX + 420;
    PosSymboleDisjY = OrigineY + 950;
    Peindre(emplacements::SymboleDisjFerme, PosSymboleDisjX, PosSymboleDisjY);
}

void Ex1_SimAll::RepeindreDisjoncteur() {
    Peindre(emplacements::Disjoncteur, PosDisjoncteurX, PosDisjoncteurY);
    Peindre(emplacements::Schema, OrigineX, OrigineY);
    Peindre(appareils.DisjGeneralFerme ? emplacements::DisjGeneralFerme : emplacements::DisjGeneralOuvert,
            PosDisjGeneralX, PosDisjGeneralY);
}

// The trainee may operate the divisional breaker from now on.
void Ex1_SimAll::ArmerDisjoncteur() { DisjoncteurActif = true; }

// The switch.
void Ex1_SimAll::MontrerInterrupteur() {
    PosInterrupteurX = OrigineX + 700;
    PosInterrupteurY = OrigineY + 2200;
    Peindre(emplacements::InterOuvert, PosInterrupteurX, PosInterrupteurY);
    InterrupteurActif = true;
}

// The bubble "click SUITE" placed beside the face, then the invitation.
void Ex1_SimAll::InviterSuiteBulle() {
    Image3->setVisible(false);
    Image3->setPicture(plat::Picture::Load("CX_ClikSS.gif"));
    Image3->setTop(Picture2->Top());
    Image3->setLeft(Picture2->Left() - Image3->Width() - 20);
    InviterSuite();
    DebutInvitation = plat::GetTickCount();
}

// ---------------------------------------------------------------- question 6: the voltage between phase and earth

void Ex1_SimAll::MontrerTension() {
    Image3->setVisible(false);
    PosTensionX = OrigineX + 1360;
    PosTensionY = OrigineY - 1200;
    Peindre(emplacements::Tension, PosTensionX, PosTensionY);
    Label1->setVisible(false);
    Bip();
}

void Ex1_SimAll::PreparerMesure() {
    DisjGeneralActif = false;
    if (!appareils.DisjGeneralFerme) FermerDisjGeneral();
}

void Ex1_SimAll::OuvrirDisjoncteurEtude() {
    DisjoncteurActif = false;
    OuvrirDisjoncteur();
}

void Ex1_SimAll::OuvrirInterrupteurEtude() { OuvrirInterrupteur(); }

void Ex1_SimAll::PreparerQuestion6() {
    if (appareils.DisjGeneralFerme) OuvrirDisjGeneral();
    Bip();
    Vrok().TabImages[emplacements::Tension] = plat::Picture::Load("CX_220v2.gif");
}

void Ex1_SimAll::DecalerTension() {
    PosTensionX += 50;
    Peindre(emplacements::Tension, PosTensionX, PosTensionY);
}

void Ex1_SimAll::InviterValider() { AfficherValidez(); }

// ---------------------------------------------------------------- the measurement

void Ex1_SimAll::ArmerDisjGeneral() { DisjGeneralActif = true; }

void Ex1_SimAll::LireMesure() {
    Peindre(emplacements::Lecture220V, PointMesure1X, PointMesure1Y);
    Bip();
    DisjGeneralActif = false;
}

// SUITE enabled, the guide pointing at it and its bubble shown again.
void Ex1_SimAll::InviterSuite() {
    ActiverCommande("SUITE");
    Visage(visages::Suite);
    Vrok().Suite = false;
    Image3->setVisible(true);
}

void Ex1_SimAll::GommerTension() {
    // The voltage pictures are rubbed out by the eraser's patch four times, 600 twips apart
    // from the top, in one stroke: at a scale where 600 twips are not a whole number of
    // pixels, patches stamped one by one leave a row of the pictures between two of them.
    const plat::Picture& gomme = Vrok().TabImages[emplacements::Gomme];
    PosTensionX += 10;
    const double haut = PosTensionY;
    PosTensionY += 3 * 600;
    Picture1->FillBox(PosTensionX, haut, PosTensionX + gomme.widthTwips(), PosTensionY + gomme.heightTwips(),
                      QColor(255, 255, 255));  // the drawing's ground
    // The last two patches fall on the diagram (the mains supply): it is drawn again, with
    // the devices as they stand, so question 7 has it whole.
    RepeindreSchema();
    Image2->setVisible(false);
    Image3->setVisible(false);
    // The face box takes a picture of its own, in place of the faces painted on it.
    Picture2->Cls();
    Picture2->setPicture(plat::Picture::Load("CX_Visage.bmp"));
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
}

// ---------------------------------------------------------------- question 7: the voltage the meter
// shows between the two points, read on its display. Then the trainee may operate the
// switch and light the lamp.

void Ex1_SimAll::PreparerQuestion7() {
    InterrupteurActif = false;
    DisjGeneralActif = false;
    if (!appareils.DisjGeneralFerme) FermerDisjGeneral();
}

void Ex1_SimAll::ArmerInterrupteur() { InterrupteurActif = true; }

// The end: the bubble goes, the switch is no longer live; the end row records the
// exercise (when question 7 was reached) and hands over to the wiring.
void Ex1_SimAll::Terminer() {
    Image3->setVisible(false);
    InterrupteurActif = false;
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
    switch (AnimationDe(EtapeEnCours())) {
        case 1: AnimVisage(); break;
        case 2: AnimVisage2(); break;
        default: break;
    }
    Lampe();
    if (BulleAffichee && plat::TicksSince(DebutBulle) >= static_cast<uint32_t>(kDureeBulle)) {
        Picture1->setToolTipText(QString());
        BulleAffichee = false;
    }
    EcrirePanneau(13, QString::number(Vrok().QuestionEnCours));
}

exercises::AnimVisage* Ex1_SimAll::AnimationEnCours() {
    switch (AnimationDe(EtapeEnCours())) {
        case 1: return &CompteurVisage;
        case 2: return &CompteurVisage2;
        default: return nullptr;
    }
}

// The rows that only look for the trainee's answer: a click question, VALIDER, SUITE.
bool Ex1_SimAll::AttendLeStagiaire() const {
    const Etape* e = LigneEnCours();
    return e && (e->op == Op::Reponse || e->op == Op::Verdict ||
                 (e->op == Op::Attendre && e->test == kSuite && e->duree == 0));
}

int Ex1_SimAll::TicsLibres() {
    constexpr int kToujours = 1 << 20;
    const exercises::AnimVisage* a = AnimationEnCours();
    int n = a ? a->TicsMuets() : kToujours;
    if (BulleAffichee) {
        // The tick that takes the bubble away is the first one 2 s after it came.
        const int reste = kDureeBulle - static_cast<int>(plat::TicksSince(DebutBulle));
        n = std::min(n, std::max(0, (reste + Timer1->Interval() - 1) / Timer1->Interval() - 1));
    }
    return n;
}

void Ex1_SimAll::Rattraper(int n) {
    if (exercises::AnimVisage* a = AnimationEnCours()) a->Avancer(n);
}

}  // namespace simple_lighting
