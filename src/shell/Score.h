#pragma once
// Scoring: every action the exercises judge adds its stake and its winnings to the
// family's pair in the trainee's record, and the first scoring of each question shows
// a mood face in the frame's status bar, plays a sound and refreshes the points and
// the efficiency.
#include <QString>

#include <cstdint>

#include "shell/Fiches.h"  // Famille

namespace shell {

// One scored action, `enJeu` points at stake and `gagnes` won: the family's stake +=
// enJeu and its winnings += gagnes (held at the 16-bit limits), and the same to the
// attempt of the exercise in play when it scores into that family (the chain's row of that
// family whose window is loaded); then NoterQuestion.
void CompterPoints(Famille famille, int16_t enJeu, int16_t gagnes);

// When an answer that closes its question moves the question in play on (QuestionEnCours + 1):
// after it is scored, or before, so that it counts under the next question.
enum class Passage : uint8_t { Apres, Avant };
// An answer that closes its question (a conductor laid), scored as CompterPoints scores it,
// the question in play moved on as `passage` says.
void CompterEtPasser(Famille famille, int16_t enJeu, int16_t gagnes, Passage passage = Passage::Apres);

// An exercise opens (the sequencer, once per opening of its window): the once-per-question
// rule starts again for it, and its last attempt, which never ended if it opens again, is
// taken back (ReprendreTentative). No attempt is ever
// counted twice, whatever the state of the other exercises of its family.
void CommencerTentative(int exercice);
// Takes the attempt of `exercice` (its row of the chain) off its family's pair and the
// record's totals, and clears it; the panels show the totals. A record that does not
// keep its attempts yet (written before it did) gets them first: a family none of whose
// scoring exercises is done holds only points of unfinished attempts, which go to its
// first scoring exercise (whose opening took them all back before); in a family with an
// exercise done nothing can be told apart, and nothing is taken back.
void ReprendreTentative(int exercice);


// Records one scored answer, `enJeu` points at stake and `gagnes` won, under
// QuestionEnCours: each question number is scored once within one exercise (the first
// call; a number met again after another one was scored counts again), except while the
// window of a row that scores every call is loaded (the impulse-relay wiring), when every
// call counts. Shows the face (laughing and "SonMM.wav" for full marks, sad and
// "SonMCM.wav" for nothing, smiling otherwise) for a short moment and adds the points won
// to PointsExercice. Every call, counted or not, recomputes TotalPossible and calls
// AfficherScore: the panels always show what the record holds.
void NoterQuestion(int16_t enJeu, int16_t gagnes);

// TotalObtenu from the four families; EfficaciteBarre = TotalObtenu / TotalPossible
// (when something was at stake), at most 1; status panel 6 shows the points and
// panel 8 the efficiency in whole percent (" 70 %", "-50 %").
void AfficherScore();

// Status panel 9's picture: the image of the frame's ImageList1 under that key
// ("risa", "sonrisa", "triste", "Normal").
void VisageHumeur(const QString& cle);

// How long the mood face stays before the neutral face comes back (ms).
constexpr int DureeVisageHumeur = 500;

// The last question number scored in the exercise in play (0 as it opens).
int DerniereQuestionNotee();
// Forgets it (between tests).
void ReinitialiserNotation();

}  // namespace shell
