#include "exercises/simple_lighting/Ex2_SimAll.h"

#include "exercises/common/Disposition.h"
#include "exercises/common/Guide.h"
#include "exercises/common/Lecon.h"
#include "exercises/simple_lighting/Planche.h"
#include "platform/Pictures.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/DegradeFond.h"
#include "shell/Fiches.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Script.h"

namespace simple_lighting {

using namespace exercises;

using namespace shell;

namespace {

// The pictures this window puts into the shared table at each load; the frame's faces
// (11, 13, 15, 17 to 20) stay.
constexpr ImageDuTableau kImages[] = {
    {shell::images::Dessin, "Cablotrix2.bmp"},
    {visages::Inquiet, "CX_Visage1.bmp"},
    {visages::Sourire, "CX_Visage3.bmp"},
    {visages::Suite, "CX_Visage8.bmp"}};

// The drawing is painted on white; the readings below it lie on that ground too.
const QColor kFondDessin(255, 255, 255);

// The drawing's own devices (the supply's are the kit's).
constexpr Emplacement kInterrupteur{2470, 4950, 255, 330};
constexpr Emplacement kSpot{6780, 2410, 675, 555};

// The short-circuit banner's top: under the drawing, which is 371 pixels high.
constexpr int kHautBandeau = 5900;

// The board is 501 pixels wide: the layout of a screen 630 pixels high holds it whole.
constexpr ConstantesDisposition kDisposition{.hauteurConcue = 9450};

}  // namespace

Ex2_SimAll::Ex2_SimAll() {
    setMdiChild(true);
    setBorderStyle(0);

    Picture1 = CreerDessin(kFondDessin, [this](int b, int s, float x, float y) { Picture1_MouseDown(b, s, x, y); });

    Picture2 = CreerFaceGuide();

    CreerColonne({&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8}, {.taille = 12, .autoSize = true});

    // On the drawing: the terminal zones first, the devices over them (the switch's lever
    // stays operable over the probe picture that later covers it), the short-circuit
    // picture over everything.
    plat::Image** zones[] = {&Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7, &Image8};
    for (int i = 0; i < 8; ++i) {
        plat::Image* z = new plat::Image(Picture1, QStringLiteral("Image%1").arg(i + 1));
        const int T = i + 1;
        z->MouseDown = [this, T](int b, int, float, float) { BorneMouseDown(T, b); };
        *zones[i] = z;
    }
    auto placer = [](plat::Image* im, const Emplacement& p) { im->Move(p.gauche, p.haut, p.largeur, p.hauteur); };
    Image10 = new plat::Image(Picture1, QStringLiteral("Image10"));
    placer(Image10, kTableauDistribution);
    Image10->Click = [this] { Image10_Click(); };
    Image11 = new plat::Image(Picture1, QStringLiteral("Image11"));
    placer(Image11, kDisjoncteurAbonne);
    Image11->Click = [this] { Image11_Click(); };
    Image12 = new plat::Image(Picture1, QStringLiteral("Image12"));
    placer(Image12, kInterrupteur);
    Image12->Click = [this] { Image12_Click(); };
    Image13 = new plat::Image(Picture1, QStringLiteral("Image13"));
    placer(Image13, kSpot);
    Image9 = new plat::Image(Picture1, QStringLiteral("Image9"));
    Image9->setPicture(plat::Picture::Load(QStringLiteral("CX_CourtCircuit.bmp")));
    Image9->setVisible(false);
    // As the instructions say, a right click on the board cancels the terminal pending: on
    // the devices and pictures over the drawing as beside them (their left click is theirs).
    for (plat::Image* im : {Image9, Image10, Image11, Image12, Image13})
        im->MouseDown = [this](int b, int s, float x, float y) {
            if (b == 2) Picture1_MouseDown(b, s, x, y);
        };

    Image14 = addControl<plat::Image>("Image14");
    Image14->setVisible(false);
    Image15 = addControl<plat::Image>("Image15");
    Image15->Move(0, 6825, 480, 480);
    Image15->setVisible(false);
    Image15->Click = [this] { Image15_Click(); };

    // Four rotations (the right answer may stand anywhere), 200 twips under Label2.
    CreerCases(10, QColor(255, 255, 255), ReglageCases{520, 4, 200}, *Picture1, *Label2);

    plat::CommandButton** boutons[] = {&Command1, &Command2, &Command3, &Command4};
    for (int i = 0; i < 4; ++i) {
        plat::CommandButton* b = addControl<plat::CommandButton>(QStringLiteral("Command%1").arg(i + 1));
        b->SetFont("MS Sans Serif", 8, true);
        b->Move(0, 0, 4000, 500);
        b->setVisible(false);
        *boutons[i] = b;
    }
    Command1->Click = [this] { Command1_Click(); };
    Command2->Click = [this] { Command2_Click(); };
    Command3->Click = [this] { Command3_Click(); };
    Command4->Click = [this] { Command4_Click(); };

    DefinirLecon();
    Timer1 = addTimer("Timer1", 1000, true);
    Timer1->onTimer = [this] { Timer1_Timer(); };
    creerCablage();
}

Ex2_SimAll::~Ex2_SimAll() = default;

// ---------------------------------------------------------------- load, activation, unload

void Ex2_SimAll::Form_Load() {
    M_Vrok2& v = Vrok();
    // Opened by the chain only while requested, and not while the frame is closing.
    if (v.Arret || !Demande(Rang())) {
        Unload();
        return;
    }
    DisposerExercice(*this, *Picture1, *Picture2, {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8},
                     kDisposition);
    cases().Aligner(Picture1->Width() + 40);
    Label1->setFontSize(TaillePolice);
    for (plat::Label* l : {Label2, Label4, Label5, Label6}) l->setVisible(false);
    ChargerImages(kImages);

    v.QuestionEnCours = PremiereQuestion(Rang());
    modele.DisjoncteurFerme = true;
    sousTensionDite_ = true;
    // The protective conductor is green-and-yellow: its green, striped yellow as it is drawn.
    CouleurTerre = kVertTerre;
    CouleurNeutre = QBColor(9);
    // One colour per role on every board: the phase red, the lamp return orange.
    CouleurPhase = QColor(255, 0, 0);
    CouleurRetour = QColor(255, 128, 0);
    points().enJeu = 10;
    points().gagnes = 0;

    Image10->Move(kTableauDistribution.gauche, kTableauDistribution.haut);
    Image10->setEnabled(false);
    Image11->setPicture(plat::Picture::Load(QStringLiteral("CX_DisAbo3.bmp")));
    Image12->setEnabled(false);
    Image13->Move(kSpot.gauche, kSpot.haut);
    spot_ = plat::Picture::Load(QStringLiteral("CX_Spot.bmp"));
    for (plat::CommandButton* b : {Command2, Command3, Command4}) b->setHeight(Command1->Height());
    for (plat::CommandButton* b : {Command1, Command2, Command3, Command4}) b->setWidth(Label1->Width());

    // A terminal left pending by an earlier wiring completes no pair here.
    cablage_->Reinitialiser();
    // A press of SUITE or VALIDER left over from an earlier exercise skips no wait.
    OublierCommandes();
}

void Ex2_SimAll::PeindreFond() {
    DegradeFond(*this, degrades::Exercice);
    Picture1->Cls();
    Picture1->PaintPicture(Vrok().TabImages[shell::images::Dessin], 0, 0);
    // The conductors placed so far are part of the drawing.
    cablage_->RetracerFils();
    // The short-circuit banner, centred on the drawing's width under the installation,
    // whole within the drawing and clear of its devices and captions.
    Image9->Move((Picture1->ScaleWidth() - Image9->Width()) / 2, kHautBandeau);
}

void Ex2_SimAll::PreparerLecon() {
    // The trainee's record is not read again from the disk: the one in memory is his, with
    // the unfinished attempt this opening has just taken back, while the disk still holds
    // it; and the settings, shared by every post, may name another post's trainee by now.
    Demande(Rang()) = false;
}

void Ex2_SimAll::Form_Unload(int& Cancel) {
    (void)Cancel;
    Timer1->setEnabled(false);
}

// ---------------------------------------------------------------- the wiring board (Planche.h)

void Ex2_SimAll::creerCablage() {
    cablage_ = std::make_unique<CablageBornes>(
        CablageBornes::Fenetre{.form = this, .dessin = Picture1, .visage = Picture2, .message = Label1, .bandeau = Image9,
                               .finMessage = [this] { FinMessage(); },
                               .finVisage = [this] { Visage(visages::Neutre); }},
        BornesPlanche(), ConducteursPlanche(), PairesPlanche(),
        // In the board's order of colours (CouleurFil).
        std::vector<const QColor*>{&CouleurTerre, &CouleurNeutre, &CouleurPhase, &CouleurRetour}, std::span<const exercises::PageErreur>{},
        // With the power on, the junction box's terminals and whatever the conductors laid
        // join to the phase are live: touching one is held for the script's danger watch.
        CablageBornes::Reglages{.sousTension = [&m = modele](int T) { return m.BorneSousTension(T); }, .couleurTerre = 0});
    CablageBornes& c = *cablage_;
    c.Repondre([this](Evenement e, int n) { Cablage_Reponse(e, n); });
    // The installation reads its conductors from the board, in its order (FilPlanche).
    modele.poses = [&c = cablage_->modele()] { return c.poses(); };
}

// Every outcome as usual.
void Ex2_SimAll::Cablage_Reponse(Evenement e, int) {
    switch (e) {
        case Evenement::ConducteurPose: case Evenement::PaireRefusee: case Evenement::CourtCircuit:
        case Evenement::TerreNeutre: case Evenement::PageErreur: case Evenement::Erreur:
        case Evenement::DejaFait: case Evenement::Danger: case Evenement::Annule:
            RepondreUsuel(*cablage_, points(), Famille::SimpleAllumage, {}, e);
            return;
    }
}

void Ex2_SimAll::BorneMouseDown(int T, int Button) {
    // As the instructions say, the right button cancels the selection.
    if (Button == 2) {
        cablage_->Annuler();
        return;
    }
    cablage_->ClicBorne(T);
}

void Ex2_SimAll::Picture1_MouseDown(int Button, int Shift, float X, float Y) {
    (void)Button, (void)Shift, (void)X, (void)Y;
    cablage_->Annuler();
}

// ---------------------------------------------------------------- helpers

void Ex2_SimAll::Visage(int slot) { cablage_->Visage(slot); }

void Ex2_SimAll::EffacerMessages() {
    exercises::EffacerMessages({Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8});
}

void Ex2_SimAll::AnimVisage() {
    ++CompteurVisage;
    if (CompteurVisage == 10) {
        Visage(visages::Pensif);
        // The tail counts it down in this tick and brings the neutral face back at the next.
        cablage_->CompterVisage(Timer1->Interval());
    } else if (CompteurVisage > 13) {
        CompteurVisage = 0;
    }
}

void Ex2_SimAll::Sourire() { exercises::Sourire(*Picture2); }

}  // namespace simple_lighting
