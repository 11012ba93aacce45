// The impulse-relay board as a 1024 x 768 and a 1920 x 1080 screen show it: the window
// scaled to its frame, the conductors measured at that scale with the window's pen
// (TracesEcran.h), in every whole installation. The earth, the lamp return and the
// neutral, from the junction box and the relay to the lamps and from lamp to lamp: each
// lands on its own terminals side by side with the others of its network, clear of the
// relay's, the lamps' and the push buttons' terminals, and apart from every conductor
// drawn with it.
#include "Lecon.h"
#include "TracesEcran.h"
#include "exercises/impulse_relay/Ex6_TelRup2.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"

using impulse_relay::Ex6_TelRup2;

namespace {

class PlancheEcranTest : public LeconTest {
protected:
    void SetUp() override {
        LeconTest::SetUp();
        plat::SetScreenScaling(true);
        EnregistrerFenetreExercice(6, FenetreDe<Ex6_TelRup2>());
    }
    void TearDown() override {
        plat::SetScreenScaling(false);
        LeconTest::TearDown();
    }
    // The scale the wiring window takes in a frame of that size.
    double echelle(int largeur, int hauteur) {
        Cablotrix& cadre = plat::Default<Cablotrix>();
        cadre.setWindowState(0);
        cadre.Move(0, 0, largeur * 15, hauteur * 15);
        double s = 0;
        puis([] { return plat::Existing<Ex6_TelRup2>() && plat::Existing<Ex6_TelRup2>()->Picture1->isEnabled(); },
             [&] {
                 s = plat::Existing<Ex6_TelRup2>()->ScreenScale();
                 Vrok().Arret = true;
             });
        Demande(6) = true;
        Vrok().Utilisateur.EtapeParcours = 6;
        veiller();
        cadre.Show();
        return s;
    }
};

struct Ecran {
    int largeur, hauteur;
};

class PlancheEcran : public PlancheEcranTest, public testing::WithParamInterface<Ecran> {};

TEST_P(PlancheEcran, EveryConductorOfEveryInstallationReads) {
    const double s = echelle(GetParam().largeur, GetParam().hauteur);
    ASSERT_GT(s, 0.5);
    // The conductors whose two ends are the junction box's, the relay's or the lamps'
    // terminals, the phase to the contact (2-5) aside: it leaves 2 with the push buttons'
    // phase.
    uint64_t mesures = 0;
    for (int k = 0; k < impulse_relay::kNbFils; ++k) {
        const impulse_relay::Extremites e = impulse_relay::kFils[static_cast<size_t>(k)];
        if (e.b <= 13 && e.a != 2) mesures |= uint64_t{1} << k;
    }
    uint32_t bornes = 0;
    for (int t = 4; t <= impulse_relay::kNbBornes; ++t) bornes |= 1u << t;
    const std::vector<QString> d = impulse_relay::ecran::Defauts(s, mesures, bornes);
    QString l;
    for (const QString& x : d) l += x + "\n";
    EXPECT_TRUE(d.empty()) << "scale " << s << "\n" << l.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ecrans, PlancheEcran, testing::Values(Ecran{1024, 768}, Ecran{1920, 1080}),
                         [](const testing::TestParamInfo<Ecran>& i) {
                             return std::to_string(i.param.largeur) + "x" + std::to_string(i.param.hauteur);
                         });

}  // namespace
