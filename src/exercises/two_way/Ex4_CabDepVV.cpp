#include "exercises/two_way/Ex4_CabDepVV.h"

#include <algorithm>
#include <iterator>

#include "exercises/common/Disposition.h"
#include "exercises/two_way/Installation.h"
#include "exercises/common/Guide.h"
#include "exercises/common/Lecon.h"
#include "exercises/two_way/BoutonsReponse.h"
#include "exercises/two_way/Planche.h"
#include "platform/Pictures.h"
#include "platform/Services.h"
#include "resources/Bitmaps.h"
#include "shell/CX_Danger.h"
#include "shell/CX_Info.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/M_Vrok2.h"
#include "shell/Script.h"
#include "shell/Son.h"

using namespace shell;

namespace two_way {

using exercises::lignes::Aligne;
using exercises::lignes::T;
using C = exercises::CouleurTexte;

namespace {

// The board is 501 pixels wide: the layout of a screen 630 pixels high holds it.
constexpr exercises::ConstantesDisposition kDisposition{.hauteurConcue = 9450};

// Places on the drawing (twips); the supply's devices are the kit's.
using exercises::Emplacement;
using exercises::kDisjoncteurAbonne;
using exercises::kTableauDistribution;
constexpr Emplacement kLevierG{2460, 4995, 255, 330};
constexpr Emplacement kLevierD{7080, 4995, 255, 330};
constexpr Emplacement kSpot{4980, 2410, 675, 555};
constexpr Emplacement kBandeau{700, 5900, 5775, 870};
// Measurement pictures and their readings.
constexpr Emplacement kMesures[8] = {
    {2550, 350, 1590, 3420}, {2870, 1960, 765, 270},  // junction box
    {4570, 1070, 2430, 2085}, {5880, 1250, 765, 270}, // lamp
    {210, 4740, 2490, 1515}, {390, 4935, 765, 270},   // left travellers
    {4860, 4720, 2490, 1515}, {5040, 4915, 765, 270}, // right travellers
};

// A lever operated: its blade on the commutator's right traveller terminal (at rest, as
// the drawing shows it, on the left one).
constexpr const char* kLevierActionne = "Fenetres/Ex4_CabDepVV_LevierActionne.bmp";

constexpr int kLargeurBouton = 4110;
constexpr int kHautPari = 5985;       // the bet prompt
constexpr int kHautOptions = 6450;    // the bet options, in one row

const QColor kFondDessin(255, 255, 255);

// The troubleshooting's offers, by the string id that captions them (the diagnoses are
// kDiagnostics): a diagnosis straight away, a measurement first, the four places of the
// voltmeter from kPremiereMesure on, and the two commons, which a page answers.
constexpr int kOffreDiagnostic = 183, kOffreMesures = 238, kPremiereMesure = 247, kOffreEntreCommuns = 251;
using E4 = Ex4_CabDepVV;
constexpr Ex4_CabDepVV::MesureOfferte kMesuresOffertes[] = {
    {&E4::Image1, &E4::Image2, "CX_MesTenBoiDerVV.gif", nullptr},
    {&E4::Image3, &E4::Image4, "CX_MesTenSpotVV.gif", nullptr},
    {&E4::Image5, &E4::Image6, "CX_MesTenNavVVg.gif", &E4::ImgVVg_Lev},
    {&E4::Image7, &E4::Image8, "CX_MesTenNavVVg.gif", &E4::ImgVVd_Lev},
};

const Ex4_CabDepVV::MesureOfferte* MesureDe(int offre) {
    const int i = offre - kPremiereMesure;
    return i >= 0 && i < static_cast<int>(std::size(kMesuresOffertes)) ? &kMesuresOffertes[i] : nullptr;
}

// The guide blinks every 10 s while the lesson waits; after four blinks it shows its waiting face.
constexpr int kReposMs = 10000;
// The guide's blink: eyes open, then closed.
constexpr int kClinOuvertMs = 5000, kClinFermeMs = 200;

}  // namespace

// The drawing, the guide's face and its blink, the text column and the continue button.
void Ex4_CabDepVV::CreerCadre() {
    Picture1 = addControl<plat::PictureBox>("Picture1");
    Picture1->setBorderStyle(0);
    Picture1->setBackColor(kFondDessin);
    Picture1->Click = [this] { Picture1_Click(); };
    Picture1->MouseDown = [this](int Button, int Shift, float X, float Y) { Picture1_MouseDown(Button, Shift, X, Y); };
    Picture2 = CreerFaceGuide();
    ClinGuide = std::make_unique<exercises::Clin>(*this, *Picture2);
    // Every text of the column is centred, but the bet prompt's.
    CreerColonne({&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9},
                 {.taille = 12, .gras = true, .couleur = QColor(255, 255, 0), .autoSize = true, .alignement = 2});
    B_OK = CreerBoutonSuite();
}

// The troubleshooting's buttons beside the column and the bet options.
void Ex4_CabDepVV::CreerMenus() {
    // The longest caption holds in two lines.
    CreerBoutonsReponse(*this, {&Command1, &Command2, &Command3, &Command4, &Command5, &Command6}, 8.25,
                        kLargeurBouton, {580, 560, 560, 560, 560, 570});
    Command1->Click = [this] { Command1_Click(); };
    Command2->Click = [this] { Command2_Click(); };
    Command3->Click = [this] { Command3_Click(); };
    Command4->Click = [this] { Command4_Click(); };
    Command5->Click = [this] { Command5_Click(); };
    Command6->Click = [this] { Command6_Click(); };

    plat::OptionButton** options[] = {&Option10p, &Option20p, &Option30p};
    const char* legendes[] = {"10 points", "20 points", "30 points"};
    for (int i = 0; i < 3; ++i) {
        auto* o = addControl<plat::OptionButton>(QStringLiteral("Option%1p").arg((i + 1) * 10));
        o->SetFont("MS Sans Serif", 8.25, true);
        o->setForeColor(QColor(255, 255, 255));
        o->setCaption(QString::fromLatin1(legendes[i]));
        // Wide enough for "60 points" with its round button.
        o->Move(0, kHautOptions, 1400, 350);
        o->setMouseIcon(plat::HandCursor());
        o->setMousePointer(99);
        o->setVisible(false);
        *options[i] = o;
    }
    Option10p->Click = [this] { Option10p_Click(); };
    Option20p->Click = [this] { Option20p_Click(); };
    Option30p->Click = [this] { Option30p_Click(); };
}

void Ex4_CabDepVV::CreerDessin() {
    // On the drawing, back to front: measurement pictures with their readings, the
    // terminals, the devices, the short-circuit banner.
    auto image = [this](const char* nom, const Emplacement& p) {
        auto* im = new plat::Image(Picture1, QString::fromLatin1(nom));
        im->Move(p.gauche, p.haut, p.largeur, p.hauteur);
        return im;
    };
    plat::Image** mesures[] = {&Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7, &Image8};
    for (int i = 0; i < 8; ++i) {
        *mesures[i] = image(qPrintable(QStringLiteral("Image%1").arg(i + 1)), kMesures[i]);
        (*mesures[i])->setVisible(false);
    }
    plat::Image** zones[] = {&ImgBD_P, &ImgBD_N, &ImgBD_T, &ImgVVg_C, &ImgVVg_Ng, &ImgVVg_Nd,
                             &ImgVVd_C, &ImgVVd_Ng, &ImgVVd_Nd, &ImgSp_P, &ImgSp_N, &ImgSp_T};
    for (int i = 0; i < kNombreBornes; ++i) {
        const exercises::Borne& b = BornesVV()[static_cast<size_t>(i)];
        auto* z = new plat::Image(Picture1, QString::fromLatin1(b.nom));
        const int T = b.numero;
        z->MouseDown = [this, T](int Button, int, float, float) { BorneMouseDown(T, Button); };
        *zones[i] = z;
    }
    auto appareil = [&](const char* nom, const Emplacement& p, std::function<void()> clic) {
        plat::Image* im = image(nom, p);
        im->setMouseIcon(plat::HandCursor());
        im->setMousePointer(99);
        im->Click = std::move(clic);
        return im;
    };
    ImgDG = appareil("ImgDG", kDisjoncteurAbonne, [this] { ImgDG_Click(); });
    ImgTab = appareil("ImgTab", kTableauDistribution, [this] { ImgTab_Click(); });
    ImgVVg_Lev = appareil("ImgVVg_Lev", kLevierG, [this] { ImgVVg_Lev_Click(); });
    ImgVVd_Lev = appareil("ImgVVd_Lev", kLevierD, [this] { ImgVVd_Lev_Click(); });
    ImgSpot = image("ImgSpot", kSpot);
    ImgCourtCircuit = image("ImgCourtCircuit", kBandeau);
    ImgCourtCircuit->setPicture(plat::Picture::Load(QStringLiteral("Fenetres/Ex4_CabDepVV_ImgCourtCircuit.bmp")));
    ImgCourtCircuit->setVisible(false);
    // A right press on a device or a reading lets the terminal in hand go, as on the board.
    exercises::LacherAuBoutonDroit(*Picture1, [this] { cablage_->Annuler(); });
}

// The wiring board over the drawing: its tables, how it answers on this installation, and
// what the window does with its outcomes (the model follows the conductors laid).
void Ex4_CabDepVV::CreerPlanche() {
    using exercises::CablageBornes;
    cablage_ = std::make_unique<CablageBornes>(
        CablageBornes::Fenetre{.form = this, .dessin = Picture1, .visage = Picture2, .message = Label1,
                               .bandeau = ImgCourtCircuit, .finMessage = [this] { FinMessage(); },
                               .finVisage = [this] { Cligner(); }},
        BornesVV(), ConducteursVV(), PairesVV(),
        std::vector<const QColor*>{&CouleurTerre, &CouleurNeutre, &CouleurPhase, &CouleurNavettes, &CouleurRetour},
        PagesVV(),
        CablageBornes::Reglages{.sousTension = [&m = modele](int T) { return m.BorneSousTension(T); },
         .couleurTerre = 0,
         // With both breakers closed every terminal is live: touching one is answered at once.
         .dangerImmediat = true,
         // A conductor named by the pair joins those laid only as the installation's rule lets
         // it: refused, it is explained by the page on how a two-way is wired, and nothing is drawn.
         .regle = {.refuse = [&m = modele](int k) { return m.FilRefuse(k); },
                   .peutRefuser = [](int k) { return PeutEtreRefuse(k); },
                   .page = kPageRegle},
         // The danger's message stands alone at the top: the lines it covers come back after it.
         .avantDanger = [this] { Couvrir(exercises::lignes::Bits(1, 2)); },
         // The refusal, the short circuit and the live terminal, each on its line.
         .style = {.refusDelaiVisageMs = 13000, .refusDelaiMessageMs = 5000, .refusVisageApres = 20,
                   .courtDelaiVisageMs = 2000, .courtDelaiBandeauMs = 3000, .courtDelaiMessageMs = 3000,
                   .dangerAvantMs = 1000, .dangerVisage = -1, .dangerDelaiMessageMs = 6000}});
    CablageBornes& c = *cablage_;
    c.Repondre([this](exercises::Evenement e, int n) { Cablage_Reponse(e, n); });
    // The installation reads its conductors from the board.
    modele.LirePoses([&c = cablage_->modele()] { return static_cast<Poses>(c.poses()); });
}

// The usual answers, a miss with nothing at stake recording nothing (so that the question
// it falls under can still be scored when something is staked on it).
void Ex4_CabDepVV::Cablage_Reponse(exercises::Evenement e, int) {
    using exercises::Evenement;
    switch (e) {
        case Evenement::ConducteurPose: case Evenement::PaireRefusee: case Evenement::CourtCircuit:
        case Evenement::TerreNeutre: case Evenement::PageErreur: case Evenement::Erreur:
        case Evenement::DejaFait: case Evenement::Danger: case Evenement::Annule:
            exercises::RepondreUsuel(*cablage_, points(), Famille::VaEtVient, {.manqueSansMiseIgnore = true}, e);
            return;
    }
}

Ex4_CabDepVV::Ex4_CabDepVV() : FenetreExercice(Famille::VaEtVient) {
    setMdiChild(true);
    setBorderStyle(0);

    // The controls, in the order of their creation.
    CreerCadre();
    CreerMenus();
    CreerDessin();
    TimerAnimation = addTimer("TimerAnimation", 1000, true);
    TimerAnimation->onTimer = [this] { TimerAnimation_Timer(); };
    TimerTacheRapide = addTimer(QStringLiteral("TimerTâcheRapide"), 100, true);
    TimerTacheRapide->onTimer = [this] { TimerTacheRapide_Timer(); };

    CreerPlanche();

    // The lesson: its rows, its wait, its own steps bound by name.
    using E = Ex4_CabDepVV;
    static constexpr exercises::ActionLiee<E> kActions[] = {
        {kCablage, &E::Cablage},
        {kEssai, &E::Essai},
        {kSourire, &E::SourireGuide},
        {kReussite, &E::Reussite},
        {kPanne, &E::TirerPanne},
        {kDepannage, &E::Depannage},
        {kPari, &E::Pari},
        {kReponse, &E::Reponse},
    };
    static_assert(exercises::ActionMalLiee(kActions, kNombreActions) == -1, "a step bound twice or not at all");
    DeclarerLecon({.etapes = Etapes(), .attente = {}}, kActions);
}

Ex4_CabDepVV::~Ex4_CabDepVV() = default;

// ---------------------------------------------------------------- load and unload

void Ex4_CabDepVV::Form_Load() {
    M_Vrok2& v = Vrok();
    if (v.Arret) {
        Unload();
        return;
    }
    exercises::DisposerExercice(*this, *Picture1, *Picture2,
                     {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9}, kDisposition);
    const int gauche = Picture1->Width() + (Width() - Picture1->Width() - kLargeurBouton) / 2;
    for (plat::CommandButton* b : {Command1, Command2, Command3, Command4, Command5, Command6}) b->setLeft(gauche);
    Label6->setTop(kHautPari);
    setCouleurEnonce(QBColor(15));
    v.QuestionEnCours = PremiereQuestion(Rang());
    points().enJeu = 10;
    points().gagnes = 0;
    CouleurTerre = QBColor(2);
    CouleurNeutre = QBColor(9);
    CouleurPhase = QColor(255, 0, 0);  // red: the phase, as on every board
    CouleurNavettes = QBColor(5);
    CouleurRetour = QColor(255, 128, 0);  // orange: the lamp return
    modele.LevierGaucheAuRepos();
    etatSuivi_ = false;
    static constexpr ImageDuTableau kImages[] = {
        {images::Sourire, "CX_Visage3.bmp"}, {images::Attente, "CX_Visage9.bmp"}, {images::Attente2, "CX_Visage10.bmp"}};
    ChargerImages(kImages);

    Picture1->setPicture(plat::Picture::Load(QStringLiteral("Fenetres/Ex4_CabDepVV_Picture1.bmp")));
    Picture1->setEnabled(false);
    PeindreFace(exercises::visages::Ouvert);
    ImgTab->Move(kTableauDistribution.gauche, kTableauDistribution.haut);
    ImgDG->setPicture(plat::Picture::Load(QStringLiteral("CX_DisAbo3.bmp")));
    ImgVVg_Lev->setEnabled(false);
    ImgVVd_Lev->setEnabled(false);
    Option10p->Move(Label1->Left(), kHautOptions);
    Option20p->Move(Option10p->Left() + Option10p->Width(), kHautOptions);
    Option30p->Move(Option20p->Left() + Option20p->Width(), kHautOptions);

    // A terminal left pending by an earlier opening completes no pair here.
    cablage_->Reinitialiser();
    OublierCommandes();
}

void Ex4_CabDepVV::Form_Unload(int& Cancel) {
    (void)Cancel;
    Demande(Rang()) = false;
    TimerAnimation->setEnabled(false);
    TimerTacheRapide->setEnabled(false);
    ClinGuide->Arreter();
    cablage_->Reinitialiser();
    // The danger picture of a live terminal goes with the window.
    plat::UnloadIfLoaded<CX_Danger>();
}

// ---------------------------------------------------------------- helpers

std::array<plat::CommandButton*, 6> Ex4_CabDepVV::Boutons() const {
    return {Command1, Command2, Command3, Command4, Command5, Command6};
}

// Button n offers string `id`: its caption shows it, the offer is kept for its click.
void Ex4_CabDepVV::Proposer(int n, int id) {
    offres_[static_cast<size_t>(n)] = id;
    Legender(*Boutons()[static_cast<size_t>(n)], id);
}

void Ex4_CabDepVV::EffacerBoutons() {
    for (plat::CommandButton* b : {Command1, Command2, Command3, Command4, Command5, Command6}) b->setVisible(false);
}

// The blink stops once the exercise is no longer requested.
void Ex4_CabDepVV::Cligner() {
    ClinGuide->Lancer(kClinOuvertMs, kClinFermeMs, [this] { return LeconDemandee(); });
}

// The lesson's own blink: the reader waits for its end.
void Ex4_CabDepVV::Clignement() {
    Cligner();
    exercises::Attendre([this] { return !ClinGuide->EnCours(); });
}

// ---------------------------------------------------------------- terminals and devices

// The board judges the pair (its table, the installation's rule, a live terminal). The
// right button cancels the selection, as on the simple lighting's board.
void Ex4_CabDepVV::BorneMouseDown(int T, int Button) {
    if (Button == 2) {
        cablage_->Annuler();
        return;
    }
    // A conductor is laid only with the power off: the lamp stays as it is.
    cablage_->ClicBorne(T);
}

void Ex4_CabDepVV::Picture1_Click() { cablage_->Annuler(); }

// The left button cancels by the click; the right one at once.
void Ex4_CabDepVV::Picture1_MouseDown(int Button, int Shift, float X, float Y) {
    (void)Shift, (void)X, (void)Y;
    if (Button == 2) cablage_->Annuler();
}

// Each device shows its new position: the subscriber breaker's picture while closed, the
// board's while the supply is cut, the operated lever's while a blade is on Nd.
void Ex4_CabDepVV::ImgDG_Click() {
    modele.BasculerDisjoncteurAbonne();
    ImgDG->setPicture(modele.DisjoncteurAbonneOuvert() ? plat::Picture()
                                                     : plat::Picture::Load(QStringLiteral("CX_DisAbo3.bmp")));
    exercises::Son("Declenche.wav");
    AfficherLampe();
    if (etatSuivi_) DireEtat();
}

void Ex4_CabDepVV::ImgTab_Click() {
    modele.BasculerDisjoncteurTableau();
    ImgTab->setPicture(modele.DisjoncteurTableauOuvert() ? plat::Picture::Load(QStringLiteral("CX_TabGen.bmp"))
                                                       : plat::Picture());
    exercises::Son("Declenche.wav");
    AfficherLampe();
    if (etatSuivi_) DireEtat();
}

void Ex4_CabDepVV::ImgVVg_Lev_Click() {
    exercises::Son("Declenche.wav");
    modele.BasculerLevierGauche();
    ImgVVg_Lev->setPicture(modele.LevierGauche() == 0 ? plat::Picture::Load(QString::fromLatin1(kLevierActionne))
                                                    : plat::Picture());
    AfficherLampe();
}

void Ex4_CabDepVV::ImgVVd_Lev_Click() {
    exercises::Son("Declenche.wav");
    modele.BasculerLevierDroit();
    ImgVVd_Lev->setPicture(modele.LevierDroit() != 0 ? plat::Picture::Load(QString::fromLatin1(kLevierActionne))
                                                   : plat::Picture());
    AfficherLampe();
}

void Ex4_CabDepVV::AfficherLampe() {
    ImgSpot->setPicture(modele.LampeAllumee() ? plat::Picture::Load(QStringLiteral("CX_Spot.bmp")) : plat::Picture());
}

// ---------------------------------------------------------------- timers

// An answer's message over: the lines the lesson shows now are back in its place.
void Ex4_CabDepVV::FinMessage() {
    Label1->setVisible(false);
    RendreColonne();
}

void Ex4_CabDepVV::TimerAnimation_Timer() {
    M_Vrok2& v = Vrok();
    using exercises::CablageBornes;
    CablageBornes& c = *cablage_;
    const int ms = TimerAnimation->Interval();
    // The message and the face, once their countdown has run out, are left as they are
    // until it is set again.
    if (c.EcoulerMessage(ms)) {
        FinMessage();
        c.CompterMessage(CablageBornes::kTenu);
    }
    c.EcoulerBandeau(ms);
    if (c.EcoulerVisage(ms)) {
        Cligner();
        c.CompterVisage(CablageBornes::kTenu);
    }
    // The rest between two blinks counts once a blink is over.
    if (v.AnimationActive && !ClinGuide->EnCours()) {
        if ((ReposMs += TimerAnimation->Interval()) >= kReposMs) {
            ReposMs = 0;
            Cligner();
            ++CompteurClignements;
        } else if (CompteurClignements > 3) {
            PeindreFace(exercises::visages::Attente);
            CompteurClignements = 0;
        }
    }
    if (v.Arret) return;  // the window is closing
    EcrirePanneau(13, QString::number(v.QuestionEnCours));
}

void Ex4_CabDepVV::TimerTacheRapide_Timer() {
    // The voltmeters read the installation once its fault is drawn.
    if (modele.Panne() == SansPanne) return;
    const Lectures l = modele.LecturesVoltmetre();
    // A voltmeter put on the installation always shows what it reads, 220 V or 0 V: a
    // blank display would read as a meter not connected. Nothing shows where none was put.
    const auto afficher = [](plat::Image& lecture, const plat::Image& voltmetre, bool tension) {
        const QString fichier = tension ? res::FichierBitmap(101) : QStringLiteral("CX_Mes0v.bmp");
        if (!lecture.picture().fileName().endsWith(fichier, Qt::CaseInsensitive))
            lecture.setPicture(plat::Picture::Load(fichier));
        lecture.setVisible(voltmetre.Visible());
    };
    afficher(*Image2, *Image1, l.boite);
    afficher(*Image4, *Image3, l.lampe);
    afficher(*Image6, *Image5, l.navettesG);
    afficher(*Image8, *Image7, l.navettesD);
}

// ---------------------------------------------------------------- troubleshooting menus

void Ex4_CabDepVV::Empiler(std::initializer_list<plat::CommandButton*> boutons, int ecartDernier) {
    int haut = Label1->Top() + Label1->Height() + 210;
    size_t i = 0;
    for (plat::CommandButton* b : boutons) {
        if (i + 1 == boutons.size() && i > 0) haut += ecartDernier - 100;
        b->setTop(haut);
        haut += b->Height() + 100;
        ++i;
    }
}

void Ex4_CabDepVV::MenuRacine() {
    Masquer(kColonne);
    EffacerBoutons();
    LigneTexte(T(1, 237, C::Consigne, exercises::Place::Garde));
    Proposer(0, kOffreDiagnostic);
    Proposer(1, kOffreMesures);
    Empiler({Command1, Command2});
    for (plat::CommandButton* b : {Command1, Command2}) {
        b->setEnabled(true);
        b->setVisible(true);
    }
}

void Ex4_CabDepVV::MenuDiagnostic() {
    Masquer(kColonne);
    EffacerBoutons();
    LigneTexte(T(1, 184, exercises::Place::Garde));
    plat::CommandButton* boutons[] = {Command1, Command2, Command3, Command4, Command5};
    for (size_t i = 0; i < 5; ++i) Proposer(static_cast<int>(i), kDiagnostics[i]);
    plat::Randomize();
    const int k = static_cast<int>(3 * plat::Rnd() + 1);
    const auto ordre = OrdreDiagnostics(k);
    int haut = Label1->Top() + Label1->Height() + 210;
    for (int n : ordre) {
        plat::CommandButton* b = boutons[static_cast<size_t>(n)];
        b->setTop(haut);
        haut += b->Height() + 100;
    }
    for (plat::CommandButton* b : boutons) {
        b->setVisible(true);
        b->setEnabled(true);
    }
}

void Ex4_CabDepVV::MenuMesures() {
    Masquer(kColonne);
    EffacerBoutons();
    LigneTexte(T(1, 246, exercises::Place::Garde));
    for (int i = 0; i < 6; ++i) Proposer(i, kPremiereMesure + i);
    Empiler({Command1, Command2, Command3, Command4, Command5, Command6}, 200);
    for (plat::CommandButton* b : {Command1, Command2, Command3, Command4, Command5}) {
        b->setVisible(true);
        b->setEnabled(true);
    }
}

void Ex4_CabDepVV::AfficherPari() {
    LigneTexte(Aligne(T(6, 241, C::Consigne, exercises::Place::Garde), 0));
    paris_ = OptionsPari(DiagnosticDirect == 1);
    plat::OptionButton* options[] = {Option10p, Option20p, Option30p};
    for (size_t i = 0; i < 3; ++i) {
        Legender(*options[i], paris_[i]);
        options[i]->setVisible(true);
    }
}

// The diagnosis given: the others go, the bet panel comes. Whether it is right counts
// when the answer is validated.
void Ex4_CabDepVV::Diagnostic(plat::CommandButton& choisi, int diagnostic) {
    for (plat::CommandButton* b : {Command1, Command2, Command3, Command4, Command5})
        if (b != &choisi) b->setVisible(false);
    AfficherPari();
    DiagnosticChoisi = diagnostic;
    points().gagnes = 0;
}

// The voltmeter put where the measurement offered says: its picture, its reading, the
// lever it covers brought back over it.
void Ex4_CabDepVV::Mesurer(const MesureOfferte& m) {
    plat::Image& mesure = *(this->*m.mesure);
    mesure.setPicture(plat::Picture::Load(QString::fromLatin1(m.fichier)));
    mesure.setVisible(true);
    (this->*m.lecture)->setPicture(LoadResPicture(101));
    Command6->setVisible(true);
    if (m.levier) (this->*m.levier)->ZOrder(0);
}

// A troubleshooting button pressed: what it offers now, as its menu set it.
void Ex4_CabDepVV::Choisir(int n) {
    plat::CommandButton& b = *Boutons()[static_cast<size_t>(n)];
    b.setEnabled(false);
    const int offre = offres_[static_cast<size_t>(n)];
    if (offre == kOffreDiagnostic) {
        DiagnosticDirect = 1;
        MenuDiagnostic();
    } else if (offre == kOffreMesures) {
        MenuMesures();
    } else if (offre == kOffreEntreCommuns) {
        OuvrirInfo({QStringLiteral("CX_Inf16.rtf"), 0.79f, 0.71f});
    } else if (const MesureOfferte* m = MesureDe(offre)) {
        Mesurer(*m);
    } else if (std::find(kDiagnostics.begin(), kDiagnostics.end(), offre) != kDiagnostics.end()) {
        Diagnostic(b, offre);
    }
}

void Ex4_CabDepVV::Command1_Click() { Choisir(0); }

void Ex4_CabDepVV::Command2_Click() { Choisir(1); }

void Ex4_CabDepVV::Command3_Click() { Choisir(2); }

void Ex4_CabDepVV::Command4_Click() { Choisir(3); }

void Ex4_CabDepVV::Command5_Click() { Choisir(4); }

void Ex4_CabDepVV::Command6_Click() {
    Command6->setEnabled(false);
    MenuDiagnostic();
}

// The bets: the option's offer says the stake.
void Ex4_CabDepVV::Option10p_Click() { Miser(0); }

void Ex4_CabDepVV::Option20p_Click() { Miser(1); }

void Ex4_CabDepVV::Option30p_Click() { Miser(2); }

void Ex4_CabDepVV::Miser(int option) {
    points().enJeu = MiseDe(paris_[static_cast<size_t>(option)]);
    ActiverCommande(QStringLiteral("VALIDER"), true);
}

}  // namespace two_way
