#pragma once
// Room table/marco, the frame every other room draws into and waits on: the table window, its
// layout, the shared state, and the declarations of the drawn view and its waits (their
// bodies live in table/vista, which wires them).
//
// The table window `mesa`: the green table over the whole screen, with the toolbar strip
// at its right edge holding the eight picture buttons and the Continue button.

#include <functional>

namespace vdr {

class Ventana;

constexpr int kBotonesBarra = 8;
// Toolbar buttons by index.
constexpr int kBotonComenzar = 1;
constexpr int kBotonPersonalizar = 2;
constexpr int kBotonNormas = 3;
constexpr int kBotonTutor = 4;
constexpr int kBotonEstadisticas = 5;
constexpr int kBotonMarcador = 6;
constexpr int kBotonAyuda = 7;
constexpr int kBotonSalir = 8;

// The toolbar pictures in the program folder: one 48 × 48 tile per button, every 49 pixels.
inline constexpr const char* kFicheroBotonera = "Botonera.png";
constexpr int kPasoTeselaBoton = 49;

// Tooltips of buttons 1..8, with one blank before and after.
inline constexpr const char* kDescripcionBoton[kBotonesBarra + 1] = {
    "",
    " Comenzar una partida ",
    " Personalizar ",
    " Normas de juego ",
    " Tutor de juego ",
    " Estadísticas ",
    " Marcador ",
    " Ayuda de la aplicación ",
    " Salir de la aplicación ",
};

// Colours of the toolbar strip: its face and the two tones of its frame.
constexpr unsigned kColorBotonera = 0xC06040;
constexpr unsigned kColorMarcoBotonera = 0xE04020;
constexpr unsigned kColorLuzBotonera = 0xE08160;

// The table window, created hidden on first use.
Ventana& Mesa();
bool MesaCargada();
// Destroys the table window (the tests start each case without one).
void DescargaMesa();

// Sizes the window to the screen, paints the table, and places the toolbar strip, its
// buttons with their pictures, pointers and tooltips, and the Continue button.
void ColocaBotonera();
// Shows the table window over the whole screen.
void MuestraMesa();

// A press on toolbar button `indice` (1..8).
void PulsaBotonBarra(int indice);

// What ends the program once the table window is closed. Unset, it asks for the end as a
// signal does (the match unwinds, the event loop is left); the tests put a recorder here.
inline std::function<void()> AlTerminarPrograma;

}  // namespace vdr
