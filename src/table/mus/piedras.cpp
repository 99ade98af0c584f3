/*
 * Draws the Mus stones on the table. A seat's stones go in a row beside it, and the centre pile
 * sits at fixed spots. Each draw first clears its area, then draws from the current counts in
 * Piedras, then refreshes the table.
 */
#include "table/mus/piedras.h"

#include <algorithm>

#include "model/estado_piedras.h"
#include "table/dibujo/sprites.h"
#include "table/asientos/abanico.h"
#include "table/marco/estado_disposicion.h"
#include "table/asientos/tantos.h"
#include "platform/ventana.h"
#include "table/marco/ventana_mesa.h"

namespace vdr {

namespace {

constexpr int kPiedra = 7;
// The stones of the centre lie within this box from the centre's corner.
constexpr int kAnchoCentro = 77;
constexpr int kAltoCentro = 141;

}  // namespace

void DibujaPiedras(int asiento) {
    if (asiento < 1 || asiento > 4) return;
    BorraZonaJugador(asiento);
    const int n = Piedras[asiento];
    if (n >= 1) {
        // The stones share 108 pixels along the seat's line. With 3 stones paso is 108/4 = 27, so
        // they land at 27, 54 and 81 from the start. From 108 stones on, paso is 0 and they pile
        // up.
        const int paso = 108 / (n + 1);
        const int x0 = PosX[asiento + kElementoPiedras][1];
        const int y0 = PosY[asiento + kElementoPiedras][1];
        for (int i = 1; i <= n; ++i) {
            // The stones zig-zag across the line; beyond the tenth they lie on it.
            const int s = (i % 2 == 1 && i <= 9) ? 8 : 0;
            // Seats 1 and 3 spread their stones along x; the other seats spread them along y, with
            // the zig-zag going across.
            if (asiento == 1 || asiento == 3) {
                DibujaFicha(x0 + i * paso, y0 + s, kPiedra, 1);
            } else {
                DibujaFicha(x0 + s, y0 + i * paso, kPiedra, 1);
            }
        }
    }
    Mesa().Refresca();
}

void DibujaPiedrasMesa() {
    Superficie& mesa = Mesa().Fondo();
    BorraRectangulo(mesa, PosX[0][5], PosY[0][5] - 5, kAnchoCentro, kAltoCentro);
    // Only kPiedrasCentro positions exist, so a bigger pile draws just that many.
    const int n = std::min<int>(Piedras[0], kPiedrasCentro);
    for (int i = 1; i <= n; ++i) DibujaFicha(PosicionPiedrasCentro[i].X, PosicionPiedrasCentro[i].Y, kPiedra, 1);
    Mesa().Refresca();
}

void DibujaTodasLasPiedras() {
    for (int s = 1; s <= 4; ++s)
        if (Piedras[s] > 0) DibujaPiedras(s);
    DibujaPiedrasMesa();
}

}  // namespace vdr
