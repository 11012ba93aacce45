// The wired two-way installation without its window: which conductors the board lets the
// trainee lay, when the lamp lights, and what the voltmeter reads, sound or faulty.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "exercises/two_way/Montage.h"

using namespace two_way;

namespace {

Poses De(std::initializer_list<int> fils) {
    Poses p = 0;
    for (int k : fils) p |= Bit(k);
    return p;
}

Poses Sans(Poses p, int k) { return static_cast<Poses>(p & ~Bit(k)); }

// The four correct installations.
const Poses kDroitesPhaseG = De({W1_Neutre, W2_Terre, W3_PhaseG, W5_NgNg, W7_NdNd, W10_RetourD});
const Poses kDroitesPhaseD = De({W1_Neutre, W2_Terre, W4_PhaseD, W5_NgNg, W7_NdNd, W9_RetourG});
const Poses kCroiseesPhaseG = De({W1_Neutre, W2_Terre, W3_PhaseG, W6_NgNd, W8_NdNg, W10_RetourD});
const Poses kCroiseesPhaseD = De({W1_Neutre, W2_Terre, W4_PhaseD, W6_NgNd, W8_NdNg, W9_RetourG});
const Poses kCorrectes[] = {kDroitesPhaseG, kDroitesPhaseD, kCroiseesPhaseG, kCroiseesPhaseD};

// ---------------------------------------------------------------- the rule

TEST(Regle, EveryCorrectInstallationIsLaidInAnyOrder) {
    for (Poses cible : kCorrectes) {
        std::vector<int> fils;
        for (int k = 0; k < kNombreFils; ++k)
            if (cible & Bit(k)) fils.push_back(k);
        ASSERT_EQ(fils.size(), 6u);
        do {
            Poses p = 0;
            for (int k : fils) {
                ASSERT_TRUE(Acceptable(p, k)) << cible << " at " << k;
                ASSERT_FALSE(Complete(p));
                p |= Bit(k);
            }
            EXPECT_TRUE(Complete(p));
        } while (std::next_permutation(fils.begin(), fils.end()));
    }
}

TEST(Regle, WhateverIsAcceptedCanBeFinishedAndOnlyACorrectInstallationCompletes) {
    // Every state the board can reach, from the empty board.
    std::set<Poses> vus{0};
    std::vector<Poses> a_voir{0};
    while (!a_voir.empty()) {
        const Poses p = a_voir.back();
        a_voir.pop_back();
        bool suite = false;
        for (int k = 0; k < kNombreFils; ++k) {
            if (!Acceptable(p, k)) continue;
            suite = true;
            if (vus.insert(p | Bit(k)).second) a_voir.push_back(p | Bit(k));
        }
        // A dead end is a whole correct installation, nothing else.
        EXPECT_EQ(!suite, Complete(p)) << p;
        if (Complete(p)) {
            EXPECT_NE(std::find(std::begin(kCorrectes), std::end(kCorrectes), p), std::end(kCorrectes)) << p;
        }
    }
    int completes = 0;
    for (Poses p : vus) completes += Complete(p) ? 1 : 0;
    EXPECT_EQ(completes, 4);
}

// The conductors that, once laid, make the board refuse each conductor (which the pair
// table alone accepts on an empty board); laid again, a conductor is "already done".
TEST(Regle, AConductorIsRefusedOnceItsRivalsAreLaid) {
    const std::vector<int> rivaux[kNombreFils] = {
        /* W1 neutral */ {},
        /* W2 earth */ {},
        /* W3 phase, left common */ {W4_PhaseD, W9_RetourG},
        /* W4 phase, right common */ {W3_PhaseG, W10_RetourD},
        /* W5 Ng-Ng */ {W6_NgNd, W8_NdNg},
        /* W6 Ng-Nd */ {W5_NgNg, W7_NdNd},
        /* W7 Nd-Nd */ {W8_NdNg, W6_NgNd},
        /* W8 Nd-Ng */ {W7_NdNd, W5_NgNg},
        /* W9 return, left common */ {W10_RetourD, W3_PhaseG},
        /* W10 return, right common */ {W9_RetourG, W4_PhaseD},
    };
    for (int k = 0; k < kNombreFils; ++k) {
        EXPECT_TRUE(Acceptable(0, k)) << k;
        EXPECT_FALSE(Acceptable(Bit(k), k)) << k;
        for (int j = 0; j < kNombreFils; ++j) {
            if (j == k) continue;
            const bool rival = std::find(rivaux[k].begin(), rivaux[k].end(), j) != rivaux[k].end();
            EXPECT_EQ(Acceptable(Bit(j), k), !rival) << k << " after " << j;
        }
    }
}

TEST(Regle, ThePhaseAndTheReturnOnOneCommonAndBothTravellersOnOneTerminalNeverComplete) {
    // Phase to the right common, the lamp return to the right common: refused.
    Poses p = De({W4_PhaseD});
    EXPECT_FALSE(Acceptable(p, W10_RetourD));
    // Both left travellers to the right Ng terminal: the second is refused.
    p |= Bit(W5_NgNg);
    EXPECT_FALSE(Acceptable(p, W8_NdNg));
    // The rest of a correct installation still goes in.
    for (int k : {W1_Neutre, W2_Terre, W9_RetourG, W7_NdNd}) {
        EXPECT_TRUE(Acceptable(p, k)) << k;
        p |= Bit(k);
    }
    EXPECT_TRUE(Complete(p));
    // Laid by force, that wrong installation is not a whole one.
    EXPECT_FALSE(Complete(De({W1_Neutre, W2_Terre, W4_PhaseD, W10_RetourD, W5_NgNg, W8_NdNg})));
}

// ---------------------------------------------------------------- the lamp

struct CasLampe {
    Poses poses;
    int gauche, droite;
    bool allumee;
};
TEST(Lampe, FollowsTheBladesAlongTheTravellersLaid) {
    const CasLampe cas[] = {
        // straight: lit with both blades on Ng (the levers at rest) or both on Nd
        {kDroitesPhaseG, 1, 0, true}, {kDroitesPhaseG, 0, 1, true},
        {kDroitesPhaseG, 0, 0, false}, {kDroitesPhaseG, 1, 1, false},
        {kDroitesPhaseD, 1, 0, true}, {kDroitesPhaseD, 0, 1, true},
        {kDroitesPhaseD, 0, 0, false}, {kDroitesPhaseD, 1, 1, false},
        // crossed: lit with the blades on Ng and Nd
        {kCroiseesPhaseG, 1, 1, true}, {kCroiseesPhaseG, 0, 0, true},
        {kCroiseesPhaseG, 1, 0, false}, {kCroiseesPhaseG, 0, 1, false},
        {kCroiseesPhaseD, 1, 1, true}, {kCroiseesPhaseD, 0, 0, true},
        {kCroiseesPhaseD, 1, 0, false}, {kCroiseesPhaseD, 0, 1, false},
        // one traveller only (Nd-Nd): lit only through it
        {De({W1_Neutre, W3_PhaseG, W7_NdNd, W10_RetourD}), 0, 1, true},
        {De({W1_Neutre, W3_PhaseG, W7_NdNd, W10_RetourD}), 1, 0, false},
        // the earth plays no part; without the neutral or the lamp return, nothing lights
        {Sans(kDroitesPhaseG, W2_Terre), 1, 0, true},
        {Sans(kDroitesPhaseG, W1_Neutre), 1, 0, false},
        {Sans(kDroitesPhaseG, W10_RetourD), 1, 0, false},
        {0, 1, 0, false},
    };
    for (const CasLampe& c : cas) {
        EXPECT_EQ(LampeAllumee({c.poses, c.gauche, c.droite, true, SansPanne}), c.allumee)
            << c.poses << " " << c.gauche << c.droite;
        // With a breaker open, never.
        EXPECT_FALSE(LampeAllumee({c.poses, c.gauche, c.droite, false, SansPanne})) << c.poses;
    }
}

// Every set of conductors, laid or forced, with every lever position: the lamp lights
// exactly when a path of conductors and blades takes the box's phase to the lamp's phase
// terminal and another takes its neutral terminal back to the box's, with the power on.
TEST(Lampe, LightsOnlyThroughTheConductorsLaid) {
    const auto chemin = [](Poses poses, int gauche, int droite, int de, int vers) {
        std::vector<std::array<int, 2>> liens;
        for (int k = 0; k < kNombreFils; ++k)
            if (poses & Bit(k)) liens.push_back({kExtremites[k].depart, kExtremites[k].arrivee});
        liens.push_back({VVg_C, LameGauche(gauche)});
        liens.push_back({VVd_C, LameDroite(droite)});
        std::set<int> atteintes{de};
        for (bool suite = true; suite;) {
            suite = false;
            for (const auto& l : liens)
                for (int i : {0, 1})
                    if (atteintes.count(l[i]) && atteintes.insert(l[1 - i]).second) suite = true;
        }
        return atteintes.count(vers) > 0;
    };
    int allumees = 0;
    for (int p = 0; p < (1 << kNombreFils); ++p)
        for (int gauche : {0, 1})
            for (int droite : {0, 1}) {
                const Poses poses = static_cast<Poses>(p);
                const bool attendu = chemin(poses, gauche, droite, BD_P, Sp_P) && chemin(poses, gauche, droite, Sp_N, BD_N);
                EXPECT_EQ(LampeAllumee({poses, gauche, droite, true, SansPanne}), attendu) << p << " " << gauche << droite;
                EXPECT_FALSE(LampeAllumee({poses, gauche, droite, false, SansPanne})) << p;
                allumees += attendu ? 1 : 0;
                // Neither the neutral nor the lamp return laid: never.
                if (!(poses & Bit(W1_Neutre)) || !(poses & (Bit(W9_RetourG) | Bit(W10_RetourD)))) {
                    EXPECT_FALSE(attendu) << p;
                }
            }
    EXPECT_GT(allumees, 0);
}

TEST(Alimentation, BothBreakersInSeries) {
    EXPECT_TRUE(SousTension(false, false));
    EXPECT_FALSE(SousTension(true, false));
    EXPECT_FALSE(SousTension(false, true));
    EXPECT_FALSE(SousTension(true, true));
}

// ---------------------------------------------------------------- faults and readings

struct CasLectures {
    Poses poses;
    int panne, gauche, droite;
    Lectures attendu;  // box, lamp, left travellers, right travellers
    int borne = VVg_Ng;  // where the fault lies
};
TEST(Voltmetre, ReadsTheInstallationItIsPutOn) {
    const Lectures eteinte{true, false, true, true}, allumee{true, true, false, false};
    const Lectures rien{true, false, false, false}, gauche{true, false, true, false}, droite{true, false, false, true};
    const CasLectures cas[] = {
        // sound: 220 V across both commutators' travellers while the lamp is off, none while lit
        {kDroitesPhaseG, SansPanne, 1, 0, allumee}, {kDroitesPhaseG, SansPanne, 0, 0, eteinte},
        {kCroiseesPhaseD, SansPanne, 1, 0, eteinte}, {kCroiseesPhaseD, SansPanne, 0, 0, allumee},
        // a traveller cut: the lamp lights in one position only, and 220 V shows across one
        // commutator's travellers at a time
        {kDroitesPhaseG, NavetteCoupee, 1, 0, rien}, {kDroitesPhaseG, NavetteCoupee, 0, 1, allumee},
        {kDroitesPhaseG, NavetteCoupee, 1, 1, gauche}, {kDroitesPhaseG, NavetteCoupee, 0, 0, droite},
        {kDroitesPhaseD, NavetteCoupee, 1, 0, rien}, {kDroitesPhaseD, NavetteCoupee, 0, 1, allumee},
        {kDroitesPhaseD, NavetteCoupee, 1, 1, gauche}, {kDroitesPhaseD, NavetteCoupee, 0, 0, droite},
        {kCroiseesPhaseG, NavetteCoupee, 1, 1, rien}, {kCroiseesPhaseG, NavetteCoupee, 0, 0, allumee},
        {kCroiseesPhaseG, NavetteCoupee, 1, 0, gauche}, {kCroiseesPhaseG, NavetteCoupee, 0, 1, droite},
        {kDroitesPhaseG, NavetteCoupee, 1, 0, allumee, VVg_Nd}, {kDroitesPhaseG, NavetteCoupee, 0, 1, rien, VVg_Nd},
        {kDroitesPhaseG, NavetteCoupee, 0, 0, gauche, VVg_Nd}, {kDroitesPhaseG, NavetteCoupee, 1, 1, droite, VVg_Nd},
        // a commutator damaged: the lamp lights in the same single position, and 220 V shows
        // across both commutators' travellers together
        {kDroitesPhaseG, CommutateurDeteriore, 1, 0, rien}, {kDroitesPhaseG, CommutateurDeteriore, 0, 1, allumee},
        {kDroitesPhaseG, CommutateurDeteriore, 1, 1, rien}, {kDroitesPhaseG, CommutateurDeteriore, 0, 0, eteinte},
        {kCroiseesPhaseD, CommutateurDeteriore, 1, 1, rien}, {kCroiseesPhaseD, CommutateurDeteriore, 0, 0, allumee},
        {kCroiseesPhaseD, CommutateurDeteriore, 1, 0, rien}, {kCroiseesPhaseD, CommutateurDeteriore, 0, 1, eteinte},
        {kDroitesPhaseG, CommutateurDeteriore, 1, 0, allumee, VVg_Nd},
        {kDroitesPhaseG, CommutateurDeteriore, 0, 1, rien, VVg_Nd},
        {kDroitesPhaseG, CommutateurDeteriore, 1, 1, eteinte, VVg_Nd},
    };
    for (const CasLectures& c : cas) {
        const Circuit circuit{c.poses, c.gauche, c.droite, true, c.panne, c.borne};
        const std::string nom = std::to_string(c.poses) + " fault " + std::to_string(c.panne) + " at " +
                                std::to_string(c.borne) + " levers " + std::to_string(c.gauche) + std::to_string(c.droite);
        EXPECT_EQ(LecturesVoltmetre(circuit), c.attendu) << nom;
        EXPECT_EQ(LampeAllumee(circuit), c.attendu.lampe) << nom;
        // No power: nothing anywhere.
        EXPECT_EQ(LecturesVoltmetre({c.poses, c.gauche, c.droite, false, c.panne, c.borne}), Lectures{}) << c.poses;
    }
}

}  // namespace

