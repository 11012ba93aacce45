#pragma once
// The data of the two courses: course 1's evaluation questions and illustrations,
// course 2's exercises and the layout of its exercise pages.
#include <array>

namespace courses {

// ---------------------------------------------------------------- course 1
// One question of the evaluation; answer A is always the right one.
struct Question {
    const char* texte;
    const char* a;
    const char* b;
    const char* c;
    const char* d;
};
extern const std::array<Question, 20> kQuestions;

// Where an illustration of course 1 stands, against the slide (L, T, W, H):
// Left = L + W - width - droite (- the width of Picture3 as well when sousColonne),
// Top = T + haut (from the top), the bottom of Picture2 + haut (sous), or
// T + H - height - haut (from the bottom).
enum class Haut { DuHaut, SousPicture2, DuBas };
struct Illustration {
    int page;
    int boite;  // 2, 3 or 4
    int tic;
    const char* fichier;
    int droite;
    bool apresPicture3;
    Haut mode;
    int haut;
};
extern const std::array<Illustration, 8> kIllustrations;

// ---------------------------------------------------------------- course 2
enum class Police { Dessin, Ohm, Times };
// One numeric exercise: the bar value divided by the divisor must equal the expected
// value as single-precision numbers.
struct Exercice {
    int drapeau;   // 1 to 22
    int page;
    int slot;      // 1 to 8
    int diviseur;
    float attendu;
    int valeurBarre;
    int points;    // hundredths of a point
    const char* revelation;
    Police police;
    int taille;    // points, for the revealed value on pages 15, 18, 19
};
extern const std::array<Exercice, 22> kExercices;
const Exercice* TrouverExercice(int page, int slot);

// Where an answer slot stands on its page (slide pixels) and how its bar is set; what a
// screen reader calls its box (the question as the slide puts it, then the box's own
// label) and, after "Valider la réponse", its button.
struct Case {
    int page;
    int slot;
    int x, y;
    int haut, bas, pas, depart;
    const char* question;
    const char* reponse;
};
extern const std::array<Case, 22> kCases;

// What the slide of an exercise page states (its figures), for a screen reader: the
// description of the answer boxes of that page (slot 0: every box of the page).
struct Enonce {
    int page;
    int slot;
    const char* texte;
};
// The statement for the box of that page and slot (empty when none).
const char* EnonceDe(int page, int slot);

// Where the calculator opens on an exercise page, from the slide's top left corner
// (pixels): beside the statements, clear of every answer slot of the page (box, arrows,
// Valider and the value it reveals). Once open, it stays where the learner puts it.
struct PlaceCalculatrice {
    int page;
    int x, y;
};
constexpr std::array<PlaceCalculatrice, 6> kPlacesCalculatrice = {{
    {6, 748, 311}, {10, 790, 420}, {11, 790, 400}, {15, 790, 300}, {18, 790, 470}, {19, 441, 520}}};
const PlaceCalculatrice& PlaceCalculatriceSur(int page);

// The worked solution of page 19 (slide pixels): under the drawing, above the slide's
// footer and left of the calculator.
struct Place {
    int x, y;
};
constexpr Place kPlaceSolution19{101, 460};

// The exercise pages in their order.
constexpr std::array<int, 6> kPagesExercices = {6, 10, 11, 15, 18, 19};
bool EstPageExercice(int page);
// Pages that show the help button.
constexpr bool PageAvecAide(int page) { return page == 10 || page == 11; }

}  // namespace courses
