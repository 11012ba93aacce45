// The simple-lighting study run by a scripted trainee in virtual time, inside the
// exercise frame: from "1 - Etude simple allumage" to the hand-over to the wiring.
#include <gtest/gtest.h>

#include <set>

#include "exercises/simple_lighting/Ex1_Appareils.h"
#include "exercises/simple_lighting/Ex1_SimAll.h"
#include "app/AAAB2.h"
#include "shell/CX_Info.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/Fiches.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Sequenceur.h"
#include "shell/VerrouMenu.h"
#include "Ex1Stagiaire.h"
#include "support/Inscription.h"
#include "support/ProgrammeTest.h"

using namespace shell;
using app::AAAB2;

using namespace exercises;
using namespace simple_lighting;

namespace {

// Stands in for the wiring exercise, the next row of the chain.
class TemoinEx2 : public plat::Form {};

// Places the trainee clicks, twips in the drawing (the diagram ends at 1624, 1682).
constexpr double OX = 1624, OY = 1682;
struct Point {
    double x, y;
};
constexpr Point kNeutre{OX + 520, OY + 620};
constexpr Point kLampe{OX + 1685, OY + 4080};
constexpr Point kSymboleDisjoncteur{OX + 675, OY + 1220};
constexpr Point kSymboleInterrupteur{OX + 1643, OY + 2433};
constexpr Point kLevierDisjoncteur{702 + 455, 1882 + 1095};
constexpr Point kLevierInterrupteur{2324 + 200, 3882 + 300};
constexpr Point kFermerGeneral{2294 + 785, -48 + 895};
constexpr Point kAilleurs{300, 8000};

// The study runs inside its window's activation: the trainee's steps are played beside it.
class Ex1StudyTest : public simple_lighting_test::AvecStagiaire<test::ProgrammeTest> {
protected:
    void SetUp() override {
        AvecStagiaire::SetUp();
        EnregistrerFenetreExercice(1, FenetreDe<Ex1_SimAll>());
        EnregistrerFenetreExercice(2, FenetreDe<TemoinEx2>());
        fixRandom({0.0});  // the answer boxes in their own order
    }

