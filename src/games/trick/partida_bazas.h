#pragma once
// The match drivers of Brisca and Tute and the steps around a trick that both share.

namespace vdr {

// Play whole matches at the table, hand after hand, until a player or pair reaches
// "Límite de la partida"; return early when the match is abandoned.
void PartidaBrisca();
void PartidaTute();

// The seat in turn gives its low trump for the face-up card under the stock.
void CambiaCartaTriunfo();
// After a trick every seat draws one card, the winner first, the face-up card last.
void RobanCartas();
// Scores and announces the hand; false when the match was abandoned during its wait.
bool FinDeManoBazas();

}  // namespace vdr
