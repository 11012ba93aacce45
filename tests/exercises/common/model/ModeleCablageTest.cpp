// A wiring board's model, with no window: what each click on a terminal comes to, the
// terminal in hand, and what its rules answer to a conductor named by a pair.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "exercises/common/ModeleCablage.h"

using namespace exercises;

namespace {

using Mode = ModeleCablage::Mode;
using Coup = ModeleCablage::Coup;

// Four terminals; D (4) belongs to no conductor.
constexpr Borne kBornes[] = {
    {1, "ImgA", 300, 300, 150, 150, 0, 75, 75},
    {2, "ImgB", 3000, 300, 150, 150, 1, 75, 75},
    {3, "ImgC", 3000, 3000, 150, 150, 1, 75, 75},
    {4, "ImgD", 300, 3000, 150, 150, -1, 75, 75},
};
constexpr Pas kRoute[] = {{1000, 0}};
// Two alternatives of one position: either marks both, the other then answers "done".
constexpr Conducteur kConducteurs[] = {
    {1, 2, 0, kRoute, 0b11, 0b11, SiBloque::DejaFait},
    {1, 3, 1, kRoute, 0b11, 0b11, SiBloque::DejaFait},
};
constexpr Issue Sel{Issue::Selection}, Des{Issue::Deselection}, R{Issue::Refus};
// B-C is refused until conductor 0 is laid, then a short circuit.
constexpr Issue kSiPose{Issue::CourtCircuit, 0, 0, Issue::Refus};
constexpr Issue kPaires[] = {
    Des,             {Issue::Fil, 0}, {Issue::Fil, 1}, R,
    {Issue::Fil, 0}, Sel,             kSiPose,         R,
    {Issue::Fil, 1}, kSiPose,         Sel,             R,
    R,               R,               R,               Sel,
};

TEST(ModeleCablage, EachClickComesToOneValueAndTheTerminalInHandFollows) {
    struct Cas {
        const char* nom;
        ReglesCablage regles;
        uint32_t poses;
        std::vector<int> clics;
        Coup::Genre genre;  // what the last click came to
        Issue::Genre issue;  // for a pair
        int n;
        Mode mode;
        int enAttente;
    };
    const auto vivant4 = [](int T) { return T == 4; };
    const Cas cas[] = {
        {"a terminal taken", {}, 0, {1}, Coup::Paire, Issue::Selection, 0, Mode::BorneTenue, 1},
        {"taken again, let go", {}, 0, {1, 1}, Coup::Paire, Issue::Deselection, 0, Mode::Libre, 0},
        {"a pair naming a conductor: the display lets go", {}, 0, {2, 1}, Coup::Paire, Issue::Fil, 0,
         Mode::BorneTenue, 2},
        {"a conditional answer before its conductor", {}, 0, {2, 3}, Coup::Paire, Issue::Refus, 0,
         Mode::BorneTenue, 2},
        {"a conditional answer once its conductor is laid", {}, 0b1, {2, 3}, Coup::Paire, Issue::CourtCircuit, 0,
         Mode::BorneTenue, 2},
        {"a terminal of no conductor, nothing in hand", {}, 0, {4}, Coup::Paire, Issue::Erreur, 0, Mode::Libre, 0},
        {"a live terminal held for the danger watch", {.sousTension = vivant4}, 0, {4}, Coup::Rien,
         Issue::Refus, 0, Mode::BorneSousTension, 4},
        {"a terminal held live joins nothing", {.sousTension = vivant4}, 0, {4, 1}, Coup::Rien, Issue::Refus, 0,
         Mode::BorneSousTension, 4},
        {"a live terminal answered at once, the terminal in hand kept",
         {.sousTension = vivant4, .dangerImmediat = true}, 0, {1, 4}, Coup::Danger, Issue::Refus, 0,
         Mode::BorneTenue, 1},
        {"a terminal out of the board", {}, 0, {1, 9}, Coup::Rien, Issue::Refus, 0, Mode::BorneTenue, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ModeleCablage m(kBornes, kConducteurs, kPaires, c.regles);
        m.setPoses(c.poses);
        Coup coup;
        for (int T : c.clics) coup = m.Cliquer(T);
        EXPECT_EQ(coup.genre, c.genre);
        if (c.genre == Coup::Paire) {
            EXPECT_EQ(coup.issue.genre, c.issue);
            EXPECT_EQ(coup.issue.n, c.n);
        }
        EXPECT_EQ(m.mode(), c.mode);
        EXPECT_EQ(m.enAttente(), c.enAttente);
        EXPECT_EQ(m.enDanger(), c.mode == Mode::BorneSousTension);
    }
}

TEST(ModeleCablage, TheRulesAnswerAConductorAndTheLaidOnesAreKept) {
    bool refuse = true;
    ModeleCablage m(kBornes, kConducteurs, kPaires,
                    {.regle = {.refuse = [&refuse](int k) { return refuse && k == 1; }, .page = 2}});
    // The installation's rule refuses conductor 1 with its page: nothing laid.
    const Accord regle = m.Poser(1);
    EXPECT_EQ(regle.genre, Accord::Info);
    EXPECT_EQ(regle.page, 2);
    EXPECT_EQ(m.poses(), 0u);
    // Conductor 0 lays its position's two alternatives; the other is then already done.
    EXPECT_EQ(m.Poser(0).genre, Accord::Pose);
    EXPECT_EQ(m.poses(), 0b11u);
    refuse = false;
    EXPECT_EQ(m.Poser(1).genre, Accord::DejaFait);
    EXPECT_TRUE(m.pose(1));
}

TEST(ModeleCablage, ATerminalTakenSinceIsKeptAndTheEndOfTheWiringJudgesNothing) {
    ModeleCablage m(kBornes, kConducteurs, kPaires, {});
    m.Cliquer(2);
    const int prise = m.prises();
    EXPECT_TRUE(m.LacherDepuis(prise));
    EXPECT_EQ(m.enAttente(), 0);
    m.Cliquer(3);
    EXPECT_FALSE(m.LacherDepuis(prise));  // taken since: kept
    EXPECT_EQ(m.enAttente(), 3);
    m.Terminer();
    EXPECT_EQ(m.enAttente(), 0);
    EXPECT_EQ(m.Cliquer(1).genre, Coup::Rien);
    EXPECT_EQ(m.enAttente(), 0);
}

// The outcomes a board can report are read from its tables and rules, with no window.
TEST(ModeleCablage, TheOutcomesItCanReportAreReadFromItsTablesAndRules) {
    using E = Evenement;
    const ModeleCablage tables(kBornes, kConducteurs, kPaires, {});
    EXPECT_EQ(tables.Possibles(), Bit(E::ConducteurPose) | Bit(E::PaireRefusee) | Bit(E::CourtCircuit) |
                                      Bit(E::DejaFait) | Bit(E::Erreur) | Bit(E::Annule));
    const ModeleCablage immediat(kBornes, kConducteurs, kPaires,
                                 {.sousTension = [](int) { return false; }, .dangerImmediat = true,
                                  .regle = {.refuse = [](int) { return false; }}});
    EXPECT_EQ(immediat.Possibles(), tables.Possibles() | Bit(E::Danger) | Bit(E::PageErreur));
}

}  // namespace
