// The single-switch wiring board as a trainee sees it once wired, in a frame of 1024 x 768
// and of 1920 x 1080 with the window scaled to its screen: for either installation (the
// phase on either switch terminal), laid in two orders and from either end, no conductor
// passes by a terminal, none reads as joined to another, each lands on its terminals, none
// jogs, each is drawn in its role's colour.
#include "exercises/PixelsCadre.h"
#include "exercises/PixelsPlanche.h"
#include "exercises/simple_lighting/Ex2_SimAll.h"
#include "exercises/simple_lighting/Planche.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/Sequenceur.h"
#include "support/ProgrammeTest.h"

using namespace simple_lighting;
using namespace shell;

namespace {

using pixels::Paire;
using pixels::Role;

class Ex2PixelsTest : public pixels::CadreDePlanche<Ex2_SimAll, test::ProgrammeTest, 2> {
protected:
    // The board opened in the frame of the size given, scaled to it, its lesson
    // parked on a label no row has (none of it read), the subscriber breaker opened by a
    // click on it.
    Ex2_SimAll& planche(QSize cadrePx) {
        pixels::CadreALaTaille(cadrePx);
        // Opened as the open frame opens a requested exercise.
        exercises::FenetreExercice::LireProchaineLeconDepuis(kGaree);
        Demande(2) = true;
        Ex2_SimAll& w = plat::Default<Ex2_SimAll>();
        w.Load();
        w.Show();
        EXPECT_TRUE(w.IsLoaded());
        w.Picture1->setEnabled(true);
        click(w, QStringLiteral("Image11"));
        EXPECT_FALSE(w.modele.DisjoncteurFerme);
        return w;
    }
    void borne(Ex2_SimAll& w, int T) { cliquerBorne(w, BornesPlanche(), T); }
    static constexpr int16_t kGaree = 999;
    pixels::Planche capturer(QSize cadrePx, const std::vector<Paire>& ordre) {
        Ex2_SimAll& w = planche(cadrePx);
        pixels::Planche p =
            pixels::Capturer(w, *w.Picture1, w.cablage(), BornesPlanche(), ordre, [&](int T) { borne(w, T); });
        pixels::Legendes(p, QStringLiteral("simple_lighting/cablotrix2.svg"), p.echelle);
        pixels::Roles(p, {{F1_6, Role::Terre},
                          {F3_8, Role::Neutre},
                          {F2_4, Role::Phase},
                          {F2_5, Role::Phase},
                          {F4_7, Role::Retour},
                          {F5_7, Role::Retour}});
        w.Unload();
        return p;
    }
};

TEST_F(Ex2PixelsTest, EitherInstallationReadsAsWiredInEveryOrderAtBothSizes) {
    const std::vector<int> installations[] = {{F1_6, F3_8, F2_4, F5_7}, {F1_6, F3_8, F2_5, F4_7}};
    for (QSize cadre : {QSize(1024, 768), QSize(1920, 1080)})
        for (const std::vector<int>& fils : installations) {
            // Each conductor's drawing is its table's route between its terminals, whatever
            // was laid before: two orders, the second one backwards and each pair clicked
            // from its other end, give the same drawing.
            std::vector<Paire> endroit, envers;
            for (int k : fils) {
                const exercises::Conducteur& c = ConducteursPlanche()[static_cast<size_t>(k)];
                endroit.push_back({c.depart, c.arrivee});
                envers.insert(envers.begin(), Paire{c.arrivee, c.depart});
            }
            const pixels::Planche a = capturer(cadre, endroit), b = capturer(cadre, envers);
            SCOPED_TRACE(QStringLiteral("%1x%2, phase conductor %3").arg(cadre.width()).arg(cadre.height()).arg(fils[2] + 1)
                             .toStdString());
            if (qEnvironmentVariableIsSet("PIXELS_DUMP"))
                a.image.save(QStringLiteral("/tmp/ex2_%1_%2.png").arg(cadre.width()).arg(fils[2]));
            ASSERT_EQ(a.fils.size(), fils.size());
            const auto d = pixels::DefautsDesOrdres(a, b, pixels::Regles{});
            EXPECT_TRUE(d.empty()) << pixels::ListeStd(d);
        }
}

// A short circuit's banner is shown whole within the drawing, over none of its ink
// (devices, captions, terminals), at both sizes.
TEST_F(Ex2PixelsTest, TheShortCircuitBannerLiesWholeOnTheDrawingClearOfItsInk) {
    for (QSize cadre : {QSize(1024, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(cadre.width());
        Ex2_SimAll& w = planche(cadre);
        const QImage fond = w.Picture1->Composite().convertToFormat(QImage::Format_RGB32);
        borne(w, 1);
        click(w, QStringLiteral("Image2"));  // earth then phase: a short circuit
        ASSERT_TRUE(w.Image9->isVisible());
        const QRect bandeau = w.Image9->geometry().translated(-pixels::OrigineToile(*w.Picture1));
        EXPECT_TRUE(fond.rect().contains(bandeau)) << bandeau.x() << "," << bandeau.y() << " " << bandeau.width()
                                                   << "x" << bandeau.height() << " in " << fond.width() << "x"
                                                   << fond.height();
        int encre = 0;
        for (int y = bandeau.top(); y <= bandeau.bottom(); ++y)
            for (int x = bandeau.left(); x <= bandeau.right(); ++x)
                encre += fond.valid(x, y) && pixels::Encre(fond.pixel(x, y));
        EXPECT_EQ(encre, 0);
        w.Unload();
    }
}

// Every mark of the board (captions, terminal letters, the breaker's and the board's
// marks, device pictures included) is at least 8 px high as shown in a 1024 x 768 frame.
TEST_F(Ex2PixelsTest, EveryMarkReadsAt1024x768) {
    Ex2_SimAll& w = planche(QSize(1024, 768));
    // Each pixel of the drawing (15 twips) is shown ScreenScale pixels large.
    EXPECT_EQ(pixels::MarquesIllisibles(QStringLiteral("simple_lighting/cablotrix2.svg"), w.ScreenScale()), "");
    w.Unload();
}

}  // namespace
