// The impulse-relay board as a 1024 x 768 and a 1920 x 1080 screen show it: the window
// scaled to its frame, the conductors measured at that scale with the window's pen
// (TracesEcran.h), in every whole installation, whichever terminal of each push button
// takes the phase: each conductor lands on its own terminals side by side with the
// others of its network, clear of every other terminal, and apart from every conductor
// drawn with it.
#include <QFile>

#include <algorithm>

#include "../heating/Legendes.h"
#include "exercises/PixelsPlanche.h"
#include "Ecran.h"
#include "shell/CX_Danger.h"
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
    // Every conductor against every terminal.
    const uint64_t mesures = (uint64_t{1} << impulse_relay::kNbFils) - 1;
    uint32_t bornes = 0;
    for (int t = 1; t <= impulse_relay::kNbBornes; ++t) bornes |= 1u << t;
    const std::vector<QString> d = impulse_relay::ecran::Defauts(s, mesures, bornes);
    QString l;
    for (const QString& x : d) l += x + "\n";
    EXPECT_TRUE(d.empty()) << "scale " << s << "\n" << l.toStdString();
}

// Every mark of the board (terminal numbers, devices' names, the breaker's and the
// board's markings): its capitals and digits at least 8 px of ink high on the screen.
TEST_P(PlancheEcran, EveryMarkReadsOnTheScreen) {
    double s = 0;
    ouvrirA(GetParam().largeur, GetParam().hauteur, [&] { s = w()->ScreenScale(); });
    ASSERT_GT(s, 0.5);
    const legendes::Dessin d = legendes::Lire(QStringLiteral("impulse_relay/telerupteur.svg"));
    ASSERT_GT(d.legendes.size(), 30u);
    EXPECT_EQ(pixels::MarquesIllisibles(QStringLiteral("impulse_relay/telerupteur.svg"), s), "") << "scale " << s;
    // The breakers' other state, which their pictures show over the drawing, is marked too.
    for (const char* etat : {"disabo:ferme", "tableau:ouvert"}) {
        const QString famille = QString::fromLatin1(etat).section(u':', 0, 0), valeur = QString::fromLatin1(etat).section(u':', 1);
        EXPECT_TRUE(std::any_of(d.legendes.begin(), d.legendes.end(), [&](const legendes::Legende& l) {
            return l.variantes.value(famille) == QSet<QString>{valeur};
        })) << etat;
    }
}

// The two breakers' pictures are cut out of the board's own drawing, in their other
// state, exactly where the window lays them: their marks have the drawing's size and
// their edges meet its lines.
TEST(PlancheSuperpositions, TheBreakersPicturesAreCutWhereTheyLie) {
    QFile f(legendes::Source(QStringLiteral("impulse_relay/manifest.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lignes = QString::fromUtf8(f.readAll()).split(u'\n');
    const struct {
        const char* fichier;
        const char* etat;
        impulse_relay::ImageAppareil image;
    } cas[] = {{"CX_TelDisAbo.bmp", "disabo=ferme", impulse_relay::ImgDisjAbonne},
               {"CX_TelTabGen.bmp", "tableau=ouvert", impulse_relay::ImgDisjTableau}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        const auto l = std::find_if(lignes.begin(), lignes.end(), [&](const QString& x) { return x.startsWith(QLatin1String(c.fichier)); });
        ASSERT_NE(l, lignes.end());
        const QStringList mots = l->split(u' ', Qt::SkipEmptyParts);
        EXPECT_EQ(mots.value(1), QStringLiteral("impulse_relay/telerupteur.svg"));
        EXPECT_TRUE(mots.contains(QLatin1String(c.etat)));
        const auto valeur = [&](const char* cle) {
            for (const QString& m : mots)
                if (m.startsWith(QLatin1String(cle) + u'=')) return m.section(u'=', 1).toDouble();
            return -1.0;
        };
        const impulse_relay::PlaceAppareil& p = impulse_relay::kAppareils[static_cast<size_t>(c.image - impulse_relay::ImgDisjAbonne)];
        EXPECT_NEAR(valeur("vx") * 15, p.gauche, 0.01);
        EXPECT_NEAR(valeur("vy") * 15, p.haut, 0.01);
        EXPECT_NEAR(valeur("vw") * 15, p.largeur, 0.01);
        EXPECT_NEAR(valeur("vh") * 15, p.hauteur, 0.01);
        EXPECT_EQ(mots.value(2), QStringLiteral("%1x%2").arg(p.largeur / 15).arg(p.hauteur / 15));
    }
}

// A live terminal touched: the danger picture lies over the drawing, at the drawing's
// scale, whatever the screen.
TEST_P(PlancheEcran, TheDangerPictureLiesOverTheDrawingAtItsScale) {
    QRect dessin, image;
    double s = 0;
    ouvrirA(GetParam().largeur, GetParam().hauteur, [&] {
        s = w()->ScreenScale();
        click(QStringLiteral("Image2"));  // a supply terminal, live
        ASSERT_TRUE(plat::IsLoaded<shell::CX_Danger>());
        dessin = QRect(w()->Picture1->mapToGlobal(QPoint(0, 0)), w()->Picture1->size());
        image = plat::Default<shell::CX_Danger>().geometry();
    });
    ASSERT_GT(s, 0.5);
    EXPECT_TRUE(dessin.contains(image)) << "scale " << s << ": the picture at " << image.x() << "," << image.y() << " "
                                        << image.width() << "x" << image.height() << ", the drawing at " << dessin.x()
                                        << "," << dessin.y() << " " << dessin.width() << "x" << dessin.height();
    EXPECT_EQ(image.size(), plat::TwipsSize(7005, 6900, s));
}

INSTANTIATE_TEST_SUITE_P(Ecrans, PlancheEcran, testing::Values(Ecran{1024, 768}, Ecran{1920, 1080}),
                         [](const testing::TestParamInfo<Ecran>& i) {
                             return std::to_string(i.param.largeur) + "x" + std::to_string(i.param.hauteur);
                         });

}  // namespace
