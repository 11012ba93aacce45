#pragma once
// Ex9_Chauffage: the heating project. The lesson states the problem of the meeting room
// (four 1200 W convectors, 20 °C while occupied, 15 °C while empty) with a view of the
// room, then shows the wiring diagram on which the trainee operates the installation
// (Installation) with the room's temperature, and hands over to the wiring. It scores
// and saves nothing. The lesson is a table of rows (Ex9_Script.cpp) that the window
// declares once and the window base reads from its first activation in an opening.
#include <array>
#include <memory>

#include <QPoint>

#include "exercises/common/FenetreExercice.h"
#include "exercises/heating/Installation.h"
#include "platform/Controls.h"
#include "platform/Pictures.h"

class QCursor;

namespace heating {

// The temperature bar has its warm end at the top, where a scroll bar has its least
// value: the bar holds the temperature upside down, so that its up arrow, its box
// dragged up, the wheel and the Up key all warm the room. The same sum turns a
// temperature into the bar's value and back.
constexpr int PositionBarre(int valeur) { return kTemperatureMin + kTemperatureMax - valeur; }

class Ex9_Chauffage : public exercises::FenetreExercice {
    Q_OBJECT
public:
    Ex9_Chauffage();
    ~Ex9_Chauffage() override;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // -- controls
    plat::PictureBox* Picture1;  // the drawing area: empty, then the wiring diagram
    plat::PictureBox* Picture2;  // the view of the room
    // The text column Label1 to Label14 and the continue button B_OK are the base's.
    plat::Label* Label15;        // "Chauffage du local", while a convector heats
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

    Installation& installation() { return *installation_; }

    // -- handlers
    void Appareil_Click(Appareil a);  // ImgDisCom_Click ... ImgThConv4_Click
    void VScroll1_Change();

    // The lesson as the window declares it: its rows, its waits, its first question.
    static exercises::Lecon Declaration();
    // Bits of the Masquer rows: labels 1 to 14 by their number, then the room's view.
    static constexpr uint32_t kVueLocal = 1u << 15;
    // Where the study shows the room's view, framed, beside the diagram (twips in Picture1).
    static constexpr QPoint kVueEtude{5950, 1020};
    // The lesson's own steps, which no row can say (the Action rows' `action`, bound by name).
    enum Action : int {
        kEtude,        // the devices answer, the room's temperature shows
        kThermostats,  // the room thermostats take the room's temperature
        kCablage,      // the hand-over: the wiring opens, then this window goes
        kNombreActions
    };

private:
    // The constructor's parts, in the controls' creation order.
    void CreerDessinEtColonne();
    void CreerAppareils(const QCursor& main);
    void CreerTemperature(const QCursor& main);
    void CreerLegende();
    void CreerInstallation();
    bool Activable() const override;
    void Masquer(uint32_t masque) override;
    void PlacerLigne(const exercises::Etape& e, plat::Label& L) override;
    void MontrerImage(const exercises::Etape& e) override;
    void Etude();
    void Thermostats();
    void Cabler();
    // This row done, the row the chain names after it requested and opened.
    void PasserAuCablage();
    void Afficher();  // the devices, the read-out and the heating, from the installation
    void Minuteries();  // the heating and loss timers, as the installation runs
    void Image(plat::Image& im, const char* fichier, bool montree);
    static plat::Picture ImageLecon(const char* fichier);  // a picture of the window's folder, ImgCha/

    std::unique_ptr<Installation> installation_;
    bool synchro_ = false;  // the bar follows the installation
};

}  // namespace heating
