// A lesson read in order: real pauses and jumps, the window's own steps, loops and the
// answer boxes, and the one wait under them.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "exercises/common/FenetreExercice.h"
#include "exercises/common/Guide.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Pump.h"
#include "shell/M_Vrok2.h"
#include "shell/Script.h"
#include "support/Harness.h"

using namespace shell;

using namespace exercises;

namespace {

// A window with what the rows act on: the face box and the message line.
struct FenetreRangees : FenetreExercice {
    FenetreRangees() {
        CreerFaceGuide();
        CreerColonne(1, {});
    }
};

// A window that runs a linear lesson of rows (the base's reader), noting when each text
// shows and each of its own steps runs.
struct FenetreLecon : FenetreRangees {
    FenetreLecon() {
        static constexpr ActionLiee<FenetreLecon> kActions[] = {{0, &FenetreLecon::Premiere}, {1, &FenetreLecon::Seconde}};
        DefinirActions(kActions);
    }
    void PlacerLigne(const Etape& e, plat::Label& L) override {
        faits.emplace_back(plat::TicksSince(debut), e.texte);
        FenetreRangees::PlacerLigne(e, L);
    }
    bool TestLecon(int n) override { return n == 1 && tours < 2; }
    bool Derouler(std::span<const Etape> lecon) {
        debut = plat::GetTickCount();
        faits.clear();
        return DeroulerLecon(lecon);
    }
    void Premiere() { actions.push_back(1); }
    void Seconde() {
        actions.push_back(2);
        ++tours;
    }
    std::vector<std::pair<uint32_t, int>> faits;
    std::vector<int> actions;
    int tours = 0;
    uint32_t debut = 0;
};

// The same with the four answer boxes beside a drawing; it notes the masks and verdicts.
struct FenetreCases : FenetreLecon {
    FenetreCases() {
        dessin = addControl<plat::PictureBox>("Picture1");
        dessin->Move(0, 0, 6000, 6000);
        Move(0, 0, 11000, 8000);
        CreerCases(12, QColor(255, 255, 255), {510, 3, 100}, *dessin, LigneMessage());
    }
    void Masquer(uint32_t m) override { masques |= m; }
    void ApresVerdict(const Etape&, bool juste) override { verdicts.push_back(juste); }
    plat::PictureBox* dessin;
    uint32_t masques = 0;
    std::vector<bool> verdicts;
};

class DeroulerLeconTest : public test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        shell::ReinitialiserEtatPartage();
    }
};

TEST_F(DeroulerLeconTest, ALinearLessonRunsItsRowsWithRealPausesAndJumps) {
    const Etape lecon[] = {
        {.op = Op::Texte, .texte = 1}, {.op = Op::Pause, .duree = 1000}, {.op = Op::Saut, .suivante = 7},
        {.op = Op::Texte, .texte = 2}, {.numero = 7, .op = Op::Texte, .texte = 3}, {.op = Op::Pause, .duree = 500},
        {.op = Op::Texte, .texte = 4},
    };
    FenetreLecon f;
    EXPECT_TRUE(f.Derouler(lecon));
    EXPECT_EQ(f.faits, (std::vector<std::pair<uint32_t, int>>{{0, 1}, {1000, 3}, {1500, 4}}));

    plat::Pump::instance().scheduleIn(300, [] { Vrok().Arret = true; });
    EXPECT_FALSE(f.Derouler(lecon));
    EXPECT_EQ(f.faits, (std::vector<std::pair<uint32_t, int>>{{0, 1}}));
}

TEST_F(DeroulerLeconTest, ALinearLessonRunsActionsLoopsAndTheAnswerBoxes) {
    FenetreCases f;
    M_Vrok2& v = Vrok();
    const Etape lecon[] = {
        {.numero = 1, .op = Op::Action, .action = 0}, {.op = Op::Action, .action = 1},
        {.op = Op::Saut, .suivante = 1, .test = 1},
        {.numero = 5, .op = Op::Cases, .reponses = {148, 149, 150, 151}},
        {.op = Op::Verdict, .suivante = 9, .siFaux = 8, .siVide = 5, .texte = 153, .texteFaux = 152},
        {.numero = 8, .op = Op::Texte, .texte = 255},
        {.numero = 9, .op = Op::Texte, .texte = 254},
    };
    f.points().enJeu = 10;
    int coches = 0;
    // VALIDER with nothing ticked, then with the right box ticked.
    plat::Pump::instance().scheduleIn(500, [&v] { v.Valider = true; });
    plat::Pump::instance().scheduleIn(1000, [&] {
        coches = f.Check1->Visible() ? 1 : 0;
        f.Check1->setValue(1);
        v.Valider = true;
    });
    EXPECT_TRUE(f.Derouler(lecon));
    EXPECT_EQ(f.actions, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(coches, 1);
    EXPECT_EQ(f.faits.back().second, 254);
    EXPECT_EQ(f.LigneMessage().Caption(), TexteLangue(254));
    EXPECT_EQ(f.points().gagnes, 10);
    EXPECT_FALSE(v.Valider);
}

TEST_F(DeroulerLeconTest, AttendreEndsOnItsConditionOrOnArret) {
    M_Vrok2& v = Vrok();
    const uint32_t debut = plat::GetTickCount();
    EXPECT_TRUE(Attendre([] { return true; }));
    EXPECT_EQ(plat::TicksSince(debut), 0u);
    plat::Pump::instance().scheduleIn(700, [&v] { v.Suite = true; });
    EXPECT_TRUE(Attendre([&v] { return v.Suite; }));
    EXPECT_EQ(plat::TicksSince(debut), 700u);
    plat::Pump::instance().scheduleIn(200, [&v] { v.Arret = true; });
    EXPECT_FALSE(Attendre([] { return false; }));
    EXPECT_THROW(AttendreDansScript([] { return false; }), ArretScript);
}

}  // namespace
