// The impulse-relay board without its window: the answer to every pair, the wire rules
// and the installation rule that has the last word.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <bit>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <vector>

#include "exercises/impulse_relay/Regles.h"
#include "exercises/impulse_relay/Planche.h"

using namespace impulse_relay;

namespace {

struct Paire {
    int a, b;
};

int fil(Paire p) {
    const int k = FilEntre(p.a, p.b);
    EXPECT_GE(k, 0) << p.a << "-" << p.b << " is no conductor";
    return k;
}

// The rules on a board: the conductors they accept are laid, as the board's model lays
// them, and given back to them at the next judgement.
class Plateau : public Regles {
public:
    using Regles::Regles;
    Verdict juger(int k) {
        const Verdict v = Regles::juger(poses_, k);
        if (v.accepte) poses_ |= uint64_t{1} << k;
        return v;
    }
    uint64_t poses() const { return poses_; }
    bool pose(int k) const { return (poses_ >> k) & 1u; }
    int nbPoses() const { return std::popcount(poses_); }
    bool termine() const { return Termine(poses_); }
    bool installationCorrecte() const { return InstallationCorrecte(poses_); }
    bool achevable() const { return Regles::achevable(poses_); }

private:
    uint64_t poses_ = 0;
};

// Lays the conductors in order; each must be accepted.
void poser(Plateau& r, std::initializer_list<Paire> paires) {
    for (Paire p : paires) ASSERT_TRUE(r.juger(fil(p)).accepte) << p.a << "-" << p.b;
}

}  // namespace

// ---------------------------------------------------------------- the dispatch

TEST(ImpulseBoard, EveryPairHasOneAnswerWhateverTheOrder) {
    using exercises::Issue;
    std::map<int, int> parPage;
    int fils = 0, courts = 0;
    for (int a = 1; a <= kNbBornes; ++a) {
        EXPECT_EQ(IssuePaire(a, a).genre, Issue::Deselection) << a;
        for (int b = 1; b <= kNbBornes; ++b) {
            if (a == b) continue;
            const Issue i = IssuePaire(a, b), j = IssuePaire(b, a);
            ASSERT_EQ(i.genre, j.genre) << a << "-" << b;
            ASSERT_EQ(i.n, j.n) << a << "-" << b;
            if (a > b) continue;
            switch (i.genre) {
                case Issue::Fil:
                    ++fils;
                    // The conductor drawn is the pair's own, and its two ends write two
                    // different anchors, so both centres are there when it is drawn.
                    EXPECT_EQ(kFils[static_cast<size_t>(i.n)].a, a);
                    EXPECT_EQ(kFils[static_cast<size_t>(i.n)].b, b);
                    EXPECT_NE(BorneNumero(a).ancre, BorneNumero(b).ancre);
                    break;
                case Issue::CourtCircuit:
                    ++courts;
                    EXPECT_TRUE(a <= 3 && b <= 3);
                    break;
                case Issue::Info:
                    ASSERT_LT(static_cast<size_t>(i.n), kPages.size()) << a << "-" << b;
                    ++parPage[i.n];
                    break;
                default: ADD_FAILURE() << a << "-" << b << " has no answer";
            }
        }
    }
    EXPECT_EQ(fils, kNbFils);
    EXPECT_EQ(courts, 3);
    const std::map<int, int> attendu{{P6, 8},   {P7, 5},  {P8, 10},  {P10, 16}, {P11, 4}, {P12, 3},
                                     {P13, 2},  {P17, 20}, {P18, 2}, {P19, 55}, {P20, 6}};
    EXPECT_EQ(parPage, attendu);
    // The two terminals of one push button are explained by the two-circuits page.
    for (int t : {14, 16, 18}) EXPECT_EQ(IssuePaire(t, t + 1).n, P19);
}

// ---------------------------------------------------------------- the rules, case by case

