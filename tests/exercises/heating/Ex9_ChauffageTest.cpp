// The heating project lesson driven as a trainee would, and the whole end of the path:
// the lesson, its study, the wiring, FERMER, the record on disk and the balance.
#include <QAccessible>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "HeatingFixture.h"
#include "platform/Clock.h"
#include "resources/StringTable.h"
#include "shell/Chaine.h"
#include "shell/Fiches.h"
#include "support/Inscription.h"

using namespace shell;
using namespace heating;
using heating::test_support::HeatingTest;

namespace {

class Ex9LeconTest : public HeatingTest {
protected:
    Ex9_Chauffage& lecon() { return *plat::Existing<Ex9_Chauffage>(); }
    bool enAttente() { return plat::IsLoaded<Ex9_Chauffage>() && lecon().BoutonSuite()->Visible(); }
    plat::Label& label(int n) { return *lecon().Colonne().at(static_cast<size_t>(n - 1)); }
    bool visible(plat::Image& im) { return !im.picture().isNull(); }
    // The trainee acts once cond holds (looked at every 100 ms while the lesson runs).
    void quand(std::function<bool()> cond, std::function<void()> action) {
        at(100, [this, cond, action] {
            if (cond())
                action();
            else
                quand(cond, action);
        });
    }
};

}  // namespace

// The statement, the first wait, the study with its working installation, the second
// wait and the hand-over to the wiring, which opens once; nothing is scored or saved.
TEST_F(Ex9LeconTest, LessonAndStudy) {
    M_Vrok2& v = Vrok();
    bool enonce = false, etude = false;
    quand([&] { return enAttente(); }, [&] {
        enonce = true;
        Ex9_Chauffage& f = lecon();
        EXPECT_EQ(v.QuestionEnCours, 37);
        const int ids[] = {332, 333, 334, 335, 336, 337, 338, 339, 340, 341, 342};
        for (int n = 1; n <= 11; ++n) {
            SCOPED_TRACE(n);
            EXPECT_TRUE(label(n).Visible());
            EXPECT_EQ(label(n).Caption(), LoadResString(ids[n - 1]));
            // Places are whole pixels: within 15 twips.
            EXPECT_NEAR(label(n).Left(), label(1).Left() + (n >= 6 ? 100 : 0), 15);
            if (n > 1) {
                EXPECT_NEAR(label(n).Top(), label(n - 1).Top() + label(n - 1).Height() + (n == 5 ? 390 : 130), 15);
            }
        }
        EXPECT_FALSE(label(12).Visible());
        EXPECT_TRUE(f.Picture2->Visible());
        EXPECT_TRUE(plat::Default<Cablotrix>().Toolbar1->Buttons(QStringLiteral("SUITE"))->isEnabled());
        EXPECT_FALSE(f.VScroll1->Visible());
        EXPECT_FALSE(f.ImgAppareils[0]->isEnabled());
        click(f, QStringLiteral("B_OK"));
    });
    quand([&] { return enAttente() && label(14).Visible(); }, [&] {
        etude = true;
        Ex9_Chauffage& f = lecon();
        for (int n = 12; n <= 14; ++n) EXPECT_EQ(label(n).Caption(), LoadResString(331 + n));
        EXPECT_TRUE(f.VScroll1->Visible());
        // The room has cooled since the opening, 1 °C every 5930 ms.
        const int t = f.installation().Temperature();
        EXPECT_LE(t, 8);
        EXPECT_EQ(f.Text1->Text(), QString::number(t) + QStringLiteral(" °C"));
        EXPECT_TRUE(visible(*f.ImgTh15));
        EXPECT_TRUE(visible(*f.ImgTh20));
        EXPECT_FALSE(visible(*f.ImgCon));
        EXPECT_FALSE(f.Label15->Visible());
        // The trainee operates convector 2 during the wait.
        for (const char* nom : {"ImgDisCom", "ImgDisConv2", "ImgIntConv2", "ImgThConv2"})
            click(f, QString::fromLatin1(nom));
        EXPECT_TRUE(visible(*f.ImgCon));
        EXPECT_TRUE(visible(*f.ImgResConv[1]));
        EXPECT_FALSE(visible(*f.ImgResConv[0]));
        EXPECT_TRUE(f.Label15->Visible());
        click(f, QStringLiteral("ImgIntConv2"));
        EXPECT_FALSE(visible(*f.ImgResConv[1]));
        EXPECT_FALSE(f.Label15->Visible());
        // The bar by hand: above 15 °C in reduced mode the contactor drops.
        click(f, QStringLiteral("ImgIntConv2"));
        f.VScroll1->setValue(PositionBarre(16));
        EXPECT_EQ(f.Text1->Text(), QStringLiteral("16 °C"));
        EXPECT_FALSE(visible(*f.ImgCon));
        EXPECT_FALSE(visible(*f.ImgTh15));
        // Typing into the read-out changes nothing.
        type(QStringLiteral("Text1"), QStringLiteral("25"));
        EXPECT_EQ(f.installation().Temperature(), 16);
        click(QStringLiteral("SUITE"));
    });
    DemanderExercice(9);
    EXPECT_TRUE(enonce);
    EXPECT_TRUE(etude);
    ASSERT_TRUE(runUntil([&] { return !plat::IsLoaded<Ex9_Chauffage>(); }, 30000));
    EXPECT_TRUE(plat::IsLoaded<Ex9_ChauCab>());
    EXPECT_TRUE(Demande(10));
    EXPECT_FALSE(Demande(9));
    EXPECT_FALSE(v.Utilisateur.Ex9Fait);
    EXPECT_EQ(v.Utilisateur.MaxChauf, 0);
    int ouvertes = 0;
    for (plat::Form* w : plat::Form::Forms())
        if (qobject_cast<Ex9_ChauCab*>(w) && w->IsLoaded()) ++ouvertes;
    EXPECT_EQ(ouvertes, 1);
}

