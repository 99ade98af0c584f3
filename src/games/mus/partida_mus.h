#pragma once
// The match driver of Mus: two pairs play hands of the mus round, the discards, the lances
// with their envites and the count of stones, juego after juego, until a pair has won the
// juegos of the match.

#include <string>

namespace vdr {

// Plays a whole match; returns when it ends or is abandoned.
void PartidaMus();

// The seat says `texto` (empty: falls silent); the driver keeps what it said for the echoes.
void DiceMus(int jugador, const std::string& texto);

// The phases of a hand, each false when the match stopped meanwhile.
bool ResuelveMano();
bool TerminaManoMus();
// Pays `piedras` stones of lance `lance` to team `pareja`, announced with `texto` in `lineas`
// lines; stops paying once a pair has completed the juego.
void CobraPiedras(int pareja, int piedras, const std::string& texto, int lineas, int lance);
// The summary of the hand as the end-of-hand box shows it.
std::string ResumenManoMus();

}  // namespace vdr
