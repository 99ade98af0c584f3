#pragma once
// Cinquillo: the legal cards, the computer player's choice and the match driver.

namespace vdr {

// Lists the legal cards of JugadorActual in JugadasPosibles (best first; none means the seat
// passes) and chooses one into PosCartaElegida.
void DecideJugadaCinquillo();

// Points a card left in a loser's hand costs: 6 at the five, one less per step away.
int PuntosNegativosCinquillo(int numero);

// Plays a whole match of Cinquillo at the table.
void PartidaCinquillo();

}  // namespace vdr
