// The impulse-relay study driven as a trainee would, in virtual time: the three switches,
// the push button, the breaker and the electromagnet, then the relay's impulses on its
// schematic.
#include <QImage>

#include <algorithm>
#include <functional>
#include <string>

#include "exercises/impulse_relay/Ex5_TelRup.h"
#include "platform/Pictures.h"
#include "Lecon.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/Fiches.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Sequenceur.h"
#include "shell/VerrouMenu.h"
#include "support/Inscription.h"

using impulse_relay::Ex5_TelRup;

using namespace shell;

namespace {

// The pixels along the edges of a picture laid at a place of a drawing that differ from
// the drawing there (beyond the small shifts of the drawings' colour tables).
int BordsDifferents(const QImage& dessin, const QImage& image, QPoint place) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (x != 0 && y != 0 && x != image.width() - 1 && y != image.height() - 1) continue;
            const QRgb a = image.pixel(x, y), b = dessin.pixel(place + QPoint(x, y));
            n += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) > 16;
        }
    return n;
}

class Ex5Test : public LeconTest {
protected:
    void SetUp() override {
        LeconTest::SetUp();
        EnregistrerFenetreExercice(5, FenetreDe<Ex5_TelRup>());
    }


    void ouvrir() {
        Demande(5) = true;
        Vrok().Utilisateur.EtapeParcours = 5;
        veiller();
        plat::Default<Cablotrix>().Show();
    }
    Ex5_TelRup* w() { return plat::Existing<Ex5_TelRup>(); }
    bool montre(plat::Label* l, int id) { return w() && w()->IsLoaded() && l->isVisible() && l->Caption() == TexteLangue(id); }
    bool attend() { return w() && w()->B_OK->isVisible(); }
    void appuyer(int n) {
        mouseDown(QStringLiteral("Image%1").arg(n), 5, 5);
        mouseUp(QStringLiteral("Image%1").arg(n), 5, 5);
    }
    // The whole lesson as far as the relay's impulses.
    void jusquAuTelerupteur() {
        puis([&] { return montre(w()->Label4, 263); }, [&] {
            // Three switches: every click changes the lamp over.
            for (int n : {1, 3, 2}) click(QStringLiteral("Image%1").arg(n));
            EXPECT_TRUE(w()->etude.LampeEscalier);
            EXPECT_FALSE(canClick(QStringLiteral("Image4")));
        });
        puis([&] { return attend(); }, [&] { click(QStringLiteral("B_OK")); });
        puis([&] { return attend() && montre(w()->Label3, 266); }, [&] { click(QStringLiteral("SUITE")); });
        // A press and a release handled together still end the button wait.
        puis([&] { return montre(w()->Label2, 268); }, [&] { appuyer(4); });
        puis([&] { return attend() && montre(w()->Label6, 272); }, [&] {
            EXPECT_EQ(sounds.count("SME.wav"), 1);
            click(QStringLiteral("B_OK"));
        });
        puis([&] { return montre(w()->Label2, 268) && w()->Image[5]->isEnabled(); }, [&] {
            appuyer(4);  // breaker open: nothing attracted
            EXPECT_FALSE(w()->PlaqueVue);
            click(QStringLiteral("Image5"));
            mouseDown(QStringLiteral("Image4"), 5, 5);
            EXPECT_TRUE(w()->etude.PlaqueAttiree());
            EXPECT_TRUE(sounds.contains("Type.wav"));
            mouseUp(QStringLiteral("Image4"), 5, 5);
            EXPECT_FALSE(w()->etude.PlaqueAttiree());
        });
        puis([&] { return attend() && montre(w()->Label5, 276); }, [&] { click(QStringLiteral("B_OK")); });
        puis([&] { return attend() && montre(w()->Label4, 279); }, [&] { click(QStringLiteral("B_OK")); });
    }
};