    void ouvrir() {
        // From the event loop, as the main menu opens it: the lesson runs beside the trainee.
        DemanderExercice(1, Lancement::ApresLAppel);
        ASSERT_TRUE(runUntil([] { return plat::IsLoaded<Ex1_SimAll>(); }, 1000));
    }
    Ex1_SimAll& ex() { return *plat::Existing<Ex1_SimAll>(); }
    // Runs the study until it stands at `etape`, noting on the way every text shown
    // too long for its label (cut off at the bottom).
    bool jusqua(int16_t etape, uint32_t borne = 60000) {
        return runUntil(
            [this, etape] {
                auto* e = plat::Existing<Ex1_SimAll>();
                if (!e || !e->IsLoaded()) return false;
                for (plat::Label* l : {e->Label1, e->Label2, e->Label3, e->Label4, e->Label5, e->Label6})
                    if (l->Visible() && l->heightForWidth(l->width()) > l->height())
                        textesCoupes.insert(QStringLiteral("%1 at step %2: %3")
                                                .arg(l->objectName())
                                                .arg(e->EtapeScript())
                                                .arg(l->Caption()));
                return e->EtapeScript() == etape;
            },
            borne);
    }
    std::set<QString> textesCoupes;
    void cliquer(Point p) { mouseDown("Picture1", float(p.x), float(p.y)); }
    QString texte() { return ex().Label1->Caption(); }
    plat::Picture visageHumeur() { return CadreOuvert()->StatusBar1->Panels(9)->picture(); }
    plat::Picture imageCadre(const char* cle) { return CadreOuvert()->ImageList1->ListImages(QString::fromLatin1(cle)); }
    int compte(const QString& son) { return int(sounds.count(son)); }
    void valider(std::initializer_list<const char*> cases) {
        for (const char* c : cases) click(QString::fromLatin1(c));
        ASSERT_TRUE(CommandeActive("VALIDER"));
        click("VALIDER");
    }
    void suite() {
        ASSERT_TRUE(CommandeActive("SUITE"));
        click("SUITE");
    }
    // Questions 1 to 5, answered right.
    void questionsUnACinq() {
        for (auto [etape, p] : {std::pair{8, kNeutre}, {13, kLampe}, {31, kSymboleDisjoncteur}, {36, kSymboleInterrupteur}}) {
            if (etape == 31) {
                ASSERT_TRUE(jusqua(26));
                valider({"Check1"});
            }
            ASSERT_TRUE(jusqua(int16_t(etape)));
            cliquer(p);
        }
    }
};

// FERMER answered "Non" in the pause after "Parfait !" enables nothing; a press left
// however it came (SUITE while question 3 waits for VALIDER) answers no later question:
// question 4 waits for its click and scores it.
TEST_F(Ex1StudyTest, APressNothingWaitedForAnswersNoLaterQuestion) {
    stagiaire.jouer([&] {
        test::InscrireStagiaire(*this);
        ouvrir();
        ASSERT_TRUE(jusqua(8));
        cliquer(kNeutre);
        ASSERT_TRUE(jusqua(13));
        cliquer(kLampe);
        ASSERT_TRUE(jusqua(16));
        EXPECT_EQ(texte(), "Parfait !");
        const bool suiteAvant = CommandeActive("SUITE");
        answerNextBox(plat::vbNo);
        click("FERMER");
        EXPECT_EQ(CommandeActive("SUITE"), suiteAvant);
        EXPECT_FALSE(CommandeActive("SUITE"));
        ASSERT_TRUE(jusqua(26));
        Vrok().Suite = true;
        valider({"Check1"});
        ASSERT_TRUE(jusqua(31));
        EXPECT_EQ(texte(), "Cliquez sur le disjoncteur.");
        // Two seconds on, still waiting for the click.
        stagiaire.laisser(2000);
        EXPECT_EQ(ex().EtapeScript(), 31);
        EXPECT_EQ(texte(), "Cliquez sur le disjoncteur.");
        cliquer(kSymboleDisjoncteur);
        ASSERT_TRUE(jusqua(34));
        EXPECT_EQ(texte(), "C'est bien !");
        EXPECT_EQ(Vrok().Utilisateur.PointsSimpAll, 40);
    });
}

// "1 - Etude simple allumage" from the main menu opens the frame with the study laid
// out in it, its script running.
TEST_F(Ex1StudyTest, TheMainMenuEntryOpensTheStudyInTheFrame) {
    stagiaire.jouer([&] {
        plat::Default<AAAB2>().Show();
        chooseMenu("M_Ex1_EtuSimAll");
        ASSERT_TRUE(runUntil([] { return plat::IsLoaded<Ex1_SimAll>(); }, 1000));
        ASSERT_NE(CadreOuvert(), nullptr);
        EXPECT_EQ(ex().mdiFrame(), CadreOuvert());
        EXPECT_TRUE(CadreOuvert()->Caption().contains("Schéma simple allumage"));
        EXPECT_EQ(ex().Top(), 0);
        EXPECT_NEAR(ex().Picture1->Width(), ex().Width() * 0.605, 15);
        EXPECT_EQ(ex().Picture1->Height(), ex().Height());
        EXPECT_NEAR(ex().Label1->Width(), ex().Width() - ex().Picture1->Width() - 310, 15);
        EXPECT_EQ(ex().Timer1->Interval(), 50);
        ASSERT_TRUE(jusqua(3, 5000));
        ASSERT_TRUE(jusqua(8));
        EXPECT_EQ(Vrok().QuestionEnCours, 1);
    });
}

// A question number left over from an earlier opening answers nothing: a click during
// the introduction scores nothing.
TEST_F(Ex1StudyTest, AClickDuringTheIntroductionScoresNothing) {
    stagiaire.jouer([&] {
        Vrok().QuestionEnCours = 5;
        ouvrir();
        ASSERT_TRUE(jusqua(5));
        cliquer(kSymboleInterrupteur);
        EXPECT_FALSE(Vrok().Suite);
        EXPECT_EQ(Vrok().Utilisateur.MaxSimpAll, 0);
        EXPECT_TRUE(sounds.filter("SonM").isEmpty());
    });
}

TEST_F(Ex1StudyTest, AllRightAnswersScoreEveryQuestionAndHandOverToTheWiring) {
    stagiaire.jouer([&] {
        test::InscrireStagiaire(*this);
        ouvrir();
        EXPECT_TRUE(MenuVerrouille());
        // The layout: drawing on the left, the separator, the face and the texts beside it.
        EXPECT_EQ(ex().Picture1->Left(), 0);
        EXPECT_EQ(ex().Shape1->Left(), ex().Picture1->Width());
        EXPECT_GT(ex().Picture2->Left(), ex().Shape1->Left());

        ASSERT_TRUE(jusqua(8));
        EXPECT_EQ(texte(), "Utilisez la souris et cliquez sur la borne de NEUTRE.");
        EXPECT_EQ(ex().Label1->ForeColor(), QColor(0, 255, 255));
        EXPECT_EQ(TextePanneau(13), "1");
        EXPECT_EQ(ex().OrigineX, 1624);
        EXPECT_EQ(ex().OrigineY, 1682);
        grab(*CadreOuvert(), "ex1_question1.png");
        cliquer(kNeutre);
        EXPECT_EQ(visageHumeur(), imageCadre("risa"));
        EXPECT_EQ(sounds.last(), "SonMM.wav");
        ASSERT_TRUE(jusqua(11));
        EXPECT_EQ(texte(), "C'est bien !");

        ASSERT_TRUE(jusqua(13));
        EXPECT_EQ(texte(), "Cliquez sur la lampe");
        cliquer(kLampe);
        ASSERT_TRUE(jusqua(16));
        EXPECT_EQ(texte(), "Parfait !");

        ASSERT_TRUE(jusqua(26));
        EXPECT_EQ(texte(), "A propos, qu'est ce qu'une lampe ?");
        EXPECT_EQ(ex().Check1->Caption(), "Un récepteur");
        EXPECT_LT(ex().Check1->Top(), ex().Check2->Top());
        grab(*CadreOuvert(), "ex1_question3.png");
        valider({"Check1"});
        ASSERT_TRUE(jusqua(29));
        EXPECT_EQ(texte(), "BIEN !");

        ASSERT_TRUE(jusqua(31));
        EXPECT_EQ(texte(), "Cliquez sur le disjoncteur.");
        EXPECT_FALSE(ex().Check1->Visible());
        cliquer(kSymboleDisjoncteur);
        ASSERT_TRUE(jusqua(34));
        EXPECT_EQ(texte(), "C'est bien !");

        ASSERT_TRUE(jusqua(36));
        cliquer(kSymboleInterrupteur);
        ASSERT_TRUE(jusqua(39));
        EXPECT_EQ(texte(), "Super !");
        EXPECT_EQ(Vrok().Utilisateur.PointsSimpAll, 50);

        // The devices, one by one.
        ASSERT_TRUE(jusqua(43));
        EXPECT_EQ(texte(), "Continuez à étudier le schéma en déplaçant la souris sur les symboles.");
        suite();
        ASSERT_TRUE(jusqua(439));
        EXPECT_EQ(ex().Label2->Caption(), "Ceci se fait par l'intermédiaire d'un disjoncteur général.");
        grab(*CadreOuvert(), "ex1_disjoncteur_general.png");
        ASSERT_TRUE(jusqua(53));
        EXPECT_EQ(texte(), "Vous pouvez le faire fonctionner.");
        cliquer(kLevierDisjoncteur);
        EXPECT_TRUE(ex().appareils.DisjoncteurFerme);
        EXPECT_EQ(sounds.last(), "Declenche.wav");
        ASSERT_TRUE(jusqua(54));
        EXPECT_EQ(texte(), "Génial !");
        EXPECT_EQ(sounds.last(), "Sifler.wav");
        ASSERT_TRUE(jusqua(60));
        cliquer(kLevierInterrupteur);
        ASSERT_TRUE(jusqua(61));
        EXPECT_EQ(texte(), "Très bien !");
        // The lamp lights once the general breaker is closed too.
        ASSERT_TRUE(jusqua(63));
        EXPECT_FALSE(ex().LampeAllumee);
        cliquer(kFermerGeneral);
        advance(60);
        EXPECT_TRUE(ex().LampeAllumee);
        ASSERT_TRUE(jusqua(65));
        suite();

        // Question 6, then the measurement.
        ASSERT_TRUE(jusqua(81));
        EXPECT_FALSE(ex().LampeAllumee);  // the divisional breaker was opened at step 70
        EXPECT_EQ(texte(), "Quelle est la tension entre la phase et la terre ?");
        EXPECT_EQ(ex().Check3->Caption(), "    0 V");
        grab(*CadreOuvert(), "ex1_question6.png");
        valider({"Check1"});
        ASSERT_TRUE(jusqua(82));
        EXPECT_EQ(texte(), "BIEN !");
        ASSERT_TRUE(jusqua(84));
        EXPECT_EQ(texte(), "Enclenchez le disjoncteur général pour mesurer la tension.");
        cliquer(kFermerGeneral);
        ASSERT_TRUE(jusqua(89));
        suite();

        // Question 7.
        ASSERT_TRUE(jusqua(99));
        EXPECT_EQ(TextePanneau(13), "7");
        EXPECT_EQ(texte(), "Donnez la tension entre ces deux points ?");
        EXPECT_EQ(ex().Check1->Caption(), "    0 V");
        EXPECT_EQ(ex().Check3->Caption(), "  48 V");
        EXPECT_TRUE(ex().appareils.DisjGeneralFerme && ex().appareils.DisjoncteurFerme && !ex().appareils.InterrupteurFerme);
        // The patches that rubbed out the voltage pictures have not left the mains supply
        // blank on the diagram.
        if (const plat::Picture schema = Vrok().TabImages[0]; !schema.isNull()) {
            const QRect secteur(91, 6, 59, 19);  // the mains supply, drawing pixels
            const QImage vu = ex().Picture1->Composite().copy(secteur.translated(108, 112));
            EXPECT_EQ(vu.convertToFormat(QImage::Format_RGB32),
                      schema.image().copy(secteur).convertToFormat(QImage::Format_RGB32));
        }
        // The meter's probes touch the two points measured: both on the phase conductor
        // between the closed breaker and the open switch, hence the 0 V.
        for (const PointSchema p : {kSondePhaseDisjoncteur, kSondePhaseInterrupteur}) {
            if (const plat::Picture schema = Vrok().TabImages[0]; !schema.isNull()) {
                EXPECT_EQ(schema.image().pixelColor(int(p.x / 15), int(p.y / 15)), QColor(255, 0, 0)) << p.x;
            }
            const QColor pointe = ex().Picture1->Point(OX + p.x, OY + p.y);
            EXPECT_TRUE(pointe == QColor(200, 0, 0) || pointe == QColor(20, 20, 20)) << p.x;
        }
        grab(*CadreOuvert(), "ex1_question7.png");
        valider({"Check1"});
        ASSERT_TRUE(jusqua(100));
        EXPECT_EQ(texte(), "BIEN !");
        ASSERT_TRUE(jusqua(102));
        EXPECT_EQ(texte(), "Actionnez l'interrupteur");
        cliquer(kLevierInterrupteur);
        advance(60);
        EXPECT_TRUE(ex().LampeAllumee);
        ASSERT_TRUE(jusqua(105));
        EXPECT_EQ(texte(), "Bon, passons à autre chose si vous le désirez.");
        grab(*CadreOuvert(), "ex1_fin.png");
        suite();

        ASSERT_TRUE(runUntil([] { return plat::IsLoaded<TemoinEx2>(); }, 1000));
        EXPECT_FALSE(plat::IsLoaded<Ex1_SimAll>());
        EXPECT_FALSE(Demande(1));
        EXPECT_TRUE(Demande(2));
        EXPECT_EQ(compte("SonMM.wav"), 7);
        EXPECT_EQ(compte("SonMCM.wav"), 0);
        EXPECT_EQ(TextePanneau(6), "70");
        EXPECT_EQ(TextePanneau(8), " 100 %");
        const FicheUtilisateur f = test::FicheStagiaire();
        EXPECT_TRUE(f.Ex1Fait);
        EXPECT_FALSE(f.Ex2Fait);
        EXPECT_EQ(f.DerniereQuestionSimpAll, 7);
        EXPECT_EQ(f.EtapeParcours, 2);
        EXPECT_EQ(f.PointsSimpAll, 70);
        EXPECT_EQ(f.MaxSimpAll, 70);
        for (const QString& t : textesCoupes) ADD_FAILURE() << "cut off: " << t.toStdString();
    });
}

TEST_F(Ex1StudyTest, WrongAnswersAndEmptyAnswersGetTheirFeedbackAndThePage) {
    stagiaire.jouer([&] {
        test::InscrireStagiaire(*this);
        ouvrir();
        ASSERT_TRUE(jusqua(8));
        cliquer(kAilleurs);
        EXPECT_EQ(visageHumeur(), imageCadre("triste"));
        EXPECT_EQ(sounds.last(), "SonMCM.wav");
        cliquer(kNeutre);  // a second press is not an answer
        ASSERT_TRUE(jusqua(10));
        advance(60);
        EXPECT_EQ(texte(), "Ah! Une petite erreur sans gravité.");
        EXPECT_EQ(ex().Label1->ForeColor(), QColor(255, 255, 110));

        ASSERT_TRUE(jusqua(13));
        cliquer(kNeutre);
        ASSERT_TRUE(jusqua(16));
        EXPECT_EQ(texte(), "Ah! Une petite erreur sans gravité.");

        // No box ticked: nothing won, the wrong answer's feedback and the lesson.
        ASSERT_TRUE(jusqua(26));
        valider({});
        ASSERT_TRUE(jusqua(27));
        EXPECT_EQ(texte(), "Hou la la !");
        ASSERT_TRUE(jusqua(29));
        EXPECT_EQ(texte(), "Une lampe est un récepteur électrique");

        ASSERT_TRUE(jusqua(31));
        cliquer(kNeutre);
        ASSERT_TRUE(jusqua(34));
        EXPECT_EQ(texte(), "La souris n'a pas cliqué le bon endroit.");
        ASSERT_TRUE(jusqua(36));
        cliquer(kLampe);
        ASSERT_TRUE(jusqua(39));
        EXPECT_EQ(texte(), "Erreur.");
        EXPECT_EQ(compte("SonMCM.wav"), 5);

        // The trainee leaves the breaker alone: a hint, then the lesson goes on.
        ASSERT_TRUE(jusqua(43));
        suite();
        ASSERT_TRUE(jusqua(530));
        advance(60);
        EXPECT_EQ(sounds.last(), "Notify.wav");
        // The hint stays up, alone, until its wait ends.
        std::set<std::string> vus;
        ASSERT_TRUE(runUntil([&] { return vus.insert(texte().toStdString()), ex().EtapeScript() == 54; }, 10000));
        EXPECT_EQ(vus, std::set<std::string>{"Cliquez sur le levier du disjoncteur."});
        ASSERT_TRUE(jusqua(55, 10000));
        ASSERT_TRUE(jusqua(65));
        suite();

        // Question 6: VALIDER with nothing ticked is refused and asked again.
        ASSERT_TRUE(jusqua(81));
        valider({});
        advance(60);
        EXPECT_EQ(texte(), "Veuillez cocher une case.");
        ASSERT_TRUE(jusqua(81));
        valider({"Check2"});
        ASSERT_TRUE(jusqua(82));
        EXPECT_EQ(texte(), "Hou la la !");
        EXPECT_EQ(Vrok().PageAide.fichier, "CX_Inf1.rtf");
        EXPECT_TRUE(CommandeActive("AIDE"));
        EXPECT_EQ(Vrok().Utilisateur.PointsSimpAll, -5);
        grab(*CadreOuvert(), "ex1_question6_faux.png");

        // The info icon opens the page, and the study stands still while it is open.
        click("Image2");
        EXPECT_TRUE(plat::IsLoaded<CX_Info>());
        EXPECT_FALSE(CommandeActive("AIDE"));
        EXPECT_FALSE(ex().Image2->Visible());
        const int16_t etape = ex().EtapeScript();
        const uint32_t temps = ex().TempsLecon();
        advance(10000);
        EXPECT_EQ(ex().EtapeScript(), etape);
        EXPECT_EQ(ex().TempsLecon(), temps);
        ASSERT_TRUE(runUntil([] { return !plat::IsLoaded<CX_Info>(); }, 5000));
        advance(200);
        EXPECT_TRUE(ex().EtapeScript() != etape || ex().TempsLecon() != temps);

        ASSERT_TRUE(jusqua(84));
        cliquer(kFermerGeneral);
        ASSERT_TRUE(jusqua(89));
        suite();

        // Question 7 answered wrongly: nothing won.
        ASSERT_TRUE(jusqua(99));
        valider({"Check3"});
        ASSERT_TRUE(jusqua(100));
        EXPECT_EQ(texte(), "OH, NON !");
        EXPECT_EQ(visageHumeur(), imageCadre("triste"));
        ASSERT_TRUE(jusqua(105, 20000));
        suite();

        ASSERT_TRUE(runUntil([] { return plat::IsLoaded<TemoinEx2>(); }, 1000));
        const FicheUtilisateur f = test::FicheStagiaire();
        EXPECT_TRUE(f.Ex1Fait);
        EXPECT_EQ(f.PointsSimpAll, -5);
        EXPECT_EQ(f.MaxSimpAll, 70);
        EXPECT_EQ(compte("SonMM.wav"), 0);
        for (const QString& t : textesCoupes) ADD_FAILURE() << "cut off: " << t.toStdString();
    });
}

TEST_F(Ex1StudyTest, FermerDuringAPauseStopsTheStudyAndRecordsNothingDone) {
    stagiaire.jouer([&] {
        test::InscrireStagiaire(*this);
        ouvrir();
        ASSERT_TRUE(jusqua(8));
        cliquer(kNeutre);
        ASSERT_TRUE(jusqua(11));  // a pause of 20 ticks
        answerNextBox(plat::vbYes);
        click("FERMER");
        EXPECT_EQ(boxes.back().text, "Souhaitez-vous fermer ?");
        EXPECT_FALSE(plat::IsLoaded<Ex1_SimAll>());
        EXPECT_FALSE(ExerciceCharge(1));
        EXPECT_EQ(CadreOuvert(), nullptr);
        EXPECT_FALSE(MenuVerrouille());
        const int sons = int(sounds.size());
        advance(10000);
        EXPECT_EQ(int(sounds.size()), sons);
        EXPECT_FALSE(Vrok().Utilisateur.Ex1Fait);
        EXPECT_FALSE(test::FicheStagiaire().Ex1Fait);
        EXPECT_FALSE(plat::IsLoaded<TemoinEx2>());
    });
}

// The page opened from the face while the study waits for SUITE: the study stands
// still, and when the page closes the wait goes on with SUITE still enabled.
TEST_F(Ex1StudyTest, ThePageWindowHoldsTheStudyAndGivesItBackAsItWas) {
    stagiaire.jouer([&] {
        ouvrir();
        questionsUnACinq();
        ASSERT_TRUE(jusqua(43));
        ASSERT_TRUE(CommandeActive("SUITE"));
        // No page named yet: the face opens nothing.
        click("Picture2");
        EXPECT_FALSE(plat::IsLoaded<CX_Info>());
        NommerPage({QStringLiteral("CX_Inf1.rtf")});
        click("Picture2");
        ASSERT_TRUE(plat::IsLoaded<CX_Info>());
        const uint64_t tics = ex().Timer1->tickCount();
        advance(5000);
        EXPECT_EQ(ex().Timer1->tickCount(), tics);
        ASSERT_TRUE(runUntil([] { return !plat::IsLoaded<CX_Info>(); }, 10000));
        advance(100);
        EXPECT_GT(ex().Timer1->tickCount(), tics);
        EXPECT_EQ(ex().EtapeScript(), 43);
        EXPECT_TRUE(CommandeActive("SUITE"));
        suite();
        EXPECT_TRUE(jusqua(431, 1000));
    });
}

// Starting the study takes back the simple-lighting points of an unfinished attempt,
// but never those of a finished wiring exercise.
TEST_F(Ex1StudyTest, StartingTheStudyKeepsThePointsOfAFinishedWiring) {
    stagiaire.jouer([&] {
        struct Cas {
            bool ex2Fait;
            int16_t points, max;
        };
        for (const Cas c : {Cas{false, 0, 0}, Cas{true, 50, 60}}) {
            FicheUtilisateur fiche;
            fiche.PointsSimpAll = 50;
            fiche.MaxSimpAll = 60;
            fiche.PointsVV = 30;
            fiche.MaxVV = 40;
            fiche.TotalObtenu = 80;
            fiche.TotalPossible = 100;
            fiche.DerniereQuestionSimpAll = 13;
            fiche.Ex2Fait = c.ex2Fait;
            test::InscrireStagiaire(*this, fiche);
            ouvrir();
            const FicheUtilisateur& u = Vrok().Utilisateur;
            SCOPED_TRACE(c.ex2Fait ? "wiring done" : "wiring not done");
            EXPECT_EQ(u.PointsSimpAll, c.points);
            EXPECT_EQ(u.MaxSimpAll, c.max);
            EXPECT_EQ(u.TotalObtenu, 30 + c.points);
            EXPECT_EQ(u.TotalPossible, 40 + c.max);
            EXPECT_EQ(u.DerniereQuestionSimpAll, c.ex2Fait ? 13 : 0);
            EXPECT_EQ(u.PointsVV, 30);
            answerNextBox(plat::vbYes);
            click("FERMER");
            ASSERT_EQ(CadreOuvert(), nullptr);
            Vrok().Arret = false;
        }
    });
}

}  // namespace
