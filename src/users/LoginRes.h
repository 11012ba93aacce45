#pragma once
// LoginRes: the manager password prompt in front of the two manager tools, the group
// editor (GroupeUtil) and the questionnaire chooser (ChoixQCM).
//
// The caller opens it with the tool it leads to:
//   "Créer ou modifier un QCM":  plat::Default<LoginRes>().Ouvrir(OutilGestion::Questionnaires);
//   "Modifier les groupes":      plat::Default<LoginRes>().Ouvrir(OutilGestion::Groupes);
// The prompt holds the main menu itself (VerrouMenu) while it is open for the group
// editor, and the group editor holds it in turn while it is open; the caller locks
// nothing. Opened for the questionnaire chooser it leaves the main menu as it is.
//
// At OK it reads the stored password from "pilote.kvx" (and nothing else: the
// trainee's record and the other settings in memory stay as they are). While no
// password has been chosen (a fresh settings file), the prompt asks the manager to
// choose one, typed twice, before the tool opens. Closing the prompt always puts its
// tool back to the group editor.
#include <cstdint>
#include <functional>

#include "platform/Controls.h"

namespace users {

// The manager tool the prompt leads to.
enum class OutilGestion : uint8_t { Groupes, Questionnaires };

class LoginRes : public plat::Form {
    Q_OBJECT
public:
    LoginRes();

    plat::Label* Label1;
    plat::TextBox* txtPassword;
    plat::Label* Label2;
    plat::CommandButton* cmdCancel;
    plat::CommandButton* cmdOK;
    // Shown only while the first password is being chosen.
    plat::Label* Label3;
    plat::TextBox* txtConfirmation;

    // Shows the prompt for `outil`.
    void Ouvrir(OutilGestion outil);
    // The tool a right password opens now.
    OutilGestion Outil() const { return outil_; }

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void cmdOK_Click();
    void cmdCancel_Click();

    // True while the prompt asks for a first password.
    bool choixPremierMotDePasse() const { return premier_; }

private:
    void disposer(bool premier);
    void peindreFond();
    void reprendre(plat::TextBox* boite);
    void ouvrirOutil();
    bool premier_ = false;
    OutilGestion outil_ = OutilGestion::Groupes;
};

// Opens the questionnaire chooser. The questionnaire windows set it when they
// register; until then a right password for the chooser opens nothing.
void DefinirOuvertureChoixQCM(std::function<void()> ouvrir);

}  // namespace users
