#pragma once
// What the toolbar's eight buttons do: whether each may be used now (a refused button shows
// the no-entry pointer and ignores presses), and a press: a new match, the players and
// rules windows, the tutor, the statistics and scoreboard windows, the help, and the end
// of the program with the unfinished match saved.

#include <cstdint>
#include <vector>

#include "core/reinicio.h"
#include "model/configuracion.h"

namespace vdr {

// The pointer of a refused button, and the one the table shows while a press works.
constexpr int kCursorProhibido = 12;
constexpr int kCursorReloj = 11;

struct EstadoBarra {
    // The players window asks for a new match as it closes (its change of the active
    // players was accepted).
    bool NuevaPartidaPorJugadores = false;
    // The game in force when the rules window was opened.
    int16_t JuegoAlAbrirNormas = 0;

    bool operator==(const EstadoBarra&) const = default;
};

inline EstadoBarra estadoBarra;
inline const bool estadoBarraRegistrado = RegistraEstado(estadoBarra);

inline auto& NuevaPartidaPorJugadores = estadoBarra.NuevaPartidaPorJugadores;
inline auto& JuegoAlAbrirNormas = estadoBarra.JuegoAlAbrirNormas;

// The windows the toolbar opens modally. They belong above the table, and none is built
// yet: the application installs each one that exists, and the button of a window not
// installed stays refused.
enum class VentanaBarra { Personal, Normas, Estadisticas, Marcador };

class VentanaDeBarra {
public:
    virtual ~VentanaDeBarra() = default;
    // Shows the window modally and returns when it closes.
    virtual void Muestra() = 0;
};

// Installs a window (null: none). Wiring, not state: ReiniciaEstado() leaves it alone.
void InstalaVentanaBarra(VentanaBarra cual, VentanaDeBarra* ventana);

// Whether button `indice` (1..8) is refused now.
bool BotonBarraRehusado(int indice);
// Gives the button the no-entry pointer when it is refused now, or the pointing hand back
// when it is no longer refused.
void ActualizaBotonBarra(int indice);

// The save at the end of the program: the main file, then the current game's file with the
// unfinished match, its interrupted hand put back as it began (chips, stakes, stones); the
// game's file only when memory holds that game, the one last prepared. Shows nothing and
// asks nothing; returns the files that could not be written (empty when all were). Whoever
// ends the program without the toolbar saves through it too.
std::vector<Guardado> GuardaAlSalir();

// The toolbar's handlers; x and y in pixels of the button or of the strip.
void Pic_Boton_MouseMove(int indice, int boton, int shift, int x, int y);
void Pic_Boton_MouseDown(int indice, int boton, int shift, int x, int y);
void Pic_Botonera_MouseMove(int boton, int shift, int x, int y);

}  // namespace vdr
