#pragma once
// The rules of Mus as small checks shared by the driver, the decisions, the bet panel and
// the tests: what a seat may answer to an envite, who wins a lance, what a hand pays.

#include <cstdint>

#include "games/mus/valores.h"

namespace vdr {

// The team of a seat: 1 for seats 1 and 3, 2 for seats 2 and 4.
int ParejaDe(int jugador);

// Sets the six answer flags (PuedeEnvidar .. NoPuedePasar) for the seat in the current
// lance, from the standing bet and the amount set on the panel.
void FijaOpcionesEnvite(int jugador);

// A team's stones in the current juego: its loose stones and five per amarraco, a team
// that is inside counting every amarraco but the last of the juego.
int16_t JuntaTantosPareja(int pareja);

// The seat that wins the lance with these hand values: the best value, a tie going to the
// seat nearer the mano; in Juego the lowest order, a special 31 of "La 31 Real" before any
// other juego. 0 when nobody holds the lance's combination (Pares, Juego).
int GanaLance(int lance, const TipoValoresMus (&valores)[5], int mano);

// The stones a seat's own hand is worth in a lance won by its team: its kind of pares, or
// 3 for a juego of 31 and 2 for any other juego; 0 without the combination.
int PiedrasDeLaJugada(int lance, const TipoValoresMus& valores);

// A refused envite pays the bet it raised, or one stone for a first bet.
int PiedrasDeEnviteNoQuerido(const TipoLance& lance);

// Both teams hold the lance's combination, so the lance is bet on.
bool AmbasParejasTienen(int lance);

// The state a lance ends in, once its betting (or its declaration) is over.
int16_t EstadoFinalDelLance(int lance, bool huboEnvites, bool alguienTiene);

// The Punto lance is played: nobody declared juego.
bool SeJuegaElPunto();

// The juegos a pair must win to win the match, by "Juegos de la partida".
int JuegosParaGanar();

}  // namespace vdr
