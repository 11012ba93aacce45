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
#include <utility>

#include "exercises/common/Cablage.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Form.h"

namespace reponses {

struct Table {
    // The answers by index, the last one a terminal taken.
    std::span<const char* const> noms;
    int refus;  // the refusal's index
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

// A right pair clicked 0.3 s and 1.5 s after a refusal's clicks: the refusal ended the
// pairing at once (nothing in hand, the default pointer), so the pair is laid and scored,
// and the stake grows by the refusal's and the pair's alone.
struct Score {
    int mise, gagnes;  // the family's stake and points won
};
struct ApresRefus {
    exercises::CablageBornes& planche;
    std::function<int()> pointeur;
    std::function<void()> refuser;     // the refusal's clicks
    std::function<void(int)> cliquer;  // a click on terminal T
    std::function<void(uint32_t)> avancer;
    std::function<Score()> score;
};
// `paires`: a right pair for each delay.
inline void RefusPuisPaireJuste(const ApresRefus& a, std::span<const std::pair<int, int>, 2> paires, int enJeu) {
    const uint32_t ecarts[] = {300u, 1500u};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(testing::Message() << "a right pair " << ecarts[i] << " ms after a refusal");
        const Score avant = a.score();
        a.refuser();
        EXPECT_EQ(a.planche.enAttente(), 0);
        EXPECT_EQ(a.pointeur(), 0);
        a.avancer(ecarts[i]);
        a.cliquer(paires[i].first);
        EXPECT_EQ(a.planche.enAttente(), paires[i].first);
        a.cliquer(paires[i].second);
        a.avancer(1000);
        EXPECT_EQ(a.planche.enAttente(), 0);
        const Score apres = a.score();
        EXPECT_EQ(apres.mise - avant.mise, 2 * enJeu);
        EXPECT_EQ(apres.gagnes - avant.gagnes, enJeu);
        a.avancer(6000);
    }
}

// While `montre` (a banner, a picture an answer shows over the board) is up, a click at the
// centre of each terminal of `bornes` beneath it reaches that terminal, not what lies over it.
inline void BornesAtteintesSous(plat::Form& w, std::span<const exercises::Borne> bornes, const plat::Control& montre) {
    ASSERT_TRUE(montre.Visible()) << montre.Name().toStdString();
    const QRect dessus(montre.widget()->mapTo(&w, QPoint(0, 0)), montre.widget()->size());
    int sous = 0;
    for (const exercises::Borne& b : bornes) {
        const plat::Control* zone = plat::FindControl(&w, QString::fromLatin1(b.nom));
        ASSERT_TRUE(zone) << b.nom;
        const QPoint centre = zone->widget()->mapTo(&w, zone->widget()->rect().center());
        if (!dessus.contains(centre)) continue;
        ++sous;
        EXPECT_EQ(w.childAt(centre), zone->widget()) << montre.Name().toStdString() << " over " << b.nom;
    }
    EXPECT_GT(sous, 0) << "no terminal under " << montre.Name().toStdString();
}

}  // namespace reponses
