// What a course costs while the trainee reads: the course window open on a page, in the
// real event loop with the real clock, its 100 ms timer running. Reports the processor
// time used per second of waiting (counter cpu_pct, percent of one core).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

#include "courses/Calculatrice.h"
#include "courses/Cours.h"
#include "platform/Form.h"
#include "platform/Services.h"
#include "shell/M_Vrok2.h"

namespace {

double secondesCpu() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

void attendre(int ms) {
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}

// Opens a course on a page, lets the page's timed steps run out (4 s), then measures
// the next seconds of waiting.
template <class T>
void mesurer(benchmark::State& state, int page) {
    plat::setProgramFolder(QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../app")).absolutePath());
    const int ms = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        T& c = plat::Default<T>();
        c.Show();
        c.NumPage = page;
        c.AfficherPage();
        attendre(4500);
        state.ResumeTiming();
        const double cpu0 = secondesCpu();
        const int tic0 = c.Tic;
        attendre(ms);
        const double cpu = secondesCpu() - cpu0;
        state.counters["cpu_pct"] = cpu * 100.0 / (ms / 1000.0);
        state.counters["ticks"] = c.Tic - tic0;
        state.PauseTiming();
        c.Unload();
        plat::Form::flushReleased();
        state.ResumeTiming();
    }
}

void BM_CoursAttenteDiapo(benchmark::State& state) { mesurer<courses::Cour1p>(state, 3); }
BENCHMARK(BM_CoursAttenteDiapo)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CoursAttenteExercice(benchmark::State& state) { mesurer<courses::Cour2p>(state, 6); }
BENCHMARK(BM_CoursAttenteExercice)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
