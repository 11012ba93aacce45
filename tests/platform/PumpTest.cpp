#include <gtest/gtest.h>

#include "platform/Pump.h"
#include "platform/VirtualClock.h"

using namespace plat;

namespace {
struct VirtualTime : ::testing::Test {
    VirtualClock clk{0xFFFFFF00u};
    void SetUp() override { Pump::instance().setVirtualClock(&clk); }
    void TearDown() override { Pump::instance().setVirtualClock(nullptr); }
};
}  // namespace

TEST_F(VirtualTime, PauseAcrossTickWrapLastsItsLength) {
    const uint32_t start = GetTickCount();
    int passes = 0;
    while (TicksSince(start) < 500) {
        DoEvents();
        ++passes;
    }
    EXPECT_LT(GetTickCount(), 0x1000u);  // the count wrapped
    EXPECT_GE(TicksSince(start), 500u);
    EXPECT_LE(TicksSince(start), 510u);
    EXPECT_GT(passes, 1);
}

TEST_F(VirtualTime, TimerDoesNotTickInsideItsOwnTick) {
    Timer t;
    t.setInterval(50);
    int depth = 0, maxDepth = 0, ticks = 0;
    t.onTimer = [&] {
        ++depth;
        ++ticks;
        maxDepth = std::max(maxDepth, depth);
        if (ticks == 1) {  // a handler that waits 300 ms
            const uint32_t s = GetTickCount();
            while (TicksSince(s) < 300) DoEvents();
        }
        --depth;
    };
    Pump::instance().advance(1000);
    EXPECT_EQ(maxDepth, 1);
    EXPECT_GE(ticks, 10);
}

TEST_F(VirtualTime, WaitEndsOnScheduledClickWhileTimerTicks) {
    Timer t;
    t.setInterval(50);
    int ticks = 0;
    t.onTimer = [&] { ++ticks; };
    bool suite = false;
    Pump::instance().scheduleIn(2000, [&] { suite = true; });
    const uint32_t s = GetTickCount();
    while (!suite) DoEvents();
    EXPECT_EQ(TicksSince(s), 2000u);
    EXPECT_EQ(ticks, 40);
}
