// The heating installation: what heats for every state of the devices and of the room,
// the one-degree gap of the room thermostats, and the room's temperature over time.
#include "exercises/heating/Installation.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/Harness.h"
#include "platform/Pump.h"

using heating::Appareil;
using heating::Installation;

namespace {

struct InstallationTest : test::AppTest {
    std::array<std::unique_ptr<plat::Timer>, 4> chauffe;
    std::unique_ptr<plat::Timer> perte;
    std::unique_ptr<Installation> inst;
    int changes = 0;

    void SetUp() override {
        test::AppTest::SetUp();
        for (auto& t : chauffe) t = std::make_unique<plat::Timer>();
        perte = std::make_unique<plat::Timer>();
        inst = std::make_unique<Installation>(
            std::array<plat::Timer*, 4>{chauffe[0].get(), chauffe[1].get(), chauffe[2].get(), chauffe[3].get()}, *perte);
        inst->Change = [this] { ++changes; };
        inst->Demarrer();
    }
    void TearDown() override {
        inst.reset();
        chauffe = {};
        perte.reset();
        test::AppTest::TearDown();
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
            EXPECT_EQ(chauffe[k]->Enabled(), c.chauffe[k] == 1) << "timer " << k + 1;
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

// The room over time, in virtual time from the opening at 10 °C: it loses 1 °C every
// 5930 ms; a heating convector adds 1 °C every second tick of its own timer.
TEST_F(InstallationTest, RoomTemperatureOverTime) {
    struct Cas {
        int convecteur;  // -1: none heats
        uint32_t ms;
        int temperature;
    };
    const Cas cas[] = {
        {-1, 5929, 10}, {-1, 5930, 9}, {-1, 59300, 1}, {-1, 120000, 1},
        // convector 3 alone (5330 ms): +1 at 10660, 21320, 31980; -1 at every 5930
        {2, 10659, 9}, {2, 10660, 10}, {2, 21320, 9}, {2, 40000, 7},
        // convector 1 alone (4780 ms): +1 at 9560, 19120, 28680, 38240
        {0, 9560, 10}, {0, 19120, 9}, {0, 40000, 8},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.convecteur << " " << c.ms);
        inst->Demarrer();
        if (c.convecteur >= 0) {
            basculer({Appareil::DisjCommande});
            convecteur(c.convecteur);
            inst->ChangementTemperature();
        }
        advance(c.ms);
        EXPECT_EQ(inst->Temperature(), c.temperature);
    }
}

// Four convectors heating at once each keep their own period, though the rule runs
// after every tick of every timer.
TEST_F(InstallationTest, EachHeatingTimerKeepsItsPeriod) {
    inst->FixerTemperature(1);
    tout();
    basculer({Appareil::Commutateur});
    ASSERT_TRUE(inst->Chauffe());
    std::array<uint64_t, 4> avant{};
    for (int k = 0; k < 4; ++k) avant[k] = chauffe[k]->tickCount();
    advance(30000);
    ASSERT_TRUE(inst->Chauffe());
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(chauffe[k]->tickCount() - avant[k], 30000u / heating::kPeriodesChauffe[k]) << "convector " << k + 1;
    EXPECT_GT(inst->Temperature(), 1);
}

// A convector stopped after a half step warms the room at the first tick once back on.
TEST_F(InstallationTest, HalfStepResumes) {
    tout();
    inst->ChangementTemperature();
    advance(4780);  // convector 1's first tick: half a step
    ASSERT_TRUE(inst->DemiPas[0]);
    basculer({Appareil::InterConv1});
    EXPECT_FALSE(chauffe[0]->Enabled());
    const int t = inst->Temperature();
    basculer({Appareil::InterConv1});
    inst->TicChauffe(0);
    EXPECT_EQ(inst->Temperature(), t + 1);
}
