#pragma once
// QCMTZ2: the questionnaire runner. The trainee picks a questionnaire of "Qcm"; the
// window then asks a series of min(10, number of questions) questions drawn at random,
// each once, each with its picture and its four answers in one of four rotations.
// Each answer button scores the answer shown beside it (10 points or 0) and, in
// evaluation mode, writes one result record into the run's own file of "Résultats", named
// after the trainee as his group file names him then; a run whose trainee's place in the
// group was given to someone else ends there (shell::ControlerPlace).
// After the last answer the buttons are disabled and the closing message shown; a
// click on it closes the window. The main menu is locked while the window is open.
//
//   plat::Default<quizzes::QCMTZ2>().Show();
//
// Each opening is one run: the window is released when it closes.
#include <QString>

#include <array>
#include <memory>
#include <optional>

#include "platform/Controls.h"
#include "platform/Services.h"
#include "quizzes/Tirage.h"

namespace quizzes {

class QCMTZ2 : public plat::Form {
    Q_OBJECT
public:
    QCMTZ2();

    plat::FileListBox* File1;
    plat::Label* Label2;
    plat::Label* L_NomUtilisateur;
    plat::Label* L_NQ;
    plat::Label* L_question;
    plat::Label* L_reponseA;
    plat::Label* L_reponseB;
    plat::Label* L_reponseC;
    plat::Label* L_reponseD;
    plat::CommandButton* B_A;
    plat::CommandButton* B_B;
    plat::CommandButton* B_C;
    plat::CommandButton* B_D;
    plat::Label* L_points;
    plat::PictureBox* Picture2;
    plat::Label* Label3;
    plat::CommandButton* B_Fermer;

    QString DossierQcm, DossierImages, DossierResultats;
    qint64 NbQuestions = 0;        // whole questions of the chosen file
    int LongueurNom = 0;           // the file's name less ".KVX"
    qint64 QuestionCourante = 1;   // record number of the question on screen
    int Rotation = 1;              // 1 to 4
    QString Lettre;                // the letter of the answer chosen last
    int NbReponses = 0;
    QString NomFichierResultat;    // made at the first answer in evaluation mode
    int TotalPoints = 0;

    void Form_Initialize() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void File1_Click();
    void B_A_Click();
    void B_B_Click();
    void B_C_Click();
    void B_D_Click();
    void Label3_Click();
    void B_Fermer_Click();
    void AfficherQuestion();
    void ValiderReponse();

    // Questions in this run's series: min(10, NbQuestions).
    int QuestionsDeLaSerie() const;
    bool SerieTerminee() const { return serieTerminee_; }
    // Replaces the window's generator (tests).
    void UtiliserGenerateur(std::unique_ptr<plat::RandomSource> g) { generateur_ = std::move(g); }

private:
    // The constructor's parts, called in the order the controls are made.
    void creerChoix();
    void creerQuestion();
    void creerReponses();
    void creerImage();

    void repondre(int position);
    void titre();
    void terminerSerie();
    void enregistrer();
    bool placeGardee();
    QString cheminQuestionnaire() const;
    std::array<plat::Label*, 4> reponses() const { return {L_reponseA, L_reponseB, L_reponseC, L_reponseD}; }
    std::array<plat::CommandButton*, 4> boutons() const { return {B_A, B_B, B_C, B_D}; }

    std::unique_ptr<plat::RandomSource> generateur_;
    Tirage tirage_;
    bool choisi_ = false;
    bool serieTerminee_ = false;
    std::optional<int> pointsMontres_;  // the points L_points shows (none before the first answer)
};

}  // namespace quizzes
