#pragma once
// AAAB2: the main menu, the start-up window of the program. It stays open, maximized,
// for the whole run; its menu bar is the only way into the system: the manager's
// functions, the courses, the nine exercises, the questionnaires and the about box.
// At every activation it repaints its gradient, sets its menus for the usage mode
// (formation: anonymous, nothing saved; evaluation: a signed-in trainee) and rebuilds
// its caption. The run ends only through "Quitter" (or its close box, which asks the
// same). Every other top-level window stays in front of it.
#include <QString>

#include <array>
#include <functional>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace app {

class AAAB2 : public plat::Form {
    Q_OBJECT
public:
    AAAB2();

    plat::Timer* Timer1;

    plat::Menu* MenuQuitter;
    plat::Menu* MenuGestion;
    plat::Menu* M_NouvelUtilisateur;
    plat::Menu* M_VoirRésultats;
    plat::Menu* M_BilanQCM;
    plat::Menu* M_CréerQCM;
    plat::Menu* M_ModifierGroupe;
    plat::Menu* MenuCours;
    plat::Menu* MenuCour_CourantElec;
    plat::Menu* menuCour_CircElec;
    plat::Menu* MenuCour_Puissance;
    plat::Menu* MenuDangelec;
    plat::Menu* MenuExercices;
    plat::Menu* M_Ex1_EtuSimAll;
    plat::Menu* M_Ex2_CabDepSimAll;
    plat::Menu* M_Ex3_EtuVaEtVient;
    plat::Menu* M_Ex4_CabDepVaEtVient;
    plat::Menu* M_Ex5_EtuTelerupteur;
    plat::Menu* M_Ex6_CabTelerupteur;
    plat::Menu* M_Ex7_thermostat;
    plat::Menu* M_Ex8_contacteur;
    plat::Menu* M_Ex9_chauffage;
    plat::Menu* M_QCM;
    plat::Menu* M_TestQCM;
    plat::Menu* MenuAide;
    plat::Menu* MenuApropos;

    // The nine exercise entries, in the order of the chain of exercises.
    std::array<plat::Menu*, 9> EntreesExercices() const;

    void Form_Initialize() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    // The close box asks as "Quitter" does; the window itself never closes.
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Timer1_Timer();
    void MenuQuitter_Click();
    void M_NouvelUtilisateur_Click();
    void M_VoirRésultats_Click();
    void M_BilanQCM_Click();
    void M_CréerQCM_Click();
    void M_ModifierGroupe_Click();
    void MenuCour_CourantElec_Click();
    void menuCour_CircElec_Click();
    void MenuDangelec_Click();
    void MenuExercices_Click();
    void M_TestQCM_Click();
    void MenuApropos_Click();

    // The first-activation flags: 1 starts Timer1, 2 reads the settings, 3 clears the
    // user record the first time formation mode is found.
    bool PremiereActivation1 = false;
    bool PremiereActivation2 = false;
    bool PremiereActivation3 = false;

    // How the run ends on "Quitter" confirmed: at once, no window's closing handler and
    // no save. Tests replace it.
    static std::function<void()>& FinDuProgramme();

private:
    // Enables the entry of every exercise whose done flag is clear; the others keep their state.
    void activerExercicesNonFaits();
    void peindreFond();
    QSize tailleFond_;  // the window's size when the gradient was last painted
};

}  // namespace app