// The window keeps the installation's time: the room cools a degree every 5930 ms from
// the opening on, each heating convector ticks on its own period (a degree every second
// tick), and a convector switched off stops its timer.
TEST_F(Ex9LeconTest, TimersKeepTheInstallationsTime) {
    const uint32_t ouverture = plat::GetTickCount();
    auto pertes = [&](uint32_t t) { return static_cast<int>((t - ouverture) / kPeriodePerte); };
    bool vu = false;
    quand([&] { return enAttente(); }, [&] {
        Ex9_Chauffage& f = lecon();
        Installation& s = f.installation();
        const uint32_t debut = plat::GetTickCount();
        EXPECT_EQ(s.Temperature(), kTemperatureDepart - pertes(debut));
        EXPECT_TRUE(f.TimerD->Enabled());
        s.FixerTemperature(5);
        s.Basculer(Appareil::DisjCommande);
        s.Basculer(Appareil::Commutateur);
        for (int k = 0; k < kNbConvecteurs; ++k)
            for (int b = 0; b < 3; ++b) s.Basculer(Appareil(2 + 4 * b + k));
        for (plat::Timer* t : f.TimersChauffe) ASSERT_TRUE(t->Enabled());
        std::array<uint64_t, kNbConvecteurs> avant{};
        for (int k = 0; k < kNbConvecteurs; ++k) avant[k] = f.TimersChauffe[k]->tickCount();
        at(30000, [&, debut, avant] {
            Ex9_Chauffage& g = lecon();
            int chauffe = 0;
            for (int k = 0; k < kNbConvecteurs; ++k) {
                const uint64_t n = g.TimersChauffe[k]->tickCount() - avant[k];
                EXPECT_EQ(n, 30000u / kPeriodesChauffe[k]) << "convector " << k + 1;
                chauffe += static_cast<int>(n / 2);
            }
            const uint32_t fin = plat::GetTickCount();
            EXPECT_EQ(g.installation().Temperature(), 5 + chauffe - (pertes(fin) - pertes(debut)));
            g.installation().Basculer(Appareil::InterConv1);
            EXPECT_FALSE(g.TimersChauffe[0]->Enabled());
            EXPECT_TRUE(g.TimersChauffe[1]->Enabled());
            vu = true;
            click(g, QStringLiteral("B_OK"));
        });
    });
    quand([&] { return vu && enAttente(); }, [&] { click(QStringLiteral("SUITE")); });
    DemanderExercice(9);
    ASSERT_TRUE(runUntil([&] { return !plat::IsLoaded<Ex9_Chauffage>(); }, 60000));
    EXPECT_TRUE(vu);
}

