/*
 * Walks the playing order from the seat after the bank, collecting seats until it reaches the seat
 * in turn, an out-of-range seat or a seat already listed.
 */
#include "statistics/estadis_banca.h"

#include <algorithm>

#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/turno.h"

namespace vdr {

std::vector<int> AsientosHastaElTurno() {
    std::vector<int> asientos;
    int16_t asiento = JugadorBanca;
    if (asiento < 1 || asiento > 4) return asientos;
    while (asientos.size() < 4) {
        AvanzaJugador(asiento);
        // A seat already listed means the walk came back round without reaching the seat in turn.
        if (asiento < 1 || asiento > 4 ||
            std::find(asientos.begin(), asientos.end(), asiento) != asientos.end())
            break;
        asientos.push_back(asiento);
        if (asiento == JugadorActual) break;
    }
    return asientos;
}

}  // namespace vdr
