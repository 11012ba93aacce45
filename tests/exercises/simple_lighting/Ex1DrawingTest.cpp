// The study drawing of Ex1_SimAll: hover help, the clicks that answer and operate the
// devices, the lamp, and the answer boxes.
#include <gtest/gtest.h>

#include "exercises/simple_lighting/Ex1_Appareils.h"
#include "exercises/simple_lighting/Ex1_SimAll.h"
#include "shell/CX_Info.h"
#include "shell/Cablotrix.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Sequenceur.h"
#include "shell/VerrouMenu.h"
#include "Ex1Stagiaire.h"
#include "support/ProgrammeTest.h"

using namespace shell;

using namespace exercises;
using namespace simple_lighting;

namespace {

// The places of the study once everything has slid into view.
constexpr Reperes kFinal{1624, 1682, 2324, 3882, 702, 1882, 2294, -48};

TEST(Ex1Zones, WhatThePointerNames) {
    struct Cas {
        double x, y;  // relative to the reference point named
        Repere repere;
        int texte;  // 0: no zone
        bool main;
    };
    const Cas cas[] = {
        {200, 200, Repere::Interrupteur, 101, true},   // the switch's lever
        {500, 600, Repere::Interrupteur, 101, false},  // the rest of the switch
        {600, 300, Repere::Interrupteur, 0, false},    // just right of it
        {400, 1000, Repere::Disjoncteur, 100, true},   // the breaker's lever
        {100, 100, Repere::Disjoncteur, 102, false},
        {500, 200, Repere::Origine, 103, false},
        {900, 600, Repere::Origine, 104, false},
        {1700, 4100, Repere::Origine, 105, false},
        {520, 620, Repere::Origine, 106, false},  // the neutral terminal, not its conductor
        {200, 600, Repere::Origine, 107, false},
        {1245, 360, Repere::Origine, 108, false},
        {1245, 225, Repere::Origine, 109, false},
        {1245, 95, Repere::Origine, 110, false},
        {1600, 200, Repere::Origine, 111, false},
        {700, 1200, Repere::Origine, 112, false},
        {1600, 2400, Repere::Origine, 113, false},
        {420, 620, Repere::Origine, 0, false},         // on a bound: outside
        {600, 1000, Repere::DisjGeneral, 114, true},   // the general breaker's buttons
        {300, 300, Repere::DisjGeneral, 114, false},
        {800, 900, Repere::DisjGeneral, 0, false},     // its click zone, beyond the hover zone
    };
    for (const Cas& c : cas) {
        const auto [rx, ry] = kFinal.de(c.repere);
        const ZoneBulle* z = ZoneSousPointeur(kFinal, rx + c.x, ry + c.y);
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " from reference " << int(c.repere));
        ASSERT_EQ(z ? z->texte : 0, c.texte);
        if (z) { EXPECT_EQ(z->main.contient(c.x, c.y), c.main); }
    }
}

TEST(Ex1Zones, AnswerZonesOfTheClickQuestions) {
    for (int q : {1, 2, 4, 5}) EXPECT_NE(ZoneDeQuestion(q), nullptr) << q;
    for (int q : {0, 3, 6, 7}) EXPECT_EQ(ZoneDeQuestion(q), nullptr) << q;
    const Rect& neutre = ZoneDeQuestion(1)->zone;
    EXPECT_TRUE(neutre.contient(421, 521));
    EXPECT_FALSE(neutre.contient(420, 600));
    EXPECT_FALSE(neutre.contient(500, 720));
}

// The window itself, loaded in the frame, its script parked on a step that does
// nothing, so that each test sets the scene it needs.
class Ex1DrawingTest : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        EnregistrerFenetreExercice(1, FenetreDe<Ex1_SimAll>());
        FenetreExercice::LireProchaineLeconDepuis(kGaree);
        DemanderExercice(1);
        ASSERT_TRUE(plat::IsLoaded<Ex1_SimAll>());
        poser();
    }
    // The window at the end of the slide-in, its devices in place.
    void poser() {
        e = plat::Existing<Ex1_SimAll>();
        e->OrigineX = kFinal.origineX, e->OrigineY = kFinal.origineY;
        e->PosInterrupteurX = kFinal.interrupteurX, e->PosInterrupteurY = kFinal.interrupteurY;
        e->PosDisjoncteurX = kFinal.disjoncteurX, e->PosDisjoncteurY = kFinal.disjoncteurY;
        e->PosDisjGeneralX = kFinal.disjGeneralX, e->PosDisjGeneralY = kFinal.disjGeneralY;
    }
    void bouger(double x, double y) { mouseMove("Picture1", float(x), float(y)); }
    void presser(double x, double y) { mouseDown("Picture1", float(x), float(y)); }
    // Ticks of the window's tail (Timer1), the clock standing still.
    void tics(int n) {
        for (int i = 0; i < n; ++i) e->Timer1_Timer();
    }
    // A label no row of the lesson has: the window opens with none of it read.
    static constexpr int16_t kGaree = 999;
    QString bulle() const { return e->Picture1->ToolTipText(); }
    Ex1_SimAll* e = nullptr;
};

