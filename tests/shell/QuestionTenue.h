#pragma once
// A question that stays open until the trainee answers, as a real box does: its own loop
// processes events (the windows' timers tick in it), and the answer comes as a click,
// `reflexion` ms after it opened, handled by whatever loop runs at that moment.
#include <cstdint>

#include "platform/Clock.h"
#include "platform/Pump.h"
#include "platform/Services.h"

namespace test {

class QuestionTenue final : public plat::MsgBoxService {
public:
    int ask(const QString&, int, const QString&) override {
        ++posees;
        bool repondu = false;
        plat::Pump::instance().scheduleIn(reflexion, [&repondu, this] {
            repondu = true;
            repondueA = plat::GetTickCount();
            plat::MsgBoxAnswered(reponse);
        });
        while (!repondu) plat::DoEvents();
        return reponse;
    }
    uint32_t reflexion = 0;
    int reponse = plat::vbYes;
    int posees = 0;
    uint32_t repondueA = 0;
};

}  // namespace test
