#pragma once
// The record of Siete y media in the registry of games.

#include "model/registro_juegos.h"

namespace vdr {

RegistroJuego RegistroSieteYMedia();

}  // namespace vdr
