#include "platform/Pump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/VirtualClock.h"

namespace plat {

namespace {
// Signed distance from now to a tick, wrap-safe.
int32_t untilTick(uint32_t at) { return static_cast<int32_t>(at - GetTickCount()); }
// How long a real pass may sleep when its caller times itself on the tick count
// without saying until when: short enough that such a pause overshoots by little.
constexpr int kRealNapMs = 10;
constexpr uint32_t kDeadlineGraceMs = 60000;
}  // namespace

// ---------------------------------------------------------------- Timer

Timer::Timer(QObject* parent) : QObject(parent) { Pump::instance().registerTimer(this); }

Timer::~Timer() { Pump::instance().unregisterTimer(this); }

void Timer::restart() {
    wake();
    due_ = GetTickCount() + static_cast<uint32_t>(interval_);
    Pump::instance().timerChanged();
}

void Timer::setInterval(int ms) {
    wake();  // the ticks passed over are counted on the interval they were due on
    interval_ = std::max(0, ms);
    restart();
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    restart();
}

void Timer::setHeld(bool held) {
    if (held == held_) return;
    held_ = held;
    restart();
}

void Timer::rest(uint32_t passOver, std::function<void(uint32_t)> onWake) {
    wake();
    if (passOver == 0 || interval_ <= 0) return;
    // A minute at most: the count stays far from wrapping round.
    passOver = std::min<uint32_t>(passOver, std::max<uint32_t>(1, 60000u / static_cast<uint32_t>(interval_)));
    resting_ = true;
    restFrom_ = due_ - static_cast<uint32_t>(interval_);
    restLength_ = passOver;
    onWake_ = std::move(onWake);
    due_ = restFrom_ + (passOver + 1) * static_cast<uint32_t>(interval_);
    Pump::instance().timerChanged();
}

void Timer::wake() {
    if (!resting_) return;
    const int32_t elapsed = static_cast<int32_t>(GetTickCount() - restFrom_);
    endRest(elapsed <= 0 ? 0 : std::min(static_cast<uint32_t>(elapsed) / static_cast<uint32_t>(interval_), restLength_));
    Pump::instance().timerChanged();
}

void Timer::endRest(uint32_t passed) {
    resting_ = false;
    due_ = restFrom_ + (passed + 1) * static_cast<uint32_t>(interval_);
    auto onWake = std::move(onWake_);
    onWake_ = nullptr;
    if (onWake) onWake(passed);
}

// ---------------------------------------------------------------- Pump

Pump& Pump::instance() {
    static Pump* p = new Pump;  // lives for the whole run
    return *p;
}

Pump::Pump() {
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, [this] {
        if (holding_) return;  // armed again when the wait ends
        if (!isVirtual()) fireDue();
        armWake();
    });
    napper_.setSingleShot(true);
    napper_.setTimerType(Qt::PreciseTimer);
}

void Pump::registerTimer(Timer* t) { timers_.push_back(t); }

void Pump::unregisterTimer(Timer* t) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
}

void Pump::timerChanged() { armWake(); }

void Pump::handlerStarts() {
    for (size_t i = 0; i < timers_.size(); ++i)
        if (timers_[i]->resting_) timers_[i]->wake();
}

void Pump::setVirtualClock(VirtualClock* c) {
    for (Timer* t : timers_) t->wake();
    vclock_ = c;
    setClock(c);
    deadlineHit_ = false;
    hasDeadline_ = false;
    for (Timer* t : timers_) t->due_ = GetTickCount() + static_cast<uint32_t>(t->interval_);
    armWake();
}

bool Pump::nextDue(uint32_t& inMs) const {
    bool any = false;
    int32_t best = 0;
    auto consider = [&](uint32_t at) {
        const int32_t d = std::max<int32_t>(0, untilTick(at));
        if (!any || d < best) best = d;
        any = true;
    };
    for (const Timer* t : timers_)
        if (t->active() && !t->busy_) consider(t->due_);
    for (const auto& s : scheduled_) consider(s.at);
    inMs = static_cast<uint32_t>(best);
    return any;
}

void Pump::armWake() {
    if (isVirtual()) {
        wake_.stop();
        return;
    }
    uint32_t in = 0;
    if (nextDue(in))
        wake_.start(static_cast<int>(std::min<uint32_t>(in, 1000000)));
    else
        wake_.stop();
}

