#pragma once
// Ex7_Thermostat: the thermostat lesson. Texts appear one a second in a column on the
// right of a white panel that shows the convector, the fluid-filled thermostatic train
// and the bimetal thermostat with their animations; eight times the lesson waits for
// the trainee, the last time under its last page. It scores nothing; once the trainee
// goes on from there it is marked done, saved and hands over to the contactor lesson. The steps are the table of Ex7_Script.cpp.
#include <span>

#include "exercises/common/FenetreExercice.h"
#include "exercises/thermostat_contactor/Presentation.h"
#include "platform/AnimatedGif.h"
#include "platform/Controls.h"
#include "platform/Form.h"

namespace thermostat_contactor {

class Ex7_Thermostat : public exercises::FenetreExercice {
    Q_OBJECT
public:
    Ex7_Thermostat();

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    plat::PictureBox* Picture1;  // the white drawing panel
    plat::PictureBox* Picture2;  // the upper picture
    plat::PictureBox* Picture3;  // the lower picture
    plat::AnimatedGif* Gif89a1;  // the animations
    plat::Label* Label[11];      // Label[1] to Label[10]: the text column
    plat::CommandButton* B_OK;   // the continue button

    // The lesson's steps, in order.
    static std::span<const Etape> Etapes();

    // Bits of the Masquer steps: labels 1 to 10 by their number, then these.
    static constexpr uint32_t kLabels = 0x7fe, kPicture2 = 1u << 11, kPicture3 = 1u << 12, kGif = 1u << 13;

private:
    bool Activable() const override;
    void Masquer(uint32_t masque) override;
    void PlacerLigne(const Etape& e, plat::Label& L) override;
    void MontrerImage(const Etape& e) override;
    void MontrerAnimation(const Etape& e) override;
    // A column label's width, held inside the window: on a narrow screen the widths
    // of the design would run past its right edge and cut the texts.
    int LargeurDansFenetre(int largeur, int gauche) const;
};

}  // namespace thermostat_contactor
