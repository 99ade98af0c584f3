/*
 * Keeps the view and the players in force as pointers that start at a silent view and automatic
 * players. The default Jugadores answers clear the manual flags, so the computer's routine decides
 * and nobody waits.
 */
#include "model/vista.h"

#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"

namespace vdr {

namespace {

VistaMesa gSilenciosa;
JugadoresAutomaticos gAutomaticos;
// Never null: the install functions fall back to these objects, so Vista() and LosJugadores() can
// always dereference.
VistaMesa* gVista = &gSilenciosa;
Jugadores* gJugadores = &gAutomaticos;

}  // namespace

void JugadoresAutomaticos::EligeJugada(void (*decide)()) {
    OrdenacionManual = false;
    JugadaManual = false;
    DecisionPorPareja = false;
    TurnoManual = false;
    decide();
}

// The signals move before TurnoManual is cleared and the decision runs. Unlike EligeJugada and
// EligeDescartes, DecisionPorPareja is left as it was.
void Jugadores::EligeMus(void (*decide)(), void (*senas)()) {
    OrdenacionManual = false;
    JugadaManual = false;
    if (senas) senas();
    TurnoManual = false;
    decide();
}

void Jugadores::EligeDescartes() {
    OrdenacionManual = false;
    JugadaManual = false;
    DecisionPorPareja = false;
}

void Jugadores::EligeEnvite(void (*decide)(), void (*senas)()) { EligeMus(decide, senas); }

void Jugadores::EligeDeclaracion(void (*decide)(), void (*senas)()) { EligeMus(decide, senas); }

bool JugadoresAutomaticos::EsperaFinDeMano() { return PartidaEnCurso; }

VistaMesa& Vista() { return *gVista; }
Jugadores& LosJugadores() { return *gJugadores; }
void InstalaVista(VistaMesa* vista) { gVista = vista ? vista : &gSilenciosa; }
void InstalaJugadores(Jugadores* jugadores) { gJugadores = jugadores ? jugadores : &gAutomaticos; }

}  // namespace vdr
