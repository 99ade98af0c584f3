#pragma once
// Cinquillo: the legal cards, the computer player's choice and the match driver.

#include <cstdint>

#include "core/reinicio.h"

namespace vdr {

struct EstadoCinquillo {
    int16_t PosXCinquillo = 0;
    int16_t PosYCinquillo = 0;
};
inline EstadoCinquillo estadoCinquillo;
inline const bool estadoCinquilloRegistrado = RegistraEstado(estadoCinquillo);
inline auto& PosXCinquillo = estadoCinquillo.PosXCinquillo;
inline auto& PosYCinquillo = estadoCinquillo.PosYCinquillo;

// Lists the legal cards of JugadorActual in JugadasPosibles (best first; none means the seat
// passes) and chooses one into PosCartaElegida.
void DecideJugadaCinquillo();

// Points a card left in a loser's hand costs: 6 at the five, one less per step away.
int PuntosNegativosCinquillo(int numero);

// The top-left corner, in PosXCinquillo and PosYCinquillo, of a card in the four columns
// on the table (the Rey at the top, the As at the bottom); the column and row steps it used
// are left in AnchoAux and AltoAux.
void PosicionCartaCinquillo(int palo, int numero);

// The winner of the hand just played out.
int GanadorManoCinquillo();

// Plays a whole match of Cinquillo at the table.
void PartidaCinquillo();

}  // namespace vdr
