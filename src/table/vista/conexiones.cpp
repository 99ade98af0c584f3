/*
 * Gives the match drivers a view and players held in function-local statics, built on the first
 * call and kept for the life of the program, so the installed pointers outlive every match.
 */
#include "table/vista/conexiones.h"

#include "model/vista.h"
#include "table/marco/vista_dibujada.h"

namespace vdr {

void ConectaMesaCompleta() {
    static VistaDibujada vista;
    static JugadoresMesa jugadores;
    InstalaVista(&vista);
    InstalaJugadores(&jugadores);
}

void DesconectaMesa() {
    InstalaVista(nullptr);
    InstalaJugadores(nullptr);
}

}  // namespace vdr
