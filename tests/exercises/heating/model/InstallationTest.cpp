// The heating installation: what heats for every state of the devices and of the room,
// the one-degree gap of the room thermostats, and the room's temperature over time; and
// on the wiring board, what the supply feeds.
#include "exercises/heating/Installation.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using heating::Appareil;
using heating::Installation;

namespace {

struct InstallationTest : ::testing::Test {
    std::unique_ptr<Installation> inst;
    int changes = 0;

    void SetUp() override {
        inst = std::make_unique<Installation>();
        inst->Change = [this] { ++changes; };
        inst->Demarrer();
    }
    void basculer(std::initializer_list<Appareil> appareils) {
        for (Appareil a : appareils) inst->Basculer(a);
    }
    // Convector k (0 to 3) ready: breaker, switch and thermostat closed.
    void convecteur(int k) {
        basculer({Appareil(2 + k), Appareil(6 + k), Appareil(10 + k)});
    }
    void tout() {
        basculer({Appareil::DisjCommande});
        for (int k = 0; k < 4; ++k) convecteur(k);
    }
};

}  // namespace

// What heats, for the command circuit's devices, the room (10 °C: both room contacts
// closed; 17 °C: only the 20 °C one; 22 °C: none) and each convector's three devices.
TEST_F(InstallationTest, TruthTable) {
    struct Cas {
        bool commande, normal;
        int temperature;
        // per convector, its breaker, switch and thermostat closed (bits 0, 1, 2)
        std::array<int, 4> conv;
        bool contacteur;
        std::array<int, 4> chauffe;
    };
    const Cas cas[] = {
        {false, false, 10, {7, 7, 7, 7}, false, {0, 0, 0, 0}},  // command breaker open: nothing
        {false, true, 10, {7, 7, 7, 7}, false, {0, 0, 0, 0}},
        {true, false, 10, {7, 7, 7, 7}, true, {1, 1, 1, 1}},
        {true, true, 10, {7, 7, 7, 7}, true, {1, 1, 1, 1}},
        {true, false, 17, {7, 7, 7, 7}, false, {0, 0, 0, 0}},  // reduced mode above 15 °C
        {true, true, 17, {7, 7, 7, 7}, true, {1, 1, 1, 1}},    // normal mode below 20 °C
        {true, true, 22, {7, 7, 7, 7}, false, {0, 0, 0, 0}},
        {true, false, 22, {7, 7, 7, 7}, false, {0, 0, 0, 0}},
        // one device open stops its own convector only
        {true, false, 10, {6, 7, 7, 7}, true, {0, 1, 1, 1}},
        {true, false, 10, {7, 5, 7, 7}, true, {1, 0, 1, 1}},
        {true, false, 10, {7, 7, 3, 7}, true, {1, 1, 0, 1}},
        {true, false, 10, {7, 7, 7, 0}, true, {1, 1, 1, 0}},
        {true, true, 17, {0, 0, 0, 0}, true, {0, 0, 0, 0}},    // contactor in, convectors off
        {false, false, 10, {0, 0, 0, 0}, false, {0, 0, 0, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.commande << c.normal << " " << c.temperature << " " << c.conv[0]
                                        << c.conv[1] << c.conv[2] << c.conv[3]);
        inst->Demarrer();
        if (c.commande) basculer({Appareil::DisjCommande});
        if (c.normal) basculer({Appareil::Commutateur});
        for (int k = 0; k < 4; ++k)
            for (int b = 0; b < 3; ++b)
                if (c.conv[k] & (1 << b)) basculer({Appareil(2 + 4 * b + k)});
        inst->FixerTemperature(c.temperature);
        EXPECT_EQ(inst->ContacteurFerme, c.contacteur);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(inst->ChauffeConv[k], c.chauffe[k]) << "convector " << k + 1;
            EXPECT_EQ(inst->ChauffeEnCours(k), c.chauffe[k] == 1) << "in time " << k + 1;
        }
        EXPECT_EQ(inst->Chauffe(), (c.chauffe != std::array<int, 4>{}));
    }
}

