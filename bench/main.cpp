// Benchmark runner: a QGuiApplication on the offscreen platform, since the deck set-up
// loads pictures and the surfaces measure text.

#include <cstdlib>

#include <benchmark/benchmark.h>
#include <QGuiApplication>

#include "platform/ficheros.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    // The pictures and tables the generator wrote live beside the program.
    vdr::FijaCarpetaPrograma(QCoreApplication::applicationDirPath().toStdString());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
