#pragma once
// The record of Mus in the registry of games.

#include "model/registro_juegos.h"

namespace vdr {

RegistroJuego RegistroMus();

// The rank of a card número for sorting a Mus hand: under "Mus a 8 Reyes" the Treses count
// as Reyes and the Doses as Ases.
int ValorOrdenMus(int numero);

}  // namespace vdr
