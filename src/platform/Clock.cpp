/*
 * Implements the real clock on the machine's elapsed timer and wall time, and holds the clock in
 * use as a pointer that starts at the real clock. Every helper below reads through clock(), so
 * whichever clock a test installs also drives the seconds since midnight, the date and the time of
 * day.
 */
#include "platform/Clock.h"

#include <QDateTime>
#include <QElapsedTimer>

#include "platform/VirtualClock.h"

namespace plat {

namespace {
uint64_t g_realReads = 0;
}  // namespace

uint64_t RealClockReads() { return g_realReads; }

uint32_t RealClock::tickCount() const {
    // Counted before the read, so RealClockReads tells the pump that something asked for real
    // time.
    ++g_realReads;
    static QElapsedTimer since = [] { QElapsedTimer t; t.start(); return t; }();
    // Start at an arbitrary non-zero origin, as a machine's tick count does.
    return static_cast<uint32_t>(static_cast<uint64_t>(since.elapsed()) + 100000u);
}

QDateTime RealClock::now() const { return QDateTime::currentDateTime(); }

VirtualClock::VirtualClock(uint32_t startTick, QDateTime start) : tick_(startTick), start_(std::move(start)) {}

namespace {
RealClock g_real;
Clock* g_clock = &g_real;
}  // namespace

Clock& clock() { return *g_clock; }
void setClock(Clock* c) { g_clock = c ? c : &g_real; }

double SecondsSinceMidnight() {
    const QTime t = clock().now().time();
    return t.msecsSinceStartOfDay() / 1000.0;
}
QDate Today() { return clock().now().date(); }
QTime TimeOfDay() { return clock().now().time(); }

}  // namespace plat
