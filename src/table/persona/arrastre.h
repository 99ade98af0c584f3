#pragma once
// Dragging cards on the table with the small floating picture `Pic_Mover`: a card of a
// hand moved to another place of the same hand ("Ordenar cartas manualmente"), and the
// grid cards of the manual deal selected, dragged onto a seat and given back. A card
// dropped in the hand of the seat in turn runs the game's decision again when the
// decision lists the legal slots, so that the list follows the cards.

namespace vdr {

// The cursor of the manual deal for a point: 26 while a selection is dragged, 27 over a free
// grid card, 22 over a card given to a seat, else 0.
int CursorRepartoManual(int x, int y);
// A press during the manual deal with the cursor 27 or 22; true when it was handled.
bool PulsaRepartoManual(int boton, int shift, int x, int y);
// The click on the grid card `codigo` at (x, y), as a left press without Ctrl.
void PulsaGrilla(int codigo, int x, int y);
// Gives the selection to seat `jugador` at once.
void DaSeleccion(int jugador);
// Whether seat `jugador` may be given cards in the manual deal.
bool AsientoAceptaCartas(int jugador);

void EmpiezaArrastre(int x, int y);
void MueveArrastre(int boton, int shift, int x, int y);
void SueltaArrastre(int boton, int shift, int x, int y);

}  // namespace vdr
