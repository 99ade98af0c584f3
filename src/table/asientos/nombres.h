#pragma once
// What is written or blinked around a seat that is not a card: the players' names along
// their zones, the framed figures of money and stakes, the winner's icon, the sad-face
// marker, and a player's points over the match.

#include <cstdint>
#include <string>

namespace vdr {

// How many characters of a name the strips hold.
constexpr int kLetrasNombre = 9;


// Loads the strip of icons and markers from the program folder unless it is loaded.
// Returns false when it is missing; the strip is then plain table green.
bool CargaBmpVario();

// Rewrites the four name strips: a switched-on seat's name (in Chinchón and Pumba only
// while the player is still in the match), character by character.
void EscribeNombresJugadores();
// A seat's money (asiento 1..4) or the pot's (0) in a framed box; nothing for a value of 0.
// `texto` is left trimmed.
void EscribeCifraJugador(int asiento, std::string& texto);
// The amount staked, in a framed box beside the seat's bet marker; "0" clears it.
// `texto` is left trimmed.
void EscribeValorZona(int asiento, std::string& texto);
// The corner of the winner's icon of a seat, into PosXDibujo, PosYDibujo.
void HallaPosicionIcono(int asiento);
// Blinks the winner's icon four times at the seat (in pairs at both partners' seats).
void ParpadeaIconoJugador(int jugador);
// Blinks the sad-face marker at the seat's bet marker; it stays shown except in Pumba.
void ParpadeaMarcaJugador(int asiento);

}  // namespace vdr
