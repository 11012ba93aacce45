#pragma once
// The base of every exercise window: what the lessons share around their own drawing and
// devices. A window makes, in its constructor and in its own creation order, the pieces it
// uses: the guide's face box, the text column, the continue button, the four answer boxes.
// It runs the window's lesson: a table of rows (Etapes.h) read in order (DeroulerLecon),
// each row kind done here the one way: a text, a picture, an animation, a pause, the wait
// for the trainee to go on, the answer boxes and their verdict, a jump, the end; what no
// row can say is one of the window's named steps (DefinirActions). It reads every lesson,
// from the one declaration a window makes of it (DeclarerLecon), and runs it as the window
// activates. Every wait for the trainee is one Attendre(condition). It keeps the points of the action the trainee is on, which its
// boxes, its rows and its wiring board move.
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
#include <optional>
#include <span>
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

// A right press on any picture of the wiring board `planche` (a device, a reading, a
// banner, a terminal) does what it does on the board itself: `lacher` lets the pending
// terminal go, and the picture's own press does nothing more. Called once the board's
// pictures are made.
void LacherAuBoutonDroit(plat::PictureBox& planche, const std::function<void()>& lacher);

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

// How a family's wait for the trainee to go on looks (the shell's AttendreSuite): where its
// continue button goes under the row's anchor, and the wait's own settings.
struct StyleAttente {
    // The button's Left: kept; its right edge `marge` twips inside the right edge of the
    // row's `reference` control (else its anchor's); or inside the window's.
    enum class Bord : uint8_t { Garde, Colonne, Fenetre };
    Bord bord = Bord::Colonne;
    int marge = 100;
    int ecart = 100;  // twips under the anchor (a row's own `ecart` wins)
    shell::ReglageSuite reglage;
};

// What a window declares of its lesson, once, in its constructor (DeclarerLecon); the base
// runs it as the window activates (Form_Activate).
struct Lecon {
    std::span<const Etape> etapes;  // the rows, read in order
    StyleAttente attente;           // how its waits for the trainee look
    int8_t premiereQuestion = -1;   // QuestionEnCours as the lesson starts, shown in panel 13 (-1: kept)
    int battement = 0;              // ms every row holds once done (the lessons paced by the guide's beat)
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

    // -- what the rows call; a window gives its own where it differs.
    // The guide's face `slot`.
    virtual void PeindreFace(int slot);
    // The controls of a row's mask hidden (the window numbers them; here bit n hides the
    // column's Label n).
    virtual void Masquer(uint32_t masque);
    // After a verdict row has shown and scored the answer (a page to offer, a hint to hide).
    virtual void ApresVerdict(const Etape& e, bool juste);
    // The family whose points a verdict scores.
    shell::Famille famille() const { return famille_; }
    // The window's row in the chain of exercises, found by its class name (0: none).
    int Rang() const;
    // The points of the action the trainee is on: the window's question or wiring sets the
    // stake, the answer boxes and the rows' answers what is won, the verdict scores them. A
    // wiring board's outcomes are scored on them by the window's answers (ReponsesUsuelles).
    PointsAction& points() { return points_; }
    const PointsAction& points() const { return points_; }
    // The colour of this window's statements: the frame's, or the window's own once it
    // gives one (which no other window then takes).
    QColor CouleurEnonce() const;
    void setCouleurEnonce(const QColor& c) { couleurEnonce_ = c; }

    // -- the lesson's rows, as both readers do them
    // A text row: the face first when the row gives one; label `label` (0: the message
    // line) placed (PlacerLigne), its text, boldness, colour and alignment when the row gives
    // them, shown; a question's number; then the row's sound.
    void LigneTexte(const Etape& e);
    // The wait for the trainee to go on, in the window's style (StyleAttente), the button
    // under the row's anchor; the row's `test`, when given, ends it too. Arret ends
    // the lesson there (ArretScript).
    void AttendreSuite(const Etape& e);
    // VALIDER on the answer boxes: the verdict in the message line with its face, colour
    // and text, scored; a page offered on a wrong answer. True when it was right.
    bool VerdictCases(const Etape& e);

