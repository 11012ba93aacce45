// The lesson reader's rows that wait and repeat, and the beat of a paced lesson: a wait
// for the window's test with a time limit and its two outcomes, a step repeated while a
// test holds, the beat every row holds once done, each kind going on to its `suivante`,
// and a mask held for its `duree`.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "exercises/common/FenetreExercice.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Pump.h"
#include "shell/M_Vrok2.h"
#include "shell/Script.h"
#include "support/Harness.h"

using namespace shell;

using namespace exercises;

namespace {

// A window with the pieces every row kind acts on. It notes, in ms from the start of the
// lesson, each text placed and each run of its step; its test 1 is `tenu`, its test 2
// holds while its step has run fewer than `tours` times.
struct FenetreLue : FenetreExercice {
    FenetreLue() {
        CreerFaceGuide();
        CreerColonne(3, {});
        CreerBoutonSuite();
        static constexpr ActionLiee<FenetreLue> kActions[] = {{0, &FenetreLue::Pas}, {1, &FenetreLue::Tenir}};
        DefinirActions(kActions);
    }
    bool TestLecon(int n) override { return n == 1 ? tenu : n == 2 && static_cast<int>(pas.size()) < tours; }
    void PlacerLigne(const Etape& e, plat::Label& L) override {
        textes.emplace_back(ecoule(), e.texte);
        FenetreExercice::PlacerLigne(e, L);
    }
    void Masquer(uint32_t m) override { masques.push_back(ecoule()), FenetreExercice::Masquer(m); }
    void Pas() { pas.push_back(ecoule()); }
    // A step that holds the lesson 400 ms itself (a smile), counted in its beat.
    void Tenir() {
        Temporiser(400);
        BattementEcoule(400);
    }
    // Reads `rows` as a lesson paced by `battement` ms.
    bool Lire(std::span<const Etape> rows, int battement = 0) {
        DeclarerLecon({.etapes = rows, .attente = {}, .premiereQuestion = -1, .battement = battement});
        debut = plat::GetTickCount();
        textes.clear(), pas.clear(), masques.clear();
        return DeroulerLecon(rows);
    }
    // Reads `rows` as they are, no lesson declared (a lesson read from one of its rows).
    bool LireSeulement(std::span<const Etape> rows) {
        debut = plat::GetTickCount();
        textes.clear();
        return DeroulerLecon(rows);
    }
    // The window's steps bound by `liaisons` in place of its own.
    template <size_t N>
    void Lier(const ActionLiee<FenetreLue> (&liaisons)[N]) {
        DefinirActions(liaisons);
    }
    uint32_t ecoule() const { return plat::TicksSince(debut); }

    bool tenu = false;
    int tours = 0;
    uint32_t debut = 0;
    std::vector<std::pair<uint32_t, int>> textes;
    std::vector<uint32_t> pas, masques;
};

using Textes = std::vector<std::pair<uint32_t, int>>;

class LecteurLeconTest : public test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        shell::ReinitialiserEtatPartage();
    }
    void dans(uint32_t ms, std::function<void()> fn) { plat::Pump::instance().scheduleIn(ms, std::move(fn)); }
};

// Held: on at once to `suivante` (at the moment the test holds, not at a beat); the time
// limit: on to `siFaux`; no limit: it waits as long as it takes; Arret ends the lesson there.
TEST_F(LecteurLeconTest, AWaitForATestGoesOnWhenItHoldsOrAtItsTimeLimit) {
    const Etape lecon[] = {
        {.op = Op::Attendre, .duree = 5000, .suivante = 4, .siFaux = 5, .test = 1},
        {.op = Op::Texte, .texte = 101},
        {.numero = 4, .op = Op::Texte, .texte = 104},
        {.op = Op::Saut, .suivante = 9},
        {.numero = 5, .op = Op::Texte, .texte = 105},
        {.numero = 9, .op = Op::Texte, .texte = 109},
    };
    FenetreLue f;
    dans(1234, [&f] { f.tenu = true; });
    EXPECT_TRUE(f.Lire(lecon));
    EXPECT_EQ(f.textes, (Textes{{1234, 104}, {1234, 109}}));

    f.tenu = false;
    EXPECT_TRUE(f.Lire(lecon));
    EXPECT_EQ(f.textes, (Textes{{5000, 105}, {5000, 109}}));

    // A second test that holds first ends it too, to `siFaux`; the first one wins a tie.
    const Etape deuxIssues[] = {
        {.op = Op::Attendre, .suivante = 4, .siFaux = 5, .test = 1, .testFaux = 2},
        {.numero = 4, .op = Op::Texte, .texte = 104},
        {.op = Op::Saut, .suivante = 9},
        {.numero = 5, .op = Op::Texte, .texte = 105},
        {.numero = 9, .op = Op::Texte, .texte = 109},
    };
    f.tenu = false;
    dans(800, [&f] { f.tours = 1; });
    EXPECT_TRUE(f.Lire(deuxIssues));
    EXPECT_EQ(f.textes, (Textes{{800, 105}, {800, 109}}));
    f.tenu = true;
    EXPECT_TRUE(f.Lire(deuxIssues));
    EXPECT_EQ(f.textes, (Textes{{0, 104}, {0, 109}}));
    f.tours = 0;

    // Without a limit and without `siFaux`: 60 s, then the next row.
    const Etape sansLimite[] = {{.op = Op::Attendre, .test = 1}, {.op = Op::Texte, .texte = 101}};
    dans(60000, [&f] { f.tenu = true; });
    f.tenu = false;
    EXPECT_TRUE(f.Lire(sansLimite));
    EXPECT_EQ(f.textes, (Textes{{60000, 101}}));

    // Arret during the wait: the rows after never run.
    f.tenu = false;
    dans(700, [] { Vrok().Arret = true; });
    EXPECT_FALSE(f.Lire(lecon));
    EXPECT_TRUE(f.textes.empty());
    EXPECT_EQ(f.ecoule(), 700u);
}

