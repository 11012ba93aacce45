// The lesson of the two-way study: four pages, then the ohmmeter test, then the
// hand-over to the wiring. One linear lesson of rows, declared once and run by the
// window base at the window's first activation; FERMER ends it at its next pause or wait
// (ArretScript).
#include "exercises/two_way/Ex3_EtuVV.h"
#include "exercises/common/Lecon.h"
#include "exercises/two_way/BoutonsReponse.h"
#include "platform/Pictures.h"
#include "platform/Services.h"
#include "shell/Cablotrix.h"
#include "shell/Fiches.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Script.h"

using namespace shell;

namespace two_way {

using namespace exercises::lignes;
using exercises::lignes::Fin;  // the lesson's end row, not the chain's kind of end
using exercises::Etape;
using exercises::Place;
using C = exercises::CouleurTexte;

namespace {

using E = Ex3_EtuVV;

constexpr uint32_t kJaunePale = 0xffffff6e;  // (255, 255, 110)
constexpr uint32_t kBlanc = 0xffffffff;
constexpr int8_t kGauche = 0, kCentre = 2;
constexpr const char* kChimes = "Chimes.wav";

// A text row stands under the label before it; the first text of a page (Place::Garde)
// keeps its top.
constexpr Etape kEtapes[] = {
    A(E::kPremierePage), P(1000),
    // Page 1: two switches, one lamp.
    T(1, 191, Place::Garde), P(7000), T(2, 192), P(8000), T(3, 193), P(6000), T(4, 194), P(6000), W(4),
    // Page 2: the commutator, its lever swapping from one traveller to the other.
    T(5, 195), P(2000), A(E::kCommutateur), P(2000), EnRgb(T(6, 196), kJaunePale), P(3000), T(7, 197), P(4000), W(7),
    P(1000), M(E::kColonne), A(E::kFinCommutateur), P(2000),
    // Page 3: the schematic, its supply switch and commutators live.
    T(1, 198, Place::Garde), P(3000), T(2, 199), P(3000), A(E::kSchema), P(5000), AvecSon(T(3, 200), kChimes),
    P(4000), W(3), P(1000),
    // Page 4: the common and the travellers.
    T(4, 201), P(2000), A(E::kSansSchema), P(3000), A(E::kRepereCommun), P(4000), T(5, 202), P(5000), T(6, 203),
    P(6000), T(7, 204), P(6000), W(7),
    // Finding a commutator's common with an ohmmeter. The trainee puts the probes on a pair
    // of terminals, operates the lever and watches the reading, then says which terminal is
    // the common: one answer, scored once.
    M(E::kColonne), A(E::kLeconRangee), P(1000), T(1, 205, C::Enonce, Place::Garde), P(3000), A(E::kOhmmetre),
    P(1000), Aligne(EnRgb(T(2, 206), kJaunePale), kCentre), P(1500), Aligne(EnRgb(T(3, 207), kBlanc), kGauche),
    P(4000), T(4, 208), P(4000), W(4),
    A(E::kTirage), M(E::kColonne), AvecSon(T(1, 209, C::Enonce, Place::Garde), kChimes), A(E::kPaires),
    AvecSon(Aligne(EnRgb(T(2, 210, Place::Garde), kBlanc), kGauche), "Notify.wav"), A(E::kLevier),
    EnRgb(T(3, 217), kJaunePale), P(5000), AvecSon(T(4, 211, C::Enonce), kChimes), A(E::kReponses),
    A(E::kVerdict), P(2000), W(5), Fin(),
};
static_assert(exercises::RenvoiFaux(kEtapes) == -1, "a row names a label that not exactly one row bears");

}  // namespace

std::span<const Etape> Ex3_EtuVV::Etapes() { return kEtapes; }

// The points of an unfinished attempt at this study went back as it opened (the
// sequencer's rule for every exercise); a new attempt at the family starts from its
// first question.
void Ex3_EtuVV::PreparerLecon() {
    M_Vrok2& v = Vrok();
    ActiverCommande(QStringLiteral("SUITE"), false);
    ActiverCommande(QStringLiteral("AIDE"), false);
    ActiverCommande(QStringLiteral("VALIDER"), false);
    FicheUtilisateur& u = v.Utilisateur;
    if (!u.Ex3Fait && !u.Ex4Fait) u.DerniereQuestionVV = 0;
    v.PointsExercice = 0;
    EcrirePanneau(13, QString::number(v.QuestionEnCours));
}

// ---------------------------------------------------------------- the lesson's own steps

void Ex3_EtuVV::PremierePage() {
    exercises::Son("Chimes.wav");
    Clignement();
    if (Vrok().Arret) throw ArretScript{};
    // The page-1 drawing, centred across the box; the lamp and the switches move with it.
    decalage_ = (Picture1->Width() - plat::PixelsToTwips(532)) / 2;
    Picture1->PaintPicture(Vrok().TabImages[0], decalage_, 0);
    for (plat::Image* im : {Image1, Image2, Image3}) im->setLeft(im->Left() + decalage_);
}

void Ex3_EtuVV::Commutateur() {
    Image4->Move(1600, 4900);
    Image4->setPicture(plat::Picture::Load(QStringLiteral("CX_VV3.BMP")));
    Image4->setVisible(true);
    AnimCommutateur = true;
}

void Ex3_EtuVV::FinCommutateur() {
    AnimCommutateur = false;
    Image4->setVisible(false);
}

void Ex3_EtuVV::Schema() {
    Image4->setPicture(plat::Picture::Load(QStringLiteral("CX_VV5.BMP")));
    Image4->Move(2800, 4200);
    Image4->setVisible(true);
    Image5->Move(Image4->Left() + 690, Image4->Top() + 1890);
    Image6->Move(Image4->Left() + 630, Image4->Top() + 3110);
    Image7->Move(Image4->Left() + 1490, Image4->Top() + 3940);
    Image8->Move(Image4->Left() + 330, Image4->Top() + 420);
    for (plat::Image* im : {Image5, Image6, Image8}) {
        im->setVisible(true);
        im->setEnabled(true);
    }
    // The schematic is the room's installation: its commutators stand as the room's
    // switches, its supply switch open, so both lamps are off.
    PieceDuSchema = true;
    CommutG = InterA;
    CommutD = InterB;
    MontrerLampes();
}

void Ex3_EtuVV::SansSchema() {
    for (plat::Image* im : {Image5, Image6, Image7, Image8}) {
        im->setVisible(false);
        im->setEnabled(false);
    }
    // The drawing left shows the supply switch open: the room's lamp goes out with the
    // schematic's.
    Alimentation = false;
    MontrerLampes();
}

void Ex3_EtuVV::RepereCommun() {
    Image9->setPicture(plat::Picture::Load(QStringLiteral("CX_VV9.BMP")));
    Image9->Move(Image4->Left() + 1470, Image4->Top() + 2000);
    Image9->setVisible(true);
}

void Ex3_EtuVV::RangerLecon() {
    PieceDuSchema = false;
    Image4->setVisible(false);
    Image9->setVisible(false);
    // The page-1 switches rest: their lamp picture now shows the probes.
    for (plat::Image* im : {Image2, Image3}) im->setEnabled(false);
    Image1->setVisible(false);
}

void Ex3_EtuVV::Ohmmetre() {
    const int gauche = GaucheTest();
    Picture1->PaintPicture(plat::Picture::Load(QStringLiteral("Fenetres/Ex3_EtuVV_Ohmmetre.bmp")), gauche, kHautTest);
    Image1->setPicture(plat::Picture());
    Image1->Move(gauche, kHautTest);
    Image4->setPicture(plat::Picture());
    Image4->Move(gauche + plat::PixelsToTwips(66), kHautTest + plat::PixelsToTwips(64), 255, 330);
    Image4->setToolTipText(QStringLiteral("Cliquer"));
    Image4->setMouseIcon(plat::HandCursor());
    Image4->setMousePointer(99);
    Image4->setVisible(true);
    Image7->setPicture(plat::Picture());
    Image7->Move(gauche + plat::PixelsToTwips(220), kHautTest + plat::PixelsToTwips(40));
    Image7->setVisible(true);
}

// The common is drawn at random.
void Ex3_EtuVV::Tirage() {
    plat::Randomize();
    Commun = QString(QLatin1Char("ABC"[static_cast<int>(3 * plat::Rnd())]));
    EtatTest = EtapeTest::Aucune;
    LevierActionne = false;
    ClicsLevier = 0;
}

// The two pairs offered under the statement; the text after them goes under them.
void Ex3_EtuVV::Paires() {
    Legender(*Command4, 215);
    Legender(*Command5, 216);
    Command4->setTop(Label1->Top() + Label1->Height() + 210);
    Command5->setTop(Command4->Top() + Command4->Height() + 100);
    for (plat::CommandButton* b : {Command4, Command5}) {
        b->setEnabled(true);
        b->setVisible(true);
    }
    exercises::AttendreDansScript([this] { return EtatTest != EtapeTest::Aucune; });
    Label2->setTop(Command5->Top() + Command5->Height() + 150);
}

// The lever answers from now on.
void Ex3_EtuVV::Levier() {
    TestArme = true;
    exercises::AttendreDansScript([this] { return ClicsLevier > 0; });
}

void Ex3_EtuVV::Reponses() {
    plat::CommandButton* reponses[] = {Command1, Command2, Command3};
    int haut = Label4->Top() + Label4->Height() + 210;
    for (int i = 0; i < 3; ++i) {
        plat::CommandButton* b = reponses[i];
        Legender(*b, 212 + i);
        b->setTop(haut);
        haut += b->Height() + 100;
        b->setEnabled(true);
        b->setVisible(true);
    }
    exercises::AttendreDansScript([this] { return EtatTest == EtapeTest::Continuer; });
}

// The verdict under the answers.
void Ex3_EtuVV::Verdict() {
    Label5->setTop(Command3->Top() + Command3->Height() + 150);
    if (points().gagnes > 0) {
        LigneTexte(T(5, 218, C::Bravo, Place::Garde));
    } else {
        // The right common, on the drawing and in words: the probes are put away.
        Image1->setVisible(false);
        MontrerCommun();
        const int id = Commun == QLatin1String("A") ? 212 : Commun == QLatin1String("B") ? 213 : 214;
        LigneTexte(T(5, id, C::Erreur, Place::Garde));
    }
}

}  // namespace two_way
