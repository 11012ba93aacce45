#pragma once
// LoginUtil: the trainee's sign-in. The trainee chooses a group file, picks or types
// a name among its 20 users and types the user's 3-character code; a right code makes
// him the signed-in user for the rest of the run (Utilisateur, NumUtilisateur and
// FichierGroupe of the settings, NomUtilisateur), saved at once.
//
// The caller sets Vrok().ActionApresConnexion before showing it:
//   "Nouvel utilisateur", "Exercices":  ActionApresConnexion = "";
//   "Test QCM" (nobody signed in):     ActionApresConnexion = "QCMTZ2.Show";
//   then plat::Default<LoginUtil>().Show();
// Only those two follow-ups exist: "" closes the window, "QCMTZ2.Show" opens the
// questionnaire runner through the hook below; any other text is ignored.
// The window leaves the main menu usable. The window object is kept for the run.
//
// Names and codes are compared in upper case (accented letters too); a user whose
// stored name or code is blank cannot sign in, and a code must have exactly 3
// characters. Group files whose name (extension included) has more than the 15
// characters the settings keep are not offered.
#include <QString>

#include <functional>

#include "platform/Controls.h"
#include "shell/Fiches.h"

namespace users {

using shell::FicheUtilisateur;

class LoginUtil : public plat::Form {
    Q_OBJECT
public:
    LoginUtil();

    plat::ListBox* List1;
    plat::FileListBox* File1;
    plat::Label* Label1;
    plat::Label* lblLabels[2];
    plat::TextBox* txtUserName;
    plat::TextBox* txtPassword;
    plat::CommandButton* cmdCancel;
    plat::CommandButton* cmdOK;

    FicheUtilisateur UtilisateurLu;       // every record read lands here
    FicheUtilisateur UtilisateurTrouve;   // the user last found by name
    int16_t NumTrouve = 0;                // his record number, 0 when nobody is found
    QString FichierTrouve;                // the group file he was found in

    void Form_Initialize() override;
    void Form_Load() override;
    void Form_Activate() override;
    void File1_Click();
    void List1_Click();
    void txtPassword_GotFocus();  // the name lookup
    void cmdOK_Click();           // the code check
    void cmdCancel_Click();

private:
    void fermerMenuOuvert();
    void nommerLesNoms();
    void oublierTrouve();
    bool relireTrouve();
    void allerAuCode();
    void reprendre(plat::TextBox* boite);
    int recherches_ = 0;
};

// Opens the questionnaire runner QCMTZ2 for the user just signed in. The
// questionnaire windows set it when they register.
void DefinirOuvertureQCMTZ2(std::function<void()> ouvrir);
// A group file the sign-in offers: a plain .TZ2 name that the 15 characters of
// FichierGroupe hold exactly.
bool GroupeAdmisPourConnexion(const QString& nomFichier);

}  // namespace users
