#pragma once
// The end of a match: the winner is announced, the match may be added to the history, the
// table is cleared and the match stops.

#include <functional>
#include <string>

namespace vdr {

// The table's part of the end of a match, wired by the program; silent by default.
struct EnganchesFinPartida {
    // Erases everything drawn on the table window.
    std::function<void()> borraMesa;
    // Hides the points plate of a seat (1..4).
    std::function<void(int asiento)> ocultaTantos;
};
EnganchesFinPartida& EnganchesDeFinPartida();
void RestauraEnganchesFinPartida();

// The announcement of the winner, as shown in "Final de Partida": an empty line, the sentence
// and a final line break.
std::string TextoGanadorPartida();

// Closes the match the driver has just decided (GanadorPartida and ModoJuego set): announces
// the winner, asks whether to add the match to the history and does so on Sí, clears the
// table and PartidaEnCurso. The driver returns right after it.
void FinalizaPartida();

}  // namespace vdr
