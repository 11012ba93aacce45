// The box of a check box or an option button reads the same in every window: white,
// with a dark tick when ticked, whatever the colours of its caption and of the window
// around it, and whether it can still be clicked or not.
#include <gtest/gtest.h>

#include <QStyle>
#include <QStyleOptionButton>

#include "support/Harness.h"

using namespace plat;

namespace {
struct Win : Form {};

struct CaseCocheeTest : test::AppTest {};

// The part of the grabbed control that shows its box.
QImage boite(QAbstractButton* b) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    const bool option = qobject_cast<QRadioButton*>(b) != nullptr;
    const QRect r = b->style()->subElementRect(option ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                               &opt, b);
    return b->grab().toImage().copy(r);
}

int clarte(QColor c) { return qGray(c.rgb()); }

}  // namespace

TEST_F(CaseCocheeTest, TickedBoxesShowADarkTickOnWhiteEverywhere) {
    Win& w = Default<Win>();
    w.Move(0, 0, 6000, 3000);
    w.setBackColor(QColor(90, 0, 140));  // the dark side of an exercise window
    struct Cas {
        bool option;
        bool coche;
        bool actif;
        QColor texte;
    };
    const Cas cas[] = {
        {false, true, true, Qt::white},       {false, true, false, Qt::white}, {false, false, true, Qt::white},
        {false, true, true, QColor(0, 0, 128)}, {true, true, true, Qt::yellow},  {true, true, false, Qt::white},
        {true, false, true, Qt::white},
    };
    int n = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << (c.option ? "option" : "check box") << " ticked " << c.coche << " enabled "
                                        << c.actif);
        QAbstractButton* b = nullptr;
        Control* ctl = nullptr;
        if (c.option) {
            auto* o = w.addControl<OptionButton>(QStringLiteral("Option%1").arg(++n));
            o->setValue(c.coche);
            b = o, ctl = o;
        } else {
            auto* k = w.addControl<CheckBox>(QStringLiteral("Check%1").arg(++n));
            k->setValue(c.coche ? 1 : 0);
            b = k, ctl = k;
        }
        ctl->setForeColor(c.texte);
        ctl->setBackColor(w.BackColor());
        ctl->Move(100, 100 + 400 * n, 3000, 300);
        b->setText(QStringLiteral("La lampe est grillée"));
        b->setEnabled(c.actif);
        w.Show();

        const QImage img = boite(b);
        ASSERT_GE(img.width(), 10);
        const QPoint centre(img.width() / 2, img.height() / 2);
        // Inside the border: white where the tick is not, dark where it is.
        int sombres = 0, plusSombre = 255;
        for (int y = 2; y < img.height() - 2; ++y)
            for (int x = 2; x < img.width() - 2; ++x) {
                const int l = clarte(img.pixelColor(x, y));
                plusSombre = std::min(plusSombre, l);
                if (l < 80) ++sombres;
            }
        if (c.coche) {
            EXPECT_GT(sombres, img.width()) << "a tick thick enough to see";
            EXPECT_LT(plusSombre, 40);
        } else {
            EXPECT_EQ(sombres, 0);
        }
        // Inside the border, away from the tick: white, a ticked box too.
        const int dx = int(img.width() * 0.36), dy = int(img.height() * 0.36);
        const QPoint blancs[2] = {c.option ? QPoint(centre.x() - dx, centre.y()) : QPoint(3, 3),
                                  c.option ? QPoint(centre.x(), centre.y() - dy)
                                           : QPoint(img.width() - 4, img.height() - 4)};
        for (QPoint p : blancs) EXPECT_GE(clarte(img.pixelColor(p)), 240) << p.x() << "," << p.y();
        // The border stands out from the window's dark background.
        EXPECT_NE(img.pixelColor(0, centre.y()), w.BackColor());
    }
}