TEST_F(Ex5Test, TheWholeLessonWithTheRelayAndItsEnd) {
    FichePilote p;
    p.ModeEvaluation = true;
    FicheUtilisateur f;
    f.Code = QStringLiteral("LEA");
    f.Nom = QStringLiteral("Léa");
    Vrok().Pilote = test::EcrireInscription(*this, 2, p, f);
    PrendreUtilisateur(f);  // as the sign-in read her
    // Nothing scored since the record was read (a restart): the end is saved all the same.
    Vrok().PointsExercice = Vrok().PointsAuChargement = 0;
    jusquAuTelerupteur();
    puis([&] { return montre(w()->Label2, 282); }, [&] {
        EXPECT_TRUE(w()->etude.ModeTelerupteur);
        // Impulses on any of the three push buttons, the breaker closed: the coil carries
        // current only while the button is held, and the contact it changed over stays as
        // it is when the button is let go, the lamp with it. With the breaker open, an
        // impulse is lost and the coil stays idle.
        const struct {
            int bouton;
            bool disjoncteur;  // breaker clicked first
            bool contact;      // contact after the press
        } impulsions[] = {{4, false, true}, {6, false, false}, {8, false, true}, {8, true, true}, {6, true, false}};
        for (const auto& i : impulsions) {
            SCOPED_TRACE(testing::Message() << "Image" << i.bouton << (i.disjoncteur ? " after the breaker" : ""));
            if (i.disjoncteur) click(QStringLiteral("Image5"));
            const bool courant = w()->etude.DisjoncteurFerme;
            const QString bouton = QStringLiteral("Image%1").arg(i.bouton);
            mouseDown(bouton, 5, 5);
            EXPECT_EQ(w()->Image[7]->isVisible(), courant);  // the coil energised, as long as it is held
            EXPECT_EQ(w()->etude.relais.ContactFerme(), i.contact);
            mouseUp(bouton, 5, 5);
            EXPECT_FALSE(w()->Image[7]->isVisible());
            EXPECT_EQ(w()->etude.relais.ContactFerme(), i.contact);
            EXPECT_EQ(w()->Image[10]->isVisible(), i.contact);
            EXPECT_EQ(w()->Image[11]->isVisible(), i.contact && courant);
        }
        EXPECT_FALSE(w()->etude.PlaqueAttiree());  // the electromagnet no longer reacts
        // Each picture of the relay's devices lies on the schematic exactly where the
        // device is drawn: its edges carry on the drawing beneath it.
        const struct {
            int image;
            const char* fichier;
        } images[] = {{4, "CX_TrBouton.bmp"}, {6, "CX_TrBouton.bmp"}, {8, "CX_TrBouton.bmp"},
                      {7, "CX_TrBobine.bmp"}, {10, "Ressources/105.bmp"}, {11, "CX_TrLampe.bmp"}};
        for (const char* schema : {"cx_tr4.gif", "cx_tr5.gif"}) {
            const QImage dessin(appPath(QString::fromLatin1(schema)));
            for (const auto& i : images) {
                if (i.image == 11 && schema == std::string("cx_tr5.gif")) continue;  // its two lamps: below
                const QImage image(appPath(QString::fromLatin1(i.fichier)));
                const plat::Image& im = *w()->Image[static_cast<size_t>(i.image)];
                ASSERT_FALSE(image.isNull()) << i.fichier;
                EXPECT_EQ(BordsDifferents(dessin, image, QPoint(im.Left() / 15, im.Top() / 15)), 0) << schema << " " << i.fichier;
                EXPECT_EQ(QSize(im.Width() / 15, im.Height() / 15), image.size()) << i.fichier;  // its click zone
            }
        }
    });
    puis([&] { return attend() && montre(w()->Label4, 284); }, [&] { click(QStringLiteral("B_OK")); });
    // The installation of the wiring exercise: its two lamps on the relay's contact light
    // together, the picture of both lit lying exactly over them.
    puis([&] { return attend() && montre(w()->Label4, 289); }, [&] {
        const QImage dessin(appPath(QStringLiteral("cx_tr5.gif")));
        const QImage allumees(appPath(QStringLiteral("CX_TrLampes.bmp")));
        ASSERT_FALSE(allumees.isNull());
        plat::Image& lampes = *w()->Image[11];
        if (!w()->etude.relais.ContactFerme()) appuyer(4);
        if (!w()->etude.DisjoncteurFerme) click(QStringLiteral("Image5"));
        ASSERT_TRUE(w()->etude.LampeAllumee());
        EXPECT_TRUE(lampes.isVisible());
        EXPECT_EQ(lampes.picture().image().convertToFormat(QImage::Format_RGB32), allumees.convertToFormat(QImage::Format_RGB32));
        const QPoint place(lampes.Left() / 15, lampes.Top() / 15);
        EXPECT_EQ(BordsDifferents(dessin, allumees, place), 0);
        EXPECT_EQ(QSize(lampes.Width() / 15, lampes.Height() / 15), allumees.size());
        // Each lamp's bulb (in its glass, off its cross; drawing pixels) shows lit.
        for (const QPoint ampoule : {QPoint(455, 312), QPoint(510, 312)}) {
            EXPECT_TRUE(QRect(place, allumees.size()).contains(ampoule)) << ampoule.x();
            if (!QRect(place, allumees.size()).contains(ampoule)) continue;
            const QColor c = allumees.pixelColor(ampoule - place);
            EXPECT_TRUE(c.red() > 200 && c.green() > 180 && c.blue() < 200) << ampoule.x() << ": " << c.name().toStdString();
        }
        click(QStringLiteral("B_OK"));
    });
    ouvrir();
    ASSERT_EQ(prochain, gestes.size());
    EXPECT_FALSE(plat::IsLoaded<Ex5_TelRup>());
    const FicheUtilisateur disque = test::FicheDuGroupe(2);
    EXPECT_TRUE(disque.Ex5Fait);
    EXPECT_EQ(disque.EtapeParcours, 6);
    EXPECT_EQ(disque.DerniereQuestionTel, 23);
}