// The temperature bar as the trainee works it during the study: its up arrow warms the
// room and its down arrow cools it, a degree a click, the read-out following; its box
// stands higher the warmer the room, and dragged to the top it gives the warmest room,
// to the bottom the coldest.
TEST_F(Ex9LeconTest, TemperatureBarWarmsUpwards) {
    bool vu = false;
    quand([&] { return enAttente() && !label(12).Visible(); }, [&] { click(lecon(), QStringLiteral("B_OK")); });
    quand([&] { return enAttente() && label(14).Visible(); }, [&] {
        vu = true;
        Ex9_Chauffage& f = lecon();
        plat::VScrollBar& barre = *f.VScroll1;
        auto lu = [&] { return f.Text1->Text(); };
        // The arrows: a click a few pixels inside either end of the bar.
        auto fleche = [&](bool haut) { clickAt(QStringLiteral("VScroll1"), barre.Width() / 2.0f, haut ? 45.0f : barre.Height() - 45.0f); };
        f.installation().FixerTemperature(2);
        for (int i = 0; i < 3; ++i) fleche(true);
        EXPECT_EQ(f.installation().Temperature(), 5);
        EXPECT_EQ(lu(), QStringLiteral("5 °C"));
        fleche(false);
        fleche(false);
        EXPECT_EQ(f.installation().Temperature(), 3);
        EXPECT_EQ(lu(), QStringLiteral("3 °C"));
        for (int i = 0; i < 40; ++i) fleche(true);
        EXPECT_EQ(lu(), QStringLiteral("30 °C"));

        // The box, on a bar tall enough to hold one.
        barre.Move(barre.Left(), 0, barre.Width(), 4000);
        auto boite = [&] {
            QStyleOptionSlider o;
            o.initFrom(&barre);
            o.subControls = QStyle::SC_All;
            o.orientation = Qt::Vertical;
            o.minimum = barre.minimum();
            o.maximum = barre.maximum();
            o.sliderPosition = barre.sliderPosition();
            o.sliderValue = barre.value();
            o.singleStep = barre.singleStep();
            o.pageStep = barre.pageStep();
            o.upsideDown = barre.invertedAppearance();
            return barre.style()->subControlRect(QStyle::CC_ScrollBar, &o, QStyle::SC_ScrollBarSlider, &barre);
        };
        f.installation().FixerTemperature(25);
        const QRect chaud = boite();
        f.installation().FixerTemperature(5);
        const QRect froid = boite();
        EXPECT_LT(chaud.center().y(), froid.center().y());
        auto tirer = [&](int versY) {
            const QPoint c = boite().center();
            barre.userMouse(0, c.x() * 15.0f, c.y() * 15.0f);
            barre.userMouse(1, c.x() * 15.0f, versY * 15.0f);
            barre.userMouse(2, c.x() * 15.0f, versY * 15.0f);
        };
        tirer(0);
        EXPECT_EQ(f.installation().Temperature(), kTemperatureMax);
        EXPECT_EQ(lu(), QStringLiteral("30 °C"));
        tirer(barre.height());
        EXPECT_EQ(f.installation().Temperature(), kTemperatureMin);
        EXPECT_EQ(lu(), QStringLiteral("1 °C"));
        fermer();
    });
    DemanderExercice(9);
    EXPECT_TRUE(runUntil([] { return !plat::IsLoaded<Ex9_Chauffage>(); }, 10000));
    EXPECT_TRUE(vu);
}

