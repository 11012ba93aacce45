#include <gtest/gtest.h>

#include <QTest>

#include "shell/CX_Danger.h"
#include "support/Harness.h"

using namespace shell;

namespace {

// The window beneath the danger picture (the exercise frame, as a rule).
class FenetreDessous : public plat::Form {
public:
    void Form_Activate() override { ++activations; }
    int activations = 0;
};

class CX_DangerTest : public test::AppTest {};

TEST_F(CX_DangerTest, BorderlessPictureAtItsPlace) {
    CX_Danger& d = plat::Default<CX_Danger>();
    d.Show();
    EXPECT_EQ(d.BorderStyle(), 0);
    EXPECT_TRUE(d.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);  // in front of every window
    EXPECT_EQ(d.Left(), 1845);
    EXPECT_EQ(d.Top(), 1200);
    EXPECT_EQ(d.Width(), 7005);
    EXPECT_EQ(d.Height(), 6900);
    ASSERT_FALSE(d.picture().isNull());
    EXPECT_EQ(d.picture().size(), QSize(470, 441));
    EXPECT_EQ(plat::Form::ActiveForm(), &d);
    grab(d, "CX_Danger.png");
}

TEST_F(CX_DangerTest, AClickClosesItAndTheWindowBeneathIsActiveAgain) {
    FenetreDessous& dessous = plat::Default<FenetreDessous>();
    dessous.Show();
    ASSERT_EQ(dessous.activations, 1);
    CX_Danger& d = plat::Default<CX_Danger>();
    d.Show();
    QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(200, 300));
    EXPECT_FALSE(plat::IsLoaded<CX_Danger>());
    EXPECT_EQ(plat::Form::ActiveForm(), &dessous);
    EXPECT_EQ(dessous.activations, 2);
    // The exercise's own closing, once its wait ends, finds nothing to close.
    plat::UnloadIfLoaded<CX_Danger>();
    EXPECT_EQ(dessous.activations, 2);
    // Shown again, it is a fresh window.
    plat::Default<CX_Danger>().Show();
    EXPECT_TRUE(plat::IsLoaded<CX_Danger>());
}

}  // namespace
