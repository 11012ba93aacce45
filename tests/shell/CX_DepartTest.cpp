#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "shell/CX_Depart.h"
#include "shell/DegradeFond.h"
#include "shell/M_Vrok2.h"
#include "shell/VerrouMenu.h"
#include "support/Harness.h"

using namespace shell;

namespace {

class CX_DepartTest : public test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        shell::ReinitialiserEtatPartage();
        ouvreurOriginal_ = CX_Depart::OuvrirPageWeb();
        CX_Depart::OuvrirPageWeb() = [this](const QUrl& url) { pagesOuvertes << url.toString(); };
    }
    void TearDown() override {
        AppTest::TearDown();
        shell::ReinitialiserEtatPartage();
        CX_Depart::OuvrirPageWeb() = ouvreurOriginal_;
    }
    QStringList pagesOuvertes;

private:
    std::function<void(const QUrl&)> ouvreurOriginal_;
};

QString texte(plat::Label* l) { return l->Caption(); }

TEST_F(CX_DepartTest, ShowsTheMakerAndTheVersion) {
    CX_Depart& a = plat::Default<CX_Depart>();
    a.Show();
    // Its title bar names it; left open, it stays in front of the windows opened after it
    // (the exercise frame fills the screen).
    EXPECT_EQ(a.windowTitle(), "A propos");
    EXPECT_TRUE(a.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(texte(a.Label1), "TESSAVOR");
    EXPECT_EQ(texte(a.L_version), "Version 2.0.27");
    EXPECT_EQ(a.B_OK->Caption(), "&OK");
    EXPECT_TRUE(a.B_OK->isVisible());
    EXPECT_EQ(a.ScaleWidth(), 3915);
    EXPECT_EQ(a.ScaleHeight(), 4080);
    // The logo, 195 x 44 pixels, centred across the window.
    ASSERT_FALSE(a.Image1->picture().isNull());
    EXPECT_EQ(a.Image1->picture().size(), QSize(195, 44));
    EXPECT_NEAR(a.Image1->Left(), (a.ScaleWidth() - a.Image1->Width()) / 2, 15);
    // The about box's gradient lies under everything (its first bands: 56, 56, 199 in
    // the top row of pixels).
    const QImage fond = ImageDegrade(QSize(a.ScaleWidth() / 15, a.ScaleHeight() / 15), degrades::APropos);
    EXPECT_EQ(a.Point(30, 5), fond.pixelColor(2, 0));
    EXPECT_EQ(a.Point(30, 3990), fond.pixelColor(2, 266));
    grab(a, "CX_Depart.png");

    click("Label7");
    EXPECT_EQ(pagesOuvertes, QStringList{AdresseWebFabricant.toString()});
    EXPECT_EQ(AdresseWebFabricant.scheme(), "https");
    click("B_OK");
    EXPECT_FALSE(plat::IsLoaded<CX_Depart>());
}

TEST_F(CX_DepartTest, EveryOpeningSetsFrenchAndSavesTheSettings) {
    Vrok().Pilote.Langue = 3;
    Vrok().Pilote.NumUtilisateur = 5;
    Vrok().Pilote.EfficaciteMini = 0.9f;
    plat::Default<CX_Depart>().Show();
    EXPECT_EQ(Vrok().Pilote.Langue, 0);
    QFile f(appPath("pilote.kvx"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    ASSERT_EQ(octets.size(), 60);
    EXPECT_EQ(octets.mid(21, 2), QByteArray(2, '\0'));      // Langue
    EXPECT_EQ(octets.mid(54, 2), QByteArray("\x05\x00", 2));  // the rest of the settings as in memory
    EXPECT_EQ(octets.mid(2, 4), QByteArray("\x66\x66\x66\x3F", 4));  // EfficaciteMini 0.9
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CX_DepartTest, AFailedSaveIsReported) {
    QFile::remove(appPath("pilote.kvx"));
    ASSERT_TRUE(QDir(appDir()).mkdir("pilote.kvx"));  // no file can be written there
    plat::Default<CX_Depart>().Show();
    EXPECT_TRUE(plat::IsLoaded<CX_Depart>());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(boxes[0].text.isEmpty());
}

TEST_F(CX_DepartTest, ClosingFreesOnlyItsOwnHoldOnTheMainMenu) {
    QWidget menu;
    DefinirFenetreMenu(&menu);
    plat::Default<CX_Depart>().Show();
    EXPECT_TRUE(menu.isEnabled());  // the box leaves the menu usable
    click("B_OK");
    EXPECT_TRUE(menu.isEnabled());

    QObject cadre;  // the exercise frame, say
    VerrouMenu(&cadre, true);
    plat::Default<CX_Depart>().Show();
    click("B_OK");
    EXPECT_FALSE(menu.isEnabled());
    VerrouMenu(&cadre, false);
    EXPECT_TRUE(menu.isEnabled());
    DefinirFenetreMenu(nullptr);
}

}  // namespace
