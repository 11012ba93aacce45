#include "exercises/impulse_relay/Ex6_TelRup2.h"

#include <QCursor>

#include "exercises/common/Cablage.h"
#include "exercises/common/Disposition.h"
#include "exercises/common/Guide.h"
#include "exercises/common/Lecon.h"
#include "exercises/impulse_relay/Presentation.h"
#include "exercises/impulse_relay/Planche.h"
#include "platform/Clock.h"
#include "resources/Bitmaps.h"
#include "shell/CX_Danger.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Script.h"
#include "shell/Sequenceur.h"

namespace impulse_relay {

using namespace shell;

namespace {

// The pictures of the program's resources laid over the drawing, and the relay's coil
// while current flows in it.
constexpr int kPhotoBoutonEnfonce = 107, kPhotoLampeAllumee = 108, kPhotoContactFerme = 109;
const QString kBobineExcitee = QStringLiteral("CX_TelBobine.bmp");
// The guide blinks every 10 s while the lesson waits.
constexpr int kReposMs = 10000;
// The guide's blink: eyes open, then closed.
constexpr int kClinOuvertMs = 2500, kClinFermeMs = 150;

}  // namespace

Ex6_TelRup2::Ex6_TelRup2() : FenetreExercice(Famille::Telerupteur) {
    setMdiChild(true);
    setBorderStyle(0);

    Picture1 = addControl<plat::PictureBox>("Picture1");
    Picture1->setBorderStyle(0);
    Picture1->setBackColor(QColor(255, 255, 255));
    Picture1->setDrawWidth(2);
    Picture1->setEnabled(false);
    Picture1->Click = [this] { Picture1_Click(); };
    Picture1->MouseDown = [this](int Button, int, float, float) { Planche_MouseDown(Button); };

    Picture2 = CreerFaceGuide();
    ClinGuide = std::make_unique<exercises::Clin>(*this, *Picture2);
    CreerColonne({&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9}, kStyleColonne);

    // Its caption beside the arrows: wide enough to read whole.
    B_OK = CreerBoutonSuite(true);
    B_OK->setWidth(2600);

    // Terminals first (the wiring engine places them), the devices over them.
    for (const exercises::Borne& b : kBornes) {
        auto* z = new plat::Image(Picture1, QString::fromLatin1(b.nom));
        const int t = b.numero;
        z->Click = [this, t] { ImageBorne_Click(t); };
        z->MouseDown = [this](int Button, int, float, float) { Planche_MouseDown(Button); };
        Image[static_cast<size_t>(t)] = z;
    }
    const QCursor doigt = Doigt();
    for (int n = ImgDisjAbonne; n <= ImgBobine; ++n) {
        auto* im = new plat::Image(Picture1, QStringLiteral("Image%1").arg(n));
        const PlaceAppareil& p = kAppareils[static_cast<size_t>(n - ImgDisjAbonne)];
        im->Move(p.gauche, p.haut, p.largeur, p.hauteur);
        Image[static_cast<size_t>(n)] = im;
    }
    Image[ImgDisjAbonne]->Click = [this] { Image20_Click(); };
    Image[ImgDisjTableau]->Click = [this] { Image21_Click(); };
    for (int n : {ImgDisjAbonne, ImgDisjTableau, ImgBouton1, ImgBouton2, ImgBouton3}) {
        Image[static_cast<size_t>(n)]->setMouseIcon(doigt);
        Image[static_cast<size_t>(n)]->setMousePointer(99);
    }
    for (int n : {ImgBouton1, ImgBouton2, ImgBouton3}) {
        Image[static_cast<size_t>(n)]->MouseDown = [this, n](int, int, float, float) { Bouton_MouseDown(n); };
        Image[static_cast<size_t>(n)]->MouseUp = [this, n](int, int, float, float) { Bouton_MouseUp(n); };
        Image[static_cast<size_t>(n)]->setEnabled(false);
    }
    Image[ImgBandeau]->setPicture(plat::Picture::Load(QStringLiteral("Fenetres/Ex6_TelRup2_Image25.bmp")));
    Image[ImgBandeau]->setVisible(false);
    // A right press on a device lets the terminal in hand go, as on the board, and works
    // no device.
    exercises::LacherAuBoutonDroit(*Picture1, [this] { cablage_->Annuler(); });

    TimerAnimation = addTimer("TimerAnimation", 1000, true);
    TimerAnimation->onTimer = [this] { TimerAnimation_Timer(); };

    creerCablage();

    // The lesson: its rows, its wait, its own steps bound by name.
    static constexpr exercises::ActionLiee<Ex6_TelRup2> kActions[] = {
        {kDessin, &Ex6_TelRup2::Dessin},
        {kPlanche, &Ex6_TelRup2::Planche},
        {kMessagesBrefs, &Ex6_TelRup2::MessagesBrefs},
        {kMessagesTenus, &Ex6_TelRup2::MessagesTenus},
        {kPoussoirs, &Ex6_TelRup2::Poussoirs},
        {kEtat, &Ex6_TelRup2::Etat},
        {kCouvrir, &Ex6_TelRup2::CouvrirConsignes},
        {kFinCablage, &Ex6_TelRup2::FinCablage},
    };
    static_assert(exercises::ActionMalLiee(kActions, kNombreActions) == -1, "a step bound twice or not at all");
    DeclarerLecon({.etapes = Etapes(), .attente = kAttente}, kActions);
}

Ex6_TelRup2::~Ex6_TelRup2() = default;

// The wiring board, on the tables of Planche.h and the installation's rules, and what the
// window answers to its outcomes.
void Ex6_TelRup2::creerCablage() {
    using exercises::CablageBornes;
    cablage_ = std::make_unique<CablageBornes>(
        CablageBornes::Fenetre{.form = this, .dessin = Picture1, .visage = Picture2, .message = Label1,
                               .bandeau = Image[ImgBandeau], .minuterie = TimerAnimation,
                               .finMessage = [this] { FinMessage(); },
                               .finVisage =
                                   [this] {
                                       PeindreFace(exercises::visages::Neutre);
                                       Vrok().AnimationActive = true;
                                   }},
        kBornes, JugePlanche(installation.regles), kPages,
        // While both breakers are closed every terminal of the installation is live: touching
        // one is answered at once, whatever is pending, by the danger picture.
        CablageBornes::Reglages{.sousTension = [&i = installation](int T) { return i.BorneSousTension(T); },
         .dangerImmediat = true,
         // The incident's message stands alone: the lesson's lines come back after it.
         .avantDanger = [this] { Couvrir(kColonne); },
         .avantCourtCircuit =
             [this] {
                 Vrok().AnimationActive = false;
                 Couvrir(kColonne);
             },
         .style = {.refusDelaiVisageMs = std::nullopt,
                   .refusDelaiMessageMs = std::nullopt,
                   .refusVisageApres = exercises::visages::Attente2,
                   .refusPauseMs = 3800,
                   .dangerMessage = 170,
                   .dangerDelaiMessageMs = 5000,
                   .filSonApresMs = 70,
                   .refusSonApresMs = 50,
                   .courtSonApresMs = 100,
                   // The answers' sounds are heard even while the frame closes.
                   .son = &exercises::SonImmediat}});
    CablageBornes& c = *cablage_;
    c.Repondre([this](exercises::Evenement e, int n) { Cablage_Reponse(e, n); });
    // The installation reads its conductors from the board.
    installation.LirePoses([&m = c.modele()] { return m.poses(); });
}

// The usual answers, but the question is counted on before the conductor is scored, a
// short circuit is noted with nothing staked on it, and a live terminal shows the danger
// picture.
void Ex6_TelRup2::Cablage_Reponse(exercises::Evenement e, int) {
    using exercises::Evenement;
    switch (e) {
        case Evenement::Danger: cablage_->DangerSousTension(); return;
        case Evenement::ConducteurPose: case Evenement::PaireRefusee: case Evenement::CourtCircuit:
        case Evenement::TerreNeutre: case Evenement::PageErreur: case Evenement::Erreur:
        case Evenement::DejaFait: case Evenement::Annule:
            exercises::RepondreUsuel(*cablage_, points(), Famille::Telerupteur,
                                     {.questionAvantFil = true, .courtCircuitSurQuestion = true}, e);
            return;
    }
}

// ---------------------------------------------------------------- load, activation, unload

void Ex6_TelRup2::Form_Load() {
    M_Vrok2& v = Vrok();
    if (v.Arret || !Demande(Rang())) return;
    exercises::DisposerExercice(*this, *Picture1, *Picture2, {Label1, Label2, Label3, Label4, Label5, Label6, Label7},
                     kDisposition);
    cablage_->CompterMessage(exercises::CablageBornes::kTenu);
    v.QuestionEnCours = PremiereQuestion(Rang());
    etatSuivi_ = false;
    installation.DisjoncteurTableauFerme = true;
    installation.DisjoncteurAbonneFerme = true;
    points().enJeu = 10;
    // A terminal left pending by an earlier wiring completes no pair here.
    cablage_->Reinitialiser();
    OublierCommandes();
}

void Ex6_TelRup2::Form_Unload(int& Cancel) {
    (void)Cancel;
    Demande(Rang()) = false;
    TimerAnimation->setEnabled(false);
    ClinGuide->Arreter();
    plat::UnloadIfLoaded<CX_Danger>();
}

// ---------------------------------------------------------------- the board

void Ex6_TelRup2::ImageBorne_Click(int t) { cablage_->ClicBorne(t); }

void Ex6_TelRup2::Planche_MouseDown(int Button) {
    if (Button == 2) cablage_->Annuler();
}

void Ex6_TelRup2::Picture1_Click() { cablage_->Annuler(); }

// ---------------------------------------------------------------- test: breakers, buttons, relay

void Ex6_TelRup2::MontrerAppareils() {
    const auto montrer = [this](int slot, bool oui, const plat::Picture& p) {
        Image[static_cast<size_t>(slot)]->setPicture(oui ? p : plat::Picture());
    };
    montrer(ImgLampe1, installation.LampeAllumee(0), LoadResPicture(kPhotoLampeAllumee));
    montrer(ImgLampe2, installation.LampeAllumee(1), LoadResPicture(kPhotoLampeAllumee));
    montrer(ImgContact, installation.relais.ContactFerme(), LoadResPicture(kPhotoContactFerme));
    montrer(ImgBobine, installation.BobineExcitee(), plat::Picture::Load(kBobineExcitee));
}

void Ex6_TelRup2::Image20_Click() {
    installation.BasculerDisjoncteurAbonne();
    const bool ferme = installation.DisjoncteurAbonneFerme;
    Image[ImgDisjAbonne]->setPicture(ferme ? plat::Picture::Load(QStringLiteral("CX_TelDisAbo.bmp")) : plat::Picture());
    MontrerAppareils();
    exercises::Son("Declenche.wav");
    if (etatSuivi_) DireEtat();
}

void Ex6_TelRup2::Image21_Click() {
    installation.BasculerDisjoncteurTableau();
    const bool ferme = installation.DisjoncteurTableauFerme;
    Image[ImgDisjTableau]->setPicture(ferme ? plat::Picture() : plat::Picture::Load(QStringLiteral("CX_TelTabGen.bmp")));
    MontrerAppareils();
    exercises::Son("Declenche.wav");
    if (etatSuivi_) DireEtat();
}

void Ex6_TelRup2::Bouton_MouseDown(int n) {
    Image[static_cast<size_t>(n)]->setPicture(LoadResPicture(kPhotoBoutonEnfonce));
    const bool impulsion = installation.Appuyer(n - ImgBouton1);
    MontrerAppareils();
    if (impulsion) exercises::Son("Declenche.wav");
}

void Ex6_TelRup2::Bouton_MouseUp(int n) {
    Image[static_cast<size_t>(n)]->setPicture(plat::Picture());
    installation.Relacher(n - ImgBouton1);
    MontrerAppareils();
}

// ---------------------------------------------------------------- incidents, timer, faces

void Ex6_TelRup2::TimerAnimation_Timer() {
    M_Vrok2& v = Vrok();
    if (v.Arret || v.Utilisateur.EtapeParcours != 6) return;
    // The rest between two blinks counts once a blink is over.
    if (v.AnimationActive && !ClinGuide->EnCours() && (ReposMs += TimerAnimation->Interval()) >= kReposMs) {
        ReposMs = 0;
        Cligner();
    }
    using exercises::CablageBornes;
    CablageBornes& c = *cablage_;
    const int ms = TimerAnimation->Interval();
    if (c.EcoulerMessage(ms)) {
        FinMessage();
        c.CompterMessage(CablageBornes::kTenu);
    }
    if (c.EcoulerVisage(ms)) {
        PeindreFace(exercises::visages::Neutre);
        v.AnimationActive = true;
    }
    c.EcoulerBandeau(ms);
    EcrirePanneau(13, QString::number(v.QuestionEnCours));
}

// A blink while the animation is on: it stops where it is when the animation stops or
// FERMER is answered.
bool Ex6_TelRup2::Cligner() {
    M_Vrok2& v = Vrok();
    if (v.Arret || !v.AnimationActive) return false;
    ClinGuide->Lancer(kClinOuvertMs, kClinFermeMs, [&v] { return !v.Arret && v.AnimationActive; });
    return true;
}

// The lesson's own blink: the reader waits for its end.
void Ex6_TelRup2::Clignement() {
    if (Cligner()) exercises::Attendre([this] { return !ClinGuide->EnCours(); });
}

}  // namespace impulse_relay
