// Life and death of windows: default instances, load/activate/unload order, the
// handler guard that keeps a window alive while its handlers run, activation order of
// top-level windows and of the frame's child windows.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "platform/Controls.h"
#include "support/Harness.h"

using namespace plat;

namespace {

std::vector<std::string> g_log;

// A window that writes every event it gets into g_log, prefixed with its tag.
template <int Tag>
struct LogForm : Form {
    std::string tag = 'W' + std::to_string(Tag);
    int cancelUnload = 0;
    int field = 0;
    std::function<void()> onActivate;
    void log(const std::string& e) { g_log.push_back(tag + "." + e); }
    void Form_Initialize() override { log("Initialize"); }
    void Form_Load() override { log("Load"); }
    void Form_Activate() override {
        log("Activate");
        if (onActivate) onActivate();
    }
    void Form_Deactivate() override { log("Deactivate"); }
    void Form_Unload(int& Cancel) override {
        log("Unload");
        Cancel = cancelUnload;
    }
    int cancelQuery = 0;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override {
        log("QueryUnload" + std::to_string(UnloadMode));
        Cancel = cancelQuery;
    }
};
using A = LogForm<1>;
using B = LogForm<2>;
using C = LogForm<3>;

struct TestFrame : MdiForm {
    void Form_Load() override { g_log.push_back("Frame.Load"); }
    void Form_Activate() override { g_log.push_back("Frame.Activate"); }
    void Form_Deactivate() override { g_log.push_back("Frame.Deactivate"); }
    void Form_Unload(int&) override { g_log.push_back("Frame.Unload"); }
};
template <int Tag>
struct Child : LogForm<Tag> {
    Child() {
        this->setMdiChild(true);
        this->tag = 'C' + std::to_string(Tag);
    }
};

struct FormTest : test::AppTest {
    void SetUp() override {
        AppTest::SetUp();
        g_log.clear();
        MdiForm::setProvider([] { return &Default<TestFrame>(); });
    }
    void TearDown() override {
        AppTest::TearDown();
        MdiForm::setProvider(nullptr);
    }
    std::vector<std::string> take() { return std::exchange(g_log, {}); }
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(FormTest, LoadShowUnloadRunInOrderAndReleaseTheInstance) {
    A& a = Default<A>();
    EXPECT_EQ(take(), Log{"W1.Initialize"});
    EXPECT_FALSE(IsLoaded<A>());
    a.field = 42;
    a.Show();
    a.Show();  // already in front: nothing more
    EXPECT_EQ(take(), (Log{"W1.Load", "W1.Activate"}));
    EXPECT_TRUE(IsLoaded<A>());
    EXPECT_TRUE(a.Visible());

    QPointer<A> old(&a);
    a.Unload();
    EXPECT_EQ(take(), Log{"W1.Unload"});
    EXPECT_FALSE(IsLoaded<A>());
    EXPECT_EQ(Existing<A>(), nullptr);
    DoEvents();
    EXPECT_TRUE(old.isNull());

    A& fresh = Default<A>();
    EXPECT_EQ(fresh.field, 0);
    EXPECT_EQ(take(), Log{"W1.Initialize"});
}

TEST_F(FormTest, CancelledUnloadKeepsTheWindow) {
    A& a = Default<A>();
    a.Show();
    a.cancelUnload = 1;
    a.Unload();
    DoEvents();
    EXPECT_TRUE(IsLoaded<A>());
    EXPECT_EQ(Existing<A>(), &a);
    EXPECT_TRUE(a.isVisible());
}

TEST_F(FormTest, KeptInstanceLoadsAgainWithItsFields) {
    A& a = Default<A>();
    a.setKeepInstance(true);
    a.Show();
    a.field = 7;
    a.Unload();
    DoEvents();
    ASSERT_EQ(Existing<A>(), &a);
    EXPECT_FALSE(a.IsLoaded());
    take();
    a.Show();
    EXPECT_EQ(take(), (Log{"W1.Load", "W1.Activate"}));
    EXPECT_EQ(a.field, 7);
    QPointer<A> p(&a);
    a.Discard();
    DoEvents();
    EXPECT_TRUE(p.isNull());
}

TEST_F(FormTest, UnloadFromItsOwnHandlerDestroysOnlyAfterTheHandlerReturns) {
    A& a = Default<A>();
    auto* button = a.addControl<CommandButton>("B_Fin");
    auto* label = a.addControl<Label>("Label1");
    a.Show();
    QPointer<A> p(&a);
    bool aliveInside = false;
    button->Click = [&] {
        a.Unload();
        DoEvents();  // pending deletions must not run under the handler
        label->setCaption("still here");
        aliveInside = !p.isNull() && !a.isVisible() && !a.IsLoaded();
    };
    click("B_Fin");
    EXPECT_TRUE(aliveInside);
    EXPECT_FALSE(p.isNull());  // deleted by the next pass of the pump
    DoEvents();
    EXPECT_TRUE(p.isNull());
}

TEST_F(FormTest, UnloadDuringANestedWaitOfItsOwnHandlerWaitsForThatHandler) {
    A& a = Default<A>();
    auto* button = a.addControl<CommandButton>("B_Go");
    a.Show();
    QPointer<A> p(&a);
    bool released = false, aliveAfterUnload = true;
    button->Click = [&] {
        // A lesson script: waits 2 s, pumping events; meanwhile the window is unloaded.
        const uint32_t start = GetTickCount();
        while (TicksSince(start) < 2000) {
            DoEvents();
            if (!a.IsLoaded()) aliveAfterUnload = aliveAfterUnload && !p.isNull();
        }
        released = a.isReleased();
        a.Caption();  // the object is still whole
    };
    at(500, [&] { a.Unload(); });
    click("B_Go");
    EXPECT_TRUE(released);
    EXPECT_TRUE(aliveAfterUnload);
    EXPECT_EQ(take(), (Log{"W1.Initialize", "W1.Load", "W1.Activate", "W1.Unload"}));
    DoEvents();
    EXPECT_TRUE(p.isNull());
}

TEST_F(FormTest, UnloadFromAnotherWindowWaitsForTheHandlerFurtherUpTheStack) {
    A& a = Default<A>();
    B& b = Default<B>();
    auto* wait = a.addControl<CommandButton>("B_Attendre");
    auto* stop = b.addControl<CommandButton>("B_Stop");
    a.Show();
    b.Show();
    QPointer<A> pa(&a);
    bool stopDone = false, aAliveAfterStop = false;
    stop->Click = [&] {
        a.Unload();
        // B's handler pumps too: A must survive it, its own handler is still below us.
        for (int i = 0; i < 5; ++i) DoEvents();
        stopDone = true;
    };
    wait->Click = [&] {
        const uint32_t start = GetTickCount();
        while (TicksSince(start) < 1000) DoEvents();
        aAliveAfterStop = stopDone && !pa.isNull();
    };
    at(300, [&] { click(b, "B_Stop"); });
    click(a, "B_Attendre");
    EXPECT_TRUE(aAliveAfterStop);
    DoEvents();
    EXPECT_TRUE(pa.isNull());
    EXPECT_TRUE(IsLoaded<B>());
}

TEST_F(FormTest, TimerWhoseTickUnloadsItsWindowStopsAndDoesNotCrash) {
    A& a = Default<A>();
    Timer* t = a.addTimer("Timer1", 50);
    int ticks = 0;
    QPointer<A> p(&a);
    t->onTimer = [&] {
        ++ticks;
        a.Unload();
        DoEvents();
        EXPECT_FALSE(p.isNull());
    };
    a.Show();
    advance(500);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(p.isNull());
}

TEST_F(FormTest, TimersTickOnlyWhileTheirWindowIsLoaded) {
    A& a = Default<A>();
    a.setKeepInstance(true);
    Timer* t = a.addTimer("Timer1", 100);
    int ticks = 0;
    t->onTimer = [&] { ++ticks; };
    advance(1000);
    EXPECT_EQ(ticks, 0);
    a.Load();
    advance(1000);
    EXPECT_EQ(ticks, 10);
    a.Unload();
    advance(1000);
    EXPECT_EQ(ticks, 10);
}

TEST_F(FormTest, ActivationReturnsToTheWindowShownBefore) {
    A& a = Default<A>();
    B& b = Default<B>();
    C& c = Default<C>();
    a.Show();
    b.Show();
    take();
    c.Show();
    EXPECT_EQ(take(), (Log{"W3.Load", "W2.Deactivate", "W3.Activate"}));
    EXPECT_EQ(Form::ActiveForm(), &c);
    c.Unload();  // the danger picture closes: the window under it is active again
    EXPECT_EQ(take(), (Log{"W3.Unload", "W2.Activate"}));
    b.Hide();
    EXPECT_EQ(take(), (Log{"W2.Deactivate", "W1.Activate"}));
    a.Show();  // already active
    EXPECT_TRUE(take().empty());
    b.Show();
    EXPECT_EQ(take(), (Log{"W1.Deactivate", "W2.Activate"}));
}

TEST_F(FormTest, SystemActivationActivatesOnce) {
    Form::setFollowSystemActivation(true);
    A& a = Default<A>();
    B& b = Default<B>();
    a.Show();
    b.Show();
    take();
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&a, &activate);  // a stale one, from the earlier request
    QCoreApplication::sendEvent(&b, &activate);  // our own request coming back
    EXPECT_TRUE(take().empty());
    QCoreApplication::sendEvent(&a, &activate);  // the user brings A to the front
    QCoreApplication::sendEvent(&a, &activate);
    EXPECT_EQ(take(), (Log{"W2.Deactivate", "W1.Activate"}));
    EXPECT_EQ(Form::ActiveForm(), &a);
    Form::setFollowSystemActivation(false);
}

TEST_F(FormTest, ChildWindowsHaveTheirOwnActivationOrder) {
    auto& c1 = Default<Child<1>>();
    c1.Move(0, 0, 3000, 2000);
    c1.Show();
    EXPECT_EQ(take(), (Log{"C1.Initialize", "Frame.Load", "C1.Load", "Frame.Activate", "C1.Activate"}));
    TestFrame& frame = Default<TestFrame>();
    EXPECT_EQ(c1.parentWidget(), frame.clientArea());
    EXPECT_EQ(c1.Left(), 0);
    EXPECT_EQ(c1.Width(), 3000);
    auto& c2 = Default<Child<2>>();
    c2.Show();
    EXPECT_EQ(take(), (Log{"C2.Initialize", "C2.Load", "C1.Deactivate", "C2.Activate"}));
    EXPECT_EQ(frame.ActiveChild(), &c2);
    c2.Unload();  // the page window closes: the exercise is active again, the frame is not
    EXPECT_EQ(take(), (Log{"C2.Unload", "C1.Activate"}));

    A& danger = Default<A>();
    danger.Show();
    EXPECT_EQ(take(), (Log{"W1.Initialize", "W1.Load", "Frame.Deactivate", "W1.Activate"}));
    danger.Unload();
    EXPECT_EQ(take(), (Log{"W1.Unload", "Frame.Activate"}));

    frame.Unload();  // children first, then the frame
    EXPECT_EQ(take(), (Log{"C1.Unload", "Frame.Unload"}));
    EXPECT_FALSE(IsLoaded<Child<1>>());
}

TEST_F(FormTest, CancelByAChildStopsTheFrameUnload) {
    auto& c1 = Default<Child<1>>();
    c1.Show();
    c1.cancelUnload = 1;
    Default<TestFrame>().Unload();
    EXPECT_TRUE(IsLoaded<TestFrame>());
    EXPECT_TRUE(IsLoaded<Child<1>>());
}

TEST_F(FormTest, ChildClosingTheFrameFromItsHandlerSurvivesUntilItReturns) {
    auto& c1 = Default<Child<1>>();
    auto* fin = c1.addControl<CommandButton>("B_Fin");
    c1.Show();
    QPointer<Child<1>> pc(&c1);
    QPointer<TestFrame> pf(&Default<TestFrame>());
    bool alive = false;
    fin->Click = [&] {
        // The end of the last exercise: the sequencer closes the frame.
        Default<TestFrame>().Unload();
        for (int i = 0; i < 3; ++i) DoEvents();
        alive = !pc.isNull();
        fin->setCaption("x");
    };
    click("B_Fin");
    EXPECT_TRUE(alive);
    DoEvents();
    EXPECT_TRUE(pc.isNull());
    EXPECT_TRUE(pf.isNull());
}

TEST_F(FormTest, WaitLoopEndedByAScriptedClickWhileATimerTicks) {
    A& a = Default<A>();
    auto* suite = a.addControl<CommandButton>("B_Suite");
    Timer* t = a.addTimer("Timer1", 50);
    int ticks = 0;
    bool suiteFlag = false;
    t->onTimer = [&] { ++ticks; };
    suite->Click = [&] { suiteFlag = true; };
    a.Show();
    at(1000, [&] { click("B_Suite"); });
    const uint32_t start = GetTickCount();
    ASSERT_TRUE(runUntil([&] { return suiteFlag; }, 5000));
    EXPECT_EQ(TicksSince(start), 1000u);
    EXPECT_EQ(ticks, 20);
}

TEST_F(FormTest, PropertiesAreInTwips) {
    A& a = Default<A>();
    a.Move(1500, 750, 6000, 4500);
    a.Show();
    EXPECT_EQ(a.Left(), 1500);
    EXPECT_EQ(a.Top(), 750);
    EXPECT_EQ(a.Width(), 6000);
    EXPECT_EQ(a.ScaleHeight(), 4500);
    a.setMousePointer(99);
    a.setMouseIcon(HandCursor());
    EXPECT_EQ(a.cursor().shape(), Qt::PointingHandCursor);
    a.setMousePointer(11);
    EXPECT_EQ(a.cursor().shape(), Qt::WaitCursor);
}

TEST_F(FormTest, FormMouseEventsInTwipsAndClick) {
    struct M : Form {
        std::vector<std::string> ev;
        void Form_MouseDown(int b, int, float x, float y) override { ev.push_back('D' + std::to_string(b) + ":" + std::to_string(int(x)) + "," + std::to_string(int(y))); }
        void Form_MouseUp(int, int, float, float) override { ev.push_back("U"); }
        void Form_Click() override { ev.push_back("C"); }
    };
    M& m = Default<M>();
    m.Move(0, 0, 3000, 3000);
    m.Show();
    QMouseEvent down(QEvent::MouseButtonPress, QPointF(10, 20), QPointF(10, 20), Qt::LeftButton, Qt::LeftButton, {});
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(10, 20), QPointF(10, 20), Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&m, &down);
    QCoreApplication::sendEvent(&m, &up);
    EXPECT_EQ(m.ev, (std::vector<std::string>{"D1:150,300", "U", "C"}));
}

