#pragma once
// NouvelQCM: the question editor. It shows one question of the questionnaire named
// in NomFichierQCM at a time (text, four answers, theme, picture name and preview),
// marks the right answer with one of four option buttons, saves the question at its
// number after a confirmation, and moves with first / previous / next / last up to the
// first blank record after the last question, where a new question is added. A list
// of the picture folder serves as picture picker and warns about pictures larger than
// 650 x 350 pixels. Its first activation closes the chooser; the main menu is locked
// while it is open.
//
// The text boxes hold the texts being edited; the question buffer (QuestionQCM)
// receives them only when the question is saved, except the right-answer letter,
// which an option button writes into the buffer at once.
// Quitter, Escape, the close box and the four moves ask before leaving a question edited
// and not saved.
#include <QString>
#include <QStringList>

#include <array>

#include "platform/Controls.h"

namespace quizzes {

class NouvelQCM : public plat::Form {
    Q_OBJECT
public:
    NouvelQCM();

    plat::Label* Label4;
    plat::Label* L_NomFichier;
    plat::Label* Label5;
    plat::TextBox* Text7;       // theme
    plat::Label* Label1;
    plat::Label* L_NumQuestion;
    plat::TextBox* Text1;       // question
    plat::Label* Label2;
    plat::TextBox* Text6;       // picture name
    plat::OptionButton* OptionA;
    plat::OptionButton* OptionB;
    plat::OptionButton* OptionC;
    plat::OptionButton* OptionD;
    plat::TextBox* Text2;       // answers a to d
    plat::TextBox* Text3;
    plat::TextBox* Text4;
    plat::TextBox* Text5;
    plat::PictureBox* Picture2;
    plat::Label* Label3;
    plat::Label* Label6;
    plat::CommandButton* B_Premier;
    plat::CommandButton* B_Précedent;
    plat::CommandButton* B_Suivant;
    plat::CommandButton* B_Dernier;
    plat::CommandButton* B_Qitter;
    plat::CommandButton* B_Enregistrer;
    plat::PictureBox* Picture1;  // the banner
    plat::FileListBox* File1;
    plat::Label* Label7;
    plat::Label* Label8;
    plat::Timer* Timer1;

    QString DossierQcm, DossierImages;
    qint64 QuestionCourante = 1;
    qint64 LongueurFichier = 0;
    bool AllerPremier = false;
    bool AllerDernier = false;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;
    void Timer1_Timer();
    void OptionA_Click();
    void OptionB_Click();
    void OptionC_Click();
    void OptionD_Click();
    void B_Premier_Click();
    void B_Précedent_Click();
    void B_Suivant_Click();
    void B_Dernier_Click();
    void B_Enregistrer_Click();
    void File1_Click();
    void B_Qitter_Click();

private:
    // The constructor's parts, called in the order the controls are made.
    void creerQuestion();
    void creerReponses();
    void creerApercuImage();
    void creerBoutons();
    void creerLegendes();
    void nommerPourLecteurDEcran();

    QString chemin() const;
    // Reads record QuestionCourante into the buffer and shows it; false (and the user
    // told) when the file could not be read.
    bool lireEtAfficher();
    void afficherTextes();
    void afficherImage();
    std::array<plat::OptionButton*, 4> options() const { return {OptionA, OptionB, OptionC, OptionD}; }
    std::array<plat::TextBox*, 4> reponses() const { return {Text2, Text3, Text4, Text5}; }
    void montrerNumero(qint64 numero);
    QStringList saisie() const;
    // The first / previous and next / last moves, once the manager has let the question go.
    void reculer();
    void avancer();
    enum class Abandon { Fermer, Deplacer };
    bool abandonAccepte(Abandon pour);
    bool endommageSignale_ = false;
    QStringList montree_;  // what saisie() gave when the question was shown or saved
};

}  // namespace quizzes
