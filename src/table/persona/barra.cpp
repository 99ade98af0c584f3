#include "table/persona/barra.h"

#include <optional>
#include <string>
#include <vector>

#include "core/codigos.h"
#include "model/configuracion.h"
#include "model/estado_aplicacion.h"
#include "model/partida.h"
#include "model/sesion.h"
#include "platform/servicios.h"
#include "platform/terminacion.h"
#include "platform/ventana.h"
#include "model/baraja.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "model/estado_mano.h"
#include "table/asientos/estado_senales.h"
#include "table/persona/opciones.h"
#include "table/persona/raton.h"
#include "table/persona/tutor.h"
#include "table/marco/ventana_mesa.h"
#include "ui/cursores.h"
#include "model/mensajes.h"
#include "ui/sonidos.h"

namespace vdr {

namespace {

bool EsBoton(int indice) { return indice >= 1 && indice <= kBotonesBarra; }

Control* Boton(int indice) {
    if (!MesaCargada() || !EsBoton(indice)) return nullptr;
    return Mesa().Busca("Pic_Boton", indice);
}

VentanaDeBarra* ventanas[4] = {};

VentanaDeBarra* VentanaInstalada(VentanaBarra cual) { return ventanas[static_cast<int>(cual)]; }

void Muestra(VentanaBarra cual) {
    if (VentanaDeBarra* ventana = VentanaInstalada(cual)) ventana->Muestra();
}

bool TutorPosible() {
    const int j = JugadorActual;
    return ManoEnCurso && EsperandoJugador && j >= 1 && j <= 4 && ControlJuego[j] == 2 &&
           CartasJugador[j] == 2;
}

bool EstadisticasRehusadas() {
    if (JuegoEnCurso().Estadisticas == PaginaEstadisticas::Ninguna) return true;
    if (ManoEnCurso) {
        const int j = JugadorActual;
        return j >= 1 && j <= 4 && CartasJugador[j] == 1;
    }
    return !JuegoEnCurso().EstadisticasEntreManos;
}

// The person has let the match go for a new one: asked for it, or changed the seats or the
// deck. Should the end come first, the new match never begins, and the old one is not kept
// either: the person gave it up, and the seats or the deck it would be continued with are no
// longer its own.
void PideOtraPartida() {
    if (TerminacionPedida()) PartidaEnCurso = false;
    PideComienzaPartida();
}

void NuevaPartida() {
    ResultadoMsg = true;
    if (PartidaEnCurso) {
        MuestraMensaje("Abandonar la partida en curso",
                       "¿Desea abandonar la partida  que  está jugando para comenzar una nueva "
                       "partida?",
                       2, 2, kTemaAbandonarPartida);
    }
    if (ResultadoMsg) PideOtraPartida();
}

void VentanaJugadores() {
    NuevaPartidaPorJugadores = false;
    MsgPantallaCompleta = true;
    Personalizando = true;
    Muestra(VentanaBarra::Personal);
    Personalizando = false;
    MsgPantallaCompleta = false;
    if (NuevaPartidaPorJugadores) {
        PreparaBaraja();
        PideOtraPartida();
    }
}

// False when the rules window switched the game: the new game's preparation takes over.
bool VentanaNormas() {
    JuegoAlAbrirNormas = JuegoActual;
    const int16_t tipoBaraja = TipoBaraja;
    const int16_t tipoMus = TipoMus;
    MsgPantallaCompleta = true;
    Muestra(VentanaBarra::Normas);
    MsgPantallaCompleta = false;
    if (JuegoAlAbrirNormas != JuegoActual) {
        Mesa().AplicaCursor(kCursorReloj);
        Mesa().Refresca();
        PideCambioJuego();
        return false;
    }
    if (TipoBaraja != tipoBaraja || TipoMus != tipoMus) {
        PreparaBaraja();
        PideOtraPartida();
    }
    return true;
}

void TerminaPrograma() {
    if (AlTerminarPrograma) {
        AlTerminarPrograma();
        return;
    }
    // A match may be running below this press, inside waits of its own: it unwinds at its
    // next wait as on a signal, and the event loop is then left. The files are written and
    // the table closed, so the end writes nothing more.
    PideTerminacion();
}

void SalDelPrograma() {
    if (EligiendoMano) {
        MuestraMensaje("Salir del programa",
                       "Elija el jugador que va a salir esta mano antes de poder abandonar el "
                       "programa.",
                       2, 1);
        return;
    }
    ResultadoMsg = true;
    if (PartidaEnCurso) {
        MuestraMensaje("Posponer la partida en curso",
                       "¿Desea abandonar el programa para continuar en otro momento la partida "
                       "que está jugando?",
                       2, 2, kTemaPosponerPartida);
        if (!ResultadoMsg) return;
    }
    // Saving ends a manual deal; should the person stay, the match goes on from where it
    // stood.
    const EstadosGuardados antes;
    const std::vector<Guardado> fallos = GuardaAlSalir();
    if (!fallos.empty()) {
        antes.Restaura();
        const std::string perdido =
            PartidaEnCurso ? "Si sale ahora, se perderán la partida sin terminar y los cambios "
                             "de la configuración."
                           : "Si sale ahora, se perderán los cambios de la configuración.";
        if (!AvisaFalloGuardado(fallos, perdido + " ¿Desea salir del programa de todos modos?", 2))
            return;
    }
    Mesa().Cierra();
    TerminaPrograma();
}

}  // namespace

std::vector<Guardado> GuardaAlSalir() {
    if (RepartoManualEnCurso) {
        RepartoManualEnCurso = false;
        ManoEnCurso = false;
    }
    std::vector<Guardado> fallos;
    if (Guardado g = GuardaConfiguracionGeneral(); !g) fallos.push_back(std::move(g));
    if (std::optional<Guardado> g = GuardaJuegoPreparado(); g && !*g)
        fallos.push_back(std::move(*g));
    return fallos;
}

void InstalaVentanaBarra(VentanaBarra cual, VentanaDeBarra* ventana) {
    ventanas[static_cast<int>(cual)] = ventana;
}

bool BotonBarraRehusado(int indice) {
    const bool entreManos = PartidaEnCurso && !ManoEnCurso;
    switch (indice) {
        case kBotonComenzar:
            return entreManos;
        case kBotonPersonalizar: {
            const bool repartoAutomatico =
                JuegoEnCurso().RepartoSinPausaEntreManos && SistemaReparto == 1;
            return !VentanaInstalada(VentanaBarra::Personal) || EligiendoMano || RepartoEnCurso ||
                   (repartoAutomatico && entreManos);
        }
        case kBotonNormas:
            return !VentanaInstalada(VentanaBarra::Normas) || EligiendoMano || entreManos;
        case kBotonTutor:
            return !TutorPosible();
        case kBotonEstadisticas:
            return !VentanaInstalada(VentanaBarra::Estadisticas) || EstadisticasRehusadas();
        case kBotonMarcador:
            return !VentanaInstalada(VentanaBarra::Marcador) || RepartoManualEnCurso || EligiendoMano;
        case kBotonAyuda:
            return false;
        case kBotonSalir:
            return entreManos;
        default:
            return true;
    }
}

void ActualizaBotonBarra(int indice) {
    Control* boton = Boton(indice);
    if (!boton) return;
    const bool rehusado = BotonBarraRehusado(indice);
    if (boton->Cursor == kCursorProhibido && !rehusado) PonCursor(*boton, kCursorManoIndice);
    if (boton->Cursor != kCursorProhibido && rehusado) PonCursor(*boton, kCursorProhibido);
}

void Pic_Boton_MouseMove(int indice, int, int, int x, int y) {
    if (Control* boton = Boton(indice)) {
        // Where the pointer rests, in the window's pixels, for a later recalculation.
        RecuerdaPuntero(boton->X() + x, boton->Y() + y);
    }
    ActualizaBotonBarra(indice);
}

void Pic_Botonera_MouseMove(int, int, int, int) {
    CursorActual = 0;
    Mesa().AplicaCursor(kCursorPorDefecto);
}

void Pic_Boton_MouseDown(int indice, int, int shift, int, int) {
    // A double click is one press: a second "Comenzar una partida" would ask to abandon the
    // match the first one has just started.
    if ((shift & kDobleClic) != 0) return;
    if (!EligiendoPalo) OcultaSelOpciones();
    OrdenacionManual = false;

    // The button's state is taken at the press, not from the last time the mouse moved.
    ActualizaBotonBarra(indice);
    if (!EsBoton(indice) || BotonBarraRehusado(indice)) return;

    Ventana& mesa = Mesa();
    mesa.AplicaCursor(kCursorReloj);
    if (indice != kBotonTutor) ReproduceSonido(kSonidoBoton, kSonidoCompleto);
    switch (indice) {
        case kBotonComenzar:
            NuevaPartida();
            break;
        case kBotonPersonalizar:
            VentanaJugadores();
            break;
        case kBotonNormas:
            if (!VentanaNormas()) return;
            break;
        case kBotonTutor:
            MuestraTutor();
            break;
        case kBotonEstadisticas:
            if (NumMano > 0) Muestra(VentanaBarra::Estadisticas);
            break;
        case kBotonMarcador:
            Muestra(VentanaBarra::Marcador);
            break;
        case kBotonAyuda:
            if (Plataforma().ayuda) Plataforma().ayuda->MuestraTema(0);
            break;
        case kBotonSalir:
            SalDelPrograma();
            break;
        default:
            break;
    }
    if (!MesaCargada()) return;
    Mesa().AplicaCursor(kCursorPorDefecto);
    RecalculaCursor();
}

}  // namespace vdr
