#pragma once
// The records of Tute and Brisca in the registry of games.

#include "model/registro_juegos.h"

namespace vdr {

RegistroJuego RegistroTute();
RegistroJuego RegistroBrisca();

}  // namespace vdr
