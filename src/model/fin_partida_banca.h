#pragma once
// What the banking games share at the table: the blink of the seat about to bet and the end
// of a match played against a bank, which names no winner.

namespace vdr {

// Blinks the chips of JugadorActual, twice: the seat that is about to bet.
void ParpadeaJugador();

// Ends a match against the bank once the bank, or every other active player, is out of
// funds: says which, asks whether to add the match to the history and does so on Sí, clears
// the table and PartidaEnCurso. The driver returns right after it.
void FinPartidaBanca();

}  // namespace vdr
