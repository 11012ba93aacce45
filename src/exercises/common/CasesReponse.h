#pragma once
// The four answer boxes of a multiple-choice question: `Check1` always holds the right
// answer, `Check2` to `Check4` wrong ones; MelangerReponses stacks them in a random
// rotation under the question so the right answer is not always first. Ticking moves the
// points of the question at once: the right box adds the whole stake while it is ticked,
// each wrong box takes half of it (remainder dropped). The script reads the points when
// the trainee validates, scores, then CacherReponses unticks (undoing the points) and hides.
#include <QColor>

#include <array>

#include "exercises/common/PointsAction.h"

namespace plat {
class CheckBox;
class Form;
class Label;
}  // namespace plat

namespace exercises {

// The scoring of a tick on the window's points, for the handlers Check1_Click (juste) and
// Check2..4_Click.
void CocherCaseJuste(const plat::CheckBox& c, PointsAction& points);
void CocherCaseFausse(const plat::CheckBox& c, PointsAction& points);

// How a window stacks its boxes.
struct ReglageCases {
    int marge;        // box width = window width - drawing width - marge
    int rotations;    // 3: the order never starts with Check4; 4: any box may be first
    int premierEcart; // first box's Top = anchor label's bottom + premierEcart
};

class CasesReponse {
public:
    // Creates Check1 to Check4 in the window (font, colour, hidden); the window wires
    // their Click to its own handlers, which call CocherCaseJuste / CocherCaseFausse.
    CasesReponse(plat::Form& fenetre, double taillePolice, QColor couleur, ReglageCases reglage);

    plat::CheckBox* operator[](int i) const { return cases_[static_cast<size_t>(i)]; }
    const std::array<plat::CheckBox*, 4>& cases() const { return cases_; }

    // Every box at this Left.
    void Aligner(int gauche);
    // Widths from the window and its drawing; the generator reseeded from the clock and
    // k = Int(rotations x Rnd + 1); the boxes stacked from the k-th, 100 twips apart,
    // under `ancre`. Captions, values and visibility do not change.
    void MelangerReponses(int largeurFenetre, int largeurDessin, const plat::Label& ancre);
    // Captions from the string table (Check1 the right one), MelangerReponses, shown.
    void Poser(const std::array<int, 4>& textes, int largeurFenetre, int largeurDessin, const plat::Label& ancre);
    // Unticks Check1 to Check4 in order (their handlers undo the points), then hides them.
    void CacherReponses();
    bool AucuneCochee() const;

private:
    std::array<plat::CheckBox*, 4> cases_{};
    ReglageCases reglage_;
};

}  // namespace exercises
