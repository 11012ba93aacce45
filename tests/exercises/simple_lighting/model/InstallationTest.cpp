// The single-switch installation without its windows: what lights, what the meter reads
// for each fault, and the diagnoses offered.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "exercises/simple_lighting/Installation.h"

using namespace simple_lighting;

namespace {

TEST(InstallationEtude, TheLampLightsOnlyWithBothBreakersAndTheSwitchClosed) {
    for (int m = 0; m < 8; ++m) {
        const AppareilsEtude a{(m & 1) != 0, (m & 2) != 0, (m & 4) != 0};
        EXPECT_EQ(a.LampeAllumee(), m == 7) << m;
    }
}

// The conductors laid, by the terminals they join.
struct Pose {
    bool f1_6, f2_4, f2_5, f3_8, f4_7, f5_7;
    // The board the installation reads has them laid (bits in the board's order).
    void poser(Installation& i) const {
        const uint32_t bits = f1_6 | f3_8 << 1 | f2_4 << 2 | f2_5 << 3 | f4_7 << 4 | f5_7 << 5;
        i.poses = [bits] { return bits; };
    }
};
constexpr Pose kRien{}, kComplete{true, true, false, true, false, true};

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
        kComplete.poser(i);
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

// States of the wiring, the switch closed (1) or open (0), and whether the lamp is fed: the
// phase reaches one end of it through the switch and the neutral holds the other, in
// either switch arrangement. The earth protects; it feeds nothing.
struct EtatCablage {
    const char* quoi;
    Pose pose;
    int16_t interrupteur;
    bool alimentee;
};
constexpr EtatCablage kEtatsCablage[] = {
    {"nothing laid", kRien, 1, false},
    {"phase and return, no neutral", {false, true, false, false, false, true}, 1, false},
    {"phase, return and earth, no neutral", {true, true, false, false, false, true}, 1, false},
    {"neutral alone", {false, false, false, true, false, false}, 1, false},
    {"the neutral and the earth to the spot", {true, false, false, true, false, false}, 0, false},
    {"phase to the switch, the switch open", {false, true, false, false, false, false}, 0, false},
    {"phase and neutral, no return", {true, true, false, true, false, false}, 1, false},
    {"neutral and return, no phase", {true, false, false, true, false, true}, 1, false},
    {"phase on 4, return from 5", kComplete, 1, true},
    {"phase on 4, return from 5, the switch open", kComplete, 0, false},
    {"phase on 5, return from 4", {true, false, true, true, true, false}, 1, true},
    {"phase on 5, return from 4, the switch open", {true, false, true, true, true, false}, 0, false},
    {"without the earth", {false, true, false, true, false, true}, 1, true},
};

// The power on: the spot lights exactly when the lamp is fed.
TEST(InstallationCablee, TheSpotLightsOnlyThroughTheConductorsLaid) {
    for (const EtatCablage& c : kEtatsCablage) {
        SCOPED_TRACE(c.quoi);
        Installation i;
        c.pose.poser(i);
        i.DisjoncteurFerme = true;
        i.EtatInterrupteur = c.interrupteur;
        EXPECT_EQ(i.LampeAlimentee(), c.alimentee);
        EXPECT_EQ(i.SpotEclaire(), c.alimentee);
    }
}

// With the power on no terminal may be worked on: joined to the phase, to the neutral, to
// the earth or to nothing yet, every terminal is live. With the power off, none is.
TEST(InstallationCablee, WithThePowerOnEveryTerminalIsLive) {
    for (const EtatCablage& c : kEtatsCablage) {
        for (const auto& [coupe, disjoncteur] : {std::pair{false, true}, std::pair{true, true}, std::pair{false, false}}) {
            SCOPED_TRACE(testing::Message() << c.quoi << ", supply cut " << coupe << ", breaker closed " << disjoncteur);
            Installation i;
            c.pose.poser(i);
            i.EtatInterrupteur = c.interrupteur;
            i.CourantCoupe = coupe;
            i.DisjoncteurFerme = disjoncteur;
            const bool tension = !coupe && disjoncteur;
            for (int t = 0; t <= 9; ++t) EXPECT_EQ(i.BorneSousTension(t), tension && t >= 1 && t <= 8) << "terminal " << t;
        }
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

// What each diagnosis would leave on the meter, everything switched on and every point
// measured (220 V or nothing at the box, at the spot, across the switch), as the trade
// reasons: a diagnosis whose readings are none of the fault's is ruled out by them.
struct Releve {
    bool boite, spot, interrupteur;
    bool operator==(const Releve&) const = default;
};
const std::map<int, std::vector<Releve>> kRelevesDuDiagnostic = {
    {185, {{true, true, false}}},                         // the lamp burnt out: the spot fed, the switch closed
    {186, {{true, false, true}}},                         // the switch damaged: 220 V across it, the spot dark
    {187, {{false, false, false}}},                       // no supply: nothing anywhere
    {188, {{false, false, false}}},                       // the breaker damaged: nothing leaves the board
    {189, {}},                                            // a voltage too high would read above 220 V
    {190, {{false, false, false}, {true, false, false}}}, // the neutral missing upstream, or after the box
};

// For each fault, every wrong diagnosis offered is one its readings rule out: a trainee who
// reasons from the meter is never graded wrong (no supply reads as a damaged breaker or a
// neutral missing upstream would: those two are never offered with it).
TEST(InstallationCablee, EveryWrongDiagnosisOfferedIsRuledOutByTheReadings) {
    std::mt19937 gen(2024);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const std::function<double()> rnd = [&] { return u(gen); };
    for (int16_t panne = 1; panne <= 3; ++panne) {
        SCOPED_TRACE(testing::Message() << "fault " << panne);
        Installation i;
        i.DisjoncteurFerme = true;
        i.EtatInterrupteur = 1;
        i.Panne = panne;
        i.MesureBoite = i.MesureSpot = i.MesureInterrupteur = true;
        const Releve lu{i.Lit220V(PointMesure::Boite), i.Lit220V(PointMesure::Spot), i.Lit220V(PointMesure::Interrupteur)};
        // The right diagnosis reads as the fault does.
        const auto& juste = kRelevesDuDiagnostic.at(kDiagnosticJuste[panne - 1]);
        EXPECT_NE(std::find(juste.begin(), juste.end(), lu), juste.end());
        std::set<int> offertes;
        for (int n = 0; n < 2000; ++n) {
            const std::array<int, 4> o = i.OptionsDiagnostic(rnd);
            offertes.insert(o.begin() + 1, o.end());
        }
        for (int d : offertes) {
            SCOPED_TRACE(testing::Message() << "wrong diagnosis " << d);
            const auto& r = kRelevesDuDiagnostic.at(d);
            EXPECT_EQ(std::find(r.begin(), r.end(), lu), r.end()) << "the readings do not rule it out";
        }
        // The never-right diagnoses the model rules out are those the readings rule out.
        for (int d : kDiagnosticsJamaisJustes) {
            const auto& r = kRelevesDuDiagnostic.at(d);
            EXPECT_EQ(DiagnosticEcarte(panne, d), std::find(r.begin(), r.end(), lu) == r.end()) << d;
        }
    }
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
        // The fourth is one every fault's readings rule out: the voltage too high (the meter
        // reads 220 V or nothing).
        EXPECT_EQ(quatriemes, (std::set<int>{189})) << "fault " << panne;
        for (const auto& [d, places] : placesDesFausses) EXPECT_EQ(places.size(), 3u) << d;
    }
    // The same sets whatever the fault.
    EXPECT_EQ(ensembles[1], ensembles[2]);
    EXPECT_EQ(ensembles[2], ensembles[3]);
}

}  // namespace
