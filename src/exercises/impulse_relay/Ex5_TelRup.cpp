#include "exercises/impulse_relay/Ex5_TelRup.h"

#include <QCursor>

#include "exercises/common/Disposition.h"
#include "exercises/common/Guide.h"
#include "exercises/common/Lecon.h"
#include "exercises/impulse_relay/Presentation.h"
#include "platform/Clock.h"
#include "resources/Bitmaps.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Script.h"
#include "shell/Sequenceur.h"

namespace impulse_relay {

using namespace shell;

namespace {

struct Place {
    int gauche, haut, largeur, hauteur;
    bool actif, visible;
};
// The devices as designed (twips on the drawing): the three switches of the stairwell,
// then the push button, breaker and electromagnet of the montage, then the relay's.
constexpr Place kPlaces[13] = {
    {},
    {1180, 2570, 170, 170, true, true},    // 1 switch 1
    {4550, 2260, 170, 170, true, true},    // 2 switch 2
    {6630, 2610, 170, 170, true, true},    // 3 switch 3
    {780, 1950, 660, 645, false, true},    // 4 push button
    {360, 450, 1320, 1290, false, true},   // 5 breaker
    {1950, 3210, 795, 825, false, true},   // 6 electromagnet
    {400, 5100, 400, 400, false, false},   // 7 relay coil energised
    {4100, 4800, 375, 375, false, false},  // 8
    {5520, 240, 375, 375, false, false},   // 9
    {2020, 2800, 1020, 600, true, false},  // 10 relay, contact closed
    {2640, 3660, 600, 615, false, false},  // 11 relay lamp lit
    {6240, 5520, 255, 255, false, false},  // 12 unused
};

// In relay mode the schematics (drawing pixels x 15) stand the three push buttons side by
// side between the phase and the command line, the coil and the contact of the relay
// below on the right, the lamp under the contact. Each place is where the picture of the
// other state lies over the drawing.
struct Position {
    int gauche, haut, largeur, hauteur;
};
constexpr Position kBoutonsRelais[3] = {{1920, 2160, 600, 600}, {2895, 2160, 600, 600}, {3870, 2160, 600, 600}};
constexpr Position kBobine{5100, 3690, 300, 480};
constexpr Position kContactRelais{5550, 3660, 1020, 600};
constexpr Position kLampeRelais{6450, 4380, 600, 615};
// The installation of the wiring exercise: the hallway's two lamps side by side on the
// relay's contact, lit together by one picture.
const QString kDessinCouloir = QStringLiteral("cx_tr5.gif");
constexpr Position kLampesCouloir{6450, 4380, 1425, 615};

// The pictures of the program's resources laid over the drawings.
constexpr int kPhotoBoutonEnfonce = 102, kPhotoDisjoncteurFerme = 103, kPhotoPlaqueAttiree = 104,
              kPhotoContactFerme = 105;

const QString kTrois = QString::fromLatin1(Ex5_TelRup::kEscalier);
const QString kTroisAllume = QStringLiteral("cx_tr2.gif");
const QString kBoutonRelaisEnfonce = QStringLiteral("CX_TrBouton.bmp");

// The guide blinks every 10 s while the lesson waits; after four blinks it shows its waiting face.
constexpr int kReposMs = 10000;
// The guide's blink: eyes open, then closed.
constexpr int kClinOuvertMs = 2500, kClinFermeMs = 150;

void Placer(plat::Image& im, const Position& p) { im.Move(p.gauche, p.haut, p.largeur, p.hauteur); }

// The relay-mode push button behind an image: 0, 1, 2 for Image4, Image6, Image8.
int BoutonRelais(int n) { return n == 4 ? 0 : n == 6 ? 1 : 2; }

}  // namespace

Ex5_TelRup::Ex5_TelRup() : FenetreExercice(Famille::Telerupteur) {
    setMdiChild(true);
    setBorderStyle(0);
    // Its values last the whole run; the devices start again at every load.
    setKeepInstance(true);

    Picture1 = addControl<plat::PictureBox>("Picture1");
    Picture1->setBorderStyle(0);
    Picture1->setBackColor(QColor(255, 255, 255));
    Picture1->setEnabled(false);

    Picture2 = CreerFaceGuide();
    ClinGuide = std::make_unique<exercises::Clin>(*this, *Picture2);
    Picture2->setPicture(plat::Picture::Load(QStringLiteral("CX_Visage.bmp")));

    CreerColonne({&Label1, &Label2, &Label3, &Label4, &Label5, &Label6}, kStyleColonne);
    B_OK = CreerBoutonSuite();

    const QCursor doigt = Doigt();
    for (int n = 1; n <= 12; ++n) {
        auto* im = new plat::Image(Picture1, QStringLiteral("Image%1").arg(n));
        Image[static_cast<size_t>(n)] = im;
        if (n <= 6 || n == 8) {  // the devices, and the third push button of the relay
            im->setMouseIcon(doigt);
            im->setMousePointer(99);
        }
    }
    for (int n : {1, 2, 3}) Image[static_cast<size_t>(n)]->Click = [this] { Interrupteur_Click(); };
    Image[ImgPoussoir]->MouseDown = [this](int, int, float, float) { Image4_MouseDown(); };
    Image[ImgPoussoir]->MouseUp = [this](int, int, float, float) { Image4_MouseUp(); };
    Image[ImgDisjoncteur]->Click = [this] { Image5_Click(); };
    for (int n : {6, 8}) {
        Image[static_cast<size_t>(n)]->MouseDown = [this, n](int, int, float, float) { Impulsion_MouseDown(n); };
        Image[static_cast<size_t>(n)]->MouseUp = [this, n](int, int, float, float) { Impulsion_MouseUp(n); };
    }

    TimerAnimation = addTimer("TimerAnimation", 1000, true);
    TimerAnimation->onTimer = [this] { TimerAnimation_Timer(); };

    // The lesson: its rows, its wait, its own steps bound by name.
    static constexpr exercises::ActionLiee<Ex5_TelRup> kActions[] = {
        {kPoussoir, &Ex5_TelRup::Poussoir},
        {kElectroaimant, &Ex5_TelRup::Electroaimant},
        {kTelerupteur, &Ex5_TelRup::PasserEnModeTelerupteur},
        {kPremiereImpulsion, &Ex5_TelRup::PremiereImpulsion},
        {kSecondeImpulsion, &Ex5_TelRup::SecondeImpulsion},
        {kCouloir, &Ex5_TelRup::Couloir},
    };
    static_assert(exercises::ActionMalLiee(kActions, kNombreActions) == -1, "a step bound twice or not at all");
    DeclarerLecon({.etapes = Etapes(), .attente = kAttente}, kActions);
}

// ---------------------------------------------------------------- load, activation, unload

void Ex5_TelRup::ReinitialiserAppareils() {
    etude = {};
    BoutonPresse = PlaqueVue = false;
    Impulsions = 0;
    dessinRelais = DessinRelais::Schema;
    Picture1->setPicture(plat::Picture());
    Picture1->Cls();
    Picture1->setEnabled(false);
    for (int n = 1; n <= 12; ++n) {
        const Place& p = kPlaces[n];
        plat::Image* im = Image[static_cast<size_t>(n)];
        im->setPicture(plat::Picture());
        im->Move(p.gauche, p.haut, p.largeur, p.hauteur);
        im->setEnabled(p.actif);
        im->setVisible(p.visible);
    }
}

void Ex5_TelRup::Form_Load() {
    M_Vrok2& v = Vrok();
    if (!Demande(Rang()) || v.Arret) return;
    exercises::DisposerExercice(*this, *Picture1, *Picture2, {Label1, Label2, Label3, Label4, Label5, Label6},
                                kDisposition);
    v.QuestionEnCours = PremiereQuestion(Rang());
    // The window is kept between openings: a new opening starts with the devices as drawn,
    // and its animation timer, stopped as it last unloaded, running again.
    ReinitialiserAppareils();
    TimerAnimation->setEnabled(true);
    Masquer(kColonne);
    B_OK->setVisible(false);
    OublierLecon();
}

void Ex5_TelRup::Form_Unload(int& Cancel) {
    (void)Cancel;
    TimerAnimation->setEnabled(false);
    ClinGuide->Arreter();
    Demande(Rang()) = false;
    OublierLecon();
    // The window stays hidden until its next opening, which lays the drawing and the
    // devices out afresh: their pictures (the drawing rendered at the window's scale)
    // need not be kept meanwhile.
    EffacerImages();
}

// ---------------------------------------------------------------- the relay's schematic

void Ex5_TelRup::PasserEnModeTelerupteur() {
    etude.PasserEnModeTelerupteur();
    EffacerImages();
    Picture1->setPicture(plat::Picture::Load(QStringLiteral("cx_tr4.gif")));
    plat::Image* boutons[] = {Image[ImgPoussoir], Image[ImgElectroaimant], Image[ImgPoussoir3]};
    for (int i = 0; i < 3; ++i) {
        Placer(*boutons[i], kBoutonsRelais[i]);
        boutons[i]->setVisible(true);
        boutons[i]->setEnabled(true);
    }
    const Place& disjoncteur = kPlaces[ImgDisjoncteur];
    Image[ImgDisjoncteur]->Move(disjoncteur.gauche, disjoncteur.haut, disjoncteur.largeur, disjoncteur.hauteur);
    if (etude.DisjoncteurFerme) Image[ImgDisjoncteur]->setPicture(LoadResPicture(kPhotoDisjoncteurFerme));
    Image[ImgDisjoncteur]->setVisible(true);
    Image[ImgDisjoncteur]->setEnabled(true);
    // The coil, the contact and the lamp show their other state over the drawing, each
    // only while it holds: the coil while a push button is held, the contact once an
    // impulse has closed it, the lamp while the contact and the breaker are closed.
    Image[ImgBobine]->setPicture(plat::Picture::Load(QStringLiteral("CX_TrBobine.bmp")));
    Placer(*Image[ImgBobine], kBobine);
    Image[ImgContactRelais]->setPicture(LoadResPicture(kPhotoContactFerme));
    Placer(*Image[ImgContactRelais], kContactRelais);
    dessinRelais = DessinRelais::Schema;
    MontrerRelais();
}

// The installation of the wiring exercise under the relay's devices, as they stand.
void Ex5_TelRup::Couloir() {
    dessinRelais = DessinRelais::Couloir;
    Picture1->setPicture(plat::Picture::Load(kDessinCouloir));
    Picture1->setEnabled(true);
    MontrerRelais();
}

// ---------------------------------------------------------------- devices

void Ex5_TelRup::Interrupteur_Click() {
    etude.BasculerInterrupteur();
    Picture1->setPicture(plat::Picture::Load(etude.LampeEscalier ? kTroisAllume : kTrois));
}

void Ex5_TelRup::MontrerRelais() {
    // The hallway of the wiring exercise has two lamps: one picture lights both.
    const bool couloir = dessinRelais == DessinRelais::Couloir;
    Image[ImgLampeRelais]->setPicture(plat::Picture::Load(QString::fromLatin1(couloir ? "CX_TrLampes.bmp" : "CX_TrLampe.bmp")));
    Placer(*Image[ImgLampeRelais], couloir ? kLampesCouloir : kLampeRelais);
    Image[ImgBobine]->setVisible(etude.BobineExcitee());
    Image[ImgContactRelais]->setVisible(etude.relais.ContactFerme());
    Image[ImgLampeRelais]->setVisible(etude.LampeAllumee());
}

void Ex5_TelRup::MontrerPlaque() {
    if (etude.ModeTelerupteur) return;
    if (!etude.PlaqueAttiree()) {
        Image[ImgElectroaimant]->setPicture(plat::Picture());
        return;
    }
    Image[ImgElectroaimant]->setPicture(LoadResPicture(kPhotoPlaqueAttiree));
    PlaqueVue = true;
    exercises::Son("Type.wav");
}

void Ex5_TelRup::Image4_MouseDown() {
    etude.BoutonEnfonce = true;
    BoutonPresse = true;
    if (etude.ModeTelerupteur) {
        Impulsion_MouseDown(4);
        return;
    }
    Image[ImgPoussoir]->setPicture(LoadResPicture(kPhotoBoutonEnfonce));
    MontrerPlaque();
}

void Ex5_TelRup::Image4_MouseUp() {
    etude.BoutonEnfonce = false;
    if (etude.ModeTelerupteur) {
        Impulsion_MouseUp(4);
        return;
    }
    Image[ImgPoussoir]->setPicture(plat::Picture());
    MontrerPlaque();
    Image[ImgPoussoir]->setWidth(645);
}

void Ex5_TelRup::Image5_Click() {
    etude.BasculerDisjoncteur();
    Image[ImgDisjoncteur]->setPicture(etude.DisjoncteurFerme ? LoadResPicture(kPhotoDisjoncteurFerme) : plat::Picture());
    exercises::Son("Declenche.wav");
    MontrerRelais();
    MontrerPlaque();
}

void Ex5_TelRup::Impulsion_MouseDown(int n) {
    if (!etude.ModeTelerupteur) return;
    Image[static_cast<size_t>(n)]->setPicture(plat::Picture::Load(kBoutonRelaisEnfonce));
    const bool impulsion = etude.AppuyerBoutonRelais(BoutonRelais(n));
    MontrerRelais();
    if (!impulsion) return;
    ++Impulsions;
    exercises::Son("Declenche.wav");
}

void Ex5_TelRup::Impulsion_MouseUp(int n) {
    if (!etude.ModeTelerupteur) return;
    plat::Image& im = *Image[static_cast<size_t>(n)];
    im.setPicture(plat::Picture());
    Placer(im, kBoutonsRelais[BoutonRelais(n)]);
    etude.RelacherBoutonRelais(BoutonRelais(n));
    MontrerRelais();
}

// ---------------------------------------------------------------- timer and routines

void Ex5_TelRup::TimerAnimation_Timer() {
    M_Vrok2& v = Vrok();
    // The rest between two blinks counts once a blink is over.
    if (v.AnimationActive && !ClinGuide->EnCours()) {
        if ((ReposMs += TimerAnimation->Interval()) >= kReposMs) {
            ReposMs = 0;
            ClinGuide->Lancer(kClinOuvertMs, kClinFermeMs, {}, v.Utilisateur.EtapeParcours == 5);
            ++NombreClignements;
        } else if (NombreClignements > 3) {
            if (v.Utilisateur.EtapeParcours == 5) exercises::PeindreVisage(*Picture2, exercises::visages::Attente);
            NombreClignements = 0;
        }
    }
    EcrirePanneau(13, QString::number(v.QuestionEnCours));
}

// The lesson's own blink: the reader waits for its end.
void Ex5_TelRup::Clignement() {
    ClinGuide->Attendre(kClinOuvertMs, kClinFermeMs, {}, Vrok().Utilisateur.EtapeParcours == 5);
}

void Ex5_TelRup::EffacerImages() {
    Picture1->setPicture(plat::Picture());
    Picture1->Cls();
    for (int n = 1; n <= 12; ++n) Image[static_cast<size_t>(n)]->setPicture(plat::Picture());
    for (int n = 1; n <= 12; ++n) Image[static_cast<size_t>(n)]->setVisible(false);
}

}  // namespace impulse_relay
