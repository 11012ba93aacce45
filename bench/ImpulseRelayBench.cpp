// The impulse-relay wiring board: judging one click (the pair's answer, the wire rules
// with the installation rule, the conductor drawn on the drawing).
#include <benchmark/benchmark.h>

#include <random>

#include "exercises/impulse_relay/Regles.h"
#include "exercises/impulse_relay/Planche.h"
#include "platform/Controls.h"

namespace {

using namespace impulse_relay;

// Half the installation laid: the judged conductor meets a board with work on it.
Regles aMiChemin() {
    Regles r;
    for (auto [a, b] : {std::pair{1, 8}, {3, 10}, {6, 10}, {7, 9}, {2, 5}, {14, 16}, {4, 15}})
        r.juger(FilEntre(a, b));
    return r;
}

void BM_JugerUnClic(benchmark::State& state) {
    plat::PictureBox dessin(nullptr, QStringLiteral("Picture1"));
    dessin.Move(0, 0, 8000, 6500);
    const Regles base = aMiChemin();
    const std::pair<int, int> clics[] = {{9, 12}, {2, 16}, {15, 17}, {8, 11}, {3, 13}, {18, 4}, {17, 19}, {1, 11}};
    size_t i = 0;
    for (auto _ : state) {
        const auto [p, t] = clics[i++ % std::size(clics)];
        Regles r = base;
        const Issue issue = IssuePaire(p, t);
        if (issue.genre == Issue::Fil) {
            const Verdict v = r.juger(issue.n);
            if (v.accepte) {
                const Route& route = RouteDe(issue.n, v.teinte);
                dessin.Polyline(Trace(route, Centre(route.depart), Centre(route.arrivee)), QColor(255, 0, 0));
            }
            benchmark::DoNotOptimize(v);
        }
    }
}
BENCHMARK(BM_JugerUnClic);

// Seeded random plays under the tables alone and under the board: the share of plays
// that end the wiring on an installation that does not work.
void BM_PartiesAleatoires(benchmark::State& state) {
    const Arbitre arbitre = state.range(0) ? Arbitre::Installation : Arbitre::Tables;
    double finies = 0, fausses = 0;
    uint32_t graine = 0;
    for (auto _ : state) {
        std::mt19937 g(graine++);
        std::uniform_int_distribution<int> d(0, kNbFils - 1);
        Regles r(arbitre);
        for (int essai = 0; essai < 400 && !r.termine(); ++essai) r.juger(d(g));
        if (r.termine()) {
            ++finies;
            fausses += !r.installationCorrecte();
        }
    }
    state.counters["finies"] = finies;
    state.counters["fausses_pct"] = finies > 0 ? 100.0 * fausses / finies : 0;
}
BENCHMARK(BM_PartiesAleatoires)->Arg(0)->Arg(1)->Iterations(20000);

}  // namespace
