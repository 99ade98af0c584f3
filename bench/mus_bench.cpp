// Building the table of all Mus hands (once per deck set-up), comparing one hand against
// it, and one whole decision of the computer player in each phase.

#include <benchmark/benchmark.h>

#include "model/estado_aplicacion.h"
#include "core/reinicio.h"
#include "core/codigos.h"
#include "games/mus/decision_mus.h"
#include "games/mus/estado_mus.h"
#include "games/mus/tabla.h"
#include "games/mus/valores.h"
#include "model/estado_apuestas.h"
#include "model/estado_decisiones.h"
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

// One decision for seat 2, in the mus round (1), the discards (4) or the lances (5, Pares
// with an envite of 2 standing).
void BM_DecideJugadaMus(benchmark::State& estado) {
    PreparaMus(1);
    JuegoActual = kMus;
    GeneraTablaMus();
    const int16_t manos[5][4] = {{0, 0, 0, 0}, {12, 11, 7, 4}, {12, 12, 11, 1}, {10, 3, 3, 6}, {1, 3, 5, 6}};
    for (int s = 1; s <= 4; ++s) {
        for (int slot = 1; slot <= 4; ++slot) {
            Cartas[s][1][slot][1] = static_cast<int16_t>(slot);
            Cartas[s][1][slot][2] = manos[s][slot - 1];
        }
        NumCartas[s][1] = 4;
        NivelJuego[s] = 100;
    }
    JugadorMano = 1;
    FaseJuego = static_cast<int16_t>(estado.range(0));
    for (int s = 1; s <= 4; ++s) CalculaValoresMus(s);
    LanceActual = kPares;
    ApuestaMayor = 2;
    JugadorUltimaApuesta = 1;
    AzarFrase = 0.5;
    for (auto _ : estado) {
        DecideJugadaMus(2);
        benchmark::DoNotOptimize(ApuestaAutomatica);
        benchmark::DoNotOptimize(IANoMus);
    }
}
BENCHMARK(BM_DecideJugadaMus)->Arg(kFaseMus)->Arg(kFaseDescartes)->Arg(kFaseLances)->Unit(benchmark::kMicrosecond);

}  // namespace
