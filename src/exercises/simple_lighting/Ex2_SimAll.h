#pragma once
// Ex2_SimAll: the trainee wires the single-switch lighting installation studied in the
// first exercise, terminal by terminal on its drawing (junction box, switch, spot), tests
// it with the board, the subscriber breaker and the switch until the spot lights, then
// troubleshoots a fault drawn at random: voltage measurements at a cost in points, and
// a diagnosis. The lesson is rows read by the window base, one a second (Ex2_Script.cpp);
// the wiring board's tables are Planche.h, the devices and the troubleshooting Ex2_Depannage.cpp.
#include <functional>
#include <memory>

#include "exercises/common/Cablage.h"
#include "exercises/common/FenetreExercice.h"
#include "exercises/simple_lighting/Installation.h"
#include "platform/Controls.h"
#include "platform/Form.h"

namespace simple_lighting {

class Ex2_SimAll : public exercises::FenetreExercice {
    Q_OBJECT
public:
    Ex2_SimAll();
    ~Ex2_SimAll() override;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // -- controls
    plat::PictureBox* Picture1;  // the drawing
    plat::PictureBox* Picture2;  // the guide's face
    plat::Label* Label1;         // the script's texts; Label1 is also the message line
    plat::Label* Label2;
    plat::Label* Label3;
    plat::Label* Label4;
    plat::Label* Label5;
    plat::Label* Label6;
    plat::Label* Label7;
    plat::Label* Label8;
    plat::Image* Image1;  // terminals 1 to 8 (click zones); 1 to 6 later hold the
    plat::Image* Image2;  // probe and reading pictures of the troubleshooting
    plat::Image* Image3;
    plat::Image* Image4;
    plat::Image* Image5;
    plat::Image* Image6;
    plat::Image* Image7;
    plat::Image* Image8;
    plat::Image* Image9;   // the short-circuit picture
    plat::Image* Image10;  // the distribution board (picture while the supply is cut)
    plat::Image* Image11;  // the subscriber breaker (picture while closed)
    plat::Image* Image12;  // the switch's lever (picture while closed)
    plat::Image* Image13;  // the spot (picture while lit)
    plat::Image* Image14;  // the hint "Cliquez sur SUITE"
    plat::Image* Image15;  // the info icon of the diagnosis
    plat::CommandButton* Command1;  // measure at the switch
    plat::CommandButton* Command2;  // measure in the junction box
    plat::CommandButton* Command3;  // measure at the spot
    plat::CommandButton* Command4;  // "Donner mon diagnostic"
    plat::Timer* Timer1;  // the tail, each second

    // The step of the lesson: the label of the row being read.
    int16_t EtapeScript() const { return EtapeEnCours(); }
    exercises::CablageBornes& cablage() { return *cablage_; }

    // -- the installation: devices, conductors laid, fault and measurements
    Installation modele;
    QColor CouleurTerre, CouleurNeutre, CouleurPhase, CouleurRetour;

    // -- script
    int16_t CompteurVisage = 0;
    int16_t CompteurEssai = 0;    // seconds at the test since the devices last changed
    int16_t EtatAppareils = 0;    // the device sum last seen by the test
    int16_t SpotAllume = 0;       // the spot has lit once
    bool sousTensionDite_ = true;  // what the line of the state says (the power on, at first)
    // The board's answer whose order to cut the power is on the message line (0: none).
    int ordreCouper_ = 0;

    // -- handlers
    void BorneMouseDown(int T, int Button);  // Image1_MouseDown to Image8_MouseDown
    void Picture1_MouseDown(int Button, int Shift, float X, float Y);
    void Image10_Click();
    void Image11_Click();
    void Image12_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Image15_Click();
    void Timer1_Timer();

    // -- routines
    void AfficherMesures();
    void EffacerBoutons();
    void AfficherInfo();
    void EffacerMessages();
    void AnimVisage();
    void Sourire();

    // The guide's face goes through the board, which times its return to the neutral face.
    void PeindreFace(int slot) override { Visage(slot); }
    // Bits of the rows' masks.
    static constexpr uint32_t kColonne = 1u << 1;    // the whole text column
    static constexpr uint32_t kIndication = 1u << 2; // the hint "Cliquez sur SUITE"
    void Masquer(uint32_t masque) override;
    bool TestLecon(int n) override;

protected:
    // Each activation: the background, the drawing and the conductors laid.
    void PeindreFond() override;
    // Once per opening: the pilot record in evaluation mode; the request taken.
    void PreparerLecon() override;

private:
    void creerCablage();  // the wiring board of this drawing, on the tables of Planche.h
    // The board's outcome e (n: the conductor, page or terminal), every one answered.
    void Cablage_Reponse(exercises::Evenement e, int n);
    void DefinirLecon();  // the lesson and its own steps
    void Queue();
    void FinMessage();  // an answer's message over
    void MontrerSpot();
    void Tenir(const std::function<void()>& pas);
    // The steps no row can say (Ex2_Script.cpp), in the order the lesson meets them.
    void Accueillir();
    void DireEtat();
    void RetablirLigneHaut();
    void FinirIntroduction();
    void VeillerDanger();
    void TerminerCablage();
    void PresenterEssai();
    void DemanderInterrupteur();
    void CompterEssai();
    void ReussirEssai();
    void FeliciterSpot();
    void InviterSuite();
    void AnnoncerPanne();
    void TirerPanne();
    void MontrerBoutonsMesure();
    void PoserDiagnostic();
    void JugerDiagnostic();
    void Mesurer(int bouton);
    void Visage(int slot);
    plat::Image* Porteur(int n) const;  // Image1 to Image6, the holders of the pictures

    bool mesures_ = false;  // the measurement buttons are the trainee's (until the diagnosis)
    std::unique_ptr<exercises::CablageBornes> cablage_;
    plat::Picture spot_;
};

}  // namespace simple_lighting
