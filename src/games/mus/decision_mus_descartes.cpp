// The discards: every card scored for each lance the seat plays for; the first of those
// lances says how many cards go, the scores which.

#include <algorithm>
#include <array>
#include <vector>

#include "games/mus/decision_mus_interna.h"
#include "games/mus/estado_mus.h"
#include "games/mus/valores.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"

namespace vdr::mus {

namespace {

// The totals of three cards a one-card discard aims at, in order of preference.
std::vector<int> ObjetivosJuego() {
    // Preference order of three-card totals; TipoMus 2 tries 30 first.
    if (TipoMus == 2) return {30, 21, 24, 25, 26, 27};
    return {21, 30, 29, 28, 27, 26, 25, 24};
}

}  // namespace

void DecideDescartesMus(const EvaluacionMus& e) {
    // Clears every choice first, so an early return leaves no card discarded.
    for (auto& d : DescartesElegidos) d = false;
    const auto& mano = Cartas[e.jugador][1];
    std::array<int, 5> valor{};
    std::array<int, 5> puntos{};
    for (int slot = 1; slot <= 4; ++slot) {
        const int numero = mano[slot][AtrNumero];
        valor[slot] = ValorMus(numero);
        // Juego points come from ValorCarta for numbers 0..13; anything else counts 0.
        puntos[slot] = numero >= 0 && numero <= 13 ? ValorCarta[numero].Entero() : 0;
    }
    // Slots by Mus value, the lowest first.
    std::array<int, 4> ascendente{1, 2, 3, 4};
    // The stable sort keeps equal values in slot order.
    std::stable_sort(ascendente.begin(), ascendente.end(), [&](int a, int b) { return valor[a] < valor[b]; });

    const std::vector<int> lances = OrdenLances(e);
    if (lances.empty()) return;
    std::array<int, 5> puntosDescarte{};
    int numDescartar[5]{};
    const TipoValoresMus& v = ValoresMano;
    for (size_t n = 0; n < lances.size(); ++n) {
        // The first lance adds 1 to every score it gives, except a matched juego target, which
        // always gives 4.
        const int bono = n == 0 ? 1 : 0;
        switch (lances[n]) {
            case kGrandes:
                for (int i = 0; i < 4; ++i) {
                    // Grandes gives the lowest card 4 (+1) down to the highest 1, and counts cards
                    // of value below 10 as the discard count.
                    puntosDescarte[ascendente[i]] += 4 - i + bono;
                    numDescartar[kGrandes] += valor[ascendente[i]] < 10;
                }
                break;
            case kChicas:
                for (int i = 0; i < 4; ++i) {
                    // Chicas scores the reverse way and counts every card above 1.
                    puntosDescarte[ascendente[i]] += i + 1 + bono;
                    numDescartar[kChicas] += valor[ascendente[i]] > 1;
                }
                break;
            case kPares: {
                // Pares as four digits: kind, value of the set, then the odd cards.
                const int d3 = v.Pares / 10 % 10;
                const int d4 = v.Pares % 10;
                // TipoPares 2 or more scores cards of value d3+1 and discards one; a single pair
                // scores both digits and discards two.
                if (v.TipoPares >= 2) {
                    for (int slot = 1; slot <= 4; ++slot)
                        if (valor[slot] == d3 + 1) puntosDescarte[slot] += 4 + bono;
                    numDescartar[kPares] = 1;
                } else if (v.TipoPares == 1) {
                    for (int slot = 1; slot <= 4; ++slot) {
                        if (valor[slot] == d3 + 1) puntosDescarte[slot] += 3 + bono;
                        if (valor[slot] == d4 + 1) puntosDescarte[slot] += 4 + bono;
                    }
                    numDescartar[kPares] = 2;
                }
                break;
            }
            case kJuego: {
                int encontrada = 0;
                // Targets are tried in order, and for each target every card is tried as the one
                // left out; the first three-card total that equals the target decides.
                for (int objetivo : ObjetivosJuego()) {
                    for (int prueba = 1; prueba <= 4 && encontrada == 0; ++prueba) {
                        int suma = 0;
                        for (int slot = 1; slot <= 4; ++slot)
                            if (slot != prueba) suma += puntos[slot];
                        if (suma == objetivo) encontrada = prueba;
                    }
                    if (encontrada != 0) break;
                }
                if (encontrada != 0) {
                    // The left-out card gets 4 and one card goes; the break skips the fallback
                    // below.
                    puntosDescarte[encontrada] += 4;
                    numDescartar[kJuego] = 1;
                    break;
                }
                int k = 0;
                // Fallback: start from the juego points, or the punto without juego, and discard
                // from the lowest Mus value upward. Stop once p ≥ 31 − 10k; for example, p 25
                // minus a card of 4 gives 21 ≥ 21, so one card goes. The subtraction uses
                // ValorMus, not juego points.
                int p = v.PuntosJuego != 0 ? v.PuntosJuego : v.Punto;
                for (int i = 0; i < 4; ++i) {
                    puntosDescarte[ascendente[i]] += 4 - i + bono;
                    ++k;
                    p -= valor[ascendente[i]];
                    if (p >= 31 - 10 * k) break;
                }
                numDescartar[kJuego] = k;
                break;
            }
            default:
                break;
        }
    }
    // The highest scores go; how many, the first lance says.
    std::array<int, 4> porPuntos{1, 2, 3, 4};
    std::stable_sort(porPuntos.begin(), porPuntos.end(),
                     [&](int a, int b) { return puntosDescarte[a] < puntosDescarte[b]; });
    // Only the first lance's count decides, clamped to 0..4. Since the sort is ascending, the last
    // `cuantas` slots go, and on equal scores the later slot is discarded.
    const int cuantas = std::clamp(numDescartar[lances.front()], 0, 4);
    for (int i = 4 - cuantas; i < 4; ++i) DescartesElegidos[porPuntos[i]] = true;
}

}  // namespace vdr::mus
