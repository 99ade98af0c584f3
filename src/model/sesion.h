#pragma once
// The session: preparing the current game (continuing its saved match) and the loop that
// starts what the person asked for once the match that was running has unwound.

#include <optional>

#include "model/configuracion.h"

namespace vdr {

// Prepares the current game: reads its file, sets up its deck, pictures and piles, clears
// the table and, when the file holds an unfinished match, says so and continues it in the
// game's driver, returning when the driver returns.
void IniciaSesionJuego();

// Writes the current game's file with its unfinished match as it stood when its hand began
// (chips, stakes and stones put back), when memory holds that game: the one last prepared.
// Otherwise (the rules window has switched to a game whose file is not read yet) the file is
// left as it is, and nothing is returned.
std::optional<Guardado> GuardaJuegoPreparado();

// Each request runs at once when no match is running; asked for while a match runs (from a
// handler inside one of its waits), it stops that match, which unwinds back to the session
// loop, and the loop then runs the request. Nothing of the stopped match is kept.
// Start-up: prepares the current game.
void SesionPreparaJuego();
// The toolbar's "Comenzar una partida", and the players or rules window closing after a
// change that needs a new match.
void PideComienzaPartida();
// The rules window has switched the current game (its old file already written).
void PideCambioJuego();
// A request waits for the running match to unwind.
bool PeticionPendiente();

}  // namespace vdr
