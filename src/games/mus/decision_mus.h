#pragma once
// The computer's decisions at Mus, for every seat it plays and for the person who leaves a
// choice to it.

namespace vdr {

// Decides for the seat in the phase in force (FaseJuego, LanceActual): the cut of the mus
// (IANoMus, IAMandaCortar), the discards (DescartesElegidos), the answer to an envite
// (ApuestaAutomatica, IAPorPareja, MandarEnvidar, with the answer flags of the seat set).
void DecideJugadaMus(int jugador);
// The same for the seat in turn.
void DecideJugadaMusEnTurno();


}  // namespace vdr
