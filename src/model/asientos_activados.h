#pragma once
// The seats switched on and off ("Estado del jugador"): which of them a game lets be
// switched, and what a new set of seats switched on means for the players of a match. The
// players window and the match tool both switch seats through these rules.

#include <cstdint>

namespace vdr {

// The fewest seats switched on that a match is played with.
constexpr int kMinimoAsientosActivados = 2;

// Whether a seat of a game can be switched on or off, and if not, why.
enum class CambioDeAsiento : int8_t {
    Permitido,     // it can
    EsLaBanca,     // it is the game's bank, always at the table
    JueganCuatro,  // the game is played by four players
    SoloParejas,   // the game is played only in pairs
};

// Seat `asiento` (1..4) of game `juego`, in the players window.
CambioDeAsiento PuedeCambiarseElAsiento(int juego, int asiento);

// How many seats are switched on.
int AsientosActivados();

// The seats switched on are the match's players: NumJugadores counts them, and a seat
// switched off holds no cards.
void LosAsientosActivadosSonLosJugadores();

// Fewer than four players never play in pairs.
void SinParejasConMenosDeCuatro();

}  // namespace vdr
