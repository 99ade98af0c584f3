#pragma once
// The stones of Mus on the table: each team's loose stones and amarracos beside their seats
// and the pile in the centre.

namespace vdr {

// Redraws the stones of the entry of Piedras that lies beside seat `asiento` (1..4).
void DibujaPiedras(int asiento);
// Redraws the centre pile (at most its first 25 stones).
void DibujaPiedrasMesa();
// Both: every seat's stones and the centre.
void DibujaTodasLasPiedras();

}  // namespace vdr