namespace {

// While the power reaches the installation no terminal may be worked on, whatever is laid:
// the box's three, a lamp terminal joined to the box's neutral or earth, a traveller no
// blade rests on, a terminal joined to nothing yet. Behind either open breaker, none is.
TEST(BornesSousTension, EveryTerminalWhileThePowerIsOnNoneBehindAnOpenBreaker) {
    struct Cas {
        const char* quoi;
        Poses poses;
        int levierGauche, levierDroit;
    };
    const Cas cas[] = {
        {"nothing laid", 0, 1, 0},
        {"the neutral and the earth laid: the lamp's ends at the box's", De({W1_Neutre, W2_Terre}), 1, 0},
        {"a traveller no blade rests on", De({W3_PhaseG, W7_NdNd}), 1, 0},
        {"the return laid, no neutral", Sans(kDroitesPhaseG, W1_Neutre), 1, 0},
        {"the whole installation lit", kDroitesPhaseG, 1, 0},
        {"the whole installation dark", kDroitesPhaseG, 1, 1},
        {"crossed, phase on the right", kCroiseesPhaseD, 0, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        for (bool abonneOuvert : {false, true})
            for (bool tableauOuvert : {false, true}) {
                const bool tension = SousTension(abonneOuvert, tableauOuvert);
                const Circuit circuit{c.poses, c.levierGauche, c.levierDroit, tension};
                for (int t = 1; t <= kNombreBornes; ++t)
                    EXPECT_EQ(BorneSousTension(circuit, t), tension)
                        << "terminal " << t << " breakers " << abonneOuvert << tableauOuvert;
                EXPECT_FALSE(BorneSousTension(circuit, 0));
                EXPECT_FALSE(BorneSousTension(circuit, kNombreBornes + 1));
            }
    }
}

}  // namespace

// The test succeeds once the lamp has been switched by each commutator: the power alone
// (both levers untouched), one commutator alone, a lever moved with the power off, or both
// levers moved at once, never make it succeed.
TEST(Essai, SucceedsOnceEachCommutatorHasSwitchedTheLamp) {
    // A device changed: the breakers (the power), or a lever.
    enum Geste { Tension, Gauche, Droit, DeuxLeviers };
    struct Cas {
        const char* quoi;
        std::vector<Geste> gestes;
        bool parGauche, parDroit;
    };
    const Cas cas[] = {
        {"the power on, both levers untouched", {Tension}, false, false},
        {"the power on and off again", {Tension, Tension, Tension}, false, false},
        {"the left lever alone, back and forth", {Tension, Gauche, Gauche, Gauche}, true, false},
        {"the right lever alone", {Tension, Droit}, false, true},
        {"a lever moved with the power off", {Gauche, Droit, Tension}, false, false},
        {"both levers at once", {Tension, DeuxLeviers, DeuxLeviers}, false, false},
        {"one lever, then the other", {Tension, Droit, Gauche}, true, true},
        {"one lever with the power off, the other on", {Gauche, Tension, Droit, Tension, Tension, Gauche}, true, true},
    };
    for (const Poses poses : kCorrectes) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(testing::Message() << c.quoi << ", installation " << poses);
            Circuit k{.poses = poses, .levierGauche = 1, .levierDroit = 0, .tension = false};
            EssaiVaEtVient essai;
            essai.Observer(k);
            for (const Geste g : c.gestes) {
                const bool avant = LampeAllumee(k);
                if (g == Tension) k.tension = !k.tension;
                if (g == Gauche || g == DeuxLeviers) k.levierGauche = 1 - k.levierGauche;
                if (g == Droit || g == DeuxLeviers) k.levierDroit = 1 - k.levierDroit;
                // On a correct installation each commutator alone switches the lamp.
                if (g == Gauche || g == Droit) {
                    EXPECT_EQ(LampeAllumee(k), k.tension ? !avant : false);
                }
                essai.Observer(k);
                // A device observed again unchanged counts nothing more.
                essai.Observer(k);
            }
            EXPECT_EQ(essai.ParGauche(), c.parGauche);
            EXPECT_EQ(essai.ParDroit(), c.parDroit);
            EXPECT_EQ(essai.Reussi(), c.parGauche && c.parDroit);
        }
    }
}

