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
constexpr Issue Sel{Issue::Selection}, Des{Issue::Deselection};
// B-C is refused until conductor 0 is laid, then a short circuit.
constexpr Issue kSiPose{Issue::CourtCircuit, 0, 0, Issue::Refus};
// D's row and column are never answered (D is a wrong pair whatever is held): they hold an
// answer no other pair gives.
constexpr Issue X{Issue::TerreNeutre};
constexpr Issue kPaires[] = {
    Des,             {Issue::Fil, 0}, {Issue::Fil, 1}, X,
    {Issue::Fil, 0}, Sel,             kSiPose,         X,
    {Issue::Fil, 1}, kSiPose,         Sel,             X,
    X,               X,               X,               Sel,
};

TEST(ModeleCablage, EachClickComesToOneValueAndTheTerminalInHandFollows) {
    // The power, on or off at each click, makes terminal `vive` live.
    enum Courant : uint8_t { Jamais = 0, Toujours = 0xff, DesLeDeuxieme = 0b10, JusquAuDeuxieme = 0b1 };
    struct Cas {
        const char* nom;
        int vive;  // the terminal live while the power is on (0: none)
        Courant courant;
        bool immediat;  // a live terminal is answered at once
        uint32_t poses;
        std::vector<int> clics;
        Coup::Genre genre;  // what the last click came to
        Issue::Genre issue;  // for a pair
        int n;
        Mode mode;
        int enAttente;
        bool enDanger;  // the terminal held is for the danger watch to answer
    };
    const Cas cas[] = {
        {"a terminal taken", 0, Jamais, false, 0, {1}, Coup::Paire, Issue::Selection, 0, Mode::BorneTenue, 1, false},
        {"taken again, let go", 0, Jamais, false, 0, {1, 1}, Coup::Paire, Issue::Deselection, 0, Mode::Libre, 0, false},
        {"a pair naming a conductor: the display lets go", 0, Jamais, false, 0, {2, 1}, Coup::Paire, Issue::Fil, 0,
         Mode::BorneTenue, 2, false},
        {"a conditional answer before its conductor", 0, Jamais, false, 0, {2, 3}, Coup::Paire, Issue::Refus, 0,
         Mode::BorneTenue, 2, false},
        {"a conditional answer once its conductor is laid", 0, Jamais, false, 0b1, {2, 3}, Coup::Paire,
         Issue::CourtCircuit, 0, Mode::BorneTenue, 2, false},
        {"a terminal of no conductor, nothing in hand", 0, Jamais, false, 0, {4}, Coup::Paire, Issue::Erreur, 0,
         Mode::Libre, 0, false},
        {"a terminal of no conductor, one in hand", 0, Jamais, false, 0, {1, 4}, Coup::Paire, Issue::Erreur, 0,
         Mode::BorneTenue, 1, false},
        {"a live terminal held for the danger watch", 4, Toujours, false, 0, {4}, Coup::SousTension, Issue::Refus, 0,
         Mode::BorneSousTension, 4, true},
        {"a terminal held live joins nothing", 4, Toujours, false, 0, {4, 1}, Coup::Rien, Issue::Refus, 0,
         Mode::BorneSousTension, 4, true},
        {"a terminal held live joins nothing, the power cut since", 4, JusquAuDeuxieme, false, 0, {4, 1}, Coup::Rien,
         Issue::Refus, 0, Mode::BorneSousTension, 4, true},
        {"a terminal in hand become live since joins nothing", 1, DesLeDeuxieme, false, 0, {1, 2}, Coup::Rien,
         Issue::Refus, 0, Mode::BorneTenue, 1, true},
        {"a live terminal answered at once, the terminal in hand kept", 4, Toujours, true, 0, {1, 4}, Coup::Danger,
         Issue::Refus, 0, Mode::BorneTenue, 1, false},
        {"at once, the terminal in hand become live since", 1, DesLeDeuxieme, true, 0, {1, 2}, Coup::Danger,
         Issue::Refus, 0, Mode::BorneTenue, 1, true},
        {"a terminal out of the board", 0, Jamais, false, 0, {1, 9}, Coup::Hors, Issue::Refus, 0, Mode::BorneTenue, 1,
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        bool courant = false;
        ReglesCablage regles{.dangerImmediat = c.immediat};
        if (c.vive) regles.sousTension = [&courant, vive = c.vive](int T) { return courant && T == vive; };
        ModeleCablage m(kBornes, kConducteurs, kPaires, regles);
        m.setPoses(c.poses);
        Coup coup;
        for (size_t i = 0; i < c.clics.size(); ++i) {
            courant = ((c.courant >> i) & 1u) != 0;
            coup = m.Cliquer(c.clics[i]);
        }
        EXPECT_EQ(coup.genre, c.genre);
        if (c.genre == Coup::Paire) {
            EXPECT_EQ(coup.issue.genre, c.issue);
            EXPECT_EQ(coup.issue.n, c.n);
        }
        EXPECT_EQ(m.mode(), c.mode);
        EXPECT_EQ(m.enAttente(), c.enAttente);
        EXPECT_EQ(m.enDanger(), c.enDanger);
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

// A board with rules of its own keeps the conductors they accept, as every board does, and
// gives its rules those laid at each judgement.
TEST(ModeleCablage, ItKeepsTheConductorsItsOwnRulesAccept) {
    std::vector<uint64_t> vus;
    ModeleCablage m(
        kBornes, [](int, int) { return Issue{Issue::Fil, 0}; },
        [&vus](int k, uint64_t poses) {
            vus.push_back(poses);
            return Accord{k == 2 ? Accord::Refus : Accord::Pose};
        },
        {}, {});
    EXPECT_EQ(m.Poser(40).genre, Accord::Pose);
    EXPECT_EQ(m.Poser(2).genre, Accord::Refus);
    EXPECT_EQ(m.Poser(5).genre, Accord::Pose);
    EXPECT_EQ(vus, (std::vector<uint64_t>{0, uint64_t{1} << 40, uint64_t{1} << 40}));
    EXPECT_EQ(m.poses(), (uint64_t{1} << 40) | (uint64_t{1} << 5));
    EXPECT_TRUE(m.pose(40));
    EXPECT_FALSE(m.pose(2));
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
    EXPECT_EQ(m.Cliquer(1).genre, Coup::Hors);
    EXPECT_EQ(m.enAttente(), 0);
}

// The outcomes a board can report are read from its tables and rules, with no window: the
// refusal only as a conditional answer's other way, "already done" only from a conductor
// blocked, the wrong pair only from the terminal of no conductor, none of the answers of
// that terminal's row and column.
TEST(ModeleCablage, TheOutcomesItCanReportAreReadFromItsTablesAndRules) {
    using E = Evenement;
    const ModeleCablage tables(kBornes, kConducteurs, kPaires, {});
    const Evenements lues = Bit(E::ConducteurPose) | Bit(E::PaireRefusee) | Bit(E::CourtCircuit) |
                            Bit(E::DejaFait) | Bit(E::Erreur) | Bit(E::Annule);
    EXPECT_EQ(tables.Possibles(), lues);
    const auto jamais = [](int) { return false; };
    const struct {
        const char* nom;
        ReglesCablage regles;
        Evenements enPlus;
    } cas[] = {
        {"live terminals answered at once, a rule that may refuse",
         {.sousTension = jamais, .dangerImmediat = true, .regle = {.refuse = jamais}},
         Bit(E::Danger) | Bit(E::PageErreur)},
        {"answered at once, but no terminal is ever live", {.dangerImmediat = true}, 0},
        {"live terminals held for the danger watch", {.sousTension = jamais}, 0},
        {"a rule that never refuses these conductors",
         {.regle = {.refuse = jamais, .peutRefuser = jamais}}, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(ModeleCablage(kBornes, kConducteurs, kPaires, c.regles).Possibles(), lues | c.enPlus);
    }
    // On rules of their own: the answers they say they may give a conductor, or any.
    const auto unFil = [](int, int) { return Issue{Issue::Fil, 0}; };
    const auto pose = [](int, uint64_t) { return Accord{}; };
    const uint8_t poseOuRefus = (1u << Accord::Pose) | (1u << Accord::Refus);
    EXPECT_EQ(ModeleCablage(kBornes, unFil, pose, [=](int) { return poseOuRefus; }, {}).Possibles(),
              Bit(E::ConducteurPose) | Bit(E::PaireRefusee) | Bit(E::Erreur) | Bit(E::Annule));
    EXPECT_EQ(ModeleCablage(kBornes, unFil, pose, {}, {}).Possibles(),
              Bit(E::ConducteurPose) | Bit(E::PaireRefusee) | Bit(E::DejaFait) | Bit(E::PageErreur) |
                  Bit(E::Erreur) | Bit(E::Annule));
}

}  // namespace
