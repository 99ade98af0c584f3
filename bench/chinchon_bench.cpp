// The Chinchón meld finder and the computer player's costliest decision, the draw, which
// values every card that may come in every slot of the hand: with the As de Oros as a
// joker each valuation tries every card the joker may stand for.

#include <benchmark/benchmark.h>

#include "core/codigos.h"
#include "core/reinicio.h"
#include "games/chinchon/chinchon.h"
#include "games/chinchon/estado_chinchon.h"
#include "games/chinchon/evaluacion_chinchon.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/mazo.h"
#include "partidas/automatica.h"
#include "platform/azar.h"

namespace {

using namespace vdr;

// Seat 1 in turn with seven cards of a seeded shuffle (the As de Oros among them when the
// joker is on), the next card face up on the discard pile.
void PreparaMano(bool comodin, uint64_t semilla) {
    ReiniciaEstado();
    JuegoActual = kChinchon;
    AsOrosComodin = comodin;
    PreparaBaraja();
    ElAzar().FijaSemilla(semilla);
    BarajaCartas();
    ElAzar().LiberaSemilla();
    int pos = 1;
    for (int slot = 1; slot <= 7; ++slot, ++pos) {
        Cartas[1][1][slot][AtrPalo] = Mazo[pos][1];
        Cartas[1][1][slot][AtrNumero] = Mazo[pos][2];
    }
    if (comodin && !BuscaCarta(1, 1, 1)) {
        Cartas[1][1][1][AtrPalo] = 1;
        Cartas[1][1][1][AtrNumero] = 1;
    }
    NumCartas[1][1] = 7;
    NumDescartes = 1;
    Descartes[1][1] = Mazo[pos][1];
    Descartes[1][2] = Mazo[pos][2];
    JugadorActual = 1;
    NivelJuego[1] = 100;
    FaseJuego = kFaseRobo;
    for (int s = 2; s <= 4; ++s) NumCartas[s][1] = 0;
}

void BM_EvaluaConComodin(benchmark::State& estado) {
    const bool comodin = estado.range(0) != 0;
    uint64_t semilla = 1;
    for (auto _ : estado) {
        estado.PauseTiming();
        PreparaMano(comodin, semilla++);
        for (int p = 1; p <= 7; ++p) {
            ManoChinchon[p].Palo = Cartas[1][1][p][AtrPalo];
            ManoChinchon[p].Numero = Cartas[1][1][p][AtrNumero];
        }
        estado.ResumeTiming();
        EvaluaConComodin(1, 7);
        benchmark::DoNotOptimize(Valoracion);
    }
}
BENCHMARK(BM_EvaluaConComodin)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The valuation the draw decision makes of every card it may draw in every slot: on rows of
// bits, from one reading of the table.
void BM_ValoracionConComodin(benchmark::State& estado) {
    const bool comodin = estado.range(0) != 0;
    PreparaMano(comodin, 1);
    for (int p = 1; p <= 7; ++p) {
        ManoChinchon[p].Palo = Cartas[1][1][p][AtrPalo];
        ManoChinchon[p].Numero = Cartas[1][1][p][AtrNumero];
    }
    const MesaEnBits mesa = MesaDelJugador(1);
    for (auto _ : estado) benchmark::DoNotOptimize(ValoracionConComodin(1, 7, mesa));
}
BENCHMARK(BM_ValoracionConComodin)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The draw decision: under 2 ms, 10 ms with the joker.
void BM_DecideRobo(benchmark::State& estado) {
    const bool comodin = estado.range(0) != 0;
    uint64_t semilla = 1;
    for (auto _ : estado) {
        estado.PauseTiming();
        PreparaMano(comodin, semilla++);
        estado.ResumeTiming();
        DecideJugadaChinchon();
        benchmark::DoNotOptimize(IAOrigenRobo);
    }
}
BENCHMARK(BM_DecideRobo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PartidaChinchon(benchmark::State& estado) {
    uint64_t semilla = 1;
    for (auto _ : estado) {
        automatica::PreparaPartida(kChinchon);
        AsOrosComodin = estado.range(0) != 0;
        automatica::JuegaPartida(semilla++);
    }
}
BENCHMARK(BM_PartidaChinchon)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
