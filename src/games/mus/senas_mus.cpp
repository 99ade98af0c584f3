#include "games/mus/senas_mus.h"

namespace vdr {

void SenasMus() {}

bool HaVistoSena(int jugador, int codigo, int deJugador) {
    if (jugador < 1 || jugador > 4 || deJugador < 1 || deJugador > 4) return false;
    for (int k = 1; k <= 4; ++k) {
        if (Senas[jugador].Vistas[deJugador][k] == codigo) return true;
    }
    return false;
}

}  // namespace vdr
