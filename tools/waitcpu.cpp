// waitcpu: how much processor time a script's wait costs. Runs a wait of 10 s in the
// real event pump, as a lesson waits for the trainee, and prints the CPU time used.
// A wait that sleeps between events costs a small fraction of a second; a busy wait
// costs the whole 10 s.
#include <QApplication>

#include <sys/resource.h>

#include <cstdio>

#include "platform/Clock.h"
#include "platform/Pump.h"

namespace {
double cpuSeconds() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const double cpu0 = cpuSeconds();
    const uint32_t start = plat::GetTickCount();
    while (plat::TicksSince(start) < 10000) plat::DoEvents();
    const double cpu = cpuSeconds() - cpu0;
    std::printf("wait: %u ms, CPU time: %.3f s (%.2f %% of one core), passes: %llu\n", plat::TicksSince(start), cpu,
                cpu * 100.0 / (plat::TicksSince(start) / 1000.0),
                static_cast<unsigned long long>(plat::Pump::instance().passes()));
    return 0;
}
