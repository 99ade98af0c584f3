#pragma once
// The rules of one trick shared by Brisca and Tute.

#include <cstdint>

namespace vdr {

// The winner (GanadorUltimaBaza) and the card points (TantosGanados) of the trick on the
// table.
void HallaGanadorBaza();
// Strength of a card in the current trick as the computer players see it.
int16_t FuerzaCarta(int palo, int numero);
// Cards of a suit in a seat's hand (serie SerieActual).
int16_t CuentaCartasPalo(int jugador, int palo);
// After a follower has played while the duties of play are in force: the suits it has
// shown it lacks.
void AnotaFallos(int jugador, int palo);

}  // namespace vdr
