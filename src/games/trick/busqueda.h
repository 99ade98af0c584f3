#pragma once
// The end-of-hand search of Brisca and Tute: every way the rest of the hand (or, while the
// stock lasts, the current trick) can be played with all cards open, tallied per card of
// the current trick; and the choice of a card from those tallies.

#include <cstdint>

#include "core/reinicio.h"

namespace vdr {

struct EstadoBusqueda {
    // Indexed by the hand slots (1..12) played at positions 1..4 of the current trick, 0 for
    // the positions after the one an entry belongs to.
    int32_t TablaBusqueda1[13][13][13][13]{};  // endings won by the position's side
    int32_t TablaBusqueda2[13][13][13][13]{};  // points its side took in them
    int16_t PosCartaBusqueda = 0;

    bool operator==(const EstadoBusqueda&) const = default;
};

inline EstadoBusqueda estadoBusqueda;
inline const bool estadoBusquedaRegistrado = RegistraEstado(estadoBusqueda);

inline auto& TablaBusqueda1 = estadoBusqueda.TablaBusqueda1;
inline auto& TablaBusqueda2 = estadoBusqueda.TablaBusqueda2;
inline auto& PosCartaBusqueda = estadoBusqueda.PosCartaBusqueda;

// Fills the two tables for the trick about to start. Changes nothing else.
void CalculaFinalBazas();
// Proposes in PosCartaBusqueda the card of JugadorActual that the tables favour, when the
// seat's level lets it listen to them.
void EligeCartaPorBusqueda();

}  // namespace vdr
