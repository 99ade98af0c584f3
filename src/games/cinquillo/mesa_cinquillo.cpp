// What the table reads of a hand of Cinquillo.

#include "games/cinquillo/cinquillo.h"
#include "games/trick/estado_bazas.h"

namespace vdr {

// The driver keeps the hand's winner where the trick games keep theirs.
int GanadorManoCinquillo() { return GanadorMano; }

}  // namespace vdr
