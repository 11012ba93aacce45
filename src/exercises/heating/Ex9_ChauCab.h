#pragma once
// Ex9_ChauCab: the trainee wires the heating installation of the meeting room on the
// board drawing, conductor by conductor: 22 conductors between 52 terminals, 10 points
// each in the heating family. A wrong pair says "ERREUR" with a banner, a conductor laid
// again "Dejà fait"; the supply terminals are wired and live. When all 22 are laid, the
// window says so and waits, disabled, for the trainee to close the frame, which saves.
// The breakers stay open while the trainee wires: touching a terminal the supply feeds is
// a danger that scores nothing, and the right button lets go of the terminal in hand.
// The instructions are rows (Ex9_Script.cpp) that the window base reads once per opening.
#include <array>
#include <memory>

#include <QColor>

#include "exercises/common/Cablage.h"
#include "exercises/common/FenetreExercice.h"
#include "exercises/heating/Planche.h"
#include "platform/Controls.h"

namespace heating {

class Ex9_ChauCab : public exercises::FenetreExercice {
    Q_OBJECT
public:
    Ex9_ChauCab();
    ~Ex9_ChauCab() override;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    // -- controls
    plat::PictureBox* Picture1;  // the board drawing; the conductors are drawn on it
    std::array<plat::Image*, kNbBornes> Bornes{};  // Im01_DcEn to Im52_C4dp, click zones
    plat::Image* Image2;  // "ERREUR"
    plat::Image* Image3;  // "Dejà fait"
    plat::Label* Label1;  // the text column (the base's): the first instruction, then every message
    plat::Label* Label2;
    plat::Label* Label3;
    plat::Label* Label4;
    plat::Label* Label5;
    plat::Label* Label6;
    plat::Timer* Timer1;  // the completion test

    // -- the conductors' colours
    QColor CouleurNeutre, CouleurPhase, CouleurRetour, CouleurTerre, CouleurPuissance;
    // The conductors the board has laid (it alone keeps them), as flags.
    std::array<bool, kNbFils> FilsPoses() const;
    bool Complet() const;

    exercises::CablageBornes& cablage() { return *cablage_; }

    // -- handlers
    void ClicBorne(int T);  // Im01_DcEn_Click to Im52_C4dp_Click
    void Picture1_MouseDown(int Button, int Shift, float X, float Y);
    void Timer1_Timer();

    // The instructions as the window declares them: their rows, the first question.
    static exercises::Lecon Declaration();
    // Bits of Masquer: labels 1 to 6 by their number.
    static constexpr uint32_t kColonne = 0x7e;

private:
    void creerCablage();  // the wiring board and the window's answers to it
    // The board's outcome e (n: the conductor, page or terminal), every one answered.
    void Cablage_Reponse(exercises::Evenement e, int n);
    bool Activable() const override;
    // Once per opening, before the instructions: each conductor's stake, the conductors' colours.
    void PreparerLecon() override;
    // The wiring complete: the column gives way to the last word.
    void Terminer();
    // A press on a terminal or beside them: the right button lets go of the terminal pending.
    void BoutonDroit(int Button);
    // After every score: the question number on its panel.
    void SuivreQuestion();
    void PlacerLigne(const exercises::Etape& e, plat::Label& L) override;

    std::unique_ptr<exercises::CablageBornes> cablage_;
};

}  // namespace heating