namespace {

struct Cas {
    const char* nom;
    std::vector<Paire> avant;              // laid first, in order
    std::vector<std::pair<Paire, Cote>> cotes;  // side values left by earlier tries
    Paire essai;
    bool tables;       // the tables' verdict
    bool plateau;      // the board's verdict (under the installation rule)
    Teinte teinte = Teinte::Rouge;  // the colour it is drawn in, when the board accepts
    bool liste = true;              // one of the board's listed edge cases
};

Verdict jouer(const Cas& c, Arbitre arbitre) {
    Plateau r(arbitre);
    for (Paire p : c.avant) {
        EXPECT_TRUE(r.juger(fil(p)).accepte) << c.nom << ": " << p.a << "-" << p.b;
    }
    for (const auto& [p, cote] : c.cotes) r.definirCouleur(p.a, p.b, cote);
    return r.juger(fil(c.essai));
}

using T = Teinte;
const Cote Rg = Cote::Rouge, Mr = Cote::Marron, Zero = Cote::Contradiction;

// The cases that matter, the board's listed edge cases among them: the tables' verdict
// as written and the board's, which the installation rule decides.
const std::vector<Cas> kCas = {
    {"2-5 on a fresh board", {}, {}, {2, 5}, true, true, T::Rouge},
    {"2-5 a second time", {{2, 5}}, {}, {2, 5}, false, false},
    {"third earth conductor", {{1, 8}, {1, 11}}, {}, {8, 11}, false, false},
    {"third earth conductor, other order", {{8, 11}, {1, 11}}, {}, {1, 8}, false, false},
    {"third lamp return", {{7, 9}, {9, 12}}, {}, {7, 12}, false, false},
    {"6-10 after 3-10", {{3, 10}}, {}, {6, 10}, false, true, T::Bleu},
    {"3-10 after 6-10", {{6, 10}}, {}, {3, 10}, true, true, T::Bleu},
    {"6-13 after 3-10, 10-13", {{3, 10}, {10, 13}}, {}, {6, 13}, false, true, T::Bleu},
    {"6-13 after 6-10, 10-13", {{6, 10}, {10, 13}}, {}, {6, 13}, true, false},
    {"3-13 closing the neutral loop", {{3, 6}, {6, 10}, {10, 13}}, {}, {3, 13}, true, false},
    {"10-13 closing the neutral loop", {{3, 13}, {3, 6}, {6, 10}}, {}, {10, 13}, false, false},
    {"3-6 after 6-10, 3-10, 6-13", {{6, 10}, {3, 10}, {6, 13}}, {}, {3, 6}, true, false},
    {"14-16 on a fresh board", {}, {}, {14, 16}, true, true, T::Rouge},
    {"15-17 after 14-16", {{14, 16}}, {}, {15, 17}, true, true, T::Noir},
    {"14-16 a second time", {{14, 16}}, {}, {14, 16}, false, false},
    {"14-17 after 14-16", {{14, 16}}, {}, {14, 17}, false, false},
    {"15-16 after 14-16", {{14, 16}}, {}, {15, 16}, false, false},
    {"14-16 between phase and command", {{2, 14}, {4, 16}}, {}, {14, 16}, false, false},
    {"14-16 between two phase terminals", {{2, 14}, {2, 16}}, {}, {14, 16}, false, false},
    {"2-15 after 2-14", {{2, 14}}, {}, {2, 15}, false, false},
    {"4-14 after 2-14", {{2, 14}}, {}, {4, 14}, false, false},
    {"4-15 after 2-14", {{2, 14}}, {}, {4, 15}, true, true, T::Noir},
    {"2-16 once 14-16 reaches the phase", {{14, 16}, {2, 14}}, {}, {2, 16}, false, false},
    {"2-14 with 14-16 tried brown", {}, {{{14, 16}, Mr}}, {2, 14}, false, true, T::Rouge},
    {"2-16 with 14-16 tried brown", {}, {{{14, 16}, Mr}}, {2, 16}, true, true, T::Rouge},
    {"2-18 with 14-19 tried red", {}, {{{14, 19}, Rg}}, {2, 18}, false, true, T::Rouge},
    {"2-19 with 14-19 tried red", {}, {{{14, 19}, Rg}}, {2, 19}, true, true, T::Rouge},
    {"4-18 after 4-14, 14-18", {{4, 14}, {14, 18}}, {}, {4, 18}, false, false},
    {"4-17 after 4-14, 14-17", {{4, 14}, {14, 17}}, {}, {4, 17}, false, false},
    {"a contradiction mark refuses no feed", {}, {{{14, 16}, Zero}, {{14, 17}, Zero}}, {2, 14}, true, true, T::Rouge},
    // Faults of the tables that the installation rule mends.
    {"a neutral conductor joining what is joined", {{3, 13}, {6, 10}, {10, 13}}, {}, {6, 13}, true, false, T::Bleu, false},
    // Both red, the two conductors would show both terminals of button 3 on the phase.
    {"14-18 after 15-16", {{15, 16}}, {}, {14, 18}, true, true, T::Noir, false},
    {"the coil fed without a button", {{14, 17}, {15, 19}, {2, 14}}, {}, {17, 19}, true, false, T::Rouge, false},
};

}  // namespace

