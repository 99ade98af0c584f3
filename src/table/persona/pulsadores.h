#pragma once
// The action buttons of the table window, `Pic_Pulsador` 81..102 by caption index: drawn
// push buttons beside the seat in turn for every decision that is not a card (take a card,
// stand, double, insure, discard, close, the Mus declarations, browse the split hands).
// A press records the decision in its flag (table/estado_entrada.h) and releases the
// waiting driver; the drivers and the tutor animate a press to show a choice.

#include <string>

#include <QRgb>

namespace vdr {

class Control;

constexpr int kPrimerPulsador = 81;
constexpr int kUltimoPulsador = 102;

constexpr int kPulsadorCarta = 81;
constexpr int kPulsadorServido = 82;
constexpr int kPulsadorSerieAnterior = 83;
constexpr int kPulsadorSerieSiguiente = 84;
constexpr int kPulsadorDoblar = 85;
constexpr int kPulsadorSeguro = 86;
constexpr int kPulsadorRestoAlAzar = 87;
constexpr int kPulsadorDescarto = 88;
constexpr int kPulsadorPumba = 95;
constexpr int kPulsadorCerrar = 96;
constexpr int kPulsadorSeguir = 97;
constexpr int kPulsadorMus = 98;
constexpr int kPulsadorNoMus = 99;
constexpr int kPulsadorSiHay = 100;
constexpr int kPulsadorNoHay = 101;
constexpr int kPulsadorMando = 102;

// Pauses of a shown press: released, then pressed.
constexpr int kPausaAnimaSuelto = 360;
constexpr int kPausaAnimaPulsado = 420;

// The tooltip of a button (empty for the indices that are not table buttons).
std::string DescripcionPulsador(int boton);

// The button `boton` of the table window, created hidden on first use with its tooltip and
// its click. The manual deal and Pumba place buttons 87 and 95 through this.
Control& Pulsador(int boton);

// Places button `boton` beside seat `jugador`, paints it released or pressed without sound
// and shows it.
void SituaPulsador(int jugador, bool pulsado, int boton);

// Shows `veces` presses of button `boton` of the seat in turn; the caller has made the
// decision already.
void AnimaPulsador(int boton, int veces = 1);

// A press on button `boton` with any mouse button.
void Pic_Pulsador_MouseDown(int boton, int botonRaton, int shift, int x, int y);

}  // namespace vdr
