// The two-way wiring board as a trainee sees it once wired, in a frame of 1024 x 768 and
// of 1920 x 1080 with the window scaled to its screen: for each installation the trainee
// can wire (the phase on either commutator, straight or crossed travellers), laid in two
// orders and from either end, no conductor passes by a terminal, none reads as joined to
// another, each lands on its terminals, none jogs, each is drawn in its role's colour.
#include "Eleve.h"
#include "exercises/PixelsCadre.h"
#include "exercises/PixelsPlanche.h"
#include "exercises/two_way/Ex4_CabDepVV.h"
#include "exercises/two_way/Planche.h"
#include "shell/Chaine.h"

using namespace two_way;

namespace {

using pixels::Paire;
using pixels::Role;

class Ex4PixelsTest : public pixels::CadreDePlanche<Ex4_CabDepVV, two_way_test::LeconTest, 4> {
protected:
    // The board alone (no lesson: the exercise is not requested) in the frame of the
    // size given, scaled to it, off power.
    Ex4_CabDepVV& planche(QSize cadrePx) {
        pixels::CadreALaTaille(cadrePx);
        Ex4_CabDepVV& w = plat::Default<Ex4_CabDepVV>();
        w.Load();
        w.Picture1->setEnabled(true);
        w.Show();
        click(w, QStringLiteral("ImgDG"));  // the subscriber breaker opened
        return w;
    }
    void borne(Ex4_CabDepVV& w, int T) { cliquerBorne(w, BornesVV(), T); }
    pixels::Planche capturer(QSize cadrePx, const std::vector<Paire>& ordre) {
        Ex4_CabDepVV& w = planche(cadrePx);
        pixels::Planche p =
            pixels::Capturer(w, *w.Picture1, w.cablage(), BornesVV(), ordre, [&](int T) { borne(w, T); });
        pixels::Legendes(p, QStringLiteral("two_way/cablage.svg"), p.echelle);
        pixels::Roles(p, {{W1_Neutre, Role::Neutre},
                          {W2_Terre, Role::Terre},
                          {W3_PhaseG, Role::Phase},
                          {W4_PhaseD, Role::Phase},
                          {W5_NgNg, Role::Navette},
                          {W6_NgNd, Role::Navette},
                          {W7_NdNd, Role::Navette},
                          {W8_NdNg, Role::Navette},
                          {W9_RetourG, Role::Retour},
                          {W10_RetourD, Role::Retour}});
        w.Unload();
        return p;
    }
};

// The installations a trainee can complete: the phase on one common and the lamp return
// on the other, the travellers straight or crossed.
std::vector<std::vector<int>> Installations() {
    std::vector<std::vector<int>> r;
    for (bool phaseGauche : {true, false})
        for (bool croisees : {false, true}) {
            std::vector<int> fils{W1_Neutre, W2_Terre, phaseGauche ? W3_PhaseG : W4_PhaseD,
                                  phaseGauche ? W10_RetourD : W9_RetourG};
            for (int k : croisees ? std::vector<int>{W6_NgNd, W8_NdNg} : std::vector<int>{W5_NgNg, W7_NdNd})
                fils.push_back(k);
            r.push_back(fils);
        }
    return r;
}

// Every rule in full: each conductor leaves its terminal clear of the next one.
constexpr pixels::Regles kRegles{};

TEST_F(Ex4PixelsTest, EveryInstallationReadsAsWiredInEveryOrderAtBothSizes) {
    for (QSize cadre : {QSize(1024, 768), QSize(1920, 1080)})
        for (const std::vector<int>& fils : Installations()) {
            // Each conductor's drawing depends on nothing laid before it: the table's
            // route between its terminals. Two orders, the second one backwards and each
            // pair clicked from its other end, give the same drawing.
            std::vector<Paire> endroit, envers;
            for (int k : fils) endroit.push_back({kExtremites[k].depart, kExtremites[k].arrivee});
            for (auto it = fils.rbegin(); it != fils.rend(); ++it)
                envers.push_back({kExtremites[*it].arrivee, kExtremites[*it].depart});
            const pixels::Planche a = capturer(cadre, endroit), b = capturer(cadre, envers);
            if (qEnvironmentVariableIsSet("PIXELS_DUMP"))
                a.image.save(QStringLiteral("/tmp/ex4_%1_%2.png").arg(cadre.width()).arg(fils[2] * 100 + fils[4]));
            SCOPED_TRACE(QStringLiteral("%1x%2, conductors %3 %4 %5")
                             .arg(cadre.width()).arg(cadre.height()).arg(fils[2] + 1).arg(fils[3] + 1).arg(fils[4] + 1)
                             .toStdString());
            ASSERT_EQ(a.fils.size(), fils.size());
            const auto d = pixels::DefautsDesOrdres(a, b, kRegles);
            EXPECT_TRUE(d.empty()) << pixels::ListeStd(d);
        }
}

// The letters T, Ph and N of the junction box's terminals stand at least 5 free pixels
// from every conductor, the supply's fanning out to the terminals and those laid, at both
// sizes: read as labels of the terminals, not lost among the conductors.
TEST_F(Ex4PixelsTest, TheBoxsLettersStandClearOfEveryConductor) {
    const std::vector<int> fils = Installations().front();
    std::vector<Paire> ordre;
    for (int k : fils) ordre.push_back({kExtremites[k].depart, kExtremites[k].arrivee});
    std::vector<legendes::Legende> lettres;
    for (const legendes::Legende& l : legendes::Lire(QStringLiteral("two_way/cablage.svg")).legendes)
        if (l.texte == QLatin1String("T") || l.texte == QLatin1String("Ph") || l.texte == QLatin1String("N"))
            lettres.push_back(l);
    ASSERT_EQ(lettres.size(), 3u);
    // A conductor's pixel is strongly coloured; the letters, the box and its ground are greys.
    const auto conducteur = [](QRgb c) {
        return std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) >= 60;
    };
    for (QSize cadre : {QSize(1024, 768), QSize(1920, 1080)}) {
        const pixels::Planche p = capturer(cadre, ordre);
        for (const legendes::Legende& l : lettres) {
            const QRectF encre(l.encre.topLeft() * p.echelle, l.encre.size() * p.echelle);
            const QRect autour = encre.toAlignedRect().adjusted(-6, -6, 6, 6) & p.image.rect();
            double proche = 1e9;
            for (int y = autour.top(); y <= autour.bottom(); ++y)
                for (int x = autour.left(); x <= autour.right(); ++x)
                    if (conducteur(p.image.pixel(x, y)))
                        proche = std::min(proche, pixels::detail::DistanceRect(QPointF(x, y), encre.toAlignedRect()));
            EXPECT_GE(proche - 1, 5) << l.texte.toStdString() << " at " << cadre.width() << "x" << cadre.height();
        }
    }
}

