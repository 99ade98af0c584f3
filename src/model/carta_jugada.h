#pragma once
// Playing a card from a hand to the table, as every shedding and trick game does it: the
// card is turned up and raised, then taken out of the hand.

namespace vdr {

struct CartaJugada {
    int palo = 0;
    int numero = 0;
};

// Shows the card in `slot` of the seat's hand (serie 1) face up and raised, then takes it
// out of the hand, closing the gap. Returns the card.
CartaJugada SacaCartaDeMano(int jugador, int slot);

}  // namespace vdr
