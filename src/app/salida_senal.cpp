#include "app/salida_senal.h"

#include <cstdio>
#include <cstdlib>

#include "model/configuracion.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "platform/ventana.h"
#include "table/ventana_mesa.h"

namespace vdr {

void GuardaAlTerminarPorSenal() {
    // Until the table is shown the settings in memory are not yet the person's, and until a
    // game is prepared its rules and match are not: writing them would overwrite the files.
    if (!MesaCargada() || !Mesa().Visible()) return;
    if (!MesaPreparada) {
        GuardaConfiguracionGeneral();
        return;
    }
    // The match is kept as it stood when its hand began, as when the person postpones it.
    if (RepartoManualEnCurso) {
        RepartoManualEnCurso = false;
        ManoEnCurso = false;
    }
    const RegistroJuego& juego = JuegoEnCurso();
    if (juego.JuegaConFichas) ConsolidaFichas();
    if (PartidaEnCurso && juego.AlDejarLaMano) juego.AlDejarLaMano();
    GuardaConfiguracionGeneral();
    GuardaConfiguracionJuego();
}

void TerminaPorSenal() {
    GuardaAlTerminarPorSenal();
    if (MesaCargada()) Mesa().Cierra();
    std::fflush(nullptr);
    std::exit(0);
}

}  // namespace vdr