TEST(ImpulseRules, TablesAndBoardCaseByCase) {
    QStringList changes;
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.nom);
        const Verdict t = jouer(c, Arbitre::Tables), p = jouer(c, Arbitre::Installation);
        EXPECT_EQ(t.accepte, c.tables);
        EXPECT_EQ(p.accepte, c.plateau);
        if (p.accepte) { EXPECT_EQ(p.teinte, c.teinte); }
        if (c.liste && t.accepte != p.accepte) changes << QString::fromUtf8(c.nom);
    }
    // Among the listed edge cases, the installation rule changes these verdicts:
    EXPECT_EQ(changes, (QStringList{"6-10 after 3-10", "6-13 after 3-10, 10-13", "6-13 after 6-10, 10-13",
                                    "3-13 closing the neutral loop", "3-6 after 6-10, 3-10, 6-13",
                                    "2-14 with 14-16 tried brown", "2-18 with 14-19 tried red"}));
}

TEST(ImpulseRules, TheTablesKeepTheirFlagsAndSideValues) {
    // A feed reaches what one conductor between buttons joins to its terminal, not further.
    Plateau r;
    poser(r, {{14, 16}, {16, 18}, {2, 14}});
    EXPECT_TRUE(r.relie(2, 16));
    EXPECT_FALSE(r.relie(2, 18));
    // A conductor between buttons joins the flags of its two ends.
    Plateau s;
    poser(s, {{4, 14}, {14, 16}});
    EXPECT_TRUE(s.relie(4, 16));
    // A refused try keeps the side the tables gave it; one that finds two sides keeps the
    // contradiction mark.
    Plateau u;
    poser(u, {{2, 14}, {4, 16}});
    EXPECT_FALSE(u.juger(FilEntre(14, 16)).accepte);
    EXPECT_EQ(u.couleur(14, 16), Cote::Contradiction);
    Plateau w;
    poser(w, {{2, 14}, {2, 16}});
    EXPECT_FALSE(w.juger(FilEntre(14, 16)).accepte);
    EXPECT_EQ(w.couleur(14, 16), Cote::Rouge);
}

TEST(ImpulseRules, ALaidConductorTakesTheSideItsNetworkGets) {
    // 14-16 laid while its side is open, in red; once 4 reaches 14 the network is the coil
    // command: the conductor is drawn again in black and its side value says so.
    Plateau r;
    poser(r, {{14, 16}});
    EXPECT_EQ(r.teinte(FilEntre(14, 16)), Teinte::Rouge);
    poser(r, {{4, 14}});
    EXPECT_EQ(r.recolores(), std::vector<int>{FilEntre(14, 16)});
    EXPECT_EQ(r.teinte(FilEntre(14, 16)), Teinte::Noir);
    EXPECT_EQ(r.couleur(14, 16), Cote::Marron);
    // A side imposed through a partner counts as well: 15 on the phase puts 14 on the coil.
    Plateau s;
    poser(s, {{14, 18}, {2, 15}});
    EXPECT_EQ(s.teinte(FilEntre(14, 18)), Teinte::Noir);
}

// ---------------------------------------------------------------- never wrong, never stuck

TEST(ImpulseRules, AWrongEndingOfTheTablesIsRefusedOnTheBoard) {
    const std::initializer_list<Paire> sequence = {{3, 10}, {2, 19}, {7, 9},  {17, 18}, {2, 5},  {15, 18}, {14, 16},
                                                   {2, 16}, {3, 6},  {4, 17}, {6, 13},  {1, 11}, {4, 15}, {9, 12}};
    Plateau tables(Arbitre::Tables);
    poser(tables, sequence);
    EXPECT_TRUE(tables.termine());
    EXPECT_FALSE(tables.installationCorrecte());  // the earth of lamp 1 is missing

    Plateau r;
    int refuses = 0;
    for (Paire p : sequence) {
        refuses += !r.juger(fil(p)).accepte;
        EXPECT_TRUE(r.achevable());
    }
    EXPECT_GT(refuses, 0);
    EXPECT_FALSE(r.termine());
}

