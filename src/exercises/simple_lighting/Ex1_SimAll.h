#pragma once
// Ex1_SimAll: the study of a single-switch lighting installation. The diagram slides
// into the drawing box; the guide asks the trainee to find the neutral terminal, the
// lamp, the breaker and the switch, to say what a lamp is, then introduces the general
// breaker, the divisional breaker and the switch one by one, lets the trainee operate
// them (the lamp lights when all three are closed), asks for the supply voltage,
// measures it and asks for the voltage between two points. The lesson is rows read in
// order by the window base, paced by the guide's beat of 50 ms (Ex1_Script.cpp); Timer1
// runs the window's tail beside it: the lamp, the hover help's expiry, the question's
// panel and the guide's face.
#include "exercises/common/FenetreExercice.h"
#include "exercises/common/Guide.h"
#include "exercises/simple_lighting/Installation.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "shell/CX_Info.h"

namespace simple_lighting {

// The slots of the shared picture table this window fills at its load (the table of
// files beside it, Ex1_SimAll.cpp); the faces are exercises::visages.
namespace emplacements {
inline constexpr int Schema = 0;  // the diagram
inline constexpr int Disjoncteur = 1, DisjoncteurFerme = 2;  // the divisional breaker, open and closed
inline constexpr int SymboleDisjFerme = 3, SymboleDisjOuvert = 8;  // its symbol on the diagram
inline constexpr int InterOuvert = 4, InterFerme = 5;  // the switch
inline constexpr int SymboleInterFerme = 6, SymboleInterOuvert = 7;  // its symbol on the diagram
inline constexpr int LampeEteinte = 9, LampeAllumee = 10;
inline constexpr int Tension = 19;  // the "220 V" pictures of question 6
inline constexpr int Cliquez = 20, Gomme = 21;  // the "click" hint and the eraser
inline constexpr int DisjGeneralOuvert = 22, DisjGeneralFerme = 23;
inline constexpr int Lecture220V = 24, Lecture0V = 25;  // the meter's display
}  // namespace emplacements

class Ex1_SimAll : public exercises::FenetreExercice, public shell::TenueParPage {
    Q_OBJECT
public:
    Ex1_SimAll();
    ~Ex1_SimAll() override;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // -- controls
    plat::PictureBox* Picture1;  // the drawing
    plat::PictureBox* Picture2;  // the guide's face
    plat::Shape* Shape1;         // separator between the drawing and the right column
    plat::Shape* Shape2;         // frame of the information picture
    plat::Image* Image1;         // hint pictures of the script
    plat::Image* Image2;         // the info icon or the "click VALIDER" hint
    bool IconeInfo = false;      // Image2 holds the info icon
    plat::Image* Image3;         // the "click SUITE" bubble beside the face
    plat::Label* Label1;
    plat::Label* Label2;
    plat::Label* Label3;
    plat::Label* Label4;
    plat::Label* Label5;
    plat::Label* Label6;
    plat::Timer* Timer1;  // the window's tail, every beat; the page window holds the study by it

    // -- the lesson: the label of the row being read (the steps the faces and the tests know)
    int16_t EtapeScript() const { return EtapeEnCours(); }

    // -- devices of the drawing
    AppareilsEtude appareils;  // the breakers and the switch, and the lamp rule
    bool DisjGeneralActif = false;
    bool DisjoncteurActif = false;
    bool InterrupteurActif = false;
    bool DisjoncteurManoeuvre = false;  // the trainee has closed the divisional breaker
    bool LampeAllumee = false;          // the lamp last painted is the lit one

    // -- places on the drawing, twips in Picture1
    double OrigineX = 0, OrigineY = 0;  // the diagram's top-left corner
    double PosDisjGeneralX = 0, PosDisjGeneralY = 0;
    double PosDisjoncteurX = 0, PosDisjoncteurY = 0;
    double PosSymboleDisjX = 0, PosSymboleDisjY = 0;
    double PosInterrupteurX = 0, PosInterrupteurY = 0;
    double PosSymboleInterX = 0, PosSymboleInterY = 0;
    double PosLampeX = 0, PosLampeY = 0;
    double PointMesure1X = 0, PointMesure1Y = 0;
    double PointMesure2X = 0, PointMesure2Y = 0;
    double PointMesure3X = 0, PointMesure3Y = 0;
    double PosCliquezX = 0, PosCliquezY = 0;
    double PosTensionX = 0, PosTensionY = 0;

