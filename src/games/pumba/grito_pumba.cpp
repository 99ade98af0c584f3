/*
 * Makes the seat in turn shout "Pumba" when it holds two cards and is meant to. When it holds one
 * card, a catcher answers and the seat draws two cards from the stock.
 */
#include <cstdint>

#include "games/pumba/estado_pumba.h"
#include "games/pumba/pumba.h"
#include "model/estado_aplicacion.h"
#include "model/estado_jugadas.h"
#include "model/estado_mesa.h"
#include "model/mazo.h"
#include "model/vista.h"

namespace vdr {

using namespace pumba;

namespace {

constexpr int kPausaGrito = 250;

// The catch a person makes is credited to the manual seat with the highest number other
// than the seat in turn, whoever pressed.
int CazadorManual(int yo) {
    // Searches from seat 4 down and returns 0 when no other seat is manual.
    for (int s = 4; s >= 1; --s) {
        if (s != yo && ControlJuego[s] == 2) return s;
    }
    return 0;
}

}  // namespace

void CompruebaPumba() {
    const int yo = JugadorActual;
    if (yo < 1 || yo > 4) return;
    switch (NumCartas[yo][1]) {
        case 2: {
            const bool grita =
                ControlJuego[yo] == 2 || (JugadorPumba == yo && !PumbaGritado);
            if (!grita) return;
            PumbaGritado = true;
            Vista().JugadorDice(yo, "Pumba", true);
            Vista().Pausa(kPausaGrito);
            Vista().BocadilloOlvidado(yo);
            return;
        }
        case 1: {
            const int cazador = PumbaCazado ? JugadorPumba : CazadorManual(yo);
            // No catch without a seat to credit or a card in the stock.
            if (cazador < 1 || cazador > 4 || CartasEnMazo < 1) return;
            Vista().JugadorDice(cazador, TextoDelCazador(AzarTurno), true);
            int16_t robadas = 2;
            DaCartas(static_cast<int16_t>(yo), robadas, 0);
            return;
        }
        default:
            return;
    }
}

}  // namespace vdr
