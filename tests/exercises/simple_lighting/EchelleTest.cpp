// The wiring board in a frame much larger than the screen it was made for: the window
// fills the frame's height, the whole board shows, a user's click where a terminal is
// seen lands on that terminal, and a wire is drawn along its route, scaled.
#include <QImage>

#include <functional>

#include "exercises/common/Cablage.h"
#include "support/Harness.h"
#include "exercises/simple_lighting/Ex2_SimAll.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Sequenceur.h"
#include "shell/VerrouMenu.h"

using namespace shell;
using namespace simple_lighting;

namespace {

// The earth conductor, drawn green-and-yellow.
bool terre(const QColor& c) { return c == exercises::kVertTerre || c == exercises::kJauneTerre; }

class EchelleEx2Test : public test::AppTest {
protected:
    void SetUp() override {
        test::AppTest::SetUp();
        propre();
        EnregistrerFenetreExercice(2, FenetreDe<Ex2_SimAll>());
        plat::SetScreenScaling(true);
    }
    void TearDown() override {
        plat::SetScreenScaling(false);
        test::AppTest::TearDown();
        propre();
    }
    static void propre() {
        Vrok().Reinitialiser();
        ReinitialiserVerrous();
        ReinitialiserNotation();
        OublierFenetresExercice();
    }
    // The frame at 1600 x 1250 pixels, twice and more the screen the board was made for.
    // The lesson runs inside the window's opening: `pas(step)` is looked at every 50 ms of
    // virtual time meanwhile, and says false once done (the lesson is then stopped).
    void ouvrir(std::function<bool(Ex2_SimAll&)> pas) {
        Cablotrix& cadre = plat::Default<Cablotrix>();
        cadre.setWindowState(0);
        cadre.Move(0, 0, 1600 * 15, 1250 * 15);
        Demande(2) = true;
        onStuck = [] { Vrok().Arret = true; };
        veiller(std::move(pas));
        cadre.Show();
        Vrok().Arret = false;
    }
    void veiller(std::function<bool(Ex2_SimAll&)> pas) {
        at(50, [this, pas] {
            Ex2_SimAll* w = plat::Existing<Ex2_SimAll>();
            if (w && w->IsLoaded() && !pas(*w)) {
                Vrok().Arret = true;
                return;
            }
            veiller(pas);
        });
    }
    // A user's click where the centre of a control is seen.
    static QWidget* cliquerSur(plat::Form& w, const plat::Control& c) {
        return w.userClickAtPixel(c.widget()->mapTo(&w, c.widget()->rect().center()));
    }
};

TEST_F(EchelleEx2Test, TheBoardFillsALargeFrameAndAClickedTerminalIsWired) {
    int fait = 0;
    ouvrir([&](Ex2_SimAll& w) {
        if (fait == 0) {
            ++fait;
            Cablotrix& cadre = plat::Default<Cablotrix>();
            const double s = w.ScreenScale();
            EXPECT_GT(s, 1.5);

            // Not cut off: the window lies in the frame's client area and fills its height; the
            // board at its scaled size lies in the drawing box; the texts' column ends inside.
            const QRect client = cadre.clientArea()->rect();
            EXPECT_TRUE(client.contains(w.geometry())) << w.geometry().width() << "x" << w.geometry().height();
            EXPECT_NEAR(w.height(), client.height(), 1);
            const QSize planche = plat::ScaledSize(Vrok().TabImages[shell::images::Dessin].size(), s);
            EXPECT_LE(planche.width(), w.Picture1->width());
            EXPECT_LE(planche.height(), w.Picture1->height());
            EXPECT_LE(w.Label1->geometry().right(), w.width());
            // The gradient covers the whole window, down to its bottom right corner.
            const QImage vu = w.Composite();
            EXPECT_NE(vu.pixelColor(vu.width() - 2, vu.height() - 2), w.BackColor());
        }
        // The wiring, breaker open: terminal 1 then 6, clicked where they are seen.
        if (fait == 1 && w.EtapeScript() == 7) {
            ++fait;
            EXPECT_EQ(cliquerSur(w, *w.Image11), w.Image11);
        }
        if (fait == 2 && w.EtapeScript() == 8) {
            ++fait;
            EXPECT_EQ(cliquerSur(w, *w.Image1), w.Image1);
            EXPECT_EQ(w.cablage().enAttente(), 1);
            EXPECT_EQ(cliquerSur(w, *w.Image6), w.Image6);
            EXPECT_TRUE(w.modele.Fil1_6());

            // The earth conductor along its route, read in twips as at factor 1, and at least
            // 3 pixels thick where the user sees it.
            const double s = w.ScreenScale();
            EXPECT_TRUE(terre(w.Picture1->Point(4000, 690)));
            EXPECT_TRUE(terre(w.Picture1->Point(6585, 1300)));
            const QImage dessin = w.Picture1->Composite();
            const QPoint p = plat::TwipsPoint(6585, 1300, s);
            int verts = 0;
            for (int x = p.x() - 8; x <= p.x() + 8; ++x) verts += terre(dessin.pixelColor(x, p.y()));
            EXPECT_GE(verts, 3);
            grab(w, QStringLiteral("ex2_echelle.png"));
        }
        return fait < 3;
    });
    EXPECT_EQ(fait, 3);
}

}  // namespace
