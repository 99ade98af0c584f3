#pragma once
// Cinquillo: the legal cards and the computer player's choice.

namespace vdr {

// Lists the legal cards of JugadorActual in JugadasPosibles (best first; none means the seat
// passes) and chooses one into PosCartaElegida.
void DecideJugadaCinquillo();

// Points a card left in a loser's hand costs: 6 at the five, one less per step away.
int PuntosNegativosCinquillo(int numero);

}  // namespace vdr
