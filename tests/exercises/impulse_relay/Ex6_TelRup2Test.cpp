// The impulse-relay wiring driven as a trainee would: the frame opens it, the script
// runs in virtual time, the trainee clicks terminals, breakers, push buttons and the
// tool bar.
#include <QTextBrowser>

#include <functional>

#include "exercises/impulse_relay/Ex6_TelRup2.h"
#include "exercises/impulse_relay/Planche.h"
#include "Lecon.h"
#include "shell/CX_Danger.h"
#include "shell/CX_Info.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/Fiches.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Sequenceur.h"
#include "shell/VerrouMenu.h"
#include "support/Inscription.h"

using impulse_relay::Ex6_TelRup2;

using namespace shell;

namespace {

class Ex6Test : public LeconTest {
protected:
    void SetUp() override {
        LeconTest::SetUp();
        EnregistrerFenetreExercice(6, FenetreDe<Ex6_TelRup2>());
    }
    void preparerEvaluation() {
        FichePilote p;
        p.ModeEvaluation = true;
        FicheUtilisateur f;
        f.Code = QStringLiteral("XYZ");
        f.Nom = QStringLiteral("MARTIN");
        f.EtapeParcours = 6;
        Vrok().Pilote = test::EcrireInscription(*this, 3, p, f);
        Vrok().Utilisateur = f;
    }


