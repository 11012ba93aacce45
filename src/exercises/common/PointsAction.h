#pragma once
// The points of the action the trainee is on: a question, a conductor to lay, a diagnosis.
// The window that asks sets what is at stake; the answer (a click on the drawing, a box
// ticked, a conductor laid or refused) sets what is won; the verdict hands both to the
// scoring (CompterPoints, NoterQuestion). Each exercise window keeps its own
// (FenetreExercice::points()) and lends them to the kit's parts that score.
#include <cstdint>

namespace exercises {

struct PointsAction {
    int16_t enJeu = 0;   // at stake on the current action
    int16_t gagnes = 0;  // won on it so far
};

}  // namespace exercises
