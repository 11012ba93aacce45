#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "platform/Form.h"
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

// A timer whose owner knows the next ticks would change nothing rests through them: the
// ticks it passed over are counted when it wakes, by the end of its rest or by anything
// that may give it work (a handler, another timer's tick, a scheduled action, its owner).
TEST_F(VirtualTime, ARestingTimerPassesOverItsTicksUntilAnythingHappens) {
    struct Cas {
        const char* what;
        std::function<void(Timer& t, Timer& other)> at130ms;  // after the first tick
        uint32_t passedOver;                                  // told at the wake
        uint32_t nextTickAt;                                  // after the first tick
    };
    const Cas cases[] = {
        {"its rest ends", [](Timer&, Timer&) {}, 5, 300},
        {"a handler", [](Timer&, Timer&) { HandlerGuard g(nullptr); }, 2, 150},
        {"a scheduled action", [](Timer&, Timer&) { Pump::instance().scheduleIn(0, [] {}); }, 2, 150},
        {"another timer's tick", [](Timer&, Timer& other) { other.setEnabled(true); }, 2, 150},
        {"its owner", [](Timer& t, Timer&) { t.wake(); }, 2, 150},
    };
    for (const Cas& c : cases) {
        SCOPED_TRACE(c.what);
        Timer t, other;
        other.setEnabled(false);
        other.setInterval(5);
        other.onTimer = [&] { other.setEnabled(false); };
        std::vector<uint32_t> ticks;
        std::vector<std::pair<uint32_t, uint32_t>> wakes;  // when, ticks passed over
        const uint32_t start = GetTickCount();
        t.onTimer = [&] {
            ticks.push_back(TicksSince(start));
            if (ticks.size() == 1)
                t.rest(5, [&](uint32_t n) { wakes.emplace_back(TicksSince(start), n); });
        };
        t.setInterval(50);
        Pump::instance().advance(180);
        EXPECT_EQ(ticks.size(), 1u);
        EXPECT_TRUE(t.isResting());
        c.at130ms(t, other);
        Pump::instance().advance(300);
        ASSERT_EQ(wakes.size(), 1u);
        EXPECT_EQ(wakes[0].second, c.passedOver);
        ASSERT_GE(ticks.size(), 3u);
        EXPECT_EQ(ticks[1], 50 + c.nextTickAt);
        EXPECT_EQ(ticks[2], 50 + c.nextTickAt + 50);  // then on its interval again
        EXPECT_FALSE(t.isResting());
    }
    // Stopped by its interval set to nothing: woken on the old interval, then silent.
    Timer t;
    uint32_t passed = 99, ticks = 0;
    t.onTimer = [&] {
        if (++ticks == 1) t.rest(5, [&](uint32_t n) { passed = n; });
    };
    t.setInterval(50);
    Pump::instance().advance(180);
    t.setInterval(0);
    Pump::instance().advance(500);
    EXPECT_EQ(passed, 2u);
    EXPECT_EQ(ticks, 1u);
}