// The room's temperature is one control for a screen reader: a spin box named by what it
// sets, whose value is the temperature shown; the arrow keys in the read-out warm and cool
// the room a degree at a time, as the bar's arrows do; the bar is not read apart.
TEST_F(Ex9LeconTest, TheTemperatureIsANamedSpinBox) {
    bool vu = false;
    quand([&] { return enAttente() && !label(12).Visible(); }, [&] { click(lecon(), QStringLiteral("B_OK")); });
    quand([&] { return enAttente() && label(14).Visible(); }, [&] {
        vu = true;
        Ex9_Chauffage& f = lecon();
        f.installation().FixerTemperature(7);
        QWidget* lecture = f.Text1->editor();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(lecture);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->role(), QAccessible::SpinBox);
        EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Température du local"));
        EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("7 °C"));
        ASSERT_TRUE(a->valueInterface());
        EXPECT_EQ(a->valueInterface()->currentValue().toInt(), 7);
        EXPECT_EQ(a->valueInterface()->maximumValue().toInt(), kTemperatureMax);
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(f.VScroll1)->state().invisible);
        f.Text1->SetFocus();
        QTest::keyClick(lecture, Qt::Key_Up);
        QTest::keyClick(lecture, Qt::Key_Up);
        EXPECT_EQ(f.installation().Temperature(), 9);
        QTest::keyClick(lecture, Qt::Key_Down);
        EXPECT_EQ(f.Text1->Text(), QStringLiteral("8 °C"));
        a->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        EXPECT_EQ(f.installation().Temperature(), 9);
        fermer();
    });
    DemanderExercice(9);
    EXPECT_TRUE(runUntil([] { return !plat::IsLoaded<Ex9_Chauffage>(); }, 10000));
    EXPECT_TRUE(vu);
}

// The study's view of the room shows warm air rising and the convector's pilot light lit
// only while a convector heats: not in the coldest room with every breaker open, nor once
// the heating convector is switched off again. The statement's view, before anything is
// switched on, shows no light lit.
TEST_F(Ex9LeconTest, TheRoomShowsHeatOnlyWhileAConvectorHeats) {
    bool vu = false;
    // What the room's view shows: warm air (its orange), and the pilot light lit (red).
    auto chaleur = [this] {
        const QImage vue = lecon().Picture2->picture().image().convertToFormat(QImage::Format_RGB32);
        int air = 0;
        for (int y = 0; y < vue.height(); ++y)
            for (int x = 0; x < vue.width(); ++x) {
                const QColor c = vue.pixelColor(x, y);
                air += std::abs(c.red() - 0xe8) < 40 && std::abs(c.green() - 0x74) < 40 && std::abs(c.blue() - 0x2a) < 40;
            }
        const QColor pilote = vue.pixelColor(96, 196);
        return std::pair{air > 20, pilote.red() > 200 && pilote.green() < 110};
    };
    const std::pair froid{false, false}, chaud{true, true};
    bool enonce = false;
    quand([&] { return enAttente() && !label(12).Visible(); }, [&] {
        // The statement's room: no light lit (a lit light is a few dozen pixels of its red;
        // a stray pixel of the compressed picture is none).
        const QImage salle = lecon().Picture2->picture().image().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(salle.isNull());
        int allumes = 0;
        for (int y = 0; y < salle.height(); ++y)
            for (int x = 0; x < salle.width(); ++x) {
                const QColor c = salle.pixelColor(x, y);
                allumes += c.red() > 200 && c.green() < 90 && c.blue() < 90;
            }
        EXPECT_LT(allumes, 10);
        enonce = true;
        click(lecon(), QStringLiteral("B_OK"));
    });
    quand([&] { return enAttente() && label(14).Visible(); }, [&] {
        vu = true;
        Ex9_Chauffage& f = lecon();
        ASSERT_FALSE(f.Picture2->picture().isNull());
        f.installation().FixerTemperature(kTemperatureMin);
        EXPECT_FALSE(f.Label15->Visible());
        EXPECT_EQ(chaleur(), froid);
        for (const char* nom : {"ImgDisCom", "ImgDisConv2", "ImgIntConv2", "ImgThConv2"}) click(f, QString::fromLatin1(nom));
        EXPECT_TRUE(f.Label15->Visible());
        EXPECT_EQ(chaleur(), chaud);
        click(f, QStringLiteral("ImgIntConv2"));
        EXPECT_FALSE(f.Label15->Visible());
        EXPECT_EQ(chaleur(), froid);
        fermer();
    });
    DemanderExercice(9);
    EXPECT_TRUE(runUntil([] { return !plat::IsLoaded<Ex9_Chauffage>(); }, 10000));
    EXPECT_TRUE(enonce);
    EXPECT_TRUE(vu);
}

