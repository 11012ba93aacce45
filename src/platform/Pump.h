#pragma once
// The event pump (DoEvents) and the timers it drives.
//
// Real mode: timers fire from the Qt event loop through one precise wake-up timer,
// and DoEvents() sleeps until the next event or the next due timer, so a script that
// waits for the trainee costs no CPU. A pause says when it ends (DoEventsUntil), so the
// pump wakes then too; a loop that times itself on the tick count without saying so
// (it read the clock since the last pass) is woken at least every 10 ms. Virtual mode: nothing happens by itself; each DoEvents() fires
// what is due, else moves the virtual clock forward (at most one quantum, never past
// the next due timer or scheduled action) and fires what is then due. Tests thereby
// run whole lessons in virtual time, without sleeping.
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Clock.h"

namespace plat {

class Pump;
class VirtualClock;

// Thrown to end the handler that is running, at once (a lesson's pause or wait that the
// stop ends: the shell's ArretScript derives from it). Whoever calls a handler from the
// event loop catches it there (a timer's tick, a scheduled action, a window's or a
// control's handler), so it never crosses Qt's event dispatch.
struct HandlerStop {};

// Runs fn; a HandlerStop thrown by it ends it there. False when it was ended so.
template <class F>
bool RunToStop(F&& fn) {
    try {
        fn();
        return true;
    } catch (const HandlerStop&) {
        return false;
    }
}

// A form's timer: Interval in ms, Enabled, and one tick handler. Setting Enabled or
// Interval restarts the count. A timer never ticks inside its own tick: a handler
// that processes events (a waiting script) holds its own timer back until it returns.
class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(QObject* parent = nullptr);
    ~Timer() override;

    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    // True while the tick handler runs.
    bool isTicking() const { return busy_; }
    // Number of ticks fired so far.
    uint64_t tickCount() const { return ticks_; }

    // Its owner knows that the next `passOver` ticks would change nothing: they are
    // passed over, and the pump does not wake for them. The first handler to run
    // anywhere (a click, a key, a window's event, another timer's tick, a scheduled
    // action), or a change of Enabled, Interval or hold, ends the rest early. Either
    // way `onWake` is told how many ticks were passed over, before the timer ticks
    // again on its interval as if it had never stopped.
    void rest(uint32_t passOver, std::function<void(uint32_t passedOver)> onWake);
    bool isResting() const { return resting_; }
    // Ends the rest now (nothing when the timer is awake).
    void wake();
    // Held back by its window (not loaded, or unloaded): no ticks, whatever Enabled says.
    // Releasing the hold restarts the count.
    void setHeld(bool held);
    bool isHeld() const { return held_; }

    // The tick handler (for example Timer1_Timer of its window).
    std::function<void()> onTimer;

private:
    friend class Pump;
    bool active() const { return enabled_ && !held_ && interval_ > 0; }
    void restart();
    // Ends the rest with `passed` ticks passed over: the next tick is due after them.
    void endRest(uint32_t passed);
    int interval_ = 0;
    bool enabled_ = true;
    bool busy_ = false;
    bool held_ = false;
    uint32_t due_ = 0;
    uint64_t ticks_ = 0;
    bool resting_ = false;
    uint32_t restFrom_ = 0;  // when the last tick before the rest was due
    uint32_t restLength_ = 0;
    std::function<void(uint32_t)> onWake_;
};

class Pump : public QObject {
    Q_OBJECT
public:
    static Pump& instance();

    // Virtual mode with that clock (installed as the platform clock too); nullptr
    // returns to real mode with the real clock.
    void setVirtualClock(VirtualClock* c);
    bool isVirtual() const { return vclock_ != nullptr; }
    VirtualClock* virtualClock() const { return vclock_; }

    // One pass of pending events and due timers (see the header comment).
    void doEvents();
    // The same pass for a caller that waits no later than tick `until` (a pause).
    void doEventsUntil(uint32_t until);

    // Runs fn once when the tick count reaches atTick (a scripted user action, a
    // delayed call). Real mode: a precise single shot. Returns an id.
    int schedule(uint32_t atTick, std::function<void()> fn);
    int scheduleIn(uint32_t ms, std::function<void()> fn) { return schedule(GetTickCount() + ms, std::move(fn)); }
    void cancel(int id);

    // Virtual mode: the longest step one pass may move the clock (default 10 ms).
    void setQuantum(uint32_t ms) { quantum_ = ms ? ms : 1; }
    // Virtual mode: a bound on the virtual clock. Passing it calls onDeadline once
    // (a test records the failure and stops the scripts); a run still going a
    // further minute of virtual time later is aborted, so a stuck test never hangs.
    void setDeadline(uint32_t atTick, std::function<void()> onDeadline);
    void clearDeadline();
    bool deadlineHit() const { return deadlineHit_; }

    // Virtual mode: advance the clock by ms, firing everything due on the way.
    void advance(uint32_t ms);

    // Runs every tick: the window layer installs one that runs the tick under the
    // timer's window's handler guard. Without one, the handler is called directly.
    using TickRunner = std::function<void(Timer& t, const std::function<void()>& tick)>;
    void setTickRunner(TickRunner r) { tickRunner_ = std::move(r); }

    // Passes made so far (for benchmarks and tests).
    uint64_t passes() const { return passes_; }

    // A handler is about to run: every resting timer wakes (the handler may give it
    // something to do at its next tick).
    void handlerStarts();

    // A wait of up to `ms` inside a handler, for something outside the program: the
    // program repaints and answers what a screen reader reads meanwhile, but handles no
    // input of the user, the screen reader's actions included, and runs no timer's tick or
    // scheduled action (they run when due after it). Real mode: sleeps until such an event
    // comes or `ms` has passed; virtual mode: processes what is pending, then sleeps the
    // thread `ms` (what it waits for keeps real time).
    void waitHoldingHandlers(int ms);
    // True during such a wait.
    bool holdingHandlers() const { return holding_ > 0; }

signals:
    // A wait holding the handlers is over (another may follow at once, within the same
    // handler; what waited for it is best done from the event loop, once no wait is on).
    void holdEnded();

private:
    friend class Timer;
    Pump();
    void registerTimer(Timer* t);
    void unregisterTimer(Timer* t);
    void timerChanged();
    // Fires every timer and scheduled action due now; returns how many fired.
    int fireDue();
    // Earliest due tick among active timers and scheduled actions, relative to now.
    bool nextDue(uint32_t& inMs) const;
    void armWake();
    void moveClock(uint32_t ms);
    // Real mode: processes events, sleeping until one comes, a timer is due, or
    // sleepAtMostMs has passed (no bound when negative).
    void realPass(int sleepAtMostMs);
    void virtualPass();

    struct Scheduled {
        int id;
        uint32_t at;
        std::function<void()> fn;
    };
    std::vector<Timer*> timers_;
    std::vector<Scheduled> scheduled_;
    int nextId_ = 1;
    VirtualClock* vclock_ = nullptr;
    uint32_t quantum_ = 10;
    QTimer wake_;
    QTimer napper_;
    bool hasDeadline_ = false;
    bool deadlineHit_ = false;
    uint32_t deadline_ = 0;
    std::function<void()> onDeadline_;
    uint64_t passes_ = 0;
    uint64_t clockReadsAfterPass_ = 0;
    TickRunner tickRunner_;
    int holding_ = 0;
};

// One pass of the event pump, as the scripts call it in their waiting loops.
inline void DoEvents() { Pump::instance().doEvents(); }
// One pass of a pause that ends at tick `until`.
inline void DoEventsUntil(uint32_t until) { Pump::instance().doEventsUntil(until); }

}  // namespace plat
