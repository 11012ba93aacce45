#pragma once
// Ex4_CabDepVV: the trainee wires the two-way installation terminal by terminal on its
// drawing (junction box, lamp, two commutators), tests it with the two breakers and the
// two levers until the lamp lights, then troubleshoots a fault drawn at random: voltage
// measurements, a diagnosis and a bet on it. The script is one linear lesson of rows
// (Ex4_Script.cpp), declared once; the window base runs it at the window's first
// activation in an opening. The board's tables are Planche.cpp.
#include <array>
#include <memory>
#include <span>

#include "exercises/common/Cablage.h"
#include "exercises/common/FenetreExercice.h"
#include "exercises/common/Guide.h"
#include "exercises/two_way/Montage.h"
#include "platform/Controls.h"

namespace two_way {

class Ex4_CabDepVV : public exercises::FenetreExercice {
    Q_OBJECT
public:
    Ex4_CabDepVV();
    ~Ex4_CabDepVV() override;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // -- controls
    plat::PictureBox* Picture1;  // the installation drawing
    plat::PictureBox* Picture2;  // the guide's face
    plat::Label* Label1;         // the text column (the base's); Label1 is also the message line
    plat::Label* Label2;
    plat::Label* Label3;
    plat::Label* Label4;
    plat::Label* Label5;
    plat::Label* Label6;  // the bet prompt
    plat::Label* Label7;
    plat::Label* Label8;
    plat::Label* Label9;
    plat::CommandButton* B_OK;  // "Cliquer pour continuer"
    plat::CommandButton* Command1;  // the troubleshooting menus
    plat::CommandButton* Command2;
    plat::CommandButton* Command3;
    plat::CommandButton* Command4;
    plat::CommandButton* Command5;
    plat::CommandButton* Command6;
    plat::OptionButton* Option10p;
    plat::OptionButton* Option20p;
    plat::OptionButton* Option30p;
    plat::Image* ImgBD_P;  // the twelve terminals (click zones)
    plat::Image* ImgBD_N;
    plat::Image* ImgBD_T;
    plat::Image* ImgVVg_C;
    plat::Image* ImgVVg_Ng;
    plat::Image* ImgVVg_Nd;
    plat::Image* ImgVVd_C;
    plat::Image* ImgVVd_Ng;
    plat::Image* ImgVVd_Nd;
    plat::Image* ImgSp_P;
    plat::Image* ImgSp_N;
    plat::Image* ImgSp_T;
    plat::Image* ImgVVg_Lev;  // the commutators' levers (picture while operated)
    plat::Image* ImgVVd_Lev;
    plat::Image* ImgDG;   // the subscriber breaker (picture while closed)
    plat::Image* ImgTab;  // the distribution board (picture while the supply is cut)
    plat::Image* ImgSpot;  // the lamp (picture while lit)
    plat::Image* ImgCourtCircuit;
    plat::Image* Image1;  // measurement pictures, each with its voltmeter reading after it
    plat::Image* Image2;
    plat::Image* Image3;
    plat::Image* Image4;
    plat::Image* Image5;
    plat::Image* Image6;
    plat::Image* Image7;
    plat::Image* Image8;
    std::unique_ptr<exercises::Clin> ClinGuide;  // the guide's blink, moved on by its own ticks
    plat::Timer* TimerAnimation;    // 1 s: message, banner and face delays, idle blinks, panel 13
    plat::Timer* TimerTacheRapide;  // 100 ms: the voltmeter readings of the troubleshooting

    exercises::CablageBornes& cablage() { return *cablage_; }

    // -- the installation: conductors laid, levers, breakers and the fault drawn
    Montage modele;

    // -- fields
    QColor CouleurNavettes, CouleurNeutre, CouleurPhase, CouleurTerre, CouleurRetour;
    int16_t DiagnosticDirect = 0;  // 1 once the diagnosis is chosen without measuring: the bets' captions
    int ReposMs = 0;  // since the guide last blinked, while the lesson waits
    int16_t CompteurClignements = 0;
    int DiagnosticChoisi = 0;  // the caption id of the diagnosis given, 0 before

