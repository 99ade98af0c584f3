#pragma once
// The table's layout, computed once from the screen's size, and the piles whose place
// depends on the game or on the seats in use.

#include "table/marco/estado_disposicion.h"

namespace vdr {

// The screen and table sizes, the seat zones, the card places in the centre, the position
// lists, the stones areas, the toolbar button tops, the card orientations and the start
// place of the discard pile, for a screen of that size (never laid out below 800 × 600).
void CalculaDisposicion(int anchoPantalla, int altoPantalla);

// Top of the Continue button: centred in the space that starts 50 pixels below the last
// toolbar button and ends at the bottom of the screen.
int TopeBotonContinuar(int altoPantalla);

// Lays out the table for the real screen, places the toolbar and its buttons on the table
// window, and fills the text tables. Runs once, before the main configuration is read.
void InicializaEntorno();

// The home of the stock for the current game (the bank's side in Siete y media).
void SituaCentroMesa();
// Where the stock rests after the deal: the zone of the first seat switched off.
void SituaMazoEnHuecoLibre();
// Scatters the 25 stones of the Mus centre pile inside their box.
void DispersaPiedras();
// The place in that box of a stone for a random number in [0, 1).
TipoPunto PlazaPiedra(double azar);

}  // namespace vdr
