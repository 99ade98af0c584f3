#pragma once
// The record of Pumba in the registry of games.

#include "model/registro_juegos.h"

namespace vdr {

RegistroJuego RegistroPumba();

}  // namespace vdr
