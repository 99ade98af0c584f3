#pragma once
// The record of Póker in the registry of games.

#include "model/registro_juegos.h"

namespace vdr {

RegistroJuego RegistroPoker();

// Puts the seat's hand (serie SerieActual) in the order of its best combination: the cards
// of the combination first, one card per número otherwise.
void OrdenaManoPoker(int jugador);

}  // namespace vdr
