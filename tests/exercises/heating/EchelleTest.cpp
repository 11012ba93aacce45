// The heating board scaled to its frame: on a small screen as on a large one the whole
// board shows, down to the terminals of the fourth convector, and a click where a
// terminal is seen lands on it; on a 1024 x 768 screen the convectors' earth marks and
// every caption of the board read.
#include <QFile>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include "HeatingFixture.h"
#include "Legendes.h"
#include "exercises/PixelsPlanche.h"

namespace {

using namespace heating;

struct EchelleHeatingTest : heating::test_support::HeatingEcranTest {};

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

// The earth mark under each convector's earth terminal, as a 1024 x 768 screen shows the
// board: at least 8 pixels wide and high, in strokes of more than a pixel, and under its
// terminal's zone.
TEST_F(EchelleHeatingTest, EarthMarksReadAt1024x768) {
    Cablotrix& cadre = plat::Default<Cablotrix>();
    pixels::PlacerCadre(cadre, {1024, 768});
    Ex9_ChauCab& w = cablage();
    const double pixels = w.ScreenScale() / 15;  // pixels on the screen per twip of the board
    const QString chemin = legendes::Source(QStringLiteral("heating/planche.svg"));
    QSvgRenderer svg(chemin);
    ASSERT_TRUE(svg.isValid());
    for (int T : {41, 44, 47, 50}) {
        SCOPED_TRACE(T);
        const QString id = QStringLiteral("terre%1").arg(T);
        ASSERT_TRUE(svg.elementExists(id));
        const QRectF marque = svg.boundsOnElement(id);
        EXPECT_GE(marque.width() * pixels, 8.0);
        EXPECT_GE(marque.height() * pixels, 8.0);
        double trait = 0;
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        for (QXmlStreamReader xml(&f); !xml.atEnd();)
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.attributes().value(QLatin1String("id")) == id)
                trait = xml.attributes().value(QLatin1String("stroke-width")).toDouble();
        EXPECT_GT(trait * pixels, 1.2);
        const Borne& terre = kBornes[static_cast<size_t>(T - 1)];
        EXPECT_GE(marque.left(), terre.gauche);
        EXPECT_LE(marque.right(), terre.gauche + terre.largeur);
        EXPECT_GT(marque.top(), terre.haut);
    }
    fermer();
}

// Every caption of the board (the breakers' N, L and ratings, the terminal marks, the
// selector's "réduit" and "normal", the devices' names) as a 1024 x 768 screen shows it:
// its capitals and digits at least 8 pixels of ink high.
TEST_F(EchelleHeatingTest, EveryCaptionReadsAt1024x768) {
    Cablotrix& cadre = plat::Default<Cablotrix>();
    pixels::PlacerCadre(cadre, {1024, 768});
    const double pixels = cablage().ScreenScale() / 15;
    const legendes::Dessin d = legendes::Lire(QStringLiteral("heating/planche.svg"));
    ASSERT_GT(d.legendes.size(), 40u);
    EXPECT_EQ(pixels::MarquesIllisibles(QStringLiteral("heating/planche.svg"), pixels), "");
    fermer();
}

}  // namespace
