// The partners' signs at Mus: choosing the signs of the four seats (a decision of the
// computer for each) runs before every step of the faces' animation, so it must stay far
// below the shortest step; and one step of the animation on the silent view.

#include <benchmark/benchmark.h>

#include "core/codigos.h"
#include "core/reinicio.h"
#include "games/mus/senas_mus.h"
#include "games/mus/tabla.h"
#include "games/mus/valores.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_decisiones.h"
#include "model/estado_mesa.h"
#include "platform/azar.h"

namespace {

using namespace vdr;

// Four hands at the table in the second lance: duples, medias, a pareja with juego and
// nothing at all.
void PreparaLance() {
    ReiniciaEstado();
    JuegoActual = kMus;
    TipoMus = 1;
    PreparaValoresMus();
    GeneraTablaMus();
    const int16_t manos[5][4] = {
        {0, 0, 0, 0}, {12, 12, 10, 10}, {5, 5, 5, 4}, {12, 12, 11, 1}, {1, 2, 4, 6}};
    for (int s = 1; s <= 4; ++s) {
        EstadoJugador[s] = 1;
        for (int slot = 1; slot <= 4; ++slot) {
            Cartas[s][1][slot][AtrPalo] = static_cast<int16_t>(slot);
            Cartas[s][1][slot][AtrNumero] = manos[s][slot - 1];
        }
    }
    NumJugadores = 4;
    FaseJuego = kFaseLances;
    LanceActual = 2;
    JugadorActual = 3;
}

void BM_EligeSenas(benchmark::State& estado) {
    PreparaLance();
    for (auto _ : estado) {
        EligeSenas();
        benchmark::DoNotOptimize(Senas[1].Mostradas[1]);
    }
}
BENCHMARK(BM_EligeSenas)->Unit(benchmark::kMicrosecond);

void BM_HazSenas(benchmark::State& estado) {
    PreparaLance();
    EligeSenas();
    ElAzar().FijaSemilla(5);
    for (auto _ : estado) {
        HazSenas();
        benchmark::DoNotOptimize(Senas[3].Vistas[1][1]);
    }
    ElAzar().LiberaSemilla();
}
BENCHMARK(BM_HazSenas)->Unit(benchmark::kMicrosecond);

}  // namespace
