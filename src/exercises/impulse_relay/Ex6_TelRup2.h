#pragma once
// Ex6_TelRup2: the trainee wires an impulse-relay installation (junction box, impulse
// relay, two lamps, three push buttons) terminal by terminal on its drawing, then tests
// it with its two breakers and its push buttons. The conductors are judged by ClasFIL,
// the wrong pairs explained by ClasINFO; the board's answer to each pair is Tableau.h.
#include <memory>

#include "exercises/impulse_relay/ClasFIL.h"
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
    int16_t DelaiVisage = 0, DelaiMessage = 0, DelaiBandeau = 0, CompteurRepos = 0;
    bool DisjoncteurAbonneFerme = false, DisjoncteurTableauFerme = false, ContactFerme = false;

    // The conductors and the explanation pages, made at their first use.
    ClasFIL& Fils();
    ClasINFO& Infos();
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
    void BorneSousTension();
    void CourtCircuit();
    void EffacerMessages();
    void Clignement();
    void Impulsion();
    void Visage(int slot);
    // The drawing again: the installation, then every laid conductor.
    void RedessinerFils();

private:
    void Script();
    void Texte(plat::Label& L, int id, const plat::Label* sous);
    void AllumerLampes(bool allumees);

    std::unique_ptr<ClasFIL> fils_;
    std::unique_ptr<ClasINFO> infos_;
    plat::Picture dessin_;
    bool scriptEnCours_ = false;
};

}  // namespace impulse_relay
