#pragma once
// What the pages of the banking games share: the players who have had their turn so far in
// the hand.

#include <vector>

namespace vdr {

// The seats in playing order from the one after the bank up to the seat in turn: the bank
// comes last, and only when it is in turn. Should the seat in turn be out of play, the walk
// stops after one round.
std::vector<int> AsientosHastaElTurno();

}  // namespace vdr
