#pragma once
// A trainee for the lesson windows, whose script runs inside the window's activation:
// the test writes the trainee's plan (when this shows, do that), then opens the
// exercise; the plan is played from within the lesson's own waits, every 100 ms of
// virtual time, and the opening returns when the lesson is over.
#include <deque>
#include <functional>

#include "support/Inscription.h"
#include "support/ProgrammeTest.h"
#include "shell/Cablotrix.h"
#include "shell/Fiches.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Sequenceur.h"
#include "shell/VerrouMenu.h"

using namespace shell;

namespace two_way_test {

class LeconTest : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
    }
    void TearDown() override {
        plan_.clear();
        ProgrammeTest::TearDown();
    }

    // ---- the plan
    struct Pas {
        std::function<bool()> quand;
        std::function<void()> faire;
        const char* nom;
    };
    void puis(const char* nom, std::function<bool()> quand, std::function<void()> faire) {
        plan_.push_back({std::move(quand), std::move(faire), nom});
    }
    // Plays the plan while `ouvrir` runs (the lesson runs inside it).
    void jouer(const std::function<void()>& ouvrir) {
        surveiller();
        ouvrir();
        // Whatever the lesson left waiting (a chained window) is played out too.
        EXPECT_TRUE(runUntil([&] { return plan_.empty(); }, 600000));
        EXPECT_TRUE(plan_.empty()) << "plan stuck before: " << (plan_.empty() ? "" : plan_.front().nom);
    }
    std::deque<Pas> plan_;

    bool visible(const QString& nom) {
        plat::Control* c = trouver(nom);
        return c && c->widget()->isVisible() && c->widget()->isEnabled();
    }
    plat::Control* trouver(const QString& nom) {
        for (plat::Form* f : plat::Form::Forms())
            if (plat::Control* c = plat::FindControl(f, nom)) return c;
        return nullptr;
    }
    void fermer() {
        answerNextBox(plat::vbYes);
        click(QStringLiteral("FERMER"));
    }

private:
    void surveiller() {
        at(100, [this] {
            surveiller();
            if (enCours_) return;  // an action of the plan is still running
            enCours_ = true;
            while (!plan_.empty() && plan_.front().quand()) {
                Pas p = plan_.front();
                plan_.pop_front();
                p.faire();
            }
            enCours_ = false;
        });
    }
    bool enCours_ = false;
};

}  // namespace two_way_test
