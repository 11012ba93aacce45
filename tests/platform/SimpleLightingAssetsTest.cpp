// The pictures of the two simple-lighting windows, as the build lays them out in the
// program folder: every file the windows load is there at the size they rely on, each
// symbol, terminal and device lies under its click zone, the pieces painted over a
// drawing match it, and the conductors' routes run over clear ground.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <cmath>
#include <vector>

#include "platform/Pictures.h"
#include "platform/Rtf.h"
#include "platform/Services.h"

using namespace plat;

namespace {

// Twips to pixels as the windows place controls and paint pictures.
int Px(double twips) { return static_cast<int>(std::lround(twips / 15.0)); }

// The pixels a zone given in twips holds: its bounds are strict, a point on one is out.
QRect ZonePixels(double x1, double y1, double x2, double y2) {
    const int a = static_cast<int>(std::floor(x1 / 15)) + 1, b = static_cast<int>(std::ceil(x2 / 15)) - 1;
    const int t = static_cast<int>(std::floor(y1 / 15)) + 1, u = static_cast<int>(std::ceil(y2 / 15)) - 1;
    return QRect(QPoint(a, t), QPoint(b, u));
}

bool Ink(QRgb c) { return qRed(c) < 200 || qGreen(c) < 200 || qBlue(c) < 200; }
bool Drawn(QRgb c) { return std::min({qRed(c), qGreen(c), qBlue(c)}) < 243; }
bool Light(QRgb c) { return qRed(c) >= 180 && qGreen(c) >= 180 && qBlue(c) >= 180; }
int Diff(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

double Share(const QImage& img, const QRect& r, bool (*test)(QRgb)) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += test(img.pixel(x, y));
    return double(n) / (r.width() * r.height());
}
double InkShare(const QImage& img, const QRect& r) { return Share(img, r, Ink); }

// Pixels of a that differ from b by more than tol, within r.
int Changed(const QImage& a, const QImage& b, const QRect& r, int tol) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += Diff(a.pixel(x, y), b.pixel(x, y)) > tol;
    return n;
}

struct SimpleLightingAssets : ::testing::Test {
    QString saved;
    void SetUp() override {
        saved = ProgramFolder();
        setProgramFolder(QStringLiteral(B2_APP_DIR));
    }
    void TearDown() override { setProgramFolder(saved); }

