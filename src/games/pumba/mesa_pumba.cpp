// What the table reads of a hand of Pumba.

#include "games/pumba/registro_pumba.h"
#include "model/estado_jugadas.h"

namespace vdr {

// The hand's winner is kept where the trick games keep theirs.
int GanadorManoPumba() { return GanadorMano; }

}  // namespace vdr
