#pragma once
// Ex5_TelRup: the study of the impulse relay. A lesson leads the trainee from lighting
// controlled from three places (three switches on a stairwell drawing) to the push
// button and the electromagnet of a montage, then to the relay itself: a schematic whose
// push buttons each send an impulse that changes the relay's contact over (the coil drawn
// energised only while a button is held, the contact and the lamp staying as the impulse
// left them), and the schematic of the installation wired in the next exercise. Nothing
// is scored.
#include <array>

#include "exercises/impulse_relay/Installation.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Pump.h"

namespace impulse_relay {

class Ex5_TelRup : public plat::Form {
    Q_OBJECT
public:
    Ex5_TelRup();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

    // -- controls
    plat::PictureBox* Picture1;  // the lesson drawing, holding the devices
    plat::PictureBox* Picture2;  // the guide's face
    plat::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    plat::CommandButton* B_OK;
    std::array<plat::Image*, 13> Image{};  // Image[1] to Image[12]
    plat::Timer* TimerAnimation;

    // -- devices (as drawn at each load); the coil is drawn by Image7 over the schematic
    Etude etude;
    int16_t CompteurRepos = 0, NombreClignements = 0;
    // What the waits of the lesson look for, kept from the moment each wait begins.
    bool BoutonPresse = false;  // the push button went down
    bool PlaqueVue = false;     // the electromagnet attracted its plate
    int Impulsions = 0;         // impulses that changed the relay over

    // -- handlers
    void Interrupteur_Click();      // Image1_Click to Image3_Click
    void Image4_MouseDown();
    void Image4_MouseUp();
    void Image5_Click();
    void Impulsion_MouseDown(int n);  // Image4, Image6, Image8 in relay mode
    void Impulsion_MouseUp(int n);
    void TimerAnimation_Timer();

    // -- routines
    void Clignement();
    void EffacerMessages();
    void EffacerImages();

private:
    void Script();
    void SuiteLecon(const plat::Label& dernier);  // the continue wait
    void Pause(int ms);
    void Attendre(const std::function<bool()>& fait);
    // The relay's coil, contact and lamp, and the electromagnet's plate, as the study has them.
    void MontrerRelais();
    void MontrerPlaque();
    void ReinitialiserAppareils();
    void PasserEnModeTelerupteur();

    bool scriptEnCours_ = false;
};

}  // namespace impulse_relay
