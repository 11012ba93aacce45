// The script of the simple-lighting study: one step per tick of Timer1, then the tail.
#include <QApplication>

#include <algorithm>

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

// The steps that only pause, count, show a text or wait for the answer to a click
// question; the others are code (EtapeIntroduction, EtapeEtudeAppareils).
using C = CouleurTexte;
using namespace lignes;
constexpr int8_t kCentre = 2, kSans = -1;
constexpr Etape kEtapes[] = {
    // -- the drawing slides in
    Pause(0, 20), Pause(2, 20), Pause(4, 20),
    // -- question 1: the neutral terminal
    Reponse(8, 9, 10),
    Pause(11, 20),
    Texte(12, 120, 0, C::Inchangee, kSans, visages::Neutre),
    Pause(120, 20),
    // -- question 2: the lamp
    Question(121, 13, 118, kCentre, 2, true),
    Reponse(13, 14, 15),
    Texte(14, 16, 119, C::Bravo, kCentre, visages::Neutre),
    Texte(15, 16, 120, C::Erreur, kSans, visages::Inquiet),
    Pause(16, 40),
    Texte(17, 170, 0, C::Inchangee, kSans, visages::Ouvert),
    Pause(170, 40),
    // -- question 3: what a lamp is
    Pause(19, 20), Pause(21, 40), Pause(23, 40),
    // -- question 4: the breaker
    Reponse(31, 32, 33),
    Texte(32, 34, 130, C::Bravo),
    Texte(33, 34, 131, C::Erreur),
    Compte(34, 69, 35),
    // -- question 5: the switch
    Question(35, 36, 132, kSans, 5, false),
    Reponse(36, 37, 38),
    Texte(38, 39, 134, C::Erreur),
    Pause(39, 60),
    // -- the devices
    Pause(41, 120), Compte(431, 20), Pause(433, 20), Pause(435, 50),
    Pause(437, 80), Pause(439, 60), Pause(441, 60), Pause(443, 60),
    Pause(45, 40), Pause(47, 20), Pause(49, 40), Pause(51, 20),
    Compte(54, 60, 55),
    Texte(55, -1, 142, C::Enonce),
    Compte(56, 40), Compte(61, 60), Compte(63, 180), Compte(67, 40),
    Compte(69, 80), Compte(71, 60), Compte(73, 60), Compte(75, 40),
    Compte(77, 20), Pause(79, 60), Pause(82, 40), Pause(85, 60),
    Pause(87, 60), Pause(91, 20), Pause(93, 20),
    // -- question 7
    Pause(95, 40), Pause(97, 60), Pause(100, 40), Pause(103, 60),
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

void Ex1_SimAll::Etape() {
    ScriptEtapes& s = *script_;
    const int16_t n = s.EtapeScript;
    if (!s.JouerLigne(kEtapes, *this)) {
        if (n < 40 || n == 120 || n == 121 || n == 170 || n == 171)
            EtapeIntroduction(n);
        else
            EtapeEtudeAppareils(n);
    }
    if (s.ticTermine()) return;
    switch (AnimationDe(n)) {
        case 1: AnimVisage(); break;
        case 2: AnimVisage2(); break;
        default: break;
    }
}

// ---------------------------------------------------------------- introduction, questions 1 to 5

void Ex1_SimAll::EtapeIntroduction(int16_t n) {
    ScriptEtapes& s = *script_;
    M_Vrok2& v = Vrok();
    switch (n) {
        // -- the drawing slides in
        case 1:
            Son("Chimes.wav");
            Visage(visages::Neutre);
            Picture2->setVisible(true);
            s.Suivante();
            break;
        case 3:
            Label1->setWidth(Width() - Picture1->Width() - 300);
            Couleur(v.CouleurEnonce);
            Texte(115);
            Label1->setLeft(Picture1->Width() + DemiEntier(Width() - (Picture1->Width() + Label1->Width())));
            Label1->setTop(1800);
            Label1->setVisible(true);
            s.Suivante();
            break;
        case 5:
            if (OrigineX < 1611) {
                // The diagram slides on: its last place is wiped first, so that no edge
                // of it stays behind (its drawing seen larger reaches its border rows).
                const plat::Picture& schema = v.TabImages[emplacements::Schema];
                Picture1->FillBox(OrigineX, OrigineY, OrigineX + schema.widthTwips(), OrigineY + schema.heightTwips(),
                                  QColor(255, 255, 255));  // the drawing's ground
                OrigineX += 28;
                OrigineY += 29;
            } else {
                s.Aller(6);
            }
            Peindre(emplacements::Schema, OrigineX, OrigineY);
            break;
        case 6:
            Label1->setVisible(false);
            s.Pause(40);
            break;

        // -- question 1: the neutral terminal
        case 7:
            Visage(visages::Ouvert);
            v.PointsGagnes = 0;
            Label1->setHeight(Label1->Height() + 2000);
            Couleur(v.CouleurQuestion);
            Texte(116);
            Label1->setVisible(true);
            v.QuestionEnCours = 1;
            v.Suite = false;
            s.Suivante();
            break;
        case 9:
            Visage(visages::Sourire);
            Centrer();
            Couleur(v.CouleurBravo);
            Texte(130);
            s.Compteur = 0;
            s.Aller(11);
            break;
        case 10:
            Visage(visages::Inquiet);
            Couleur(v.CouleurErreur);
            Texte(120);
            s.Compter(9, 11);
            break;

        // -- question 2: the lamp

        // -- question 3: what a lamp is
        case 171:
            v.PointsGagnes = 0;
            Label1->setHeight(800);
            AlignerAGauche();
            Couleur(v.CouleurQuestion);
            Texte(121);
            v.QuestionEnCours = 3;
            s.Aller(19);
            break;
        case 20:
            PoserCases({122, 123, 124, 125});
            s.Suivante();
            break;
        case 22:
            Image1->setPicture(plat::Picture::Load("CX_cochez.gif"));
            Image1->setTop(Label1->Top() + Label1->Height() + 140);
            Image1->setLeft(Shape1->Left() - Image1->Width());
            Image1->setVisible(true);
            s.Suivante();
            break;
        case 24:
            Image1->setVisible(false);
            s.Compter(10, 25);
            break;
        case 25:
            Image1->setPicture(plat::Picture::Load("CX_validez.gif"));
            Image1->setTop(100);
            // 1860 twips from the left edge of the frame's client area.
            Image1->setLeft(1860 - Left());
            Image1->setVisible(true);
            ActiverCommande("VALIDER");
            s.Suivante();
            break;
        case 26:
            if (v.Valider) {
                v.Valider = false;
                Image1->setVisible(false);
                if (v.PointsGagnes >= v.PointsEnJeu) {
                    Visage(visages::Neutre);
                    Centrer();
                    Couleur(v.CouleurBravo);
                    Texte(127);
                    s.Aller(29);
                } else {
                    Visage(visages::Decu);
                    Centrer();
                    Couleur(v.CouleurErreur);
                    Texte(126);
                    s.Aller(27);
                }
                CompterPoints(Famille::SimpleAllumage);
            } else {
                s.AttendreStagiaire();
            }
            break;
        case 27:
            CacherReponses();
            s.Compter(39, 28);
            break;
        case 28:
            Label1->setFontSize(18);
            Couleur(v.CouleurEnonce);
            Label1->setHeight(Label1->Height() + 100);
            Visage(visages::Neutre);
            Texte(128);
            s.Aller(29);
            break;
        case 29:
            CacherReponses();
            s.Pause(60);
            break;

        // -- question 4: the breaker
        case 30:
            Label1->setFontSize(v.TaillePolice);
            Couleur(v.CouleurQuestion);
            Centrer();
            Texte(129);
            v.QuestionEnCours = 4;
            s.Aller(31);
            break;

        // -- question 5: the switch
        case 37:
            Couleur(v.CouleurBravo);
            Texte(133);
            Sourire();
            // FERMER during the smile: the window is closing, the script stops here.
            if (v.Arret) {
                s.TerminerTic();
                return;
            }
            s.Aller(39);
            break;
        default: break;
    }
}

// ---------------------------------------------------------------- the devices, questions 6 and 7

void Ex1_SimAll::EtapeEtudeAppareils(int16_t n) {
    ScriptEtapes& s = *script_;
    M_Vrok2& v = Vrok();
    switch (n) {
        // -- free study of the diagram, with the hover help
        case 40:
            v.QuestionEnCours = 6;
            Label1->setHeight(Label1->Height() + 700);
            AlignerAGauche();
            Couleur(v.CouleurEnonce);
            Texte(135);
            s.Suivante();
            break;
        case 42:
            ActiverCommande("SUITE");
            v.Suite = false;
            PosCliquezX = 40;
            PosCliquezY = 100;
            Peindre(emplacements::Cliquez, PosCliquezX, PosCliquezY);
            s.Suivante();
            break;
        case 43:
            if (v.Suite)
                s.Aller(430);
            else
                s.AttendreStagiaire();
            break;

        // -- the general breaker
        case 430:
            Peindre(emplacements::Gomme, PosCliquezX, PosCliquezY);
            s.Suivante();
            break;
        case 432:
            PosDisjGeneralX = OrigineX + 670;
            PosDisjGeneralY = OrigineY - 1730;
            Peindre(emplacements::DisjGeneralOuvert, PosDisjGeneralX, PosDisjGeneralY);
            DisjGeneralActif = true;
            Label1->setVisible(false);
            s.Suivante();
            break;
        case 434:
            Label1->setHeight(1100);
            Texte(136);
            Label1->setVisible(true);
            s.Suivante();
            break;
        case 436:
            Label2->setFontSize(v.TaillePolice);
            Label2->setFontBold(false);
            Label2->Move(Label1->Left(), Label1->Top() + Label1->Height() + 100, Label1->Width(), Label2->Height());
            Label2->setCaption(TexteLangue(137));
            Label2->setVisible(true);
            s.Suivante();
            break;
        case 438:
            Image1->setLeft(3121);
            Image1->setTop(511);
            Image1->setPicture(plat::Picture::Load("CX_AppSurBouton.gif"));
            Image1->setVisible(true);
            s.Suivante();
            break;
        case 440:
            Label1->setVisible(false);
            Label2->setVisible(false);
            s.Suivante();
            break;
        case 442:
            Image1->setVisible(false);
            s.Suivante();
            break;

        // -- the divisional breaker
        case 444:
            PosDisjoncteurX = OrigineX - 1520;
            PosDisjoncteurY = OrigineY + 200;
            Couleur(v.CouleurConsigne);
            Centrer();
            Texte(138);
            Label1->setVisible(true);
            s.Aller(45);
            break;
        case 46:
            if (PosDisjoncteurX < 700)
                PosDisjoncteurX += 13;
            else
                s.Aller(47);
            Peindre(emplacements::Disjoncteur, PosDisjoncteurX, PosDisjoncteurY);
            break;
        case 48:
            // The breaker shown closed for a moment; its state does not change.
            Peindre(emplacements::DisjoncteurFerme, PosDisjoncteurX, PosDisjoncteurY);
            PosSymboleDisjX = OrigineX + 420;
            PosSymboleDisjY = OrigineY + 950;
            Peindre(emplacements::SymboleDisjFerme, PosSymboleDisjX, PosSymboleDisjY);
            s.Suivante();
            break;
        case 50:
            Peindre(emplacements::Disjoncteur, PosDisjoncteurX, PosDisjoncteurY);
            Peindre(emplacements::Schema, OrigineX, OrigineY);
            Peindre(appareils.DisjGeneralFerme ? emplacements::DisjGeneralFerme : emplacements::DisjGeneralOuvert, PosDisjGeneralX, PosDisjGeneralY);
            s.Suivante();
            break;
        case 52:
            Son("Chimes.wav");
            Couleur(v.CouleurConsigne);
            Texte(139);
            DisjoncteurActif = true;
            s.Suivante();
            break;
        case 53:
            // About 4 s to close the breaker; then a hint, and as long again.
            if (s.Compteur >= 80) {
                s.Compteur = 0;
                s.Aller(IndiceDonne ? 54 : 530);
            } else {
                ++s.Compteur;
                if (DisjoncteurManoeuvre) {
                    Son("Sifler.wav");
                    Couleur(v.CouleurBravo);
                    Texte(140);
                    s.Compteur = 0;
                    s.Aller(54);
                }
            }
            break;
        case 530:
            Son("Notify.wav");
            Couleur(v.CouleurEnonce);
            Texte(141);
            IndiceDonne = true;
            s.Aller(52);
            break;

        // -- the switch
        case 57:
            PosInterrupteurX = OrigineX + 700;
            PosInterrupteurY = OrigineY + 2200;
            Peindre(emplacements::InterOuvert, PosInterrupteurX, PosInterrupteurY);
            InterrupteurActif = true;
            s.Suivante();
            break;
        case 58:
            if (s.Compter(60)) Label1->setVisible(false);
            break;
        case 59:
            Couleur(v.CouleurConsigne);
            Texte(143);
            Label1->setVisible(true);
            s.Suivante();
            break;
        case 60:
            if (s.Compteur >= 120) {
                s.Compteur = 0;
                s.Aller(61);
            } else {
                ++s.Compteur;
                if (appareils.InterrupteurFerme) {
                    Couleur(v.CouleurBravo);
                    Texte(144);
                    s.Compteur = 0;
                    s.Aller(61);
                }
            }
            break;

        // -- free study of the installation
        case 62:
            Label1->setHeight(Label1->Height() + 400);
            Couleur(v.CouleurEnonce);
            AlignerAGauche();
            Texte(145);
            s.Suivante();
            break;
        case 64:
            ActiverCommande("SUITE");
            Visage(visages::Suite);
            v.Suite = false;
            Image3->setVisible(false);
            Image3->setPicture(plat::Picture::Load("CX_ClikSS.gif"));
            Image3->setTop(Picture2->Top());
            Image3->setLeft(Picture2->Left() - Image3->Width() - 20);
            Image3->setVisible(true);
            s.Suivante();
            break;
        case 65:
            // SUITE during the bubble goes on at once; the count made so far carries
            // over to step 67.
            if (v.Suite)
                s.Aller(660);
            else
                s.Pause(118);
            break;
        case 66:
            Image3->setVisible(false);
            if (v.Suite)
                s.Aller(660);
            else
                s.AttendreStagiaire();
            break;

        // -- question 6: the voltage between phase and earth
        case 660:
            Image3->setVisible(false);
            PosTensionX = OrigineX + 1360;
            PosTensionY = OrigineY - 1200;
            Peindre(emplacements::Tension, PosTensionX, PosTensionY);
            Label1->setVisible(false);
            Bip();
            s.Aller(67);
            break;
        case 68:
            Couleur(v.CouleurConsigne);
            Texte(146);
            Label1->setVisible(true);
            DisjGeneralActif = false;
            if (!appareils.DisjGeneralFerme) FermerDisjGeneral();
            s.Suivante();
            break;
        case 70:
            DisjoncteurActif = false;
            OuvrirDisjoncteur();
            s.Suivante();
            break;
        case 72:
            PosSymboleInterX = OrigineX + 1450;
            PosSymboleInterY = OrigineY + 2270;
            Peindre(emplacements::SymboleInterOuvert, PosSymboleInterX, PosSymboleInterY);
            Peindre(emplacements::InterOuvert, PosInterrupteurX, PosInterrupteurY);
            appareils.InterrupteurFerme = false;
            s.Suivante();
            break;
        case 74:
            if (appareils.DisjGeneralFerme) OuvrirDisjGeneral();
            Bip();
            Couleur(v.CouleurQuestion);
            Texte(147);
            v.TabImages[emplacements::Tension] = plat::Picture::Load("CX_220v2.gif");
            v.PointsGagnes = 0;
            s.Suivante();
            break;
        case 76:
            PosTensionX += 50;
            Peindre(emplacements::Tension, PosTensionX, PosTensionY);
            s.Suivante();
            break;
        case 78:
            PoserCases({148, 149, 150, 151});
            s.Suivante();
            break;
        case 80:
            AfficherValidez();
            s.Suivante();
            break;
        case 81:
            if (v.Valider) {
                v.Valider = false;
                if (AucuneCochee()) {
                    Texte(223);
                    s.Aller(80);
                    s.TerminerTic();
                    return;
                }
                Image2->setVisible(false);
                if (v.PointsGagnes >= v.PointsEnJeu) {
                    Visage(visages::Neutre);
                    Centrer();
                    Couleur(v.CouleurBravo);
                    Texte(153);
                } else {
                    Visage(visages::Decu);
                    Centrer();
                    Couleur(v.CouleurErreur);
                    Texte(152);
                    CompteurVisage.compteur = 0;
                    ActiverCommande("AIDE");
                    v.FichierInfo = QStringLiteral("CX_Inf1.rtf");
                    AfficherInfo();
                }
                CompterPoints(Famille::SimpleAllumage);
                s.Suivante();
            }
            break;

        // -- the measurement
        case 83:
            AlignerAGauche();
            Label1->setHeight(1000);
            Texte(154);
            DisjGeneralActif = true;
            s.Suivante();
            break;
        case 84:
            if (appareils.DisjGeneralFerme) {
                Peindre(emplacements::Lecture220V, PointMesure1X, PointMesure1Y);
                Bip();
                DisjGeneralActif = false;
                s.Suivante();
            }
            break;
        case 86:
            CacherReponses();
            Label1->setVisible(false);
            s.Suivante();
            break;
        case 88:
            ActiverCommande("SUITE");
            Visage(visages::Suite);
            v.Suite = false;
            Image3->setVisible(true);
            s.Suivante();
            break;
        case 89:
            if (v.Suite) {
                v.Suite = false;
                s.Suivante();
            } else {
                s.AttendreStagiaire();
            }
            break;
        case 90:
            // The voltage pictures are rubbed out, 600 twips at a time from the top.
            PosTensionX += 10;
            Peindre(emplacements::Gomme, PosTensionX, PosTensionY);
            for (int i = 0; i < 3; ++i) {
                PosTensionY += 600;
                Peindre(emplacements::Gomme, PosTensionX, PosTensionY);
            }
            // The last two patches fall on the diagram (the mains supply): it is drawn
            // again, with the devices as they stand, so question 7 has it whole.
            RepeindreSchema();
            Image2->setVisible(false);
            Image3->setVisible(false);
            // The face box takes a picture of its own, in place of the faces painted on it.
            Picture2->Cls();
            Picture2->setPicture(plat::Picture::Load("CX_Visage.bmp"));
            s.Suivante();
            break;
        case 92:
            Peindre(emplacements::Lecture0V, PointMesure3X, PointMesure3Y);
            AfficherSondes();
            // Both breakers drawn closed again, whatever they showed.
            Peindre(emplacements::DisjGeneralOuvert, PosDisjGeneralX, PosDisjGeneralY);
            appareils.DisjGeneralFerme = false;
            BasculerDisjGeneral();
            appareils.DisjoncteurFerme = false;
            BasculerDisjoncteur();
            s.Suivante();
            break;
        case 94:
            v.QuestionEnCours = 7;
            Couleur(v.CouleurQuestion);
            Texte(155);
            Label1->setVisible(true);
            InterrupteurActif = false;
            DisjGeneralActif = false;
            if (!appareils.DisjGeneralFerme) FermerDisjGeneral();
            s.Suivante();
            break;

        // -- question 7: the voltage the meter shows between the two points, read on
        // its display. Then the trainee may operate the switch and light the lamp.
        case 96:
            v.PointsGagnes = 0;
            PoserCases({150, 148, 156, 151});
            s.Suivante();
            break;
        case 98:
            AfficherValidez();
            s.Suivante();
            break;
        case 99:
            if (v.Valider) {
                v.Valider = false;
                if (AucuneCochee()) {
                    Texte(223);
                    s.Aller(98);
                    s.TerminerTic();
                    return;
                }
                Image2->setVisible(false);
                // All or nothing: the right box alone wins the stake.
                const bool juste = v.PointsGagnes >= v.PointsEnJeu;
                v.PointsGagnes = juste ? v.PointsEnJeu : int16_t(0);
                Centrer();
                if (juste) {
                    Visage(visages::Neutre);
                    Couleur(v.CouleurBravo);
                    Texte(153);
                } else {
                    Visage(visages::Decu);
                    Couleur(v.CouleurErreur);
                    Texte(157);
                }
                CompterPoints(Famille::SimpleAllumage);
                s.Suivante();
            }
            break;
        case 101:
            CacherReponses();
            InterrupteurActif = true;
            Couleur(v.CouleurConsigne);
            Texte(158);
            s.Suivante();
            break;
        case 102:
            // About 6 s to close the switch, as when it was introduced.
            if (s.Compteur >= 120 || appareils.InterrupteurFerme) {
                s.Compteur = 0;
                s.Suivante();
            } else {
                ++s.Compteur;
            }
            break;
        case 104:
            Couleur(v.CouleurEnonce);
            Texte(159);
            ActiverCommande("SUITE");
            Visage(visages::Suite);
            v.Suite = false;
            Image3->setVisible(true);
            s.Suivante();
            break;
        case 105:
            if (v.Suite) {
                v.Suite = false;
                Image3->setVisible(false);
                InterrupteurActif = false;
                s.Aller(108);
            }
            break;

        case 108:
            Fin();
            s.TerminerTic();
            return;
        default: break;
    }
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
void Ex1_SimAll::Fin() { FinExercice(1); }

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
