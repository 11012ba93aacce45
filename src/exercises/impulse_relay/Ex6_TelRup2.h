#pragma once
// Ex6_TelRup2: the trainee wires an impulse-relay installation (junction box, impulse
// relay, two lamps, three push buttons) terminal by terminal on its drawing, then tests
// it with its two breakers and its push buttons. The kit's wiring engine runs the board;
// its judge is the board's (Routes.h: the pair table of Tableau.h, the wire rules of
// Regles.h over the conductors laid).
#include <memory>

#include "exercises/common/Cablage.h"
#include "exercises/impulse_relay/Installation.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Pump.h"

namespace impulse_relay {

class Ex6_TelRup2 : public plat::Form {
    Q_OBJECT
public:
    Ex6_TelRup2();
    ~Ex6_TelRup2() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

    // -- controls
    plat::PictureBox* Picture1;  // the drawing, holding the terminals and the devices
    plat::PictureBox* Picture2;  // the guide's face
    plat::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    plat::CommandButton* B_OK;
    std::array<plat::Image*, 29> Image{};  // Image[1] to Image[28]
    plat::Timer* TimerAnimation;

    // -- state
    int16_t CompteurRepos = 0;
    // The installation: its breakers, relay and push buttons, lamps, and the conductors laid.
    Installation installation;

    // The wiring engine; its countdowns are the message's, the face's and the banner's.
    exercises::CablageBornes& cablage() { return *cablage_; }
    bool ScriptEnCours() const { return scriptEnCours_; }

    // -- handlers
    void ImageBorne_Click(int t);  // Image1_Click to Image19_Click
    void Picture1_Click();
    void Image20_Click();
    void Image21_Click();
    void Bouton_MouseDown(int n);  // Image26 to Image28
    void Bouton_MouseUp(int n);
    void TimerAnimation_Timer();

    // -- routines
    void EffacerMessages();
    void Clignement();
    void Visage(int slot);

private:
    void Script();
    void Texte(plat::Label& L, int id, const plat::Label* sous);
    void MontrerLampes();

    std::unique_ptr<exercises::CablageBornes> cablage_;
    plat::Picture dessin_;
    bool scriptEnCours_ = false;
};

}  // namespace impulse_relay