// Each voltmeter the troubleshooting shows (junction box, lamp, either commutator's
// travellers) changes no pixel within 2 px of a caption's ink, at both sizes: the
// captions still read with every meter shown.
TEST_F(Ex4PixelsTest, EveryMeterStandsClearOfEveryCaption) {
    for (QSize cadre : {QSize(1024, 768), QSize(1920, 1080)}) {
        Ex4_CabDepVV& w = planche(cadre);
        const auto grab = [&w] { return pixels::Montre(*w.Picture1); };
        w.MenuRacine();
        click(w, QStringLiteral("Command2"));  // measure
        pixels::Planche p;
        p.fond = grab();
        pixels::Legendes(p, QStringLiteral("two_way/cablage.svg"), w.ScreenScale());
        ASSERT_FALSE(p.legendes.empty());
        QImage avant = p.fond;
        for (const char* bouton : {"Command1", "Command2", "Command3", "Command4"}) {
            click(w, QString::fromLatin1(bouton));
            const QImage apres = grab();
            const std::vector<QPoint> meter = pixels::detail::Changes(avant, apres);
            EXPECT_FALSE(meter.empty()) << bouton;
            for (const pixels::Legende& l : p.legendes) {
                int dessous = 0;
                for (QPoint q : meter) dessous += l.px.adjusted(-2, -2, 2, 2).contains(q);
                EXPECT_EQ(dessous, 0) << bouton << " over \"" << l.texte.toStdString() << "\" at "
                                      << cadre.width() << "x" << cadre.height();
            }
            avant = apres;
        }
        w.Unload();
    }
}

// Every mark of the board (captions, terminal letters, the breaker's and the board's
// marks, device pictures included) is at least 8 px high as shown in a 1024 x 768 frame.
TEST_F(Ex4PixelsTest, EveryMarkReadsAt1024x768) {
    Ex4_CabDepVV& w = planche(QSize(1024, 768));
    // Each pixel of the drawing (15 twips) is shown ScreenScale pixels large.
    EXPECT_EQ(pixels::MarquesIllisibles(QStringLiteral("two_way/cablage.svg"), w.ScreenScale()), "");
    w.Unload();
}

}  // namespace
