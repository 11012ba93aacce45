// The lesson of the two-way study: four pages, then the ohmmeter test, then the
// hand-over to the wiring. One linear script run from the window's first activation;
// FERMER ends it at its next pause or wait (ArretScript).
#include "exercises/two_way/Ex3_EtuVV.h"
#include "platform/Pictures.h"
#include "platform/Pump.h"
#include "platform/Services.h"
#include "shell/Cablotrix.h"
#include "shell/DegradeFond.h"
#include "shell/Fiches.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Script.h"
#include "shell/Sequenceur.h"

using namespace shell;

namespace two_way {

namespace {

const QColor kJaunePale(255, 255, 110);

plat::Picture Charger(const char* fichier) { return plat::Picture::Load(QString::fromLatin1(fichier)); }

}  // namespace

void Ex3_EtuVV::Form_Activate() {
    M_Vrok2& v = Vrok();
    DegradeFond(*this, degrades::Exercice);
    if (scriptLance_) {
        // A page closed over the running lesson: it goes on where it was.
        AfficherScore();
        return;
    }
    scriptLance_ = true;
    ActiverCommande(QStringLiteral("SUITE"), false);
    ActiverCommande(QStringLiteral("AIDE"), false);
    ActiverCommande(QStringLiteral("VALIDER"), false);
    // A new attempt at the family starts from nothing: the two-way points of an
    // unfinished attempt are taken back, stakes and winnings together. Once the wiring is
    // done the pair holds its points too, and is kept.
    FicheUtilisateur& u = v.Utilisateur;
    if (!u.Ex3Fait && !u.Ex4Fait) {
        u.DerniereQuestionVV = 0;
        u.TotalObtenu = static_cast<int16_t>(u.TotalObtenu - u.PointsVV);
        u.PointsVV = 0;
        u.TotalPossible = static_cast<int16_t>(u.TotalPossible - u.MaxVV);
        u.MaxVV = 0;
    }
    v.PointsExercice = 0;
    EcrirePanneau(13, QString::number(v.QuestionEnCours));
    AfficherScore();
    ExecuterScript([this] { Script(); });
}

void Ex3_EtuVV::attendre(const std::function<bool()>& fait) {
    const M_Vrok2& v = Vrok();
    while (!v.Arret && !fait()) plat::DoEvents();
    if (v.Arret) throw ArretScript{};
}

void Ex3_EtuVV::Script() {
    M_Vrok2& v = Vrok();
    Son("Chimes.wav");
    Clignement();
    if (v.Arret) throw ArretScript{};
    // The page-1 drawing, centred across the box; the lamp and the switches move with it.
    decalage_ = (Picture1->Width() - plat::PixelsToTwips(532)) / 2;
    Picture1->PaintPicture(v.TabImages[0], decalage_, 0);
    for (plat::Image* im : {Image1, Image2, Image3}) im->setLeft(im->Left() + decalage_);
    Temporiser(1000);

    // Page 1: two switches, one lamp.
    EmpilerTexte(*Label1, 191);
    Temporiser(7000);
    EmpilerTexte(*Label2, 192, Label1);
    Temporiser(8000);
    EmpilerTexte(*Label3, 193, Label2);
    Temporiser(6000);
    EmpilerTexte(*Label4, 194, Label3);
    Temporiser(6000);
    AttendreSuite(*Label4, *B_OK);

    // Page 2: the commutator, its lever swapping from one traveller to the other.
    EmpilerTexte(*Label5, 195, Label4);
    Temporiser(2000);
    Image4->Move(1600, 4900);
    Image4->setPicture(Charger("CX_VV3.BMP"));
    Image4->setVisible(true);
    AnimCommutateur = true;
    Temporiser(2000);
    EmpilerTexte(*Label6, 196, Label5, kJaunePale);
    Temporiser(3000);
    EmpilerTexte(*Label7, 197, Label6);
    Temporiser(4000);
    AttendreSuite(*Label7, *B_OK);
    Temporiser(1000);
    EffacerMessages();
    AnimCommutateur = false;
    Image4->setVisible(false);
    Temporiser(2000);

    // Page 3: the schematic, its supply switch and commutators live.
    EmpilerTexte(*Label1, 198);
    Temporiser(3000);
    EmpilerTexte(*Label2, 199, Label1);
    Temporiser(3000);
    Image4->setPicture(Charger("CX_VV5.BMP"));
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
    Temporiser(5000);
    Son("Chimes.wav");
    EmpilerTexte(*Label3, 200, Label2);
    Temporiser(4000);
    AttendreSuite(*Label3, *B_OK);
    Temporiser(1000);

    // Page 4: the common and the travellers.
    EmpilerTexte(*Label4, 201, Label3);
    Temporiser(2000);
    for (plat::Image* im : {Image5, Image6, Image7, Image8}) {
        im->setVisible(false);
        im->setEnabled(false);
    }
    Temporiser(3000);
    Image9->setPicture(Charger("CX_VV9.BMP"));
    Image9->Move(Image4->Left() + 1470, Image4->Top() + 2000);
    Image9->setVisible(true);
    Temporiser(4000);
    EmpilerTexte(*Label5, 202, Label4);
    Temporiser(5000);
    EmpilerTexte(*Label6, 203, Label5);
    Temporiser(6000);
    EmpilerTexte(*Label7, 204, Label6);
    Temporiser(6000);
    AttendreSuite(*Label7, *B_OK);

    TestOhmmetre();
    FinExercice(3);
}

// Finding a commutator's common with an ohmmeter. The trainee puts the probes on a pair
// of terminals, operates the lever and watches the reading, then says which terminal is
// the common: one answer, scored once.
void Ex3_EtuVV::TestOhmmetre() {
    M_Vrok2& v = Vrok();
    EffacerMessages();
    Image4->setVisible(false);
    Image9->setVisible(false);
    // The page-1 switches rest: their lamp picture now shows the probes.
    for (plat::Image* im : {Image2, Image3}) im->setEnabled(false);
    Image1->setVisible(false);
    Temporiser(1000);

    EmpilerTexte(*Label1, 205, nullptr, v.CouleurEnonce);
    Temporiser(3000);
    const int gauche = GaucheTest();
    Picture1->PaintPicture(Charger("Fenetres/Ex3_EtuVV_Ohmmetre.bmp"), gauche, kHautTest);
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
    Temporiser(1000);
    EmpilerTexte(*Label2, 206, Label1, QColor(255, 255, 110), 2);
    Temporiser(1500);
    EmpilerTexte(*Label3, 207, Label2, QColor(255, 255, 255), 0);
    Temporiser(4000);
    EmpilerTexte(*Label4, 208, Label3);
    Temporiser(4000);
    AttendreSuite(*Label4, *B_OK);

    // The common is drawn at random.
    plat::Randomize();
    Commun = QString(QLatin1Char("ABC"[static_cast<int>(3 * plat::Rnd())]));
    EtatTest.clear();
    LevierActionne = false;
    ClicsLevier = 0;

    EffacerMessages();
    EmpilerTexte(*Label1, 209, nullptr, v.CouleurEnonce);
    Son("Chimes.wav");
    Command4->setCaption(TexteLangue(215));
    Command5->setCaption(TexteLangue(216));
    Command4->setTop(Label1->Top() + Label1->Height() + 210);
    Command5->setTop(Command4->Top() + Command4->Height() + 100);
    for (plat::CommandButton* b : {Command4, Command5}) {
        b->setEnabled(true);
        b->setVisible(true);
    }
    attendre([this] { return !EtatTest.isEmpty(); });

    // The lever answers from now on.
    Label2->setTop(Command5->Top() + Command5->Height() + 150);
    EmpilerTexte(*Label2, 210, nullptr, QColor(255, 255, 255), 0);
    TestArme = true;
    Son("Notify.wav");
    attendre([this] { return ClicsLevier > 0; });
    EmpilerTexte(*Label3, 217, Label2, kJaunePale);
    Temporiser(5000);

    EmpilerTexte(*Label4, 211, Label3, v.CouleurEnonce);
    Son("Chimes.wav");
    plat::CommandButton* reponses[] = {Command1, Command2, Command3};
    int haut = Label4->Top() + Label4->Height() + 210;
    for (int i = 0; i < 3; ++i) {
        plat::CommandButton* b = reponses[i];
        b->setCaption(TexteLangue(212 + i));
        b->setTop(haut);
        haut += b->Height() + 100;
        b->setEnabled(true);
        b->setVisible(true);
    }
    attendre([this] { return EtatTest == QLatin1String("Continuer"); });

    Label5->setTop(Command3->Top() + Command3->Height() + 150);
    if (v.PointsGagnes > 0) {
        EmpilerTexte(*Label5, 218, nullptr, v.CouleurBravo);
    } else {
        // The right common, on the drawing and in words: the probes are put away.
        Image1->setVisible(false);
        MontrerCommun();
        const int id = Commun == QLatin1String("A") ? 212 : Commun == QLatin1String("B") ? 213 : 214;
        EmpilerTexte(*Label5, id, nullptr, v.CouleurErreur);
    }
    Temporiser(2000);
    AttendreSuite(*Label5, *B_OK);
}

}  // namespace two_way
