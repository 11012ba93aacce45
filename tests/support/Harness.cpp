/*
 * Implements the AppTest fixture. SetUp copies the built program folder into a temporary
 * directory, makes that copy the program folder and current directory, installs recording
 * services, and binds the pump to the fixture's virtual clock with a deadline. The scripted-user
 * methods find controls by object name among the loaded forms and act on them through each
 * control's own user-input methods; missing or unreachable controls fail the test. TearDown
 * discards windows and flushes deletions first, and only then removes the services, clock and
 * folder they may still use.
 */
#include "Harness.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QKeyEvent>
#include <QWindow>
#include <QPointer>

#include <filesystem>

namespace test {

// The answers of each button set, in button order; the default button picks one.
static constexpr int kButtons[6][3] = {
    {plat::vbOK, 0, 0},
    {plat::vbOK, plat::vbCancel, 0},
    {plat::vbAbort, plat::vbRetry, plat::vbIgnore},
    {plat::vbYes, plat::vbNo, plat::vbCancel},
    {plat::vbYes, plat::vbNo, 0},
    {plat::vbRetry, plat::vbCancel, 0},
};

// Answers each box from the fixture's queue, front first, or with the style's default button when
// the queue is empty, and records every box with its answer.
class HarnessBoxes final : public plat::MsgBoxService {
public:
    explicit HarnessBoxes(AppTest* t) : t_(t) {}
    int ask(const QString& text, int style, const QString& title) override {
        BoxAsked b{text, style, title, 0, t_->answers_.empty()};
        if (b.defaulted) {
            // The low three bits pick the table row, clamped to its six rows, and bits 8–9 pick
            // the default button. For example, style 4|(1<<8) gives row {vbYes, vbNo, 0} and index
            // 1, so vbNo. A default index of 2 on that row hits the 0 entry and falls back to
            // index 0, vbYes.
            const int set = std::clamp(style & 7, 0, 5);
            int def = (style >> 8) & 3;
            if (def > 2 || kButtons[set][def] == 0) def = 0;
            b.answer = kButtons[set][def];
        } else {
            b.answer = t_->answers_.front();
            t_->answers_.pop_front();
        }
        t_->boxes.push_back(b);
        return b.answer;
    }

private:
    AppTest* t_;
};

class HarnessSound final : public plat::SoundService {
public:
    explicit HarnessSound(AppTest* t) : t_(t) {}
    // Backslashes become slashes first so a Windows-style path still yields only its file name,
    // e.g. "Sons\SonMM.wav" records "SonMM.wav".
    void play(const QString& path) override { t_->sounds << QFileInfo(QString(path).replace('\\', '/')).fileName(); }
    void stop() override { ++t_->soundStops; }

private:
    AppTest* t_;
};

namespace {
// A copy of the built program folder without the executable (std::filesystem copies
// far faster than QFile::copy, which goes through a temporary file per file).
void copyTree(const QString& from, const QString& to) {
    namespace fs = std::filesystem;
    const fs::path src = from.toStdString(), dst = to.toStdString();
    // Errors land in ec and are ignored: a missing source leaves the folder empty, and an entry
    // that fails to copy is skipped.
    std::error_code ec;
    if (!fs::is_directory(src, ec)) return;
    for (const auto& entry : fs::directory_iterator(src, ec)) {
        // Only the top-level entry with this name is left out.
        if (entry.path().filename() == "branchor2") continue;
        fs::copy(entry.path(), dst / entry.path().filename(),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    }
}
}  // namespace

void AppTest::SetUp() {
    plat::SetupToolkit();
    plat::Form::setFollowSystemActivation(false);
    QApplication::setFont(QFont("MS Sans Serif", 8));

    // A new directory for each test; resetting dir_ in TearDown deletes it with its contents.
    dir_ = std::make_unique<QTemporaryDir>();
    // On failure ASSERT_TRUE returns from SetUp, so no service or clock is installed.
    ASSERT_TRUE(dir_->isValid());
    copyTree(QStringLiteral(B2_APP_DIR), dir_->path());
    oldCurrent_ = QDir::currentPath();
    plat::setProgramFolder(dir_->path());
    QDir::setCurrent(dir_->path());

    boxService_ = std::make_unique<HarnessBoxes>(this);
    soundService_ = std::make_unique<HarnessSound>(this);
    plat::setMsgBoxService(boxService_.get());
    plat::setSoundService(soundService_.get());
    plat::setPrintService(&prints);

    auto& pump = plat::Pump::instance();
    pump.setVirtualClock(&clock);
    // The deadline is absolute, taken from the tick count at SetUp, so boundMs must already hold
    // its final value here.
    pump.setDeadline(plat::GetTickCount() + boundMs, [this] {
        ADD_FAILURE() << "virtual time passed the test's bound of " << boundMs << " ms: a script is stuck";
        if (onStuck) onStuck();
    });
}

void AppTest::TearDown() {
    // Windows are unloaded while the harness services and clock are still installed, so boxes or
    // sounds raised on unload are still recorded.
    plat::Form::DiscardAll();
    auto& pump = plat::Pump::instance();
    for (int id : scheduled_) pump.cancel(id);
    // Objects awaiting deleteLater are destroyed now, before the services they might touch are
    // removed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    plat::Form::flushReleased();
    pump.clearDeadline();
    pump.setVirtualClock(nullptr);
    plat::setMsgBoxService(nullptr);
    plat::setSoundService(nullptr);
    plat::setPrintService(nullptr);
    plat::setRandomSource(nullptr);
    // The current directory is restored before the temporary folder it points into is deleted.
    QDir::setCurrent(oldCurrent_);
    dir_.reset();
}

void AppTest::advance(uint32_t ms) { plat::Pump::instance().advance(ms); }

// Elapsed time is measured on the virtual clock, which DoEvents moves forward. A condition already
// true returns at once without pumping. With bound 10000, the test fails only once more than 10000
// ms have passed with cond still false.
bool AppTest::runUntil(const std::function<bool()>& cond, uint32_t bound) {
    const uint32_t start = plat::GetTickCount();
    while (!cond()) {
        if (plat::TicksSince(start) > bound) {
            ADD_FAILURE() << "condition not reached within " << bound << " ms of virtual time";
            return false;
        }
        plat::DoEvents();
    }
    return true;
}

void AppTest::at(uint32_t ms, std::function<void()> action) {
    // The id is kept so TearDown can cancel the action if it is still pending.
    scheduled_.push_back(plat::Pump::instance().scheduleIn(ms, std::move(action)));
}

// Queued answers are used in order, one per box, regardless of the box's style.
void AppTest::answerNextBox(int answer) { answers_.push_back(answer); }

void AppTest::fixRandom(std::vector<double> values) {
    // Replaces any earlier sequence; the fixture owns the source, and TearDown unregisters it.
    random_ = std::make_unique<plat::FixedRandom>(std::move(values));
    plat::setRandomSource(random_.get());
}

// Empty before SetUp and after TearDown.
QString AppTest::appDir() const { return dir_ ? dir_->path() : QString(); }
QString AppTest::appPath(const QString& relative) const { return appDir() + "/" + relative; }

// ---- the scripted user

QWidget* AppTest::find(plat::Form* form, const QString& name) {
    // With no form given, every loaded form is searched from the end of Forms(), latest loaded
    // first.
    std::vector<plat::Form*> forms;
    if (form) {
        forms.push_back(form);
    } else {
        forms = plat::Form::Forms();
        std::reverse(forms.begin(), forms.end());
    }
    for (plat::Form* f : forms) {
        // findChildren searches every level below the form. The first match that is a platform
        // control or a Qt button wins, so a plain widget with the same name is skipped.
        for (QWidget* w : f->findChildren<QWidget*>(name))
            if (dynamic_cast<plat::Control*>(w) || qobject_cast<QAbstractButton*>(w)) return w;
    }
    return nullptr;
}

QWidget* AppTest::reachable(plat::Form* form, const QString& name) {
    QWidget* w = find(form, name);
    if (!w) {
        ADD_FAILURE() << "no control named " << name.toStdString() << " in the loaded windows";
        return nullptr;
    }
    // isVisible and isEnabled also reflect hidden or disabled ancestors, so a control on a hidden
    // or disabled window counts as unreachable.
    if (!w->isVisible() || !w->isEnabled()) {
        ADD_FAILURE() << "control " << name.toStdString() << " is " << (w->isVisible() ? "disabled" : "hidden")
                      << ": a user cannot reach it";
        return nullptr;
    }
    return w;
}

// Unlike click, this does not require the control to be visible or enabled, so tests can inspect
// hidden or disabled controls.
plat::Control* AppTest::control(const QString& name) {
    QWidget* w = find(nullptr, name);
    auto* c = dynamic_cast<plat::Control*>(w);
    if (!c) ADD_FAILURE() << "no control named " << name.toStdString() << " in the loaded windows";
    return c;
}

plat::Control* AppTest::control(plat::Form& form, const QString& name) {
    auto* c = dynamic_cast<plat::Control*>(find(&form, name));
    if (!c) ADD_FAILURE() << "no control named " << name.toStdString() << " in that window";
    return c;
}

// Answers the same reachability question as click but never fails the test.
bool AppTest::canClick(const QString& name) {
    QWidget* w = find(nullptr, name);
    return w && w->isVisible() && w->isEnabled();
}

static void clickWidget(QWidget* w) {
    if (auto* c = dynamic_cast<plat::Control*>(w))
        c->userClick();
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->click();
}

void AppTest::click(const QString& name) {
    if (QWidget* w = reachable(nullptr, name)) clickWidget(w);
}

void AppTest::click(plat::Form& form, const QString& name) {
    if (QWidget* w = reachable(&form, name)) clickWidget(w);
}

void AppTest::clickAt(const QString& name, float x, float y, int button) {
    if (auto* c = dynamic_cast<plat::Control*>(reachable(nullptr, name))) c->userClickAt(x, y, button);
}

void AppTest::mouseDown(const QString& name, float x, float y, int button) {
    if (auto* c = dynamic_cast<plat::Control*>(reachable(nullptr, name))) c->userMouse(0, x, y, button);
}

void AppTest::mouseMove(const QString& name, float x, float y) {
    if (auto* c = dynamic_cast<plat::Control*>(reachable(nullptr, name))) c->userMouse(1, x, y, 0);
}

void AppTest::mouseUp(const QString& name, float x, float y, int button) {
    if (auto* c = dynamic_cast<plat::Control*>(reachable(nullptr, name))) c->userMouse(2, x, y, button);
}

void AppTest::type(const QString& textBox, const QString& text) {
    // Both a name that is not reachable and a control that is not a TextBox end at this check.
    auto* t = dynamic_cast<plat::TextBox*>(reachable(nullptr, textBox));
    if (!t) {
        ADD_FAILURE() << textBox.toStdString() << " is not a text box a user can type in";
        return;
    }
    t->typeText(text);
}

namespace {
// Lets a window's activation on its way land. The offscreen platform never tells that a
// hidden window lost the activation, so a window shown again stays inactive, where a
// window manager would activate it: the harness does so.
void settleActivation() {
    // Pending events are processed first; a window is activated only when none is active and a
    // visible top-level window holds the focus window.
    QCoreApplication::processEvents();
    if (QApplication::activeWindow()) return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowHandle() && w->windowHandle() == QGuiApplication::focusWindow()) {
            // setActiveWindow is deprecated, hence the suppressed warning around the call.
            QT_WARNING_PUSH
            QT_WARNING_DISABLE_DEPRECATED
            QApplication::setActiveWindow(w);
            QT_WARNING_POP
            return;
        }
}
}  // namespace

void AppTest::typeKeys(const QString& text) {
    for (const QChar ch : text) {
        // Settled again before every key, since a key may open or close a window and move the
        // focus.
        settleActivation();
        QWidget* target = QApplication::focusWidget();
        if (!target) {
            ADD_FAILURE() << "nothing has the keyboard focus: the keys typed go nowhere";
            return;
        }
        static constexpr struct { char16_t ch; int key; } kKeys[] = {
            {u'\t', Qt::Key_Tab}, {u'\r', Qt::Key_Return}, {u'\n', Qt::Key_Return}, {u'\b', Qt::Key_Backspace}, {27, Qt::Key_Escape}};
        // An ordinary character is sent as its upper-case code while its text keeps the original
        // case, e.g. 'a' is sent as key 'A' with text "a". The table overrides control characters,
        // and '\r' and '\n' both become Return.
        int key = ch.toUpper().unicode();
        for (const auto& k : kKeys)
            if (ch == QChar(k.ch)) key = k.key;
        const QString txt = key == Qt::Key_Tab ? QString() : QString(ch);
        // A key press can destroy its target, for instance Escape closing a window; the guard
        // keeps the release from going to a deleted widget.
        QPointer<QWidget> alive(target);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, txt);
        QCoreApplication::sendEvent(target, &press);
        if (!alive) continue;
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, txt);
        QCoreApplication::sendEvent(target, &release);
    }
}

