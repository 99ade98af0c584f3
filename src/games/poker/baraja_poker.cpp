#include "games/poker/baraja_poker.h"

#include "app/estado.h"
#include "table/baraja.h"

namespace vdr {

void PreparaBarajaPoker(int cartasEnBaraja, int comodines) {
    CartasEnBaraja = static_cast<int16_t>(cartasEnBaraja);
    ComodinesEnJuego = static_cast<int16_t>(comodines + 1);
    JuegoActual = kPoker;
    PreparaBaraja();
}

}  // namespace vdr
