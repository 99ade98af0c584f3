#include "model/sesion.h"

#include "core/codigos.h"
#include "model/baraja.h"
#include "model/configuracion.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/mazo.h"
#include "model/partida.h"
#include "model/vista.h"
#include "platform/azar.h"
#include "platform/eventos.h"
#include "platform/terminacion.h"
#include "model/mensajes.h"

namespace vdr {

namespace {

enum class Peticion { Ninguna, PreparaJuego, NuevaPartida };
Peticion gPendiente = Peticion::Ninguna;
bool gEnSesion = false;

void Atiende(Peticion peticion) {
    EjecutaDriver([peticion] {
        if (peticion == Peticion::PreparaJuego) {
            IniciaSesionJuego();
        } else {
            ComienzaPartida();
        }
    });
}

void Pide(Peticion peticion) {
    // Until the first game is prepared there is no deck to deal from; the toolbar is
    // already on screen then, and a click on it is let go.
    if (peticion == Peticion::NuevaPartida && !MesaPreparada) return;
    // A window closed by a termination signal must not throw away the match being kept.
    if (peticion == Peticion::NuevaPartida && TerminacionPedida()) return;
    gPendiente = peticion;
    if (ProfundidadDrivers() > 0) {
        PartidaEnCurso = false;
        PideAbandono();
        return;
    }
    if (gEnSesion) return;
    struct EnSesion {
        EnSesion() { gEnSesion = true; }
        ~EnSesion() {
            gEnSesion = false;
            gPendiente = Peticion::Ninguna;
        }
    } enSesion;
    while (gPendiente != Peticion::Ninguna) {
        const Peticion siguiente = gPendiente;
        gPendiente = Peticion::Ninguna;
        Atiende(siguiente);
    }
}

}  // namespace

void IniciaSesionJuego() {
    LeeConfiguracionJuego();
    PreparaBaraja();

    Sentido = static_cast<int16_t>(SentidoJuego == 1 ? 1 : -1);
    EsperandoJugador = false;
    OrdenacionManual = false;
    RondaApuestasEnCurso = false;
    ModoTutor = false;
    PuedeAbrirSerie = false;
    PuedeDoblar = false;
    PuedeAsegurar = false;
    MsgPantallaCompleta = false;

    Vista().JuegoPreparado();
    ElAzar().SiembraDelReloj();

    if (!PartidaEnCurso) return;
    if (!DriverDisponible(JuegoActual)) {
        AvisaJuegoNoDisponible();
        PartidaEnCurso = false;
        return;
    }
    Vista().Mensaje("Continuar la partida anterior",
                   "Continua el desarrollo  de  la  partida que no finalizó en la sesión "
                   "anterior.",
                   2, kTemaPosponerPartida);
    if (JuegoActual == kBlackJack) BarajaCartas();
    JuegaPartida();
}

void SesionPreparaJuego() { Pide(Peticion::PreparaJuego); }

void PideComienzaPartida() { Pide(Peticion::NuevaPartida); }

void PideCambioJuego() { Pide(Peticion::PreparaJuego); }

bool PeticionPendiente() { return gPendiente != Peticion::Ninguna; }

}  // namespace vdr
