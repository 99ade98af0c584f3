#pragma once
// The end of a match: the winner is announced, the match may be added to the history, the
// table is cleared and the match stops.

#include <string>

namespace vdr {

// The announcement of the winner, as shown in "Final de Partida": an empty line, the sentence
// and a final line break.
std::string TextoGanadorPartida();

// Closes the match the driver has just decided (GanadorPartida and ModoJuego set): announces
// the winner, asks whether to add the match to the history and does so on Sí, clears the
// table and PartidaEnCurso. The driver returns right after it.
void FinalizaPartida();

}  // namespace vdr
