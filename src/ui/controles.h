#pragma once
// Drawn settings controls of the players and rules windows: the switch (a lamp), the
// selector (a button stepping through named values in a display), the potentiometer (a
// knob over a scale, value 0..100) and the spin (up and down arrows beside a number).
// The windows own the controls; these painters draw them and change their values, and
// the Conecta* procedures give a control the mouse handlers that drive them.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ventana.h"

namespace vdr {

// Switch: the lamp lit when `valor`, the caption beside it.
void DibujaBuleano(Control& control, int indice, bool valor);

// Selector showing value number `valor` (1..15) of ValorSelector(indice).
void DibujaSelector(Control& control, int indice, int valor);
// The selector's display, empty.
void DibujaVisorSelector(Control& control);
// A press: steps `valor` to the next named value, back to 1 after the last.
void PulsaSelector(Control& control, int indice, int16_t& valor);

// Potentiometer at `valor` 0..100.
void DibujaPotenciometro(Control& control, int indice, int valor);
// The knob with its top-left corner at (x, y): the scale under it slightly magnified.
void DibujaCursorPot(Control& control, int x, int y);
// The pointer moved over the potentiometer to (x, y): drags the knob while the closed
// hand is up, and shows the open hand over the knob.
void MuevePotenciometro(Control& control, int16_t& valor, int x, int y);

// Spin: arrows and caption on the control, the value in `cuadroTexto`, which is placed
// inside the spin's frame.
void DibujaSpin(Control& control, Control& cuadroTexto, int indice, float valor);
// A press at height y: steps up (upper half) or down while the arrow is held, then
// stores the value with AsignaValorSpin.
void PulsaSpin(Control& control, Control& cuadroTexto, int indice, float& valor, int y);
// The value in the spin's display pattern ("@@@": 5 gives "  5").
std::string FormateaValorSpin(int indice, float valor);
// Stores a spin's value, rounded (halves to even), into the rule it edits: 71 RestoInicial,
// 72 ApuestaSalida, 73 ApuestaMaxima, 74 LimitePartida, 75 LimiteDescartes,
// 76 PiedrasPorJuego; other indexes are ignored.
void AsignaValorSpin(int indice, double valor);
// Paints a text box: a sunken white field with its text.
void PintaCuadroTexto(Control& cuadroTexto);

// The mouse glue of the settings windows. Each gives the control its handlers; the
// optional `alCambiar` runs after the value has changed.
void ConectaBuleano(Control& control, int indice, bool& valor,
                    std::function<void()> alCambiar = {});
void ConectaSelector(Control& control, int indice, int16_t& valor,
                     std::function<void()> alCambiar = {});
void ConectaPotenciometro(Control& control, int16_t& valor,
                          std::function<void()> alCambiar = {});
void ConectaSpin(Control& control, Control& cuadroTexto, int indice, float& valor);

}  // namespace vdr
