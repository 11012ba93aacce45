#pragma once
// The course window: one borderless full-screen frame serving both courses. The slide
// area Picture1 stands in the middle of the screen; along the top edge, the close
// button, the performance panel (a lightning flash and "Performance : …/20") and the
// page panel (previous, page number, next).
//
// A course keeps nothing: page, score and done flags live in the window and are lost
// when it closes. Course 1 ("Le courant électrique", Cour1p) shows its slides from the
// "Seance1" folder, then a 20-question evaluation; course 2 ("Le circuit électrique",
// Cour2p) shows slides stored with the window and numeric exercises answered with
// small scroll bars, the calculator beside them.
//
// Timed pages act on the ticks of Timer1 (every 100 ms): the page is laid out at once,
// its later steps (a slide, illustrations, an instruction) are run by the tick on which
// they fall, and the page's script ends at its last tick, when Arret is set, or as soon
// as another page is shown. Nothing waits in a loop, so a course waiting on a page
// costs nothing between ticks, and closing the window mid-page simply ends it.
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "courses/BarreReponse.h"
#include "courses/Nombres.h"
#include "courses/OptionReponse.h"
#include "platform/Controls.h"
#include "platform/Form.h"

namespace courses {

class Cours : public plat::Form {
    Q_OBJECT
public:
    // numero: 1 for "Le courant électrique", 2 for "Le circuit électrique".
    explicit Cours(int numero);
    int numeroCours() const { return numero_; }

    // ---- the frame
    plat::PictureBox* Picture1;   // slide area; holds the evaluation and exercise controls
    plat::CommandButton* B_Fermer;
    plat::PictureBox* Picture5;   // performance panel
    plat::Image* Image1;          // lightning flash
    plat::Label* Label9;          // performance text
    plat::PictureBox* Picture6;   // page panel
    plat::CommandButton* B_Pag_P;
    plat::Label* Label1;          // page number
    plat::CommandButton* B_Pag_S;
    plat::Timer* Timer1;
    plat::Timer* TimerAnim;       // the alternating-current animation's frames
    plat::PictureBox* Picture2;   // illustrations (course 1), help pictures (course 2)
    plat::PictureBox* Picture3;
    plat::PictureBox* Picture4;
    plat::PictureBox* Picture7;   // worked solution of course 2's last exercise
    plat::ImageList* ImageList1;  // course 2's slides

    // ---- labels inside the slide area
    plat::Label* Label2;  // evaluation heading; reveal of slot 1; closing text
    plat::Label* Label3;  // evaluation question; reveal of slot 2
    plat::Label* Label4;  // caption line of the title slide; reveal of slot 3
    plat::Label* Label5;  // reveal of slot 7
    plat::Label* Label6;  // question number; reveal of slot 4; instruction
    plat::Label* Label7;  // reveal of slot 5
    plat::Label* Label8;  // reveal of slot 6
    plat::Label* Label10; // reveal of slot 8
    plat::Label* L_Bornes; // course 2: a number typed beyond its box's range, and the value taken

    // ---- evaluation
    std::array<OptionReponse*, 4> Option1{};
    plat::CommandButton* B_Valider;  // validates the evaluation answer (course 1) or slot 1 (course 2)

    // ---- course 2's answer slots 1 to 8 (index 0 to 7) and help button
    std::array<plat::TextBox*, 8> Text{};
    std::array<BarreReponse*, 8> VScroll{};
    std::array<plat::CommandButton*, 8> Valider{};  // B_Valider, B_valider2 ... B_valider8
    std::array<plat::Label*, 8> Revelation{};
    plat::CommandButton* B_Aide;

    // ---- state
    int NumPage = 0;
    int Tic = 0;                 // 100 ms ticks; held at its limit, never wraps
    Points Performance;
    int16_t NumQuestion = 0;
    bool ReponseJuste = false;
    QString TexteQuestion, ReponseA, ReponseB, ReponseC, ReponseD;
    int RotationReponses = 1;
    float TwipsParPixelX = 15, TwipsParPixelY = 15;
    QString DossierSeance;
    QString FichierDiapo;
    bool PremiereActivation = false;
    std::array<bool, 23> ExerciceFait{};  // course 2, 1 to 22

