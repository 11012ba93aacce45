#include <gtest/gtest.h>

#include "courses/Calculatrice.h"
#include "support/Harness.h"

namespace {

using courses::Calculatrice;

class CalculatriceTest : public test::AppTest {
protected:
    // Presses the keys of a sequence written with their captions, separated by blanks
    // ("5 + 3 =", "1 2 , 5"); a long run of one key is "%x100".
    QString taper(Calculatrice& c, const QString& touches) {
        for (const QString& k : touches.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QString t = k;
            int fois = 1;
            if (const int x = k.indexOf(QLatin1Char('x')); x > 0) {
                fois = k.mid(x + 1).toInt();
                t = k.left(x);
            }
            for (int n = 0; n < fois; ++n) appuyer(c, t);
        }
        return c.texte();
    }
    void appuyer(Calculatrice& c, const QString& t) {
        if (t.size() == 1 && t[0].isDigit()) return c.Number[t.toInt()]->click();
        if (t == QLatin1String(",")) return c.Decimal->click();
        if (t == QLatin1String("%")) return c.Percent->click();
        if (t == QLatin1String("C")) return c.Cancel->click();
        if (t == QLatin1String("CE")) return c.CancelEntry->click();
        for (plat::CommandButton* o : c.Operator)
            if (o->Caption() == t) return o->click();
        ADD_FAILURE() << "no key " << t.toStdString();
    }
};

TEST_F(CalculatriceTest, KeySequencesGiveTheReadout) {
    const struct {
        const char* touches;
        const char* lecture;
        int boites;  // division messages
    } cas[] = {
        {"", "0,", 0},
        {"1 2", "12,", 0},
        {"1 2 , 5", "12,5", 0},
        {"1 2 , 5 + 3 =", "15,5", 0},
        {"0 7", "07,", 0},
        {"0 7 + 1 =", "8", 0},
        {"-", "-0,", 0},
        {"- 4", "-4,", 0},
        {"5 + - 3 =", "2", 0},
        {"8 / 0 =", "8,", 1},
        {"5 0 + 1 0 % =", "5", 0},
        {"2 + 3 = 4 +", "4", 0},
        {"7 + 9 CE 2 =", "9", 0},
        {"1 / 3 =", "0,333333333333333", 0},
        {"1 0 X 2 , 5 =", "25", 0},
        {"9 - 1 2 =", "-3", 0},
        {"2 X 3 + 4 =", "10", 0},
        {"5 + 5 C", "0,", 0},
        // A lone minus taken as an operand reads 0 (it used to stop the program).
        {"5 + - + 7 =", "-7", 0},
        {"5 + - %", "0", 0},
        // Beyond double precision: "Erreur", and the next number starts a fresh chain.
        {"9x200 X 9x200 =", "Erreur", 0},
        {"9x10 X 9x10 =", "9,999999998e+19", 0},
        {"9x10 X 9x10 X 9x10 =", "9,999999997e+29", 0},
        {"9x400 + 1 =", "Erreur", 0},
        {"9x400 + 1 = 2 + 3 =", "5", 0},
        // The count of operands saturates instead of overflowing: operators compute nothing
        // more until "C".
        {"5 0 + 1 0 % %", "0,001", 0},
        {"5 0 + 1 0 %x32800 + 2 =", "2,", 0},
        {"5 0 + 1 0 %x32800 C 2 + 2 =", "4", 0},
    };
    for (const auto& c : cas) {
        Calculatrice& calc = plat::Default<Calculatrice>();
        calc.Show();
        const size_t avant = boxes.size();
        EXPECT_EQ(taper(calc, QString::fromUtf8(c.touches)).toStdString(), c.lecture) << c.touches;
        ASSERT_EQ(boxes.size() - avant, size_t(c.boites)) << c.touches;
        if (c.boites) {
            EXPECT_EQ(boxes.back().text, "Division par zéro.");
            EXPECT_EQ(boxes.back().title, "Calculatrice");
            EXPECT_EQ(boxes.back().style & 0x70, plat::vbExclamation);
        }
        calc.Unload();
    }
}

// In front of everything, with no box to close, minimise or maximise it; it moves by
// its title strip and stays where the learner puts it, "C" included.
// The number on the display keeps clear of the display's edges, on every side.
TEST_F(CalculatriceTest, TheDisplayKeepsAMarginAroundItsNumber) {
    Calculatrice& calc = plat::Default<Calculatrice>();
    calc.Show();
    for (const char* touches : {"4 2", "8 8 8 8 8 8 8 8 8 , 8"}) {
        SCOPED_TRACE(touches);
        taper(calc, "C");
        taper(calc, QString::fromLatin1(touches));
        const QImage image = calc.Readout->grab().toImage();
        QRect encre;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor p = image.pixelColor(x, y);
                if (p.red() > 140 && p.green() > 140 && p.blue() < 120) encre |= QRect(x, y, 1, 1);
            }
        ASSERT_FALSE(encre.isEmpty());
        EXPECT_GE(encre.left(), 3);
        EXPECT_GE(encre.top(), 3);
        EXPECT_GE(image.width() - 1 - encre.right(), 3);
        EXPECT_GE(image.height() - 1 - encre.bottom(), 3);
    }
}

TEST_F(CalculatriceTest, FloatsInFrontWithoutBoxesAndKeepsThePlaceTheLearnerGivesIt) {
    Calculatrice& calc = plat::Default<Calculatrice>();
    calc.Show();
    EXPECT_EQ(calc.Caption(), " Calculatrice");
    EXPECT_EQ(calc.Titre->Caption(), " Calculatrice");
    EXPECT_TRUE(calc.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(calc.windowFlags() & Qt::FramelessWindowHint);
    // The keys' area under the strip.
    EXPECT_EQ(calc.ScaleWidth(), 2865);
    EXPECT_EQ(calc.ScaleHeight() - calc.Titre->Height(), 2610);
    EXPECT_NEAR(calc.Readout->Top() - calc.Titre->Height(), 100, 15);
    // Placed at 760 x 320 pixels of the screen.
    EXPECT_EQ(calc.Left(), 760 * 15);
    EXPECT_EQ(calc.Top(), 320 * 15);
    calc.close();  // Alt+F4
    EXPECT_TRUE(calc.IsLoaded());
    EXPECT_TRUE(calc.isVisible());
    // Dragged by its strip, 30 pixels right and 200 up.
    calc.Titre->userMouse(0, 600, 150);
    calc.Titre->userMouse(1, 600 + 30 * 15, 150 - 200 * 15, 1);
    calc.Titre->userMouse(2, 600 + 30 * 15, 150 - 200 * 15);
    EXPECT_EQ(calc.Left(), 790 * 15);
    EXPECT_EQ(calc.Top(), 120 * 15);
    calc.Titre->userMouse(1, 0, 0, 0);  // released: the pointer passes over it
    EXPECT_EQ(calc.Left(), 790 * 15);
    taper(calc, "4 2 + 1");
    calc.Show();  // shown again while open: nothing starts again
    EXPECT_EQ(calc.texte(), "1,");
    EXPECT_EQ(taper(calc, "C"), "0,");
    EXPECT_EQ(taper(calc, "2 + 3 ="), "5");  // a fresh calculation: nothing of 42 + is left
    EXPECT_EQ(calc.Left(), 790 * 15);
    EXPECT_EQ(calc.Top(), 120 * 15);
    // Minimised by the window manager, it comes back at once.
    calc.QWidget::setWindowState(Qt::WindowMinimized);
    advance(50);
    EXPECT_FALSE(calc.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(calc.isVisible());
    grab(calc, "Calculatrice.png");
}

}  // namespace
