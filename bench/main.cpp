// Benchmark runner: the rules alone, on the virtual clock and the silent view, set up before
// any benchmark so that no pause sleeps for real and no figure depends on the order.

#include <benchmark/benchmark.h>
#include <QCoreApplication>

#include "partidas/automatica.h"
#include "platform/ficheros.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // The pictures and tables the generator wrote live beside the program.
    vdr::FijaCarpetaPrograma(QCoreApplication::applicationDirPath().toStdString());
    automatica::Prepara();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
