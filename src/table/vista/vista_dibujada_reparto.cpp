// The drawn view's events of the draw for the first dealer, the deal and the hands shown: each
// card flies to its seat, or turns up there.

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

// Centres the pile on the table: its top-left corner is half a card's width left of CentroMesaX
// and half a card's height above CentroPantallaY, rounded. PosXMazo and PosYMazo keep that corner,
// and CartaSorteada and CartaRepartida redraw the pile and start each flight from it.
void VistaDibujada::SorteoComenzado() {
    PosXMazo = static_cast<int16_t>(Redondea(CentroMesaX - kAnchoCarta / 2.0));
    PosYMazo = static_cast<int16_t>(Redondea(CentroPantallaY - kAltoCarta / 2.0));
    DibujaMontonMesa(PosXMazo, PosYMazo, CartasNormales);
}

// The pile is redrawn first with `quedan` cards, so it shrinks as the card leaves. Every drawn
// card lands on slot 1 of the seat's first series and flies face up, turning from the pile's
// orientation to the seat's.
void VistaDibujada::CartaSorteada(int jugador, int palo, int numero, int quedan) {
    DibujaMontonMesa(PosXMazo, PosYMazo, quedan);
    HallaPosicionCarta(jugador, 1, 1);
    MueveCarta(palo, numero, PosXMazo, PosYMazo, kOrientacionDerecha, kVistaCara, PosXCarta,
               PosYCarta, OrientacionJugador[jugador], kVistaCara, 0);
}

// The card leaves the pile face down and lands with the view and covered state already stored in
// its slot of the seat's first series, so those attributes must be set before this event.
void VistaDibujada::CartaRepartida(int jugador, int slot, int enAbanico) {
    DibujaMontonMesa(PosXMazo, PosYMazo, CartasEnMazo);
    const auto& carta = Cartas[jugador][1][slot];
    HallaPosicionCarta(jugador, slot, enAbanico);
    MueveCarta(carta[AtrPalo], carta[AtrNumero], PosXMazo, PosYMazo, kOrientacionDerecha,
               kVistaReverso, PosXCarta, PosYCarta, OrientacionJugador[jugador], carta[AtrVista],
               carta[AtrTapada]);
}

void VistaDibujada::CartaRobada(int jugador, int serie, int slot) {
    VuelaCartaDelMazo(jugador, serie, slot);
}

void VistaDibujada::CartasMostradas(int jugador, const std::vector<int>& posiciones,
                                   bool devuelveVista) {
    // The cards blink three times. Each round shows the chosen slots face up with mark 1 for 180 +
    // 420 nominal ms, then sets mark 2 on the hand and redraws, so with the opening 500 the event
    // lasts 2300 nominal ms.
    vdr::Pausa(500);
    for (int vez = 1; vez <= 3; ++vez) {
        for (int slot : posiciones) {
            auto& c = Cartas[jugador][1][slot];
            c[AtrVista] = kVistaCara;
            c[AtrMarca] = 1;
        }
        vdr::Pausa(180);
        ReproduceSonido(kSonidoCarta, kSonidoAsincrono);
        DibujaJugador(jugador);
        vdr::Pausa(420);
        // Mark 2 goes on every card of the hand, not only on the shown slots.
        for (int slot = 1; slot <= NumCartas[jugador][1]; ++slot) {
            Cartas[jugador][1][slot][AtrMarca] = 2;
        }
        // The shown cards take back the seat's usual view from CartasJugador only after the last
        // round and only when asked. Otherwise they stay face up.
        if (devuelveVista && vez == 3) {
            for (int slot : posiciones) Cartas[jugador][1][slot][AtrVista] = CartasJugador[jugador];
        }
        DibujaJugador(jugador);
    }
}

void VistaDibujada::CartasDescubiertas() { DescubreCartas(0, 1); }

void VistaDibujada::CartasDeJugadorDescubiertas(int jugador) { DescubreCartas(jugador, 1); }

}  // namespace vdr
