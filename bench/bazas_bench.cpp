// The end-of-hand search of Brisca and Tute at its worst: two players with five cards each
// and the stock empty, where every way of playing the rest of the hand is tried.

#include <benchmark/benchmark.h>

#include "partidas/automatica.h"

#include "model/estado_aplicacion.h"
#include "core/codigos.h"
#include "core/reinicio.h"
#include "games/trick/busqueda.h"
#include "games/trick/estado_bazas.h"
#include "platform/azar.h"
#include "model/baraja.h"
#include "model/estado_mesa.h"
#include "model/mazo.h"

namespace {

using namespace vdr;

// Two players of Tute with the last five cards each dealt from a seeded shuffle.
void PreparaFinalDeMano(int16_t juego, uint64_t semilla) {
    ReiniciaEstado();
    JuegoActual = juego;
    EstadoJugador = {0, 1, 2, 1, 2};
    NumJugadores = 2;
    PreparaBaraja();
    ElAzar().FijaSemilla(semilla);
    BarajaCartas();
    int pos = 1;
    for (int seat : {1, 3}) {
        for (int slot = 1; slot <= 5; ++slot, ++pos) {
            Cartas[seat][1][slot][AtrPalo] = Mazo[pos][1];
            Cartas[seat][1][slot][AtrNumero] = Mazo[pos][2];
        }
        NumCartas[seat][1] = 5;
    }
    PaloQuePinta = Mazo[pos][1];
    CartasEnMazo = 0;
    JugadorSalida = 1;
    ElAzar().LiberaSemilla();
}

void BM_CalculaFinalBazas(benchmark::State& estado) {
    const auto juego = static_cast<int16_t>(estado.range(0));
    uint64_t semilla = 1;
    for (auto _ : estado) {
        estado.PauseTiming();
        PreparaFinalDeMano(juego, semilla++);
        estado.ResumeTiming();
        CalculaFinalBazas();
        benchmark::DoNotOptimize(TablaBusqueda1[1][0][0][0]);
    }
}
// 53 Tute (followers bound by the duties); 54 Brisca with followers free, five cards each,
// more than a Brisca hand ever holds: an upper bound of every search the program makes.
BENCHMARK(BM_CalculaFinalBazas)->Arg(53)->Arg(54)->Unit(benchmark::kMillisecond);

// Whole automatic matches of four computer players on the silent view: the rules alone.
void BM_PartidaAutomatica(benchmark::State& estado) {
    uint64_t semilla = 1;
    for (auto _ : estado) automatica::JuegaPartida(static_cast<int16_t>(estado.range(0)), semilla++);
}
BENCHMARK(BM_PartidaAutomatica)->Arg(52)->Arg(53)->Arg(54)->Arg(56)->Arg(57)->Arg(59)->Unit(benchmark::kMillisecond);

// A thousand matches of each of the nine games, as the match tool plays them: matches per
// second in the counters (the goal: 100 or more for every game).
void BM_MilPartidas(benchmark::State& estado) {
    for (auto _ : estado) {
        for (uint64_t semilla = 1; semilla <= 1000; ++semilla)
            automatica::JuegaPartida(static_cast<int16_t>(estado.range(0)), semilla);
    }
    estado.counters["partidas/s"] =
        benchmark::Counter(1000.0 * static_cast<double>(estado.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MilPartidas)->DenseRange(kPoker, kPumba)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
