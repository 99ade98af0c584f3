#pragma once
// The common start of a hand of Tute, Brisca, Cinquillo, Mus, Chinchón and Pumba.

namespace vdr {

// Counts the hand, clears the table and the hand's state, finds who takes part, moves the
// first player on (or lets the person choose it after the deal), deals and lays the
// game's opening card. In Chinchón and Pumba, with fewer than two players left below
// "Límite de la partida", ends the match instead: PartidaEnCurso and ManoEnCurso false,
// nothing dealt. Otherwise returns with ManoEnCurso true.
void IniciaMano();

}  // namespace vdr
