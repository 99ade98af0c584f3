#pragma once
// The pace of the game and the waits for a person.

#include "core/puntos.h"

namespace vdr {

// The factor by which "Velocidad de juego" scales every pause: 1 at speed 50, 0 at 100,
// 7.9998 at 0; while the tutor shows its advice, never below 0.5.
Puntos FactorPausa();

// Holds for ms nominal milliseconds scaled by the game speed, counted from InicioPausa when
// an animation set it at the start of its frame, else from now. Sleeps to the deadline and
// only repaints: input stays queued until the next wait. Clears InicioPausa.
void Pausa(int ms);

// The wait of a match driver at a decision. Returns at once for an automatic seat unless
// "Pausa entre jugadas" is on; otherwise shows the Continue button and lets events through
// until a handler clears EsperandoJugador or the match stops (PartidaEnCurso cleared, or an
// abandonment, which throws PartidaAbandonada out of DejaPasarEventos).
void EsperaContinuar();

}  // namespace vdr
