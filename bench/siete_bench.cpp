// Siete y media: the computer's decision at a play of the bank, which weighs every punter's
// serie, and whole automatic matches on the silent view.

#include <benchmark/benchmark.h>

#include "partidas/automatica.h"

#include "core/codigos.h"
#include "core/reinicio.h"
#include "games/siete/siete.h"
#include "model/apuestas.h"
#include "model/baraja.h"
#include "model/estado_apuestas.h"
#include "model/estado_jugadas.h"
#include "model/estado_mesa.h"
#include "model/mazo.h"
#include "platform/azar.h"

namespace {

using namespace vdr;

// The bank at seat 2 with two cards; the three punters with two series each and a stake.
void PreparaBanca(uint64_t semilla) {
    ReiniciaEstado();
    JuegoActual = kSieteYMedia;
    PreparaBaraja();
    ElAzar().FijaSemilla(semilla);
    BarajaCartas();
    JugadorBanca = 2;
    int pos = 1;
    for (int j = 1; j <= 4; ++j) {
        NumSeries[j] = static_cast<int16_t>(j == 2 ? 1 : 2);
        for (int s = 1; s <= NumSeries[j]; ++s) {
            for (int k = 1; k <= 2; ++k, ++pos) {
                Cartas[j][s][k][AtrPalo] = Mazo[pos][1];
                Cartas[j][s][k][AtrNumero] = Mazo[pos][2];
                Cartas[j][s][k][AtrVista] = 2;
                Cartas[j][s][k][AtrTapada] = k == 1 && j != 2 ? 1 : 0;
            }
            NumCartas[j][s] = 2;
            Apuestas[j][s][2] = 10;
        }
    }
    SiguienteCarta = static_cast<int16_t>(pos);
    CartasEnMazo = static_cast<int16_t>(41 - pos);
    JugadorActual = 2;
    SerieActual = 1;
    FaseJuego = kFaseJugadas;
    ElAzar().LiberaSemilla();
}

void BM_DecideJugadaSieteBanca(benchmark::State& estado) {
    uint64_t semilla = 1;
    for (auto _ : estado) {
        estado.PauseTiming();
        PreparaBanca(semilla++);
        AzarTurno = 0.9;
        estado.ResumeTiming();
        DecideJugadaSiete();
        benchmark::DoNotOptimize(JugadorDeCarta[1][1]);
    }
}
BENCHMARK(BM_DecideJugadaSieteBanca);

// Whole matches under both "Turno de salida" settings (the second, with nobody to click,
// keeps its bank), with the hands per second in the counters.
void BM_PartidaSiete(benchmark::State& estado) {
    uint64_t semilla = 1;
    long manos = 0;
    for (auto _ : estado) {
        automatica::PreparaPartida(kSieteYMedia);
        TurnoSalida = static_cast<int16_t>(estado.range(0));
        automatica::JuegaPartida(semilla++);
        manos += NumMano;
    }
    estado.counters["manos/s"] =
        benchmark::Counter(static_cast<double>(manos), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PartidaSiete)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