plat::Control* AppTest::focused() {
    settleActivation();
    // Walks up the parent chain, so focus on a text box's inner editor reports the TextBox control
    // itself.
    for (QObject* o = QApplication::focusWidget(); o; o = o->parent())
        if (auto* c = dynamic_cast<plat::Control*>(o)) return c;
    return nullptr;
}

void AppTest::chooseItem(const QString& list, int index) {
    auto* l = dynamic_cast<plat::ListBox*>(reachable(nullptr, list));
    if (!l) return;
    if (index < 0 || index >= l->ListCount()) {
        ADD_FAILURE() << list.toStdString() << " has no item " << index;
        return;
    }
    l->userChoose(index);
}

void AppTest::chooseMenu(const QString& name) {
    auto forms = plat::Form::Forms();
    // The latest loaded form that has the entry decides, even when that form is hidden.
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        if (plat::Menu* m = plat::FindMenu(*it, name)) {
            if (!(*it)->isVisible()) ADD_FAILURE() << "menu entry " << name.toStdString() << " is on a hidden window";
            else if (!m->choose()) ADD_FAILURE() << "menu entry " << name.toStdString() << " (or its menu) is disabled or hidden";
            return;
        }
    }
    ADD_FAILURE() << "no menu entry named " << name.toStdString() << " in the loaded windows";
}

void AppTest::grab(plat::Form& form, const QString& fileName) {
    // Pictures go to a screenshots folder beside the built program folder, not into the temporary
    // copy; mkpath creates that folder when it is missing.
    const QString dir = QFileInfo(QStringLiteral(B2_APP_DIR)).dir().filePath("screenshots");
    QDir().mkpath(dir);
    form.GrabClient().save(dir + "/" + fileName);
}

}  // namespace test
