// The single-switch installation without its windows: what lights, what the meter reads
// for each fault, and the diagnoses offered.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

#include "exercises/simple_lighting/Installation.h"

using namespace simple_lighting;

namespace {

TEST(InstallationEtude, TheLampLightsOnlyWithBothBreakersAndTheSwitchClosed) {
    for (int m = 0; m < 8; ++m) {
        const AppareilsEtude a{(m & 1) != 0, (m & 2) != 0, (m & 4) != 0};
        EXPECT_EQ(a.LampeAllumee(), m == 7) << m;
    }
}

TEST(InstallationCablee, PowerAndSpotFollowTheBoardTheBreakerTheSwitchAndTheFault) {
    struct Cas {
        bool coupe, disjoncteur;
        int16_t interrupteur, panneInstallee;
        bool tension, spot;
        int16_t somme;
    };
    const Cas cas[] = {
        {false, true, 1, 0, true, true, 0},    {false, true, 0, 0, true, false, -1},
        {true, true, 1, 0, false, false, -1},  {false, false, 1, 0, false, false, 1},
        {true, false, 0, 0, false, false, -1}, {false, true, 1, 1, true, false, 0},
    };
    for (const Cas& c : cas) {
        Installation i;
        i.CourantCoupe = c.coupe;
        i.DisjoncteurFerme = c.disjoncteur;
        i.EtatInterrupteur = c.interrupteur;
        i.PanneInstallee = c.panneInstallee;
        SCOPED_TRACE(testing::Message() << c.coupe << c.disjoncteur << c.interrupteur << c.panneInstallee);
        EXPECT_EQ(i.SousTension(), c.tension);
        EXPECT_EQ(i.SpotEclaire(), c.spot);
        EXPECT_EQ(i.SommeAppareils(), c.somme);
    }
}

// Live terminals: with the power on, the junction box (1 to 3), and whatever the
// conductors laid and the closed switch join to the phase (2), also across the lamp
// (7 to 8) while the neutral conductor is not laid.
TEST(InstallationCablee, LiveTerminalsAreTheBoxAndWhatTheConductorsJoinToThePhase) {
    struct Cas {
        const char* quoi;
        bool f1_6, f2_4, f2_5, f3_8, f4_7, f5_7;
        int16_t interrupteur;
        bool coupe, disjoncteur;
        std::set<int> vivantes;
    };
    const Cas cas[] = {
        {"nothing laid", false, false, false, false, false, false, 0, false, true, {1, 2, 3}},
        {"breaker open", true, true, false, true, false, true, 1, false, false, {}},
        {"supply cut", true, true, false, true, false, true, 1, true, true, {}},
        {"phase to the switch", false, true, false, false, false, false, 0, false, true, {1, 2, 3, 4}},
        {"the switch closed", false, true, false, false, false, false, 1, false, true, {1, 2, 3, 4, 5}},
        {"return laid, switch open", false, true, false, false, false, true, 0, false, true, {1, 2, 3, 4}},
        {"return laid, switch closed, no neutral", false, true, false, false, false, true, 1, false, true,
         {1, 2, 3, 4, 5, 7, 8}},
        {"all laid, lit", true, true, false, true, false, true, 1, false, true, {1, 2, 3, 4, 5, 7}},
        {"the other arrangement, dark", true, false, true, true, true, false, 0, false, true, {1, 2, 3, 5}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Installation i;
        i.Fil1_6 = c.f1_6, i.Fil2_4 = c.f2_4, i.Fil2_5 = c.f2_5, i.Fil3_8 = c.f3_8, i.Fil4_7 = c.f4_7, i.Fil5_7 = c.f5_7;
        i.EtatInterrupteur = c.interrupteur;
        i.CourantCoupe = c.coupe;
        i.DisjoncteurFerme = c.disjoncteur;
        for (int t = 0; t <= 9; ++t) EXPECT_EQ(i.BorneSousTension(t), c.vivantes.count(t) > 0) << "terminal " << t;
    }
}

TEST(InstallationCablee, TheMeterReadsWhatTheFaultAndTheDevicesLeave) {
    // Everything switched on, every point measured: 220 V where the fault leaves it.
    struct Cas {
        int16_t panne;
        bool boite, spot, interrupteur;
    };
    const Cas cas[] = {
        {1, true, true, false},    // the lamp is burnt out: voltage up to the spot
        {2, true, false, true},    // the switch is damaged: voltage on its input only
        {3, false, false, false},  // no supply: nothing anywhere
    };
    for (const Cas& c : cas) {
        Installation i;
        i.DisjoncteurFerme = true;
        i.EtatInterrupteur = 1;
        i.Panne = c.panne;
        i.MesureBoite = i.MesureSpot = i.MesureInterrupteur = true;
        SCOPED_TRACE(c.panne);
        EXPECT_EQ(i.Lit220V(PointMesure::Boite), c.boite);
        EXPECT_EQ(i.Lit220V(PointMesure::Spot), c.spot);
        EXPECT_EQ(i.Lit220V(PointMesure::Interrupteur), c.interrupteur);
        // A point not measured shows nothing; the supply cut takes every reading away.
        i.MesureBoite = false;
        EXPECT_FALSE(i.Lit220V(PointMesure::Boite));
        i.CourantCoupe = true;
        EXPECT_FALSE(i.Lit220V(PointMesure::Spot) || i.Lit220V(PointMesure::Interrupteur));
    }
    // Fault 1 with the switch open: the spot's terminals read nothing.
    Installation i;
    i.DisjoncteurFerme = true;
    i.Panne = 1;
    i.MesureSpot = i.MesureBoite = true;
    EXPECT_FALSE(i.Lit220V(PointMesure::Spot));
    EXPECT_TRUE(i.Lit220V(PointMesure::Boite));
}

// Over many draws for each fault, the options never give the fault away: whatever the
// fault, every fault's own diagnosis is offered, so the set of options is no clue; the
// fourth option and the order of the wrong ones vary.
TEST(InstallationCablee, TheDiagnosisOptionsNeverIdentifyTheFault) {
    std::mt19937 gen(12345);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const std::function<double()> rnd = [&] { return u(gen); };
    std::map<int, std::set<std::set<int>>> ensembles;  // option sets seen, by fault
    for (int16_t panne = 1; panne <= 3; ++panne) {
        Installation i;
        i.Panne = panne;
        std::set<int> quatriemes;
        std::map<int, std::set<int>> placesDesFausses;  // wrong diagnosis -> boxes it stood in
        for (int n = 0; n < 3000; ++n) {
            const std::array<int, 4> o = i.OptionsDiagnostic(rnd);
            ASSERT_EQ(o[0], kDiagnosticJuste[panne - 1]);
            const std::set<int> s(o.begin(), o.end());
            ASSERT_EQ(s.size(), 4u);
            for (int d : o) ASSERT_TRUE(d >= 185 && d <= 190) << d;
            for (int juste : kDiagnosticJuste) ASSERT_TRUE(s.count(juste)) << "fault " << panne << " lacks " << juste;
            ensembles[panne].insert(s);
            for (int k = 1; k < 4; ++k) {
                placesDesFausses[o[static_cast<size_t>(k)]].insert(k);
                if (o[static_cast<size_t>(k)] >= 188) quatriemes.insert(o[static_cast<size_t>(k)]);
            }
        }
        EXPECT_EQ(quatriemes, (std::set<int>{188, 189, 190})) << "fault " << panne;
        for (const auto& [d, places] : placesDesFausses) EXPECT_EQ(places.size(), 3u) << d;
    }
    // The same sets whatever the fault.
    EXPECT_EQ(ensembles[1], ensembles[2]);
    EXPECT_EQ(ensembles[2], ensembles[3]);
}

}  // namespace
