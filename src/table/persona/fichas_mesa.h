#pragma once
// The chips on the table: each seat's and the pot's piles with their money, and the flight
// of one chip (or a Mus stone) across the table.

namespace vdr {

// A chip flight's step along its longer axis, in pixels per frame.
constexpr int kPasoVueloFicha = 30;

// Erases the seat's (0: the pot's) chip zone and, unless the game hides its chips now,
// draws its piles, the largest kind first, each chip a little up and aside from the one
// below, and its money beside it. Does not refresh.
void DibujaFichasJugador(int jugador);

// The place of the n-th chip of the seat's pile of kind `ficha` (the top of a pile of n).
int XPilaFichas(int jugador, int ficha, int n);
int YPilaFichas(int jugador, int ficha, int n);

// Flies chip sprite `ficha` (1..6, or 7 the Mus stone) from (x0, y0) to (x1, y1) in the
// orientation given, restoring the table under it at every frame; `fichaOrigen` (0: none)
// is first drawn at the start, in the orientation of seat `asientoOrigen`, as the chip left
// showing where this one takes off. The sprite stays drawn at the target, and the chip's
// sound plays as it lands. Always ends on the target.
void MueveFicha(int ficha, float x0, float y0, int x1, int y1, int orientacion, int fichaOrigen,
                int asientoOrigen);

}  // namespace vdr