// ---------------------------------------------------------------- the installation on the board

namespace {

// An installation whose board has `poses` laid.
Montage Pose(Poses poses) {
    Montage m;
    m.LirePoses([poses] { return poses; });
    return m;
}

}  // namespace

// The board's rule as the window asks it: a conductor already laid is not refused (the
// board answers it its own way), one that may not join those laid is.
TEST(SurLaPlanche, RefusesOnlyAConductorNotLaidThatTheRuleForbids) {
    const struct {
        const char* quoi;
        Poses poses;
        int fil;
        bool refuse;
    } cas[] = {
        {"the first conductor", 0, W1_Neutre, false},
        {"the phase to the other common too", De({W3_PhaseG}), W4_PhaseD, true},
        {"the return from the common that has the phase", De({W3_PhaseG}), W9_RetourG, true},
        {"the return from the other common", De({W3_PhaseG}), W10_RetourD, false},
        {"the phase laid again", De({W3_PhaseG}), W3_PhaseG, false},
        {"a traveller laid again, its rival laid", De({W5_NgNg, W7_NdNd}), W5_NgNg, false},
        {"a crossed traveller beside a straight one", De({W5_NgNg}), W8_NdNg, true},
    };
    for (const auto& c : cas) EXPECT_EQ(Pose(c.poses).FilRefuse(c.fil), c.refuse) << c.quoi;
    EXPECT_EQ(Pose(kDroitesPhaseG).PosesVV(), kDroitesPhaseG);
}

