// The two-way study run as a trainee would: the four pages with their devices, the
// ohmmeter test for each common, the record, the chain, FERMER in the middle.
#include "Eleve.h"
#include "exercises/two_way/Ex3_EtuVV.h"
#include "platform/Pictures.h"
#include "shell/Chaine.h"

using namespace two_way;

namespace {

// Stands for the wiring, next in the chain.
class Temoin4 : public plat::Form {};

class Ex3Test : public two_way_test::LeconTest {
protected:
    void SetUp() override {
        LeconTest::SetUp();
        EnregistrerFenetreExercice(3, FenetreDe<Ex3_EtuVV>());
        EnregistrerFenetreExercice(4, FenetreDe<Temoin4>());
    }
    Ex3_EtuVV& ex() { return *plat::Existing<Ex3_EtuVV>(); }
    bool ouvert() { return plat::IsLoaded<Ex3_EtuVV>(); }
    bool suite(plat::Label* sous) {
        // Under that label, to the pixel (places are kept in pixels).
        return visible("B_OK") && std::abs(ex().B_OK->Top() - (sous->Top() + sous->Height() + 100)) <= 15;
    }
    bool zero() { return ex().Image7->picture().fileName().contains(QLatin1String("0ohm"), Qt::CaseInsensitive); }
    // The four pages, their devices tried on the way.
    void pages() {
        puis("page 1", [&] { return ouvert() && ex().Label2->isVisible(); }, [&] {
            EXPECT_EQ(ex().Label2->Caption(), QStringLiteral("Cliquez sur les interrupteurs A et B."));
            EXPECT_FALSE(ex().Image1->isVisible());
            click("Image2");
            EXPECT_TRUE(ex().Image1->isVisible());
            click("Image3");
            EXPECT_FALSE(ex().Image1->isVisible());
        });
        puis("end of page 1", [&] { return suite(ex().Label4); }, [&] { click("B_OK"); });
        puis("page 2", [&] { return ex().AnimCommutateur; }, [&] {
            const int16_t avant = ex().ImageAnim;
            advance(2400);  // the lever swaps every second tick of 1.2 s, with a click
            EXPECT_NE(ex().ImageAnim, avant);
            EXPECT_TRUE(sounds.contains("Declenche.wav"));
        });
        puis("end of page 2", [&] { return suite(ex().Label7); }, [&] { click("B_OK"); });
        puis("page 3", [&] { return ex().Image5->isEnabled() && ex().Image5->isVisible(); }, [&] {
            EXPECT_FALSE(ex().Image4->isHidden());
            // The lamp: supply closed and both commutators on the same traveller.
            const struct {
                const char* clic;
                bool allumee;
            } pas[] = {{"Image6", false}, {"Image8", true}, {"Image5", false}, {"Image6", true}, {"Image8", false}};
            for (const auto& p : pas) {
                click(QString::fromLatin1(p.clic));
                EXPECT_EQ(ex().Image7->isVisible(), p.allumee) << p.clic;
            }
        });
        puis("end of page 3", [&] { return suite(ex().Label3); }, [&] { click("B_OK"); });
        puis("page 4", [&] { return suite(ex().Label7); }, [&] {
            EXPECT_TRUE(ex().Image9->isVisible());
            EXPECT_FALSE(ex().Image5->isVisible());
            EXPECT_EQ(ex().Label6->ForeColor(), QColor(255, 255, 110));
            click("B_OK");
        });
        puis("the ohmmeter", [&] { return suite(ex().Label4); }, [&] {
            EXPECT_EQ(ex().Label2->Caption(), QStringLiteral("REMARQUEZ"));
            click("B_OK");
        });
    }
};

struct CasCommun {
    double tirage;
    char commun;
    bool zeroAuRepos;    // probes on A-B, lever at rest
    bool zeroActionne;   // then the lever operated
    const char* reponse; // the button clicked
    bool juste;
};
class Ex3Commun : public Ex3Test, public ::testing::WithParamInterface<CasCommun> {};

TEST_P(Ex3Commun, TheLessonThenTheOhmmeterTestToTheEnd) {
    const CasCommun c = GetParam();
    // An unfinished two-way attempt left points: the new attempt starts from nothing.
    FicheUtilisateur avant;
    avant.MaxVV = 50;
    avant.PointsVV = 30;
    avant.TotalPossible = 50;
    avant.TotalObtenu = 30;
    test::InscrireStagiaire(*this, avant);
    fixRandom({c.tirage});
    pages();
    puis("test", [&] { return visible("Command4"); }, [&] {
        EXPECT_EQ(ex().Commun, QString(QLatin1Char(c.commun)));
        EXPECT_EQ(Vrok().Utilisateur.MaxVV, 0);
        click("Command4");
        EXPECT_FALSE(ex().Command4->isEnabled());
        EXPECT_EQ(zero(), c.zeroAuRepos);
        click("Image4");  // not armed yet: nothing moves
        EXPECT_FALSE(ex().LevierActionne);
    });
    puis("lever", [&] { return ex().TestArme; }, [&] {
        click("Image4");
        EXPECT_TRUE(ex().LevierActionne);
        EXPECT_EQ(zero(), c.zeroActionne);
        click("Image4");
        EXPECT_EQ(zero(), c.zeroAuRepos);
    });
    puis("answer", [&] { return visible("Command3"); }, [&] {
        EXPECT_EQ(ex().Label4->Caption(), QStringLiteral("Où est le commun ?"));
        EXPECT_EQ(ex().Label4->ForeColor(), QBColor(10));  // the study's statements are green
        sounds.clear();
        click(QString::fromLatin1(c.reponse));
        EXPECT_TRUE(sounds.contains(c.juste ? "SonMM.wav" : "SonMCM.wav"));
        // One answer: the others are gone.
        EXPECT_FALSE(ex().Command1->isEnabled() || ex().Command2->isEnabled() || ex().Command3->isEnabled());
    });
    puis("verdict", [&] { return suite(ex().Label5); }, [&] {
        EXPECT_EQ(ex().Label5->Caption(), c.juste ? QStringLiteral("BIEN !") : QStringLiteral("Le commun est en %1").arg(c.commun));
        click("B_OK");
    });
    jouer([&] { DemanderExercice(3); });

    const FicheUtilisateur f = test::FicheStagiaire();
    EXPECT_TRUE(f.Ex3Fait);
    EXPECT_EQ(f.DerniereQuestionVV, 14);
    EXPECT_EQ(f.EtapeParcours, 4);
    EXPECT_EQ(f.MaxVV, 10);
    EXPECT_EQ(f.PointsVV, c.juste ? 10 : 0);
    EXPECT_FALSE(ouvert());
    EXPECT_TRUE(plat::IsLoaded<Temoin4>());
    // The study's green stays its own: the next exercise's statements are the frame's white.
    EXPECT_EQ(Vrok().CouleurEnonce, QBColor(15));
}

INSTANTIATE_TEST_SUITE_P(Communs, Ex3Commun,
                         ::testing::Values(CasCommun{0.1, 'A', true, false, "Command1", true},
                                           CasCommun{0.5, 'B', false, true, "Command1", false},
                                           CasCommun{0.9, 'C', false, false, "Command3", true}));

TEST_F(Ex3Test, TheWiringDoneKeepsTheFamilysPoints) {
    FicheUtilisateur fait;
    fait.Ex4Fait = true;
    fait.MaxVV = 100;
    fait.PointsVV = 70;
    test::InscrireStagiaire(*this, fait);
    puis("page 1", [&] { return ouvert() && ex().Label1->isVisible(); }, [&] { fermer(); });
    jouer([&] { DemanderExercice(3); });
    EXPECT_EQ(Vrok().Utilisateur.MaxVV, 100);
    EXPECT_EQ(Vrok().Utilisateur.PointsVV, 70);
}

// The room drawn above the schematic is the schematic's installation: its lamp never
// shows lit while the schematic shows it off, whichever picture's device is operated.
TEST_F(Ex3Test, TheRoomLightsOnlyAsTheSchematicDoes) {
    test::InscrireStagiaire(*this);
    puis("page 1, the room's lamp left lit", [&] { return ouvert() && ex().Label2->isVisible(); }, [&] {
        click("Image2");
        EXPECT_TRUE(ex().Image1->isVisible());
    });
    puis("end of page 1", [&] { return suite(ex().Label4); }, [&] { click("B_OK"); });
    puis("end of page 2", [&] { return suite(ex().Label7); }, [&] { click("B_OK"); });
    puis("page 3", [&] { return ex().Image5->isEnabled() && ex().Image5->isVisible(); }, [&] {
        // The schematic comes with its supply switch open, its left commutator as switch A stands.
        EXPECT_FALSE(ex().Image1->isVisible());
        EXPECT_FALSE(ex().Image7->isVisible());
        EXPECT_FALSE(ex().Image5->picture().isNull());
        // Switch A moves the left commutator (drawn over the schematic when it leaves its
        // rest), switch B the right one.
        const struct {
            const char* clic;
            bool allumee, gaucheDeplace;
        } pas[] = {{"Image8", true, true},
                   {"Image2", false, false},
                   {"Image6", true, false},
                   {"Image3", false, false},
                   {"Image5", true, true}};
        for (const auto& p : pas) {
            click(QString::fromLatin1(p.clic));
            EXPECT_EQ(ex().Image7->isVisible(), p.allumee) << p.clic;
            EXPECT_EQ(ex().Image1->isVisible(), p.allumee) << p.clic;
            EXPECT_EQ(!ex().Image5->picture().isNull(), p.gaucheDeplace) << p.clic;
        }
    });
    puis("end of page 3", [&] { return suite(ex().Label3); }, [&] { click("B_OK"); });
    puis("page 4", [&] { return suite(ex().Label7); }, [&] {
        // The schematic's devices gone, its drawing shows the supply open: the room is dark.
        EXPECT_FALSE(ex().Image1->isVisible());
        click("Image3");
        EXPECT_FALSE(ex().Image1->isVisible());
        fermer();
    });
    jouer([&] { DemanderExercice(3); });
}

TEST_F(Ex3Test, ClosingTheFrameDuringAPauseEndsTheLessonThere) {
    test::InscrireStagiaire(*this);
    puis("end of page 1", [&] { return ouvert() && suite(ex().Label4); }, [&] { click("B_OK"); });
    puis("page 2", [&] { return ex().AnimCommutateur; }, [&] { fermer(); });
    jouer([&] { DemanderExercice(3); });
    EXPECT_FALSE(ouvert());
    EXPECT_FALSE(plat::IsLoaded<Temoin4>());
    EXPECT_FALSE(Vrok().Utilisateur.Ex3Fait);
    EXPECT_FALSE(Demande(4));
}

}  // namespace
