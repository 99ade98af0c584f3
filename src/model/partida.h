#pragma once
// Handing the table to a game: starting a new match with the draw for the first player and
// the dispatch to each game's driver.

#include <cstdint>
#include <functional>

namespace vdr {

// A game's match driver: runs a whole match and returns when it ends or is abandoned.
using DriverPartida = std::function<void()>;

// The driver of game `codigo` (51..59); an empty driver takes the game off the list. Only a
// game with a driver can be played: any other gets a message saying so and no match.
void RegistraDriver(int16_t codigo, DriverPartida driver);
bool DriverDisponible(int16_t codigo);
// Every game of the registry that has a driver becomes playable.
void RegistraDriversJuegos();

// Runs the current game's driver (it must be available).
void JuegaPartida();
// Tells the person that the current game cannot be played yet.
void AvisaJuegoNoDisponible();

// Starts a new match of the current game and runs it in the game's driver.
void ComienzaPartida();
// Deals cards face up round the table until the first ace (the first jack of the French
// deck) and makes its seat the first player, the first bank in Siete y media. False when
// the match stopped meanwhile: then nothing is decided and nothing is said.
bool SorteaJugadorInicial();

}  // namespace vdr
