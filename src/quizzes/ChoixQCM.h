#pragma once
// ChoixQCM: the manager's first step towards writing questions. "Créer un QCM" names a
// new questionnaire "QCMV<n>.KVX" from the counter of the settings file; "Modifier un
// QCM" lets the manager pick a questionnaire of "Qcm". "Valider" (usable only once a
// questionnaire is named in this window) creates the new file, empty, and saves the
// counter, then opens the question editor on it; the editor closes this window. An
// existing questionnaire is never written over: the number goes past the taken ones.
// The main menu is locked while the window is open.
//
//   plat::Default<quizzes::ChoixQCM>().Show();   // after the manager's password
#include <QString>

#include "platform/Controls.h"

namespace quizzes {

class ChoixQCM : public plat::Form {
    Q_OBJECT
public:
    ChoixQCM();

    plat::CommandButton* B_Modif;
    plat::CommandButton* B_NouvelQCM;
    plat::Label* Label3;
    plat::FileListBox* File1;
    plat::Label* Label1;
    plat::Label* L_NomQCM;
    plat::CommandButton* B_Anuler;
    plat::CommandButton* B_Valider;

    bool ModeModifier = false;
    int NumEnregistrement = 0;
    QString DossierQcm;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void B_Modif_Click();
    void File1_Click();
    void B_NouvelQCM_Click();
    void B_Valider_Click();
    void B_Anuler_Click();

    // The questionnaire named in this window ("" while none is).
    QString NomChoisi() const { return nomChoisi_; }

private:
    void nommer(const QString& nom);
    void activerListe(bool actives);
    int numeroLibre(int depuis) const;
    QString nomChoisi_;
    int numeroNouveau_ = 0;
};

}  // namespace quizzes
