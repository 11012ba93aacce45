#pragma once
// A fixture for the impulse-relay windows, whose lessons run inside their opening: the
// trainee's actions are listed first, each with the moment it waits for, and taken as
// soon as that moment comes (looked at every 100 ms of virtual time while the lesson
// runs).
#include <functional>
#include <vector>

#include "support/ProgrammeTest.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Sequenceur.h"
#include "shell/VerrouMenu.h"

using namespace shell;

class LeconTest : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        // A lesson waiting for an action that never came: say which, and stop it.
        onStuck = [this] {
            ADD_FAILURE() << "the trainee's action " << prochain << " never came";
            Vrok().Arret = true;
        };
    }

    struct Geste {
        std::function<bool()> quand;
        std::function<void()> faire;
    };
    std::vector<Geste> gestes;
    size_t prochain = 0;
    void veiller() {
        at(100, [this] {
            while (prochain < gestes.size() && gestes[prochain].quand()) gestes[prochain++].faire();
            if (prochain < gestes.size()) veiller();
        });
    }
    void puis(std::function<bool()> quand, std::function<void()> faire) {
        gestes.push_back({std::move(quand), std::move(faire)});
    }
    void puis(std::function<void()> faire) { puis([] { return true; }, std::move(faire)); }
};
