// waitcpu: how much processor time a script's wait costs in the real event pump. Runs,
// inside the event loop as a lesson does, for 10 s each:
//   - a wait for the trainee: events are processed until a flag is set (a click, here a
//     scheduled action at 10 s), with a window's timer ticking every second;
//   - the same wait while a window released meanwhile awaits its deletion;
//   - a pause: events are processed until the tick count has moved on 10 s;
// and prints the CPU time each used. A wait that sleeps between events costs a small
// fraction of a second; a busy wait costs the whole 10 s.
#include <QApplication>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

#include "platform/Clock.h"
#include "platform/Pump.h"

namespace {
constexpr uint32_t kWaitMs = 10000;

double cpuSeconds() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

template <class Wait>
void measure(const char* what, Wait wait) {
    plat::Pump& pump = plat::Pump::instance();
    const uint64_t passes0 = pump.passes();
    const double cpu0 = cpuSeconds();
    const uint32_t start = plat::GetTickCount();
    wait(start);
    const uint32_t ms = plat::TicksSince(start);
    const double cpu = cpuSeconds() - cpu0;
    std::printf("%-38s %u ms, CPU time: %.3f s (%.3f %% of one core), passes: %llu\n", what, ms, cpu,
                cpu * 100.0 / (ms / 1000.0), static_cast<unsigned long long>(pump.passes() - passes0));
}

void waitForFlag(uint32_t start) {
    bool suite = false;
    plat::Pump::instance().schedule(start + kWaitMs, [&] { suite = true; });
    while (!suite) plat::DoEvents();
}
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    plat::Timer seconde;  // a window's one-second animation timer
    seconde.setInterval(1000);
    seconde.onTimer = [] {};
    QTimer::singleShot(0, [&] {
        measure("wait for the trainee:", waitForFlag);
        measure("wait with a window awaiting deletion:", [](uint32_t start) {
            (new QObject)->deleteLater();  // deleted once the wait returns to the event loop
            waitForFlag(start);
        });
        measure("pause:", [](uint32_t start) {
            while (plat::TicksSince(start) < kWaitMs) plat::DoEventsUntil(start + kWaitMs);
        });
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
