#pragma once
// The end of a match: the winner is announced, the match may be added to the history, the
// table is cleared and the match stops.

#include <cstdint>
#include <string>

#include "model/estado_aplicacion.h"

namespace vdr {

// The announcement of the winner, as shown in "Final de Partida": an empty line, the sentence
// and a final line break.
std::string TextoGanadorPartida();

// Closes the match the driver has just decided (GanadorPartida and ModoJuego set): announces
// the winner, asks whether to add the match to the history and does so on Sí, clears the
// table and PartidaEnCurso. The driver returns right after it.
void FinalizaPartida();

// The end of every match, once "Final de Partida" is shown: asks whether to add the match to
// the history, when it has a winner, and adds it on Sí. When the program's end closed the
// box or the question, the match unwinds (PartidaAbandonada) still in progress.
void PreguntaPorElHistorico(bool hayGanador);

// Whether a match is decided, asked by the drivers before every hand, and so right after
// the hand before: one rule for a hand just won, a saved match continued, and a limit
// lowered in the rules window while a hand was played. On a tie the first in seat order
// (pair 1 before pair 2) wins.
//
// Games whose seats drop out when their points reach the match's limit: the seats switched
// on still below it, and the seat switched on with the fewest points (the first in seat
// order on a tie; 0 when none is switched on).
int JugadoresBajoElLimite();
int AsientoConMenosPuntos();
// Games won by the first seat or pair with `meta` hands or juegos won: the one that has
// most of them once it has reached `meta`, or 0 while none has. Of ManosGanadas, or of the
// hands won given.
int QuienHaLlegadoA(int meta);
int QuienHaLlegadoA(int meta, const PorAsiento<int16_t>& ganadas);
// Games whose seats drop out at the limit: once at most one seat is still below it, the
// seat with the fewest points; 0 while the match goes on.
int QuedaBajoElLimite();
// Ends the match, won by `ganador`, when it has a winner (not 0); true when it ended.
bool FinalizaSiHayGanador(int ganador);
// Games played for chips, once a hand has been played: with fewer than two seats switched on
// still holding chips, ends the match, won by the one that has any (none when no seat has);
// true when it ended.
bool FinalizaSiQuedanMenosDeDosConFichas();

}  // namespace vdr
