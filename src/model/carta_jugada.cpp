/*
 * Moves one card from a seat's first serie to the table, telling the view first.
 */
#include "model/carta_jugada.h"

#include "model/cartas.h"
#include "model/estado_mesa.h"
#include "model/vista.h"

namespace vdr {

CartaJugada SacaCartaDeMano(int jugador, int slot) {
    // The view hears before the slot is cleared, so the card is still there to raise.
    Vista().CartaLevantada(jugador, slot);
    auto& carta = Cartas[jugador][1][slot];
    const CartaJugada jugada{carta[AtrPalo], carta[AtrNumero]};
    NumCartas[jugador][1] = static_cast<int16_t>(NumCartas[jugador][1] - 1);
    for (int atr = 1; atr <= 4; ++atr) carta[atr] = 0;
    CompactaMano(jugador);
    return jugada;
}

}  // namespace vdr