    static Picture Pic(const char* name) { return Picture::Load(QString::fromUtf8(name)); }
    // A picture flattened on the drawing boxes' white ground.
    static QImage Flat(const Picture& p) {
        QImage img(p.size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter g(&img);
        p.paint(g, QPoint(0, 0));
        return img;
    }
    // Paints a picture onto an image the way a picture box does.
    static void Paint(QImage& on, const Picture& p, QPoint at) {
        QPainter g(&on);
        p.paint(g, at);
    }
};

// ---------------------------------------------------------------- the files

TEST_F(SimpleLightingAssets, EveryFileTheWindowsLoadIsThereAtItsSize) {
    struct Fichier {
        const char* name;
        int w, h;  // 0: any size
    };
    const Fichier pictures[] = {
        {"Cablotrix1.bmp", 0, 0},  {"CX_Dis.WMF", 46, 113},      {"CX_Dis2.WMF", 46, 113},
        {"CX_DisF.bmp", 0, 0},     {"CX_IntOff.wmf", 40, 47},    {"CX_IntOn.wmf", 40, 47},
        {"CX_IntFer.wmf", 0, 0},   {"CX_IntOuv.wmf", 0, 0},      {"CX_DisOuv.wmf", 0, 0},
        {"CX_VoyEt.wmf", 0, 0},    {"CX_VoyAll.wmf", 0, 0},      {"CX_220v1.gif", 0, 0},
        {"CX_220v2.gif", 0, 0},    {"CX_Cliquez.gif", 0, 0},     {"CX_Gomme.gif", 0, 0},
        {"CX_DisjAbo.wmf", 47, 103}, {"CX_DisAbo2.wmf", 47, 103}, {"CX_AD220v.bmp", 51, 18},
        {"CX_Mes0v.bmp", 51, 18},  {"CX_cochez.gif", 0, 0},      {"CX_validez.gif", 0, 0},
        {"CX_validez2.gif", 0, 0}, {"CX_Info.wmf", 0, 0},        {"cx_info.wmf", 0, 0},
        {"CX_ClikSS.gif", 0, 0},   {"CX_AppSurBouton.gif", 0, 0}, {"CX_Main.png", 32, 32},
        {"Cablotrix2.bmp", 501, 371}, {"CX_DisAbo3.bmp", 49, 35}, {"CX_TabGen.bmp", 91, 104},
        {"CX_IntOn2.bmp", 17, 22}, {"CX_Spot.bmp", 45, 37},      {"CX_MesTensInt.bmp", 0, 0},
        {"CX_MesTenBoiDer.bmp", 0, 0}, {"CX_MesTenSpot.bmp", 0, 0}, {"CX_ClikSS2.gif", 0, 0},
        {"CX_CourtCircuit.bmp", 0, 0}, {"CX_PointeurBorne.png", 32, 32},
    };
    for (const Fichier& f : pictures) {
        const Picture p = Pic(f.name);
        ASSERT_FALSE(p.isNull()) << f.name;
        if (f.w) { EXPECT_EQ(p.size(), QSize(f.w, f.h)) << f.name; }
    }
    for (const char* page : {"CX_Inf1.rtf", "CX_Inf3.rtf", "CX_Inf4.rtf", "CX_Inf5.rtf"}) {
        QTextDocument doc;
        ASSERT_TRUE(LoadRtf(QString::fromUtf8(page), doc)) << page;
        EXPECT_TRUE(doc.toPlainText().contains(QStringLiteral("220 V")) ||
                    doc.toPlainText().contains(QStringLiteral("aucune tension")))
            << page;
    }

    // Pictures that replace each other in place have one footprint.
    const char* pairs[][2] = {{"CX_Dis.WMF", "CX_Dis2.WMF"},     {"CX_IntOff.wmf", "CX_IntOn.wmf"},
                              {"CX_DisjAbo.wmf", "CX_DisAbo2.wmf"}, {"CX_DisF.bmp", "CX_DisOuv.wmf"},
                              {"CX_IntFer.wmf", "CX_IntOuv.wmf"}, {"CX_VoyEt.wmf", "CX_VoyAll.wmf"},
                              {"CX_220v1.gif", "CX_220v2.gif"},   {"CX_AD220v.bmp", "CX_Mes0v.bmp"},
                              {"CX_ClikSS.gif", "CX_ClikSS2.gif"}};
    for (const auto& p : pairs) EXPECT_EQ(Pic(p[0]).size(), Pic(p[1]).size()) << p[0] << " " << p[1];

    // Room each picture has where it is shown.
    const QSize gomme = Pic("CX_Gomme.gif").size();
    EXPECT_GE(gomme.height(), 40);
    EXPECT_TRUE(QRect(QPoint(), gomme).contains(QRect(QPoint(), Pic("CX_Cliquez.gif").size())));
    EXPECT_LE(Pic("CX_220v2.gif").size().height(), 4 * gomme.height());
    EXPECT_LE(Pic("CX_CourtCircuit.bmp").size().width(), 370);
    const QSize bulle = Pic("CX_ClikSS.gif").size(), validez = Pic("CX_validez2.gif").size();
    EXPECT_TRUE(bulle.width() <= 150 && bulle.height() <= 106);
    EXPECT_TRUE(validez.width() <= 306 && validez.height() <= 85);
}

// ---------------------------------------------------------------- the study diagram

// The diagram's origin in the box once it has slid in, and a box position in the diagram.
constexpr double kOrigX = 1624, kOrigY = 1682;
QPoint InDiagram(double boxX, double boxY) { return {Px(boxX) - Px(kOrigX), Px(boxY) - Px(kOrigY)}; }

TEST_F(SimpleLightingAssets, StudyDiagramHasEachSymbolUnderItsZoneAndItsBlanksBlank) {
    const QImage d = Flat(Pic("Cablotrix1.bmp"));
    ASSERT_GE(d.width(), 150);
    ASSERT_GE(d.height(), 280);
    // Zones relative to the diagram's origin (twips) and the least share of the zone the
    // symbol covers: the conductors' narrow zones must lie wholly on their conductor.
    struct Zone {
        const char* what;
        double x1, x2, y1, y2, share;
    };
    const Zone zones[] = {
        {"neutral terminal", 420, 620, 520, 720, 0.25},  {"lamp", 1560, 1810, 3970, 4190, 0.25},
        {"breaker symbol", 460, 890, 1030, 1413, 0.08},  {"switch symbol", 1547, 1739, 2313, 2553, 0.15},
        {"earth terminal", 60, 310, 500, 725, 0.2},      {"phase terminal", 780, 1000, 540, 710, 0.25},
        {"supply marking", 110, 1000, 0, 450, 0.15},     {"earth conductor", 1210, 1280, 80, 110, 1.0},
        {"neutral conductor", 1210, 1280, 210, 240, 1.0}, {"phase conductor", 1210, 1280, 345, 380, 1.0},
        {"mains supply", 1360, 2240, 90, 370, 0.15},
    };
    for (const Zone& z : zones) EXPECT_GE(InkShare(d, ZonePixels(z.x1, z.y1, z.x2, z.y2)), z.share) << z.what;

    // Where the switch device and the 0 V reading are painted, and the margin that keeps
    // the sliding diagram from leaving a trail.
    const QRect blanks[] = {ZonePixels(699, 2199, 1301, 2901), ZonePixels(1676, 1888, 2443, 2160),
                            QRect(0, 0, d.width(), 2), QRect(0, 0, 2, d.height())};
    for (const QRect& r : blanks) EXPECT_EQ(InkShare(d, r.intersected(d.rect())), 0.0) << r.x() << "," << r.y();
}

TEST_F(SimpleLightingAssets, StudyPiecesCoverTheirSymbolsAndMatchTheDiagram) {
    const QImage d = Flat(Pic("Cablotrix1.bmp"));
    // First state (as the diagram shows it), other state, box place (twips), zone.
    struct Piece {
        const char *premier, *autre;
        double boxX, boxY, x1, x2, y1, y2;
    };
    const Piece pieces[] = {
        {"CX_DisOuv.wmf", "CX_DisF.bmp", 2044, 2632, 460, 890, 1030, 1413},
        {"CX_IntOuv.wmf", "CX_IntFer.wmf", 3074, 3952, 1547, 1739, 2313, 2553},
        {"CX_VoyEt.wmf", "CX_VoyAll.wmf", 3154, 5632, 1560, 1810, 3970, 4190},
    };
    for (const Piece& p : pieces) {
        const QPoint at = InDiagram(p.boxX, p.boxY);
        const QRect zone = ZonePixels(p.x1, p.y1, p.x2, p.y2);
        const Picture premier = Pic(p.premier), autre = Pic(p.autre);
        EXPECT_TRUE(QRect(at, premier.size()).contains(zone)) << p.premier;

        // Painted over the diagram, the first state changes nothing; the other state
        // shows inside the zone.
        QImage over = d;
        Paint(over, premier, at);
        EXPECT_EQ(Changed(over, d, over.rect(), 40), 0) << p.premier;
        over = d;
        Paint(over, autre, at);
        EXPECT_GT(Changed(over, d, zone, 40), 4) << p.autre;
        EXPECT_EQ(Changed(over, d, over.rect(), 40), Changed(over, d, QRect(at, autre.size()), 40)) << p.autre;
    }
}

TEST_F(SimpleLightingAssets, VoltagePicturesHoldTheReadingAndTheEraserClearsThem) {
    // The box around the diagram, as the lesson paints it from step 660 to step 90.
    QImage box(420, 440, QImage::Format_RGB32);
    box.fill(Qt::white);
    Paint(box, Pic("Cablotrix1.bmp"), QPoint(Px(kOrigX), Px(kOrigY)));
    const QImage before = box;

    const Picture v1 = Pic("CX_220v1.gif"), v2 = Pic("CX_220v2.gif"), lecture = Pic("CX_AD220v.bmp");
    const QPoint p1(Px(2984), Px(482)), p2(Px(3034), Px(482)), pl(Px(4811), Px(671));
    // The second picture covers the first one: it is opaque, and its place leaves only the
    // first one's left strip, which matches what lies under it.
    Paint(box, v1, p1);
    EXPECT_EQ(Changed(box, before, QRect(p1, QSize(p2.x() - p1.x(), v1.size().height())), 40), 0);
    Paint(box, v2, p2);
    const QImage v2Alone = v2.image().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < v2Alone.height(); ++y)
        for (int x = 0; x < v2Alone.width(); ++x) ASSERT_EQ(qAlpha(v2Alone.pixel(x, y)), 255) << x << "," << y;

