#pragma once
// Dealing a new hand round the table from the first player, and the person's choice of the
// first player by a click on a seat.

#include <cstdint>

namespace vdr {

// Sounds of the deal and of the choice.
constexpr int kSonidoEligeMano = 12;

// Gives every player who takes part a new hand: the manual deal when "Sistema de reparto" is
// "Manual" and one is installed, else a fresh shuffle and rounds of CartasPorVez cards from
// the first player. A first player who cannot lead (no seat, switched off, out of the
// match) is moved on to the next player who can before the first card.
void ReparteCartas();

// Whether the seat receives cards in the automatic deal of the current game.
bool RecibeCartas(int asiento);

// Lets the person choose the first player of the hand: shows the notice and lets events
// through until a seat that takes part is chosen (SeleccionaJugadorMano) or the match
// stops. Leaves the choice in JugadorMano, and in the banking games the bank before it.
void EligeJugadorMano();

// The click on a seat while the first player is being chosen: the entry point of the table
// window's click handler. Takes only a seat that takes part in the hand; plays the choice's
// sound to its end and ends the wait. Returns whether the seat was taken.
bool SeleccionaJugadorMano(int asiento);

// The stock or the discard pile redrawn on the table with `n` cards at (x, y), the trump or
// the top discard shown as the state says; and a pile's area erased.
void DibujaMontonMesa(int x, int y, int n);
void BorraMontonMesa(int x, int y);

}  // namespace vdr
