// The kit's guide and lesson helpers: the blink, the smile and the counted face
// animations as the face box shows them, and the continue button in a wait.
#include <gtest/gtest.h>

#include <QImage>

#include "exercises/common/Guide.h"
#include "exercises/common/Lecon.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "shell/M_Vrok2.h"
#include "shell/Script.h"
#include "support/Harness.h"

using namespace shell;

using namespace exercises;

namespace {

class Lecon : public plat::Form {
public:
    Lecon() {
        Picture2 = addControl<plat::PictureBox>("Picture2");
        Picture2->Move(0, 0, 600, 600);
        Label1 = addControl<plat::Label>("Label1");
        Label1->setWordWrap(true);
        Label1->setAutoSize(true);
        Label1->Move(1000, 1800, 3000, 300);
        B_OK = CreerBoutonSuite(*this);
    }
    plat::PictureBox* Picture2;
    plat::Label* Label1;
    plat::CommandButton* B_OK;
};

class GuideLeconTest : public test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        shell::ReinitialiserEtatPartage();
        // Each face a plain colour of its own: the box's corner tells which was painted last.
        for (int slot : {visages::Ouvert, visages::Neutre, visages::Sourire, visages::Pensif, visages::Ferme}) {
            QImage im(20, 20, QImage::Format_RGB32);
            im.fill(QColor(slot * 10, 255 - slot * 10, slot));
            Vrok().TabImages[static_cast<size_t>(slot)] = plat::Picture::FromImage(im);
        }
        w = std::make_unique<Lecon>();
        w->Show();
    }
    void TearDown() override {
        w.reset();
        AppTest::TearDown();
        shell::ReinitialiserEtatPartage();
    }
    // The face last painted, by slot (0 when none of the tagged faces).
    int face() const {
        const QColor c = w->Picture2->Point(15, 15);
        for (int slot : {visages::Ouvert, visages::Neutre, visages::Sourire, visages::Pensif, visages::Ferme})
            if (c == QColor(slot * 10, 255 - slot * 10, slot)) return slot;
        return 0;
    }
    std::unique_ptr<Lecon> w;
};

TEST_F(GuideLeconTest, BlinkShowsOpenClosedOpenAndOnlyStopsOnItsOwnTerms) {
    struct Cas {
        const char* nom;
        int arretA;      // ms into the blink when Arret is set (-1 never)
        bool continuer;  // the window still wants the blink after the first wait
        uint32_t duree;  // how long the lesson reader waits for the blink
        int fermeVu;     // the face seen in the middle of the second wait
    };
    const Cas cas[] = {
        {"whole", -1, true, 4300, visages::Ferme},
        {"stopped during the first wait", 1000, true, 1000, 0},
        {"no longer requested", -1, false, 4000, 0},
    };
    Clin clin(*w, *w->Picture2);
    for (const Cas& c : cas) {
        Vrok().Arret = false;
        PeindreVisage(*w->Picture2, visages::Neutre);
        int auDebut = 0, auMilieu = 0;
        at(100, [&] { auDebut = face(); });
        at(4150, [&] { auMilieu = face(); });
        if (c.arretA >= 0) at(static_cast<uint32_t>(c.arretA), [] { Vrok().Arret = true; });
        const uint32_t t0 = plat::GetTickCount();
        clin.Attendre(4000, 300, [&] { return c.continuer; });
        EXPECT_NEAR(plat::TicksSince(t0), c.duree, 20) << c.nom;
        EXPECT_EQ(auDebut, visages::Ouvert) << c.nom;
        // The blink always ends on open eyes, even cut short.
        EXPECT_EQ(face(), visages::Ouvert) << c.nom;
        if (c.fermeVu) { EXPECT_EQ(auMilieu, c.fermeVu) << c.nom; }
        advance(5000);  // the actions scheduled past a shortened blink
    }
}