// SUITE in the first second of a wait ends it without the continue button showing.
TEST_F(Ex9LeconTest, SuiteBeforeTheButtonShows) {
    bool boutonVu = false, fini = false;
    std::function<void()> guet = [&] {
        if (plat::IsLoaded<Ex9_Chauffage>()) boutonVu = boutonVu || lecon().BoutonSuite()->Visible();
        if (!fini) at(50, guet);
    };
    quand([&] { return plat::IsLoaded<Ex9_Chauffage>() && label(11).Visible(); }, [&] {
        click(QStringLiteral("SUITE"));
        guet();
    });
    quand([&] { return plat::IsLoaded<Ex9_Chauffage>() && label(11).Visible() && !lecon().Picture2->Visible(); },
          [&] {
              fini = true;
              fermer();
          });
    DemanderExercice(9);
    EXPECT_TRUE(fini);
    EXPECT_FALSE(boutonVu);
}

// FERMER during the statement: no wiring is requested and the frame closes.
TEST_F(Ex9LeconTest, FermerDuringTheStatement) {
    quand([&] { return plat::IsLoaded<Ex9_Chauffage>() && label(4).Visible(); }, [&] { fermer(); });
    DemanderExercice(9);
    EXPECT_TRUE(runUntil([] { return !plat::IsLoaded<Cablotrix>(); }, 5000));
    EXPECT_FALSE(plat::IsLoaded<Cablotrix>());
    EXPECT_FALSE(plat::IsLoaded<Ex9_ChauCab>());
    EXPECT_FALSE(Demande(10));
    EXPECT_FALSE(plat::IsLoaded<CX_Fin>());
}

// A signed-in trainee from the menu entry to the end of the path: the lesson, the wiring,
// FERMER; the record on disk holds the heating points and the done flag, and the
// balance shows them.
TEST_F(Ex9LeconTest, EndOfThePath) {
    FicheUtilisateur fiche;
    fiche.Nom = QStringLiteral("MARTIN");
    fiche.Code = QStringLiteral("XYZ");
    fiche.PointsSimpAll = 50;
    fiche.MaxSimpAll = 60;
    test::Inscrire(*this, 3, fiche);
    Vrok().Pilote.EfficaciteMini = 0.7f;
    quand([&] { return enAttente() && !label(12).Visible(); }, [&] { click(lecon(), QStringLiteral("B_OK")); });
    quand([&] { return enAttente() && label(14).Visible(); }, [&] { click(lecon(), QStringLiteral("B_OK")); });
    DemanderExercice(9);
    ASSERT_TRUE(runUntil([&] { return plat::IsLoaded<Ex9_ChauCab>() && !plat::IsLoaded<Ex9_Chauffage>(); }, 30000));
    borne(11);
    borne(12);  // one miss
    for (int k = 0; k < kNbFils; ++k) {
        borne(kFils[static_cast<size_t>(k)].depart);
        borne(kFils[static_cast<size_t>(k)].arrivee);
    }
    ASSERT_TRUE(runUntil([&] { return !fenetre().isEnabled(); }, 4000));
    fermer();
    const FicheUtilisateur lu = test::FicheDuGroupe(3);
    EXPECT_TRUE(lu.Ex9Fait);
    EXPECT_EQ(lu.PointsChauf, 220);
    EXPECT_EQ(lu.MaxChauf, 230);
    EXPECT_EQ(lu.TotalObtenu, 270);
    ASSERT_TRUE(plat::IsLoaded<CX_Fin>());
    CX_Fin& fin = *plat::Existing<CX_Fin>();
    EXPECT_EQ(fin.Label3->Caption(), QStringLiteral("270 points"));
    EXPECT_EQ(fin.Label5->Caption(), QStringLiteral("93 %"));  // 270 of 290
}