int Pump::fireDue() {
    if (holding_) return 0;
    int fired = 0;
    // Scheduled actions first, in time order; each runs once.
    for (;;) {
        auto it = std::min_element(scheduled_.begin(), scheduled_.end(),
                                   [](const Scheduled& a, const Scheduled& b) { return untilTick(a.at) < untilTick(b.at); });
        if (it == scheduled_.end() || untilTick(it->at) > 0) break;
        auto fn = std::move(it->fn);
        scheduled_.erase(it);
        ++fired;
        handlerStarts();
        RunToStop(fn);
    }
    // Then the timers that are due, on a snapshot: a handler may create or delete timers.
    std::vector<QPointer<Timer>> due;
    for (Timer* t : timers_)
        if (t->active() && !t->busy_ && untilTick(t->due_) <= 0) due.emplace_back(t);
    for (auto& p : due) {
        Timer* t = p.data();
        if (!t || !t->active() || t->busy_ || untilTick(t->due_) > 0) continue;
        // A rest that ran its course ends before its tick; another timer's tick ends
        // every other rest, as any handler does.
        if (t->resting_) t->endRest(t->restLength_);
        handlerStarts();
        if (!p || !t->active() || t->busy_) continue;
        t->due_ = GetTickCount() + static_cast<uint32_t>(t->interval_);
        t->busy_ = true;
        ++t->ticks_;
        ++fired;
        // A copy: the handler may replace its timer's handler or delete the timer.
        if (auto tick = t->onTimer) {
            RunToStop([&] {
                if (tickRunner_)
                    tickRunner_(*t, tick);
                else
                    tick();
            });
        }
        if (p) p->busy_ = false;
    }
    armWake();
    return fired;
}

void Pump::moveClock(uint32_t ms) {
    vclock_->advance(ms);
    if (!hasDeadline_) return;
    const int32_t past = static_cast<int32_t>(GetTickCount() - deadline_);
    if (past > 0 && !deadlineHit_) {
        deadlineHit_ = true;
        if (onDeadline_) onDeadline_();
    }
    if (past > static_cast<int32_t>(kDeadlineGraceMs)) {
        std::fprintf(stderr, "virtual time ran past its bound and the run did not stop: aborting\n");
        std::abort();
    }
}

void Pump::doEvents() {
    ++passes_;
    if (isVirtual()) {
        virtualPass();
        return;
    }
    // A caller that read the clock since the last pass is timing a pause it did not
    // name: it gets a short nap. One waiting for a flag (the trainee's click, a
    // timer's work) sleeps until the next event or due timer.
    realPass(RealClockReads() != clockReadsAfterPass_ ? kRealNapMs : -1);
}

void Pump::doEventsUntil(uint32_t until) {
    ++passes_;
    if (isVirtual()) {
        virtualPass();
        return;
    }
    realPass(std::max<int32_t>(0, untilTick(until)));
}

void Pump::realPass(int sleepAtMostMs) {
    uint32_t in = 0;
    const bool due = nextDue(in);
    if (sleepAtMostMs == 0 || (due && in == 0)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    } else {
        // The wake-up timer is armed for the next due timer; the napper bounds the sleep.
        if (due && !wake_.isActive()) armWake();
        if (sleepAtMostMs > 0 && !(due && in <= static_cast<uint32_t>(sleepAtMostMs))) napper_.start(sleepAtMostMs);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        napper_.stop();
    }
    fireDue();
    clockReadsAfterPass_ = RealClockReads();
}

void Pump::virtualPass() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (fireDue() > 0) return;
    uint32_t in = 0;
    const uint32_t step = nextDue(in) ? std::min(in, quantum_) : quantum_;
    moveClock(std::max<uint32_t>(step, 1));
    fireDue();
}

void Pump::waitHoldingHandlers(int ms) {
    ++holding_;
    wake_.stop();
    if (isVirtual()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(static_cast<unsigned long>(std::max(ms, 0)));
    } else {
        napper_.start(std::max(ms, 0));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
        napper_.stop();
    }
    --holding_;
    armWake();
    if (holding_ == 0) emit holdEnded();
}

void Pump::advance(uint32_t ms) {
    if (!isVirtual()) return;
    const uint32_t target = GetTickCount() + ms;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    fireDue();
    while (static_cast<int32_t>(target - GetTickCount()) > 0) {
        uint32_t in = 0;
        uint32_t step = static_cast<uint32_t>(static_cast<int32_t>(target - GetTickCount()));
        if (nextDue(in)) step = std::min(step, std::max<uint32_t>(in, 1));
        moveClock(step);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        fireDue();
    }
}

int Pump::schedule(uint32_t atTick, std::function<void()> fn) {
    const int id = nextId_++;
    scheduled_.push_back({id, atTick, std::move(fn)});
    armWake();
    return id;
}

void Pump::cancel(int id) {
    scheduled_.erase(std::remove_if(scheduled_.begin(), scheduled_.end(), [id](const Scheduled& s) { return s.id == id; }),
                     scheduled_.end());
    armWake();
}

void Pump::setDeadline(uint32_t atTick, std::function<void()> onDeadline) {
    hasDeadline_ = true;
    deadlineHit_ = false;
    deadline_ = atTick;
    onDeadline_ = std::move(onDeadline);
}

void Pump::clearDeadline() {
    hasDeadline_ = false;
    deadlineHit_ = false;
    onDeadline_ = nullptr;
}

}  // namespace plat