TEST_F(Ex1DrawingTest, HoverHelpFromQuestionSixAndItsExpiry) {
    const double ix = kFinal.interrupteurX, iy = kFinal.interrupteurY;
    Vrok().QuestionEnCours = 5;
    e->Picture1->setMousePointer(99);
    bouger(ix + 200, iy + 200);
    EXPECT_EQ(bulle(), "");
    EXPECT_EQ(e->Picture1->MousePointer(), 0);

    Vrok().QuestionEnCours = 6;
    bouger(ix + 200, iy + 200);
    EXPECT_EQ(bulle(), "INTERRUPTEUR");
    EXPECT_EQ(e->Picture1->MousePointer(), 99);
    bouger(ix + 500, iy + 600);
    EXPECT_EQ(e->Picture1->MousePointer(), 0);
    bouger(5, 5);  // outside every zone: the text stays
    EXPECT_EQ(bulle(), "INTERRUPTEUR");
    // Removed at the tail's first tick 2 s after it was first set, whatever was set since.
    advance(1500);
    bouger(kFinal.origineX + 520, kFinal.origineY + 620);
    EXPECT_EQ(bulle(), "Borne de neutre");
    advance(450);
    EXPECT_EQ(bulle(), "Borne de neutre");
    advance(100);
    EXPECT_EQ(bulle(), "");
    EXPECT_FALSE(e->BulleAffichee);
}

// While question 6 waits for SUITE the tail rests between the guide's blinks; the hover
// help still goes 2 s after it came. The lesson is read from that wait (step 66), beside
// the test's steps.
class Ex1AttenteTest : public Ex1DrawingTest {
protected:
    // The window is opened by the test, its lesson running.
    void SetUp() override {
        ProgrammeTest::SetUp();
        EnregistrerFenetreExercice(1, FenetreDe<Ex1_SimAll>());
    }
};

TEST_F(Ex1AttenteTest, HoverHelpGoesOnTimeWhileTheQuestionWaits) {
    simple_lighting_test::StagiaireEnOrdre stagiaire;
    stagiaire.jouer([&] {
        FenetreExercice::LireProchaineLeconDepuis(66);
        DemanderExercice(1, Lancement::ApresLAppel);
        ASSERT_TRUE(stagiaire.attendre([] { return plat::IsLoaded<Ex1_SimAll>(); }, 1000));
        poser();
        M_Vrok2& v = Vrok();
        v.QuestionEnCours = 6;
        v.Suite = false;
        stagiaire.laisser(4000);  // past the first blink
        EXPECT_EQ(e->EtapeScript(), 66);
        EXPECT_TRUE(e->Timer1->isResting());
        bouger(kFinal.interrupteurX + 200, kFinal.interrupteurY + 200);
        EXPECT_EQ(bulle(), "INTERRUPTEUR");
        stagiaire.laisser(1950);
        EXPECT_EQ(bulle(), "INTERRUPTEUR");
        stagiaire.laisser(150);
        EXPECT_EQ(bulle(), "");
        EXPECT_EQ(e->EtapeScript(), 66);
    });
}

// The lesson read from a row of question 6, the trainee's steps played beside it.
class Ex1QuestionSixTest : public Ex1AttenteTest {
protected:
    simple_lighting_test::StagiaireEnOrdre stagiaire;
    void TearDown() override {
        plat::SetScreenScaling(false);
        Ex1AttenteTest::TearDown();
    }
    void ouvrirA(int16_t etape) {
        FenetreExercice::LireProchaineLeconDepuis(etape);
        DemanderExercice(1, Lancement::ApresLAppel);
        ASSERT_TRUE(stagiaire.attendre([] { return plat::IsLoaded<Ex1_SimAll>(); }, 1000));
        poser();
        Vrok().QuestionEnCours = 6;
    }
    bool jusqua(int16_t etape) {
        return stagiaire.attendre([this, etape] { return e->EtapeScript() == etape; }, 60000);
    }
    void valider(const char* c) {
        click(QString::fromLatin1(c));
        click("VALIDER");
    }
};

