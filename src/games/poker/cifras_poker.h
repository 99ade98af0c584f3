#pragma once
// The figures of the Póker statistics page for the seat in turn.

#include "model/cifras_estadisticas.h"

namespace vdr {

// The deck's count of hands and, when the seat in turn holds five cards, every category
// its hand satisfies with the cards that form it, its order number and the draw table's
// line for keeping it. Worked out on a copy of the hand: the seat's classification, the
// last ordered hand and every other value of the match stay as they were.
CifrasPoker CifrasManoPoker();

}  // namespace vdr
