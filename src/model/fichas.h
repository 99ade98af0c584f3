#pragma once
// The money model: chip piles per seat.

#include <cstdint>

namespace vdr {

// The funds of a seat (0: the pot).
int16_t SumaFichas(int asiento);
// The plain greedy change of an amount, into FichasDesglose.
void DesglosaFichas(int importe);
// Sets the seat's piles to the spread form of the amount: a chip of every smaller kind as
// long as the amount allows it, so small stakes never need change.
void RehaceFichas(int asiento, int importe);
// Pixel offset of the n-th chip of a pile of the seat.
int16_t DesplazaFichaX(int asiento, int n);
int16_t DesplazaFichaY(int asiento, int n);

}  // namespace vdr