    // The meter reading lands on the meter's display: its frame matches the display's.
    const QRect r(pl, lecture.size());
    ASSERT_TRUE(QRect(p2, v2.size()).contains(r));
    const QImage lu = Flat(lecture);
    for (const QPoint c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        EXPECT_LE(Diff(box.pixel(c), lu.pixel(c - pl)), 24) << c.x() << "," << c.y();
    Paint(box, lecture, pl);

    // Step 90: four stamps of the eraser, 600 twips apart, from 10 twips right of the
    // second picture.
    const Picture gomme = Pic("CX_Gomme.gif");
    for (int k = 0; k < 4; ++k) Paint(box, gomme, QPoint(Px(3044), Px(482 + 600 * k)));
    const QRect v2Rect(p2, v2.size());
    const QRect erased(QPoint(Px(3044), v2Rect.top()), v2Rect.bottomRight());
    EXPECT_EQ(InkShare(box, erased), 0.0);
    EXPECT_EQ(Changed(box, before, QRect(p1, QPoint(erased.left() - 1, v2Rect.bottom())), 40), 0);

    // The click hint is no larger than the eraser stamped over it.
    QImage coin(200, 60, QImage::Format_RGB32);
    coin.fill(Qt::white);
    Paint(coin, Pic("CX_Cliquez.gif"), QPoint(Px(40), Px(100)));
    Paint(coin, gomme, QPoint(Px(40), Px(100)));
    EXPECT_EQ(InkShare(coin, coin.rect()), 0.0);
}

TEST_F(SimpleLightingAssets, StudyDevicesHaveTheirLeversAndButtonsInTheirClickZones) {
    // Device, other state, lever or button zone (twips in the picture): the two states
    // differ there, that is the part a click operates shows its change under the hand.
    struct Appareil {
        const char *premier, *autre;
        double x1, x2, y1, y2;
    };
    const Appareil appareils[] = {
        {"CX_Dis.WMF", "CX_Dis2.WMF", 310, 600, 700, 1490},
        {"CX_IntOff.wmf", "CX_IntOn.wmf", 100, 300, 100, 500},
    };
    for (const Appareil& a : appareils) {
        const QImage p = Flat(Pic(a.premier)), q = Flat(Pic(a.autre));
        EXPECT_GT(Changed(p, q, ZonePixels(a.x1, a.y1, a.x2, a.y2), 40), 30) << a.premier;
        EXPECT_EQ(InkShare(p, QRect(0, 0, 1, p.height())), 0.0) << a.premier;  // blank left column
    }
    // The general breaker's two push buttons, close above and open below, in the strip
    // where the hand shows; the columns that the voltage picture painted beside it covers
    // stay blank.
    const QImage g = Flat(Pic("CX_DisjAbo.wmf"));
    EXPECT_GE(InkShare(g, ZonePixels(540, 790, 700, 1000)), 0.6);
    EXPECT_GE(InkShare(g, ZonePixels(540, 1000, 700, 1300)), 0.6);
    const int sousTension = Px(2984) - Px(2294);
    EXPECT_EQ(InkShare(g, QRect(sousTension, 0, g.width() - sousTension, g.height())), 0.0);
}

// ---------------------------------------------------------------- the wiring drawing

struct Borne {
    double left, top, w, h;
};
constexpr Borne kBornes[] = {{2410, 600, 240, 165},  {2410, 870, 240, 165},  {2410, 1140, 240, 165},
                             {2430, 4800, 200, 160}, {2540, 5290, 195, 165}, {6480, 1785, 195, 165},
                             {6330, 2025, 195, 165}, {6180, 2265, 195, 165}};
QRect BornePixels(const Borne& b) { return ZonePixels(b.left, b.top, b.left + b.w, b.top + b.h); }

TEST_F(SimpleLightingAssets, WiringDrawingHasItsTerminalsUnderTheirZonesAndClearRoutes) {
    const QImage d = Flat(Pic("Cablotrix2.bmp"));
    for (const Borne& b : kBornes) EXPECT_GE(Share(d, BornePixels(b), Drawn), 0.8) << b.left << "," << b.top;

    // The six conductors as the window draws them (1 px, from anchor to anchor): off the
    // terminals, each runs over light ground, so that every wire shows.
    const std::vector<std::vector<double>> routes = {
        {2510, 690, 6585, 690, 6585, 1830},
        {2520, 1230, 6000, 1230, 6000, 2340, 6240, 2340},
        {2610, 960, 2800, 960, 2800, 4700, 2520, 4700, 2520, 4810},
        {2610, 960, 2800, 960, 2800, 5390, 2640, 5390},
        {6420, 2100, 3000, 2100, 3000, 4880, 2520, 4880},
        {6420, 2100, 3000, 2100, 3000, 5390, 2640, 5390},
    };
    for (const auto& route : routes) {
        QImage trace(d.size(), QImage::Format_RGB32);
        trace.fill(Qt::white);
        QPolygon poly;
        for (size_t i = 0; i + 1 < route.size(); i += 2) poly << QPoint(Px(route[i]), Px(route[i + 1]));
        QPainter g(&trace);
        g.setPen(QPen(Qt::black, 1));
        g.drawPolyline(poly);
        g.end();
        int dark = 0;
        for (int y = 0; y < d.height(); ++y)
            for (int x = 0; x < d.width(); ++x) {
                if (trace.pixel(x, y) == qRgb(255, 255, 255)) continue;
                bool onTerminal = false;
                for (const Borne& b : kBornes) onTerminal |= BornePixels(b).adjusted(-1, -1, 1, 1).contains(x, y);
                if (!onTerminal && !Light(d.pixel(x, y))) ++dark;
            }
        EXPECT_EQ(dark, 0) << "route from " << route[0] << "," << route[1];
    }
}

TEST_F(SimpleLightingAssets, WiringPiecesShowTheirStateAndTheMetersTouchTheTerminals) {
    const QImage d = Flat(Pic("Cablotrix2.bmp"));
    // Devices shown in their other state at their places (twips): each visibly changes the
    // drawing under it.
    struct Piece {
        const char* name;
        double left, top;
    };
    for (const Piece& p : {Piece{"CX_DisAbo3.bmp", 30, 620}, Piece{"CX_TabGen.bmp", 10, 1830},
                           Piece{"CX_IntOn2.bmp", 2470, 4950}, Piece{"CX_Spot.bmp", 6780, 2410}}) {
        const Picture pic = Pic(p.name);
        QImage over = d;
        Paint(over, pic, QPoint(Px(p.left), Px(p.top)));
        EXPECT_GT(Changed(over, d, over.rect(), 40), 10) << p.name;
    }

    // Each measurement picture at its place: the reading shown beside it lands on its
    // blank display, and a probe touches each of the two terminals measured.
    const Picture lecture = Pic("CX_AD220v.bmp");
    const QImage lu = Flat(lecture);
    struct Mesure {
        const char* name;
        double left, top, readLeft, readTop;
        int bornes[2];
    };
    const Mesure mesures[] = {{"CX_MesTenBoiDer.bmp", 2490, 330, 2860, 1960, {2, 3}},
                              {"CX_MesTensInt.bmp", 320, 4800, 510, 5850, {4, 5}},
                              {"CX_MesTenSpot.bmp", 5020, 1540, 5620, 2750, {7, 8}}};
    for (const Mesure& m : mesures) {
        const Picture pic = Pic(m.name);
        const QPoint at(Px(m.left), Px(m.top));
        QImage over(QSize(501, 420), QImage::Format_RGB32);
        over.fill(Qt::white);
        Paint(over, Pic("Cablotrix2.bmp"), QPoint(0, 0));
        const QImage drawing = over;
        Paint(over, pic, at);
        const QRect r(QPoint(Px(m.readLeft), Px(m.readTop)), lecture.size());
        ASSERT_TRUE(QRect(at, pic.size()).contains(r)) << m.name;
        for (const QPoint c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            EXPECT_LE(Diff(over.pixel(c), lu.pixel(c - r.topLeft())), 24) << m.name;
        EXPECT_LE(Diff(over.pixel(r.center()), lu.pixel(1, 1)), 24) << m.name << ": the display is blank";
        for (int k : m.bornes) {
            const QRect t = BornePixels(kBornes[k - 1]).intersected(QRect(at, pic.size()));
            EXPECT_GT(Changed(over, drawing, t, 40), 0) << m.name << " terminal " << k;
        }
    }
}

}  // namespace
