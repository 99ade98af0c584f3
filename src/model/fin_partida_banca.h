#pragma once
// The end of a match of a banking game that names no winner, and the blink of the chips of
// the seat about to bet.

namespace vdr {

// The bank, or every player, has run out of money: says which, asks whether to add the match
// to the history and does so on Sí, clears the table and PartidaEnCurso. The driver returns
// right after it.
void FinPartidaBanca();

// Draws the eye to JugadorActual, about to bet: its chips blink twice.
void ParpadeaJugador();

}  // namespace vdr