// The lesson answers a gesture at once, even one made while the guide blinks (every
// 10 s of a wait, its eyes open 2.5 s): "Vous avez vu ?" follows the push button's press.
TEST_F(Ex5Test, AGestureIsAnsweredAtOnceWhileTheGuideBlinks) {
    uint32_t pressee = 0, vu = 0;
    puis([&] { return montre(w()->Label4, 263); }, [&] {
        for (int n : {1, 3, 2}) click(QStringLiteral("Image%1").arg(n));
    });
    puis([&] { return attend(); }, [&] { click(QStringLiteral("B_OK")); });
    puis([&] { return attend() && montre(w()->Label3, 266); }, [&] { click(QStringLiteral("SUITE")); });
    puis([&] { return montre(w()->Label2, 268); }, [&] {
        at(10500, [&] {
            pressee = plat::GetTickCount();
            appuyer(4);
        });
    });
    std::function<void()> guetter = [&] {
        if (pressee && !vu && w() && montre(w()->Label3, 269)) vu = plat::GetTickCount();
        if (!vu) at(10, guetter);
    };
    at(10, guetter);
    puis([&] { return vu != 0; }, [&] {
        answerNextBox(plat::vbYes);
        click(QStringLiteral("FERMER"));
    });
    ouvrir();
    ASSERT_NE(vu, 0u);
    EXPECT_LE(vu - pressee, 150u);
}

TEST_F(Ex5Test, ClosedMidLessonItIsOfferedAgainWithItsDevicesAsDrawn) {
    puis([&] { return attend(); }, [&] { click(QStringLiteral("B_OK")); });
    puis([&] { return attend() && montre(w()->Label3, 266); }, [&] { click(QStringLiteral("B_OK")); });
    puis([&] { return montre(w()->Label2, 268) && w()->Image[4]->isEnabled(); }, [&] {
        mouseDown(QStringLiteral("Image4"), 5, 5);
        answerNextBox(plat::vbYes);
        click(QStringLiteral("FERMER"));
    });
    ouvrir();
    ASSERT_EQ(prochain, gestes.size());
    EXPECT_FALSE(Vrok().Utilisateur.Ex5Fait);
    // Opened again: the lesson starts over, the push button up, the drawing empty.
    gestes.clear();
    prochain = 0;
    puis([&] { return montre(w()->Label1, 260); }, [&] {
        EXPECT_FALSE(w()->etude.BoutonEnfonce);
        EXPECT_TRUE(w()->Image[4]->picture().isNull());
        EXPECT_FALSE(w()->Picture1->isEnabled());
        answerNextBox(plat::vbYes);
        click(QStringLiteral("FERMER"));
    });
    Vrok().Arret = false;
    ouvrir();
    ASSERT_EQ(prochain, gestes.size());
}

