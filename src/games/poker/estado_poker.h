#pragma once
// Shared state of Póker: the classification of every seat's hand, the last combination
// order, and the betting values the opening law reads.

#include <cstdint>

#include "core/reinicio.h"
#include "model/estado_apuestas.h"  // ApuestaMayor

namespace vdr {

struct EstadoPoker {
    // [seat 0..4][category 0..17][field 0..8]
    int16_t ClasificacionJugadas[5][18][9]{};
    int16_t MejorJugada[5]{};
    // [position 0..5][attribute 0..2]: 1 palo, 2 número.
    int16_t CartasOrdenadas[6][3]{};
    int16_t NumCartasJugada = 0;
    // The número named by the last description of a straight.
    int16_t NumeroAux = 0;
    // The first seat that could open under the opening law (0: none).
    int16_t JugadorAbre = 0;
};

inline EstadoPoker estadoPoker;
inline const bool estadoPokerRegistrado = RegistraEstado(estadoPoker);

inline auto& ClasificacionJugadas = estadoPoker.ClasificacionJugadas;
inline auto& MejorJugada = estadoPoker.MejorJugada;
inline auto& CartasOrdenadas = estadoPoker.CartasOrdenadas;
inline auto& NumCartasJugada = estadoPoker.NumCartasJugada;
inline auto& NumeroAux = estadoPoker.NumeroAux;
inline auto& JugadorAbre = estadoPoker.JugadorAbre;

}  // namespace vdr
