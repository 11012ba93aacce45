// The step machine: how many ticks a pause and a count last, where the count carries
// over, when the tail runs, the stop test, and that ticks never nest.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "exercises/common/Guide.h"
#include "exercises/common/ScriptEtapes.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Pump.h"
#include "shell/M_Vrok2.h"
#include "support/Harness.h"

using namespace shell;

using namespace exercises;

namespace {

class ScriptEtapesTest : public test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        shell::ReinitialiserEtatPartage();
    }
    // A machine whose steps are `etape` and whose tail counts its runs.
    std::unique_ptr<ScriptEtapes> machine(std::function<void(ScriptEtapes&)> etape, bool testArret = true,
                                          int intervalle = 50) {
        auto m = std::make_unique<ScriptEtapes>(
            timer, ScriptEtapes::Reglage{intervalle, testArret}, [this, etape] { etape(*courante); },
            [this] { ++queues; });
        courante = m.get();
        return m;
    }
    // Ticks until the step number leaves `etape`; returns the ticks taken.
    int ticsJusquaQuitter(ScriptEtapes& m, int16_t etape, int limite = 1000) {
        int n = 0;
        while (m.EtapeScript == etape && n < limite) {
            m.Tic();
            ++n;
        }
        return n;
    }
    plat::Timer timer;
    ScriptEtapes* courante = nullptr;
    int queues = 0;
};

TEST_F(ScriptEtapesTest, PauseOfNRunsNPlusOneTicksThenTheNextNumber) {
    for (int16_t n : {0, 1, 20, 118}) {
        auto m = machine([n](ScriptEtapes& s) {
            if (s.EtapeScript == 5) s.Pause(n);
        });
        m->EtapeScript = 5;
        EXPECT_EQ(ticsJusquaQuitter(*m, 5), n + 1) << "pause " << n;
        EXPECT_EQ(m->EtapeScript, 6);
        EXPECT_EQ(m->Compteur, 0);
    }
}

TEST_F(ScriptEtapesTest, CountOfLRunsLPlusOneTicksToAnyStep) {
    auto m = machine([](ScriptEtapes& s) {
        if (s.EtapeScript == 10) s.Compter(9, 11);
        if (s.EtapeScript == 34) s.Compter(69, 35);
    });
    m->EtapeScript = 10;
    EXPECT_EQ(ticsJusquaQuitter(*m, 10), 10);
    EXPECT_EQ(m->EtapeScript, 11);
    m->EtapeScript = 34;
    EXPECT_EQ(ticsJusquaQuitter(*m, 34), 70);
    EXPECT_EQ(m->EtapeScript, 35);
}

// A step that jumps leaves the count as it is; the next count goes on from there
// (the study's "SUITE during the bubble" carries its count into the next step).
TEST_F(ScriptEtapesTest, AJumpKeepsTheCountForTheNextCountingStep) {
    bool suite = false;
    auto m = machine([&suite](ScriptEtapes& s) {
        switch (s.EtapeScript) {
            case 65:
                if (suite) s.Aller(660);
                else s.Pause(118);
                break;
            case 660: s.Aller(67); break;
            case 67: s.Compter(40); break;
        }
    });
    m->EtapeScript = 65;
    for (int i = 0; i < 25; ++i) m->Tic();
    EXPECT_EQ(m->Compteur, 25);
    suite = true;
    m->Tic();  // 65 -> 660
    m->Tic();  // 660 -> 67
    EXPECT_EQ(m->EtapeScript, 67);
    EXPECT_EQ(ticsJusquaQuitter(*m, 67), 41 - 25);
}

TEST_F(ScriptEtapesTest, TheTailRunsEveryTickUnlessTheStepEndsTheTick) {
    auto m = machine([](ScriptEtapes& s) {
        if (s.EtapeScript == 1) s.Suivante();
        else if (s.EtapeScript == 2) s.TerminerTic();
    });
    m->EtapeScript = 999;  // no such step: the script idles, the tail still runs
    m->Tic();
    m->Tic();
    EXPECT_EQ(queues, 2);
    EXPECT_EQ(m->EtapeScript, 999);
    m->EtapeScript = 1;
    m->Tic();  // a step that has just moved on still gets its tail
    EXPECT_EQ(queues, 3);
    m->Tic();  // step 2 ends the tick
    EXPECT_EQ(queues, 3);
}

