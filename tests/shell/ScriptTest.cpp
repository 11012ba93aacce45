// The mechanisms of the lesson scripts: pauses, waits, stacked texts, and the stop.
#include <QTest>

#include "BouchonsExercices.h"
#include "QuestionTenue.h"

using namespace shell;

using namespace bouchons;

class ScriptTest : public FixtureCadre {};

TEST_F(ScriptTest, PauseLastsItsTimeAndTheStopEndsTheScript) {
    ouvrirSur(1);
    const uint32_t debut = plat::GetTickCount();
    Temporiser(800);
    EXPECT_GE(plat::TicksSince(debut), 800u);
    EXPECT_LE(plat::TicksSince(debut), 820u);

    // Stop during a pause of 8000 ms: the script ends within one pass.
    int apres = 0;
    at(3000, [] { Vrok().Arret = true; });
    const uint32_t t0 = plat::GetTickCount();
    const bool fini = ExecuterScript([&] {
        Temporiser(8000);
        ++apres;
    });
    EXPECT_FALSE(fini);
    EXPECT_EQ(apres, 0);
    EXPECT_LE(plat::TicksSince(t0), 3020u);
    // A pause begun while stopped ends at once.
    EXPECT_THROW(Temporiser(500), ArretScript);
    // The routines' own pauses end early too, but do not end anything.
    EXPECT_FALSE(Patienter(500));
}

TEST_F(ScriptTest, PauseAcrossTheWrapOfTheTickCount) {
    clock.setTick(0xFFFFFF00u);
    const uint32_t debut = plat::GetTickCount();
    Temporiser(1000);
    EXPECT_GE(plat::TicksSince(debut), 1000u);
    EXPECT_LE(plat::TicksSince(debut), 1020u);
    EXPECT_TRUE(Patienter(300));
}

TEST_F(ScriptTest, TextsStackUnderEachOther) {
    ouvrirSur(1);
    Bouchon& w = *fenetre(1);
    w.Label1->setForeColor(QColor(255, 255, 0));
    EmpilerTexte(*w.Label1, 160);
    EXPECT_EQ(w.Label1->Top(), 1800);  // the first text of a page keeps its place
    EXPECT_EQ(w.Label1->Caption(), TexteLangue(160));
    EXPECT_TRUE(w.Label1->Visible());
    EXPECT_EQ(w.Label1->ForeColor(), QColor(255, 255, 0));

    // A long text wraps; the next one starts 100 twips under its bottom.
    EmpilerTexte(*w.Label2, 264, w.Label1, QColor(0, 255, 255), 2);
    EmpilerTexte(*w.Label1, 241, w.Label2);
    EXPECT_NEAR(w.Label1->Top(), w.Label2->Top() + w.Label2->Height() + 100, 15);  // to the pixel
    EXPECT_GT(w.Label2->Height(), 300);  // wrapped
    EXPECT_EQ(w.Label2->ForeColor(), QColor(0, 255, 255));
    EXPECT_EQ(w.Label2->Alignment(), 2);
    EXPECT_EQ(w.Label1->ForeColor(), QColor(255, 255, 0));  // its earlier colour stays
}

TEST_F(ScriptTest, WaitShowsTheContinueButtonUnderTheLastText) {
    bool pendant = false;
    lecons[3] = [&] {
        Bouchon& w = *fenetre(3);
        EmpilerTexte(*w.Label1, 184);
        AttendreSuite(*w.Label1, *w.B_OK);
    };
    at(100, [&] {
        Bouchon& w = *fenetre(3);
        pendant = Vrok().AnimationActive;
        EXPECT_TRUE(w.B_OK->Visible());
        EXPECT_NEAR(w.B_OK->Left(), w.Label1->Left() + w.Label1->Width() - w.B_OK->Width() - 100, 15);
        EXPECT_NEAR(w.B_OK->Top(), w.Label1->Top() + w.Label1->Height() + 100, 15);
        EXPECT_TRUE(bouton("SUITE")->isEnabled());
        click("SUITE");
    });
    ouvrirSur(3);
    EXPECT_TRUE(pendant);
    EXPECT_EQ(compteurs[3].scriptsFinis, 1);
    EXPECT_FALSE(Vrok().AnimationActive);
    EXPECT_FALSE(Vrok().Suite);
    EXPECT_FALSE(fenetre(3)->B_OK->Visible());

    // A press made before the wait begins ends it at once.
    Vrok().Suite = true;
    EXPECT_NO_THROW(AttendreSuite(*fenetre(3)->Label1, *fenetre(3)->B_OK));
    EXPECT_FALSE(Vrok().Suite);
}

