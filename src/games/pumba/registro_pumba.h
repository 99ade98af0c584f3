#pragma once
// The record of Pumba in the registry of games.

#include "model/registro_juegos.h"

namespace vdr {

RegistroJuego RegistroPumba();

// The winner of the hand just played out.
int GanadorManoPumba();

}  // namespace vdr