// The step runs while the test holds and once more when it no longer does, every
// `duree` ms (or every beat); then the next row, or `suivante`.
TEST_F(LecteurLeconTest, ARepeatedStepRunsUntilItsTestFailsTheLastTimeIncluded) {
    FenetreLue f;
    const Etape tousLes300[] = {
        {.op = Op::Repeter, .duree = 300, .suivante = 7, .action = 0, .test = 2},
        {.op = Op::Texte, .texte = 101},
        {.numero = 7, .op = Op::Texte, .texte = 107},
    };
    f.tours = 2;
    EXPECT_TRUE(f.Lire(tousLes300));
    // Runs 1 and 2 while it holds, run 3 finds it failing: its last.
    EXPECT_EQ(f.pas, (std::vector<uint32_t>{0, 300, 600}));
    EXPECT_EQ(f.textes, (Textes{{600, 107}}));

    // Failing from the start: the step still runs once.
    f.tours = 0;
    EXPECT_TRUE(f.Lire(tousLes300));
    EXPECT_EQ(f.pas, (std::vector<uint32_t>{0}));

    // No `duree`: paced by the beat, which the row also holds once done.
    const Etape auBattement[] = {{.op = Op::Repeter, .action = 0, .test = 2}, {.op = Op::Texte, .texte = 101}};
    f.tours = 2;
    EXPECT_TRUE(f.Lire(auBattement, 1000));
    EXPECT_EQ(f.pas, (std::vector<uint32_t>{0, 1000, 2000}));
    EXPECT_EQ(f.textes, (Textes{{3000, 101}}));

    // Arret between two runs ends the lesson.
    f.tours = 100;
    dans(450, [] { Vrok().Arret = true; });
    EXPECT_FALSE(f.Lire(tousLes300));
    EXPECT_EQ(f.pas, (std::vector<uint32_t>{0, 300}));
    EXPECT_TRUE(f.textes.empty());
}

// Paced by a beat, every row holds one beat once done: a pause of `duree` lasts duree +
// beat (a pause of N ticks of a timer lasted N + 1 ticks), a text one beat; a wait that
// ends on its event holds its beat from then.
TEST_F(LecteurLeconTest, ALessonPacedByABeatHoldsOneBeatAfterEveryRow) {
    FenetreLue f;
    const Etape lecon[] = {
        {.op = Op::Texte, .texte = 101}, {.op = Op::Pause, .duree = 2000}, {.op = Op::Texte, .texte = 102},
        {.op = Op::Texte, .texte = 103}, {.op = Op::Attendre, .test = 1}, {.op = Op::Texte, .texte = 104},
    };
    dans(4500, [&f] { f.tenu = true; });
    EXPECT_TRUE(f.Lire(lecon, 1000));
    EXPECT_EQ(f.textes, (Textes{{0, 101}, {4000, 102}, {5000, 103}, {7000, 104}}));
    // A step that held the lesson has spent that much of its beat, also in a repeat.
    const Etape tenues[] = {
        {.op = Op::Action, .action = 1}, {.op = Op::Texte, .texte = 101},
        {.op = Op::Repeter, .action = 1, .test = 1}, {.op = Op::Texte, .texte = 102},
    };
    f.tenu = true;
    dans(2500, [&f] { f.tenu = false; });
    EXPECT_TRUE(f.Lire(tenues, 1000));
    EXPECT_EQ(f.textes, (Textes{{1000, 101}, {4000, 102}}));
    // Without a beat the rows follow one another at once.
    f.tenu = true;
    EXPECT_TRUE(f.Lire(lecon));
    EXPECT_EQ(f.textes, (Textes{{0, 101}, {2000, 102}, {2000, 103}, {2000, 104}}));
}

