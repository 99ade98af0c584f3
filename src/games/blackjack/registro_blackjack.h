#pragma once
// The record of Black Jack in the registry of games.

#include "model/registro_juegos.h"

namespace vdr {

RegistroJuego RegistroBlackJack();

}  // namespace vdr