TEST_F(ScriptTest, CloseDuringAWaitEndsTheLesson) {
    int apres = 0;
    lecons[3] = [&] {
        Bouchon& w = *fenetre(3);
        EmpilerTexte(*w.Label1, 184);
        AttendreSuite(*w.Label1, *w.B_OK);
        ++apres;
        FinExercice(3);
    };
    at(100, [&] {
        answerNextBox(plat::vbYes);
        click("FERMER");
    });
    ouvrirSur(3);
    EXPECT_EQ(apres, 0);
    EXPECT_EQ(compteurs[3].scripts, 1);
    EXPECT_EQ(compteurs[3].scriptsFinis, 0);
    EXPECT_FALSE(Vrok().Utilisateur.Ex3Fait);
    EXPECT_EQ(compteurs[4].crees, 0);
}

TEST_F(ScriptTest, APressLeftFromAnEarlierExerciseSkipsNoWaitOfTheNext) {
    // A press left over (however it came); the lesson ends and the next one opens with a
    // wait, which must wait for the trainee.
    int suivanteAttend = 0;
    lecons[3] = [] {
        Temporiser(1000);
        FinExercice(3);
    };
    lecons[4] = [&] {
        Bouchon& w = *fenetre(4);
        EmpilerTexte(*w.Label1, 228);
        suivanteAttend = 1;
        AttendreSuite(*w.Label1, *w.B_OK);
        suivanteAttend = 2;
    };
    at(100, [&] {
        answerNextBox(plat::vbNo);
        click("FERMER");
        // "Non" enables nothing that nothing waits for.
        EXPECT_FALSE(bouton("SUITE")->isEnabled());
        Vrok().Suite = true;
    });
    at(2000, [&] {
        EXPECT_EQ(suivanteAttend, 1);
        click("B_OK");
    });
    Vrok().QuestionEnCours = 14;
    ouvrirSur(3);
    EXPECT_EQ(suivanteAttend, 2);
    EXPECT_EQ(compteurs[4].scriptsFinis, 1);
}

// A wait that FERMER ends, or a press or an animation left from before, is not carried
// into the next window: it opens with the continue state clear.
TEST_F(ScriptTest, AWindowOpensWithTheContinueStateClear) {
    struct Etat {
        bool suite, valider, animation, boutonSuite, boutonValider;
        bool operator==(const Etat&) const = default;
    };
    auto lire = [this] {
        const M_Vrok2& v = Vrok();
        return Etat{v.Suite, v.Valider, v.AnimationActive, bouton("SUITE")->isEnabled(),
                    bouton("VALIDER")->isEnabled()};
    };
    Etat auDebut{true, true, true, true, true};
    lecons[3] = [&] {
        Bouchon& w = *fenetre(3);
        EmpilerTexte(*w.Label1, 184);
        AttendreSuite(*w.Label1, *w.B_OK);
    };
    lecons[4] = [&] { auDebut = lire(); };
    at(100, [&] {
        EXPECT_TRUE(Vrok().AnimationActive);
        answerNextBox(plat::vbYes);
        click("FERMER");
    });
    ouvrirSur(3);
    EXPECT_FALSE(Vrok().AnimationActive);
    EXPECT_FALSE(Vrok().Suite);
    // Left set however it came, then a window opens.
    Vrok().Arret = false;
    Vrok().Suite = Vrok().Valider = Vrok().AnimationActive = true;
    Cablotrix& c = ouvrirSur(4);
    (void)c;
    EXPECT_EQ(auDebut, (Etat{false, false, false, false, false}));
}

namespace {
// A window whose every handler pauses: with the stop set, the pause ends the handler.
class FenetreQuiPatiente : public plat::Form {
public:
    FenetreQuiPatiente() {
        setObjectName(QStringLiteral("FenetreQuiPatiente"));
        B_Pause = addControl<plat::CommandButton>(QStringLiteral("B_Pause"));
        B_Pause->Move(0, 0, 1000, 400);
        B_Pause->Click = [this] { pause(); };
        auto* menu = new plat::Menu(this, QStringLiteral("M_Pause"), QStringLiteral("Pause"));
        menu->Click = [this] { pause(); };
        Timer1 = addTimer(QStringLiteral("Timer1"), 100, false);
        Timer1->onTimer = [this] {
            ++ticks;
            pause();
        };
        Move(0, 0, 6000, 4000);
    }
    void Form_Click() override { pause(); }
    void pause() {
        ++debuts;
        Temporiser(1000);
        ++apres;  // never reached once stopped
    }
    plat::CommandButton* B_Pause;
    plat::Timer* Timer1;
    int debuts = 0, apres = 0, ticks = 0;
};
}  // namespace

