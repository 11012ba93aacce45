#pragma once
// Two answers of a wiring board one after the other, as a window's table walks them:
// every pair (earlier, later) among the board's answers, the later one 0.3 s and 1.5 s
// after the earlier one's clicks. A terminal taken during an answer is part of it: it
// stays in hand with its pointer, whatever the answer's steps do.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>

#include "exercises/common/Cablage.h"
#include "platform/Clock.h"

namespace reponses {

struct Table {
    // The answers by index, the last one a terminal taken.
    std::span<const char* const> noms;
    int refus;  // the refusal's index: its first terminal stays pending through its pause
    int danger;  // the danger's index: the only answer a terminal in hand does not change
    int borneTenue;  // the terminal the take holds
    std::function<void(int)> repondre;  // the clicks of answer g
    std::function<void(uint32_t)> avancer;  // the virtual clock moved on
    exercises::CablageBornes& planche;
    std::function<int()> pointeur;
};

// `verifier(apres, ms)` checks what shows `ms` after the later answer's clicks, at 200,
// 1200 and 5500 ms; `finir` ends the answer and closes what it opened.
inline void Parcourir(const Table& t, const std::function<void(int, uint32_t)>& verifier,
                      const std::function<void()>& finir) {
    const int prise = static_cast<int>(t.noms.size()) - 1;
    for (int avant = 0; avant <= prise; ++avant)
        for (int apres = 0; apres <= prise; ++apres)
            for (uint32_t ecart : {300u, 1500u}) {
                // With a terminal in hand the later clicks make other pairs; a second take
                // of the same terminal lets it go.
                if ((avant == prise && apres != t.danger) || (apres == prise && avant == prise)) continue;
                SCOPED_TRACE(testing::Message() << t.noms[static_cast<size_t>(avant)] << ", then "
                                                << t.noms[static_cast<size_t>(apres)] << " " << ecart << " ms later");
                t.repondre(avant);
                t.avancer(ecart);
                // A refusal keeps its first terminal pending through its pause: the right
                // button lets it go, as the trainee would.
                if (avant == t.refus) t.planche.Annuler();
                const uint32_t debut = plat::GetTickCount();
                t.repondre(apres);
                for (uint32_t ms : {200u, 1200u, 5500u}) {
                    t.avancer(ms - std::min(ms, plat::TicksSince(debut)));
                    SCOPED_TRACE(ms);
                    if (apres == prise) {
                        EXPECT_EQ(t.planche.enAttente(), t.borneTenue);
                        EXPECT_EQ(t.pointeur(), 99);
                    } else if (ms <= 1200) {  // then the later answer's own countdowns
                        verifier(apres, ms);
                    }
                }
                finir();
                t.planche.Annuler();
            }
}

}  // namespace reponses
