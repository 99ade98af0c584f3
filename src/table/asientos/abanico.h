#pragma once
// Room table/asientos, the seats: fans and seat areas, card flights, names, points plates,
// and the bubbles and notice with the view's events that write them.
//
// Hand fans and seat areas: where each card of a seat's fan lies, and the rectangles of a
// seat's chips, Mus stones and marker box.

namespace vdr {

// Every seat's card zone spans this many pixels along its fan, both ends included.
constexpr int kLargoZona = 250;
// A raised (marked) card stands this much nearer the centre of the table.
constexpr int kAlzaCarta = 20;
// The marker box of a seat (zone seat + 10).
constexpr int kLadoMarcador = 33;

// The corner of card k of a fan of n cards at the seat, into PosXCarta, PosYCarta; the
// seat's InicioAbanico and LargoAbanico follow the fan. The card's mark is read from the
// serie SerieActual.
void HallaPosicionCarta(int jugador, int k, int n);
// The seat's chip area (seat 0: the pot) into PosXZona, PosYZona, AnchoAux, AltoAux.
void CalculaZonaJugador(int jugador);
// Paints in table green a seat's chip area (0 the pot), its Mus stones area in Mus, or
// (seat + 10) its marker box, whose value is cleared too.
void BorraZonaJugador(int zona);

}  // namespace vdr
