// What the table reads of a hand of Cinquillo.

#include "games/cinquillo/cinquillo.h"
#include "model/estado_jugadas.h"

namespace vdr {

// The driver keeps the hand's winner where the trick games keep theirs.
int GanadorManoCinquillo() { return GanadorMano; }

}  // namespace vdr
