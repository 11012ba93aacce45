#pragma once
// The base of every exercise window: what the lessons share around their own drawing and
// devices. A window makes, in its constructor and in its own creation order, the pieces it
// uses: the guide's face box, the text column, the continue button, the four answer boxes.
// The step machine's rows act through it (the message line, the face, the boxes, the
// verdict), and every wait for the trainee is one Attendre(condition). It keeps the points
// of the action the trainee is on, which its boxes, its rows and its wiring board move.
//
// Waiting processes pending events in a loop, so clicks, timers and the frame's tool bar run
// meanwhile; a window is never destroyed while one of its handlers runs (the platform defers
// an unload asked for from inside), and a timer never ticks inside its own tick.
#include <QColor>
#include <QString>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "exercises/common/CasesReponse.h"
#include "exercises/common/Etapes.h"
#include "exercises/common/PointsAction.h"
#include "platform/Form.h"
#include "shell/Score.h"
#include "shell/Script.h"

namespace plat {
class CheckBox;
class CommandButton;
class Control;
class Label;
class PictureBox;
}  // namespace plat

namespace exercises {

// The one wait (the script mechanisms'): events processed until `condition` holds (true)
// or Arret (false).
using shell::Attendre;
// The same inside a script: Arret ends the script there (ArretScript).
void AttendreDansScript(const std::function<bool()>& condition);

// How a window's text column looks: its labels `Label1` to `LabelN`.
struct StyleColonne {
    double taille = 12;
    bool gras = true;
    QColor couleur = QColor(255, 255, 255);
    bool autoSize = false;
    int alignement = -1;  // -1: the label's default
    bool visible = false;
    bool placer = true;   // false: the labels keep the platform's default place
};

class FenetreExercice : public plat::Form {
    Q_OBJECT
public:
    explicit FenetreExercice(shell::Famille famille = shell::Famille::SimpleAllumage);
    ~FenetreExercice() override;

    // The four answer boxes, when the window has them (CreerCases): Check1 the right answer.
    plat::CheckBox* Check1 = nullptr;
    plat::CheckBox* Check2 = nullptr;
    plat::CheckBox* Check3 = nullptr;
    plat::CheckBox* Check4 = nullptr;
    // Their handlers: ticking moves the window's points at once (CocherCaseJuste /
    // CocherCaseFausse).
    void Check1_Click();
    void Check2_Click();
    void Check3_Click();
    void Check4_Click();

    // The boxes rotated under their anchor label (MelangerReponses), labelled (Check1 the right
    // answer) and shown; hidden again, unticked, with their points undone.
    void PoserCases(const std::array<int, 4>& textes);
    void MelangerReponses();
    void CacherReponses();
    bool AucuneCochee() const;

    // The message line (the column's first label) takes the text of `id` (TexteLangue); its
    // colour, alignment and visibility stay. The texts stacked under one another go through
    // the shell's EmpilerTexte.
    void Texte(int id);
    plat::Label& LigneMessage() const { return *colonne_.front(); }
    const std::vector<plat::Label*>& Colonne() const { return colonne_; }
    plat::PictureBox* FaceGuide() const { return face_; }
    plat::CommandButton* BoutonSuite() const { return boutonSuite_; }

    // -- what the step machine's rows call; a window gives its own where it differs.
    // The guide's face `slot`.
    virtual void PeindreFace(int slot);
    // The controls of a row's mask hidden (the window numbers them; here bit n hides the
    // column's Label n).
    virtual void Masquer(uint32_t masque);
    // After a verdict row has shown and scored the answer (a page to offer, a hint to hide).
    virtual void ApresVerdict(const Etape& e, bool juste);
    // The family whose points a verdict scores.
    shell::Famille famille() const { return famille_; }
    // The points of the action the trainee is on: the window's question or wiring sets the
    // stake, the answer boxes and the rows' answers what is won, the verdict scores them. A
    // wiring board on the window is given them (CablageBornes::Fenetre::points).
    PointsAction& points() { return points_; }
    const PointsAction& points() const { return points_; }

    // A linear lesson's text row stacked in the column (EmpilerTexte): label `cible`, under
    // the label before it when placed in the column (else it keeps its top), in the row's
    // colour and alignment when it gives them; then the row's sound.
    void EmpilerLigne(const Etape& e);

protected:
    // The guide's face box `Picture2`: 1305 x 1590 twips at (0, 120), no border.
    plat::PictureBox* CreerFaceGuide();
    // The text column: `Label1` to `LabelN` in this style, each first placed (unless the style
    // says not) 600 twips under the one before from Top 1800, 4000 twips wide, `hauteur` high.
    std::vector<plat::Label*> CreerColonne(int n, const StyleColonne& style, int hauteur = 300);
    // The same, each label also kept in the window's own name for it: {&Label1, &Label2, ...}.
    void CreerColonne(std::initializer_list<plat::Label**> noms, const StyleColonne& style, int hauteur = 300);
    // The continue button `B_OK` (CreerBoutonSuite).
    plat::CommandButton* CreerBoutonSuite(bool legende = false);
    // The four answer boxes, stacked under the label `ancre` beside the drawing `dessin`.
    CasesReponse& CreerCases(double taillePolice, QColor couleur, ReglageCases reglage, const plat::Control& dessin,
                             const plat::Label& ancre);
    CasesReponse& cases() { return *cases_; }

private:
    shell::Famille famille_;
    PointsAction points_;
    plat::PictureBox* face_ = nullptr;
    plat::CommandButton* boutonSuite_ = nullptr;
    std::vector<plat::Label*> colonne_;
    std::unique_ptr<CasesReponse> cases_;
    const plat::Control* dessin_ = nullptr;
    const plat::Label* ancreCases_ = nullptr;
};

}  // namespace exercises
