#pragma once
// What the table needs of a Chinchón hand: the cards a seat may play now, the order of its
// hand by the meld evaluation, and the cards the evaluation leaves out of every meld.

#include <vector>

namespace vdr {

// After a close only the cards that may be laid off on the closer's melds may be played.
bool EsCartaPermitidaChinchon(int slot);

// Puts the seat's hand in the order of the meld evaluation, melds first; a card the
// evaluation does not name, or names twice, stays behind the others.
void OrdenaManoChinchon(int jugador);

// The codes of the cards of the seat's hand that the meld evaluation leaves out of every
// meld.
std::vector<int> CartasSueltasChinchon(int jugador);

}  // namespace vdr
