// The decision of a Black Jack computer player over the whole chart: every two-card hand
// against every bank card, with its offers worked out as the driver does.

#include <benchmark/benchmark.h>

#include "core/codigos.h"
#include "core/reinicio.h"
#include "games/blackjack/blackjack.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"

namespace {

using namespace vdr;

// The fixed part of every case is set once: the bank at seat 2 showing one card, seat 4 in its
// first serie with two cards and a stake of 10 in slot 2, and 200 in chips for each. The loop then
// changes only card numbers; suits stay as ReiniciaEstado leaves them.
void BM_DecideJugadaBlackJack(benchmark::State& estado) {
    ReiniciaEstado();
    JuegoActual = kBlackJack;
    PreparaBaraja();
    JugadorBanca = 2;
    JugadorActual = 4;
    SerieActual = 1;
    NumSeries[4] = 1;
    FaseJuego = kFaseJugadas;
    RehaceFichas(4, 200);
    RehaceFichas(2, 200);
    Apuestas[4][1][2] = 10;
    NumCartas[4][1] = 2;
    NumCartas[2][1] = 1;
    for (auto _ : estado) {
        // Every iteration makes 13 × 13 × 13 = 2197 decisions, and the three offers are worked out
        // again for each case, so none carries over from the previous hand.
        for (int a = 1; a <= 13; ++a) {
            for (int b = 1; b <= 13; ++b) {
                for (int banca = 1; banca <= 13; ++banca) {
                    Cartas[4][1][1][AtrNumero] = static_cast<int16_t>(a);
                    Cartas[4][1][2][AtrNumero] = static_cast<int16_t>(b);
                    Cartas[2][1][1][AtrNumero] = static_cast<int16_t>(banca);
                    PuedeAsegurar = PuedeAsegurarse(4);
                    PuedeDoblar = PuedeDoblarse(4, 1);
                    PuedeAbrirSerie = PuedeAbrirseLaSerie(4, 1);
                    // This depends only on the player's two cards and ranges from 0 to 0.99: a =
                    // 1, b = 2 gives 15 % 100 = 15, so 0.15.
                    AzarTurno = static_cast<float>((a * 13 + b) % 100) / 100.0f;
                    DecideJugadaBlackJack();
                    benchmark::DoNotOptimize(IAPlanta);
                }
            }
        }
    }
    estado.SetItemsProcessed(estado.iterations() * 13 * 13 * 13);
    // Resets so the seats, chips and cards set here do not reach benchmarks run afterwards.
    ReiniciaEstado();
}
BENCHMARK(BM_DecideJugadaBlackJack)->Unit(benchmark::kMicrosecond);

}  // namespace
