#include "exercises/two_way/Ex3_EtuVV.h"

#include "exercises/common/Disposition.h"
#include "exercises/two_way/Installation.h"
#include "exercises/common/Guide.h"
#include "exercises/common/Lecon.h"
#include "exercises/two_way/BoutonsReponse.h"
#include "platform/Pictures.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Script.h"
#include "shell/Son.h"

using namespace shell;

namespace two_way {


namespace {

// The drawing is 532 pixels wide: the layout of a screen 670 pixels high holds it.
constexpr exercises::ConstantesDisposition kDisposition{.hauteurConcue = 10050};

const QColor kFondDessin(255, 255, 255);
constexpr int kLargeurDessinPx = 532;  // the page-1 drawing, centred across the box
constexpr int kLargeurTestPx = 330;    // the ohmmeter test's picture
// In the test's picture (pixels): the commutator's lever and the ohmmeter's display.
constexpr int kLevierX = 66, kLevierY = 64;
constexpr int kAfficheurX = 220, kAfficheurY = 40;
// Page 2's lever swaps every 2.4 s; the guide blinks every 7.2 s while the lesson waits.
constexpr int kBasculeLevierMs = 2400, kReposVisageMs = 7200;
// The guide's blink: eyes open, then closed.
constexpr int kClinOuvertMs = 4000, kClinFermeMs = 300;

plat::Picture Charger(const char* fichier) { return plat::Picture::Load(QString::fromLatin1(fichier)); }

}  // namespace

Ex3_EtuVV::Ex3_EtuVV() : FenetreExercice(Famille::VaEtVient) {
    setMdiChild(true);
    setBorderStyle(0);

    Picture1 = addControl<plat::PictureBox>("Picture1");
    Picture1->setBorderStyle(0);
    Picture1->setBackColor(kFondDessin);
    Picture2 = CreerFaceGuide();
    ClinGuide = std::make_unique<exercises::Clin>(*this, *Picture2);
    CreerColonne({&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9},
                 {.taille = 12, .gras = false, .couleur = QColor(255, 255, 255), .autoSize = true});
    B_OK = CreerBoutonSuite();

    // The images lie on the drawing box.
    auto image = [this](const QString& nom) { return new plat::Image(Picture1, nom); };
    auto zone = [](plat::Image* im) {
        im->setMouseIcon(plat::HandCursor());
        im->setMousePointer(99);
        im->setToolTipText(QStringLiteral("Cliquer"));
    };
    Image1 = image(QStringLiteral("Image1"));
    Image1->setPicture(Charger("Fenetres/Ex3_EtuVV_Image1.bmp"));
    Image1->Move(3560, 1330);
    Image1->setVisible(false);
    Image2 = image(QStringLiteral("Image2"));
    Image2->Move(1170, 2520, 255, 255);
    zone(Image2);
    Image2->Click = [this] { Image2_Click(); };
    Image3 = image(QStringLiteral("Image3"));
    Image3->Move(6580, 2550, 255, 255);
    zone(Image3);
    Image3->Click = [this] { Image3_Click(); };
    Image4 = image(QStringLiteral("Image4"));
    Image4->setVisible(false);
    Image4->Click = [this] { Image4_Click(); };
    // The schematic's overlays keep the size of their pictures, which is their click zone.
    Image5 = image(QStringLiteral("Image5"));
    Image5->Move(0, 0, 450, 600);
    Image6 = image(QStringLiteral("Image6"));
    Image6->Move(0, 0, 450, 600);
    Image7 = image(QStringLiteral("Image7"));
    Image7->setPicture(Charger("Fenetres/Ex3_EtuVV_Image7.bmp"));
    Image7->setVisible(false);
    Image8 = image(QStringLiteral("Image8"));
    Image8->Move(0, 0, 300, 450);
    Image9 = image(QStringLiteral("Image9"));
    Image9->setVisible(false);
    for (plat::Image* im : {Image5, Image6, Image8}) {
        zone(im);
        im->setEnabled(false);
    }
    Image5->Click = [this] { Image5_Click(); };
    Image6->Click = [this] { Image6_Click(); };
    Image8->Click = [this] { Image8_Click(); };

    CreerBoutonsReponse(*this, {&Command1, &Command2, &Command3, &Command4, &Command5}, 9.75, 4000,
                        {400, 400, 400, 400, 400});
    Command1->Click = [this] { Command1_Click(); };
    Command2->Click = [this] { Command2_Click(); };
    Command3->Click = [this] { Command3_Click(); };
    Command4->Click = [this] { Command4_Click(); };
    Command5->Click = [this] { Command5_Click(); };

    TimerAnimation = addTimer("TimerAnimation", 1200, true);
    TimerAnimation->onTimer = [this] { TimerAnimation_Timer(); };

    // The lesson: its rows, its wait, its own steps bound by name.
    using E = Ex3_EtuVV;
    static constexpr exercises::ActionLiee<E> kActions[] = {
        {kPremierePage, &E::PremierePage},
        {kCommutateur, &E::Commutateur},
        {kFinCommutateur, &E::FinCommutateur},
        {kSchema, &E::Schema},
        {kSansSchema, &E::SansSchema},
        {kRepereCommun, &E::RepereCommun},
        {kLeconRangee, &E::RangerLecon},
        {kOhmmetre, &E::Ohmmetre},
        {kTirage, &E::Tirage},
        {kPaires, &E::Paires},
        {kLevier, &E::Levier},
        {kReponses, &E::Reponses},
        {kVerdict, &E::Verdict},
    };
    static_assert(exercises::ActionMalLiee(kActions, kNombreActions) == -1, "a step bound twice or not at all");
    DeclarerLecon({.etapes = Etapes(), .attente = {}}, kActions);
}

Ex3_EtuVV::~Ex3_EtuVV() = default;

// ---------------------------------------------------------------- load and unload

void Ex3_EtuVV::Form_Load() {
    M_Vrok2& v = Vrok();
    if (!Demande(Rang()) || v.Arret) {
        Unload();
        return;
    }
    exercises::DisposerExercice(*this, *Picture1, *Picture2,
                     {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9}, kDisposition);
    for (plat::CommandButton* b : {Command1, Command2, Command3, Command4, Command5}) {
        b->setWidth(Label1->Width() - 100);
        b->setLeft(Label1->Left());
    }
    v.QuestionEnCours = PremiereQuestion(Rang());
    static constexpr ImageDuTableau kImages[] = {{images::Dessin, "CX_VV1.bmp"}, {images::Inquiet, "CX_Visage1.bmp"},
                                                 {images::Sourire, "CX_Visage3.bmp"}, {images::Decu, "CX_Visage5.bmp"}};
    ChargerImages(kImages);
    InterA = 1;
    CommutG = 1;
    points().enJeu = 10;
    setCouleurEnonce(QBColor(10));
    PeindreFace(exercises::visages::Ouvert);
    ActiverCommande(QStringLiteral("SUITE"), false);
    OublierCommandes();
    Demande(Rang()) = false;
}

void Ex3_EtuVV::Form_Unload(int& Cancel) {
    (void)Cancel;
    TimerAnimation->setEnabled(false);
    ClinGuide->Arreter();
    // The hand-over to the wiring is made once, by the lesson's end.
    if (!Vrok().Arret) Demande(Rang()) = false;
}

// ---------------------------------------------------------------- helpers

// The lesson's own blink: the reader waits for its end.
void Ex3_EtuVV::Clignement() { ClinGuide->Attendre(kClinOuvertMs, kClinFermeMs); }

int Ex3_EtuVV::GaucheTest() const { return (Picture1->Width() - plat::PixelsToTwips(kLargeurTestPx)) / 2; }

// ---------------------------------------------------------------- the devices of the lesson

void Ex3_EtuVV::Image2_Click() {
    InterA = InterA == 0 ? 1 : 0;
    if (PieceDuSchema) CommutG = InterA;
    MontrerLampes();
    exercises::Son("Declenche.wav");
}

void Ex3_EtuVV::Image3_Click() {
    InterB = InterB == 0 ? 1 : 0;
    if (PieceDuSchema) CommutD = InterB;
    MontrerLampes();
    exercises::Son("Declenche.wav");
}

// The room's lamp, and once the room shows the schematic's installation, the
// schematic's devices as they stand and its lamp, the room's lighting with it.
void Ex3_EtuVV::MontrerLampes() {
    if (!PieceDuSchema) {
        Image1->setVisible(LampeInterrupteurs(InterA, InterB));
        return;
    }
    Image5->setPicture(CommutG == 1 ? plat::Picture() : Charger("CX_VV6.BMP"));
    Image6->setPicture(CommutD == 1 ? Charger("CX_VV7.BMP") : plat::Picture());
    Image8->setPicture(Alimentation ? Charger("CX_VV8.BMP") : plat::Picture());
    const bool allumee = two_way::LampeSchema(CommutG, CommutD, Alimentation);
    Image7->setVisible(allumee);
    Image1->setVisible(allumee);
}

// The schematic's devices answer only while the room shows its installation: switch A
// is the left commutator, switch B the right one.
void Ex3_EtuVV::Image5_Click() {
    CommutG = CommutG == 0 ? 1 : 0;
    InterA = CommutG;
    MontrerLampes();
    exercises::Son("Declenche.wav");
}

void Ex3_EtuVV::Image6_Click() {
    CommutD = CommutD == 0 ? 1 : 0;
    InterB = CommutD;
    MontrerLampes();
    exercises::Son("Declenche.wav");
}

void Ex3_EtuVV::Image8_Click() {
    Alimentation = !Alimentation;
    MontrerLampes();
    exercises::Son("Declenche.wav");
}

void Ex3_EtuVV::TimerAnimation_Timer() {
    M_Vrok2& v = Vrok();
    if (AnimCommutateur) {
        if ((AnimMs += TimerAnimation->Interval()) >= kBasculeLevierMs) {
            AnimMs = 0;
            Image4->setPicture(Charger(ImageAnim == 0 ? "CX_VV4.BMP" : "CX_VV3.BMP"));
            ImageAnim = ImageAnim == 0 ? 1 : 0;
            exercises::Son("Declenche.wav");
        }
        Image4->setVisible(true);
    }
    // The rest between two blinks counts once a blink is over; the blink itself moves on
    // by its own ticks.
    if (v.AnimationActive && !ClinGuide->EnCours() && (VisageMs += TimerAnimation->Interval()) >= kReposVisageMs) {
        VisageMs = 0;
        ClinGuide->Lancer(kClinOuvertMs, kClinFermeMs);
    }
    if (v.Arret) return;  // the window is closing
    EcrirePanneau(13, QString::number(v.QuestionEnCours));
}

// ---------------------------------------------------------------- the ohmmeter test

void Ex3_EtuVV::Tester(plat::CommandButton& b, EtapeTest etat, const char* image, const char* communZero) {
    EtatTest = etat;
    b.setEnabled(false);
    Image1->setPicture(Charger(image));
    Image1->setVisible(true);
    Image7->setPicture(Commun == QLatin1String(communZero) ? Charger("CX_AD_0ohm.bmp") : plat::Picture());
    Image7->setVisible(true);
    Image4_Click();
}

void Ex3_EtuVV::Command4_Click() { Tester(*Command4, EtapeTest::TesterAB, "CX_VV14.bmp", "A"); }
void Ex3_EtuVV::Command5_Click() { Tester(*Command5, EtapeTest::TesterBC, "CX_VV15.bmp", "B"); }

// The pair the probes are on: A-C before a test button is used or once the answer is given.
static Paire PaireSondee(Ex3_EtuVV::EtapeTest e) {
    switch (e) {
        case Ex3_EtuVV::EtapeTest::TesterAB: return Paire::AB;
        case Ex3_EtuVV::EtapeTest::TesterBC: return Paire::BC;
        case Ex3_EtuVV::EtapeTest::Aucune:
        case Ex3_EtuVV::EtapeTest::Continuer: break;
    }
    return Paire::AC;
}

void Ex3_EtuVV::Image4_Click() {
    if (!TestArme) return;
    const Paire p = PaireSondee(EtatTest);
    LevierActionne = !LevierActionne;
    Image4->setPicture(LevierActionne ? Charger("CX_IntOn2.bmp") : plat::Picture());
    ++ClicsLevier;
    const char commun = Commun.size() == 1 ? Commun.at(0).toLatin1() : 0;
    if (const auto l = LectureApresLevier(commun, p, LevierActionne))
        Image7->setPicture(*l == Lecture::Nulle ? Charger("CX_AD_0ohm.bmp") : plat::Picture());
}

void Ex3_EtuVV::Repondre(plat::CommandButton& b, const char* lettre) {
    b.setEnabled(false);
    exercises::PointsAction& p = points();
    p.gagnes = Commun == QLatin1String(lettre) ? p.enJeu : int16_t{0};
    CompterPoints(Famille::VaEtVient, p.enJeu, p.gagnes);
    EtatTest = EtapeTest::Continuer;
    // One answer: the test is over.
    TestArme = false;
    for (plat::CommandButton* r : {Command1, Command2, Command3, Command4, Command5}) r->setEnabled(false);
}

void Ex3_EtuVV::Command1_Click() { Repondre(*Command1, "A"); }
void Ex3_EtuVV::Command2_Click() { Repondre(*Command2, "B"); }
void Ex3_EtuVV::Command3_Click() { Repondre(*Command3, "C"); }

// The right common marked on the test's picture: a ring round its terminal and its name.
void Ex3_EtuVV::MontrerCommun() {
    const int i = Commun == QLatin1String("A") ? 0 : Commun == QLatin1String("B") ? 1 : 2;
    // The terminals A, B, C lie at 40, 75, 110 px across, 160 px down the picture.
    const double x = GaucheTest() + plat::PixelsToTwips(40 + 35 * i);
    const double y = kHautTest + plat::PixelsToTwips(160);
    const QColor rouge(220, 0, 0);
    Picture1->setDrawWidth(2);
    Picture1->Circle(x, y, 250, rouge);
    Picture1->setDrawWidth(1);
    Picture1->setForeColor(rouge);
    Picture1->setFontSize(10);
    Picture1->setFontBold(true);
    Picture1->CurrentX = x - 450;
    Picture1->CurrentY = y + 300;
    Picture1->Print(QStringLiteral("le commun"));
}

}  // namespace two_way
