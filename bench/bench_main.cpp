// Benchmarks of the record codec, of one record access on disk and of one pass of
// the event pump.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/Pump.h"
#include "platform/Records.h"
#include "platform/VirtualClock.h"
#include "shell/Fiches.h"

using namespace shell;

namespace {

FicheUtilisateur exemple() {
    FicheUtilisateur u;
    u.Code = QStringLiteral("AB1");
    u.Nom = QStringLiteral("Élodie");
    u.PointsSimpAll = 70, u.MaxSimpAll = 100;
    u.Ex1Fait = true;
    return u;
}

void BM_EncoderUtilisateur(benchmark::State& state) {
    const FicheUtilisateur u = exemple();
    for (auto _ : state) benchmark::DoNotOptimize(CodecUtilisateur().encoder(u));
}
BENCHMARK(BM_EncoderUtilisateur);

void BM_DecoderUtilisateur(benchmark::State& state) {
    const QByteArray b = CodecUtilisateur().encoder(exemple());
    for (auto _ : state) benchmark::DoNotOptimize(CodecUtilisateur().decoder(b));
}
BENCHMARK(BM_DecoderUtilisateur);

// Open, write record 20 of a group file, close; then the same for a read.
void BM_EcrireLireUtilisateur(benchmark::State& state) {
    QTemporaryDir dir;
    const QString chemin = dir.filePath("GROUPE1.TZ2");
    const FicheUtilisateur u = exemple();
    FicheUtilisateur lu;
    for (auto _ : state) {
        plat::EcrireFiche(chemin, CodecUtilisateur(), 20, u);
        plat::LireFiche(chemin, CodecUtilisateur(), 20, lu);
    }
}
BENCHMARK(BM_EcrireLireUtilisateur);

// One DoEvents pass in virtual time with a 50 ms timer running, as a lesson's wait does.
void BM_PassePompe(benchmark::State& state) {
    plat::VirtualClock clk;
    plat::Pump::instance().setVirtualClock(&clk);
    plat::Timer t;
    int ticks = 0;
    t.setInterval(50);
    t.onTimer = [&] { ++ticks; };
    for (auto _ : state) plat::DoEvents();
    benchmark::DoNotOptimize(ticks);
    t.setEnabled(false);
    plat::Pump::instance().setVirtualClock(nullptr);
}
BENCHMARK(BM_PassePompe);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
