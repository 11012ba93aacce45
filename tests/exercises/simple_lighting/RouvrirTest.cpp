// An exercise closed with FERMER opens again in the same run, from the main menu, as a
// trainee does it: whatever the lesson was doing when it was closed.
#include <gtest/gtest.h>

#include "exercises/simple_lighting/Ex1_SimAll.h"
#include "exercises/simple_lighting/Ex2_SimAll.h"
#include "platform/Services.h"
#include "app/AAAB2.h"
#include "shell/CX_Danger.h"
#include "shell/Cablotrix.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Sequenceur.h"
#include "shell/VerrouMenu.h"
#include "Ex1Stagiaire.h"
#include "support/ProgrammeTest.h"

using namespace shell;
using app::AAAB2;

using namespace simple_lighting;

namespace {

// The study runs inside its window's activation: the trainee's steps are played beside it.
class RouvrirTest : public simple_lighting_test::AvecStagiaire<test::ProgrammeTest> {
protected:
    void SetUp() override {
        AvecStagiaire::SetUp();
        EnregistrerFenetreExercice(1, FenetreDe<Ex1_SimAll>());
        EnregistrerFenetreExercice(2, FenetreDe<Ex2_SimAll>());
        fixRandom({0.0});
        plat::Default<AAAB2>().Show();
    }
    // The trainee chooses the exercise in the "Exercices" menu.
    void choisir(int k) { chooseMenu(k == 1 ? "M_Ex1_EtuSimAll" : "M_Ex2_CabDepSimAll"); }
    int16_t etape(int k) {
        if (k == 1) {
            auto* e = plat::Existing<Ex1_SimAll>();
            return e && e->IsLoaded() ? e->EtapeScript() : int16_t(-1);
        }
        auto* e = plat::Existing<Ex2_SimAll>();
        return e && e->IsLoaded() ? e->EtapeScript() : int16_t(-1);
    }
    bool jusqua(int k, int16_t n, uint32_t borne) {
        return runUntil([&] { return etape(k) == n; }, borne);
    }
    void fermer() {
        answerNextBox(plat::vbYes);
        click("FERMER");
        ASSERT_EQ(CadreOuvert(), nullptr);
        ASSERT_FALSE(MenuVerrouille());
    }
};

TEST_F(RouvrirTest, AnExerciseClosedWithFermerOpensAgainAndReachesItsFirstQuestion) {
    stagiaire.jouer([&] {
        // Where the lesson stands when FERMER is confirmed, and the step of its first
        // question (the study: the neutral terminal; the wiring: the wiring itself).
        struct Cas {
            const char* nom;
            int exercice;
            int16_t fermerA;  // the step FERMER is pressed at
            int16_t question;
            uint32_t borne;
        };
        const Cas cas[] = {
            {"study, at its first question", 1, 8, 8, 60000},
            {"study, in a pause", 1, 6, 8, 60000},
            {"study, during the slide-in", 1, 5, 8, 60000},
            {"wiring, at the wiring", 2, 7, 7, 60000},
            {"wiring, in its introduction", 2, 3, 7, 60000},
        };
        for (const Cas& c : cas) {
            SCOPED_TRACE(c.nom);
            choisir(c.exercice);
            ASSERT_TRUE(jusqua(c.exercice, c.fermerA, c.borne));
            fermer();
            advance(3000);
            for (int fois = 0; fois < 2; ++fois) {
                choisir(c.exercice);
                ASSERT_TRUE(jusqua(c.exercice, c.question, c.borne)) << "opened again " << fois + 1;
                fermer();
            }
        }
    });
}

TEST_F(RouvrirTest, AnExerciseClosedDuringTheLiveTerminalDangerOpensAgain) {
    stagiaire.jouer([&] {
        choisir(2);
        ASSERT_TRUE(jusqua(2, 7, 60000));
        // A live junction-box terminal: the danger picture shows for 5 s, inside a tick of
        // the script; FERMER is confirmed while it shows.
        click("Image1");
        bool fermeDansLeDanger = false;
        at(2000, [&] {
            if (!plat::IsLoaded<CX_Danger>()) return;
            answerNextBox(plat::vbYes);
            click("FERMER");
            fermeDansLeDanger = true;
        });
        advance(6000);
        ASSERT_TRUE(fermeDansLeDanger);
        ASSERT_EQ(CadreOuvert(), nullptr);
        choisir(2);
        ASSERT_TRUE(jusqua(2, 7, 60000));
        fermer();
        // The other exercise of the family, too.
        choisir(1);
        ASSERT_TRUE(jusqua(1, 8, 60000));
    });
}

}  // namespace
