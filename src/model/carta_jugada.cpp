#include "model/carta_jugada.h"

#include "table/estado_disposicion.h"
#include "table/abanico.h"
#include "model/cartas.h"
#include "table/esperas.h"
#include "model/estado_mesa.h"
#include "table/estado_dibujo.h"
#include "table/jugador.h"
#include "table/sprites.h"
#include "table/vuelo.h"

namespace vdr {

CartaJugada SacaCartaDeMano(int jugador, int slot) {
    auto& carta = Cartas[jugador][1][slot];
    carta[AtrVista] = kVistaCara;
    carta[AtrMarca] = 1;
    DibujaJugador(jugador);
    Pausa(500);
    const CartaJugada jugada{carta[AtrPalo], carta[AtrNumero]};
    NumCartas[jugador][1] = static_cast<int16_t>(NumCartas[jugador][1] - 1);
    for (int atr = 1; atr <= 4; ++atr) carta[atr] = 0;
    CompactaMano(jugador);
    return jugada;
}

void VuelaCartaJugada(int jugador, int slot, CartaJugada carta, int x, int y) {
    HallaPosicionCarta(jugador, slot, NumCartas[jugador][1] + 1);
    MueveCarta(carta.palo, carta.numero, PosXCarta, PosYCarta, OrientacionJugador[jugador],
               kVistaCara, x, y, kOrientacionDerecha, kVistaCara, 0);
}

}  // namespace vdr
