#pragma once
// Around a turn: the signal of the seat in turn, a card blinked, the hands turned up, the
// legality of the card under the mouse.

#include <cstdint>

#include "model/apuestas.h"

namespace vdr {

// Wipes and redraws the zone of the seat in turn twice, without its bubble 1.
void SenalaTurno();
// Raises and lowers the card in `posicion` of the seat (serie SerieActual) `veces` times,
// with a sound; the card ends in line.
void ParpadeaCarta(int jugador, int posicion, int veces);
// Turns up the cards of serie `mano` of the seat, or of seats 1..4 for 0; in Chinchón after
// a close a seat whose cards are hidden shows only its melded cards. Leaves SerieActual
// at `mano`.
void DescubreCartas(int jugador, int mano);
// Whether the seat in turn may play the card in slot PosCartaBajoRaton.
bool CartaPermitida();

}  // namespace vdr
