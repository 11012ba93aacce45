// Reading an explanation page whose single paragraph switches between bold and plain
// N times: into a bare document, and into the page box of the page window (a text
// browser, which lays the page out as it grows). The time must grow in step with N.
#include <benchmark/benchmark.h>

#include <QTextBrowser>
#include <QTextDocument>

#include "platform/Rtf.h"

namespace {

QByteArray pageAlternee(int changements) {
    QByteArray rtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard ");
    rtf.reserve(rtf.size() + changements * 9 + 8);
    for (int i = 0; i < changements; i += 2) rtf += "\\b gras\\b0  net ";
    rtf += "\\par}";
    return rtf;
}

void BM_RtfDocument(benchmark::State& state) {
    const QByteArray rtf = pageAlternee(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QTextDocument doc;
        plat::RtfToDocument(rtf, doc);
        benchmark::DoNotOptimize(doc.characterCount());
    }
    state.counters["Ko"] = rtf.size() / 1024.0;
}
BENCHMARK(BM_RtfDocument)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RtfBoitePage(benchmark::State& state) {
    const QByteArray rtf = pageAlternee(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QTextBrowser boite;
        boite.resize(690, 480);
        plat::RtfToDocument(rtf, *boite.document());
        benchmark::DoNotOptimize(boite.document()->characterCount());
    }
}
BENCHMARK(BM_RtfBoitePage)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
