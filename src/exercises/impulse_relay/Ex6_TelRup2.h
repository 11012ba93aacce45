#pragma once
// Ex6_TelRup2: the trainee wires an impulse-relay installation (junction box, impulse
// relay, two lamps, three push buttons) terminal by terminal on its drawing, then tests
// it with its two breakers and its push buttons. The kit's wiring engine runs the board;
// its judge is the board's (Planche.h: the pair table and the routes, the wire rules of
// Regles.h over the conductors laid). The lesson is a table of rows (Ex6_Script.cpp),
// declared once; the window base runs it at the window's first activation in an opening.
#include <memory>
#include <span>

#include "exercises/common/Cablage.h"
#include "exercises/common/FenetreExercice.h"
#include "exercises/common/Guide.h"
#include "exercises/impulse_relay/Installation.h"
#include "platform/Controls.h"

namespace impulse_relay {

class Ex6_TelRup2 : public exercises::FenetreExercice {
    Q_OBJECT
public:
    Ex6_TelRup2();
    ~Ex6_TelRup2() override;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // -- controls
    plat::PictureBox* Picture1;  // the drawing, holding the terminals and the devices
    plat::PictureBox* Picture2;  // the guide's face (the base's)
    plat::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;  // the base's
    plat::CommandButton* B_OK;  // "Cliquer pour continuer", with its caption (the base's)
    std::array<plat::Image*, 30> Image{};  // Image[1] to Image[29]
    plat::Timer* TimerAnimation;
    std::unique_ptr<exercises::Clin> ClinGuide;  // the guide's blink, moved on by its own ticks

    // -- state
    int ReposMs = 0;  // since the guide last blinked, while the lesson waits
    // The installation: its breakers, relay and push buttons, lamps, and its wire rules; it
    // reads the conductors laid from the board.
    Installation installation;

    // The wiring engine; its countdowns are the message's, the face's and the banner's.
    exercises::CablageBornes& cablage() { return *cablage_; }

    // -- handlers
    void ImageBorne_Click(int t);  // Image1_Click to Image19_Click
    // Image1_MouseDown to Image19_MouseDown, and Picture1's: the right button cancels the
    // pending terminal (the left one fires Click).
    void Planche_MouseDown(int Button);
    void Picture1_Click();
    void Image20_Click();
    void Image21_Click();
    void Bouton_MouseDown(int n);  // Image26 to Image28
    void Bouton_MouseUp(int n);
    void TimerAnimation_Timer();

    // -- routines
    void Clignement();
    bool Cligner();  // a blink started (false: the animation is off), nothing waits for it

    // The lesson's rows, in order.
    static std::span<const exercises::Etape> Etapes();
    // Bits of the Masquer rows: labels 1 to 9 by their number.
    static constexpr uint32_t kColonne = 0x3fe;

    // The lesson's own steps, which no row can say (the Action rows' `action`, bound by name).
    enum Action : int {
        kDessin,        // the installation's drawing, its subscriber breaker closed
        kPlanche,       // the board takes the trainee's clicks
        kMessagesBrefs, // the wiring's messages go after a few seconds
        kMessagesTenus, // ... or stay
        kPoussoirs,     // the push buttons work
        kEtat,          // the line of the state, written and followed from here
        kCouvrir,       // the instructions away while the lesson speaks on the message line
        kFinCablage,    // the wiring's instructions go, their line of the state with them
        kNombreActions
    };
    // The lesson's tests (the `test` of a jump or a wait that looks at the trainee's work).
    enum Test : int {
        kAucun,
        kCablageFini,  // the last conductor laid
    };

private:
    void creerCablage();  // the wiring board and the window's answers to it
    // The board's outcome e (n: the conductor, page or terminal), every one answered.
    void Cablage_Reponse(exercises::Evenement e, int n);
    bool Activable() const override;
    void PeindreFond() override;
    void PreparerLecon() override;
    bool TestLecon(int test) override;
    void Dessin();
    void Planche();
    void MessagesBrefs();
    void MessagesTenus();
    void Poussoirs();
    void Etat();
    void CouvrirConsignes();
    void FinCablage();
    void DireEtat();    // the line of the state, as the breakers stand
    void FinMessage();  // a message over: the lesson's lines as they stand now
    // Each lamp, the relay's contact and its coil as the installation has them now.
    void MontrerAppareils();

    std::unique_ptr<exercises::CablageBornes> cablage_;
    plat::Picture dessin_;
    bool etatSuivi_ = false;  // the wiring's instructions: their line of the state follows the breakers
};

}  // namespace impulse_relay
