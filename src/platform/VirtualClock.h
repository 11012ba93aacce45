#pragma once
// A clock that stands still until it is moved: the event pump moves it in virtual mode.
#include <QDateTime>

#include "platform/Clock.h"

namespace plat {

// Starts at a chosen tick count and date; only advance() moves it.
class VirtualClock final : public Clock {
public:
    explicit VirtualClock(uint32_t startTick = 1000,
                          QDateTime start = QDateTime(QDate(2026, 1, 5), QTime(9, 0, 0)));
    uint32_t tickCount() const override { return tick_; }
    QDateTime now() const override { return start_.addMSecs(static_cast<qint64>(elapsed_)); }
    bool isVirtual() const override { return true; }
    void advance(uint32_t ms) { tick_ += ms; elapsed_ += ms; }
    void setTick(uint32_t t) { tick_ = t; }

private:
    uint32_t tick_;
    uint64_t elapsed_ = 0;
    QDateTime start_;
};

}  // namespace plat
