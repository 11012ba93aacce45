// The kit's rule over terminals: which are joined, and what each is at, the phase, the
// neutral or neither, also across a device that carries no current.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "exercises/common/Jonctions.h"

using exercises::BornesALaPhase;
using exercises::Jonctions;
using exercises::Potentiel;
using exercises::Potentiels;

namespace {

TEST(Jonctions, JoiningIsTransitiveAndALoopIsToldApart) {
    Jonctions<5> j;
    EXPECT_TRUE(j.unir(1, 2));
    EXPECT_TRUE(j.unir(3, 2));
    EXPECT_TRUE(j.joints(1, 3));
    EXPECT_FALSE(j.joints(1, 4));
    EXPECT_FALSE(j.unir(3, 1));  // already joined: a loop
    EXPECT_TRUE(j.unir(4, 5));
    EXPECT_FALSE(j.joints(5, 1));
}

// The supply's phase on terminal 1 and its neutral on 2; a lamp between 3 and 4, a coil
// between 5 and 6; 7 and 8 are terminals of nothing. Each case: the terminals joined, and
// what terminals 1 to 8 are at (P phase, N neutral, . floating).
struct CasPotentiels {
    const char* nom;
    std::vector<std::pair<int, int>> liens;
    const char* attendu;
};

const CasPotentiels kCasPotentiels[] = {
    {"nothing joined", {}, "PN......"},
    {"the lamp wired: phase on one end, neutral on the other", {{1, 3}, {4, 2}}, "PNPN...."},
    {"no neutral on the lamp: the phase crosses it to what its far end joins", {{1, 3}, {4, 7}}, "PNPP..P."},
    {"no phase on the lamp: the neutral crosses it the same way", {{2, 4}, {3, 8}}, "PNNN...N"},
    {"the phase crosses one cold device after another", {{1, 3}, {4, 5}}, "PNPPPP.."},
    {"the phase and the neutral joined: the phase wins", {{1, 2}, {2, 7}}, "PP....P."},
    {"devices joined to neither float", {{3, 5}, {4, 8}}, "PN......"},
};

std::string Lire(const std::array<Potentiel, 9>& p) {
    std::string s;
    for (size_t t = 1; t <= 8; ++t)
        s += p[t] == Potentiel::Phase ? 'P' : p[t] == Potentiel::Neutre ? 'N' : '.';
    return s;
}

TEST(Potentiels, ThePhaseAndTheNeutralReachAcrossAColdDevice) {
    for (const CasPotentiels& c : kCasPotentiels) {
        SCOPED_TRACE(c.nom);
        Jonctions<8> j;
        for (auto [a, b] : c.liens) j.unir(a, b);
        const auto p = Potentiels(j, {{3, 4}, {5, 6}}, 1, 2);
        EXPECT_EQ(Lire(p), c.attendu);
        // The terminals at the phase are the live ones, whatever the neutral does.
        const auto live = BornesALaPhase(j, {{3, 4}, {5, 6}}, 1, 2);
        for (size_t t = 1; t <= 8; ++t) EXPECT_EQ(live[t], c.attendu[t - 1] == 'P') << "terminal " << t;
    }
}

}  // namespace
