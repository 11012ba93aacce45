#pragma once
// Ex3_EtuVV: the study of the two-way installation ("va-et-vient"), a lesson in four
// pages — two switches commanding one lamp, the commutator and its lever, the schematic
// the trainee operates, the common and the travellers — followed by a test: finding a
// commutator's common with an ohmmeter. The script is one linear lesson of rows
// (Ex3_Script.cpp), declared once; the window base runs it at the window's first
// activation in an opening.
#include <memory>
#include <span>

#include "exercises/common/FenetreExercice.h"
#include "exercises/common/Guide.h"
#include "platform/Controls.h"

namespace two_way {

class Ex3_EtuVV : public exercises::FenetreExercice {
    Q_OBJECT
public:
    Ex3_EtuVV();
    ~Ex3_EtuVV() override;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // -- controls
    plat::PictureBox* Picture1;  // the drawings
    plat::PictureBox* Picture2;  // the guide's face
    plat::Label* Label1;         // the text column (the base's)
    plat::Label* Label2;
    plat::Label* Label3;
    plat::Label* Label4;
    plat::Label* Label5;
    plat::Label* Label6;
    plat::Label* Label7;
    plat::Label* Label8;
    plat::Label* Label9;
    plat::CommandButton* B_OK;  // "Cliquer pour continuer"
    plat::Image* Image1;  // page 1: the lamp lit; the test: the probes on the pair tested
    plat::Image* Image2;  // switch A
    plat::Image* Image3;  // switch B
    plat::Image* Image4;  // the commutator, then the schematic; the test: the lever
    plat::Image* Image5;  // the schematic's left commutator
    plat::Image* Image6;  // the schematic's right commutator
    plat::Image* Image7;  // the schematic's lamp lit; the test: the ohmmeter's reading
    plat::Image* Image8;  // the schematic's supply switch
    plat::Image* Image9;  // page 4: common and travellers named on the schematic
    plat::CommandButton* Command1;  // the common is A, B, C
    plat::CommandButton* Command2;
    plat::CommandButton* Command3;
    plat::CommandButton* Command4;  // test A-B, B-C
    plat::CommandButton* Command5;
    plat::Timer* TimerAnimation;
    std::unique_ptr<exercises::Clin> ClinGuide;  // the guide's blink, moved on by its own ticks

    // -- fields
    int16_t InterA = 0, InterB = 0;
    int16_t CommutG = 0, CommutD = 0;
    bool Alimentation = false;
    bool AnimCommutateur = false;
    int16_t ImageAnim = 0;
    int AnimMs = 0, VisageMs = 0;  // since the lever last swapped, since the guide last blinked
    // From the schematic's arrival until the lesson puts its drawings away, the room's
    // switches A and B are the schematic's left and right commutators, behind its supply
    // switch: the room shows the schematic's installation and its lamp.
    bool PieceDuSchema = false;
    QString Commun;   // "A", "B" or "C"
    bool TestArme = false;
    // The ohmmeter test: no pair chosen yet, the probes on A-B or on B-C (either test
    // button, the other one still able to change the pair), then the answer given.
    enum class EtapeTest : uint8_t { Aucune, TesterAB, TesterBC, Continuer };
    EtapeTest EtatTest = EtapeTest::Aucune;
    bool LevierActionne = false;
    int ClicsLevier = 0;  // lever moves since the test was armed

    // -- handlers
    void Image2_Click();
    void Image3_Click();
    void Image5_Click();
    void Image6_Click();
    void Image8_Click();
    void Image4_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void TimerAnimation_Timer();

    // -- routines
    void Clignement();

    // Where the test's picture lies on the drawing box (twips).
    int GaucheTest() const;
    static constexpr int kHautTest = 4350;

    // The lesson's rows, in order.
    static std::span<const exercises::Etape> Etapes();
    // Bits of the Masquer rows: labels 1 to 9 by their number.
    static constexpr uint32_t kColonne = 0x3fe;

    // The lesson's own steps, which no row can say (the Action rows' `action`, bound by name).
    enum Action : int {
        kPremierePage,    // the page-1 drawing centred, its switches with it
        kCommutateur,     // page 2: the commutator's lever swapping
        kFinCommutateur,  // ... and stopped
        kSchema,          // page 3: the schematic with its live devices
        kSansSchema,      // page 4: the devices go
        kRepereCommun,    // ... common and travellers named
        kLeconRangee,     // the lesson's drawings put away before the test
        kOhmmetre,        // the ohmmeter and its lever on the drawing
        kTirage,          // the common drawn at random
        kPaires,          // the pairs to test, until one is chosen
        kLevier,          // the lever armed, until it is moved
        kReponses,        // the three answers, until one is given
        kVerdict,         // the answer, right or shown on the drawing
        kNombreActions
    };

private:
    void PreparerLecon() override;
    void PremierePage();
    void Commutateur();
    void FinCommutateur();
    void Schema();
    void SansSchema();
    void RepereCommun();
    void RangerLecon();
    void Ohmmetre();
    void Tirage();
    void Paires();
    void Levier();
    void Reponses();
    void Verdict();
    void Repondre(plat::CommandButton& b, const char* lettre);
    void Tester(plat::CommandButton& b, EtapeTest etat, const char* image, const char* communZero);
    void MontrerLampes();
    void MontrerCommun();

    int decalage_ = 0;  // the page-1 drawing centred across the box
};

}  // namespace two_way
