#include "table/persona/tutor.h"

#include <string>

#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "table/asientos/bocadillos.h"
#include "table/marco/esperas.h"
#include "table/persona/jugador.h"
#include "table/persona/pulsadores.h"
#include "table/persona/senales.h"

namespace vdr {

namespace {

constexpr int kPausaTrasConsejo = 180;

}  // namespace

void MuestraTutor() {
    ModoTutor = true;
    Pausa(60);
    // The card games blink the advised card twice; the games that decide actions show a
    // bubble or press the advised button twice; the other games' advice comes with their
    // decision routines.
    const RegistroJuego& juego = JuegoEnCurso();
    if (juego.Aconseja) juego.Aconseja();
    const bool carta = juego.TutorSenalaCarta && juego.DecideJugada;
    if (carta) juego.DecideJugada();
    if (carta && PosCartaElegida > 0) ParpadeaCarta(JugadorActual, PosCartaElegida, 2);
    std::string bocadillo;
    int pulsador = 0;
    if (juego.ConsejoTutor && juego.ConsejoTutor(bocadillo, pulsador)) {
        if (!bocadillo.empty())
            PonConsejo(JugadorActual, bocadillo);
        else if (pulsador > 0)
            AnimaPulsador(pulsador, 2);
        DibujaJugador(JugadorActual);
        Pausa(kPausaTrasConsejo);
    }
    ModoTutor = false;
    JugadaManual = false;
}

}  // namespace vdr
