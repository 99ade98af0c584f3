#pragma once
// The record of Chinchón in the registry of games.

#include "model/registro_juegos.h"

namespace vdr {

RegistroJuego RegistroChinchon();

}  // namespace vdr
