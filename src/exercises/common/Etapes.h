#pragma once
// The one lesson format of the exercises: a lesson is a constexpr table of rows, read top
// to bottom (a text, a picture, a pause, the wait for SUITE or the continue button, a
// question with its expected click, the answer boxes, VALIDER and the verdict, a wait for
// something the trainee does with its time limit, a step repeated, a jump, the end). Rows
// are written with designated initializers or the makers of `lignes` below; what no row
// can say stays code, a named function of a few lines in the window (an Action row).
//
// One reader reads every lesson: the exercise window base (FenetreExercice::DeroulerLecon),
// each row kind the one way. Durations are milliseconds in every row. A row goes on to its
// `suivante` when it names one, else to the next row; a row's `numero` is a label, for a
// jump to it, or for what the window keys on the row being read (its guide's face, its
// hover help). A label that a row names is borne by exactly one row of its lesson
// (PremierRenvoiFaux, checked as the table is compiled and as the window declares it).
// A lesson declared with a beat (Lecon::battement) holds one beat after every row, the
// pacing of the lessons that move a step at a time.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

class QColor;

namespace exercises {

enum class Op : uint8_t {
    Pause,      // `duree` ms
    Texte,      // a string-table text in the window's label `label` (0: the message line),
                // placed by `place`, with face, boldness, colour, alignment and sound when
                // given; then it holds `duree` ms
    Question,   // the same, and QuestionEnCours = question (points to 0 when remiseAZero)
    Image,      // a picture `fichier` into the window's picture box `boite`, placed, then shown
    Animation,  // the window's animation `animation` (its `fichier` when given), placed, then shown
    Attente,    // the wait for the trainee to go on: SUITE or the continue button; the
                // window's `test`, when given, holding also ends it
    Reponse,    // the wait for the click that answers a question (Suite); then suivante when
                // the points make the stake, else siFaux (-1: the next row)
    Cases,      // the four answer boxes with their texts (Check1 the right one), shown (the points
                // back to 0 first when remiseAZero)
    Verdict,    // the wait for VALIDER; nothing ticked asks again (siVide); then the verdict,
                // and the `page` offered on a wrong answer when given
    Masquer,    // controls hidden (they keep their places), one bit each as the window numbers them;
                // then a pause of `duree` ms when given
    Montrer,    // the window's control `controle` shown again as it was
    Saut,       // the lesson goes on at `suivante`; a jump with a `test` is taken only when
                // the window's test holds (the window's TestLecon), else the lesson goes on
                // at the next row: a loop until the trainee is done
    Fin,        // the end: done flag, save, hand-over to the next lesson
    Action,     // the window's own step `action`, a named function (what no row can say)
    Attendre,   // the wait for the window's `test` to hold, at most `duree` ms (0: no limit):
                // held, `suivante`; the time out, `siFaux` (-1: the next row); the window's
                // `testFaux`, when given, holding first also ends it, to `siFaux`
    Repeter,    // the window's own step `action` run every `duree` ms (0: every beat), the last
                // time once the window's `test` no longer holds before it: a slide, a count
};

// Where a linear lesson's row puts its control; each window reads the places it uses.
enum class Place : uint8_t {
    Garde,         // the control keeps its place
    Titre,         // the first text of the column: the column's place is set here
    Colonne,       // in the text column, under the label numbered one less
    Retrait,       // the same, indented (an item of a list), `retrait` off its width where the window reads it
    Centre,        // centred in the drawing panel
    CentreSous,    // centred, under the upper picture (or under the control `ancre`)
    ACote,         // beside the upper picture, level with its bottom
    Gauche,        // at Left = `gauche` in the panel
    Fixe,          // at the window's design place
    Panneau,       // a text in the panel, under the previous one
    PanneauTitre,  // the first text in the panel, at its top left corner
    Haut,          // centred at the top of the panel, at Top = `haut` where given
};

// The colours a text takes: the statements' is the window's own, the others the frame's.
enum class CouleurTexte : uint8_t { Inchangee, Enonce, Question, Bravo, Erreur, Consigne };
// The colour of that name, `enonce` for the statements, the frame's for the others
// (Inchangee: an invalid colour).
QColor CouleurDe(CouleurTexte c, const QColor& enonce);

// One row. Every field has its default: a row names only what it uses, and each field
// means one thing whatever the row's kind.
struct Etape {
    int16_t numero = -1;           // the row's label (-1: none)
    Op op = Op::Pause;
    int duree = 0;                 // ms: a pause, the time a text or a mask holds, a time limit
    int16_t depuis = -1;           // Pause, Masquer, Attendre: `duree` counts from when the lesson
                                   // came to the row labelled so (-1: from this row)
    int16_t suivante = -1;         // the row after this one (a label), -1 the next row
    int16_t siFaux = -1;           // Reponse, Verdict, Attendre: the row after a wrong answer or a time out
    int16_t siVide = -1;           // Verdict: VALIDER with no box ticked goes back there (-1: accepted)
    int label = 0;                 // Texte, Question: the window's label (0: its message line)
    int boite = 0;                 // Image: the window's picture box
    int animation = 0;             // Animation: the window's animation
    int controle = 0;              // Montrer: the window's control shown again
    int action = 0;                // Action, Repeter: the window's own step
    int test = 0;                  // Saut, Attente, Attendre, Repeter: the window's test the row asks
                                   // (0: none, for a jump and a wait for the trainee)
    int testFaux = 0;              // Attendre: the window's test that, holding first, ends the wait
                                   // to `siFaux` (0: none)
    int texte = 0;                 // string id, 0: the text stays; Verdict: the right answer's
    int texteFaux = 0;             // Verdict: the wrong answer's text
    const char* fichier = nullptr; // Image, Animation: the picture or the animation's file
    const char* page = nullptr;    // Verdict: the page a wrong answer offers
    const char* son = nullptr;     // a sound played once the text is shown
    Place place = Place::Garde;
    int ecart = 0;                 // twips between the control above (or the anchor) and this one
                                   // (0: the window's own gap)
    int gauche = 0;                // Place::Gauche: the Left, twips
    int haut = 0;                  // Place::Haut: the Top, twips
    int retrait = 0;               // Place::Retrait: the width taken off the column's, twips
    bool gras = false;             // the label's text in bold from this step on
    int ancre = 0;                 // a wait: the control under which the button goes; a placement
                                   // under something: that thing
    int bord = 0;                  // Attente: the control whose right edge places the button
                                   // (0: the anchor)
    uint32_t masque = 0;           // Masquer (and a Verdict's hints to hide): one bit per control
    CouleurTexte couleur = CouleurTexte::Inchangee;
    int8_t alignement = -1;        // 0 left, 2 centred, -1 unchanged
    int8_t visage = -1;            // face slot painted first, -1 none
    int8_t question = 0;           // Question: QuestionEnCours
    bool remiseAZero = false;      // Question, Cases: the points back to 0
    bool toutOuRien = false;       // Verdict: the right box alone wins the stake, else nothing
    std::array<int16_t, 4> reponses{};  // Cases: the texts of Check1 to Check4
    uint32_t rgb = 0;              // Texte: a colour of the window's own (0xffRRGGBB) in place of `couleur`
    bool enchaine = false;         // a lesson paced by a beat: the next row runs in this row's beat
                                   // (one step of the lesson written as two rows)
};

// -- the checks of a table, made as it is built (a static_assert beside each table) and
// again as a window declares its lesson.

// How many rows of `etapes` bear the label `numero`.
constexpr int RangsPortant(std::span<const Etape> etapes, int16_t numero) {
    int n = 0;
    for (const Etape& e : etapes) n += e.numero == numero ? 1 : 0;
    return n;
}

// The first label that a row names and that is not borne by exactly one row of the table
// (-1: none). A row names a label as where to go (`suivante`, `siFaux`, `siVide`) or as
// the row its count starts from (`depuis`). A label that no row names may be borne by
// several rows: it keys what the window does while those rows are read (the guide's
// faces, the hover help, the tests' hooks), never a jump.
constexpr int16_t PremierRenvoiFaux(std::span<const Etape> etapes) {
    for (const Etape& e : etapes)
        for (const int16_t n : {e.suivante, e.siFaux, e.siVide, e.depuis})
            if (n >= 0 && RangsPortant(etapes, n) != 1) return n;
    return -1;
}

// The same, for the static_assert beside a constexpr table: evaluated as it is compiled.
consteval int16_t RenvoiFaux(std::span<const Etape> etapes) { return PremierRenvoiFaux(etapes); }

// The first label of `labels` that no row of `etapes` bears (-1: every one is borne). A
// table beside a lesson that is keyed on its labels (the guide's faces, the layouts, the
// rows a window watches) names only labels its lesson has: renumbering a row fails to
// compile instead of silently dropping what was keyed on it.
constexpr int16_t PremierLabelAbsent(std::span<const Etape> etapes, std::span<const int16_t> labels) {
    for (const int16_t n : labels)
        if (RangsPortant(etapes, n) == 0) return n;
    return -1;
}

// The same for the static_assert beside such a table: its rows' label field `champ`, or the
// labels themselves.
template <class T, size_t N>
consteval int16_t LabelAbsent(std::span<const Etape> etapes, const T (&table)[N], int16_t T::*champ) {
    for (const T& t : table)
        if (RangsPortant(etapes, t.*champ) == 0) return t.*champ;
    return -1;
}
template <size_t N>
consteval int16_t LabelAbsent(std::span<const Etape> etapes, const int16_t (&labels)[N]) {
    return PremierLabelAbsent(etapes, labels);
}

// A window's own step bound to its handler by name: {kSourire, &Ex1_SimAll::Sourire}.
template <class W>
struct ActionLiee {
    int id;
    void (W::*faire)();
};

// The first of the ids 0 to `nombre` - 1 that `liaisons` bind not exactly once, or the
// first id bound that is outside them (-1: every id bound once).
template <class W>
constexpr int PremiereActionMalLiee(std::span<const ActionLiee<W>> liaisons, int nombre) {
    for (const ActionLiee<W>& l : liaisons)
        if (l.id < 0 || l.id >= nombre) return l.id;
    for (int id = 0; id < nombre; ++id) {
        int n = 0;
        for (const ActionLiee<W>& l : liaisons) n += l.id == id ? 1 : 0;
        if (n != 1) return id;
    }
    return -1;
}

// The same, for the static_assert beside a window's bindings.
template <class W, size_t N>
consteval int ActionMalLiee(const ActionLiee<W> (&liaisons)[N], int nombre) {
    return PremiereActionMalLiee<W>(liaisons, nombre);
}

// The makers of rows with a label, as a lesson written by its step numbers uses them.
namespace lignes {
constexpr Etape Pause(int16_t n, int ms) { return {.numero = n, .op = Op::Pause, .duree = ms}; }
constexpr Etape Saut(int16_t n, int16_t vers) { return {.numero = n, .op = Op::Saut, .suivante = vers}; }
// The answer to a click question: `juste` when the points make the stake, else `faux`.
constexpr Etape Reponse(int16_t n, int16_t juste, int16_t faux) {
    return {.numero = n, .op = Op::Reponse, .suivante = juste, .siFaux = faux};
}
constexpr Etape Texte(int16_t n, int16_t suivante, int id, CouleurTexte c, int8_t alignement = -1,
                      int8_t visage = -1) {
    return {.numero = n, .op = Op::Texte, .suivante = suivante, .texte = id, .couleur = c, .alignement = alignement,
            .visage = visage};
}
constexpr Etape Question(int16_t n, int16_t suivante, int id, int8_t alignement, int8_t question, bool remise) {
    return {.numero = n, .op = Op::Question, .suivante = suivante, .texte = id, .couleur = CouleurTexte::Question,
            .alignement = alignement, .question = question, .remiseAZero = remise};
}
constexpr Etape Cases(int16_t n, int16_t juste, int16_t faux1, int16_t faux2, int16_t faux3, bool remise = false) {
    return {.numero = n, .op = Op::Cases, .remiseAZero = remise, .reponses = {juste, faux1, faux2, faux3}};
}
// The wait for SUITE (the flag taken), then `suivante`.
constexpr Etape AttenteSuite(int16_t n, int16_t suivante = -1) {
    return {.numero = n, .op = Op::Attente, .suivante = suivante};
}
// Controls hidden, then a pause of `ms` (none: straight on) to `suivante`.
constexpr Etape Masquer(int16_t n, uint32_t masque, int ms = 0, int16_t suivante = -1) {
    return {.numero = n, .op = Op::Masquer, .duree = ms, .suivante = suivante, .masque = masque};
}
// VALIDER on the answer boxes: the verdict `juste` or `faux` (texts), then `suivante` or
// `siFaux`; `siVide` >= 0: nothing ticked asks again from there.
constexpr Etape Verdict(int16_t n, int juste, int faux, int16_t suivante, int16_t siFaux = -1, int16_t siVide = -1) {
    return {.numero = n, .op = Op::Verdict, .suivante = suivante, .siFaux = siFaux, .siVide = siVide, .texte = juste,
            .texteFaux = faux};
}
// The window's own step `action` (FenetreExercice::DefinirActions), run at step `n`.
constexpr Etape Action(int16_t n, int action) { return {.numero = n, .op = Op::Action, .action = action}; }
// The end of exercise: done, saved, handed over.
constexpr Etape Fin(int16_t n) { return {.numero = n, .op = Op::Fin}; }

// -- the rows of a lesson read in order, as every window writes them (no step numbers)
constexpr Etape P(int ms) { return {.op = Op::Pause, .duree = ms}; }
// The row placed by `p`, with the one measure (twips) that place reads: the Left
// (Place::Gauche), the Top (Place::Haut), the width taken off (Place::Retrait), else the
// gap above.
constexpr Etape Placee(Etape e, Place p, int mesure) {
    e.place = p;
    switch (p) {
        case Place::Gauche: e.gauche = mesure; break;
        case Place::Haut: e.haut = mesure; break;
        case Place::Retrait: e.retrait = mesure; break;
        default: e.ecart = mesure; break;
    }
    return e;
}
// A text in label `n` (0: the message line), placed by `p` (`mesure`: see Placee).
constexpr Etape T(int n, int id, Place p = Place::Colonne, int mesure = 0) {
    return Placee({.op = Op::Texte, .label = n, .texte = id}, p, mesure);
}
// The same in a colour of the shared state.
constexpr Etape T(int n, int id, CouleurTexte c, Place p = Place::Colonne, int mesure = 0) {
    return Placee({.op = Op::Texte, .label = n, .texte = id, .couleur = c}, p, mesure);
}
// A picture file in the window's box `boite`, placed (under control `ancre` when the place
// reads one).
constexpr Etape Img(int boite, const char* fichier, Place p = Place::Garde, int mesure = 0, int ancre = 0) {
    return Placee({.op = Op::Image, .boite = boite, .fichier = fichier, .ancre = ancre}, p, mesure);
}
// The window's animation `n` (its file when given), placed.
constexpr Etape Anim(int n, const char* fichier, Place p = Place::Garde, int mesure = 0, int ancre = 0) {
    return Placee({.op = Op::Animation, .animation = n, .fichier = fichier, .ancre = ancre}, p, mesure);
}
// The wait for the trainee, the continue button under control `ancre` (its right edge by
// control `bord` when given; `ecart` twips under it when given).
constexpr Etape W(int ancre, int bord = 0, int ecart = 0) {
    return {.op = Op::Attente, .ecart = ecart, .ancre = ancre, .bord = bord};
}
// The window's own step `action`.
constexpr Etape A(int action) { return {.op = Op::Action, .action = action}; }
// Controls hidden, one bit each as the window numbers them.
constexpr Etape M(uint32_t masque) { return {.op = Op::Masquer, .masque = masque}; }
constexpr Etape Montrer(int n) { return {.op = Op::Montrer, .controle = n}; }
// A question in label `n` (0: the message line): QuestionEnCours = `question` as it shows.
constexpr Etape Q(int n, int id, int8_t question, CouleurTexte c = CouleurTexte::Question) {
    return {.op = Op::Question, .label = n, .texte = id, .couleur = c, .question = question};
}
// The wait for the window's test `test`, at most `ms` (0: no limit): held, the next row;
// the time out, or the window's test `testFaux` (when given) holding first, `siFaux`.
constexpr Etape AttendreQue(int test, int ms = 0, int testFaux = 0, int16_t siFaux = -1) {
    return {.op = Op::Attendre, .duree = ms, .siFaux = siFaux, .test = test, .testFaux = testFaux};
}
// The window's own step `action` every `ms` (0: every beat) while its test `tantQue` holds,
// and once more when it no longer does.
constexpr Etape Repeter(int action, int tantQue, int ms = 0) {
    return {.op = Op::Repeter, .duree = ms, .action = action, .test = tantQue};
}
// The row whose time counts from when the lesson came to the row labelled `numero` (a wait
// and what follows it sharing one count).
constexpr Etape Depuis(int16_t numero, Etape e) { return e.depuis = numero, e; }
// The row with `suivante` as the row it goes on to.
constexpr Etape Vers(int16_t suivante, Etape e) { return e.suivante = suivante, e; }
constexpr Etape Fin() { return {.op = Op::Fin}; }

// What a row adds to what its maker gave.
constexpr Etape AvecSon(Etape e, const char* son) { return e.son = son, e; }
constexpr Etape Gras(Etape e) { return e.gras = true, e; }
constexpr Etape Aligne(Etape e, int8_t alignement) { return e.alignement = alignement, e; }
constexpr Etape EnRgb(Etape e, uint32_t rgb) { return e.rgb = rgb, e; }
// A lesson paced by a beat: the next row runs in this row's beat.
constexpr Etape Enchaine(Etape e) { return e.enchaine = true, e; }
// The guide's face `slot` painted first.
constexpr Etape Visage(Etape e, int8_t slot) { return e.visage = slot, e; }
// The points of the action back to 0 (a question, the answer boxes).
constexpr Etape RemiseAZero(Etape e) { return e.remiseAZero = true, e; }
// The row labelled `n`, for a jump to it, a face or a test keyed on it.
constexpr Etape Numero(int16_t n, Etape e) { return e.numero = n, e; }
// Bits `de` to `a` of a mask (labels numbered from 1).
constexpr uint32_t Bits(int de, int a) {
    uint32_t m = 0;
    for (int i = de; i <= a; ++i) m |= 1u << i;
    return m;
}
}  // namespace lignes

}  // namespace exercises
