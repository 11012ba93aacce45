// The heating board scaled to its frame: on a small screen as on a large one the whole
// board shows, down to the terminals of the fourth convector, and a click where a
// terminal is seen lands on it.
#include "HeatingFixture.h"

namespace {

using namespace heating;

struct EchelleHeatingTest : heating::test_support::HeatingTest {
    void SetUp() override {
        HeatingTest::SetUp();
        plat::SetScreenScaling(true);
    }
    void TearDown() override {
        plat::SetScreenScaling(false);
        HeatingTest::TearDown();
    }
};

TEST_F(EchelleHeatingTest, EveryTerminalShowsAndTakesTheClickWhereItIsSeen) {
    const struct {
        int largeur, hauteur;  // the frame, pixels
        bool plusGrand;        // drawn larger than at 15 twips per pixel
    } cadres[] = {{800, 600, false}, {1600, 1250, true}};
    for (const auto& c : cadres) {
        Cablotrix& cadre = plat::Default<Cablotrix>();
        cadre.setWindowState(0);
        cadre.Move(0, 0, c.largeur * 15, c.hauteur * 15);
        Ex9_ChauCab& w = cablage();
        EXPECT_EQ(w.ScreenScale() > 1.0, c.plusGrand) << c.largeur;

        const QRect client = cadre.clientArea()->rect();
        for (const Borne& b : kBornes) {
            const auto* zone = w.findChild<QWidget*>(QString::fromLatin1(b.nom));
            ASSERT_TRUE(zone) << b.nom;
            const QRect vue(zone->mapTo(cadre.clientArea(), QPoint(0, 0)), zone->size());
            EXPECT_TRUE(client.contains(vue)) << b.nom << " at " << c.largeur;
            EXPECT_TRUE(w.Picture1->rect().contains(QRect(zone->mapTo(w.Picture1, QPoint(0, 0)), zone->size())))
                << b.nom << " at " << c.largeur;
        }
        // The fourth convector's phase terminal, clicked where the user sees it.
        const auto* zone = w.findChild<QWidget*>(QStringLiteral("Im52_C4dp"));
        EXPECT_EQ(w.userClickAtPixel(zone->mapTo(&w, zone->rect().center())), zone);
        EXPECT_EQ(w.cablage().enAttente(), 52) << c.largeur;
        fermer();
        ASSERT_TRUE(runUntil([] { return !plat::IsLoaded<Cablotrix>(); }, 20000));
        propre();
        EnregistrerFenetreExercice(9, FenetreDe<Ex9_Chauffage>());
        EnregistrerFenetreExercice(10, FenetreDe<Ex9_ChauCab>());
    }
}

}  // namespace
