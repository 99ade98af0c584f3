#pragma once
// Brisca: the computer player (and the tutor's advice).

namespace vdr {

// Chooses the card of JugadorActual into PosCartaElegida and leaves every card of the hand
// ranked in JugadasPosibles (lowest score first).
void DecideJugadaBrisca();

}  // namespace vdr
