#pragma once
// Dealing a new hand round the table from the first player, and the choice of the first
// player by the person.

namespace vdr {

// Gives every player who takes part a new hand: the manual deal when "Sistema de reparto" is
// "Manual" and the person at the table deals, else a fresh shuffle and rounds of
// CartasPorVez cards from the first player. A first player who cannot lead (no seat,
// switched off, out of the match) is moved on to the next player who can before the first
// card. True when the hand was dealt by hand.
bool ReparteCartas();

// Whether the seat receives cards in the automatic deal of the current game.
bool RecibeCartas(int asiento);

// The person chooses the first player of the hand: the choice goes to JugadorMano, and in
// the banking games the bank sits before it. Nobody chosen (the match stopped): unchanged.
void EligeJugadorMano();

}  // namespace vdr
