#pragma once
// The meld evaluation of a hand (Chinchón): what the sorting of a hand and the table read of
// the melds a seat holds.

#include <cstdint>

#include "core/reinicio.h"

namespace vdr {

// The Chinchón evaluation holds up to 25 cards.
constexpr int kMaxCartasJugada = 25;
constexpr int kMaxCartasACombinar = 7;

struct EstadoCombinaciones {
    // Chinchón: the cards the seat in turn may lay off after a close (card codes).
    int16_t CartasACombinar[kMaxCartasACombinar + 1]{};
    int16_t NumCartasACombinar = 0;
    // Chinchón meld evaluation: card codes of the melded cards, meld by meld, then from
    // CartasEnEscaleras + CartasEnGrupos + 1 on the leftovers; the joker's stand-in.
    int16_t CartasEnJugada[kMaxCartasJugada + 1]{};
    int16_t CartasEnEscaleras = 0;
    int16_t CartasEnGrupos = 0;
    int16_t ComodinVale = 0;
};

inline EstadoCombinaciones estadoCombinaciones;
inline const bool estadoCombinacionesRegistrado = RegistraEstado(estadoCombinaciones);

inline auto& CartasACombinar = estadoCombinaciones.CartasACombinar;
inline auto& NumCartasACombinar = estadoCombinaciones.NumCartasACombinar;
inline auto& CartasEnJugada = estadoCombinaciones.CartasEnJugada;
inline auto& CartasEnEscaleras = estadoCombinaciones.CartasEnEscaleras;
inline auto& CartasEnGrupos = estadoCombinaciones.CartasEnGrupos;
inline auto& ComodinVale = estadoCombinaciones.ComodinVale;

}  // namespace vdr
