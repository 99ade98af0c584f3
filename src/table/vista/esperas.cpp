#include "table/marco/esperas.h"

#include <algorithm>
#include <cmath>

#include "model/estado_aplicacion.h"
#include "platform/eventos.h"
#include "platform/reloj.h"
#include "platform/servicios.h"
#include "table/persona/continuar.h"
#include "model/estado_mesa.h"
#include "table/persona/raton.h"

namespace vdr {

Puntos FactorPausa() {
    const int velocidad = VelocidadJuego;
    Puntos f = Puntos::De(std::pow((100 - velocidad) / 50.0, 1.5));
    if (f > Puntos(1)) f = Puntos::De(f.Valor() * f.Valor());
    // The tutor's blinks follow the game's pace, but never so fast that its advice cannot be
    // seen: at the top speeds they would shrink to nothing.
    if (ModoTutor && f < Puntos::De(0.5)) f = Puntos::De(0.5);
    return f;
}

void Pausa(int ms) {
    Reloj& reloj = *Plataforma().reloj;
    if (InicioPausa == 0) InicioPausa = reloj.Milisegundos();
    // The pause ends when the clock has passed start + ms × f; in whole milliseconds that is
    // the first reading above it. ms × f in ten-thousandths stays exact in 64 bits.
    const int64_t diezmilesimas =
        static_cast<int64_t>(std::max(ms, 0)) * FactorPausa().Diezmilesimas();
    const int64_t limite = InicioPausa + diezmilesimas / 10000 + 1;
    RepintaSinEventos();
    reloj.DuermeHasta(limite);
    InicioPausa = 0;
}

void EsperaContinuar() {
    OrdenacionManual = false;
    JugadaManual = false;
    DecisionPorPareja = false;
    const int j = JugadorActual;
    const bool manual = j >= 1 && j <= 4 && ControlJuego[j] == 2;
    // The pointer follows the turn even when the mouse rests: the hand it is over may have
    // become playable, or stopped being so.
    if (!manual && !PausaEntreJugadas) {
        OcultaBotonContinuar();
        TurnoManual = false;
        RecalculaCursor();
        return;
    }
    MuestraBotonContinuar(false);
    RecalculaCursor();
    const EsperaDeLaPersona espera(EsperandoJugador);
    while (EsperandoJugador) {
        EsperaEventos();
        // The button stays as it is: the next match's preparation hides it.
        if (!PartidaEnCurso) return;
    }
    OcultaBotonContinuar();
    TurnoManual = false;
    RecalculaCursor();
}

}  // namespace vdr
