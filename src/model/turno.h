#pragma once
// Moving a seat number around the table in the direction of play.

#include <cstdint>

namespace vdr {

// To the next player: skips switched-off seats and, in Chinchón and Pumba, players out
// of the hand. Pumba steps in its own direction.
void AvanzaJugador(int16_t& asiento);
// To the previous player, with the same rules.
void RetrocedeJugador(int16_t& asiento);
// To the next switched-on seat, in the plain direction of play, whatever the game.
void AvanzaAsiento(int16_t& asiento);

}  // namespace vdr
