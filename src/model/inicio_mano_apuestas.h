#pragma once
// The common start of a hand of Póker, Black Jack and Siete y media.

namespace vdr {

// Counts the hand, clears the table and the hand's state, keeps the money as the hand found
// it (what a save rolls back to), finds who takes part, chooses the first player (and the
// bank), lays Póker's ante and deals (Black Jack deals after the bets). A manual deal left
// unfinished starts the hand again without counting it, keeping its money or laying the ante
// twice. Returns with ManoEnCurso true and FaseJuego 1, or 2 in Póker.
void IniciaManoApuestas();

// Póker's ante: from the first player round the table, "Apuesta de salida" or what the seat
// has when it is less; a seat without money lays nothing.
void CobraApuestaSalida();

}  // namespace vdr
