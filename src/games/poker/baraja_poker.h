#pragma once
// The Póker deck: the constants of the deck rule and jokers, then the categories and the
// tables of counts.

namespace vdr {

// Sets up the French deck for "Cartas en la baraja" (1 complete, 2..6 from the 3 up to
// from the 7) and 0..2 jokers, as the deck set-up does for Póker.
void PreparaBarajaPoker(int cartasEnBaraja, int comodines);

}  // namespace vdr
