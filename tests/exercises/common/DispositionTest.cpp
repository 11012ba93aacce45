// The layout of the exercise windows, from the screen height and the frame's width.
#include <gtest/gtest.h>

#include "exercises/common/Disposition.h"

using namespace exercises;

namespace {

TEST(Disposition, WholeHalfRoundsHalfToEvenThenDropsTheRemainder) {
    struct Cas {
        double v;
        int attendu;
    };
    for (const Cas& c : {Cas{7, 3}, Cas{6762, 3381}, Cas{2.5, 1}, Cas{3.5, 2}, Cas{310, 155}, Cas{-3, -1}})
        EXPECT_EQ(DemiEntier(c.v), c.attendu) << c.v;
}

TEST(Disposition, PlacesTheWindowTheDrawingTheFaceAndTheTexts) {
    struct Cas {
        int ecran, cadre;
        ConstantesDisposition c;
        Disposition attendu;
    };
    const Cas cas[] = {
        // 768 px high: 15360 x 11520; a frame exactly 120 twips wider leaves Left at 0.
        {11520, 15480, DispositionStandard, {15360, 11520, 0, 0, 9293, 11520, 11674, 5757, 9428, 1800}},
        // a wider frame centres the window
        {11520, 19200, DispositionStandard, {15360, 11520, 1920, 0, 9293, 11520, 11674, 5757, 9428, 1800}},
        {11520, 15481, DispositionStandard, {15360, 11520, 60, 0, 9293, 11520, 11674, 5757, 9428, 1800}},
        // 600 px high
        {9000, 12000, DispositionStandard, {12000, 9000, 0, 0, 7260, 9000, 8977, 4430, 7395, 1800}},
        // the windows with the wider text margin, and the one with the wider drawing
        {11520, 15360, DispositionMargeLarge, {15360, 11520, 0, 0, 9293, 11520, 11674, 5727, 9423, 1800}},
        {11520, 15360, {0.68, 310, 20}, {15360, 11520, 0, 0, 10445, 11520, 12250, 4605, 10580, 1800}},
    };
    for (const Cas& c : cas) {
        const Disposition d = CalculerDisposition(c.ecran, c.cadre, 1305, c.c);
        const Disposition& a = c.attendu;
        SCOPED_TRACE(testing::Message() << "screen " << c.ecran << ", frame " << c.cadre);
        EXPECT_EQ(d.largeur, a.largeur);
        EXPECT_EQ(d.hauteur, a.hauteur);
        EXPECT_EQ(d.gauche, a.gauche);
        EXPECT_EQ(d.haut, a.haut);
        EXPECT_EQ(d.largeurDessin, a.largeurDessin);
        EXPECT_EQ(d.hauteurDessin, a.hauteurDessin);
        EXPECT_EQ(d.gaucheVisage, a.gaucheVisage);
        EXPECT_EQ(d.largeurTextes, a.largeurTextes);
        EXPECT_EQ(d.gaucheTextes, a.gaucheTextes);
        EXPECT_EQ(d.hautTextes, a.hautTextes);
    }
}

// A 5:4 screen: 4/3 of its height is more than the frame's client area holds; the
// window keeps to that area, from its left edge (the frame's borders do not shift it
// past the right edge), so that the right column stays in view.
TEST(Disposition, NeverWiderThanTheFramesClientArea) {
    const Disposition d = CalculerDisposition(15360, 19200, 1305, DispositionStandard, 19000);
    EXPECT_EQ(d.largeur, 19000);
    EXPECT_EQ(d.hauteur, 15360);
    EXPECT_EQ(d.gauche, 0);
    EXPECT_EQ(d.largeurDessin, 11495);
    EXPECT_EQ(d.largeurTextes, 19000 - 11495 - 310);
    // A client area wide enough changes nothing.
    EXPECT_EQ(CalculerDisposition(11520, 15480, 1305, DispositionStandard, 15400).largeur, 15360);
}

}  // namespace
