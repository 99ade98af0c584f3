/*
 * Connects the table's hooks to real routines or resets them. The view and player objects are
 * function-level statics, so they live for the rest of the program once installed.
 */
#include "table/conexiones.h"

#include <QFontMetrics>

#include "table/tutor.h"
#include "platform/ventana.h"
#include "table/abanico.h"
#include "table/arrastre.h"
#include "table/barra.h"
#include "table/bocadillos.h"
#include "table/continuar.h"
#include "model/estado_mesa.h"
#include "table/estado_dibujo.h"
#include "model/estado_mano.h"
#include "table/estado_senales.h"
#include "table/ganchos.h"
#include "table/vista_dibujada.h"
#include "model/registro_juegos.h"
#include "table/jugador.h"
#include "table/nombres.h"
#include "table/opciones.h"
#include "model/ordena.h"
#include "table/pulsadores.h"
#include "table/raton.h"
#include "table/reparto_manual.h"
#include "table/senales.h"
#include "table/tantos.h"
#include "table/ventana_mesa.h"
#include "table/vuelo.h"
#include "ui/caja_mensajes.h"
#include "ui/cursores.h"
#include "ui/sonidos.h"

namespace vdr {

void ConectaMesaCompleta() {
    // Built on the first call only; calling again reinstalls the same two objects.
    static VistaDibujada vista;
    static JugadoresMesa jugadores;
    InstalaVista(&vista);
    InstalaJugadores(&jugadores);
}

void DesconectaMesa() {
    // Every table hook returns to its default, empty state before the view and players are
    // removed.
    ganchosMesa = GanchosMesa{};
    InstalaVista(nullptr);
    InstalaJugadores(nullptr);
}

}  // namespace vdr
