// Where the keyboard is shows plainly: a button whose picture covers it whole (the page
// arrows of the courses) takes a frame in the highlight colour when the Tab key brings
// the keyboard to it; a menu-bar title reached with the Alt key is highlighted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include "platform/Controls.h"
#include "support/Harness.h"

using namespace plat;

namespace {

struct FenetreMarque : Form {};

class MarqueFocusTest : public test::AppTest {
protected:
    static int pixelsSurlignes(const QImage& img, QRect zone) {
        const QColor surligne = QApplication::palette().color(QPalette::Highlight);
        int n = 0;
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x) n += img.pixelColor(x, y) == surligne;
        return n;
    }
};

TEST_F(MarqueFocusTest, APictureButtonShowsTheKeyboardOnIt) {
    auto& f = Default<FenetreMarque>();
    auto* avant = f.addControl<CommandButton>(QStringLiteral("Avant"));
    avant->setCaption(QStringLiteral("Avant"));
    avant->Move(0, 0, 900, 450);
    auto* fleche = f.addControl<CommandButton>(QStringLiteral("Fleche"));
    QImage plein(40, 30, QImage::Format_RGB32);
    plein.fill(Qt::white);
    fleche->setStyle(1);
    fleche->setPicture(Picture::FromImage(plein));
    fleche->setToolTipText(QStringLiteral("Page suivante"));
    fleche->Move(1000, 0, 600, 450);
    f.Move(0, 0, 3000, 1500);
    f.Show();
    QApplication::setActiveWindow(&f);
    avant->SetFocus();
    const int sans = pixelsSurlignes(fleche->grab().toImage(), fleche->rect());
    typeKeys(QStringLiteral("\t"));
    ASSERT_EQ(QApplication::focusWidget(), fleche);
    const int avec = pixelsSurlignes(fleche->grab().toImage(), fleche->rect());
    EXPECT_EQ(sans, 0);
    // A frame all round: at least its four sides' length.
    EXPECT_GE(avec, 2 * (fleche->width() + fleche->height()) - 40);
}

TEST_F(MarqueFocusTest, TheMenuTitleReachedWithAltIsHighlighted) {
    auto& f = Default<FenetreMarque>();
    auto* fichier = new Menu(&f, QStringLiteral("MenuFichier"), QStringLiteral("Fichier"));
    fichier->add(QStringLiteral("M_Ouvrir"), QStringLiteral("Ouvrir"));
    new Menu(&f, QStringLiteral("MenuAide"), QStringLiteral("Aide"));
    f.Move(0, 0, 6000, 3000);
    f.Show();
    QApplication::setActiveWindow(&f);
    QMenuBar* barre = f.MenuBar();
    const QRect titre = barre->actionGeometry(fichier->action());
    const int sans = pixelsSurlignes(barre->grab().toImage(), titre);
    QTest::keyPress(&f, Qt::Key_Alt);
    QTest::keyRelease(&f, Qt::Key_Alt);
    ASSERT_TRUE(barre->hasFocus());
    ASSERT_EQ(barre->activeAction(), fichier->action());
    const int avec = pixelsSurlignes(barre->grab().toImage(), titre);
    EXPECT_EQ(sans, 0);
    EXPECT_GT(avec, titre.width() * titre.height() / 3);
}

}  // namespace
