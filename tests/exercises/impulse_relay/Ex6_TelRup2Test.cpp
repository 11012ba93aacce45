// The impulse-relay wiring driven as a trainee would: the frame opens it, the script
// runs in virtual time, the trainee clicks terminals, breakers, push buttons and the
// tool bar.
#include <QTextBrowser>

#include <bit>
#include <functional>
#include <set>

#include "exercises/common/Cablage.h"
#include "exercises/common/ReponsesSuccessives.h"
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
#include "resources/StringTable.h"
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
        PrendreUtilisateur(f);  // as the sign-in read him
    }


    void ouvrir() {
        Demande(6) = true;
        Vrok().Utilisateur.EtapeParcours = 6;
        veiller();
        plat::Default<Cablotrix>().Show();
    }
    Ex6_TelRup2* w() { return plat::Existing<Ex6_TelRup2>(); }
    // A device's picture over the drawing (Image20 ...), found by its name.
    const plat::Image* image(int n) {
        return dynamic_cast<const plat::Image*>(plat::FindControl(w(), QStringLiteral("Image%1").arg(n)));
    }
    bool montre(int n) {
        const plat::Image* im = image(n);
        EXPECT_NE(im, nullptr) << "Image" << n;
        return im && !im->picture().isNull();
    }
    bool cablage() { return w() && w()->IsLoaded() && w()->Picture1->isEnabled(); }
    // FERMER, confirmed: the lesson ends where it is.
    void fermer() {
        answerNextBox(plat::vbYes);
        click(QStringLiteral("FERMER"));
    }
    // The window opened and its lesson run; every action listed came.
    void jouer() {
        ouvrir();
        ASSERT_EQ(prochain, gestes.size());
    }
    // Two terminals clicked, the answer followed on the clock to its end.
    void paire(int a, int b) {
        click(QStringLiteral("Image%1").arg(a));
        finRetour();
        click(QStringLiteral("Image%1").arg(b));
        finRetour();
    }
    void finRetour() {
        EXPECT_TRUE(runUntil([] {
            auto* f = plat::Existing<Ex6_TelRup2>();
            return !f || !f->IsLoaded() || !f->cablage().enCours();
        }));
    }
    const FicheUtilisateur& u() { return Vrok().Utilisateur; }
};

constexpr std::pair<int, int> kInstallation[] = {{1, 8},   {11, 1},  {2, 5},   {3, 6},   {10, 3},  {3, 13},  {7, 9},
                                                 {12, 7},  {2, 14},  {16, 2},  {2, 18},  {4, 15},  {17, 4},  {4, 19}};