TEST_F(ScriptEtapesTest, StopTestResetsToStepZeroAndRunsNothing) {
    int etapes = 0;
    auto m = machine([&etapes](ScriptEtapes&) { ++etapes; });
    m->EtapeScript = 42;
    Vrok().Arret = true;
    m->Tic();
    EXPECT_EQ(m->EtapeScript, 0);
    EXPECT_FALSE(Vrok().Arret);
    EXPECT_EQ(etapes, 0);
    EXPECT_EQ(queues, 0);

    // Without the stop test (the wiring exercise) the flag is left to the script.
    auto sans = machine([&etapes](ScriptEtapes&) { ++etapes; }, false, 1000);
    sans->EtapeScript = 42;
    Vrok().Arret = true;
    sans->Tic();
    EXPECT_EQ(sans->EtapeScript, 42);
    EXPECT_TRUE(Vrok().Arret);
    EXPECT_EQ(etapes, 1);
}

// The timer drives the machine at its interval; a step that processes events for a
// while (the guide's smile) never sees a second tick run inside it.
TEST_F(ScriptEtapesTest, TicksFollowTheTimerAndNeverNest) {
    int profondeur = 0, profondeurMax = 0, tics = 0, sourires = 0;
    auto m = machine([&](ScriptEtapes& s) {
        ++tics;
        ++profondeur;
        profondeurMax = std::max(profondeurMax, profondeur);
        if (s.EtapeScript == 25) {
            ++sourires;
            s.Tic();  // a nested call is refused
            const uint32_t debut = plat::GetTickCount();
            while (plat::TicksSince(debut) < 1000) plat::DoEvents();
        }
        s.Suivante();
        --profondeur;
    });
    advance(1000);
    EXPECT_NEAR(tics, 20, 1);
    const int avant = tics;
    advance(2000);  // step 25 holds its tick for one second
    EXPECT_EQ(profondeurMax, 1);
    EXPECT_EQ(sourires, 1);
    EXPECT_LT(tics - avant, 30);
    EXPECT_GT(tics - avant, 15);
    EXPECT_GT(m->EtapeScript, 26);
}

// A script written as rows: a question, the wait for its click answer, the verdicts, a
// pause; the steps of no row are left to the window's code.
TEST_F(ScriptEtapesTest, RowsOfTheStepTableRunTheRepeatedKinds) {
    plat::Form f;
    auto* texte = f.addControl<plat::Label>("Label1");
    auto* visage = f.addControl<plat::PictureBox>("Picture2");
    M_Vrok2& v = Vrok();
    v.CouleurQuestion = QColor(0, 255, 255);
    v.CouleurBravo = QColor(0, 255, 0);
    v.CouleurErreur = QColor(255, 0, 0);
    const LigneEtape table[] = {
        {1, GenreEtape::Question, 0, 2, 116, CouleurTexte::Question, 2, -1, nullptr, 4, true},
        {2, GenreEtape::Reponse, 0, 3, 0, CouleurTexte::Inchangee, -1, -1, nullptr, 0, false, 5},
        {3, GenreEtape::Texte, 0, 6, 130, CouleurTexte::Bravo, -1, -1, "Bravo.wav"},
        {5, GenreEtape::Texte, 0, 6, 120, CouleurTexte::Erreur},
        {6, GenreEtape::Pause, 2},
    };
    int code = 0;
    auto m = machine([&](ScriptEtapes& s) {
        if (!s.JouerLigne(table, {texte, visage})) ++code;
    });
    struct Cas {
        int16_t gagnes;
        int16_t verdict;
        int texte;
        QColor couleur;
    };
    for (const Cas& c : {Cas{10, 3, 130, QColor(0, 255, 0)}, Cas{5, 5, 120, QColor(255, 0, 0)}}) {
        m->Aller(1);
        v.PointsEnJeu = 10;
        v.PointsGagnes = 7;
        m->Tic();
        EXPECT_EQ(m->EtapeScript, 2);
        EXPECT_EQ(v.QuestionEnCours, 4);
        EXPECT_EQ(v.PointsGagnes, 0);
        EXPECT_EQ(texte->Caption(), TexteLangue(116));
        EXPECT_EQ(texte->ForeColor(), v.CouleurQuestion);
        EXPECT_EQ(texte->Alignment(), 2);
        m->Tic();
        m->Tic();
        EXPECT_EQ(m->EtapeScript, 2);  // no answer yet
        v.PointsGagnes = c.gagnes;
        v.Suite = true;
        m->Tic();
        EXPECT_EQ(m->EtapeScript, c.verdict);
        EXPECT_FALSE(v.Suite);
        m->Tic();
        EXPECT_EQ(m->EtapeScript, 6);
        EXPECT_EQ(texte->ForeColor(), c.couleur);
        EXPECT_EQ(texte->Caption(), TexteLangue(c.texte));
        EXPECT_EQ(texte->Alignment(), 2);  // kept from the question
        EXPECT_EQ(ticsJusquaQuitter(*m, 6), 3);
        EXPECT_EQ(m->EtapeScript, 7);
    }
    EXPECT_EQ(sounds.count("Bravo.wav"), 1);
    EXPECT_EQ(code, 0);
    m->Tic();  // step 7 has no row
    EXPECT_EQ(code, 1);
}