// Started from a timer's tick or a click, the blink holds nothing: it returns at once and
// its faces change at their times, one tick of its own each, while other handlers run.
TEST_F(GuideLeconTest, ABlinkStartedFromAHandlerReturnsAtOnceAndMovesOnByItsTicks) {
    Clin clin(*w, *w->Picture2);
    PeindreVisage(*w->Picture2, visages::Neutre);
    const uint32_t t0 = plat::GetTickCount();
    clin.Lancer(2500, 150);
    EXPECT_EQ(plat::TicksSince(t0), 0u);
    EXPECT_TRUE(clin.EnCours());
    EXPECT_EQ(face(), visages::Ouvert);
    advance(2490);
    EXPECT_EQ(face(), visages::Ouvert);
    advance(20);
    EXPECT_EQ(face(), visages::Ferme);
    EXPECT_TRUE(clin.EnCours());
    advance(150);
    EXPECT_EQ(face(), visages::Ouvert);
    EXPECT_FALSE(clin.EnCours());
    // A blink that paints nothing only counts its time; one stopped stays where it is.
    PeindreVisage(*w->Picture2, visages::Neutre);
    clin.Lancer(100, 100, {}, false);
    advance(300);
    EXPECT_EQ(face(), visages::Neutre);
    clin.Lancer(100, 100);
    clin.Arreter();
    advance(300);
    EXPECT_EQ(face(), visages::Ouvert);
    EXPECT_FALSE(clin.EnCours());
}

TEST_F(GuideLeconTest, SmileLastsOneSecondUnlessFermerCutsIt) {
    EXPECT_TRUE(Sourire(*w->Picture2));
    EXPECT_EQ(face(), visages::Neutre);

    at(400, [] { Vrok().Arret = true; });
    const uint32_t t0 = plat::GetTickCount();
    EXPECT_FALSE(Sourire(*w->Picture2));
    EXPECT_LE(plat::TicksSince(t0), 420u);
    EXPECT_EQ(face(), visages::Sourire);
}

TEST_F(GuideLeconTest, CountedAnimationShowsItsTwoFacesThenStartsAgain) {
    AnimVisage a = AnimPensive;
    PeindreVisage(*w->Picture2, visages::Ouvert);
    // The face after each call, by ranges of calls.
    struct Plage {
        int de, a, face;
    };
    const Plage plages[] = {
        {1, 59, visages::Ouvert}, {60, 64, visages::Pensif}, {65, 69, visages::Neutre}, {70, 200, visages::Neutre}};
    for (const Plage& p : plages)
        for (int appel = p.de; appel <= p.a; ++appel) {
            a.Tic(*w->Picture2);
            ASSERT_EQ(face(), p.face) << "call " << appel;
        }
    a.Tic(*w->Picture2);  // the 201st call starts the count again
    EXPECT_EQ(a.compteur, 0);
    for (int i = 0; i < 60; ++i) a.Tic(*w->Picture2);
    EXPECT_EQ(face(), visages::Pensif);
}

// Only the calls where the face changes paint: a window's timer may rest through the
// others, waking twice a cycle instead of every tick of the face's run.
TEST_F(GuideLeconTest, CountedAnimationWakesOnlyWhereTheFaceChanges) {
    AnimVisage a = AnimPensive;
    EXPECT_EQ(a.TicsMuets(), 59);
    a.Avancer(59);
    a.Tic(*w->Picture2);  // the 60th call: the thoughtful look
    EXPECT_EQ(face(), visages::Pensif);
    EXPECT_EQ(a.TicsMuets(), 4);
    a.Avancer(4);
    a.Tic(*w->Picture2);  // the 65th: back to neutral
    EXPECT_EQ(face(), visages::Neutre);
    EXPECT_GT(a.TicsMuets(), 100);
}

TEST_F(GuideLeconTest, ContinueButtonEndsTheWaitItIsShownIn) {
    plat::CommandButton& b = *w->B_OK;
    EXPECT_FALSE(b.Visible());
    EXPECT_NEAR(b.Width(), 500, 15);  // to the pixel
    EXPECT_NEAR(b.Height(), 400, 15);
    EXPECT_EQ(b.ToolTipText(), QStringLiteral("Cliquer pour continuer"));

    bool vuSousLeTexte = false;
    at(300, [&] {
        vuSousLeTexte = b.Visible() && std::abs(b.Top() - (w->Label1->Top() + w->Label1->Height() + 100)) <= 15;
        click("B_OK");
    });
    EmpilerTexte(*w->Label1, 184);
    const bool fini = ExecuterScript([&] { AttendreSuite(*w->Label1, b); });
    EXPECT_TRUE(fini);
    EXPECT_TRUE(vuSousLeTexte);
    EXPECT_FALSE(b.Visible());
    EXPECT_FALSE(Vrok().Suite);
    EXPECT_FALSE(Vrok().AnimationActive);
}

}  // namespace
