#pragma once
// Ex5_TelRup: the study of the impulse relay. A lesson leads the trainee from lighting
// controlled from three places (three switches on a stairwell drawing) to the push
// button and the electromagnet of a montage, then to the relay itself: a schematic whose
// push buttons each send an impulse that changes the relay's contact over (the coil drawn
// energised only while a button is held, the contact and the lamp staying as the impulse
// left them), and the schematic of the installation wired in the next exercise. Nothing
// is scored. The lesson is a table of rows (Ex5_Script.cpp), declared once; the window
// base runs it at the window's first activation in an opening.
#include <array>
#include <memory>
#include <span>

#include "exercises/common/FenetreExercice.h"
#include "exercises/common/Guide.h"
#include "exercises/impulse_relay/Installation.h"
#include "platform/Controls.h"

namespace impulse_relay {

class Ex5_TelRup : public exercises::FenetreExercice {
    Q_OBJECT
public:
    Ex5_TelRup();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // -- controls
    plat::PictureBox* Picture1;  // the lesson drawing, holding the devices
    plat::PictureBox* Picture2;  // the guide's face (the base's)
    plat::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;  // the text column (the base's)
    plat::CommandButton* B_OK;  // "Cliquer pour continuer" (the base's)
    std::array<plat::Image*, 13> Image{};  // Image[1] to Image[12]
    // The devices' pictures by their slot (Image4 ...), as the study uses them: the montage's
    // push button, breaker and electromagnet, then the relay's coil, contact and lamp over
    // its schematic, where Image4, Image6 and Image8 are its three push buttons.
    enum ImageEtude : int {
        ImgPoussoir = 4, ImgDisjoncteur, ImgElectroaimant, ImgBobine, ImgPoussoir3, ImgContactRelais = 10, ImgLampeRelais
    };
    plat::Timer* TimerAnimation;
    std::unique_ptr<exercises::Clin> ClinGuide;  // the guide's blink, moved on by its own ticks

    // -- devices (as drawn at each load); the coil is drawn by Image7 over the schematic
    Etude etude;
    int ReposMs = 0;  // since the guide last blinked, while the lesson waits
    int16_t NombreClignements = 0;
    // What the waits of the lesson look for, kept from the moment each wait begins.
    bool BoutonPresse = false;  // the push button went down
    bool PlaqueVue = false;     // the electromagnet attracted its plate
    int Impulsions = 0;         // impulses that changed the relay over
    // The drawing under the relay's devices: its schematic with one lamp, or the hallway
    // of the wiring exercise with two lamps side by side on the relay's contact.
    enum class DessinRelais : uint8_t { Schema, Couloir };
    DessinRelais dessinRelais = DessinRelais::Schema;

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
    void EffacerImages();

    // The stairwell lit from three places, its lamp out.
    static constexpr const char* kEscalier = "cx_tr.gif";

    // The lesson's rows, in order.
    static std::span<const exercises::Etape> Etapes();
    // Bits of the Masquer rows: labels 1 to 6 by their number.
    static constexpr uint32_t kColonne = 0x7e;

    // The lesson's own steps, which no row can say (the Action rows' `action`, bound by name).
    enum Action : int {
        kPoussoir,           // the push button offered, until it is pressed
        kElectroaimant,      // the breaker offered, until the electromagnet attracts its plate
        kTelerupteur,        // the relay's schematic with its push buttons, coil, contact and lamp
        kPremiereImpulsion,  // until an impulse changes the relay over
        kSecondeImpulsion,   // ... and a second one
        kCouloir,            // the hallway of the next exercise under the relay's devices
        kNombreActions
    };

private:
    bool Activable() const override;
    void PeindreFond() override;
    void PreparerLecon() override;
    bool LeconDemandee() const override;
    void MontrerImage(const exercises::Etape& e) override;
    void AttendreGeste(const std::function<bool()>& fait);
    void Poussoir();
    void Electroaimant();
    void PasserEnModeTelerupteur();
    void PremiereImpulsion();
    void SecondeImpulsion();
    void Couloir();
    // The relay's coil, contact and lamp, and the electromagnet's plate, as the study has them.
    void MontrerRelais();
    void MontrerPlaque();
    void ReinitialiserAppareils();
};

}  // namespace impulse_relay
