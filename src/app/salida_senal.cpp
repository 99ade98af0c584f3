#include "app/salida_senal.h"

#include <cstdio>

#include "model/configuracion.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mano.h"
#include "model/registro_juegos.h"
#include "platform/terminacion.h"
#include "platform/ventana.h"
#include "table/persona/barra.h"
#include "table/marco/ventana_mesa.h"

namespace vdr {

namespace {

// Set once the end has written what it keeps, or when it must write nothing.
bool gNadaQueGuardar = false;

// No box can be asked while the program ends on a signal: a file that could not be written
// is named on the error output.
void NombraFallo(const Guardado& guardado) {
    if (!guardado)
        std::fprintf(stderr, "vendrila: no se ha podido guardar %s: %s\n",
                     guardado.fichero.c_str(), guardado.motivo.c_str());
}

}  // namespace

void GuardaAlTerminarPorSenal() {
    // Until the table is shown the settings in memory are not yet the person's: writing them
    // would overwrite the files. The save is the one of "Salir": the match kept as it stood
    // when its hand began, and a game's file written only from that game's own state, so
    // neither before the first game is prepared nor in the middle of a switch of game.
    if (!MesaCargada() || !Mesa().Visible()) return;
    for (const Guardado& fallo : GuardaAlSalir()) NombraFallo(fallo);
}

void AlTerminar() {
    if (!gNadaQueGuardar) {
        gNadaQueGuardar = true;
        GuardaAlTerminarPorSenal();
    }
    if (MesaCargada()) Mesa().Cierra();
    std::fflush(nullptr);
}

void TerminaSinGuardar() {
    gNadaQueGuardar = true;
    PideTerminacion();
}

}  // namespace vdr
