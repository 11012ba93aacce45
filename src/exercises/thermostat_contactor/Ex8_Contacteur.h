#pragma once
// Ex8_Contacteur: the contactor lesson. It starts from the electric circuit and the arc
// that every contact strikes when it makes and breaks (the slow experiment, what it
// teaches, direct against alternating current, the problem it raises), then shows the
// same experiment with a quick make and break and goes on with the course: contact
// materials, self-cleaning contacts, the choice of a device by its rated current,
// command and power circuits, and the contactor itself. Texts appear one a second in a
// column on the right of a white panel of pictures, animations and a list of
// teachings; the lesson waits for the trainee between screens. It scores nothing; at
// its end it is marked done, saved and hands over to the heating project. The steps
// are the table of Ex8_Script.cpp.
#include <span>

#include "exercises/common/FenetreExercice.h"
#include "exercises/thermostat_contactor/Presentation.h"
#include "platform/AnimatedGif.h"
#include "platform/Controls.h"
#include "platform/Form.h"

namespace thermostat_contactor {

class Ex8_Contacteur : public exercises::FenetreExercice {
    Q_OBJECT
public:
    Ex8_Contacteur();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void EffacerMessages();
    void EffacerIllustrations();

    plat::PictureBox* Picture1;  // the white panel on the left
    plat::PictureBox* Picture2;  // its picture
    plat::PictureBox* Picture3;  // not used by the lesson
    plat::PictureBox* Picture4;  // not used by the lesson
    plat::AnimatedGif* Gif89a1;  // the animations
    plat::AnimatedGif* Gif89a2;  // not used by the lesson
    // Label[1] to Label[12]: the text column; Label[13] the red caption in the panel,
    // Label[14] the panel's heading, Label[15] to Label[19] the panel's list.
    plat::Label* Label[20];
    plat::CommandButton* B_Continuer;  // the continue button

    // The width of the column's labels, set at the activation.
    int16_t LargeurColonne = 0;

    static std::span<const Etape> Etapes();

    // Bits of the Masquer steps: labels 1 to 19 by their number, then these.
    static constexpr uint32_t kPicture2 = 1u << 20, kPicture3 = 1u << 21, kPicture4 = 1u << 22,
                              kGif1 = 1u << 23, kGif2 = 1u << 24;
    static constexpr uint32_t kMessages = 0x1ffe;  // Label1 to Label12
    static constexpr uint32_t kIllustrations =
        (0xfe000u) | kPicture2 | kPicture3 | kPicture4 | kGif1 | kGif2;  // Label13 to Label19, pictures
    // A wait's anchor may be the picture rather than a label.
    static constexpr int kAncrePicture2 = kAncreImage2;

private:
    bool Activable() const override;
    void PreparerLecon() override;
    void Masquer(uint32_t masque) override;
    plat::Label& LabelLigne(int n) override;
    void PlacerLigne(const Etape& e, plat::Label& L) override;
    void AjusterLigne(const Etape& e, plat::Label& L) override;
    void MontrerImage(const Etape& e) override;
    void MontrerAnimation(const Etape& e) override;
    const plat::Control& AncreAttente(int ancre) override;
};

}  // namespace thermostat_contactor
