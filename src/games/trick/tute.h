#pragma once
// Tute: cantes, the Tute, and the computer player (which also lists the legal cards).

namespace vdr {

// Examines a seat's hand for a Tute (FiguraTute) and for singable pairs (CantePosible,
// HayCante).
void DetectaTuteYCantes(int jugador);

// The suit the seat sings now: the one of which it holds the fewest cards (the trump suit
// among equals, else the lowest); 0 when it can sing none. Call after DetectaTuteYCantes.
int PaloACantar(int jugador);

// Ranks the hand of JugadorActual, lists in JugadasPosibles the cards the duties of play
// allow (ranked, best to play first) and chooses one into PosCartaElegida.
void DecideJugadaTute();

}  // namespace vdr
