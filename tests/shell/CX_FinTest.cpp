/*
 * Tests the end-of-path window: its texts, size and gradient background, the efficiency shown as a
 * whole percent cut rather than rounded, and the results being refilled each time the window is
 * activated again. Each test sets the trainee's totals through the fixture helper before showing
 * or refilling the window, and shared state is reset around every test.
 */
#include <gtest/gtest.h>

#include "shell/CX_Fin.h"
#include "shell/DegradeFond.h"
#include "shell/M_Vrok2.h"
#include "support/Harness.h"

using namespace shell;

namespace {

class CX_FinTest : public test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Resetting after the base setup and again after teardown keeps one test's totals from
        // leaking into the next.
        shell::ReinitialiserEtatPartage();
    }
    void TearDown() override {
        AppTest::TearDown();
        shell::ReinitialiserEtatPartage();
    }
    void resultats(int obtenu, int possible) {
        FicheUtilisateur& u = Vrok().Utilisateur;
        u.TotalObtenu = int16_t(obtenu);
        u.TotalPossible = int16_t(possible);
        // Efficiency is capped at 1, and zero possible points gives 0 instead of a division by
        // zero; for example, 130 / 150 stores about 0.867.
        u.EfficaciteBarre = possible > 0 ? std::min(1.0f, float(obtenu) / float(possible)) : 0.0f;
    }
};

TEST_F(CX_FinTest, TextsOfTheEndOfThePath) {
    resultats(130, 150);
    CX_Fin& f = plat::Default<CX_Fin>();
    f.Show();
    EXPECT_EQ(f.Caption(), "Fin de parcours");
    EXPECT_EQ(f.ScaleWidth(), 4575);
    EXPECT_EQ(f.ScaleHeight(), 3330);
    EXPECT_EQ(f.Label1->Caption(), "Votre performance a été de");
    EXPECT_EQ(f.Label2->Caption(), "Vous avez terminé votre parcours.");
    EXPECT_EQ(f.Label3->Caption(), "130 points");
    EXPECT_EQ(f.Label4->Caption(), "avec une efficacité de");
    // 130 / 150 is 86.67 %, which is cut to 86, not rounded to 87.
    EXPECT_EQ(f.Label5->Caption(), "86 %");
    EXPECT_EQ(f.Label6->Caption(),
              "Notez ces résultats et changez votre code d'utilisateur dans le menu GESTION pour remettre à zero "
              "et recommencer une nouvelle évaluation.");
    EXPECT_EQ(f.Command1->Caption(), "&OK");
    // The results lie on the gradient; the advice keeps its own background.
    for (plat::Label* l : {f.Label1, f.Label2, f.Label3, f.Label4, f.Label5}) EXPECT_EQ(l->BackStyle(), 0);
    EXPECT_EQ(f.Label6->BackStyle(), 1);
    // The end window's gradient, from black to purple.
    const QImage fond = ImageDegrade(QSize(f.ScaleWidth() / 15, f.ScaleHeight() / 15), degrades::Fin);
    EXPECT_EQ(f.Point(4500, 5), fond.pixelColor(300, 0));
    EXPECT_EQ(f.Point(4500, 3300), fond.pixelColor(300, 220));
    grab(f, "CX_Fin.png");
    click("Command1");
    EXPECT_FALSE(plat::IsLoaded<CX_Fin>());
}

TEST_F(CX_FinTest, EfficiencyIsTheWholePercentCutNotRounded) {
    struct Cas {
        int obtenu, possible;
        const char* points;
        const char* efficacite;
    };
    const Cas cas[] = {
        {1000, 1000, "1000 points", "100 %"},
        {999, 1000, "999 points", "99 %"},
        {7, 10, "7 points", "70 %"},  // 100 x the stored 0.7 would cut to 69
        {2, 3, "2 points", "66 %"},
        {0, 0, "0 points", "0 %"},
    };
    CX_Fin& f = plat::Default<CX_Fin>();
    f.Show();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.points);
        resultats(c.obtenu, c.possible);
        // This refills the labels from the current totals without showing the window again.
        f.AfficherBilan();
        EXPECT_EQ(f.Label3->Caption(), QString::fromUtf8(c.points));
        EXPECT_EQ(f.Label5->Caption(), QString::fromUtf8(c.efficacite));
    }
}

TEST_F(CX_FinTest, RefilledAtEveryActivation) {
    resultats(10, 20);
    CX_Fin& f = plat::Default<CX_Fin>();
    f.Show();
    EXPECT_EQ(f.Label5->Caption(), "50 %");
    resultats(40, 50);
    plat::Default<plat::Form>().Show();  // a window in front for a moment
    // Unloading the front window activates the end window again, which refills it from the new
    // totals: 40 / 50 gives 80 %.
    plat::Default<plat::Form>().Unload();
    EXPECT_EQ(f.Label3->Caption(), "40 points");
    EXPECT_EQ(f.Label5->Caption(), "80 %");
}

}  // namespace
