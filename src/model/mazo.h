#pragma once
// Shuffling a new stock, giving cards from it during play, and the value of a hand in the
// banking games.

#include <cstdint>

namespace vdr {

// A new stock of TotalCartas cards in random order, the discard pile empty.
void BarajaCartas();

// Gives n cards from the stock to jugador's hand (serie SerieActual), one flight each; every
// card takes `tapada` as its cover flag. When the stock is short, Mus and Póker mix the
// earlier discards back in, Black Jack shuffles a new shoe, and the other games lower n to
// the cards left (the caller sees the new n).
void DaCartas(int16_t jugador, int16_t& n, int16_t tapada);

// The value of hand (jugador, serie mano): the sum of ValorCarta; in Black Jack one ace
// counts 11 when that keeps the total at 21 or less. Sets ManoBlanda and ManoDura.
float PuntosMano(int jugador, int mano);

}  // namespace vdr
