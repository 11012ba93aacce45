#pragma once
// Scoring: every action the exercises judge adds its stake and its winnings to the
// family's pair in the trainee's record, and the first scoring of each question shows
// a mood face in the frame's status bar, plays a sound and refreshes the points and
// the efficiency.
#include <QString>

#include <cstdint>

namespace shell {

struct FicheUtilisateur;

// The four families of exercises and their pairs in the record: simple lighting
// (MaxSimpAll, PointsSimpAll), two-way (MaxVV, PointsVV), impulse relay (MaxTel,
// PointsTel), heating (MaxChauf, PointsChauf).
enum class Famille { SimpleAllumage, VaEtVient, Telerupteur, Chauffage };

// One scored action, `enJeu` points at stake and `gagnes` won: the family's stake +=
// enJeu and its winnings += gagnes (held at the 16-bit limits), then NoterQuestion.
void CompterPoints(Famille famille, int16_t enJeu, int16_t gagnes);

// A new attempt at a family starts from nothing: the family's pair is taken off the
// record's totals and cleared, and its last question (`derniereQuestion`) goes back to 0.
void ReprendrePoints(Famille famille, int16_t FicheUtilisateur::*derniereQuestion);

// Records one scored answer, `enJeu` points at stake and `gagnes` won, under QuestionEnCours: each question number is scored
// once (the first call; a number met again after another one was scored counts
// again), except while the window of a row that scores every call is loaded (the
// impulse-relay wiring), when every call counts. Shows the face (laughing and "SonMM.wav" for full marks, sad and
// "SonMCM.wav" for nothing, smiling otherwise) for a short moment, adds the points
// won to PointsExercice, recomputes TotalPossible and calls AfficherScore.
void NoterQuestion(int16_t enJeu, int16_t gagnes);

// TotalObtenu from the four families; EfficaciteBarre = TotalObtenu / TotalPossible
// (when something was at stake), at most 1; status panel 6 shows the points and
// panel 8 the efficiency in whole percent (TexteEfficacite: " 70 %", "-50 %").
void AfficherScore();

// Status panel 9's picture: the image of the frame's ImageList1 under that key
// ("risa", "sonrisa", "triste", "Normal").
void VisageHumeur(const QString& cle);

// How long the mood face stays before the neutral face comes back (ms).
constexpr int DureeVisageHumeur = 500;

// The last question number scored (kept for the whole run).
int DerniereQuestionNotee();
// Forgets it (between tests).
void ReinitialiserNotation();

}  // namespace shell