TEST(ImpulseRules, ASequenceThatLockedTheButtonsLeavesTheWiringOpen) {
    // 16-18 and 15-19 put 14 on 16's side, so 14-17 would join both terminals of button 2.
    Plateau r;
    poser(r, {{16, 18}, {15, 19}});
    EXPECT_FALSE(r.juger(FilEntre(14, 17)).accepte);
    poser(r, {{10, 13}, {9, 12}, {2, 14}, {6, 10}, {1, 11}});
    EXPECT_TRUE(r.achevable());
}

namespace {

// Every state reached from the empty board by laying conductors among `fils`, each judged
// by the board; `fin` conductors lay that part whole.
void explorer(const std::vector<int>& fils, int fin, int& etats) {
    std::set<uint64_t> vus;
    std::vector<Plateau> file{Plateau()};
    vus.insert(0);
    while (!file.empty()) {
        const Plateau r = file.back();
        file.pop_back();
        ++etats;
        bool suite = false;
        for (int k : fils) {
            if (r.pose(k)) continue;
            Plateau s = r;
            if (!s.juger(k).accepte) continue;
            suite = true;
            if (vus.insert(s.poses()).second) file.push_back(s);
        }
        // A state with nothing acceptable is the end of that part, never a dead end.
        if (!suite) { ASSERT_EQ(r.nbPoses(), fin) << "stuck at " << r.poses(); }
    }
}

}  // namespace

TEST(ImpulseRules, NoReachableStateIsStuck) {
    // The supply, relay and lamp networks and the push-button networks are judged
    // independently (a conductor of one never joins the other): each part is searched whole.
    std::vector<int> fixes, boutons;
    for (int k = 0; k < kNbFils; ++k) {
        const auto [a, b] = kFils[static_cast<size_t>(k)];
        const bool commande = a == 2 || a == 4 || a >= 14;
        (commande ? boutons : fixes).push_back(k);
    }
    int etats = 0;
    explorer(fixes, 7, etats);
    explorer(boutons, 7, etats);
    EXPECT_GT(etats, 1000);
    RecordProperty("states", etats);
}

TEST(ImpulseRules, RandomPlaysEndOnlyOnAWorkingInstallation) {
    // Seeded plays of conductors tried at random, as a trainee clicking pairs would.
    constexpr int kParties = 20000;
    int finies = 0;
    for (int graine = 0; graine < kParties; ++graine) {
        std::mt19937 g(static_cast<uint32_t>(graine));
        std::uniform_int_distribution<int> d(0, kNbFils - 1);
        Plateau r;
        for (int essai = 0; essai < 400 && !r.termine(); ++essai) {
            r.juger(d(g));
            // From every state of the first plays, the wiring can still be finished.
            if (graine < 1000) { ASSERT_TRUE(r.achevable()) << "play " << graine << " try " << essai; }
        }
        if (r.termine()) {
            ++finies;
            ASSERT_TRUE(r.installationCorrecte()) << "play " << graine;
        }
    }
    EXPECT_EQ(finies, kParties);
}

TEST(ImpulseBoard, EveryRouteRunsFromOneEndOfItsConductorToTheOther) {
    for (int k = 0; k < kNbFils; ++k) {
        for (Teinte t : {Teinte::Rouge, Teinte::Noir}) {
            const Route& r = RouteDe(k, t);
            const auto [a, b] = kFils[static_cast<size_t>(k)];
            EXPECT_TRUE((r.depart == a && r.arrivee == b) || (r.depart == b && r.arrivee == a)) << k;
            // The steps lead square onto the far terminal: the last segment, however long,
            // runs along an axis, never slanted where it closes on its terminal.
            const std::vector<QPointF> p = Trace(r, Centre(r.depart), Centre(r.arrivee));
            const QPointF ecart = p[p.size() - 2] - p.back();
            EXPECT_TRUE(ecart.x() == 0 || ecart.y() == 0) << int{a} << "-" << int{b};
        }
    }
}
