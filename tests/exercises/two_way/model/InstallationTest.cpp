// The two-way study's rules and the troubleshooting's choices, case by case, as a trainee
// sees them.
#include <gtest/gtest.h>

#include <set>

#include "exercises/two_way/Installation.h"

using namespace two_way;

namespace {

TEST(DeuxEndroits, TheLampLightsWhenBothSwitchesAgree) {
    // Load: A = 1, B = 0, lamp off; either switch then lights it.
    EXPECT_FALSE(LampeInterrupteurs(1, 0));
    // From the load state (1, 0), flipping A gives (0, 0) and flipping B gives (1, 1); the lamp is
    // lit exactly when both values are equal.
    EXPECT_TRUE(LampeInterrupteurs(0, 0));
    EXPECT_TRUE(LampeInterrupteurs(1, 1));
    EXPECT_FALSE(LampeInterrupteurs(0, 1));
}

TEST(Schema, TheSupplySwitchGatesTheCommutators) {
    for (int g : {0, 1})
        for (int d : {0, 1}) {
            // With the third argument false the lamp stays off for all four lever pairs; with it
            // true, the lamp is lit only when g equals d.
            EXPECT_FALSE(LampeSchema(g, d, false)) << g << d;
            EXPECT_EQ(LampeSchema(g, d, true), g == d) << g << d;
        }
}

// The commutator's connections: at rest the common meets one terminal, operated the other.
struct CasOhm {
    // One of 'A', 'B' or 'C'; any other letter counts as no common.
    char commun;
    Paire paire;
    // The expected readings with the lever at rest and then operated.
    Lecture repos, actionne;
};
TEST(Ohmmetre, ReadsZeroOnlyAcrossTheCommonAndTheTerminalItMeets) {
    // Per the table, A meets B at rest and C operated, B meets C then A, and C meets A then B. The
    // pair without the common reads Infinie both ways.
    const CasOhm cas[] = {
        {'A', Paire::AB, Lecture::Nulle, Lecture::Infinie},   {'B', Paire::AB, Lecture::Infinie, Lecture::Nulle},
        {'C', Paire::AB, Lecture::Infinie, Lecture::Infinie}, {'B', Paire::BC, Lecture::Nulle, Lecture::Infinie},
        {'C', Paire::BC, Lecture::Infinie, Lecture::Nulle},   {'A', Paire::BC, Lecture::Infinie, Lecture::Infinie},
        {'A', Paire::AC, Lecture::Infinie, Lecture::Nulle},   {'C', Paire::AC, Lecture::Nulle, Lecture::Infinie},
        {'B', Paire::AC, Lecture::Infinie, Lecture::Infinie},
    };
    for (const CasOhm& c : cas) {
        EXPECT_EQ(LectureOhmmetre(c.commun, c.paire, false), c.repos) << c.commun << int(c.paire);
        EXPECT_EQ(LectureOhmmetre(c.commun, c.paire, true), c.actionne) << c.commun << int(c.paire);
    }
    // No common: never zero.
    for (Paire p : {Paire::AB, Paire::BC, Paire::AC})
        for (bool a : {false, true}) EXPECT_EQ(LectureOhmmetre('X', p, a), Lecture::Infinie);
}

// A pair without the common gives no value. Otherwise the result matches LectureOhmmetre with the
// same arguments, e.g. common A on AB operated reads Infinie.
TEST(Ohmmetre, ProbesOnTheTwoTravellersLeaveTheDisplayAsItWas) {
    EXPECT_FALSE(LectureApresLevier('C', Paire::AB, true).has_value());
    EXPECT_FALSE(LectureApresLevier('A', Paire::BC, false).has_value());
    EXPECT_FALSE(LectureApresLevier('B', Paire::AC, true).has_value());
    EXPECT_EQ(LectureApresLevier('A', Paire::AB, true), Lecture::Infinie);
    EXPECT_EQ(LectureApresLevier('B', Paire::AB, true), Lecture::Nulle);
}

TEST(ThreeTerminals, EachCommonIsFoundByTheTwoTests) {
    // What the trainee can learn: the pattern of the two tests differs for each common,
    // so the answer is always within reach.
    std::set<std::vector<int>> vus;
    for (char c : {'A', 'B', 'C'}) {
        // The readings on AB and BC, at rest then operated: for A they are Nulle, Infinie,
        // Infinie, Infinie; for B Infinie, Nulle, Nulle, Infinie; for C Infinie, Infinie, Infinie,
        // Nulle.
        std::vector<int> motif;
        for (Paire p : {Paire::AB, Paire::BC})
            for (bool a : {false, true}) motif.push_back(int(LectureOhmmetre(c, p, a)));
        // insert fails on a pattern already seen, so two commons sharing a pattern would fail
        // here.
        EXPECT_TRUE(vus.insert(motif).second) << c;
    }
}

TEST(Diagnostic, RotationsKeepEveryTextOnItsButtonAndMoveOnlyThePlaces) {
    EXPECT_EQ(DiagnosticJuste(1), 239);
    EXPECT_EQ(DiagnosticJuste(2), 240);
    // Each rotation is the previous one shifted one place left, e.g. 185 leads at k = 1 and ends
    // last at k = 2.
    const std::array<int, 5> attendus[] = {{185, 189, 239, 240, 190}, {189, 239, 240, 190, 185}, {239, 240, 190, 185, 189}};
    for (int k = 1; k <= 3; ++k) {
        std::array<int, 5> textes{};
        const auto ordre = OrdreDiagnostics(k);
        // ordre holds indexes into kDiagnostics, not the texts themselves.
        for (size_t i = 0; i < 5; ++i) textes[i] = kDiagnostics[static_cast<size_t>(ordre[i])];
        EXPECT_EQ(textes, attendus[k - 1]) << k;
    }
}

TEST(Pari, StraightDiagnosisOffersHigherStakes) {
    auto mises = [](bool direct) {
        std::array<int, 3> m{};
        const auto ids = OptionsPari(direct);
        for (size_t i = 0; i < 3; ++i) m[i] = MiseDe(ids[i]);
        return m;
    };
    EXPECT_EQ(mises(false), (std::array<int, 3>{10, 20, 30}));
    // The first stake is the same both ways; the second and third rise from 20 and 30 to 30 and
    // 60.
    EXPECT_EQ(mises(true), (std::array<int, 3>{10, 30, 60}));
}

}  // namespace
