/*
 * Works out where things sit around the four seats and erases them. HallaPosicionCarta lays a
 * seat's fan along its 250-pixel card zone and leaves the card's corner and the fan's extent in
 * shared globals. CalculaZonaJugador leaves a seat's chip rectangle in PosXZona, PosYZona,
 * AnchoAux and AltoAux. BorraZonaJugador paints those areas back to table colour. Each call
 * overwrites the same globals, so callers read them right away.
 */
#include "table/asientos/abanico.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/estado_aplicacion.h"
#include "table/marco/estado_disposicion.h"
#include "platform/ventana.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "table/marco/estado_dibujo.h"
#include "table/dibujo/imagenes.h"
#include "table/asientos/nombres.h"
#include "table/dibujo/sprites.h"
#include "table/marco/ventana_mesa.h"

namespace vdr {

namespace {

// A fan's start: the zone's edge moved by half the free length, halves to even.
int16_t Inicio(int borde, int signo, int largo) {
    return static_cast<int16_t>(std::nearbyint(borde + signo * (kLargoZona - largo) / 2.0));
}

}  // namespace

void HallaPosicionCarta(int jugador, int k, int n) {
    if (jugador < 1 || jugador > 4) return;
    n = std::max(n, 0);
    int paso = kAnchoCarta;
    // Card starts spread over at most 149 pixels and are never farther apart than a card's width.
    // For n = 10, 149 / 9 gives 16, so the fan is 16 * 9 + kAnchoCarta long. n = 0 gives length 0,
    // and n = 1 gives one card width.
    if (n > 1) paso = std::min(149 / (n - 1), kAnchoCarta);
    const int largo = paso * (n - 1) + kAnchoCarta;
    LargoAbanico[jugador] = static_cast<int16_t>(largo);

    const int serie = std::clamp<int>(SerieActual, 0, 4);
    // Only a card whose mark is 1 in the current serie is raised. A k outside 0..54 is never read
    // and never raised.
    const bool alzada = k >= 0 && k <= 54 && Cartas[jugador][serie][k][AtrMarca] == 1;
    const int r = alzada ? kAlzaCarta : 0;
    const int desplazamiento = (k - 1) * paso;

    int x = 0;
    int y = 0;
    switch (jugador) {
        // k counts from 1, so card 1 lies at the fan's start. Seat 1's fan runs down and a raised
        // card moves right. Seat 2's runs left and a raised card moves down. Seat 3's runs up and
        // a raised card moves left. Seat 4's runs right and a raised card moves up.
        case 1:
            InicioAbanico[1] = Inicio(ZonaArriba[1], 1, largo);
            x = ZonaIzquierda[1] + r;
            y = InicioAbanico[1] + desplazamiento;
            break;
        case 2:
            InicioAbanico[2] = Inicio(ZonaDerecha[2], -1, largo);
            x = InicioAbanico[2] - (kAnchoCarta - 1) - desplazamiento;
            y = ZonaArriba[2] + r;
            break;
        case 3:
            InicioAbanico[3] = Inicio(ZonaAbajo[3], -1, largo);
            x = ZonaIzquierda[3] + kAlzaCarta - r;
            y = InicioAbanico[3] - kAnchoCarta - desplazamiento;
            break;
        default:
            InicioAbanico[4] = Inicio(ZonaIzquierda[4], 1, largo);
            x = InicioAbanico[4] + desplazamiento;
            y = ZonaArriba[4] + kAlzaCarta - r;
            break;
    }
    PosXCarta = static_cast<int16_t>(x);
    PosYCarta = static_cast<int16_t>(y);
}

void CalculaZonaJugador(int jugador) {
    int x = 0;
    int y = 0;
    int ancho = 76;
    int alto = 140;
    // Chip areas are 76 x 140, except for seats 1 and 3, which are 140 x 76. Any other seat leaves
    // the four globals as they were.
    switch (jugador) {
        case 0:
            x = PosX[0][5];
            y = PosY[0][5] - 5;
            break;
        case 1:
            y = PosY[1][1];
            ancho = 140;
            alto = 76;
            break;
        case 2:
            x = PosX[2][2] - 5;
            break;
        case 3:
            x = PosX[3][6] - 5;
            y = PosY[3][6] - 6;
            ancho = 140;
            alto = 76;
            break;
        case 4:
            x = PosX[4][5];
            y = PosY[4][5] - 5;
            break;
        default:
            return;
    }
    PosXZona = static_cast<int16_t>(x);
    PosYZona = static_cast<int16_t>(y);
    AnchoAux = static_cast<int16_t>(ancho);
    AltoAux = static_cast<int16_t>(alto);
}

void BorraZonaJugador(int zona) {
    Superficie& mesa = Mesa().Fondo();
    // In a stone game, seats 1..4 erase only their stones area and never their chip area. Seat 0
    // still falls through to the pot.
    if (JuegoEnCurso().JuegaConPiedras && zona >= 1 && zona <= 4) {
        BorraRectangulo(mesa, PosX[zona + kElementoPiedras][1], PosY[zona + kElementoPiedras][1],
                        AnchoZonaJugador[zona], AltoZonaJugador[zona]);
        return;
    }
    if (zona >= kElementoMarcador) {
        if (zona > kElementoMarcador + 4) return;
        BorraRectangulo(mesa, PosX[zona][1], PosY[zona][1], kLadoMarcador, kLadoMarcador);
        // This is a local string because EscribeValorZona trims its argument in place. It erases
        // the seat's value box before it reads the figure.
        std::string cero = "0";
        EscribeValorZona(zona - kElementoMarcador, cero);
        return;
    }
    if (zona < 0 || zona > 4) return;
    CalculaZonaJugador(zona);
    BorraRectangulo(mesa, PosXZona, PosYZona, AnchoAux, AltoAux);
}

}  // namespace vdr