TEST_F(Ex6Test, ATraineeWiresTestsAndFinishes) {
    preparerEvaluation();
    int16_t maxAvant = 0;
    std::set<QRgb> traces;
    puis([&] { return cablage(); }, [&] {
        // Both breakers closed: the supply terminals are live.
        click(QStringLiteral("Image5"));
        click(QStringLiteral("Image2"));
        finRetour();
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
        EXPECT_EQ(Vrok().PageAide.fichier, "CX_Inf20.rtf");
        EXPECT_TRUE(plat::IsLoaded<CX_Info>());
        EXPECT_EQ(u().MaxTel, maxAvant + 10);
        // The installation, in both click orders; one conductor refused on the way.
        for (auto [a, b] : kInstallation) {
            paire(a, b);
            if (a == 3 && b == 6) {
                click(QStringLiteral("Image6"));
                click(QStringLiteral("Image3"));
                EXPECT_EQ(w()->Label1->Caption(), TexteLangue(163));
                finRetour();
                EXPECT_TRUE(sounds.contains("Reflechir.wav"));
            }
        }
        // The earth conductor 1-8 along its route, a stretch of its top run.
        for (int dx = 600; dx <= 800; dx += 15)
            traces.insert(w()->Picture1->Point(impulse_relay::Centre(1).x() + dx, impulse_relay::Centre(1).y() + 30).rgb());
    });
    puis([&] { return w() && w()->Image[26]->isEnabled(); }, [&] {
        EXPECT_EQ(w()->Label1->Caption(), TexteLangue(295));
        click(QStringLiteral("Image21"));  // power back
        // The coil shows current while the button is held, the contact and both lamps stay.
        mouseDown(QStringLiteral("Image27"), 10, 10);
        EXPECT_TRUE(montre(22) && montre(23) && montre(24) && montre(29));
        mouseUp(QStringLiteral("Image27"), 10, 10);
        EXPECT_TRUE(montre(22) && montre(23) && montre(24));
        EXPECT_FALSE(montre(29));
        mouseDown(QStringLiteral("Image28"), 10, 10);
        EXPECT_FALSE(montre(22) || montre(23) || montre(24));
        EXPECT_TRUE(montre(29));
        mouseUp(QStringLiteral("Image28"), 10, 10);
        EXPECT_FALSE(montre(29));
        click(QStringLiteral("B_OK"));
    });
    ouvrir();
    ASSERT_EQ(prochain, gestes.size());
    // The earth conductor drawn green-and-yellow, and nothing else there.
    EXPECT_EQ(traces, (std::set<QRgb>{exercises::kVertTerre.rgb(), exercises::kJauneTerre.rgb()}));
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
    EXPECT_FALSE(ExerciceCharge(6));
    EXPECT_FALSE(NotationDeChaqueAppel());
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

// With both breakers closed no terminal may be worked on: one joined to the phase, the
// neutral (an active conductor) or the earth, or to nothing yet, touched first or
// second, is the danger, and nothing is laid, scored or left pending. With a breaker
// open, the same terminals are wired as usual.
TEST_F(Ex6Test, WithThePowerOnNoTerminalMayBeTouched) {
    struct Cas {
        int premiere, seconde;
        bool sousTension;
    };
    const Cas cas[] = {
        {7, 5, true},     // the contact's input, fed by 2-5
        {15, 14, true},   // the button's terminal fed by 2-14
        {14, 2, true},    // touched first, then the box
        {7, 9, true},     // the contact open: its output joined to nothing yet
        {15, 4, true},    // the button open: its other terminal
        {10, 13, true},   // the lamp's neutral, joined to the box's by 3-10
        {11, 8, true},    // the lamp's earth, joined to the box's by 1-8
        {10, 13, false},  // the same with the board's breaker open: laid
        {11, 8, false},
    };
    puis([&] { return cablage(); }, [&] {
        impulse_relay::Installation& i = w()->installation;
        click(QStringLiteral("Image20"));  // power off at the subscriber breaker
        for (auto [a, b] : {std::pair{2, 5}, {2, 14}, {3, 10}, {1, 8}}) paire(a, b);
        click(QStringLiteral("Image20"));  // and back
        ASSERT_TRUE(i.SousTension());
        for (const Cas& c : cas) {
            SCOPED_TRACE(testing::Message() << c.premiere << " then " << c.seconde << (c.sousTension ? "" : ", power cut"));
            if (i.SousTension() != c.sousTension) click(QStringLiteral("Image21"));
            const int16_t max0 = u().MaxTel, pts0 = u().PointsTel;
            const int laids = std::popcount(w()->cablage().poses());
            sounds.clear();
            bool vu = false;
            QString dit;
            at(600, [&] { vu = plat::IsLoaded<CX_Danger>(); });
            at(3000, [&] { dit = w()->Label1->Caption(); });
            paire(c.premiere, c.seconde);
            advance(700);
            EXPECT_EQ(vu, c.sousTension);
            EXPECT_EQ(sounds.contains("Cri.wav"), c.sousTension);
            EXPECT_EQ(std::popcount(w()->cablage().poses()), laids + (c.sousTension ? 0 : 1));
            EXPECT_EQ(u().MaxTel, max0 + (c.sousTension ? 0 : 10));
            EXPECT_EQ(u().PointsTel, pts0 + (c.sousTension ? 0 : 10));
            EXPECT_EQ(w()->cablage().enAttente(), 0);
            if (c.sousTension) {
                EXPECT_EQ(dit, QStringLiteral("Coupez le courant"));
            }
            EXPECT_TRUE(runUntil([] { return !plat::IsLoaded<CX_Danger>(); }, 8000));
        }
        EXPECT_FALSE(i.relais.ContactFerme());
        fermer();
    });
    jouer();
}

// One answer on show at a time: every pair (earlier answer, later answer), the later one
// 0.3 s and 1.5 s after. From the later click on, the short-circuit banner, the danger
// picture and the message line show only what the later answer shows; a terminal taken
// during an answer stays in hand with its pointer.
TEST_F(Ex6Test, EachAnswerEndsTheOneBeforeWholeAndKeepsATerminalTaken) {
    enum Genre { Refus, Court, Page, Danger, Prise };
    static const char* const kGenres[] = {"a refusal", "a short circuit", "a page", "a danger", "a terminal taken"};
    // The clicks of each answer, the power off (a danger: the power back for its click).
    // 2-5 is laid first, so that the pair again is refused.
    const std::vector<int> kClics[] = {{2, 5}, {1, 2}, {9, 1}, {1}, {9}};
    const QString kTextes[] = {TexteLangue(163), TexteLangue(161), TexteLangue(170)};
    puis([&] { return cablage(); }, [&] {
        Ex6_TelRup2& f = *w();
        click(QStringLiteral("Image20"));  // power off at the subscriber breaker
        paire(2, 5);
        const auto repondre = [&](int g) {
            if (g == Danger) click(QStringLiteral("Image20"));  // the power back
            for (int T : kClics[g]) click(QStringLiteral("Image%1").arg(T));
            if (g == Danger) click(QStringLiteral("Image20"));  // and off again, nothing touched
        };
        const reponses::Table t{kGenres, Refus, Danger, 9, repondre, [this](uint32_t ms) { advance(ms); },
                                f.cablage(), [&f] { return f.MousePointer(); }};
        reponses::Parcourir(
            t,
            [&](int apres, uint32_t ms) {
                EXPECT_EQ(f.Image[impulse_relay::ImgBandeau]->Visible(), apres == Court);
                EXPECT_EQ(plat::IsLoaded<CX_Danger>(), apres == Danger);
                // The answer's text on the message line, none after a page (nor before the
                // danger's comes).
                const QString attendu = apres == Refus                  ? kTextes[0]
                                        : apres == Court                ? kTextes[1]
                                        : apres == Danger && ms >= 1200 ? kTextes[2]
                                                                        : QString();
                const bool texte =
                    std::find(std::begin(kTextes), std::end(kTextes), f.Label1->Caption()) != std::end(kTextes);
                EXPECT_EQ(f.Label1->Visible() && texte ? f.Label1->Caption() : QString(), attendu);
            },
            [&] {
                finRetour();
                plat::UnloadIfLoaded<CX_Info>();
            });
        fermer();
    });
    jouer();
}

// A refused conductor lets its first terminal go at once: a right pair clicked while the
// refusal shows is laid and scored, and only the refusal and the pair are at stake.
TEST_F(Ex6Test, ARightPairClickedDuringARefusalIsLaidAndScored) {
    puis([&] { return cablage(); }, [&] {
        Ex6_TelRup2& f = *w();
        click(QStringLiteral("Image20"));  // power off at the subscriber breaker
        paire(2, 5);                       // laid: the pair again is refused
        const auto clic = [&](int T) { click(QStringLiteral("Image%1").arg(T)); };
        const auto score = [&] { return reponses::Score{u().MaxTel, u().PointsTel}; };
        const std::pair<int, int> justes[] = {{1, 8}, {11, 1}};
        reponses::RefusPuisPaireJuste({f.cablage(), [&f] { return f.MousePointer(); }, [&] { clic(2), clic(5); }, clic,
                                       [this](uint32_t ms) { advance(ms); }, score},
                                      justes, f.points().enJeu);
        fermer();
    });
    jouer();
}

// While the wiring lasts its instructions say what holds now, whatever comes over them: the
// line of the state follows the breakers, also while an incident's message (or the
// lesson's) has the column, and once that message is over the instructions are back as they
// stand then, each line under the one before.
TEST_F(Ex6Test, TheInstructionsComeBackAsTheyStandAfterEachMessage) {
    const auto consignes = [&](bool sousTension) {
        Ex6_TelRup2& f = *w();
        const int textes[] = {290, 291, 292, sousTension ? 501 : 503, 293, 500};
        const plat::Label* dessus = nullptr;
        for (size_t i = 0; i < std::size(textes); ++i) {
            const plat::Label& L = *f.Colonne()[i];
            SCOPED_TRACE(L.Name().toStdString());
            EXPECT_TRUE(L.Visible());
            EXPECT_EQ(L.Caption(), TexteLangue(textes[i]));
            if (dessus) {
                EXPECT_NEAR(L.Top(), dessus->Top() + dessus->Height() + 100, 15);
            }
            dessus = &L;
        }
        if (f.B_OK->isVisible()) {
            EXPECT_GT(f.B_OK->Top(), f.Label6->Top() + f.Label6->Height());
        }
    };
    const auto tableau = [&] { click(QStringLiteral("Image21")); };
    const auto clic = [&](int T) { click(QStringLiteral("Image%1").arg(T)); };
    const struct {
        const char* nom;
        std::function<void()> reponse;
        bool basculer;  // the board's breaker worked while the message shows
    } cas[] = {
        {"a danger, the power on", [&] { clic(2); }, false},
        {"a danger, the power then cut", [&] { clic(2); }, true},
        {"a short circuit, the power off", [&] { clic(1), clic(3); }, false},
        {"a refusal, the power off", [&] { clic(2), clic(5); }, false},
        {"a short circuit, the power then back", [&] { clic(1), clic(3); }, true},
        {"continue pressed too early, the power on", [&] { click(QStringLiteral("B_OK")); }, false},
    };
    puis([&] { return cablage() && w()->B_OK->isVisible(); }, [&] {
        consignes(true);
        tableau();
        consignes(false);
        tableau();
        consignes(true);
        tableau();
        paire(2, 5);  // laid: the pair again is refused
        tableau();
    });
    size_t n = 0;
    for (const auto& c : cas)
        puis([&] { return w()->B_OK->isVisible(); }, [&, &c = c] {
            SCOPED_TRACE(c.nom);
            c.reponse();
            advance(2000);
            if (c.basculer) tableau();
            advance(9000);
            consignes(w()->installation.SousTension());
            if (++n == std::size(cas)) fermer();
        });
    jouer();
}

// A right-click, on a terminal, beside them or on a device's picture (which it does not
// work), lets the pending terminal go and judges no pair: the next left click starts a
// new one.
TEST_F(Ex6Test, ARightClickCancelsThePendingTerminal) {
    const struct {
        const char* ou;
    } cas[] = {{"Image9"}, {"Image1"}, {"Picture1"}, {"Image20"}, {"Image21"}};
    puis([&] { return cablage(); }, [&] {
        click(QStringLiteral("Image20"));  // power off at the subscriber breaker
        for (const auto& c : cas) {
            SCOPED_TRACE(c.ou);
            const int16_t max0 = u().MaxTel;
            const QString page = Vrok().PageAide.fichier;
            click(QStringLiteral("Image9"));
            ASSERT_EQ(w()->cablage().enAttente(), 9);
            clickAt(QString::fromLatin1(c.ou), 20, 20, 2);
            EXPECT_EQ(w()->cablage().enAttente(), 0);
            EXPECT_EQ(w()->MousePointer(), 0);
            click(QStringLiteral("Image1"));  // 9 then 1 would open a page and count a miss
            EXPECT_EQ(w()->cablage().enAttente(), 1);
            EXPECT_EQ(u().MaxTel, max0);
            EXPECT_EQ(Vrok().PageAide.fichier, page);
            EXPECT_FALSE(plat::IsLoaded<CX_Info>());
            EXPECT_FALSE(w()->installation.DisjoncteurAbonneFerme);
            EXPECT_TRUE(w()->installation.DisjoncteurTableauFerme);
            click(QStringLiteral("Image1"));
        }
        fermer();
    });
    jouer();
}

// The two lamps are in parallel on the relay's contact: each lights through its own
// conductors, whether the other is wired or not, and the coil shows current only while a
// button held feeds it. (The push buttons work once the wiring is done; they are given
// here to installations wired in part.)
TEST_F(Ex6Test, EachLampAndTheCoilShowWhatTheirOwnConductorsFeed) {
    using impulse_relay::FilEntre;
    const std::vector<std::pair<int, int>> commande = {{2, 14}, {4, 15}, {3, 6}, {2, 5}};
    const struct {
        const char* quoi;
        std::vector<std::pair<int, int>> fils;
        bool lampe1, lampe2, bobine;
    } cas[] = {
        {"lamp 1 alone wired", {{7, 9}, {3, 10}}, true, false, true},
        {"lamp 2 alone wired", {{7, 12}, {3, 13}}, false, true, true},
        {"both, lamp 2 through lamp 1's terminals", {{7, 9}, {9, 12}, {3, 10}, {10, 13}}, true, true, true},
        {"lamp 1 without its neutral", {{7, 9}, {7, 12}, {3, 13}}, false, true, true},
    };
    puis([&] { return cablage(); }, [&] {
        for (int n : {26, 27, 28}) w()->Image[static_cast<size_t>(n)]->setEnabled(true);
        for (const auto& c : cas) {
            SCOPED_TRACE(c.quoi);
            impulse_relay::Installation& i = w()->installation;
            i.relais = {};
            i.boutons = {};
            i.DisjoncteurAbonneFerme = i.DisjoncteurTableauFerme = true;
            // The conductors given to the board as they stand, each one its rules accept.
            impulse_relay::Regles regles;
            uint64_t poses = 0;
            for (const auto& fils : {commande, c.fils})
                for (auto [a, b] : fils) {
                    const int k = FilEntre(a, b);
                    ASSERT_TRUE(regles.juger(poses, k).accepte);
                    poses |= uint64_t{1} << k;
                }
            w()->cablage().setPoses(poses);
            // Each lamp as its conductors feed it, the contact closed, the coil as said.
            const auto voir = [&](bool bobine) {
                EXPECT_EQ(montre(22), c.lampe1);
                EXPECT_EQ(montre(23), c.lampe2);
                EXPECT_TRUE(montre(24));
                EXPECT_EQ(montre(29), bobine);
            };
            mouseDown(QStringLiteral("Image28"), 10, 10);  // push button 3, on 14 and 15
            voir(c.bobine);
            mouseUp(QStringLiteral("Image28"), 10, 10);
            voir(false);
            // Push button 1 is wired to nothing: no current, nothing changes.
            mouseDown(QStringLiteral("Image26"), 10, 10);
            EXPECT_FALSE(montre(29));
            EXPECT_TRUE(montre(24));
            mouseUp(QStringLiteral("Image26"), 10, 10);
            // The power cut: the lamps go out, the contact stays closed.
            click(QStringLiteral("Image21"));
            EXPECT_FALSE(montre(22) || montre(23));
            EXPECT_TRUE(montre(24));
            click(QStringLiteral("Image21"));
        }
        fermer();
    });
    jouer();
}

TEST_F(Ex6Test, ThePhaseStraightToALampOrTheCoilOpensPageElevenWhichFitsItsWindow) {
    puis([&] { return cablage(); }, [&] {
        click(QStringLiteral("Image20"));  // power off at the subscriber breaker
        for (int recepteur : {9, 4}) {
            paire(2, recepteur);
            EXPECT_EQ(Vrok().PageAide.fichier, "CX_Inf11.rtf");
            ASSERT_TRUE(plat::IsLoaded<CX_Info>());
            // The whole page shows in its window: nothing to scroll.
            const QTextBrowser& page = *plat::Default<CX_Info>().RichTextBox1;
            EXPECT_FALSE(page.toPlainText().isEmpty());
            EXPECT_LE(page.document()->size().height(), page.viewport()->height());
        }
        fermer();
    });
    jouer();
}

}  // namespace
