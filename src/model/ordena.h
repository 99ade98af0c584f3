#pragma once
// Sorting a seat's hand into the order that suits the current game.

#include <string>

namespace vdr {

// The sort key of the card in `slot` of the seat's hand (serie SerieActual) for the games
// that sort by key (all but Póker and Chinchón); empty for an empty slot.
std::string ClaveOrden(int jugador, int slot);

// Puts the seat's hand (serie SerieActual) in the game's order, occupied slots first, and
// redraws the seat: Póker by its best combination, Chinchón melds first as the meld
// evaluation lists them, every other game by ClaveOrden.
void OrdenaCartas(int jugador);

}  // namespace vdr
