#pragma once
// Póker: the match driver, its rounds and the computer's decisions.

#include <cstdint>
#include <string>

namespace vdr {

// A whole match, hand after hand, until one active seat holds all the chips or the match
// stops.
void PartidaPoker();

// The computer's stake for the seat in turn (JugadorActual) in a betting round, into
// ApuestaAutomatica: −1 fold, 0 add nothing, n > 0 add n.
void DecideApuestaPoker();
// The computer's discard for the seat in turn, into DescartesElegidos(1..5).
void DecideDescartePoker();
// The tutor's and the Continue button's decision of the phase in force.
void DecideJugadaPoker();

// The tutor's advice to the person in turn: in the betting rounds the stake said in the
// seat's bubble, in the discard round the cards to change marked and the button to press.
void AconsejaPoker();
// The words of the advice to add `anadir` (−1 fold) to a stake of `enRonda` in this round,
// against the highest stake `mayor`, with `fichas` left: the amount said is the stake the
// seat would have in this round.
std::string ConsejoDeApuesta(int anadir, int enRonda, int mayor, int fichas);

// The rivals' mean character (1..3) seen from the seat in turn: the seats holding cards.
int HallaCaracterRivales();

// The seats still holding cards, into JugadoresEnMano.
void CuentaJugadoresEnMano();

// The pot split: what each seat takes (Ganancia) from the places of the showdown (Puesto)
// and the stakes on the hand. Each all-in level makes its own pot, shared by the best
// hands among the seats that staked into it; a pot's odd chips go one each to its
// winners in turn from the first after the dealer (JugadorMano).
void CalculaGanancias();

// What every seat's piles and the pot hold once the pot is paid out by Ganancia: each
// winner's own piles and its winnings in fresh chips, the largest first, and the pot empty
// when anyone takes it.
void FichasTrasElPozo(int16_t (&fichas)[5][7]);

// Pays the pot out to the seats by Ganancia, chip by chip; the piles end as
// FichasTrasElPozo gives them.
void RepartePozo();

}  // namespace vdr
