#pragma once
// Playing a card from a hand to the table, as every shedding and trick game shows it: the
// card is turned up and raised, taken out of the hand, and flown to its place.

namespace vdr {

struct CartaJugada {
    int palo = 0;
    int numero = 0;
};

// Shows the card in `slot` of the seat's hand (serie 1) face up and raised, then takes it
// out of the hand, closing the gap. Returns the card.
CartaJugada SacaCartaDeMano(int jugador, int slot);

// Flies the card just taken from `slot` from its old place in the seat's fan to (x, y),
// where it lands upright and face up.
void VuelaCartaJugada(int jugador, int slot, CartaJugada carta, int x, int y);

}  // namespace vdr
