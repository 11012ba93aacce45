// The pictures and animations of the thermostat and contactor lessons: in every picture
// and every frame nothing covers a caption, neither another caption (a terminal mark on
// a note) nor a line drawn across it, so that the trainee reads each one.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QImageReader>

#include "../heating/Legendes.h"

TEST(LessonPictures, CaptionsStandClear) {
    const QStringList dessins = QDir(legendes::Source(QStringLiteral("thermostat_contactor"))).entryList({QStringLiteral("*.svg")});
    ASSERT_GE(dessins.size(), 15);
    for (const QString& d : dessins) {
        SCOPED_TRACE(d.toStdString());
        const legendes::Dessin dessin = legendes::Lire(QStringLiteral("thermostat_contactor/") + d);
        ASSERT_FALSE(dessin.legendes.empty());
        const QStringList fautes = legendes::Couvertes(dessin);
        EXPECT_TRUE(fautes.isEmpty()) << fautes.join('\n').toStdString();
    }
}

// The command and power circuits of the contactor lesson in the trade's colours, as the
// program folder ships them: every phase red (never blue), every neutral blue, in the
// still picture and in every frame of the animation; and the command circuit protected
// on its phase and its neutral, as on the heating board.
namespace {

bool Rouge(QRgb p) { return qRed(p) > 150 && qGreen(p) < 110 && qBlue(p) < 110; }
bool Bleu(QRgb p) { return qBlue(p) > 120 && qRed(p) < 90 && qBlue(p) > qGreen(p) + 40; }

// A pixel of the colour at the point or next to it (strokes are 1.5 to 3 px wide).
bool Pres(const QImage& img, QPoint p, bool (*couleur)(QRgb)) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (img.rect().contains(p + QPoint(dx, dy)) && couleur(img.pixel(p + QPoint(dx, dy)))) return true;
    return false;
}

struct Troncon {
    const char* nom;
    QPoint p;
    bool (*couleur)(QRgb);
};

}  // namespace

TEST(LessonPictures, CircuitsAreDrawnInTheTradesColours) {
    const QImage img = QImage(QStringLiteral(B2_APP_DIR "/ImCont/Circuits.jpg")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(img.isNull());
    const Troncon troncons[] = {
        {"command phase", {60, 122}, Rouge},           {"command phase at the coil", {60, 185}, Rouge},
        {"command neutral", {160, 200}, Bleu},         {"command neutral's pole", {165, 86}, Bleu},
        {"command neutral from the coil", {110, 280}, Bleu},
        {"power phase", {330, 122}, Rouge},            {"power neutral", {400, 122}, Bleu},
        {"power neutral to the convectors", {525, 260}, Bleu}, {"power phase to the convectors", {465, 230}, Rouge},
    };
    for (const Troncon& t : troncons) EXPECT_TRUE(Pres(img, t.p, t.couleur)) << t.nom;
}

// Each circuit of the animation behind its own breaker, in the trade's colours: the
// command circuit's phase and neutral through its two poles, the thermostat's output to
// coil terminal A1 black, A2 back to the neutral; the power circuit's phase and neutral
// through its own two poles, the switched power from the contact to the convector brown,
// the convector's earth green-and-yellow.
namespace {
bool Noir(QRgb p) { return qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60; }
bool Marron(QRgb p) { return qRed(p) > 100 && qRed(p) < 180 && qGreen(p) > 40 && qGreen(p) < 100 && qBlue(p) < 50; }
bool Terre(QRgb p) { return (qGreen(p) > 120 && qRed(p) < 80 && qBlue(p) < 100) || (qRed(p) > 200 && qGreen(p) > 180 && qBlue(p) < 80); }
}  // namespace

TEST(LessonPictures, ContactorAnimationDrawsEachCircuitBehindItsBreakerInTheTradesColours) {
    QImageReader lecteur(QStringLiteral(B2_APP_DIR "/ImCont/AnContacteur.gif"));
    ASSERT_TRUE(lecteur.canRead());
    const Troncon troncons[] = {
        {"command phase from its breaker", {54, 100}, Rouge},  {"command phase's pole", {54, 30}, Rouge},
        {"command neutral's pole", {24, 30}, Bleu},            {"command neutral from its breaker", {24, 200}, Bleu},
        {"command to coil terminal A1", {54, 250}, Noir},     {"command along to A1", {100, 295}, Noir},
        {"coil's neutral from A2", {470, 330}, Bleu},         {"coil's neutral back", {300, 362}, Bleu},
        {"power phase's pole", {161, 30}, Rouge},             {"power phase to the contact", {161, 120}, Rouge},
        {"power neutral's pole", {191, 30}, Bleu},            {"power neutral to the convector", {548, 200}, Bleu},
        {"switched power to the convector", {480, 163}, Marron}, {"switched power down", {510, 185}, Marron},
        {"convector's earth", {500, 292}, Terre},
    };
    int images = 0;
    for (QImage img = lecteur.read(); !img.isNull(); img = lecteur.read(), ++images) {
        img = img.convertToFormat(QImage::Format_RGB32);
        for (const Troncon& t : troncons) EXPECT_TRUE(Pres(img, t.p, t.couleur)) << t.nom << ", frame " << images;
    }
    EXPECT_GE(images, 2);
}