// The window is kept between openings: opened again, its animation timer runs as it did
// the first time, writing the question into the status bar while the lesson runs.
TEST_F(Ex5Test, OpenedAgainItsTimerShowsTheQuestion) {
    for (int ouverture = 1; ouverture <= 2; ++ouverture) {
        SCOPED_TRACE(ouverture);
        gestes.clear();
        prochain = 0;
        puis([&] { return montre(w()->Label2, 261); }, [&] {
            EXPECT_TRUE(w()->TimerAnimation->Enabled());
            EXPECT_EQ(TextePanneau(13), QStringLiteral("23"));
            answerNextBox(plat::vbYes);
            click(QStringLiteral("FERMER"));
        });
        Vrok().Arret = false;
        ouvrir();
        ASSERT_EQ(prochain, gestes.size());
    }
}

// Closed, the window stays hidden until the next opening, which lays its drawing and
// devices out afresh: meanwhile it holds none of their pictures (a drawing rendered at
// the window's scale is the largest thing it has), and opened again it shows them as
// before.
TEST_F(Ex5Test, ClosedItHoldsNoPictureOfItsLessonAndOpenedAgainShowsThemAsBefore) {
    const auto escalier = [&] { return montre(w()->Label4, 263) && !w()->Picture1->picture().isNull(); };
    const auto relais = [&] { return montre(w()->Label2, 282); };
    const struct {
        const char* moment;
        bool parLeTelerupteur;  // reached through the whole lesson as far as the relay
        std::function<bool()> vu;
    } moments[] = {{"the stairwell", false, escalier}, {"the relay's schematic", true, relais}};
    for (const auto& m : moments) {
        SCOPED_TRACE(m.moment);
        QImage vus[2];
        for (QImage& vu : vus) {
            gestes.clear();
            prochain = 0;
            sounds.clear();
            if (m.parLeTelerupteur) jusquAuTelerupteur();
            puis(m.vu, [&] {
                vu = w()->Picture1->grab().toImage();
                const qsizetype montres = plat::ShownPictureBytes();
                const qsizetype dessin = w()->Picture1->picture().image().sizeInBytes();
                answerNextBox(plat::vbYes);
                click(QStringLiteral("FERMER"));
                ASSERT_FALSE(w()->IsLoaded());
                EXPECT_TRUE(w()->Picture1->picture().isNull());
                EXPECT_EQ(w()->Picture1->canvasBytes(), 0);
                for (int n = 1; n <= 12; ++n) EXPECT_TRUE(w()->Image[static_cast<size_t>(n)]->picture().isNull()) << n;
                EXPECT_LE(plat::ShownPictureBytes(), montres - dessin);
            });
            Vrok().Arret = false;
            ouvrir();
            ASSERT_EQ(prochain, gestes.size());
        }
        EXPECT_FALSE(vus[0].isNull());
        EXPECT_EQ(vus[1], vus[0]);
    }
}

}  // namespace

// FERMER during the guide's opening blink, before the first text: the study was not
// followed, so it is neither marked done nor handed over to the wiring.
TEST_F(Ex5Test, ClosedDuringTheOpeningBlinkItIsNotDone) {
    puis([&] { return w() && w()->IsLoaded() && !w()->Label1->isVisible(); }, [&] {
        answerNextBox(plat::vbYes);
        click(QStringLiteral("FERMER"));
    });
    ouvrir();
    ASSERT_EQ(prochain, gestes.size());
    EXPECT_FALSE(Vrok().Utilisateur.Ex5Fait);
    EXPECT_FALSE(Demande(6));
    EXPECT_FALSE(plat::Existing<Ex5_TelRup>() && plat::Existing<Ex5_TelRup>()->IsLoaded());
}
