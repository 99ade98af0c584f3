#pragma once
// The records of Tute and Brisca in the registry of games.

#include "model/registro_juegos.h"

namespace vdr {

RegistroJuego RegistroTute();
RegistroJuego RegistroBrisca();

// The winner of the hand just played out; the games that play their hands out share it.
int GanadorDeLaManoJugada();

}  // namespace vdr
