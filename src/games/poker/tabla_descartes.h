#pragma once
// The lines of the draw-table file: for each kept combination and variant that occurs in
// a deck, how every possible draw ends.

#include <string>
#include <vector>

namespace vdr {

// The 90-digit lines of one deck ("Cartas en la baraja" 1..6) with 0..2 jokers, ordered by
// category code and variant. For each (code, variant) the first hand of the deck, in the
// order of its cards, that holds it (as its best category when it is a made one) is the
// example: its combination is kept, every draw of the missing cards from the rest of the
// deck is classified, and the draws are tallied by their best category.
std::vector<std::string> LineasDescartes(int cartasEnBaraja, int comodines);

// The lines of all eighteen decks, in the order of the frequency table.
std::vector<std::string> TodasLasLineasDescartes();

}  // namespace vdr
