#pragma once
// The headless harness: a fixture that runs windows in virtual time with a scripted user.
//
//   struct MyTest : test::AppTest {};
//   TEST_F(MyTest, Something) {
//       plat::Default<AAAB2>().Show();
//       answerNextBox(plat::vbYes);
//       chooseMenu("MenuQuitter");
//       at(500, [&] { click("B_Valider"); });       // a user action in 500 ms of virtual time
//       ASSERT_TRUE(runUntil([&] { return done; }, 10000));
//       EXPECT_EQ(boxes.back().text, "Souhaitez-vous QUITTER ?");
//       EXPECT_EQ(sounds, QStringList{"SonMM.wav"});
//   }
//
// Each test gets: fonts pinned ("MS Sans Serif" as Liberation Sans, "Times New Roman" as
// Liberation Serif) at 96 dpi; a fresh program folder (a copy of the built one) that is
// also the current directory; a virtual clock bounded by boundMs (past it the test fails
// and onStuck runs, so a stuck script ends instead of hanging); every message box
// recorded and answered from a queue (the box's default button when none is queued);
// every sound recorded by file name; every page printed captured. TearDown unloads every window and restores the
// real services and clock.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Printing.h"
#include "platform/Pump.h"
#include "platform/Services.h"
#include "platform/VirtualClock.h"

namespace test {

struct BoxAsked {
    QString text;
    int style = 0;
    QString title;
    int answer = 0;
    bool defaulted = false;  // no answer was queued: the default button was taken
};

class AppTest : public ::testing::Test {
public:
    void SetUp() override;
    void TearDown() override;

    // ---- virtual time
    plat::VirtualClock clock;
    // Called once when virtual time passes the bound (the shell's stop: set Arret...).
    std::function<void()> onStuck;
    // Moves virtual time forward, firing every timer and scheduled action on the way.
    void advance(uint32_t ms);
    // Pumps events in virtual time until cond holds; past boundMs it fails the test and
    // returns false.
    bool runUntil(const std::function<bool()>& cond, uint32_t boundMs = 60000);
    // Runs action in ms of virtual time from now (a scripted user action).
    void at(uint32_t ms, std::function<void()> action);
    // The bound of the whole test in virtual time (set before SetUp runs, e.g. in the
    // derived fixture's constructor).
    uint32_t boundMs = 30u * 60u * 1000u;

    // ---- message boxes and sounds
    std::vector<BoxAsked> boxes;
    void answerNextBox(int answer);
    QStringList sounds;   // file names only, in order
    // Every page printed: nothing reaches a printer or a PDF under test.
    plat::CapturePrintService prints;
    int soundStops = 0;
    // Fixes the random sequence for the rest of the test.
    void fixRandom(std::vector<double> values);

    // ---- program folder
    QString appDir() const;
    // A path under the program folder.
    QString appPath(const QString& relative) const;

    // ---- the scripted user. Controls are found by name among the loaded windows, the
    // latest loaded first, or in the window given. A missing control, or one a user could
    // not reach (hidden, disabled, window disabled), fails the test.
    plat::Control* control(const QString& name);
    plat::Control* control(plat::Form& form, const QString& name);
    template <class T>
    T* control(const QString& name) {
        return dynamic_cast<T*>(control(name));
    }
    bool canClick(const QString& name);
    void click(const QString& name);
    void click(plat::Form& form, const QString& name);
    void clickAt(const QString& name, float x, float y, int button = 1);  // twips in the control
    void mouseDown(const QString& name, float x, float y, int button = 1);
    void mouseMove(const QString& name, float x, float y);
    void mouseUp(const QString& name, float x, float y, int button = 1);
    void type(const QString& textBox, const QString& text);
    // Types at the keyboard: each key goes to whatever has the focus at that moment, as
    // a user typing without looking ('\t' Tab, '\r' Enter, '\x1b' Escape, '\b' Backspace).
    // Nothing having the focus fails the test.
    void typeKeys(const QString& text);
    // The control that has the keyboard focus (its editor, for a text box) once a
    // window's activation on its way has landed, or nullptr.
    plat::Control* focused();
    void chooseItem(const QString& list, int index);
    void chooseMenu(const QString& name);
    // Saves a picture of the window into build/screenshots/ for a human to look at.
    void grab(plat::Form& form, const QString& fileName);

private:
    QWidget* find(plat::Form* form, const QString& name);
    QWidget* reachable(plat::Form* form, const QString& name);
    std::unique_ptr<QTemporaryDir> dir_;
    QString oldCurrent_;
    std::deque<int> answers_;
    std::vector<int> scheduled_;
    std::unique_ptr<plat::MsgBoxService> boxService_;
    std::unique_ptr<plat::SoundService> soundService_;
    std::unique_ptr<plat::FixedRandom> random_;
    friend class HarnessBoxes;
    friend class HarnessSound;
};

}  // namespace test
