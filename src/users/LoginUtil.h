#pragma once
// LoginUtil: the trainee's sign-in. The trainee chooses a group file, picks or types
// a name among its 20 users and types the user's 3-character code; a right code makes
// him the signed-in user for the rest of the run (Utilisateur, NumUtilisateur and
// FichierGroupe of the settings, NomUtilisateur), saved at once.
//
// The caller opens it with Ouvrir, saying what follows a sign-in:
//   "Nouvel utilisateur", "Exercices":  Ouvrir()             the window just closes;
//   "Test QCM" (nobody signed in):     Ouvrir(open runner)  the questionnaire runner opens.
// The follow-up given at an opening replaces the one of the opening before.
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

    // Shows the window; `apresConnexion` (when given) runs after a right code, once the
    // notice is closed and before the window closes.
    void Ouvrir(std::function<void()> apresConnexion = {});
    // What this opening runs after a sign-in (empty: nothing).
    const std::function<void()>& ApresConnexion() const { return apresConnexion_; }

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
    std::function<void()> apresConnexion_;
};

// A group file the sign-in offers: a plain .TZ2 name that the 15 characters of
// FichierGroupe hold exactly.
bool GroupeAdmisPourConnexion(const QString& nomFichier);

}  // namespace users
