/*
 * Turn signals for the drawn table. It blinks the zone of the seat in turn, raises and lowers one
 * card, turns hands face up, and asks the game whether the card under the pointer may be played.
 * Each routine checks that the seat is 1..4 and the slot in range before indexing Cartas. It
 * redraws through DibujaJugador, with Pausa intervals that scale with the game's speed.
 */
#include "table/persona/senales.h"

#include <algorithm>
#include <vector>

#include "core/codigos.h"
#include "model/estado_aplicacion.h"
#include "table/marco/estado_disposicion.h"
#include "model/estado_apuestas.h"
#include "platform/ventana.h"
#include "table/asientos/abanico.h"
#include "model/cartas.h"
#include "table/marco/esperas.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "table/asientos/estado_senales.h"
#include "table/persona/jugador.h"
#include "table/dibujo/sprites.h"
#include "table/marco/ventana_mesa.h"
#include "ui/sonidos.h"

namespace vdr {

namespace {

bool EsAsiento(int jugador) { return jugador >= 1 && jugador <= 4; }

// When the seat's cards are hidden and the game asks to reveal only what is melded, every card in
// the game's CartasSueltas list stays face down. The rest get view 2 with their cover removed. The
// count is clamped to kMaxSlots so a bad count never runs past the array.
void DescubreAsiento(int jugador, int mano) {
    const RegistroJuego& juego = JuegoEnCurso();
    const bool soloJugadas = CartasJugador[jugador] == 1 && juego.DescubreSoloLoLigado &&
                             juego.DescubreSoloLoLigado();
    const std::vector<int> sueltas =
        soloJugadas && juego.CartasSueltas ? juego.CartasSueltas(jugador) : std::vector<int>{};
    const int n = std::clamp<int>(NumCartas[jugador][mano], 0, kMaxSlots);
    for (int k = 1; k <= n; ++k) {
        int16_t* carta = Cartas[jugador][mano][k];
        if (soloJugadas) {
            const int codigo = CodigoCarta(carta[AtrPalo], carta[AtrNumero]);
            if (std::find(sueltas.begin(), sueltas.end(), codigo) != sueltas.end()) continue;
        }
        carta[AtrVista] = 2;
        carta[AtrTapada] = 0;
    }
    // DibujaJugador draws the serie in SerieActual, so it is set to the one just revealed.
    SerieActual = static_cast<int16_t>(mano);
    DibujaJugador(jugador);
    Pausa(220);
}

}  // namespace

void SenalaTurno() {
    const int jugador = JugadorActual;
    if (!EsAsiento(jugador)) return;
    TextoBocadillo[jugador][1].clear();
    Ventana& ventana = Mesa();
    // Blinks twice. Each time the zone (and, in banker games, a non-banker's marker) is erased,
    // the window is refreshed so the blank shows, and after 210 ms the seat is redrawn and held
    // for 120 ms.
    for (int vez = 0; vez < 2; ++vez) {
        if (JuegoDeBanca && jugador != JugadorBanca) {
            BorraZonaJugador(kElementoMarcador + jugador);
        }
        BorraRectangulo(ventana.Fondo(), ZonaIzquierda[jugador], ZonaArriba[jugador],
                        ZonaDerecha[jugador] - ZonaIzquierda[jugador],
                        ZonaAbajo[jugador] - ZonaArriba[jugador]);
        ventana.Refresca();
        Pausa(210);
        DibujaJugador(jugador);
        Pausa(120);
    }
}

void ParpadeaCarta(int jugador, int posicion, int veces) {
    if (!EsAsiento(jugador) || posicion < 1 || posicion > kMaxSlots) return;
    // SerieActual indexes Cartas, so any value outside 0..4 stops the blink.
    if (SerieActual < 0 || SerieActual > 4) return;
    for (int vez = 0; vez < veces; ++vez) {
        Pausa(180);
        ReproduceSonido(kSonidoCarta, kSonidoAsincrono);
        // Mark 1 draws the card raised. Setting it back to 0 before each redraw leaves the card in
        // line.
        Cartas[jugador][SerieActual][posicion][AtrMarca] = 1;
        DibujaJugador(jugador);
        Pausa(420);
        Cartas[jugador][SerieActual][posicion][AtrMarca] = 0;
        DibujaJugador(jugador);
    }
}

void DescubreCartas(int jugador, int mano) {
    if (mano < 0 || mano > 4) return;
    // Seat 0 stands for all four seats in turn.
    if (jugador == 0) {
        for (int s = 1; s <= 4; ++s) DescubreAsiento(s, mano);
    } else if (EsAsiento(jugador)) {
        DescubreAsiento(jugador, mano);
    }
}

bool CartaPermitida() {
    const int jugador = JugadorActual;
    const int slot = PosCartaBajoRaton;
    if (!EsAsiento(jugador) || slot < 1 || slot > kMaxSlots) return false;
    const auto permitida = JuegoEnCurso().EsCartaPermitida;
    // A game with no EsCartaPermitida accepts any card in range.
    return !permitida || permitida(slot);
}

}  // namespace vdr
