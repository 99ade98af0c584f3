// Benchmark runner: a QGuiApplication on the offscreen platform, since the deck set-up
// loads pictures and the surfaces measure text.

#include <cstdlib>

#include <benchmark/benchmark.h>
#include <QGuiApplication>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
