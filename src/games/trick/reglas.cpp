/*
 * Settles the trick on the table and answers the rule questions the computer players ask about it.
 * Each card is keyed by its order, plus 20 in the trump suit and plus 10 in the suit led.
 * HallaGanadorBaza can add both bonuses to one card, while FuerzaCarta adds only one of them.
 */
#include "games/trick/reglas.h"

#include "model/estado_aplicacion.h"
#include "games/trick/estado_bazas.h"
#include "model/estado_mesa.h"

namespace vdr {

void HallaGanadorBaza() {
    TantosGanados = 0;
    int mejor = -1;
    for (int k = 1; k <= 4; ++k) {
        // Only seats in play with a card on the table count. The strict comparison below leaves
        // ties to the lower seat.
        if (EstadoJugador[k] != 1) continue;
        const int palo = CartaEnMesa[k][1];
        const int numero = CartaEnMesa[k][2];
        if (palo == 0) continue;
        int clave = OrdenCarta[numero];
        if (palo == PaloQuePinta) clave += 20;
        if (palo == PaloSalida) clave += 10;
        // The points of every counted card are summed, whichever seat wins.
        TantosGanados = static_cast<int16_t>(TantosGanados + ValorCarta[numero].Entero());
        if (clave > mejor) {
            mejor = clave;
            GanadorUltimaBaza = static_cast<int16_t>(k);
        }
    }
}

int16_t FuerzaCarta(int palo, int numero) {
    int fuerza = OrdenCarta[numero];
    if (palo == PaloQuePinta) fuerza += 20;
    else if (palo == PaloSalida) fuerza += 10;
    return static_cast<int16_t>(fuerza);
}

int16_t CuentaCartasPalo(int jugador, int palo) {
    int n = 0;
    for (int slot = 1; slot <= NumCartas[jugador][SerieActual]; ++slot) {
        n += Cartas[jugador][SerieActual][slot][AtrPalo] == palo;
    }
    return static_cast<int16_t>(n);
}

void AnotaFallos(int jugador, int palo) {
    if (!HayObligacion || jugador == JugadorSalida) return;
    // A follower that did not follow the suit led is marked void in it. If it did not trump
    // either, it is also marked void in trumps. The leader, and play without duties, mark nothing.
    if (palo != PaloSalida) {
        PaloFalla[jugador][PaloSalida] = true;
        if (palo != PaloQuePinta) PaloFalla[jugador][PaloQuePinta] = true;
    }
}

}  // namespace vdr