    // -- handlers
    void BorneMouseDown(int T, int Button);  // the twelve ImgXxx_MouseDown
    void Picture1_Click();
    void Picture1_MouseDown(int Button, int Shift, float X, float Y);
    void ImgDG_Click();
    void ImgTab_Click();
    void ImgVVg_Lev_Click();
    void ImgVVd_Lev_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Option10p_Click();
    void Option20p_Click();
    void Option30p_Click();
    void TimerAnimation_Timer();
    void FinMessage();  // an answer's message over
    void TimerTacheRapide_Timer();

    // -- routines
    void AfficherLampe();  // the lamp as the installation lights it, after a device moved
    void Clignement();
    void Cligner();  // a blink started, nothing waits for it
    void EffacerBoutons();
    void MenuRacine();
    void MenuDiagnostic();
    void MenuMesures();
    void AfficherPari();

    // A measurement the troubleshooting offers: the voltmeter's picture and its reading,
    // and the lever brought back over the picture (none: nullptr).
    using ImageDe = plat::Image* Ex4_CabDepVV::*;
    struct MesureOfferte {
        ImageDe mesure, lecture;
        const char* fichier;
        ImageDe levier;
    };

    // The lesson's rows, in order.
    static std::span<const exercises::Etape> Etapes();
    // Bits of the Masquer rows: labels 1 to 9 by their number.
    static constexpr uint32_t kColonne = 0x3fe;

    // The lesson's own steps, which no row can say (the Action rows' `action`, bound by name).
    enum Action : int {
        kCablage,    // the board live, until the installation is whole
        kEssai,      // breakers and levers live, until the lamp lights
        kSourire,    // the guide smiles
        kReussite,   // the instructions go
        kPanne,      // a fault drawn at random
        kDepannage,  // measurements, a diagnosis and a bet offered
        kPari,       // ... the bet scored, once validated
        kReponse,    // the right diagnosis and the bet's outcome
        kNombreActions
    };
    // The lesson's tests (the `test` of a row that waits on the trainee's work).
    enum Test : int { kAucun, kValide };

private:
    // The board's outcome e (n: the conductor, page or terminal), every one answered.
    void Cablage_Reponse(exercises::Evenement e, int n);
    // The constructor's parts, in the order the controls are created.
    void CreerCadre();
    void CreerMenus();
    void CreerDessin();
    void CreerPlanche();

    void PreparerLecon() override;
    bool LeconDemandee() const override;
    bool TestLecon(int test) override;
    void Cablage();
    void DireEtat();  // the line of the state, as the breakers stand
    // A mask row: the wiring's instructions go with the line of the state.
    void Masquer(uint32_t masque) override;
    void Essai();
    void SourireGuide();
    void Reussite();
    void TirerPanne();
    void Depannage();
    void Pari();
    void Reponse();
    // The troubleshooting's buttons Command1 to Command6.
    std::array<plat::CommandButton*, 6> Boutons() const;
    void Proposer(int n, int id);
    void Choisir(int n);  // Command1_Click to Command5_Click
    void Miser(int option);  // Option10p_Click to Option30p_Click
    void Diagnostic(plat::CommandButton& choisi, int diagnostic);
    void Mesurer(const MesureOfferte& m);
    void Empiler(std::initializer_list<plat::CommandButton*> boutons, int ecartDernier = 100);

    std::unique_ptr<exercises::CablageBornes> cablage_;
    // The wiring's instructions are on show: their line of the state follows the breakers.
    bool etatSuivi_ = false;
    // What each troubleshooting button offers now (the string id its caption shows; 0 none),
    // and each bet option (their first captions: 10, 20 and 30 points).
    std::array<int, 6> offres_{};
    std::array<int, 3> paris_{242, 243, 244};
};

}  // namespace two_way
