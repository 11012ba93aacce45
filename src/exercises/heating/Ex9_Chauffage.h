#pragma once
// Ex9_Chauffage: the heating project. The lesson states the problem of the meeting room
// (four 1200 W convectors, 20 °C while occupied, 15 °C while empty) with a view of the
// room, then shows the wiring diagram on which the trainee operates the installation
// (Installation) with the room's temperature, and hands over to the wiring. It scores
// and saves nothing.
#include <array>
#include <memory>

#include <QString>

#include "exercises/heating/Installation.h"
#include "platform/Controls.h"
#include "platform/Form.h"

namespace heating {

// The temperature bar has its warm end at the top, where a scroll bar has its least
// value: the bar holds the temperature upside down, so that its up arrow, its box
// dragged up, the wheel and the Up key all warm the room. The same sum turns a
// temperature into the bar's value and back.
constexpr int PositionBarre(int valeur) { return kTemperatureMin + kTemperatureMax - valeur; }

class Ex9_Chauffage : public plat::Form {
    Q_OBJECT
public:
    Ex9_Chauffage();
    ~Ex9_Chauffage() override;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

    // -- controls
    plat::PictureBox* Picture1;  // the drawing area: empty, then the wiring diagram
    plat::PictureBox* Picture2;  // the view of the room
    std::array<plat::Label*, 14> Labels{};  // Label1 to Label14, the lesson's texts
    plat::Label* Label15;        // "Chauffage du local", while a convector heats
    plat::CommandButton* B_OK;   // continue (a click sets Suite)
    plat::TextBox* Text1;        // the temperature read-out
    plat::VScrollBar* VScroll1;  // the room's temperature, 1 to 30 °C, warm at the top (PositionBarre)
    // The devices on the diagram, in the order of Appareil; then the pictures that only show.
    std::array<plat::Image*, kNbAppareils> ImgAppareils{};  // ImgDisCom, ImgCom, ImgDisConv1.., ImgIntConv1.., ImgThConv1..
    plat::Image* ImgTh15;
    plat::Image* ImgTh20;
    plat::Image* ImgCon;
    std::array<plat::Image*, kNbConvecteurs> ImgResConv{};
    std::array<plat::Timer*, kNbConvecteurs> TimersChauffe{};  // Timer1 to Timer4
    plat::Timer* TimerD;                                      // the heat loss

    QString DossierImages;  // the window's pictures: "ImgCha/"
    Installation& installation() { return *installation_; }

    // -- handlers
    void Appareil_Click(Appareil a);  // ImgDisCom_Click ... ImgThConv4_Click
    void VScroll1_Change();

private:
    void Script();
    void Attendre(const plat::Label& sous, int ecart);  // the wait for the trainee
    void Texte(int n, int id, int ecart, bool retrait);
    void Afficher();  // the devices, the read-out and the heating, from the installation
    void Image(plat::Image& im, const char* fichier, bool montree);

    std::unique_ptr<Installation> installation_;
    bool scriptLance_ = false;
    bool synchro_ = false;  // the bar follows the installation
};

}  // namespace heating
