#pragma once
// The money of the betting games (Póker, Black Jack, Siete y media): chips laid one at a time
// on a stake within the game's limits, taken back last first, paid by the bank, settled to
// a receiver, and a serie split in two. Every chip that moves is told to the view, which
// flies it; the money has always moved before the view hears of it, so the piles, the
// stakes and the chip lists agree at every event.

#include <cstdint>

namespace vdr {

// The seat's stake on the serie: the initial bet or ante, the first round or the double,
// and the second round or the insurance. Beyond the 16-bit range it gives its largest value.
int16_t TotalApostado(int jugador, int serie);

// Lays one chip of kind `ficha` (1..6) from the seat's money on its stake (serie SerieActual,
// row FaseJuego): onto the seat's bet spot in a banking game, into the pot in Póker. A chip
// that would pass one of the game's limits is refused with its message when a person plays
// the seat, silently for a computer; so is a chip the seat cannot pay, or one more than its
// chip list holds. Returns whether the chip was laid.
bool ApuestaFicha(int jugador, int ficha);

// The largest amount the seat may still add to its stake now: its money, and every limit of
// the game that ApuestaFicha applies.
int MargenApuesta(int jugador);

// Lays an amount chip by chip, in its plain change, after cutting it to MargenApuesta, so no
// chip is refused and no box is shown. Returns the amount laid (0 for an amount below 1).
int PonApuesta(int jugador, int importe);

// Takes back every chip the seat laid on serie SerieActual, last first, and empties the list.
void AnulaApostado(int jugador);

// The bank (JugadorBanca) pays the amount to the player chip by chip, never more than the
// bank holds. Returns the amount paid.
int PagaBanca(int jugador, int importe);

// How LiquidaApuesta settles a stake.
enum ModoLiquidacion : int16_t {
    kLiquidaTodo = 1,
    kLiquidaSeguro = 2,
    kLiquidaSinSeguro = 3,
};

// Moves the chips of the player's stake on serie SerieActual to the receiver (the bank or the
// player himself): all of them, only the insurance, or all but the insurance, which then
// stays on the spot.
void LiquidaApuesta(int jugador, int receptor, int modo);

// Splits serie SerieActual of JugadorActual: its second card opens a new serie. In Black Jack
// the new serie is staked with the bet of the first (never its insurance), taken from the
// seat's money; a seat that cannot pay it keeps its serie whole. Returns whether it split.
bool AbreSerie();

// The seat's chips are not shown in this state of the hand (the pot always is).
bool SeOcultanFichas(int jugador);

// All the money at the table: every seat's and the pot's chips, and every stake lying on a
// bet spot in the banking games.
int DineroEnMesa();

}  // namespace vdr
