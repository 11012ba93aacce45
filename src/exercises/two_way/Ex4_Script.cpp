// The lesson of the two-way wiring: the statement, the wiring, the test, the fault and
// its troubleshooting, the closing words. One linear script run from the window's first
// activation; FERMER ends it at its next pause or wait (ArretScript).
#include "exercises/two_way/Ex4_CabDepVV.h"
#include "exercises/two_way/Installation.h"
#include "platform/Pump.h"
#include "platform/Services.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/DegradeFond.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Script.h"
#include "shell/Sequenceur.h"

using namespace shell;

namespace two_way {


void Ex4_CabDepVV::Form_Activate() {
    M_Vrok2& v = Vrok();
    DegradeFond(*this, degrades::Exercice);
    if (scriptLance_) {
        // A page or the danger picture closed over the running lesson: it goes on.
        AfficherScore();
        return;
    }
    if (v.Utilisateur.Ex3Fait) v.PointsExercice = v.Utilisateur.PointsVV;
    AfficherScore();
    if (!Demande(4)) return;
    scriptLance_ = true;
    ExecuterScript([this] { Script(); });
}

// ---------------------------------------------------------------- the mechanisms, as this window uses them

// Every text of this window is centred.
void Ex4_CabDepVV::Texte(plat::Label& L, int id, const plat::Label* sous, std::optional<QColor> couleur) {
    EmpilerTexte(L, id, sous, couleur, 2);
}

void Ex4_CabDepVV::attendre(const std::function<bool()>& fait) {
    const M_Vrok2& v = Vrok();
    while (!v.Arret && !fait()) plat::DoEvents();
    if (v.Arret) throw ArretScript{};
}

// The continue button goes under the last text, at the right of the text column.
void Ex4_CabDepVV::AttendreSuite(const plat::Label& sous) {
    M_Vrok2& v = Vrok();
    ActiverCommande(QStringLiteral("SUITE"), true);
    B_OK->Move(Label3->Left() + Label3->Width() - B_OK->Width() - 100, sous.Top() + sous.Height() + 100);
    B_OK->setVisible(true);
    v.AnimationActive = true;
    attendre([&v] { return v.Suite; });
    v.AnimationActive = false;
    v.Suite = false;
    B_OK->setVisible(false);
    ActiverCommande(QStringLiteral("SUITE"), false);
}

// VALIDER counts once a diagnosis is given and a bet placed.
void Ex4_CabDepVV::AttendreValider() {
    M_Vrok2& v = Vrok();
    v.AnimationActive = true;
    for (;;) {
        attendre([&v] { return v.Valider; });
        v.Valider = false;
        if (DiagnosticChoisi != 0 && v.PointsEnJeu > 0) break;
    }
    v.AnimationActive = false;
}

// ---------------------------------------------------------------- the script

void Ex4_CabDepVV::Script() {
    M_Vrok2& v = Vrok();
    // Statement.
    Temporiser(1000);
    Texte(*Label1, 218, nullptr, QColor(255, 255, 0));
    Son("Chimes.wav");
    int reference = v.PointsExercice;
    Temporiser(1000);
    Texte(*Label2, 219, Label1, v.CouleurEnonce);
    Temporiser(1000);
    Texte(*Label3, 220, Label2, v.CouleurEnonce);
    Picture1->setEnabled(true);
    Clignement();

    // Wiring: the instructions go once two wires are placed.
    attendre([&] {
        if (v.PointsExercice > reference + 10) {
            Label2->setVisible(false);
            Label3->setVisible(false);
            reference = 2 * v.PointsExercice;
        }
        return CablageTermine();
    });
    AttendreSuite(*Label3);

    // Test.
    EffacerMessages();
    Texte(*Label1, 230, nullptr, v.CouleurEnonce);
    Son("Notify.wav");
    Temporiser(2000);
    Texte(*Label2, 231, Label1);
    Temporiser(2000);
    Texte(*Label3, 232, Label2);
    Temporiser(1000);
    ImgVVg_Lev->setEnabled(true);
    ImgVVd_Lev->setEnabled(true);
    ActiverCommande(QStringLiteral("AIDE"), true);
    v.FichierInfo = QStringLiteral("CX_Inf15.rtf");
    v.LargeurInfo = 0.76f;
    v.HauteurInfo = 0.8f;
    v.AnimationActive = true;
    attendre([this] { return LampeTestee != 0; });
    v.AnimationActive = false;

    // Success.
    Texte(*Label4, 133, Label3, v.CouleurBravo);
    Temporiser(1000);
    Son("SME.wav");
    Sourire();
    Temporiser(1000);
    Texte(*Label5, 233, Label4, v.CouleurBravo);
    Son("Bravo.wav");
    for (plat::Label* l : {Label1, Label2, Label3}) l->setVisible(false);
    ActiverCommande(QStringLiteral("AIDE"), false);
    AttendreSuite(*Label5);

    // The fault, on the traveller the left blade rests on now (the traveller cut, or the
    // commutator's contact over it burnt). The lamp follows it at once: a lamp left lit by
    // the test goes out, as "the installation no longer works" says.
    v.QuestionEnCours = 22;
    v.PointsGagnes = 0;
    v.PointsEnJeu = 0;
    EffacerMessages();
    plat::Randomize();
    Panne = static_cast<int16_t>(2 * plat::Rnd() + 1);
    BornePanne = static_cast<int16_t>(LameGauche(LevierGauche));
    ActualiserInstallation();
    Texte(*Label1, 234, nullptr, v.CouleurConsigne);
    Son("Notify.wav");
    Temporiser(2000);
    Texte(*Label2, 235, Label1);
    Temporiser(2000);
    Texte(*Label3, 236, Label2);
    AttendreSuite(*Label3);

    Depannage();
    Conclusion();
    FinExercice(4);
}

// The trainee measures as he likes, gives a diagnosis and bets on it; VALIDER scores
// the bet once: the last bet is at stake, and it is won when the diagnosis is right.
void Ex4_CabDepVV::Depannage() {
    M_Vrok2& v = Vrok();
    ActiverCommande(QStringLiteral("VALIDER"), false);
    MenuRacine();
    AttendreValider();
    for (plat::OptionButton* o : {Option10p, Option20p, Option30p}) o->setEnabled(false);
    v.PointsGagnes = DiagnosticChoisi == DiagnosticJuste(Panne) ? v.PointsEnJeu : int16_t{0};
    CompterPoints(Famille::VaEtVient, Vrok().PointsEnJeu, Vrok().PointsGagnes);
}

// The answer, then the closing words.
void Ex4_CabDepVV::Conclusion() {
    M_Vrok2& v = Vrok();
    const bool gagne = v.PointsGagnes > 0;
    Temporiser(1000);
    EffacerMessages();
    EffacerBoutons();
    for (plat::OptionButton* o : {Option10p, Option20p, Option30p}) o->setVisible(false);
    Texte(*Label1, 245, nullptr, v.CouleurEnonce);
    Texte(*Label2, DiagnosticJuste(Panne), Label1, v.CouleurBravo);
    Texte(*Label3, gagne ? 254 : 255, Label2, gagne ? v.CouleurBravo : v.CouleurErreur);
    AttendreSuite(*Label3);

    EffacerMessages();
    Texte(*Label1, 256, nullptr, v.CouleurBravo);
    Son("Chimes.wav");
    Temporiser(1500);
    Texte(*Label2, 257, Label1, v.CouleurEnonce);
    Temporiser(3000);
    Texte(*Label3, 258, Label2, v.CouleurEnonce);
    Temporiser(2000);
    Texte(*Label4, 259, Label3, v.CouleurBravo);
    AttendreSuite(*Label4);
}

}  // namespace two_way