    void ouvrir() {
        Demande(6) = true;
        Vrok().Utilisateur.EtapeParcours = 6;
        veiller();
        plat::Default<Cablotrix>().Show();
    }
    Ex6_TelRup2* w() { return plat::Existing<Ex6_TelRup2>(); }
    bool cablage() { return w() && w()->IsLoaded() && w()->Picture1->isEnabled(); }
    void paire(int a, int b) {
        click(QStringLiteral("Image%1").arg(a));
        click(QStringLiteral("Image%1").arg(b));
    }
    const FicheUtilisateur& u() { return Vrok().Utilisateur; }
};

constexpr std::pair<int, int> kInstallation[] = {{1, 8},   {11, 1},  {2, 5},   {3, 6},   {10, 3},  {3, 13},  {7, 9},
                                                 {12, 7},  {2, 14},  {16, 2},  {2, 18},  {4, 15},  {17, 4},  {4, 19}};

TEST_F(Ex6Test, ATraineeWiresTestsAndFinishes) {
    preparerEvaluation();
    int16_t maxAvant = 0;
    QColor trace;
    puis([&] { return cablage(); }, [&] {
        // Both breakers closed: the supply terminals are live.
        click(QStringLiteral("Image5"));
        click(QStringLiteral("Image2"));
        EXPECT_EQ(w()->cablage().enAttente(), 0);  // the danger drops the pending terminal
        EXPECT_TRUE(sounds.contains("Cri.wav"));
        EXPECT_FALSE(plat::IsLoaded<CX_Danger>());
        EXPECT_EQ(w()->Label1->Caption(), TexteLangue(170));
        click(QStringLiteral("Image21"));  // the board breaker opened
        EXPECT_FALSE(w()->installation.DisjoncteurTableauFerme);
        // A short circuit: a miss shown, nothing at stake added.
        maxAvant = u().MaxTel;
        paire(1, 3);
        EXPECT_TRUE(sounds.contains("Explosion.wav"));
        EXPECT_EQ(w()->Label1->Caption(), TexteLangue(161));
        EXPECT_EQ(u().MaxTel, maxAvant);
        // A wrong pair opens its page and counts a miss.
        paire(6, 16);
        EXPECT_EQ(Vrok().FichierInfo, "CX_Inf20.rtf");
        EXPECT_TRUE(plat::IsLoaded<CX_Info>());
        EXPECT_EQ(u().MaxTel, maxAvant + 10);
        // The installation, in both click orders; one conductor refused on the way.
        for (auto [a, b] : kInstallation) {
            paire(a, b);
            if (a == 3 && b == 6) {
                paire(6, 3);
                EXPECT_EQ(w()->Label1->Caption(), TexteLangue(163));
                EXPECT_TRUE(sounds.contains("Reflechir.wav"));
            }
        }
        trace = w()->Picture1->Point(impulse_relay::Centre(1).x() + 700, impulse_relay::Centre(1).y());
    });
    puis([&] { return w() && w()->Image[26]->isEnabled(); }, [&] {
        EXPECT_EQ(w()->Label1->Caption(), TexteLangue(295));
        click(QStringLiteral("Image21"));  // power back
        mouseDown(QStringLiteral("Image27"), 10, 10);
        EXPECT_FALSE(w()->Image[22]->picture().isNull());
        EXPECT_FALSE(w()->Image[24]->picture().isNull());
        mouseUp(QStringLiteral("Image27"), 10, 10);
        mouseDown(QStringLiteral("Image28"), 10, 10);
        EXPECT_TRUE(w()->Image[23]->picture().isNull());
        mouseUp(QStringLiteral("Image28"), 10, 10);
        click(QStringLiteral("B_OK"));
    });
    ouvrir();
    ASSERT_EQ(prochain, gestes.size());
    EXPECT_EQ(trace, QColor(16, 188, 16));  // the earth conductor drawn in green along its route
    EXPECT_FALSE(plat::IsLoaded<Ex6_TelRup2>());
    EXPECT_EQ(u().PointsTel, 140);
    EXPECT_EQ(u().MaxTel, 140 + 20);  // the page and the refusal
    EXPECT_TRUE(u().Ex6Fait);
    EXPECT_EQ(u().DerniereQuestionTel, 37);
    const FicheUtilisateur disque = test::FicheDuGroupe(3);
    EXPECT_TRUE(disque.Ex6Fait);
    EXPECT_EQ(disque.PointsTel, 140);
    EXPECT_EQ(disque.EtapeParcours, 7);
    EXPECT_EQ(disque.DerniereQuestionTel, 37);
}

TEST_F(Ex6Test, ContinueBeforeTheEndAsksToFinishAndTheLastWireEndsTheWait) {
    puis([&] { return cablage() && w()->B_OK->isVisible(); }, [&] {
        click(QStringLiteral("Image20"));  // power off at the subscriber breaker
        for (size_t i = 0; i + 1 < std::size(kInstallation); ++i) paire(kInstallation[i].first, kInstallation[i].second);
        click(QStringLiteral("B_OK"));
    });
    puis([&] { return w()->Label1->isVisible() && w()->Label1->Caption() == TexteLangue(294); }, [&] {
        EXPECT_FALSE(w()->B_OK->isVisible());
        // Without a click on the button, the 14th conductor ends the wiring.
        paire(kInstallation[13].first, kInstallation[13].second);
    });
    puis([&] { return w()->Label3->isVisible() && w()->Label3->Caption() == TexteLangue(297); }, [&] {
        EXPECT_EQ(Vrok().QuestionEnCours, 37);
        answerNextBox(plat::vbYes);
        click(QStringLiteral("FERMER"));
    });
    ouvrir();
    ASSERT_EQ(prochain, gestes.size());
    EXPECT_FALSE(u().Ex6Fait);  // closed during the test: offered again
}

TEST_F(Ex6Test, ClosingDuringARefusalLeavesTheScoreAndTheDangerPictureAlone) {
    int16_t maxTel = 0;
    puis([&] { return cablage(); }, [&] {
        click(QStringLiteral("Image21"));
        paire(2, 5);
        maxTel = u().MaxTel;
        at(1000, [&] {
            answerNextBox(plat::vbYes);
            click(QStringLiteral("FERMER"));
        });
        paire(2, 5);  // refused: FERMER comes during its 3.8 s pause
        EXPECT_EQ(u().MaxTel, maxTel + 10);
    });
    ouvrir();
    ASSERT_EQ(prochain, gestes.size());
    EXPECT_FALSE(plat::IsLoaded<Ex6_TelRup2>());
    EXPECT_FALSE(Charge(6));
}

TEST_F(Ex6Test, ClosingDuringTheDangerTakesThePictureAway) {
    puis([&] { return cablage(); }, [&] {
        at(600, [&] {
            EXPECT_TRUE(plat::IsLoaded<CX_Danger>());
            answerNextBox(plat::vbYes);
            click(QStringLiteral("FERMER"));
        });
        click(QStringLiteral("Image1"));
    });
    ouvrir();
    ASSERT_EQ(prochain, gestes.size());
    EXPECT_FALSE(plat::IsLoaded<CX_Danger>());
}

// With both breakers closed, the terminals the conductors laid join to the phase are as
// live as the junction box's: touched first or second, they are the danger, and nothing
// is laid or scored; a terminal the phase does not reach is wired as usual.
TEST_F(Ex6Test, EveryTerminalThePhaseReachesIsLive) {
    struct Cas {
        int premiere, seconde;
        bool danger;
    };
    const Cas cas[] = {
        {7, 5, true},    // the contact's input, fed by 2-5
        {15, 14, true},  // the button's terminal fed by 2-14
        {14, 2, true},   // touched first, then the box
        {7, 9, false},   // the contact open: its output is dead
        {15, 4, false},  // the button open: its other terminal is dead
    };
    puis([&] { return cablage(); }, [&] {
        impulse_relay::Installation& i = w()->installation;
        click(QStringLiteral("Image20"));  // power off at the subscriber breaker
        paire(2, 5);
        paire(2, 14);
        click(QStringLiteral("Image20"));  // and back
        ASSERT_TRUE(i.SousTension());
        for (const Cas& c : cas) {
            SCOPED_TRACE(testing::Message() << c.premiere << " then " << c.seconde);
            const int16_t max0 = u().MaxTel, pts0 = u().PointsTel;
            const int laids = i.regles.nbPoses();
            sounds.clear();
            bool vu = false;
            at(600, [&] { vu = plat::IsLoaded<CX_Danger>(); });
            paire(c.premiere, c.seconde);
            advance(700);
            EXPECT_EQ(vu, c.danger);
            EXPECT_EQ(sounds.contains("Cri.wav"), c.danger);
            EXPECT_EQ(i.regles.nbPoses(), laids + (c.danger ? 0 : 1));
            EXPECT_EQ(u().MaxTel, max0 + (c.danger ? 0 : 10));
            EXPECT_EQ(u().PointsTel, pts0 + (c.danger ? 0 : 10));
            if (c.danger) {
                EXPECT_EQ(w()->Label1->Caption(), QStringLiteral("Coupez le courant"));
                EXPECT_EQ(w()->cablage().enAttente(), 0);
            }
            runUntil([] { return !plat::IsLoaded<CX_Danger>(); }, 8000);
        }
        EXPECT_FALSE(i.relais.ContactFerme());
        answerNextBox(plat::vbYes);
        click(QStringLiteral("FERMER"));
    });
    ouvrir();
    ASSERT_EQ(prochain, gestes.size());
}

TEST_F(Ex6Test, ThePhaseStraightToALampOrTheCoilOpensPageElevenWhichFitsItsWindow) {
    puis([&] { return cablage(); }, [&] {
        click(QStringLiteral("Image20"));  // power off at the subscriber breaker
        for (int recepteur : {9, 4}) {
            paire(2, recepteur);
            EXPECT_EQ(Vrok().FichierInfo, "CX_Inf11.rtf");
            ASSERT_TRUE(plat::IsLoaded<CX_Info>());
            // The whole page shows in its window: nothing to scroll.
            const QTextBrowser& page = *plat::Default<CX_Info>().RichTextBox1;
            EXPECT_FALSE(page.toPlainText().isEmpty());
            EXPECT_LE(page.document()->size().height(), page.viewport()->height());
        }
        answerNextBox(plat::vbYes);
        click(QStringLiteral("FERMER"));
    });
    ouvrir();
    ASSERT_EQ(prochain, gestes.size());
}

}  // namespace
