#pragma once
// Shared state of a hand of Chinchón: the cards the seat in turn may lay off after a close,
// and the result of the meld evaluation.

#include <cstdint>

#include "core/reinicio.h"

namespace vdr {

// The meld evaluation holds up to 25 cards.
constexpr int kMaxCartasJugada = 25;
constexpr int kMaxCartasACombinar = 7;

struct EstadoChinchon {
    // The cards the seat in turn may lay off after a close (card codes).
    int16_t CartasACombinar[kMaxCartasACombinar + 1]{};
    int16_t NumCartasACombinar = 0;
    // The meld evaluation: card codes of the melded cards, meld by meld, then from
    // CartasEnEscaleras + CartasEnGrupos + 1 on the leftovers; the joker's stand-in.
    int16_t CartasEnJugada[kMaxCartasJugada + 1]{};
    int16_t CartasEnEscaleras = 0;
    int16_t CartasEnGrupos = 0;
    int16_t ComodinVale = 0;
};

inline EstadoChinchon estadoChinchon;
inline const bool estadoChinchonRegistrado = RegistraEstado(estadoChinchon);

inline auto& CartasACombinar = estadoChinchon.CartasACombinar;
inline auto& NumCartasACombinar = estadoChinchon.NumCartasACombinar;
inline auto& CartasEnJugada = estadoChinchon.CartasEnJugada;
inline auto& CartasEnEscaleras = estadoChinchon.CartasEnEscaleras;
inline auto& CartasEnGrupos = estadoChinchon.CartasEnGrupos;
inline auto& ComodinVale = estadoChinchon.ComodinVale;

}  // namespace vdr
