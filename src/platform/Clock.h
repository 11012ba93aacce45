#pragma once
// Time as the lessons see it: the 32-bit millisecond tick count, the seconds since
// midnight and today's date. A real clock reads the machine; a virtual one is moved
// by the event pump (tests run whole lessons in virtual time without sleeping): see
// VirtualClock.h.
#include <cstdint>

class QDate;
class QDateTime;
class QTime;

namespace plat {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary origin, wrapping round at 2^32.
    virtual uint32_t tickCount() const = 0;
    // Local date and time of day.
    virtual QDateTime now() const = 0;
    virtual bool isVirtual() const { return false; }
};

class RealClock final : public Clock {
public:
    uint32_t tickCount() const override;
    QDateTime now() const override;
};

// How many times the real clock has been read: the event pump tells by it whether the
// code that calls it is timing something.
uint64_t RealClockReads();

// The clock in use (a real one unless a test installs another). Not owned.
Clock& clock();
void setClock(Clock* c);  // nullptr restores the real clock

// The system tick count.
inline uint32_t GetTickCount() { return clock().tickCount(); }
// Milliseconds from start to now, taken modulo 2^32 so that a wrap never lengthens it.
inline uint32_t TicksSince(uint32_t start) { return GetTickCount() - start; }
// Seconds since midnight, with the fraction of the second.
double SecondsSinceMidnight();
QDate Today();
QTime TimeOfDay();

}  // namespace plat
