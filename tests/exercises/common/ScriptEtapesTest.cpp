// The step machine: how many ticks a pause and a count last, where the count carries
// over, when the tail runs, the stop test, and that ticks never nest.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "exercises/common/FenetreExercice.h"
#include "exercises/common/Guide.h"
#include "exercises/common/ScriptEtapes.h"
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
        static constexpr void (FenetreLecon::*kActions[])() = {&FenetreLecon::Premiere, &FenetreLecon::Seconde};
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
    FenetreRangees f;
    plat::Label* texte = &f.LigneMessage();
    M_Vrok2& v = Vrok();
    v.CouleurQuestion = QColor(0, 255, 255);
    v.CouleurBravo = QColor(0, 255, 0);
    v.CouleurErreur = QColor(255, 0, 0);
    const Etape table[] = {
        lignes::Question(1, 2, 116, 2, 4, true),
        lignes::Reponse(2, 3, 5),
        {.numero = 3, .op = Op::Texte, .suivante = 6, .texte = 130, .son = "Bravo.wav", .couleur = CouleurTexte::Bravo},
        lignes::Texte(5, 6, 120, CouleurTexte::Erreur),
        lignes::Pause(6, 100),  // two ticks of 50 ms
    };
    int code = 0;
    auto m = machine([&](ScriptEtapes& s) {
        if (!s.JouerLigne(table, f)) ++code;
    });
    struct Cas {
        int16_t gagnes;
        int16_t verdict;
        int texte;
        QColor couleur;
    };
    for (const Cas& c : {Cas{10, 3, 130, QColor(0, 255, 0)}, Cas{5, 5, 120, QColor(255, 0, 0)}}) {
        m->Aller(1);
        f.points().enJeu = 10;
        f.points().gagnes = 7;
        m->Tic();
        EXPECT_EQ(m->EtapeScript, 2);
        EXPECT_EQ(v.QuestionEnCours, 4);
        EXPECT_EQ(f.points().gagnes, 0);
        EXPECT_EQ(texte->Caption(), TexteLangue(116));
        EXPECT_EQ(texte->ForeColor(), v.CouleurQuestion);
        EXPECT_EQ(texte->Alignment(), 2);
        m->Tic();
        m->Tic();
        EXPECT_EQ(m->EtapeScript, 2);  // no answer yet
        f.points().gagnes = c.gagnes;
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

// A row's durations are milliseconds whatever the machine's interval: the study's 50 ms
// ticks and the wiring exercise's second count the same time for the same row.
TEST_F(ScriptEtapesTest, ARowsDurationIsMillisecondsAtAnyInterval) {
    FenetreRangees f;
    const Etape table[] = {
        lignes::Pause(1, 2000),
        lignes::Compte(2, 1000, 5),
        lignes::Masquer(5, 0, 3000),
        {.numero = 6, .op = Op::Texte, .duree = 1000, .suivante = 9, .texte = 130},
    };
    for (int intervalle : {50, 1000}) {
        auto m = machine([&](ScriptEtapes& s) { s.JouerLigne(table, f); }, true, intervalle);
        const int tics = 1000 / intervalle;
        struct Cas {
            int16_t etape, apres;
            int secondes;
        };
        // A pause or count of d ms: the ticks that count, and the one that goes on.
        for (const Cas& c : {Cas{1, 2, 2}, Cas{2, 5, 1}, Cas{5, 6, 3}, Cas{6, 9, 1}}) {
            m->Aller(c.etape);
            EXPECT_EQ(ticsJusquaQuitter(*m, c.etape), c.secondes * tics + 1) << intervalle << " ms, step " << c.etape;
            EXPECT_EQ(m->EtapeScript, c.apres);
        }
    }
}

// The step machine reads the rows a linear lesson reads: pictures, animations, a control
// shown again, the window's own steps (which move the script on themselves) and the end,
// which stops the machine in the tick that hands over.
TEST_F(ScriptEtapesTest, TheStepMachineReadsEveryRowKind) {
    struct FenetreNotee : FenetreRangees {
        FenetreNotee() {
            static constexpr void (FenetreNotee::*kActions[])() = {&FenetreNotee::Propre};
            DefinirActions(kActions);
        }
        void MontrerImage(const Etape& e) override { faits.push_back("image " + std::to_string(e.cible)); }
        void MontrerAnimation(const Etape& e) override { faits.push_back("animation " + std::to_string(e.cible)); }
        void Montrer(int n) override { faits.push_back("montrer " + std::to_string(n)); }
        void Propre() {
            faits.push_back("action");
            if (machine) machine->Aller(7);
        }
        std::vector<std::string> faits;
        ScriptEtapes* machine = nullptr;
    } f;
    const Etape table[] = {
        {.numero = 1, .op = Op::Image, .cible = 3, .fichier = "CX_cochez.gif"},
        {.numero = 2, .op = Op::Animation, .suivante = 5, .cible = 4},
        {.numero = 5, .op = Op::Montrer, .cible = 2},
        lignes::Action(6, 0),
        lignes::Fin(7),
    };
    auto m = machine([&](ScriptEtapes& s) { s.JouerLigne(table, f); });
    f.machine = m.get();
    m->Aller(1);
    std::vector<int16_t> etapes;
    for (int i = 0; i < 4; ++i) {
        m->Tic();
        etapes.push_back(m->EtapeScript);
    }
    EXPECT_EQ(etapes, (std::vector<int16_t>{2, 5, 6, 7}));
    EXPECT_EQ(f.faits, (std::vector<std::string>{"image 3", "animation 4", "montrer 2", "action"}));
    EXPECT_TRUE(timer.Enabled());
    const int queuesAvant = queues;
    m->Tic();  // the end
    EXPECT_EQ(queues, queuesAvant) << "the end ends the tick";
    EXPECT_FALSE(timer.Enabled());
    EXPECT_EQ(m->EtapeScript, 8);
    m->Tic();  // a tick that still comes finds no step
    EXPECT_EQ(m->EtapeScript, 8);
}

// While a step waits for the trainee the machine rests between the ticks at which the
// guide's face changes: what the trainee sees, and when the script takes the answer, are
// the same as when it ticks all the time, for far fewer ticks.
TEST_F(ScriptEtapesTest, AWaitForTheTraineeRestsAndShowsTheSameAtTheSameTimes) {
    FenetreRangees f;
    plat::PictureBox* visage = f.FaceGuide();
    visage->Move(0, 0, 300, 300);
    M_Vrok2& v = Vrok();
    const int faces[] = {visages::Pensif, visages::Neutre, visages::Ferme, visages::Ouvert};
    for (int i = 0; i < 4; ++i) {
        QImage img(20, 20, QImage::Format_RGB32);
        img.fill(QColor(60 * i, 255 - 60 * i, 100));
        v.TabImages[static_cast<size_t>(faces[i])] = plat::Picture::FromImage(img);
    }
    const Etape table[] = {lignes::Reponse(1, 2, 2)};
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
            s.JouerLigne(table, f);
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

// The answer boxes and VALIDER as rows: the boxes posed, a VALIDER with nothing ticked asked
// again, then the verdict by the points ticked, scored, a wrong answer offering its page; an
// all-or-nothing question keeps the stake or nothing.
TEST_F(ScriptEtapesTest, AnswerBoxRowsPoseTheBoxesAndTheVerdictTakesValider) {
    FenetreCases f;
    M_Vrok2& v = Vrok();
    const Etape table[] = {
        lignes::Cases(1, 148, 149, 150, 151),
        {.numero = 2, .op = Op::Verdict, .suivante = 10, .siFaux = 20, .siVide = 1, .texte = 153, .texteFaux = 152,
         .fichier = "CX_Inf1.rtf", .masque = 4},
        {.numero = 3, .op = Op::Verdict, .suivante = 10, .texte = 153, .texteFaux = 157, .toutOuRien = true},
    };
    auto m = machine([&](ScriptEtapes& s) { s.JouerLigne(table, f); });
    struct Cas {
        int16_t etape;
        plat::CheckBox* coche;  // nullptr: nothing ticked
        int16_t apres;
        int texte;
        int16_t gagnes;
    };
    const Cas cas[] = {
        {2, nullptr, 1, 223, 0},   // asked again from the boxes
        {2, f.Check1, 10, 153, 10},
        {2, f.Check2, 20, 152, -5},
        {3, f.Check2, 10, 157, 0},  // all or nothing: the half taken off is not kept
    };
    for (const Cas& c : cas) {
        f.points().enJeu = 10;
        f.CacherReponses();  // unticking gives back what the last answer moved
        f.points().gagnes = 0;
        v.FichierInfo.clear();
        m->Aller(1);
        m->Tic();
        ASSERT_EQ(m->EtapeScript, 2);
        EXPECT_TRUE(f.Check1->Visible());
        EXPECT_EQ(f.Check1->Caption(), TexteLangue(148));
        EXPECT_EQ(f.Check4->Caption(), TexteLangue(151));
        m->Aller(c.etape);
        if (c.coche) c.coche->setValue(1);
        m->Tic();
        EXPECT_EQ(m->EtapeScript, c.etape) << "VALIDER not pressed yet";
        v.Valider = true;
        const int queuesAvant = queues;
        m->Tic();
        EXPECT_FALSE(v.Valider);
        EXPECT_EQ(m->EtapeScript, c.apres);
        EXPECT_EQ(f.LigneMessage().Caption(), TexteLangue(c.texte));
        EXPECT_EQ(f.points().gagnes, c.gagnes);
        EXPECT_EQ(queues, c.coche ? queuesAvant + 1 : queuesAvant) << "a refused answer ends the tick";
        EXPECT_EQ(v.FichierInfo, c.apres == 20 ? QStringLiteral("CX_Inf1.rtf") : QString());
    }
    EXPECT_EQ(f.verdicts, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(f.masques, 4u);
}

// A linear lesson's rows run in order with real pauses; a jump goes on at the row it names;
// Arret in a pause ends the lesson there.
TEST_F(ScriptEtapesTest, ALinearLessonRunsItsRowsWithRealPausesAndJumps) {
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

// The window's own steps run where their rows stand; a jump with a test loops while the
// test holds; the answer boxes and VALIDER run in a linear lesson as in the step machine:
// nothing ticked asks again, then the verdict, scored, and the lesson goes on at the
// verdict's row.
TEST_F(ScriptEtapesTest, ALinearLessonRunsActionsLoopsAndTheAnswerBoxes) {
    FenetreCases f;
    M_Vrok2& v = Vrok();
    const Etape lecon[] = {
        {.numero = 1, .op = Op::Action, .cible = 0}, {.op = Op::Action, .cible = 1},
        {.op = Op::Saut, .suivante = 1, .cible = 1},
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

// The one wait of the windows: it ends when its condition holds, or on Arret, and says which.
TEST_F(ScriptEtapesTest, AttendreEndsOnItsConditionOrOnArret) {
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
