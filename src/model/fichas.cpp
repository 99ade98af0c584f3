/*
 * Converts between amounts and the six chip kinds priced in ValorFicha: totals a seat's piles,
 * breaks an amount into FichasDesglose, rebuilds a seat's piles from an amount, and gives the
 * stacking offset of a pile's n-th chip.
 */
#include "model/fichas.h"

#include <algorithm>
#include <stdexcept>

#include "core/puntos.h"
#include "model/estado_apuestas.h"

namespace vdr {

int16_t SumaFichas(int asiento) {
    int suma = 0;
    for (int k = 1; k <= 6; ++k) suma += Fichas[asiento][k] * ValorFicha[k];
    // The sum is taken in int so that an out-of-range total throws instead of wrapping in int16_t.
    if (suma > 32767 || suma < -32768) throw std::overflow_error("SumaFichas");
    return static_cast<int16_t>(suma);
}

void DesglosaFichas(int importe) {
    int resto = importe;
    for (int k = 6; k >= 1; --k) {
        // A negative remainder is rounded away from zero: -3 takes -2 twos, leaving +1 for one
        // single.
        const int cuenta = resto >= 0 ? resto / ValorFicha[k]
                                      : -((-resto + ValorFicha[k] - 1) / ValorFicha[k]);
        FichasDesglose[k] = static_cast<int16_t>(cuenta);
        resto -= cuenta * ValorFicha[k];
    }
}

void RehaceFichas(int asiento, int importe) {
    for (int k = 1; k <= 6; ++k) Fichas[asiento][k] = 0;
    // A negative amount leaves all piles empty.
    int resto = std::max(importe, 0);
    for (int k = 6; k >= 1; --k) {
        int cuenta = resto / ValorFicha[k];
        resto -= cuenta * ValorFicha[k];
        if (cuenta > 0) {
            int menores = 0;
            for (int j = 1; j < k; ++j) menores += ValorFicha[j];
            // One chip of kind k is given back whenever the rest could not cover one of each
            // smaller kind, so 50 becomes one 20, two 10s, one 5, two 2s and one 1.
            if (resto < menores) {
                --cuenta;
                resto += ValorFicha[k];
            }
        }
        Fichas[asiento][k] = static_cast<int16_t>(cuenta);
    }
    // Kind 1 takes whatever is left, so the piles always total the amount.
    Fichas[asiento][1] = static_cast<int16_t>(Fichas[asiento][1] + resto);
}

int16_t DesplazaFichaX(int asiento, int n) {
    // The offset grows by one every two chips, up to 5, leftward for seats 1 and 2.
    const int r = std::min(Redondea((n - 1) / 2.0), 5);
    return static_cast<int16_t>(asiento == 1 || asiento == 2 ? -r : r);
}

int16_t DesplazaFichaY(int asiento, int n) {
    return static_cast<int16_t>(std::clamp(Redondea(-(n - 1) / 2.0), -5, 5));
}

}  // namespace vdr
