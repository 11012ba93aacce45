#pragma once
// ResultatQCM: the report of one questionnaire run. The user picks a result file of
// "Résultats"; the window shows who answered which questionnaire and when (from the
// file's first record), one row per answer for up to 20 answers, and the success
// rate. "Imprimer" prints the window's client area without the file list and the
// button. The window only reads; the main menu is locked while it is open. The Tab key
// reaches the answers table after the list and the button; the arrow keys read it cell
// by cell, as the results table is read.
//
//   plat::Default<quizzes::ResultatQCM>().Show();
#include <QString>

#include <array>

#include "platform/Controls.h"

namespace quizzes {

class ResultatQCM : public plat::Form {
    Q_OBJECT
public:
    ResultatQCM();

    plat::Label* L_Utilisateur1;
    plat::Label* L_Utilisateur2;
    plat::Label* L_Questionnaire1;
    plat::Label* L_Questionnaire2;
    plat::Label* L_Date;
    plat::Label* L_Date2;
    plat::Label* L_NQuest;     // "N° Question"
    plat::Label* L_Theme;      // "Thème"
    plat::Label* L_BonRep;
    plat::Label* L_RepUtili;
    plat::Label* L_Points;
    // Row k (1 to 20) at index k - 1.
    std::array<plat::Label*, 20> LQuestion{}, LTH{}, LBR{}, LRU{}, LP{};
    plat::Label* Label1;
    plat::FileListBox* File1;
    plat::CommandButton* B_Imprimer;
    plat::Label* Label2;

    QString DossierResultats;
    int NbReponses = 0;
    int TotalPoints = 0;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void File1_Click();
    void B_Imprimer_Click();

    // The success rate of a run: the whole part of 10 x points / answers (0 without answers).
    static int TauxDeReussite(int totalPoints, int reponses);

    // The rows of answers shown; who answered which questionnaire and when, as a screen
    // reader reads it before the table ("Aucun fichier choisi" before a run is shown).
    int NbLignesMontrees = 0;
    QString Resume() const;
    class Grille;

private:
    void viderTableau();
    void montrees(int lignes, bool enTete);
    Grille* grille_ = nullptr;
    bool enTeteLu_ = false;
};

}  // namespace quizzes
