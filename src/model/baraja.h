#pragma once
// The deck of the current game under its rules: which deck, which números, how many decks
// and jokers, how the cards are dealt, their values, strength order and names.

namespace vdr {

// Sets up the deck of JuegoActual. For Póker it then builds the hand tables and for Mus the
// table of all hands; then it tells the view, which scatters the Mus stones and loads the
// deck picture. Touches neither the stock nor the hands.
void PreparaBaraja();

}  // namespace vdr
