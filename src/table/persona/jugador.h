#pragma once
// Seat drawing: the general refresh of one seat (its hand, bubble, stake and, for the seat
// in turn, its action buttons).

#include "table/persona/pulsadores.h"

namespace vdr {

// The blink of a bubble: shown after this pause, then erased after the next.
constexpr int kPausaBocadilloApagado = 150;
constexpr int kPausaBocadilloEncendido = 600;

// Redraws the seat: its hand of the serie SerieActual fanned in its card zone, its bubble,
// the stake of the banking games on its bet spot, and, for the seat in turn, the action
// buttons that apply to the game and phase. Refreshes the table window.
void DibujaJugador(int jugador);

}  // namespace vdr
