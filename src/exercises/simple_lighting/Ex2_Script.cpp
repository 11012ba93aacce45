// The script of the wiring exercise: one step per one-second tick of Timer1, then the
// tail. Introduction (1 to 6), wiring (7 and 8, with the live-terminal danger), test of
// the spot (9 to 17), troubleshooting (18 to 29), diagnosis (30 to 36), end (37).
#include <algorithm>
#include <iterator>

#include "exercises/common/Lecon.h"
#include "exercises/simple_lighting/Ex2_SimAll.h"
#include "platform/Pictures.h"
#include "platform/Services.h"
#include "shell/Cablotrix.h"
#include "shell/M_Vrok2.h"
#include "shell/Script.h"
#include "shell/Score.h"
#include "shell/Sequenceur.h"

using namespace shell;

namespace simple_lighting {

using namespace exercises;

namespace {

constexpr int kVisageNeutre = visages::Neutre;
constexpr int kVisageSuite = visages::Suite;  // the guide points at the tool bar
constexpr int16_t kAttenteSuite = 140;  // ticks a wait for SUITE lasts at most

}  // namespace

void Ex2_SimAll::Etape() {
    ScriptEtapes& s = *script_;
    M_Vrok2& v = Vrok();
    CablageBornes& c = *cablage_;
    // A text of the introduction: the script's size and colour, under the label before.
    auto intro = [&](plat::Label& L, int id, const plat::Label* sous) {
        L.setFontSize(TaillePolice);
        L.setForeColor(v.CouleurEnonce);
        EmpilerTexte(L, id, sous);
        s.Suivante();
    };
    switch (s.EtapeScript) {
        // -- introduction
        case 0: s.Suivante(); break;
        case 1:
            intro(*Label1, 164, nullptr);
            c.DelaiMessage = 180;
            Son("Chimes.wav");
            break;
        case 2: intro(*Label2, 165, Label1); break;
        case 3: intro(*Label3, 166, Label2); break;
        case 4: intro(*Label4, 167, Label3); break;
        case 5: intro(*Label5, 168, Label4); break;
        case 6:
            intro(*Label6, 169, Label5);
            Image10->setEnabled(true);
            break;

        // -- wiring: 7 while the power is on, 8 while it is off
        case 7:
            // A junction-box terminal held while live (or still pending when the power
            // came back): the danger, whatever the power now.
            if (v.BorneEnAttente >= 1 && v.BorneEnAttente <= 3) c.BorneSousTension();
            s.Aller(modele.SousTension() ? 7 : 8);
            AnimVisage();
            break;
        case 8:
            if (modele.SousTension()) {
                s.Aller(7);
            } else if (modele.InstallationComplete()) {
                // The terminal images are the device's now: no click on them is a wire.
                c.Terminer();
                s.Aller(9);
            }
            AnimVisage();
            break;

        // -- test of the installation
        case 9:
            s.Pause(2);
            AnimVisage();
            break;
        case 10:
            EffacerMessages();
            AnimVisage();
            s.Pause(1);
            break;
        case 11:
            Label1->setAlignment(0);
            Label1->setForeColor(v.CouleurEnonce);
            EmpilerTexte(*Label1, 171, nullptr);
            c.DelaiMessage = 111;
            s.Attendre();
            break;
        case 12:
            EmpilerTexte(*Label2, 172, Label1);
            c.DelaiMessage = 111;
            s.Attendre();
            Image12->setEnabled(true);
            break;
        case 13: {
            AnimVisage();
            const int16_t somme = modele.SommeAppareils();
            if (somme != EtatAppareils) {
                EtatAppareils = somme;
                CompteurEssai = 0;
            } else if (CompteurEssai >= 20) {
                EmpilerTexte(*Label3, 173, Label2);
                Son("Chimes.wav");
                s.Aller(14);
            } else {
                ++CompteurEssai;
            }
            break;
        }
        case 14:
            AnimVisage();
            if (SpotAllume == 1) {
                Label4->setForeColor(v.CouleurBravo);
                EmpilerTexte(*Label4, 174, Label3);
                Son("Bravo.wav");
                v.PointsGagnes = v.PointsEnJeu;
                CompterPoints(Famille::SimpleAllumage, Vrok().PointsEnJeu, Vrok().PointsGagnes);
                v.QuestionEnCours = static_cast<int16_t>(v.QuestionEnCours + 1);
                s.Aller(15);
            }
            break;
        case 15:
            Sourire();
            ActiverCommande(QStringLiteral("VALIDER"), false);
            ActiverCommande(QStringLiteral("AIDE"), false);
            s.Aller(16);
            break;
        case 16:
            InviterSuite();
            s.Aller(17);
            break;
        case 17:
            // The press goes on at once; it does not also count as the pause's last tick.
            if (v.Suite)
                s.Aller(18);
            else
                s.Pause(kAttenteSuite);
            AnimVisage();
            break;

        // -- troubleshooting
        case 18:
            v.PointsEnJeu = 40;
            EffacerMessages();
            s.Pause(3);
            Image14->setVisible(false);
            AnimVisage();
            break;
        case 19:
            ActiverCommande(QStringLiteral("SUITE"), false);
            Image14->setPicture(plat::Picture());
            EmpilerTexte(*Label1, 175, nullptr);
            AnimVisage();
            Son("Chimes.wav");
            modele.PanneInstallee = 1;
            s.Aller(20);
            break;
        case 20:
            EmpilerTexte(*Label2, 176, Label1);
            s.Aller(21);
            break;
        case 21:
            EmpilerTexte(*Label3, 177, Label2);
            Son("Chimes.wav");
            s.Aller(22);
            break;
        case 22:
            if (modele.ToutEnMarche()) {
                AnimVisage();
                s.Pause(20);
            } else {
                s.Aller(23);
            }
            break;
        case 23:
            if (modele.ToutEnMarche()) {
                s.Aller(24);
            } else {
                s.Pause(20);
                AnimVisage();
            }
            break;
        case 24:
            Label4->setForeColor(v.CouleurConsigne);
            EmpilerTexte(*Label4, 178, Label3);
            // This text stands 200 twips under the one before.
            Label4->setTop(Label4->Top() + 100);
            plat::Randomize();
            modele.Panne = static_cast<int16_t>(3 * plat::Rnd() + 1);
            s.Aller(25);
            break;
        case 25:
            s.Pause(3);
            AnimVisage();
            break;
        case 26:
            Label5->setForeColor(v.CouleurQuestion);
            EmpilerTexte(*Label5, 179, Label4);
            // This text stands 200 twips under the one before.
            Label5->setTop(Label5->Top() + 100);
            s.Aller(27);
            break;
        case 27:
            s.Pause(3);
            AnimVisage();
            break;
        case 28: {
            const int ids[] = {180, 181, 182, 183};
            plat::CommandButton* const boutons[] = {Command1, Command2, Command3, Command4};
            int haut = Label5->Top() + Label5->Height() + 210;
            for (int i = 0; i < 4; ++i) {
                boutons[i]->setCaption(TexteLangue(ids[i]));
                boutons[i]->setTop(haut);
                boutons[i]->setLeft(Label1->Left());
                boutons[i]->setVisible(true);
                haut = boutons[i]->Top() + boutons[i]->Height() + 100;
            }
            s.Aller(29);
            break;
        }
        case 29:
            // "Donner mon diagnostic" moves the script on to 30.
            AfficherMesures();
            AnimVisage();
            break;

        // -- the diagnosis, scored against the stake the measurements left
        case 30:
            PoserQuestionDiagnostic();
            v.Valider = false;
            ActiverCommande(QStringLiteral("VALIDER"));
            Visage(kVisageSuite);
            c.DelaiVisage = 5;
            s.Aller(31);
            break;
        case 31:
            AnimVisage();
            if (v.Valider) {
                v.Valider = false;
                plat::CheckBox* const cases[] = {Check1, Check2, Check3, Check4};
                // The verdict goes under the lowest box, whatever their order.
                int bas = 0;
                for (plat::CheckBox* b : cases) bas = std::max(bas, b->Top() + b->Height());
                Label3->setAlignment(2);
                Label3->setTop(bas + 200);
                if (std::none_of(std::begin(cases), std::end(cases), [](plat::CheckBox* b) { return b->Value() == 1; })) {
                    // VALIDER pressed with nothing ticked: asked again, not scored as no answer.
                    Label3->setForeColor(v.CouleurErreur);
                    EmpilerTexte(*Label3, 223, nullptr);
                    ActiverCommande(QStringLiteral("VALIDER"));
                    break;
                }
                for (plat::CheckBox* b : cases) b->setEnabled(false);
                const bool juste = v.PointsGagnes >= v.PointsEnJeu;
                Label3->setForeColor(juste ? v.CouleurBravo : v.CouleurErreur);
                EmpilerTexte(*Label3, juste ? 127 : 126, nullptr);
                CompterPoints(Famille::SimpleAllumage, Vrok().PointsEnJeu, Vrok().PointsGagnes);
                v.QuestionEnCours = static_cast<int16_t>(v.QuestionEnCours + 1);
                // The page of the fault explains what the readings told.
                AfficherInfo();
                s.Aller(32);
            }
            break;
        case 32:
            InviterSuite();
            s.Aller(36);
            break;
        case 36:
            if (v.Suite)
                s.Aller(37);
            else
                s.Pause(kAttenteSuite);
            AnimVisage();
            break;
        case 37:
            Fin();
            return;
        default: break;  // no step: the tail alone
    }
}

// The wait for SUITE: the button enabled, the guide pointing at it, the hint beside him.
void Ex2_SimAll::InviterSuite() {
    ActiverCommande(QStringLiteral("SUITE"));
    Visage(kVisageSuite);
    cablage_->DelaiVisage = 5;
    Vrok().Suite = false;
    Image14->setVisible(false);
    Image14->setPicture(plat::Picture::Load(QStringLiteral("CX_ClikSS2.gif")));
    Image14->setTop(Picture2->Top());
    Image14->setLeft(Picture2->Left() - Image14->Width() - 40);
    Image14->setVisible(true);
}

void Ex2_SimAll::Fin() {
    ScriptEtapes& s = *script_;
    // A tick that comes while the next exercise opens only runs the tail; and this tick
    // touches nothing of the window once it is closed.
    s.Aller(38);
    s.TerminerTic();
    Timer1->setEnabled(false);
    FinExercice(2);
}

void Ex2_SimAll::Queue() {
    M_Vrok2& v = Vrok();
    CablageBornes& c = *cablage_;
    if (c.DelaiBandeau < 1)
        Image9->setVisible(false);
    else
        --c.DelaiBandeau;
    if (c.DelaiVisage < 1)
        Visage(kVisageNeutre);
    else
        --c.DelaiVisage;
    if (c.DelaiMessage != 111) {
        if (c.DelaiMessage >= 1)
            --c.DelaiMessage;
        else if (script_->EtapeScript > 6)
            Label1->setVisible(false);
    }
    if (modele.SpotEclaire()) {
        Image13->setPicture(spot_);
        SpotAllume = 1;
        if (script_->EtapeScript == 13) script_->Aller(14);
    } else {
        Image13->setPicture(plat::Picture());
    }
    EcrirePanneau(13, QString::number(v.QuestionEnCours));
}

}  // namespace simple_lighting