// AIDE after a wrong answer shows the page the info icon offers: the icon goes with it,
// and stays away through the measurement.
TEST_F(Ex1QuestionSixTest, AideTakesTheInfoIconWithIt) {
    stagiaire.jouer([&] {
        ouvrirA(78);
        ASSERT_TRUE(jusqua(81));
        valider("Check2");
        ASSERT_TRUE(jusqua(82));
        ASSERT_TRUE(e->Image2->Visible());
        ASSERT_TRUE(CommandeActive("AIDE"));
        click("AIDE");
        EXPECT_TRUE(plat::IsLoaded<CX_Info>());
        EXPECT_FALSE(e->Image2->Visible());
        ASSERT_TRUE(stagiaire.attendre([] { return !plat::IsLoaded<CX_Info>(); }, 15000));
        ASSERT_TRUE(jusqua(84));
        EXPECT_FALSE(e->Image2->Visible());
        EXPECT_FALSE(CommandeActive("AIDE"));
    });
}

// The voltage pictures rubbed out before question 7 leave the white of the drawing above
// the diagram, right of the general breaker, at the sizes of the screens the program
// meets (a scale where 600 twips are no whole number of pixels among them).
TEST_F(Ex1QuestionSixTest, TheMeterTakenAwayLeavesTheDrawingClean) {
    plat::SetScreenScaling(true);
    for (const QSize ecran : {QSize(1024, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(ecran.width());
        Cablotrix& cadre = plat::Default<Cablotrix>();
        cadre.setWindowState(0);
        cadre.Move(0, 0, ecran.width() * 15, (ecran.height() - 19) * 15);
        stagiaire.jouer([&] {
            ouvrirA(64);
            click("SUITE");
            ASSERT_TRUE(jusqua(81));
            valider("Check1");
            ASSERT_TRUE(jusqua(84));
            presser(kFinal.disjGeneralX + 800, kFinal.disjGeneralY + 900);
            ASSERT_TRUE(jusqua(89));
            click("SUITE");
            ASSERT_TRUE(jusqua(95));
            const double s = e->ScreenScale();
            const double gauche = kFinal.disjGeneralX + Vrok().TabImages[emplacements::DisjGeneralFerme].widthTwips();
            const QRect zone = QRect(plat::TwipsPoint(gauche, kFinal.origineY - 1200, s),
                                     plat::TwipsPoint(kFinal.origineX + 1360 + 50 + 184 * 15, kFinal.origineY, s))
                                   .adjusted(1, 0, 0, -1);
            const QImage vu = e->Picture1->Composite().convertToFormat(QImage::Format_RGB32);
            int taches = 0;
            QPoint premiere;
            for (int y = zone.top(); y <= zone.bottom(); ++y)
                for (int x = zone.left(); x <= zone.right(); ++x)
                    if (vu.pixel(x, y) != qRgb(255, 255, 255) && taches++ == 0) premiere = {x, y};
            EXPECT_EQ(taches, 0) << "scale " << s << ", first at " << premiere.x() << ", " << premiere.y();
        });
        cadre.Fermer();
        ASSERT_TRUE(runUntil([] { return !plat::IsLoaded<Cablotrix>(); }, 20000));
        propre();
        EnregistrerFenetreExercice(1, FenetreDe<Ex1_SimAll>());
    }
}

TEST_F(Ex1DrawingTest, TheFirstPressAfterAQuestionIsItsAnswer) {
    M_Vrok2& v = Vrok();
    const exercises::PointsAction& points = e->points();
    const double ox = kFinal.origineX, oy = kFinal.origineY;
    v.QuestionEnCours = 1;
    presser(ox + 500, oy + 600);
    EXPECT_EQ(points.gagnes, 10);
    EXPECT_TRUE(v.Suite);
    EXPECT_EQ(v.Utilisateur.MaxSimpAll, 10);
    v.Suite = false;
    presser(ox, oy);  // the same question again: nothing
    EXPECT_EQ(points.gagnes, 10);
    EXPECT_FALSE(v.Suite);
    EXPECT_EQ(v.Utilisateur.MaxSimpAll, 10);

    v.QuestionEnCours = 2;
    presser(ox + 1560, oy + 4000);  // on the lamp zone's bound
    EXPECT_EQ(points.gagnes, 0);
    EXPECT_EQ(v.Utilisateur.PointsSimpAll, 10);

    // A press during question 3 is remembered: the next question's first press answers it.
    v.QuestionEnCours = 3;
    v.Suite = false;
    presser(ox, oy);
    EXPECT_FALSE(v.Suite);
    v.QuestionEnCours = 4;
    presser(ox + 600, oy + 1200);
    EXPECT_EQ(points.gagnes, 10);
    EXPECT_TRUE(v.Suite);
    EXPECT_EQ(v.Utilisateur.MaxSimpAll, 30);
}

TEST_F(Ex1DrawingTest, DevicesAnswerTheirLeversAndTheLampFollows) {
    const double dx = kFinal.disjoncteurX, dy = kFinal.disjoncteurY;
    const double ix = kFinal.interrupteurX, iy = kFinal.interrupteurY;
    const double gx = kFinal.disjGeneralX, gy = kFinal.disjGeneralY;
    Vrok().QuestionEnCours = 5;
    e->DisjoncteurActif = e->InterrupteurActif = e->DisjGeneralActif = true;
    // Until question 6 the divisional breaker ignores its lever.
    presser(dx + 400, dy + 1000);
    EXPECT_FALSE(e->appareils.DisjoncteurFerme);

    Vrok().QuestionEnCours = 6;
    presser(dx + 400, dy + 1000);
    EXPECT_TRUE(e->appareils.DisjoncteurFerme);
    presser(dx + 400, dy + 1000);
    EXPECT_FALSE(e->appareils.DisjoncteurFerme);
    EXPECT_TRUE(e->DisjoncteurManoeuvre);  // stays once the trainee has closed it
    presser(dx + 400, dy + 1000);

    // The general breaker: the upper button closes, the lower opens; on the line
    // between them, nothing; the upper button of a closed breaker does nothing.
    presser(gx + 800, gy + 1000);
    EXPECT_FALSE(e->appareils.DisjGeneralFerme);
    presser(gx + 800, gy + 900);
    EXPECT_TRUE(e->appareils.DisjGeneralFerme);
    presser(gx + 800, gy + 900);
    EXPECT_TRUE(e->appareils.DisjGeneralFerme);
    presser(ix + 200, iy + 300);
    EXPECT_TRUE(e->appareils.InterrupteurFerme);
    EXPECT_EQ(sounds.count("Declenche.wav"), 5);

    tics(1);
    EXPECT_TRUE(e->LampeAllumee);
    EXPECT_EQ(e->PosLampeX, kFinal.origineX + 1530);
    presser(gx + 800, gy + 1200);
    EXPECT_FALSE(e->appareils.DisjGeneralFerme);
    tics(1);
    EXPECT_FALSE(e->LampeAllumee);

    // Not live: nothing moves.
    e->InterrupteurActif = false;
    presser(ix + 200, iy + 300);
    EXPECT_TRUE(e->appareils.InterrupteurFerme);
}

TEST_F(Ex1DrawingTest, AnswerBoxesMoveThePointsAndRotate) {
    exercises::PointsAction& points = e->points();
    points.enJeu = 10;
    struct Cas {
        std::vector<plat::CheckBox*> cochees;
        int points;
    };
    const Cas cas[] = {
        {{e->Check1}, 10},
        {{e->Check1, e->Check3}, 5},
        {{e->Check2}, -5},
        {{e->Check1, e->Check2, e->Check3, e->Check4}, -5},
        {{}, 0},
    };
    for (const Cas& c : cas) {
        points.gagnes = 0;
        for (plat::CheckBox* b : c.cochees) b->setValue(1);
        EXPECT_EQ(points.gagnes, c.points);
        e->CacherReponses();
        EXPECT_EQ(points.gagnes, 0);
        EXPECT_FALSE(e->Check1->Visible());
    }

    // Three rotations: Check1, Check2 or Check3 leads, never Check4; the boxes stack
    // 100 twips apart under the question (places snap to whole pixels, 15 twips).
    struct Rotation {
        double r;
        plat::CheckBox* premiere;
    };
    for (const Rotation& rot : {Rotation{0.0, e->Check1}, Rotation{0.34, e->Check2}, Rotation{0.67, e->Check3},
                                Rotation{0.999, e->Check3}}) {
        fixRandom({rot.r});
        e->MelangerReponses();
        const int haut = e->Label1->Top() + e->Label1->Height() + 100;
        EXPECT_NEAR(rot.premiere->Top(), haut, 15) << rot.r;
        EXPECT_GT(e->Check4->Top(), haut + 15);
    }
    EXPECT_NEAR(e->Check4->Top(), e->Check3->Top() + e->Check3->Height() + 100, 15);
    EXPECT_EQ(e->Check1->Width(), e->Width() - e->Picture1->Width() - 510);
}

}  // namespace
