// An exercise window has the same size, factor and place in its maximized frame whether
// it is the frame's first (laid out as the frame appears, before the window system has
// framed the frame and given it its size) or a later one.
#include <QCoreApplication>

#include "exercises/common/Disposition.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "support/Harness.h"

namespace {

class FenetreEssai : public plat::Form {
public:
    FenetreEssai() {
        setMdiChild(true);
        setBorderStyle(0);
        Picture1 = addControl<plat::PictureBox>(QStringLiteral("Picture1"));
        Picture2 = addControl<plat::PictureBox>(QStringLiteral("Picture2"));
        Picture2->Move(0, 0, 1305, 1305);
    }
    void Form_Load() override { exercises::DisposerExercice(*this, *Picture1, *Picture2, {}); }
    plat::PictureBox* Picture1;
    plat::PictureBox* Picture2;
};

struct Vue {
    QRect place;  // in the client area, pixels
    double facteur;
    bool operator==(const Vue&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Vue& v) {
    return os << v.place.width() << "x" << v.place.height() << "+" << v.place.x() << "+" << v.place.y() << " x"
              << v.facteur;
}

class PlaceFenetreTest : public test::AppTest {
protected:
    void SetUp() override {
        test::AppTest::SetUp();
        plat::SetScreenScaling(true);
    }
    void TearDown() override {
        plat::SetScreenScaling(false);
        test::AppTest::TearDown();
    }
    static Vue ouvrir() {
        FenetreEssai& f = plat::Default<FenetreEssai>();
        f.Show();
        const Vue v{f.geometry(), f.ScreenScale()};
        f.Unload();
        return v;
    }
};

TEST_F(PlaceFenetreTest, TheFirstExerciseWindowOfAFrameIsLaidOutAsTheLaterOnes) {
    // The main menu, maximized, already framed by the window system.
    plat::Form& menu = *new plat::Form;
    menu.setWindowState(2);
    menu.Show();
    QCoreApplication::processEvents();

    auto& cadre = *new plat::MdiForm;
    cadre.setWindowState(2);
    cadre.Show();
    const Vue premiere = ouvrir();  // as the frame's activation opens its first exercise
    QCoreApplication::processEvents();
    const Vue suivante = ouvrir();

    EXPECT_EQ(premiere, suivante);
    // The window fills the client area's height, centred in its width.
    const QSize client = cadre.clientArea()->size();
    EXPECT_EQ(suivante.place.height(), client.height());
    EXPECT_EQ(suivante.place.y(), 0);
    EXPECT_NEAR(suivante.place.x(), (client.width() - suivante.place.width()) / 2, 1);
    EXPECT_EQ(cadre.ClientSize(), client);
    cadre.Unload();
    menu.Unload();
}

// The user restores the frame to a smaller size through the window system: the windows
// opened then fit the frame as it is.
TEST_F(PlaceFenetreTest, AFrameRestoredByTheUserGivesItsOwnClientArea) {
    auto& cadre = *new plat::MdiForm;
    cadre.setWindowState(2);
    cadre.Show();
    QCoreApplication::processEvents();
    cadre.QWidget::setWindowState(Qt::WindowNoState);  // as the window system does it
    cadre.QWidget::setGeometry(40, 40, 600, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(cadre.ClientSize(), cadre.clientArea()->size());
    EXPECT_EQ(cadre.ClientSize(), QSize(600, 500));
    EXPECT_EQ(ouvrir().place.height(), 500);
    cadre.Unload();
}

}  // namespace
