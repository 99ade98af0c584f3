#pragma once
// The Continue button of the table window: its caption, its faces and its click. The state
// (BotonContinuarVisible, BotonContinuarPulsado, LineaContinuar) lives in model/estado_mesa.h;
// the button itself is the table window's control Pic_BotContinuar.

#include <string>
#include <utility>

namespace vdr {

// How long the Continue button's pressed face shows.
constexpr int kPausaBotonPulsado = 420;

// The two caption lines, trimmed: what a click will do for the seat in turn.
std::pair<std::string, std::string> TextoBotonContinuar();

// Draws the button (the pressed face when `pulsado`) with its caption, shows it and sets
// EsperandoJugador.
void MuestraBotonContinuar(bool pulsado);
// Hides the button and clears EsperandoJugador.
void OcultaBotonContinuar();

// A mouse-down on the button, any button at any point.
void Pic_BotContinuar_MouseDown(int boton, int shift, int x, int y);

// A key on the table window: any key but "q", "Q", Escape and Ctrl+C is a click on Continue
// and, with no match in progress, on "Comenzar una partida".
void Form_KeyPress(int keyAscii);

}  // namespace vdr
