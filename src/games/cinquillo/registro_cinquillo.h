#pragma once
// The record of Cinquillo in the registry of games.

#include "model/registro_juegos.h"

namespace vdr {

RegistroJuego RegistroCinquillo();

}  // namespace vdr
