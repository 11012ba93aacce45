// The harness itself: boxes answered and recorded, sounds recorded, virtual time
// bounded, a fresh program folder, a scripted user that fails rather than cheats.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>

#include "support/Harness.h"

using namespace plat;

namespace {
struct HarnessWin : Form {
    CommandButton* B_OK = addControl<CommandButton>("B_OK");
    int clicks = 0;
    HarnessWin() { B_OK->Click = [this] { ++clicks; }; }
};
using HarnessTest = test::AppTest;
// A short bound, so that the stuck script is caught after little virtual time.
struct ShortBound : test::AppTest {
    ShortBound() { boundMs = 2000; }
};
}  // namespace

TEST_F(HarnessTest, BoxesAreAnsweredFromTheQueueElseByTheirDefaultButton) {
    answerNextBox(vbYes);
    EXPECT_EQ(MsgBox("Souhaitez-vous QUITTER ?", vbYesNo + vbCritical + vbDefaultButton2, "Branchor"), vbYes);
    EXPECT_EQ(MsgBox("Souhaitez-vous fermer ?", vbYesNo + vbCritical + vbDefaultButton2), vbNo);
    EXPECT_EQ(MsgBox("Bravo"), vbOK);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, "Souhaitez-vous QUITTER ?");
    EXPECT_EQ(boxes[0].title, "Branchor");
    EXPECT_EQ(boxes[0].style, vbYesNo + vbCritical + vbDefaultButton2);
    EXPECT_FALSE(boxes[0].defaulted);
    EXPECT_TRUE(boxes[1].defaulted);
    EXPECT_EQ(boxes[1].answer, vbNo);
}

TEST_F(HarnessTest, SoundsAndRandomAreUnderTheTestsHand) {
    PlayWave(ProgramFolder() + "/SonMM.wav");
    PlayWave("Sons\\Cri.wav");
    StopWave();
    EXPECT_EQ(sounds, (QStringList{"SonMM.wav", "Cri.wav"}));
    EXPECT_EQ(soundStops, 1);
    fixRandom({0.5, 0.25});
    EXPECT_EQ(RandomInt(1, 4), 3);
    EXPECT_EQ(RandomInt(1, 4), 2);
}

TEST_F(HarnessTest, PrintedPagesAreCapturedAndNoFileIsWritten) {
    QImage page(40, 30, QImage::Format_RGB32);
    page.fill(Qt::red);
    const PrintResult r = PrintImage(page, "Essai");
    EXPECT_TRUE(r.ok);
    ASSERT_EQ(prints.jobs.size(), 1u);
    EXPECT_EQ(prints.jobs[0].name, "Essai");
    EXPECT_EQ(prints.jobs[0].pages.size(), 1u);
    EXPECT_TRUE(QDir(appDir()).entryList({"*.pdf"}, QDir::Files).isEmpty());
}

TEST_F(HarnessTest, EachTestHasItsOwnProgramFolderAsCurrentDirectory) {
    EXPECT_EQ(QDir::currentPath(), QDir(appDir()).canonicalPath());
    EXPECT_EQ(ProgramFolder(), QDir::cleanPath(appDir()));
    EXPECT_NE(QDir(appDir()).canonicalPath(), QDir(B2_APP_DIR).canonicalPath());
    EXPECT_FALSE(QFile::exists("branchor2"));
    // What the built folder holds is there (when the assets are built).
    for (const QString& f : QDir(B2_APP_DIR).entryList(QDir::Files)) {
        if (f != "branchor2") { EXPECT_TRUE(QFile::exists(f)) << f.toStdString(); }
    }
}

TEST_F(HarnessTest, ScheduledActionsRunInVirtualTime) {
    auto& w = Default<HarnessWin>();
    w.Show();
    at(250, [&] { click("B_OK"); });
    const uint32_t start = GetTickCount();
    ASSERT_TRUE(runUntil([&] { return w.clicks == 1; }, 1000));
    EXPECT_EQ(TicksSince(start), 250u);
    advance(100);
    EXPECT_EQ(TicksSince(start), 350u);
}

TEST_F(HarnessTest, RunUntilFailsPastItsBoundInsteadOfHanging) {
    const uint32_t start = GetTickCount();
    EXPECT_NONFATAL_FAILURE(runUntil([] { return false; }, 500), "not reached within 500 ms");
    EXPECT_GE(TicksSince(start), 500u);
    EXPECT_LT(TicksSince(start), 600u);
}

TEST_F(ShortBound, AStuckScriptHitsTheBoundAndIsStopped) {
    bool arret = false;
    onStuck = [&] { arret = true; };
    // A wait loop with no end of its own, as a script waiting for a click never made.
    EXPECT_NONFATAL_FAILURE(
        {
            while (!arret) DoEvents();
        },
        "a script is stuck");
    EXPECT_TRUE(arret);
}

TEST_F(HarnessTest, TheScriptedUserCannotReachWhatAUserCannot) {
    auto& w = Default<HarnessWin>();
    EXPECT_NONFATAL_FAILURE(click("B_OK"), "");  // window not loaded
    w.Show();
    w.B_OK->setEnabled(false);
    EXPECT_NONFATAL_FAILURE(click("B_OK"), "disabled");
    w.B_OK->setEnabled(true);
    w.setEnabled(false);  // the whole window locked, as the main menu under the frame
    EXPECT_FALSE(canClick("B_OK"));
    w.setEnabled(true);
    EXPECT_NONFATAL_FAILURE(click("B_Nothing"), "no control named B_Nothing");
    EXPECT_NONFATAL_FAILURE(chooseMenu("M_Nothing"), "no menu entry");
    click("B_OK");
    EXPECT_EQ(w.clicks, 1);
    EXPECT_EQ(control<CommandButton>("B_OK"), w.B_OK);
}

TEST_F(HarnessTest, GrabSavesAPictureForHumans) {
    auto& w = Default<HarnessWin>();
    w.Move(0, 0, 3000, 1500);
    w.Show();
    grab(w, "harness_grab.png");
    const QString file = QFileInfo(QStringLiteral(B2_APP_DIR)).dir().filePath("screenshots/harness_grab.png");
    QImage img(file);
    EXPECT_EQ(img.size(), QSize(200, 100));
}

// A page longer than its box: the grab shows the part of the page the box shows, at the
// top as the page opens and at the end once scrolled there, and leaves the box as it was.
TEST_F(HarnessTest, GrabShowsTheRichTextBoxWhereItIsScrolled) {
    struct Page : Form {
        QTextBrowser* RichTextBox1 = new QTextBrowser(this);
    };
    auto& w = Default<Page>();
    w.Move(0, 0, 4500, 3000);
    w.RichTextBox1->setGeometry(10, 10, 280, 180);
    QString html = "<p style='color:#ff0000; font-size:20pt'>Titre</p>";
    for (int i = 1; i <= 60; ++i) html += QString("<p>Ligne %1</p>").arg(i);
    w.RichTextBox1->setHtml(html);
    w.Show();
    auto* bar = w.RichTextBox1->verticalScrollBar();
    auto titleShown = [&] {
        const QImage img = w.GrabClient();
        for (int y = 10; y < 60; ++y)
            for (int x = 10; x < 200; ++x)
                if (img.pixelColor(x, y) == QColor(255, 0, 0)) return true;
        return false;
    };
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(titleShown());
    EXPECT_EQ(bar->value(), 0);
    bar->setValue(bar->maximum());
    EXPECT_FALSE(titleShown());
    EXPECT_EQ(bar->value(), bar->maximum());
}