// Whatever is laid, the earth and the neutral always join; every other conductor has a
// rival that some wiring lays first (the board must answer its refusal).
TEST(SurLaPlanche, EveryConductorButTheEarthAndTheNeutralMayBeRefused) {
    for (int k = 0; k < kNombreFils; ++k)
        EXPECT_EQ(PeutEtreRefuse(k), k != W1_Neutre && k != W2_Terre) << "conductor " << k + 1;
}

// The fault drawn lies on the traveller the left blade rests on (Ng at rest, lever 1; Nd
// operated, lever 0): a lamp lit by the test goes out with it, whatever the installation
// and the levers. The draw below one half cuts the traveller, above it damages the
// commutator.
TEST(SurLaPlanche, TheFaultDrawnLiesUnderTheLeftBladeAndPutsTheLampOut) {
    const struct {
        double tirage;
        int16_t panne;
    } tirages[] = {
        {0.0, NavetteCoupee}, {0.49, NavetteCoupee}, {0.5, CommutateurDeteriore}, {0.99, CommutateurDeteriore}};
    const struct {
        int16_t levierGauche;
        int16_t borne;
    } lames[] = {{1, VVg_Ng}, {0, VVg_Nd}};
    for (const Poses poses : kCorrectes)
        for (const auto& l : lames)
            for (int16_t droit : {0, 1})
                for (const auto& t : tirages) {
                    SCOPED_TRACE(testing::Message()
                                 << poses << " levers " << l.levierGauche << droit << " draw " << t.tirage);
                    Montage m = Pose(poses);
                    if (l.levierGauche != m.LevierGauche()) m.BasculerLevierGauche();
                    if (droit != m.LevierDroit()) m.BasculerLevierDroit();
                    ASSERT_TRUE(m.SousTension());
                    const bool allumee = m.LampeAllumee();
                    m.TirerPanne(t.tirage);
                    EXPECT_EQ(m.Panne(), t.panne);
                    EXPECT_EQ(m.BornePanne(), l.borne);
                    EXPECT_FALSE(m.LampeAllumee()) << "lit before: " << allumee;
                    // Either breaker opened and closed again, the lamp stays out.
                    m.BasculerDisjoncteurTableau();
                    EXPECT_FALSE(m.SousTension());
                    m.BasculerDisjoncteurTableau();
                    EXPECT_FALSE(m.LampeAllumee());
                }
}
