#include "table/tutor.h"

#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "table/esperas.h"
#include "table/senales.h"

namespace vdr {

void MuestraTutor() {
    ModoTutor = true;
    Pausa(60);
    // The card games blink the advised card twice; the other games' advice comes with their
    // decision routines.
    const RegistroJuego& juego = JuegoEnCurso();
    const bool carta = juego.TutorSenalaCarta && juego.DecideJugada;
    if (carta) juego.DecideJugada();
    if (carta && PosCartaElegida > 0) ParpadeaCarta(JugadorActual, PosCartaElegida, 2);
    if (juego.Aconseja) juego.Aconseja();
    ModoTutor = false;
    JugadaManual = false;
}

}  // namespace vdr
