// The lesson reader's rows that wait and repeat, and the beat of a paced lesson: a wait
// for the window's test with a time limit and its two outcomes, a step repeated while a
// test holds, the beat every row holds once done, each kind going on to its `suivante`,
// and a mask held for its `duree`.
#include <gtest/gtest.h>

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
        static constexpr void (FenetreLue::*kActions[])() = {&FenetreLue::Pas, &FenetreLue::Tenir};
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
        {.op = Op::Attendre, .duree = 5000, .suivante = 4, .siFaux = 5, .cible = 1},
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
        {.op = Op::Attendre, .suivante = 4, .siFaux = 5, .cible = 1, .reference = 2},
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
    const Etape sansLimite[] = {{.op = Op::Attendre, .cible = 1}, {.op = Op::Texte, .texte = 101}};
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
        {.op = Op::Repeter, .duree = 300, .suivante = 7, .cible = 0, .reference = 2},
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
    const Etape auBattement[] = {{.op = Op::Repeter, .cible = 0, .reference = 2}, {.op = Op::Texte, .texte = 101}};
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
        {.op = Op::Texte, .texte = 103}, {.op = Op::Attendre, .cible = 1}, {.op = Op::Texte, .texte = 104},
    };
    dans(4500, [&f] { f.tenu = true; });
    EXPECT_TRUE(f.Lire(lecon, 1000));
    EXPECT_EQ(f.textes, (Textes{{0, 101}, {4000, 102}, {5000, 103}, {7000, 104}}));
    // A step that held the lesson has spent that much of its beat, also in a repeat.
    const Etape tenues[] = {
        {.op = Op::Action, .cible = 1}, {.op = Op::Texte, .texte = 101},
        {.op = Op::Repeter, .cible = 1, .reference = 1}, {.op = Op::Texte, .texte = 102},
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
        {"count", {.op = Op::Compte, .duree = 100, .suivante = 9}, {}},
        {"text", {.op = Op::Texte, .suivante = 9, .cible = 3, .texte = 103}, {}},
        {"question", {.op = Op::Question, .suivante = 9, .cible = 3, .texte = 103, .question = 4}, {}},
        {"picture", {.op = Op::Image, .suivante = 9}, {}},
        {"animation", {.op = Op::Animation, .suivante = 9}, {}},
        {"wait for the trainee", {.op = Op::Attente, .suivante = 9, .ancre = 1}, [] { Vrok().Suite = true; }},
        {"answer", {.op = Op::Reponse, .suivante = 9, .siFaux = 5}, [] { Vrok().Suite = true; }},
        {"mask", {.op = Op::Masquer, .suivante = 9, .masque = 1u << 3}, {}},
        {"shown again", {.op = Op::Montrer, .suivante = 9, .cible = 3}, {}},
        {"jump", {.op = Op::Saut, .suivante = 9}, {}},
        {"action", {.op = Op::Action, .suivante = 9, .cible = 0}, {}},
        {"wait for a test", {.op = Op::Attendre, .suivante = 9, .cible = 1}, {}},
        {"repeated step", {.op = Op::Repeter, .suivante = 9, .cible = 0, .reference = 2}, {}},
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
        {.op = Op::Texte, .cible = 1, .texte = 101},
        {.op = Op::Masquer, .masque = 1u << 1},
        {.op = Op::Texte, .cible = 3, .texte = 103},
    };
    EXPECT_TRUE(f.Lire(lecon));
    EXPECT_EQ(f.masques, (std::vector<uint32_t>{0, 1500}));
    EXPECT_EQ(f.textes, (Textes{{1500, 101}, {1500, 103}}));
    EXPECT_FALSE(f.Colonne()[0]->Visible());
    EXPECT_FALSE(f.Colonne()[1]->Visible());
    EXPECT_TRUE(f.Colonne()[2]->Visible());
}

}  // namespace
