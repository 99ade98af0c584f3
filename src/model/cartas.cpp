/*
 * Works on the shared hand arrays and the deck set-up (CartasPorPalo, AltoFilaRejilla), so codes
 * and grid cells follow the deck PreparaBaraja last settled. Search results go to PosCartaBuscada
 * and split codes to the grid globals rather than being returned. Seat 9 stands for the discard
 * pile, and counts are cut to the arrays' bounds before any loop reads them.
 */
#include "model/cartas.h"

#include <algorithm>

#include "model/estado_mesa.h"
#include "model/vista.h"

namespace vdr {

namespace {

// Columns of the manual-deal grid are this many pixels apart.
constexpr int kAnchoColumnaRejilla = 29;

// Accepts seat 0 as well as 1..4.
bool SeatValido(int jugador) { return jugador >= 0 && jugador <= 4; }

}  // namespace

int16_t CodigoCarta(int palo, int numero) {
    if (palo == 0 || numero == 0) return 0;
    // A joker's número 91 or 92 counts as 1 or 2: with CartasPorPalo 12, palo 5 and número 91 give
    // 4 × 12 + 1 = 49.
    if (numero > 90) numero -= 90;
    return static_cast<int16_t>((palo - 1) * CartasPorPalo + numero);
}

void DescomponeCarta(int codigo) {
    // Before any deck set-up there is no divisor: give nothing rather than divide by zero.
    if (CartasPorPalo <= 0) return;
    // With CartasPorPalo 12, code 14 gives palo 2 and número 2, and code 49 gives palo 5 and
    // número 1, a joker; that card's cell lies one column right and four rows, each
    // AltoFilaRejilla + 2 high, below the grid's origin.
    const int palo = (codigo - 1) / CartasPorPalo + 1;
    const int numero = codigo - (palo - 1) * CartasPorPalo;
    FilaRejilla = PaloCarta = static_cast<int16_t>(palo);
    ColumnaRejilla = NumeroCarta = static_cast<int16_t>(numero);
    PosXOrigen = static_cast<int16_t>(PosXRejilla + (numero - 1) * kAnchoColumnaRejilla);
    PosYOrigen = static_cast<int16_t>(PosYRejilla + (palo - 1) * (AltoFilaRejilla + 2));
}

std::string NombrePalo(int palo) {
    static const char* const kNombres[] = {"Oros", "Copas", "Espadas", "Bastos"};
    if (palo < 1 || palo > 4) return {};
    return kNombres[palo - 1];
}

std::string LetraNumero(int numero) {
    static const char* const kLetras[] = {"A", "2", "3", "4", "5", "6",
                                          "7", "8", "9", "J", "Q", "K"};
    if (numero < 1 || numero > 12) return " ";
    return kLetras[numero - 1];
}

bool BuscaCarta(int jugador, int palo, int numero) {
    PosCartaBuscada = 0;
    if (jugador == kJugadorDescartes) {
        // The count is cut to kMaxSlots so the loop never reads beyond the pile's slots.
        const int n = std::min<int>(NumDescartes, kMaxSlots);
        for (int i = 1; i <= n; ++i) {
            if (Descartes[i][1] == palo && Descartes[i][2] == numero) {
                PosCartaBuscada = static_cast<int16_t>(i);
                return true;
            }
        }
        return false;
    }
    if (jugador < 1 || jugador > 4) return false;
    const auto& mano = Cartas[jugador][SerieActual];
    const int n = std::min<int>(NumCartas[jugador][SerieActual], kMaxSlots);
    for (int slot = 1; slot <= n; ++slot) {
        if (mano[slot][AtrPalo] == palo && mano[slot][AtrNumero] == numero) {
            PosCartaBuscada = static_cast<int16_t>(slot);
            return true;
        }
    }
    return false;
}

void CompactaMano(int jugador) {
    if (!SeatValido(jugador)) return;
    // Slots 1..ultimo − 1 are scanned; a dragged card adds one slot, so with MaxCartasMano 5 the
    // scan covers slots 1..5 while dragging and 1..4 otherwise.
    const int ultimo = std::clamp(MaxCartasMano + (ArrastrandoCarta ? 1 : 0), 0, kMaxSlots);
    auto& mano = Cartas[jugador][SerieActual];
    for (int i = 1; i < ultimo; ++i) {
        if (mano[i][AtrPalo] != 0) continue;
        // k stops at the next filled slot, or at ultimo when none is left, and that slot's
        // attributes move down into slot i and are cleared.
        int k = i + 1;
        while (k < ultimo && mano[k][AtrPalo] == 0) ++k;
        for (int a = AtrPalo; a <= AtrTapada; ++a) {
            mano[i][a] = mano[k][a];
            mano[k][a] = 0;
        }
    }
    // While a card is dragged the view is not told, and the seat is not redrawn.
    if (!ArrastrandoCarta) Vista().JugadorCambiado(jugador);
}

int64_t Combinaciones(int n, int k) {
    if (k <= 0) return 1;
    if (k > n) return 0;
    // C(n, k) equals C(n, n − k), so the smaller k takes fewer steps: C(40, 4) runs through 40,
    // 780, 9880 and 91390.
    k = std::min(k, n - k);
    int64_t r = 1;
    // Each step leaves C(n, i + 1), so the division is exact.
    for (int i = 0; i < k; ++i) r = r * (n - i) / (i + 1);
    return r;
}

bool EstaEntreJugadasPosibles(int slot) {
    // The count is held to 0..55, and column 2 of each listed play is compared with the slot.
    const int n = std::clamp<int>(NumJugadasPosibles, 0, 55);
    for (int k = 1; k <= n; ++k) {
        if (JugadasPosibles[k][2] == slot) return true;
    }
    return false;
}

}  // namespace vdr
