#pragma once
// Handing the table to a game: preparing the current game (continuing its saved match),
// starting a new match with the draw for the first player, the dispatch to each game's
// driver, and the session loop that starts what the person asked for once the match that
// was running has unwound.

#include <cstdint>
#include <functional>

namespace vdr {

// A game's match driver: runs a whole match and returns when it ends or is abandoned.
using DriverPartida = std::function<void()>;

// The driver of game `codigo` (51..59); an empty driver takes the game off the list. Only a
// game with a driver can be played: any other gets a message saying so and no match.
void RegistraDriver(int16_t codigo, DriverPartida driver);
bool DriverDisponible(int16_t codigo);

// Prepares the current game: reads its file, sets up its deck, pictures and piles, clears
// the table and, when the file holds an unfinished match, says so and continues it in the
// game's driver, returning when the driver returns.
void IniciaSesionJuego();
// Starts a new match of the current game and runs it in the game's driver.
void ComienzaPartida();
// Deals cards face up round the table until the first ace (the first jack of the French
// deck) and makes its seat the first player, the first bank in Siete y media. False when
// the match stopped meanwhile: then nothing is decided and nothing is said.
bool SorteaJugadorInicial();

// The session. Each request runs at once when no match is running; asked for while a match
// runs (from a handler inside one of its waits), it stops that match, which unwinds back to
// the session loop, and the loop then runs the request. Nothing of the stopped match is
// kept.
// Start-up: prepares the current game (the hook AlIniciarSesionJuego).
void SesionPreparaJuego();
// The toolbar's "Comenzar una partida", and the players or rules window closing after a
// change that needs a new match.
void PideComienzaPartida();
// The rules window has switched the current game (its old file already written).
void PideCambioJuego();
// A request waits for the running match to unwind.
bool PeticionPendiente();

}  // namespace vdr
