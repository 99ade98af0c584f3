#include "model/sesion.h"

#include <stdexcept>
#include <string>

#include "core/codigos.h"
#include "core/textos.h"
#include "model/baraja.h"
#include "model/configuracion.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/mazo.h"
#include "model/partida.h"
#include "model/registro_juegos.h"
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

// A fault inside a match (a value its driver could not work with) ends that match and
// only that match: the person is told what failed, nothing is written, and the table is
// left empty, ready for a new match.
void TerminaPorFallo(const std::string& fallo) {
    PartidaEnCurso = false;
    ManoEnCurso = false;
    RepartoManualEnCurso = false;
    EligiendoMano = false;
    EsperandoJugador = false;
    RondaApuestasEnCurso = false;
    ModoTutor = false;
    Vista().JuegoPreparado();
    const std::string texto = "La partida de " + NombreJuego[JuegoActual] +
                              " se ha detenido por un fallo del programa (" + fallo +
                              ") y no se puede continuar. Los ficheros de datos no se han "
                              "modificado.";
    MuestraMensaje("Error en la partida", texto, LineasDeMensaje(texto), 1);
}

void Atiende(Peticion peticion) {
    std::string fallo;
    EjecutaDriver([peticion, &fallo] {
        try {
            if (peticion == Peticion::PreparaJuego) {
                IniciaSesionJuego();
            } else {
                ComienzaPartida();
            }
        } catch (const PartidaAbandonada&) {
            throw;
        } catch (const std::overflow_error& e) {
            fallo = std::string("desbordamiento en ") + e.what();
        } catch (const std::exception& e) {
            fallo = e.what();
        } catch (...) {
            fallo = "error desconocido";
        }
    });
    // Told once the driver is off the stack: the box's wait can no longer unwind it.
    if (!fallo.empty()) TerminaPorFallo(fallo);
}

void Pide(Peticion peticion) {
    // Until the first game is prepared there is no deck to deal from; the toolbar is
    // already on screen then, and a click on it is let go.
    if (peticion == Peticion::NuevaPartida && !MesaPreparada) return;
    // Once the end is asked, nothing is begun: a window closed by it must not throw away
    // the match being kept, nor prepare the game its rules window was switching to.
    if (TerminacionPedida()) return;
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
    // Nor is a request begun that the end overtook while the match it stopped unwound.
    while (gPendiente != Peticion::Ninguna && !TerminacionPedida()) {
        const Peticion siguiente = gPendiente;
        gPendiente = Peticion::Ninguna;
        Atiende(siguiente);
    }
}

}  // namespace

void IniciaSesionJuego() {
    // From the read on, memory holds neither the game before nor, until it is prepared, this
    // one: no game's file may be written from it meanwhile.
    JuegoPreparado = 0;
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

std::optional<Guardado> GuardaJuegoPreparado() {
    if (JuegoPreparado != JuegoActual) return std::nullopt;
    // The unfinished match is kept as it stood between two hands, so that continuing it
    // deals the interrupted hand again from the same chips and stones instead of counting
    // what the hand had already moved twice.
    return GuardaConfiguracionJuego();
}

void SesionPreparaJuego() { Pide(Peticion::PreparaJuego); }

void PideComienzaPartida() { Pide(Peticion::NuevaPartida); }

void PideCambioJuego() { Pide(Peticion::PreparaJuego); }

bool PeticionPendiente() { return gPendiente != Peticion::Ninguna; }

}  // namespace vdr
