// Póker played: whole automatic matches on the silent view, and the computer's two
// decisions of a turn, the stake (in both betting rounds) and the discard.

#include <benchmark/benchmark.h>

#include <vector>

#include "partidas/automatica.h"

#include "core/codigos.h"
#include "core/reinicio.h"
#include "games/poker/estado_poker.h"
#include "games/poker/poker.h"
#include "games/poker/tablas_poker.h"
#include "model/apuestas.h"
#include "model/baraja.h"
#include "model/cartas.h"
#include "model/estado_apuestas.h"
#include "model/estado_jugadas.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "model/mazo.h"
#include "platform/azar.h"

namespace {

using namespace vdr;

// Whole matches of the full deck and of "Desde el 7" with two jokers, with the hands per
// second in the counters.
void BM_PartidaPoker(benchmark::State& estado) {
    uint64_t semilla = 1;
    long manos = 0;
    for (auto _ : estado) {
        automatica::PreparaPartida(kPoker);
        CartasEnBaraja = static_cast<int16_t>(estado.range(0));
        ComodinesEnJuego = static_cast<int16_t>(estado.range(1));
        automatica::JuegaPartida(semilla++);
        manos += NumMano;
    }
    estado.counters["manos/s"] =
        benchmark::Counter(static_cast<double>(manos), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PartidaPoker)->Args({1, 1})->Args({6, 3})->Unit(benchmark::kMillisecond);

// Sixty-four deals of four hands of the full deck with two jokers, made once.
struct Reparto {
    int16_t carta[4][5][2];
};

std::vector<Reparto> Repartos() {
    ReiniciaEstado();
    JuegoActual = kPoker;
    CartasEnBaraja = 1;
    ComodinesEnJuego = 3;
    PreparaBaraja();
    std::vector<Reparto> r(64);
    for (size_t i = 0; i < r.size(); ++i) {
        ElAzar().FijaSemilla(i + 1);
        BarajaCartas();
        int pos = 1;
        for (auto& mano : r[i].carta)
            for (auto& c : mano) {
                c[0] = Mazo[pos][1];
                c[1] = Mazo[pos][2];
                ++pos;
            }
    }
    ElAzar().LiberaSemilla();
    return r;
}

// The table of a betting turn of seat 1: the four hands of the deal, a stake of 10 by seat
// 3 to meet, the rivals' guesses from their discards, expert players of each character.
void PonMesa(const Reparto& r, int fase) {
    FaseJuego = static_cast<int16_t>(fase);
    for (int j = 1; j <= 4; ++j) {
        for (int k = 1; k <= 5; ++k) {
            auto& c = Cartas[j][1][k];
            c[AtrPalo] = r.carta[j - 1][k - 1][0];
            c[AtrNumero] = r.carta[j - 1][k - 1][1];
            c[AtrVista] = 2;
            c[AtrMarca] = 2;
        }
        NumCartas[j][1] = 5;
        RehaceFichas(j, 150);
        for (int f = 0; f <= 5; ++f) Apuestas[j][1][f] = 0;
        Apuestas[j][1][2] = 5;
        Apuestas[j][1][fase] = static_cast<int16_t>(j == 3 ? 10 : 0);
        CaracterJugador[j] = static_cast<int16_t>(j % 3 + 1);
        NivelJuego[j] = 95;
        EstimacionMinima[j] = JugPareja;
        EstimacionMaxima[j] = JugTrio;
    }
    ApuestaMayor = 10;
    ApuestaMaxima = 100;
    LeyApertura = 14;
    JugadorActual = 1;
}

void BM_DecideApuestaPoker(benchmark::State& estado) {
    const auto repartos = Repartos();
    const int fase = static_cast<int>(estado.range(0));
    size_t i = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        PonMesa(repartos[i++ % repartos.size()], fase);
        AzarTurno = 0.37;
        DecideDescartePoker();  // the turn classifies the seat first, as the round does
        estado.ResumeTiming();
        DecideApuestaPoker();
        benchmark::DoNotOptimize(ApuestaAutomatica);
    }
    estado.SetLabel(fase == 3 ? "primera ronda" : "segunda ronda");
}
BENCHMARK(BM_DecideApuestaPoker)->Arg(3)->Arg(5)->Unit(benchmark::kMicrosecond);

void BM_DecideDescartePoker(benchmark::State& estado) {
    const auto repartos = Repartos();
    LimiteDescartes = 3;
    size_t i = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        PonMesa(repartos[i++ % repartos.size()], 4);
        estado.ResumeTiming();
        DecideDescartePoker();
        benchmark::DoNotOptimize(DescartesElegidos);
    }
}
BENCHMARK(BM_DecideDescartePoker)->Unit(benchmark::kMicrosecond);

}  // namespace