TEST_F(FormTest, ControlAndMenuHandlersMayUnloadTheirWindow) {
    struct Cases {
        const char* name;
        std::function<void(A&, std::function<void()>)> wire;
        std::function<void(FormTest&)> act;
    };
    const std::vector<Cases> cases = {
        {"label click",
         [](A& a, std::function<void()> h) { a.addControl<Label>("Label1")->Click = h; },
         [](FormTest& t) { t.click("Label1"); }},
        {"picture mouse down",
         [](A& a, std::function<void()> h) {
             a.addControl<PictureBox>("Picture1")->MouseDown = [h](int, int, float, float) { h(); };
         },
         [](FormTest& t) { t.clickAt("Picture1", 30, 30); }},
        {"menu entry",
         [](A& a, std::function<void()> h) { (new Menu(&a, "MenuQ", "&Fichier"))->add("M_Quitter", "&Quitter")->Click = h; },
         [](FormTest& t) { t.chooseMenu("M_Quitter"); }},
        {"text key press",
         [](A& a, std::function<void()> h) { a.addControl<TextBox>("Text1")->KeyPress = [h](int&) { h(); }; },
         [](FormTest& t) { t.type("Text1", "xyz"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        A& a = Default<A>();
        a.Move(0, 0, 3000, 3000);
        QPointer<A> p(&a);
        c.wire(a, [&a] { a.Unload(); });
        a.Show();
        c.act(*this);
        EXPECT_FALSE(IsLoaded<A>());
        DoEvents();
        EXPECT_TRUE(p.isNull());
    }
}

// A maximized window fills the screen's available area, whether it had a size of its own
// or only a menu bar, and whether it is maximized before or after being shown.
TEST_F(FormTest, MaximizedWindowFillsTheAvailableScreen) {
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    A& a = Default<A>();
    new Menu(&a, "MenuQuitter", "&Quitter");
    a.setWindowState(2);
    a.Show();
    EXPECT_EQ(a.size(), avail.size());
    EXPECT_EQ(a.MenuBar()->width(), avail.width());
    EXPECT_EQ(a.ScaleHeight(), PixelsToTwips(avail.height() - a.MenuBar()->height()));
    EXPECT_EQ(a.WindowState(), 2);

    B& b = Default<B>();
    b.Move(0, 0, 3000, 3000);
    b.Show();
    b.setWindowState(2);
    EXPECT_EQ(b.size(), avail.size());
}

// The close box asks the window first (Form_QueryUnload, mode 0), which may keep it
// open; a disabled window, held by the one in front of it, cannot be closed at all.
TEST_F(FormTest, CloseBoxGoesThroughQueryUnloadAndSparesADisabledWindow) {
    A& a = Default<A>();
    B& b = Default<B>();
    a.Show();
    b.Show();
    take();
    b.cancelQuery = 1;
    EXPECT_FALSE(b.close());
    EXPECT_EQ(take(), (Log{"W2.QueryUnload0"}));
    EXPECT_TRUE(b.IsLoaded());
    b.cancelQuery = 0;
    a.setEnabled(false);
    EXPECT_FALSE(a.close());
    EXPECT_TRUE(a.IsLoaded());
    EXPECT_TRUE(take().empty());
    b.close();
    EXPECT_EQ(take(), (Log{"W2.QueryUnload0", "W2.Unload", "W1.Activate"}));
    EXPECT_FALSE(IsLoaded<B>());
}

// Every top-level window but the main one is a dialog the window system keeps in front
// of the main window. While the main window is disabled, reaching for it (a click, or
// the window system activating it) brings the window in front of it forward instead.
TEST_F(FormTest, OtherWindowsStayInFrontOfTheMainWindowWhichSendsTheUserToThem) {
    A& main = Default<A>();
    Form::setMainWindow(&main);
    B& b = Default<B>();
    C& c = Default<C>();
    b.setBorderStyle(3);
    main.Show();
    c.Show();
    b.Show();
    auto settle = [] {
        for (int i = 0; i < 4; ++i) QCoreApplication::processEvents();
    };
    settle();
    EXPECT_EQ(main.windowType(), Qt::Window);
    for (Form* f : std::initializer_list<Form*>{&b, &c}) {
        EXPECT_EQ(f->windowType(), Qt::Dialog);
        ASSERT_NE(f->windowHandle(), nullptr);
        EXPECT_EQ(f->windowHandle()->transientParent(), main.windowHandle());
    }
    EXPECT_FALSE(b.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(QApplication::activeWindow(), &b);

    main.setEnabled(false);
    main.activateWindow();  // the user clicks the main window's title bar
    settle();
    EXPECT_EQ(QApplication::activeWindow(), &b);
    c.activateWindow();
    settle();
    ASSERT_EQ(QApplication::activeWindow(), &c);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&main, &press);
    settle();
    EXPECT_EQ(QApplication::activeWindow(), &b) << "the window shown last in front of it";

    main.setEnabled(true);  // usable again: it comes to the front as any window
    main.activateWindow();
    settle();
    EXPECT_EQ(QApplication::activeWindow(), &main);
    Form::setMainWindow(nullptr);
    EXPECT_EQ(main.windowType(), Qt::Dialog);
}

TEST_F(FormTest, EmptyCaptionLeavesTheTitleBarEmpty) {
    A& a = Default<A>();
    a.setCaption("");
    EXPECT_EQ(a.Caption(), "");
    EXPECT_FALSE(a.windowTitle().isEmpty()) << "an empty title would show the program's name";
    EXPECT_TRUE(a.windowTitle().trimmed().isEmpty());
    a.setCaption("Fin de parcours");
    EXPECT_EQ(a.windowTitle(), "Fin de parcours");
}

TEST_F(FormTest, AMenuBarTooNarrowForItsEntriesShowsItsOverflowButtonWithAPicture) {
    Form f;
    for (int i = 1; i <= 12; ++i) new Menu(&f, QStringLiteral("Menu%1").arg(i), QStringLiteral("Entrée numéro %1").arg(i));
    f.Move(0, 0, 3000, 2000);
    f.Show();
    QCoreApplication::processEvents();
    QToolButton* plus = nullptr;
    for (QToolButton* b : f.MenuBar()->findChildren<QToolButton*>())
        if (b->isVisible()) plus = b;
    ASSERT_NE(plus, nullptr);
    const QImage image = plus->icon().pixmap(16, 16).toImage();
    ASSERT_FALSE(image.isNull());
    int encre = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) encre += qAlpha(image.pixel(x, y)) > 128;
    EXPECT_GT(encre, 8);  // the chevrons, not an empty picture
}

// A window shown beside the active one (the calculator beside a course) leaves it active
// and the keyboard where it was; activated by the window system (a click, Alt+Tab), it is
// active as any window.
TEST_F(FormTest, AWindowShownWithoutActivationLeavesTheKeyboardWhereItIs) {
    auto& a = Default<A>();
    auto& b = Default<B>();
    b.setShowWithoutActivation(true);
    a.Show();
    take();
    b.Show();
    EXPECT_TRUE(b.isVisible());
    EXPECT_EQ(Form::ActiveForm(), &a);
    EXPECT_EQ(take(), (Log{"W2.Load"}));
    b.activatedBySystem();
    EXPECT_EQ(Form::ActiveForm(), &b);
    EXPECT_EQ(take(), (Log{"W1.Deactivate", "W2.Activate"}));
}

// Escape closes a window that asks for it as its close box would; others keep it.
TEST_F(FormTest, EscapeClosesAPageWindowOnly) {
    for (bool page : {false, true}) {
        SCOPED_TRACE(page);
        auto& a = Default<A>();
        a.setEscapeCloses(page);
        a.Show();
        take();
        QTest::keyClick(&a, Qt::Key_Escape);
        EXPECT_EQ(a.IsLoaded(), !page);
        EXPECT_EQ(take(), page ? (Log{"W1.QueryUnload0", "W1.Unload"}) : Log{});
        Form::DiscardAll();
    }
}

// The window itself is no stop of the keyboard: a button disabled under it leaves the
// keyboard to another control, or to none, never to the nameless window.
TEST_F(FormTest, TheKeyboardIsNeverLeftOnTheWindowItself) {
    auto& a = Default<A>();
    auto* seul = a.addControl<CommandButton>(QStringLiteral("Seul"));
    seul->setCaption(QStringLiteral("Seul"));
    a.Show();
    QApplication::setActiveWindow(&a);
    seul->SetFocus();
    ASSERT_EQ(QApplication::focusWidget(), seul);
    seul->setEnabled(false);
    EXPECT_NE(QApplication::focusWidget(), &a);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(&a)->state().focusable);
}
