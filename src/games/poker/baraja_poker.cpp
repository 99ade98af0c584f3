/*
 * Stores the Póker deck rule and the joker count (kept one above it), makes Póker the current
 * game, then prepares the deck.
 */
#include "games/poker/baraja_poker.h"

#include "model/estado_aplicacion.h"
#include "model/baraja.h"

namespace vdr {

void PreparaBarajaPoker(int cartasEnBaraja, int comodines) {
    CartasEnBaraja = static_cast<int16_t>(cartasEnBaraja);
    ComodinesEnJuego = static_cast<int16_t>(comodines + 1);
    JuegoActual = kPoker;
    PreparaBaraja();
}

}  // namespace vdr
