// An exercise closed with FERMER opens again in the same run, from the main menu, as a
// trainee does it: whatever the lesson was doing when it was closed.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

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
#include "support/ProgrammeTest.h"

using namespace shell;
using app::AAAB2;

using namespace simple_lighting;

namespace {

class RouvrirTest : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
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
    // At step n of exercise k, `faire`: looked at every 50 ms of virtual time, also inside
    // a lesson that runs within its window's opening (which then runs until it ends).
    bool quand(int k, int16_t n, uint32_t borne, std::function<void()> faire) {
        struct Veille {
            bool fait = false, fini = false;
        };
        auto v = std::make_shared<Veille>();
        auto veiller = std::make_shared<std::function<void()>>();
        *veiller = [this, v, k, n, faire, w = std::weak_ptr(veiller)] {
            at(50, [this, v, k, n, faire, w] {
                if (v->fini) return;
                if (etape(k) == n) {
                    v->fait = true;
                    faire();
                } else if (auto s = w.lock()) {
                    (*s)();
                }
            });
        };
        (*veiller)();
        const bool ok = runUntil([v] { return v->fait; }, borne);
        v->fini = true;
        return ok;
    }
    void confirmerFermer() {
        answerNextBox(plat::vbYes);
        click("FERMER");
    }
    void fermer() {
        confirmerFermer();
        ASSERT_EQ(CadreOuvert(), nullptr);
        ASSERT_FALSE(MenuVerrouille());
    }
    // FERMER, confirmed at step n of exercise k.
    void fermerA(int k, int16_t n, uint32_t borne, const char* quoi) {
        ASSERT_TRUE(quand(k, n, borne, [this] { confirmerFermer(); })) << quoi;
        ASSERT_EQ(CadreOuvert(), nullptr);
        ASSERT_FALSE(MenuVerrouille());
    }
};

TEST_F(RouvrirTest, AnExerciseClosedWithFermerOpensAgainAndReachesItsFirstQuestion) {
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
        fermerA(c.exercice, c.fermerA, c.borne, "opened");
        advance(3000);
        for (int fois = 0; fois < 2; ++fois) {
            choisir(c.exercice);
            fermerA(c.exercice, c.question, c.borne, fois ? "opened again 2" : "opened again 1");
        }
    }
}

TEST_F(RouvrirTest, AnExerciseClosedDuringTheLiveTerminalDangerOpensAgain) {
    choisir(2);
    // A live junction-box terminal: the danger picture shows for 5 s, inside a second of
    // the lesson; FERMER is confirmed while it shows.
    bool fermeDansLeDanger = false;
    ASSERT_TRUE(quand(2, 7, 60000, [&] {
        click("Image1");
        at(2000, [&] {
            if (!plat::IsLoaded<CX_Danger>()) return;
            answerNextBox(plat::vbYes);
            click("FERMER");
            fermeDansLeDanger = true;
        });
    }));
    advance(6000);
    ASSERT_TRUE(fermeDansLeDanger);
    ASSERT_EQ(CadreOuvert(), nullptr);
    choisir(2);
    fermerA(2, 7, 60000, "opened again");
    // The other exercise of the family, too.
    choisir(1);
    ASSERT_TRUE(jusqua(1, 8, 60000));
}

}  // namespace
