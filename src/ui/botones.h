#pragma once
// Drawn push buttons, embossed text and frames. The program draws its own buttons on
// picture controls from the control strip, so that a button of any length is built from
// one sprite: its near end, a one-pixel slice repeated, and its far end.

#include <string>
#include <string_view>
#include <vector>

#include "core/textos.h"
#include "platform/superficie.h"
#include "platform/ventana.h"
#include "ui/cursores.h"

namespace vdr {

// Limits and display pattern of a spin: its row of the caption tables.
using DatosSpin = TipoSelectorNumerico;

// Action buttons whose caption is an arrow icon.
constexpr int kBotonAnterior = 83;
constexpr int kBotonSiguiente = 84;

// The round buttons of the program's windows in their strip (Pic_BmpBoton): 48 × 48 on the
// row at y 49, the help button's face from x 294 and the exit button's from x 343.
constexpr int kLadoBotonTira = 48;
constexpr int kFilaBotonesTira = 49;
constexpr int kOrigenBotonAyuda = 294;
constexpr int kOrigenBotonSalir = 343;

// Orientation of DibujaBoton: 1 vertical, anything else horizontal.
constexpr int kBotonVertical = 1;
constexpr int kBotonHorizontal = 2;

// Paints a push button from the control strip and writes its caption (control index
// `indiceTexto`); with `conSonido` plays the press or release sound, and holds 210 ms
// when drawn pressed. Leaves the control with the pointing hand.
void DibujaBoton(Control& control, int indiceTexto, bool pulsado, bool conSonido,
                 int orientacion);
// The arrow icon of buttons 83 and 84, pointing by the seat in JugadorBotones.
void DibujaIconoBoton(Control& control, int indiceTexto, bool pulsado, int orientacion);

// Caption writers: one letter per line down a vertical button, or letters spread across
// a horizontal one; white, then pure blue one pixel lower right, for raised letters.
void EscribeTextoVertical(Superficie& s, std::string_view texto);
void EscribeTextoEspaciado(Superficie& s, std::string_view texto);

// Embossed text: white at (x, y), dark blue one pixel lower right. The surface keeps the
// dark blue ink and a transparent text background afterwards.
void ImprimeRelieve(Superficie& s, int x, int y, std::string_view texto, bool transparente);

// A raised frame two pixels wide along the edges.
void DibujaMarco3D(Superficie& s);
inline void DibujaMarco3D(Control& control) { DibujaMarco3D(control.Lienzo()); }
inline void DibujaMarco3D(Ventana& ventana) { DibujaMarco3D(ventana.Fondo()); }

// Clears the control to silver and draws an etched frame; a title that is not blank is
// padded (one blank, the trimmed title, two blanks) and embossed across the top edge.
void DibujaMarco(Superficie& s, std::string& titulo);
inline void DibujaMarco(Control& control, std::string& titulo) {
    DibujaMarco(control.Lienzo(), titulo);
}

// An etched 146 x 30 frame with a title on the window at (x, y), and the text box placed
// inside it and shown.
void DibujaMarcoTexto(Ventana& formulario, Control& cuadroTexto, int x, int y,
                      std::string_view titulo);

// Helpers shared with the settings controls.
namespace detalle {
// The control strip, loaded on first use (a silver blank when its file is missing).
const QImage& TiraControles();
// Trims blanks at both ends.
std::string Recorta(std::string_view texto);
// The characters of a UTF-8 text, each as its own UTF-8 string.
std::vector<std::string> Caracteres(std::string_view texto);
// The caption of a control index (empty beyond the table).
std::string Titulo(int indice);
// Plays a sound and returns when it has ended.
void Suena(int id);
void PonCursor(Control& control, int codigo);
int CursorActual();
// Holds the program for a nominal number of milliseconds, scaled by the game speed as the
// table's pauses are, repainting but handling no input.
void Pausa(int ms);
DatosSpin Spin(int indice);
}  // namespace detalle

}  // namespace vdr