    // -- where a window's rows go; a window gives its own where it differs
    // Label n of the text rows (0: the message line): the column's.
    virtual plat::Label& LabelLigne(int n);
    // Places a text row's label before its text shows: in the column, under the label
    // before it (`ecart` twips, else 100); elsewhere it keeps its place.
    virtual void PlacerLigne(const Etape& e, plat::Label& L);
    // After its text is in (a centred label, whose width is then final).
    virtual void AjusterLigne(const Etape& e, plat::Label& L);
    // The column's lines shown under `L` moved by `decalage` twips with it, and the
    // continue button shown under them.
    void SuivreLigne(const plat::Label& L, int decalage);

    // -- the column under the answers of a wiring board
    // The lesson's texts stay its own under the board's answers: each line of the column is
    // kept as the lesson (or the window) last wrote it, until a mask hides it (Masquer). An
    // answer may take lines away for its time (Couvrir, one bit per line as Masquer): they
    // are hidden, and a line written meanwhile (the state of the power, which changed)
    // waits under the cover. Once the answer is over, RendreColonne gives back every line
    // the lesson shows now, each written again (without its sound) in order, under the one
    // before as its row places it: none left blank, none apart.
    void Couvrir(uint32_t masque);
    void RendreColonne();
    virtual void MontrerImage(const Etape& e);
    virtual void MontrerAnimation(const Etape& e);
    // Control n shown again as it was (here: the column's label n).
    virtual void Montrer(int n);
    // The control a wait's button goes under (here: the column's label n).
    virtual const plat::Control& AncreAttente(int n);
    // The window's test `n` (a jump taken, a wait ended, while it holds).
    virtual bool TestLecon(int n);
    // False once the lesson must stop at its next row (the window no longer requested).
    virtual bool LeconDemandee() const { return true; }
    // True while the lesson is held still (a page open over it): its pauses and time limits
    // do not count meanwhile.
    virtual bool LeconTenue() const { return false; }
    // The window's own step `n` (an Action or Repeter row's `action`), as its binding names it.
    void FaireAction(int n) { actions_.at(static_cast<size_t>(n))(); }
    // The lesson as the window declared it.
    const Lecon& LeconDeclaree() const { return lecon_; }
    // How many own steps the window has bound (ids 0 to this - 1).
    size_t NombreActions() const { return actions_.size(); }
    // The label of the row the lesson is on (-1: none, or a row without a label).
    int16_t EtapeEnCours() const { return etapeEnCours_; }
    // The row the lesson is on (null before the first), whatever its label.
    const Etape* LigneEnCours() const { return ligneEnCours_; }
    // The lesson's own clock: the ms its pauses and time limits have counted so far.
    uint32_t TempsLecon() const { return tempsLecon_; }
    // Tests: the next lesson to start is read from its first row labelled `numero` (a label
    // no row has: none of it, the window opens still for the test to set its scene).
    static void LireProchaineLeconDepuis(int16_t numero);

