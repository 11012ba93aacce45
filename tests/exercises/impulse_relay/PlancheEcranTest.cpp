// The impulse-relay board as a 1024 x 768 and a 1920 x 1080 screen show it: the window
// scaled to its frame, the conductors measured at that scale with the window's pen
// (TracesEcran.h), in every whole installation. The earth, the lamp return and the
// neutral, from the junction box and the relay to the lamps and from lamp to lamp: each
// lands on its own terminals side by side with the others of its network, clear of the
// relay's, the lamps' and the push buttons' terminals, and apart from every conductor
// drawn with it.
#include "../heating/Legendes.h"
#include "Ecran.h"
#include "TracesEcran.h"

namespace {

struct Ecran {
    int largeur, hauteur;
};

class PlancheEcran : public Ex6EcranTest, public testing::WithParamInterface<Ecran> {};

TEST_P(PlancheEcran, EveryConductorOfEveryInstallationReads) {
    double s = 0;
    ouvrirA(GetParam().largeur, GetParam().hauteur, [&] { s = w()->ScreenScale(); });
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

// Every mark of the board (terminal numbers, devices' names, the breaker's and the
// board's markings) stands at least 8 px high on the screen.
TEST_P(PlancheEcran, EveryMarkReadsOnTheScreen) {
    double s = 0;
    ouvrirA(GetParam().largeur, GetParam().hauteur, [&] { s = w()->ScreenScale(); });
    ASSERT_GT(s, 0.5);
    const legendes::Dessin d = legendes::Lire(QStringLiteral("impulse_relay/telerupteur.svg"));
    ASSERT_GT(d.legendes.size(), 30u);
    for (const legendes::Legende& l : d.legendes)
        EXPECT_GE(l.encre.height() * s, 8.0) << "scale " << s << " \"" << l.texte.toStdString() << "\"";
}

INSTANTIATE_TEST_SUITE_P(Ecrans, PlancheEcran, testing::Values(Ecran{1024, 768}, Ecran{1920, 1080}),
                         [](const testing::TestParamInfo<Ecran>& i) {
                             return std::to_string(i.param.largeur) + "x" + std::to_string(i.param.hauteur);
                         });

}  // namespace