    // ---- handlers
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void B_Fermer_Click();
    void B_Pag_P_Click();
    void B_Pag_S_Click();
    void Option1_Click(int Index);
    void Timer1_Timer();
    void Image1_Click() {}
    void B_Valider_Click();          // course 1: the evaluation; course 2: slot 1
    void B_valider_Click(int slot);  // course 2: slot 1 to 8
    void VScroll_Change(int slot);
    // Course 2's answer boxes: a number typed (a comma or a point) sets the bar to it.
    void Text_Change(int slot);
    void Text_KeyPress(int slot, int& KeyAscii);
    void Text_GotFocus(int slot);
    void Text_LostFocus(int slot);
    void B_Aide_Click();

    // ---- operations
    void MisEnPage();
    void AfficherPerformance();
    void Evaluation1();
    // Waits Duree whole seconds on the clock (more than Duree, at most Duree + 1), or
    // until Arret is set, then runs ensuite; the window's other controls stay served
    // meanwhile. Nothing runs if the window closes first.
    void FaireUnePause(int32_t Duree, std::function<void()> ensuite);
    bool enPause() const { return pause_.active; }
    // The alternating-current animation: runs while NumPage is 14.
    void AnimCourantAlternatif();
    bool animationEnCours() const { return anim_.active; }

    // Whether a timed page's script is running.
    bool pageMinuteeEnCours() const { return minutee_.active; }
    // "Performance : 12,5/20"
    QString textePerformance() const;
    // The slide shown, as the page asked for it (empty when the slide area is empty).
    QString diapositive() const { return diapo_; }

    // Shows page NumPage (the page buttons and the evaluation call it after changing
    // NumPage).
    void AfficherPage();

protected:
    // F6 hands the keyboard to the calculator open beside the page.
    void keyPressEvent(QKeyEvent* e) override;

private:
    // The constructor's parts, called in the order the controls are made.
    void creerImages();
    void creerFermerEtScore();
    void creerPanneauPages();
    void creerEtiquettes();
    void creerReponses();
    void creerAide();
    void ordonnerTabulation();
    void chargerImages();

    void AfficherPage1();
    void AfficherPage2();
    // Timed pages.
    struct Action {
        int tic;
        std::function<void()> faire;
    };
    void demarrerPageMinutee(std::vector<Action> actions, int ticFin);
    void arreterPageMinutee() { minutee_.active = false; ++minutee_.generation; }
    // Slides and pictures.
    void montrerDiapo(const plat::Picture& p, const QString& nom);
    void montrerDiapoCours1();
    void montrerDiapoCours2();
    void centrerPicture1();
    void ecrireNumeroPage();
    // The keyboard goes to what the learner does next on the page shown.
    void focusSurLaPage();
    plat::Picture charger(const QString& fichier);
    void illustration(int boite, const QString& fichier);
    // Course 1.
    void pageEvaluation();
    void pageFinale();
    void afficherTexteFinal();
    void validerEvaluation();
    // Course 2.
    void cacherExercices();
    void pageExercice();
    void afficherValeurBarre(int slot);
    void prendreSaisie(int slot);
    void pageComplete(int page);
    bool pageFaite(int page) const;
    int pageSuivante(int depuis, int sens) const;
    plat::PictureBox* boite(int n) const;
    void etapeAnimation();

    int numero_;
    // A box and its bar are being set from each other: neither writes back to the other.
    bool synchroReponse_ = false;
    QString diapo_;
    std::set<QString> fichiersSignales_;
    struct {
        bool active = false;
        int generation = 0;
        std::vector<Action> actions;
        int ticFin = 0;
    } minutee_;
    struct {
        bool active = false;
        qint64 debut = 0;
        int32_t duree = 0;
        std::function<void()> ensuite;
    } pause_;
    struct {
        bool active = false;
        int cycles = 0;
        int image = 0;
    } anim_;
};

class Cour1p : public Cours {
    Q_OBJECT
public:
    Cour1p() : Cours(1) {}
};

class Cour2p : public Cours {
    Q_OBJECT
public:
    Cour2p() : Cours(2) {}
};

// The closing text of both courses' end pages.
extern const char* const kTexteFinal;
// The caption line under each title slide.
extern const char* const kLigneTitre;
// Course 2's answer boxes: their tool tip, and the sentence that names the calculator's key.
extern const char* const kBulleReponse;
extern const char* const kToucheCalculatrice;

}  // namespace courses
