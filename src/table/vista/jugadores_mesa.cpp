// The players' waits at the drawn table: a person chooses a pile, to close, a play, a suit
// or whether to deal by hand through the table's clicks and keys.

#include "table/persona/apostadora.h"
#include "table/marco/vista_dibujada.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/codigos.h"
#include "core/puntos.h"
#include "core/bandera.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_jugadas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "model/turno.h"
#include "platform/eventos.h"
#include "model/mensajes.h"
#include "platform/ventana.h"
#include "table/asientos/abanico.h"
#include "table/asientos/bocadillos.h"
#include "table/persona/continuar.h"
#include "table/marco/disposicion.h"
#include "table/marco/estado_entrada.h"
#include "model/estado_mano.h"
#include "table/marco/esperas.h"
#include "table/persona/fichas_mesa.h"
#include "table/persona/pulsadores.h"
#include "table/marco/estado_dibujo.h"
#include "table/asientos/estado_senales.h"
#include "table/marco/estado_disposicion.h"
#include "table/dibujo/imagenes.h"
#include "table/persona/jugador.h"
#include "table/persona/pulsadores.h"
#include "table/asientos/nombres.h"
#include "table/persona/opciones.h"
#include "table/marco/estado_entrada.h"
#include "table/persona/pulsadores.h"
#include "table/mus/piedras.h"
#include "table/persona/pulsadores.h"
#include "table/persona/raton.h"
#include "table/persona/reparto_manual.h"
#include "table/persona/senales.h"
#include "table/dibujo/sprites.h"
#include "table/persona/sugerencia.h"
#include "table/asientos/tantos.h"
#include "table/marco/ventana_mesa.h"
#include "table/asientos/vuelo.h"
#include "ui/botones.h"
#include "ui/cursores.h"
#include "ui/sonidos.h"

namespace vdr {

// OrigenRobo is cleared first. For a person-controlled seat, EligiendoMonton is set for the length
// of the wait through Bandera. The chosen pile is returned only when the wait ended with
// JugadaManual set; 0 lets the caller decide.
int JugadoresMesa::EligeMonton() {
    const int j = JugadorActual;
    OrigenRobo = 0;
    if (j >= 1 && j <= 4 && ControlJuego[j] == 2) {
        Bandera eligiendo(EligiendoMonton);
        EsperaContinuar();
    } else {
        EsperaContinuar();
    }
    RecalculaCursor();
    return JugadaManual ? OrigenRobo : 0;
}

// Both flags are cleared before the wait so an old choice is not read, and again after it. The
// result is 1 to close, 2 to continue, or 0 for neither, and closing wins if both are set.
int JugadoresMesa::EligeCierre() {
    DecisionCerrar = false;
    DecisionSeguir = false;
    DibujaJugador(JugadorActual);
    EsperaContinuar();
    const int eleccion = DecisionCerrar ? 1 : DecisionSeguir ? 2 : 0;
    DecisionCerrar = false;
    DecisionSeguir = false;
    return eleccion;
}

void JugadoresMesa::EligeJugada(void (*decide)()) {
    // A discard made by marking cards offers its buttons from the start of the person's
    // wait ("Servido" while nothing is marked), not only after a first click.
    const int j = JugadorActual;
    if (JuegoEnCurso().DescartaMarcandoCartas && FaseJuego == kFaseDescartes && j >= 1 &&
        j <= 4 && ControlJuego[j] == 2) {
        MuestraBotonContinuar(false);
        DibujaJugador(j);
    }
    EsperaContinuar();
    // The game's own decision runs only when the match is still alive and the person did not play.
    if (PartidaEnCurso && !JugadaManual) decide();
}

// Returns false when the match ends during the wait, so the caller stops the hand.
bool JugadoresMesa::EsperaFinDeMano() {
    MuestraBotonContinuar(false);
    const EsperaDeLaPersona espera(EsperandoJugador);
    while (EsperandoJugador) {
        EsperaEventos();
        if (!PartidaEnCurso) return false;
    }
    return true;
}

// Shows only the four suit options, with each suit's remaining count. The wait ends when a suit
// clears EligiendoPalo or the match ends. The pick is mapped to 1..4 by its offset from
// kOpcionOros, so kOpcionOros + 2 gives 3; with no pick, `sugerido` is returned.
int JugadoresMesa::EligePalo(const int16_t (&quedan)[5], int sugerido) {
    for (auto& visible : OpcionVisible) visible = false;
    for (int palo = 1; palo <= 4; ++palo) {
        QuedanPalo[palo] = quedan[palo];
        OpcionVisible[kOpcionOros + palo - 1] = true;
    }
    OpcionMarcada = 0;
    OpcionElegida = 0;
    {
        // The list stays until a suit is picked; an abandoned match unwinds through here.
        Bandera eligiendo(EligiendoPalo);
        DibujaSelOpciones();
        RecalculaCursor();
        while (EligiendoPalo && PartidaEnCurso) EsperaEventos();
    }
    OcultaSelOpciones();
    if (OpcionElegida >= kOpcionOros && OpcionElegida <= kOpcionBastos)
        return OpcionElegida - (kOpcionOros - 1);
    return sugerido;
}

// Always reports true, including when the manual deal was abandoned.
bool JugadoresMesa::ReparteManualmente() {
    vdr::ReparteManualmente();
    return true;
}

bool JugadoresMesa::Pregunta(const std::string& titulo, const std::string& texto, int lineas,
                             int tema) {
    return MuestraMensaje(titulo, texto, lineas, 2, tema);
}

bool SeleccionaJugadorMano(int asiento) {
    // Only a seat in play can be chosen, and only while EligiendoMano is set. Clearing that flag
    // ends the wait for the choice.
    if (!EligiendoMano || asiento < 1 || asiento > 4 || !JugadorEnJuego[asiento]) return false;
    ReproduceSonido(kSonidoAviso, kSonidoCompleto);
    JugadorElegido = static_cast<int16_t>(asiento);
    EligiendoMano = false;
    return true;
}

}  // namespace vdr
