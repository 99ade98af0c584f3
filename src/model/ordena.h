#pragma once
// Sorting a seat's hand into the order that suits the current game.

#include <string>

namespace vdr {

// The sort key of the card in `slot` of the seat's hand (serie SerieActual) for the games
// that sort by key: the game's own key, else palo then número; empty for an empty slot.
std::string ClaveOrden(int jugador, int slot);

// Puts the seat's hand (serie SerieActual) in the game's order, occupied slots first, and
// redraws the seat: by the game's own order where it has one (Póker by its best
// combination, Chinchón melds first), else by ClaveOrden.
void OrdenaCartas(int jugador);

}  // namespace vdr