// While a step waits for the trainee the machine rests between the ticks at which the
// guide's face changes: what the trainee sees, and when the script takes the answer, are
// the same as when it ticks all the time, for far fewer ticks.
TEST_F(ScriptEtapesTest, AWaitForTheTraineeRestsAndShowsTheSameAtTheSameTimes) {
    plat::Form f;
    auto* visage = f.addControl<plat::PictureBox>("Picture2");
    visage->Move(0, 0, 300, 300);
    M_Vrok2& v = Vrok();
    const int faces[] = {visages::Pensif, visages::Neutre, visages::Ferme, visages::Ouvert};
    for (int i = 0; i < 4; ++i) {
        QImage img(20, 20, QImage::Format_RGB32);
        img.fill(QColor(60 * i, 255 - 60 * i, 100));
        v.TabImages[static_cast<size_t>(faces[i])] = plat::Picture::FromImage(img);
    }
    const LigneEtape table[] = {{1, GenreEtape::Reponse, 0, 2, 0, CouleurTexte::Inchangee, -1, -1, nullptr, 0, false, 2}};
    struct Vu {
        std::vector<QRgb> visage;                     // every 10 ms
        std::vector<std::pair<uint32_t, int>> etapes;  // when the script changed step
        int tics = 0;
        bool operator==(const Vu& o) const { return visage == o.visage && etapes == o.etapes; }
    };
    auto derouler = [&](bool repos) {
        Vu vu;
        AnimVisage pensive = AnimPensive, clignement = AnimClignement;
        v.Suite = v.Valider = false;
        visage->Cls();
        auto m = machine([&](ScriptEtapes& s) {
            ++vu.tics;
            const int16_t n = s.EtapeScript;
            if (n == 0) s.Suivante();
            if (n == 2) {
                if (v.Valider)
                    s.Aller(3);
                else
                    s.AttendreStagiaire();
            }
            s.JouerLigne(table, {nullptr, visage});
            if (n == 1) pensive.Tic(*visage);
            if (n == 2) clignement.Tic(*visage);
        });
        if (repos)
            m->DefinirRepos(
                [&] { return m->EtapeScript == 1 ? pensive.TicsMuets() : clignement.TicsMuets(); },
                [&](int k) { (m->EtapeScript == 1 ? pensive : clignement).Avancer(k); });
        auto& pompe = plat::Pump::instance();
        for (uint32_t t : {5555u, 12345u}) pompe.scheduleIn(t, [] {});  // handlers that change nothing
        pompe.scheduleIn(7777, [&] { v.Suite = true; });
        pompe.scheduleIn(23456, [&] { v.Valider = true; });
        const uint32_t debut = plat::GetTickCount();
        int etape = -1;
        for (int i = 0; i < 2500; ++i) {
            advance(10);
            vu.visage.push_back(visage->Point(150, 150).rgb());
            if (m->EtapeScript != etape) vu.etapes.emplace_back(plat::TicksSince(debut), etape = m->EtapeScript);
        }
        return vu;
    };
    const Vu toujours = derouler(false);
    const Vu auRepos = derouler(true);
    EXPECT_TRUE(toujours == auRepos);
    ASSERT_EQ(toujours.etapes.size(), 4u);
    EXPECT_EQ(toujours.etapes[2].second, 2);
    EXPECT_EQ(toujours.etapes[3].second, 3);
    EXPECT_GT(std::set<QRgb>(toujours.visage.begin(), toujours.visage.end()).size(), 3u);  // the face moved
    EXPECT_LT(auRepos.tics * 4, toujours.tics);
}

}  // namespace