// Each room thermostat keeps its contact at exactly its setting: in reduced mode the
// contactor drops at 16 and comes back at 14, in normal mode at 21 and 19.
TEST_F(InstallationTest, RoomThermostatsSwitchOneDegreeEitherSide) {
    struct Cas {
        bool normal;
        std::vector<std::pair<int, bool>> pas;  // temperature set, contactor in
    };
    const Cas cas[] = {
        {false, {{14, true}, {15, true}, {16, false}, {15, false}, {14, true}, {15, true}}},
        {true, {{19, true}, {20, true}, {21, false}, {20, false}, {19, true}, {30, false}, {20, false}, {1, true}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.normal);
        inst->Demarrer();
        tout();
        if (c.normal) basculer({Appareil::Commutateur});
        for (auto [t, in] : c.pas) {
            inst->FixerTemperature(t);
            EXPECT_EQ(inst->ContacteurFerme, in) << t << " °C";
            EXPECT_EQ(inst->Chauffe(), in) << t << " °C";
        }
    }
}

// Switching the selector at 17 °C with everything on starts and stops the heating at once.
TEST_F(InstallationTest, SelectorAtSeventeenDegrees) {
    tout();
    inst->FixerTemperature(17);
    EXPECT_FALSE(inst->Chauffe());
    basculer({Appareil::Commutateur});
    EXPECT_TRUE(inst->Chauffe());
    basculer({Appareil::Commutateur});
    EXPECT_FALSE(inst->Chauffe());
}

TEST_F(InstallationTest, TemperatureStaysWithinItsRange) {
    inst->FixerTemperature(40);
    EXPECT_EQ(inst->Temperature(), 30);
    inst->FixerTemperature(-3);
    EXPECT_EQ(inst->Temperature(), 1);
    // At the bottom the loss changes nothing but still applies the rule.
    const int avant = changes;
    inst->TicPerte();
    EXPECT_EQ(inst->Temperature(), 1);
    EXPECT_GT(changes, avant);
}

// A convector warms the room a degree every second tick of its own; the room cools a
// degree a tick down to 1 °C. What runs in time runs from Demarrer to Arreter only.
TEST_F(InstallationTest, TicksWarmAndCoolTheRoom) {
    tout();
    inst->ChangementTemperature();
    ASSERT_TRUE(inst->ChauffeEnCours(0));
    ASSERT_TRUE(inst->PerteEnCours());
    inst->TicChauffe(0);
    EXPECT_EQ(inst->Temperature(), 10);
    inst->TicChauffe(1);
    EXPECT_EQ(inst->Temperature(), 10);
    inst->TicChauffe(0);
    EXPECT_EQ(inst->Temperature(), 11);
    inst->TicPerte();
    EXPECT_EQ(inst->Temperature(), 10);
    inst->Arreter();
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(inst->ChauffeEnCours(k));
    EXPECT_FALSE(inst->PerteEnCours());
    inst->Demarrer();
    EXPECT_TRUE(inst->PerteEnCours());
    EXPECT_FALSE(inst->ChauffeEnCours(0));
}

// A convector stopped after a half step warms the room at the first tick once back on.
TEST_F(InstallationTest, HalfStepResumes) {
    tout();
    inst->ChangementTemperature();
    inst->TicChauffe(0);  // convector 1's first tick: half a step
    ASSERT_TRUE(inst->DemiPas[0]);
    basculer({Appareil::InterConv1});
    EXPECT_FALSE(inst->ChauffeEnCours(0));
    const int t = inst->Temperature();
    basculer({Appareil::InterConv1});
    inst->TicChauffe(0);
    EXPECT_EQ(inst->Temperature(), t + 1);
}

// The wiring board: which terminals the supply feeds, for the breakers open or closed and
// the conductors laid. Behind an open breaker nothing is fed, whatever is laid; behind a
// closed one the supply reaches what the conductors, the contacts (counted closed: the
// board does not show them), the coil and the elements join to its phase or its neutral.
// The earth is never fed.
TEST(WiringBoardSupply, WhatTheSupplyFeeds) {
    using heating::Liaison;
    const std::vector<Liaison> tout = {{11, 26}, {12, 32}, {13, 42}, {14, 22}, {15, 45}, {16, 23}, {17, 48}, {18, 24},
                                       {19, 51}, {20, 25}, {21, 37}, {21, 39}, {27, 43}, {28, 46}, {29, 49}, {30, 52},
                                       {31, 41}, {31, 44}, {31, 47}, {31, 50}, {33, 35}, {34, 36}};
    const std::set<int> alimentation = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    auto avec = [&](std::initializer_list<int> plus) {
        std::set<int> s = alimentation;
        s.insert(plus);
        return s;
    };
    const struct Cas {
        const char* quoi;
        std::array<bool, 5> fermes;  // Com., Cnv.1 to Cnv.4
        std::vector<Liaison> poses;
        std::set<int> alimentees;
    } cas[] = {
        {"nothing laid, all open", {}, {}, alimentation},
        {"all laid, all open", {}, tout, alimentation},
        {"Com. closed, nothing laid: its outputs", {true}, {}, avec({11, 12})},
        {"Com. closed, phase to the selector: both its ways", {true}, {{12, 32}}, avec({11, 12, 32, 35, 36})},
        // Through the 15 °C thermostat to coil A1; A2, not yet on the neutral, through the
        // coil.
        {"Com. closed, up to the coil", {true}, {{12, 32}, {33, 35}, {21, 37}}, avec({11, 12, 32, 35, 36, 33, 37, 38, 21, 26})},
        {"Com. closed, coil on the neutral", {true}, {{12, 32}, {33, 35}, {21, 37}, {11, 26}},
         avec({11, 12, 32, 35, 36, 33, 37, 38, 21, 26})},
        {"Cnv.1 closed, its convector wired", {false, true}, {{13, 42}, {14, 22}, {27, 43}, {31, 41}},
         avec({13, 14, 42, 22, 27, 43})},
        // A convector whose neutral alone is laid: its phase terminal too, through the element.
        {"Cnv.3 closed, only its neutral laid", {false, false, false, true}, {{17, 48}}, avec({17, 18, 48, 49})},
        {"Cnv.4 closed, its phase laid, no neutral", {false, false, false, false, true}, {{20, 25}, {30, 52}},
         avec({19, 20, 25, 30, 52, 51})},
        {"all closed, all laid", {true, true, true, true, true}, tout,
         [] {
             std::set<int> s;
             for (int t = 1; t <= 52; ++t)
                 if (t != 31 && t != 41 && t != 44 && t != 47 && t != 50) s.insert(t);
             return s;
         }()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        const auto a = heating::BornesAlimentees(c.poses, c.fermes);
        std::set<int> vues;
        for (int t = 1; t <= 52; ++t)
            if (a[static_cast<size_t>(t)]) vues.insert(t);
        EXPECT_EQ(vues, c.alimentees);
    }
}
