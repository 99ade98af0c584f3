#include "table/tutor.h"

#include "model/estado_aplicacion.h"
#include "games/cinquillo/cinquillo.h"
#include "games/trick/brisca.h"
#include "games/trick/tute.h"
#include "table/esperas.h"
#include "model/estado_mesa.h"
#include "table/senales.h"

namespace vdr {

void MuestraTutor() {
    ModoTutor = true;
    Pausa(60);
    // The card games blink the advised card twice; the other games' advice comes with their
    // decision routines.
    bool carta = true;
    switch (JuegoActual) {
        case kTute:
            DecideJugadaTute();
            break;
        case kBrisca:
            DecideJugadaBrisca();
            break;
        case kCinquillo:
            DecideJugadaCinquillo();
            break;
        default:
            carta = false;
            break;
    }
    if (carta && PosCartaElegida > 0) ParpadeaCarta(JugadorActual, PosCartaElegida, 2);
    ModoTutor = false;
    JugadaManual = false;
}

}  // namespace vdr
