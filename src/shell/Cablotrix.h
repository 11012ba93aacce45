#pragma once
// The exercise frame: every exercise window opens inside it as a child. Its tool bar
// (FERMER, SUITE, AIDE, VALIDER) is how the trainee talks to the running exercise;
// its 13-panel status bar shows the date, the time, the trainee's name, the points,
// the efficiency, the mood face and the current question. While it is open the main
// menu is locked; when it closes the trainee's record is saved and the menu given back.
#include <QString>

#include <functional>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace shell {

class Cablotrix : public plat::MdiForm {
    Q_OBJECT
public:
    Cablotrix();

    plat::ImageList* ImageList1;
    plat::Toolbar* Toolbar1;
    plat::StatusBar* StatusBar1;

    void Form_Load() override;               // MDIForm_Load
    void Form_Activate() override;           // MDIForm_Activate
    void Form_Unload(int& Cancel) override;  // MDIForm_Unload
    void Toolbar1_ButtonClick(plat::ToolbarButton& Button);

    // True from the moment the frame's close is asked for until it is loaded again:
    // the sequencer then opens nothing.
    bool FermetureEnCours() const { return fermeture_; }
    // Closes the frame (its children first, then MDIForm_Unload).
    void Fermer();
    // The last exercise of the path is complete: once the frame has closed and saved,
    // the end window shows the trainee's balance.
    void MarquerFinParcours() { finParcours_ = true; }

    // Enables or disables a button of the tool bar, the keyboard kept on the bar.
    void activerBouton(plat::ToolbarButton* b, bool actif);

    // The close box: the same question as FERMER.
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void tenirDansLEcran();
    void arreterExercices();
    // The stop question of FERMER and the close box: true on Oui.
    bool demanderArret();
    bool fermeture_ = false;
    bool questionArret_ = false;  // that question is open
    bool finParcours_ = false;
};

// The frame when it is loaded, else nullptr (never creates it).
Cablotrix* CadreOuvert();

// The yes/no question of the program: Yes and No, the critical icon, No by default
// (style 276), with the question and title given. True when the answer is Yes (6).
// `desOui` runs the moment Yes is clicked, before the box's call returns.
bool DemanderConfirmation(const QString& question, const QString& titre, const std::function<void()>& desOui = {});

// Disables the tool bar's SUITE.
void BloquerSuite();
// Enables or disables a tool bar button of the frame by its key ("SUITE", "AIDE",
// "VALIDER"): the exercises enable SUITE when they wait for the trainee to go on, AIDE
// once they have set a help page, VALIDER when an answer may be confirmed; each
// button disables itself when clicked. Nothing happens while the frame is closed.
void ActiverCommande(const QString& cle, bool actif = true);
bool CommandeActive(const QString& cle);
// Gives the keyboard to the tool bar: SUITE or VALIDER when the lesson waits for it,
// else AIDE, else FERMER (a page read from the keyboard is put away).
void RendreClavierALaBarre();
// Writes the text of status panel `index` (1 to 13) of the frame, when it is open.
void EcrirePanneau(int index, const QString& texte);
QString TextePanneau(int index);

}  // namespace shell