    int16_t DerniereQuestionCliquee = 0;  // question for which a click on the drawing was taken

    // -- hover help: shown for kDureeBulle ms from the first text it took
    static constexpr int kDureeBulle = 2000;
    bool BulleAffichee = false;
    uint32_t DebutBulle = 0;      // tick count when it took its first text
    uint32_t DebutInvitation = 0; // tick count when the guide pointed at SUITE beside the bubble (question 6)

    // -- the guide's face: the thoughtful look and the blink, counted on the ticks
    exercises::AnimVisage CompteurVisage = exercises::AnimPensive;
    exercises::AnimVisage CompteurVisage2 = exercises::AnimClignement;

    // -- handlers
    void Picture1_MouseDown(int Button, int Shift, float X, float Y);
    void Picture1_MouseMove(int Button, int Shift, float X, float Y);
    void Picture2_Click();
    void Image2_Click();
    void AIDE_Click();  // the frame's tool bar button
    void Timer1_Timer();

    // -- routines the script calls
    void BasculerDisjGeneral();
    void BasculerDisjoncteur();
    void AnimVisage();
    void AnimVisage2();
    void AfficherInfo();
    void AfficherValidez();
    void AfficherSondes();  // the meter's probes on the two points of question 7

private:
    // The lesson declared (Ex1_Script.cpp) and the window's tail at each tick of Timer1.
    void DeclarerLeconEtude();
    void Queue();
    // While the lesson waits for the trainee alone: the ticks that would show nothing new
    // (the face's animation of the row, the hover help's expiry), and those counts moved on.
    bool AttendLeStagiaire() const;
    int TicsLibres();
    void Rattraper(int n);
    // The face animation the current row runs at each tick, if any.
    exercises::AnimVisage* AnimationEnCours();

protected:
    // The first activation: the points of an unfinished attempt taken back, the commands off.
    void PreparerLecon() override;
    bool TestLecon(int n) override;
    bool LeconTenue() const override;
    void TenirPourPage(bool tenue) override;
    void PlacerLigne(const exercises::Etape& e, plat::Label& L) override;

public:
    // Bits of the rows' masks: what a row hides (the answer boxes unticked first).
    static constexpr uint32_t kLabel1 = 1u << 1, kLabel2 = 1u << 2, kImage1 = 1u << 3, kImage2 = 1u << 4,
                              kCases = 1u << 5, kImage3 = 1u << 6;
    void Masquer(uint32_t masque) override;
    void ApresVerdict(const exercises::Etape& e, bool juste) override;

private:
    // The steps no row can say (Ex1_Script.cpp), in the order the lesson meets them.
    void ArriveeGuide();
    void GlisserSchema();
    void MontrerCochez();
    void MontrerValidezBarre();
    void Sourire();
    void InviterCliquer();
    void EffacerCliquez();
    void MontrerDisjGeneral();
    void MontrerAppui();
    void AmenerDisjoncteur();
    void GlisserDisjoncteur();
    void MontrerDisjoncteurFerme();
    void RepeindreDisjoncteur();
    void ArmerDisjoncteur();
    void MontrerInterrupteur();
    void InviterSuiteBulle();
    void MontrerTension();
    void PreparerMesure();
    void OuvrirDisjoncteurEtude();
    void OuvrirInterrupteurEtude();
    void PreparerQuestion6();
    void DecalerTension();
    void InviterValider();
    void ArmerDisjGeneral();
    void LireMesure();
    void InviterSuite();
    void GommerTension();
    void MontrerSondes();
    void PreparerQuestion7();
    void ArmerInterrupteur();
    void Terminer();

    // Small helpers of the steps.
    void Visage(int slot);
    void Peindre(int slot, double x, double y);

    // Device operations, each with its pictures (Ex1_Appareils.cpp).
    void FermerDisjGeneral();
    void OuvrirDisjGeneral();
    void FermerDisjoncteur();
    void OuvrirDisjoncteur();
    void FermerInterrupteur();
    void OuvrirInterrupteur();
    void Lampe();
    void RepeindreSchema();
};

}  // namespace simple_lighting