TEST_F(ScriptTest, AStopOutsideAScriptEndsTheHandlerNotTheEventDispatch) {
    // A handler that pauses while FERMER's stop is set, run by Qt's event dispatch: the
    // stop ends that handler there, and the program goes on.
    struct Cas {
        const char* quoi;
        std::function<void(test::AppTest&, FenetreQuiPatiente&)> declencher;
    };
    const Cas cas[] = {
        {"a button's click", [](test::AppTest& t, FenetreQuiPatiente&) { t.click("B_Pause"); }},
        {"a menu entry", [](test::AppTest& t, FenetreQuiPatiente&) { t.chooseMenu("M_Pause"); }},
        {"a click on the window",
         [](test::AppTest&, FenetreQuiPatiente& f) {
             QTest::mouseClick(&f, Qt::LeftButton, {}, QPoint(300, 200));
         }},
        {"a timer's tick",
         [](test::AppTest& t, FenetreQuiPatiente& f) {
             f.Timer1->setEnabled(true);
             t.advance(250);  // two ticks: a stopped tick leaves its timer ticking
             f.Timer1->setEnabled(false);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        auto& f = plat::Default<FenetreQuiPatiente>();
        f.Show();
        Vrok().Arret = true;
        EXPECT_NO_THROW(c.declencher(*this, f));
        EXPECT_GE(f.debuts, 1);
        EXPECT_EQ(f.apres, 0);
        EXPECT_NO_THROW(advance(100));
        EXPECT_TRUE(f.IsLoaded());
        if (f.ticks) { EXPECT_EQ(f.ticks, 2); }
        f.Unload();
        Vrok().Arret = false;
    }
}

// FERMER pressed while a lesson pauses or waits; while its question is open a window's
// timer starts a wait of its own (a routine's pause like the guide's blink, a wait for the
// trainee, a script's pause). Oui ends them all at once: the frame goes within the second,
// the lesson runs nothing more, and no second question opens.
TEST_F(ScriptTest, OuiEndsEveryWaitAtOnceEvenOneATimerStartedUnderTheQuestion) {
    const std::function<void()> attentes[] = {
        [] { Patienter(5000); },
        [] { Attendre([] { return false; }); },
        [] { ExecuterScript([] { Temporiser(5000); }); },
    };
    const std::function<void()> lecons3[] = {
        [] { Temporiser(60000); },
        [] { AttendreSuite(*fenetre(3)->Label1, *fenetre(3)->B_OK); },
    };
    test::QuestionTenue question;
    plat::setMsgBoxService(&question);
    for (size_t a = 0; a < std::size(attentes); ++a) {
        for (size_t l = 0; l < std::size(lecons3); ++l) {
            SCOPED_TRACE(::testing::Message() << "wait " << a << ", lesson " << l);
            propre();
            bouchons::enregistrer();
            question.posees = 0;
            question.reflexion = 700;
            int apres = 0;
            bool lancee = false;
            lecons[3] = [&] {
                lecons3[l]();
                ++apres;
            };
            const uint32_t debut = plat::GetTickCount();
            at(10, [&] {
                fenetre(3)->Timer1->onTimer = [&lancee, &attente = attentes[a], debut] {
                    if (lancee || plat::TicksSince(debut) < 1000) return;
                    lancee = true;
                    attente();
                };
            });
            at(800, [&] { click("FERMER"); });
            at(1800, [&] {
                if (canClick("FERMER")) click("FERMER");
            });
            ouvrirSur(3);
            EXPECT_TRUE(runUntil([] { return CadreOuvert() == nullptr; }, 20000));
            const uint32_t ferme = plat::GetTickCount();
            EXPECT_EQ(question.repondueA - debut, 1500u);
            EXPECT_LE(ferme - question.repondueA, 1000u);
            EXPECT_EQ(question.posees, 1);
            EXPECT_EQ(apres, 0);
            advance(2000);  // the second press comes and finds nothing
            EXPECT_EQ(question.posees, 1);
        }
    }
    plat::setMsgBoxService(nullptr);
}
