// The drawn view's events that write in the seats' speech bubbles and in the notice box.

#include "table/marco/vista_dibujada.h"

#include <string>

#include "table/asientos/bocadillos.h"
#include "table/asientos/estado_senales.h"
#include "table/asientos/nombres.h"
#include "table/dibujo/sprites.h"
#include "table/marco/esperas.h"
#include "table/marco/ventana_mesa.h"
#include "platform/ventana.h"

namespace vdr {

void VistaDibujada::JugadorDice(int jugador, const std::string& texto, bool hablado) {
    if (jugador < 1 || jugador > 4) return;
    if (hablado) {
        // Spoken text goes through PonBocadillo, which makes it white and plain and speaks it only
        // if sound and voices allow.
        PonBocadillo(jugador, texto);
        return;
    }
    // Unspoken text replaces bubble 1 but keeps its colour and style, and the current serie is
    // shown silently.
    TextoBocadillo[jugador][1] = texto;
    MuestraBocadillo(jugador, 2);
    Mesa().Refresca();
}

void VistaDibujada::BocadilloOlvidado(int jugador) {
    // Clears bubble 1 without drawing, so what is on the table stays until the seat is next drawn.
    if (jugador >= 1 && jugador <= 4) TextoBocadillo[jugador][1].clear();
}

void VistaDibujada::BocadilloBorrado(int jugador) {
    if (jugador < 1 || jugador > 4) return;
    TextoBocadillo[jugador][1].clear();
    MuestraBocadillo(jugador, 2);
    Mesa().Refresca();
}

void VistaDibujada::JugadorSinJugada(int jugador) {
    MuestraBocadillo(jugador, 2);
    ParpadeaMarcaJugador(jugador);
}

void VistaDibujada::BocadilloDeSerie(int jugador, int serie, const std::string& texto,
                                     bool resaltado) {
    // Seat 0 is accepted here. The bubble is stored with style 1 and is not drawn.
    if (jugador < 0 || jugador > 4 || serie < 0 || serie > 4) return;
    TextoBocadillo[jugador][serie] = texto;
    ColorBocadillo[jugador][serie] = resaltado ? kColorBocadilloResaltado : kColorBocadilloNormal;
    EstiloBocadillo[jugador][serie] = 1;
}

void VistaDibujada::Aviso(const std::string& texto, int ms) {
    MuestraAviso(texto);
    // Blocks for ms milliseconds, then erases the same 301 x 61 box that MuestraAviso drew.
    vdr::Pausa(ms);
    BorraRectangulo(Mesa().Fondo(), PosXAviso, PosYAviso, 301, 61);
    Mesa().Refresca();
}

}  // namespace vdr
