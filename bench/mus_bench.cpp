// Building the table of all Mus hands (once per deck set-up) and comparing one hand against
// it (at every decision of a computer player or the tutor).

#include <benchmark/benchmark.h>

#include "model/estado_aplicacion.h"
#include "core/reinicio.h"
#include "games/mus/tabla.h"
#include "games/mus/valores.h"
#include "model/estado_mesa.h"

namespace {

using namespace vdr;

void PreparaMus(int tipoMus) {
    ReiniciaEstado();
    TipoMus = static_cast<int16_t>(tipoMus);
    PreparaValoresMus();
}

void BM_GeneraTablaMus(benchmark::State& estado) {
    PreparaMus(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        GeneraTablaMus();
        benchmark::DoNotOptimize(CombinacionesMus[kNumCombinacionesMus].Peso);
    }
}
BENCHMARK(BM_GeneraTablaMus)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_ComparaCombinaciones(benchmark::State& estado) {
    PreparaMus(static_cast<int>(estado.range(0)));
    GeneraTablaMus();
    // Rey, Caballo, Sota and 7: a hand with juego, so the Juego lance is counted.
    const int16_t mano[5][2] = {{0, 0}, {1, 12}, {2, 11}, {3, 10}, {4, 7}};
    for (int slot = 1; slot <= 4; ++slot) {
        ManoTrabajo[slot][1] = mano[slot][0];
        ManoTrabajo[slot][2] = mano[slot][1];
    }
    CalculaValoresMus(JugadorActual, 1);
    for (auto _ : estado) {
        ComparaCombinaciones();
        benchmark::DoNotOptimize(ProbabilidadLance[kGrandes]);
    }
}
BENCHMARK(BM_ComparaCombinaciones)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_CalculaValoresMus(benchmark::State& estado) {
    PreparaMus(2);
    const int16_t mano[5][2] = {{0, 0}, {1, 12}, {2, 12}, {3, 3}, {4, 7}};
    for (int slot = 1; slot <= 4; ++slot) {
        Cartas[1][1][slot][1] = mano[slot][0];
        Cartas[1][1][slot][2] = mano[slot][1];
    }
    for (auto _ : estado) {
        CalculaValoresMus(1);
        benchmark::DoNotOptimize(ValoresMano.Pares);
    }
}
BENCHMARK(BM_CalculaValoresMus);

}  // namespace
