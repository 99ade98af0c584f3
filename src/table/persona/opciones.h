#pragma once
// The option list of the table window, `Pic_SelOpciones`: a small pop-up list that a right
// click on a seat opens with the two ways of ordering its hand, and that Pumba's driver
// opens with the four suits after a Sota. The line under the pointer is highlighted; the
// line on which the button is released is taken and the list closes.

namespace vdr {

// Options of TextoOpcion.
constexpr int kOpcionOrdenManual = 4;
constexpr int kOpcionOrdenAutomatico = 5;
constexpr int kOpcionOros = 6;
constexpr int kOpcionBastos = 9;

// The list's geometry: one line every 18 pixels from y = 4.
constexpr int kAltoLineaOpcion = 18;
constexpr int kAnchoListaOpciones = 190;
constexpr int kAnchoListaPalos = 70;

// Draws, sizes, places and shows the list from OpcionVisible, OpcionMarcada and
// EligiendoPalo; hides it when no option is visible.
void DibujaSelOpciones();
// Hides the list (callers that must keep Pumba's suit list test EligiendoPalo first).
void OcultaSelOpciones();

// Follows every mouse-down and mouse-up on the table: a right click on a seat that shows
// its cards opens the ordering options; a click outside every seat ends manual ordering.
void Form_Click();

// The highlight and the choice; x and y in pixels of the list.
void Pic_SelOpciones_MouseMove(int boton, int shift, int x, int y);
void Pic_SelOpciones_MouseUp(int boton, int shift, int x, int y);

}  // namespace vdr