    // The window's opening, the same for every exercise: unless the window says it may not
    // run now (Activable), its background (PeindreFond); the first time in an opening the
    // window's own start (PreparerLecon), the score, the first question and the lesson read
    // to its end; activated again (a page or a box closing over it), only the score.
    void Form_Activate() override;

protected:
    // -- the lesson, as the window declares it, with its own steps bound by name (each id
    // 0 to N - 1 once, as the static_assert beside them checks: ActionMalLiee). A table
    // whose jumps name a label that not one row bears, or steps not bound each once, is a
    // logic error (std::logic_error), found here as the window is made.
    template <class W, size_t N>
    void DeclarerLecon(const Lecon& lecon, const ActionLiee<W> (&actions)[N]) {
        DeclarerLecon(lecon);
        DefinirActions(actions);
    }
    void DeclarerLecon(const Lecon& lecon);
    // False: an activation does nothing at all (the window is not requested, or stopping).
    virtual bool Activable() const { return true; }
    // The window's background, at each activation (here: the exercises' gradient).
    virtual void PeindreFond();
    // What the window does once per opening before its first row (points taken back,
    // colours, the guide's first blink). FERMER meanwhile: the lesson does not start.
    virtual void PreparerLecon() {}
    // True the first time in this opening (the caller then runs its lesson), false after:
    // a page or a box closing over the window activates it again while its lesson runs.
    bool LancerLecon();
    bool LeconLancee() const { return leconLancee_; }
    // A window kept between openings forgets it as it loads or unloads.
    void OublierLecon() { leconLancee_ = false; }
    // Runs the rows in order: a pause is one of `duree` ms, a row naming a `suivante` goes
    // on at the one row that bears that label (a jump with a `test` only while TestLecon
    // says it holds), an action runs the window's named step `action`, the end row ends
    // exercise `rang` (FinExercice). A label to go to that not one row of `etapes` bears is
    // a logic error (std::logic_error), never a fall to the next row. Arret, or the window no longer requested, ends the lesson at its next
    // pause, wait or row: the rows after, the end included, never run. True when the last
    // row was reached.
    bool DeroulerLecon(std::span<const Etape> etapes, int rang = 0);
    // The window's own steps, each under the id its binding names (the Action and Repeter
    // rows' `action`): every id from 0 to N - 1 bound once, else a logic error.
    template <class W, size_t N>
    void DefinirActions(const ActionLiee<W> (&actions)[N]) {
        VerifierActions(PremiereActionMalLiee<W>(actions, static_cast<int>(N)));
        actions_.assign(N, {});
        for (const ActionLiee<W>& l : actions)
            actions_[static_cast<size_t>(l.id)] = [this, a = l.faire] { (static_cast<W*>(this)->*a)(); };
    }
    void DefinirStyleAttente(const StyleAttente& s) { styleAttente_ = s; }
    // A step of the window that held the lesson `ms` (a smile, a danger) has spent that much
    // of the beat the lesson holds after it, as a step held inside a timer's tick did.
    void BattementEcoule(int ms) { battementEcoule_ = ms; }
    // The waits' style as declared, for a window that sets what depends on its size.
    StyleAttente& styleAttente() { return styleAttente_; }

    // The guide's face box `Picture2`: 1305 x 1590 twips at (0, 120), no border.
    plat::PictureBox* CreerFaceGuide();
    // The drawing box `Picture1`: no border, on `fond`, its presses given to `appui`.
    plat::PictureBox* CreerDessin(const QColor& fond, std::function<void(int, int, float, float)> appui);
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
    QColor couleurEnonce_;  // invalid: the frame's
    plat::PictureBox* face_ = nullptr;
    plat::CommandButton* boutonSuite_ = nullptr;
    std::vector<plat::Label*> colonne_;
    std::unique_ptr<CasesReponse> cases_;
    const plat::Control* dessin_ = nullptr;
    const plat::Label* ancreCases_ = nullptr;
    StyleAttente styleAttente_;
    Lecon lecon_;
    std::vector<std::function<void()>> actions_;
    bool leconLancee_ = false;
    int16_t etapeEnCours_ = -1;
    const Etape* ligneEnCours_ = nullptr;
    int battementEcoule_ = 0;
    uint32_t tempsLecon_ = 0;
    std::vector<std::optional<Etape>> lignes_;  // the column's lines as last written, by place in it
    uint32_t couvertes_ = 0;                    // the lines an answer covers, bit n: Label n
    // Row e's text in its label, kept when it is a line of the column (held while covered).
    void EcrireLigne(const Etape& e);
    // The continue button shown under `bas` (twips) moved by `decalage` with the lines above.
    void SuivreBouton(int bas, int decalage);
    // A pause of the lesson, `ms` of its clock (condition empty), or a wait for `condition` at
    // most `ms` (0: no limit); true when the condition held. Arret ends the lesson there.
    bool AttendreLecon(int ms, const std::function<bool()>& condition = {});
    // A logic error when a binding was found wrong (`id` >= 0: an id not bound exactly once).
    static void VerifierActions(int id);
};

// The statements' colour of window `f`: an exercise window's own, else the frame's.
QColor CouleurEnonceDe(const plat::Form& f);

}  // namespace exercises
