#pragma once
// Sorting a seat's hand into the order that suits the current game.

#include <string>
#include <vector>

namespace vdr {

// The sort key of the card in `slot` of the seat's hand (serie SerieActual) for the games
// that sort by key: the game's own key, else palo then número; empty for an empty slot.
std::string ClaveOrden(int jugador, int slot);

// Puts the cards of the seat's hand (serie SerieActual) in the order of the list of slots,
// the listed ones first; a game's own sort gives its order through it.
void Reconstruye(int jugador, std::vector<int> posiciones);

// Puts the seat's hand (serie SerieActual) in the game's order, occupied slots first, and
// redraws the seat: by the game's own order where it has one (Póker by its best
// combination, Chinchón melds first), else by ClaveOrden.
void OrdenaCartas(int jugador);

}  // namespace vdr
