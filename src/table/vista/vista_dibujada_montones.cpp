// The drawn view's events of the games that lay cards on another seat's melds and take from
// the piles: a card taken from the pile, the close, the receiver, the
// combined cards and the advice on a pile, a close or cards.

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

// The bubble shows its text and highlight colour with style 3. After 150 ms only the style returns
// to 0; the text stays until ReceptorServido clears it.
void VistaDibujada::ReceptorElegido(int receptor) {
    TextoBocadillo[receptor][1] = "Recibiendo cartas";
    ColorBocadillo[receptor][1] = kColorBocadilloResaltado;
    EstiloBocadillo[receptor][1] = 3;
    DibujaJugador(receptor);
    vdr::Pausa(150);
    EstiloBocadillo[receptor][1] = 0;
    DibujaJugador(receptor);
}

void VistaDibujada::NadaQueCombinar(int jugador) { ParpadeaMarcaJugador(jugador); }

void VistaDibujada::EmpiezaACombinar(int, int receptor) {
    // Wipes the marker area of every seat except the receiver's, then marks whose turn it is.
    for (int s = 1; s <= 4; ++s)
        if (s != receptor) BorraZonaJugador(s + kElementoMarcador);
    SenalaTurno();
}

void VistaDibujada::CartaCombinada(int jugador, int slot, int receptor) {
    // The card flies from where it stood in the fan, which held one card more.
    HallaPosicionCarta(jugador, slot, NumCartas[jugador][1] + 1);
    // HallaPosicionCarta leaves its result in PosXCarta and PosYCarta, so the starting point must
    // be copied here before the second call overwrites it.
    const int x = PosXCarta;
    const int y = PosYCarta;
    // The card has already been added to the receiver's hand as its last card. Its place is
    // therefore taken in a fan of n cards, and its suit and number are read from there.
    const int n = NumCartas[receptor][1];
    const auto& carta = Cartas[receptor][1][n];
    HallaPosicionCarta(receptor, n, n);
    MueveCarta(carta[AtrPalo], carta[AtrNumero], x, y, OrientacionJugador[jugador], kVistaCara,
               PosXCarta, PosYCarta, OrientacionJugador[receptor], kVistaCara, 0);
    // Both seats are redrawn after the flight: the giver without the card and the receiver with
    // it.
    DibujaJugador(jugador);
    DibujaJugador(receptor);
}

void VistaDibujada::ReceptorServido(int receptor) {
    // Clears the receiving bubble and then the marker area of every seat, the receiver's included.
    TextoBocadillo[receptor][1].clear();
    DibujaJugador(receptor);
    for (int s = 1; s <= 4; ++s) BorraZonaJugador(s + kElementoMarcador);
    Mesa().Refresca();
}

void VistaDibujada::MontonAconsejado(int origen) {
    // An origen of 1 is the stock; any other value picks the discard pile.
    const int x = origen == 1 ? PosXMazo : PosXDescartes;
    const int y = origen == 1 ? PosYMazo : PosYDescartes;
    const int n = origen == 1 ? CartasEnMazo : NumDescartes;
    // Flashes the pile twice: it is gone for 420 ms with a warning sound, then back for 180 ms.
    for (int vez = 0; vez < 2; ++vez) {
        BorraMontonMesa(x, y);
        Mesa().Refresca();
        ReproduceSonido(kSonidoAviso, kSonidoAsincrono);
        vdr::Pausa(420);
        DibujaMontonMesa(x, y, n);
        Mesa().Refresca();
        vdr::Pausa(180);
    }
}

void VistaDibujada::CartaAconsejada(int jugador, int slot) {
    // A slot of 0 or below means no card is advised, so nothing flashes.
    if (slot > 0) ParpadeaCarta(jugador, slot, 2);
}

void VistaDibujada::CierreAconsejado(bool cierra) {
    AnimaPulsador(cierra ? kPulsadorCerrar : kPulsadorSeguir);
    DibujaJugador(JugadorActual);
}

void VistaDibujada::CartasAconsejadas(int jugador, const std::vector<int>& posiciones) {
    // The advised cards are shown with mark 1 for 900 ms and then set to mark 2.
    for (int slot : posiciones) Cartas[jugador][1][slot][AtrMarca] = 1;
    DibujaJugador(jugador);
    vdr::Pausa(900);
    for (int slot : posiciones) Cartas[jugador][1][slot][AtrMarca] = 2;
    DibujaJugador(jugador);
}

void VistaDibujada::CartaCogidaDelPozo(int jugador, int slot) {
    // The pile is redrawn first with its new count, so the card seems to leave it. The card then
    // flies to the last place in a fan of n cards and lands with the hand's own view and cover.
    DibujaMontonMesa(PosXDescartes, PosYDescartes, NumDescartes);
    const auto& carta = Cartas[jugador][1][slot];
    const int n = NumCartas[jugador][1];
    HallaPosicionCarta(jugador, n, n);
    MueveCarta(carta[AtrPalo], carta[AtrNumero], PosXDescartes, PosYDescartes, kOrientacionDerecha,
               kVistaCara, PosXCarta, PosYCarta, OrientacionJugador[jugador], carta[AtrVista],
               carta[AtrTapada]);
    DibujaJugador(jugador);
}

void VistaDibujada::CierreDecidido(int jugador, bool cierra) {
    // The button is animated only for seats whose ControlJuego is 2; any other seat returns
    // without drawing.
    if (ControlJuego[jugador] != 2) return;
    AnimaPulsador(cierra ? kPulsadorCerrar : kPulsadorSeguir);
}

}  // namespace vdr
