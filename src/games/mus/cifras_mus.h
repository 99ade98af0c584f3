#pragma once
// The figures of the Mus statistics page for the seat in turn.

#include "model/cifras_estadisticas.h"

namespace vdr {

// Runs the decision for the seat in turn to learn how its hand stands in each lance against
// every possible hand, and gathers the hand's log of the mus and the discards, its lances
// and the pairs' stones. Every registered value the decision touches, and the random
// sequence, are put back afterwards: a look at the figures never changes a computer
// player's coming decision nor the rest of the match.
CifrasMus CifrasManoMus();

}  // namespace vdr
