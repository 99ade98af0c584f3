// Classifies and numbers every five-card hand of the eighteen Póker decks (about 22
// million hands), the order tables of each deck included.

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "../tests/poker_formula.h"
#include "games/poker/clasificacion.h"
#include "games/poker/numero_orden.h"
#include "games/poker/tablas_poker.h"

namespace {

using namespace vdr;

// How each hand is numbered once classified: by the order tables, or the long way.
enum class Forma { Tablas, Formula };

// Walks every five-card subset of the deck for this size and joker count, classifies it and adds
// its number to suma, which keeps the work from being optimised away. It returns how many hands
// were seen: with T cards that is C(T,5), for example 3,162,510 when T is 54.
int64_t RecorreBaraja(int cartasEnBaraja, int comodines, int64_t& suma,
                      Forma forma = Forma::Tablas) {
    const ContextoPoker& contexto = ContextoDeBaraja(cartasEnBaraja);
    const TablaOrden tabla(cartasEnBaraja, comodines);
    int32_t cuentas[18]{}, sinComodin[18]{};
    const TablaOrden& sinComodines = TablaOrdenDe(cartasEnBaraja, 0);
    // Only entries 7 to 17 are filled; the rest stay zero in both arrays.
    for (int k = 7; k <= 17; ++k) {
        cuentas[k] = tabla.Cuenta(k);
        sinComodin[k] = sinComodines.Cuenta(k);
    }
    // The long way is given the same counts the order tables report, for this deck and for the
    // same deck without jokers.
    const formula::Baraja larga{
        14 - cartasEnBaraja, 4 * (14 - cartasEnBaraja), cartasEnBaraja, comodines, cuentas,
        sinComodin,          Datos(contexto).cod};
    // Cards go in suits 1 to 4, numbers 1 to 13 where enJuego allows, then one joker per comodín
    // with suit kPaloComodin and numbers 91, 92 and so on.
    std::vector<std::pair<int16_t, int16_t>> mazo;
    for (int16_t p = 1; p <= 4; ++p) {
        for (int16_t n = 1; n <= 13; ++n) {
            if (Datos(contexto).enJuego[n]) mazo.push_back({p, n});
        }
    }
    for (int16_t j = 1; j <= comodines; ++j)
        mazo.push_back({kPaloComodin, static_cast<int16_t>(90 + j)});
    const int T = static_cast<int>(mazo.size());
    ManoPoker m;
    ResultadoJugadas r;
    int64_t manos = 0;
    int id[5];
    // Each loop level writes only its own slot, so outer cards are set once per value while inner
    // ones change. Strictly increasing indices give each combination exactly once.
    auto pon = [&](int i) {
        m.palo[i] = mazo[static_cast<size_t>(id[i])].first;
        m.numero[i] = mazo[static_cast<size_t>(id[i])].second;
    };
    for (id[0] = 0; id[0] < T; ++id[0]) {
        pon(0);
        for (id[1] = id[0] + 1; id[1] < T; ++id[1]) {
            pon(1);
            for (id[2] = id[1] + 1; id[2] < T; ++id[2]) {
                pon(2);
                for (id[3] = id[2] + 1; id[3] < T; ++id[3]) {
                    pon(3);
                    for (id[4] = id[3] + 1; id[4] < T; ++id[4]) {
                        pon(4);
                        ClasificaMano(m, contexto, r);
                        if (forma == Forma::Tablas) {
                            suma += tabla.Numero(r.mejor, r.campos[r.mejor]);
                        } else {
                            suma += formula::Numero(larga, r.mejor, r.campos[r.mejor]);
                        }
                        ++manos;
                    }
                }
            }
        }
    }
    return manos;
}

// Eighteen decks: six sizes, each with 0, 1 and 2 jokers. Each deck's context is requested once
// before the timed loop.
void BM_TodasLasManosDeLasDieciochoBarajas(benchmark::State& state) {
    for (int c = 1; c <= 6; ++c) ContextoDeBaraja(c);
    int64_t manos = 0;
    for (auto _ : state) {
        int64_t suma = 0;
        manos = 0;
        for (int j = 0; j <= 2; ++j) {
            for (int c = 1; c <= 6; ++c) manos += RecorreBaraja(c, j, suma);
        }
        benchmark::DoNotOptimize(suma);
    }
    state.counters["manos"] = static_cast<double>(manos);
    // kIsRate divides by elapsed time and kInvert flips it, so the counter shows time per hand.
    state.counters["ns_por_mano"] =
        benchmark::Counter(static_cast<double>(manos) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TodasLasManosDeLasDieciochoBarajas)->Unit(benchmark::kSecond)->Iterations(1);

// The complete deck with two jokers both ways, to compare the cost of numbering.
void BM_Baraja52DosComodines(benchmark::State& state) {
    // Argument 0 numbers by the tables; any other value uses the formula.
    const Forma forma = state.range(0) == 0 ? Forma::Tablas : Forma::Formula;
    ContextoDeBaraja(1);
    int64_t manos = 0;
    for (auto _ : state) {
        int64_t suma = 0;
        // Overwritten each iteration; with a single iteration it is that walk's hand count.
        manos = RecorreBaraja(1, 2, suma, forma);
        benchmark::DoNotOptimize(suma);
    }
    state.SetLabel(forma == Forma::Tablas ? "tablas" : "formula");
    state.counters["ns_por_mano"] =
        benchmark::Counter(static_cast<double>(manos) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Baraja52DosComodines)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