// A row of every kind that goes on by itself goes on at its `suivante` when given.
TEST_F(LecteurLeconTest, EveryKindOfRowGoesOnAtItsSuivante) {
    const struct Cas {
        const char* quoi;
        Etape ligne;
        std::function<void()> avant;
    } cas[] = {
        {"pause", {.op = Op::Pause, .duree = 100, .suivante = 9}, {}},
        {"text", {.op = Op::Texte, .suivante = 9, .label = 3, .texte = 103}, {}},
        {"question", {.op = Op::Question, .suivante = 9, .label = 3, .texte = 103, .question = 4}, {}},
        {"picture", {.op = Op::Image, .suivante = 9}, {}},
        {"animation", {.op = Op::Animation, .suivante = 9}, {}},
        {"wait for the trainee", {.op = Op::Attente, .suivante = 9, .ancre = 1}, [] { Vrok().Suite = true; }},
        {"answer", {.op = Op::Reponse, .suivante = 9, .siFaux = 5}, [] { Vrok().Suite = true; }},
        {"mask", {.op = Op::Masquer, .suivante = 9, .masque = 1u << 3}, {}},
        {"shown again", {.op = Op::Montrer, .suivante = 9, .controle = 3}, {}},
        {"jump", {.op = Op::Saut, .suivante = 9}, {}},
        {"action", {.op = Op::Action, .suivante = 9, .action = 0}, {}},
        {"wait for a test", {.op = Op::Attendre, .suivante = 9, .test = 1}, {}},
        {"repeated step", {.op = Op::Repeter, .suivante = 9, .action = 0, .test = 2}, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const Etape lecon[] = {
            c.ligne,
            {.op = Op::Texte, .texte = 101},
            {.numero = 5, .op = Op::Texte, .texte = 105},
            {.numero = 9, .op = Op::Texte, .texte = 109},
        };
        FenetreLue f;
        f.tenu = true;
        f.points().enJeu = 0;  // an answer that makes its stake
        if (c.avant) c.avant();
        EXPECT_TRUE(f.Lire(lecon));
        ASSERT_FALSE(f.textes.empty());
        EXPECT_EQ(f.textes.back().second, 109);
        EXPECT_NE(f.textes.front().second, 101);
        EXPECT_NE(f.textes.front().second, 105);
        Vrok().Suite = false;
    }
}

// A mask holds its `duree` before the next row; without one the lesson goes straight on.
TEST_F(LecteurLeconTest, AMaskHoldsItsDuration) {
    FenetreLue f;
    f.Colonne()[1]->setVisible(true);
    const Etape lecon[] = {
        {.op = Op::Masquer, .duree = 1500, .masque = 1u << 2},
        {.op = Op::Texte, .label = 1, .texte = 101},
        {.op = Op::Masquer, .masque = 1u << 1},
        {.op = Op::Texte, .label = 3, .texte = 103},
    };
    EXPECT_TRUE(f.Lire(lecon));
    EXPECT_EQ(f.masques, (std::vector<uint32_t>{0, 1500}));
    EXPECT_EQ(f.textes, (Textes{{1500, 101}, {1500, 103}}));
    EXPECT_FALSE(f.Colonne()[0]->Visible());
    EXPECT_FALSE(f.Colonne()[1]->Visible());
    EXPECT_TRUE(f.Colonne()[2]->Visible());
}

// A row goes on at the one row that bears the label it names. A label to go to that no row
// bears, or that two rows bear, is a logic error: as the lesson is declared, and as the
// reader comes to the row (a lesson read from one of its rows), never the next row or the
// last of the two. A label a row counts from (`depuis`) must be borne once as well.
TEST_F(LecteurLeconTest, ALabelNamedByARowIsBorneByExactlyOneRow) {
    const struct Cas {
        const char* quoi;
        std::vector<Etape> lecon;
        int16_t faux;   // the label found wrong (-1: none)
        bool lecteur;   // the reader stops at it too (a label to go to)
    } cas[] = {
        {"a jump to the one row",
         {{.op = Op::Saut, .suivante = 9}, {.op = Op::Texte, .texte = 101}, {.numero = 9, .op = Op::Texte, .texte = 109}},
         -1, false},
        {"a jump that no row bears",
         {{.op = Op::Saut, .suivante = 7}, {.op = Op::Texte, .texte = 101}, {.numero = 9, .op = Op::Texte, .texte = 109}},
         7, true},
        {"a jump that two rows bear",
         {{.op = Op::Saut, .suivante = 9}, {.numero = 9, .op = Op::Texte, .texte = 101},
          {.numero = 9, .op = Op::Texte, .texte = 109}},
         9, true},
        {"a time out that no row bears",
         {{.op = Op::Attendre, .duree = 100, .siFaux = 7, .test = 1}, {.op = Op::Texte, .texte = 101}}, 7, true},
        {"nothing ticked that no row bears", {{.op = Op::Verdict, .siVide = 7}, {.op = Op::Texte, .texte = 101}}, 7,
         false},
        {"a count from a label that no row bears", {{.op = Op::Pause, .duree = 100, .depuis = 4}}, 4, false},
        {"labels that no row names repeat", {{.numero = 3, .op = Op::Texte, .texte = 101}, {.numero = 3}}, -1, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(PremierRenvoiFaux(c.lecon), c.faux);
        FenetreLue f;
        if (c.faux >= 0) {
            EXPECT_THROW(f.Lire(c.lecon), std::logic_error);
        } else {
            EXPECT_TRUE(f.Lire(c.lecon));
            EXPECT_EQ(f.textes.size(), 1u);  // the jump passes over text 101
        }
        if (c.lecteur) {
            EXPECT_THROW(f.LireSeulement(c.lecon), std::logic_error);
            EXPECT_TRUE(f.textes.empty());  // not a text after the wrong row
        }
    }
}

// A table keyed on a lesson's labels (a face, a layout, a row a window watches) names only
// labels its lesson bears, once or more; renumbering a row shows as the first key lost.
TEST(LabelsClesTest, AKeyOnALabelNoRowBearsIsFound) {
    static constexpr Etape kLecon[] = {{.numero = 3, .op = Op::Texte}, {.numero = 3}, {.numero = 5, .op = Op::Pause}};
    struct Cle {
        int16_t etape;
        int valeur;
    };
    static constexpr Cle kPresentes[] = {{3, 1}, {5, 2}};
    static constexpr Cle kUnePerdue[] = {{3, 1}, {4, 2}, {6, 3}};
    static constexpr int16_t kLabels[] = {5, 3};
    static_assert(LabelAbsent(kLecon, kPresentes, &Cle::etape) == -1);
    static_assert(LabelAbsent(kLecon, kUnePerdue, &Cle::etape) == 4);
    static_assert(LabelAbsent(kLecon, kLabels) == -1);
    const std::vector<int16_t> surveilles = {5, 7};
    EXPECT_EQ(PremierLabelAbsent(kLecon, surveilles), 7);
}

// Each step runs the handler its binding names, whatever the order of the bindings; a step
// bound twice, or an id outside the window's steps, is a logic error as the window binds them.
TEST_F(LecteurLeconTest, AStepRunsTheHandlerItsBindingNames) {
    static constexpr ActionLiee<FenetreLue> kDansLOrdre[] = {{0, &FenetreLue::Pas}, {1, &FenetreLue::Tenir}};
    static constexpr ActionLiee<FenetreLue> kEchangees[] = {{1, &FenetreLue::Tenir}, {0, &FenetreLue::Pas}};
    static constexpr ActionLiee<FenetreLue> kDeuxFois[] = {{0, &FenetreLue::Pas}, {0, &FenetreLue::Tenir}};
    static constexpr ActionLiee<FenetreLue> kHorsDesPas[] = {{0, &FenetreLue::Pas}, {2, &FenetreLue::Tenir}};
    static_assert(ActionMalLiee(kDansLOrdre, 2) == -1 && ActionMalLiee(kEchangees, 2) == -1);
    static_assert(ActionMalLiee(kDeuxFois, 2) == 0 && ActionMalLiee(kHorsDesPas, 2) == 2);
    static_assert(ActionMalLiee(kDansLOrdre, 3) == 2);  // a step of the window not bound
    const Etape lecon[] = {{.op = Op::Action, .action = 0}};
    for (const auto* liaisons : {&kDansLOrdre, &kEchangees}) {
        FenetreLue f;
        f.Lier(*liaisons);
        EXPECT_TRUE(f.Lire(lecon));
        EXPECT_EQ(f.pas.size(), 1u);  // step 0 is Pas, not the step that holds the lesson
        EXPECT_EQ(f.pas.front(), 0u);
    }
    FenetreLue f;
    EXPECT_THROW(f.Lier(kDeuxFois), std::logic_error);
    EXPECT_THROW(f.Lier(kHorsDesPas), std::logic_error);
}

}  // namespace
