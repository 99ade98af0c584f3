#pragma once
// Where the rules window puts things: its size, the list of games, and the place of each
// rule of the current game, worked out from the game's record in the registry; and the
// labels of its twelve selectors.

#include <cstdint>
#include <vector>

#include "model/registro_juegos.h"

namespace vdr {

constexpr int kAltoNormas = 410;
constexpr int kAnchoNormas = 447;
// With a second column of rules.
constexpr int kAnchoNormasDosColumnas = 653;
int AnchoNormas(const RegistroJuego& juego);

// The game list "Juego Activado": its frame, and the games in the alphabetical order of
// their names, one switch every 30 pixels from (42, 49).
constexpr int kXMarcoJuegos = 30;
constexpr int kYMarcoJuegos = 30;
constexpr int kAnchoMarcoJuegos = 170;
constexpr int kAltoMarcoJuegos = 293;
constexpr int kXListaJuegos = 42;
constexpr int kYListaJuegos = 49;
constexpr int kPasoListaJuegos = 30;
std::vector<int16_t> OrdenListaJuegos();

// Design sizes of the controls.
constexpr int kAnchoNorma = 178;
constexpr int kAltoSelector = 38;
constexpr int kAltoInterruptor = 23;
constexpr int kAltoSpin = 29;
constexpr int kAnchoInterruptorJuego = 147;
constexpr int kAltoCuadroSpin = 19;

// The two columns of rules.
constexpr int kXPrimeraColumna = 235;
constexpr int kXSegundaColumna = 445;

enum class ClaseNorma : int8_t { Selector, Interruptor, Spin };
ClaseNorma ClaseDeNorma(int indice);
// Every rule of the window, in the order the window tries them.
const std::vector<int16_t>& NormasDeLaVentana();

struct NormaColocada {
    int16_t indice;
    ClaseNorma clase;
    int x;
    int y;
};
// The rules the game shows with `numJugadores` players taking part, with the top-left
// corner of each, in the window's order.
std::vector<NormaColocada> ColocaNormas(const RegistroJuego& juego, int numJugadores);

// Writes the value labels of the window's selectors into ValorSelector, after blanking
// every selector's labels, so that none left by the players window shows here.
void LlenaEtiquetasNormas();

}  // namespace vdr
