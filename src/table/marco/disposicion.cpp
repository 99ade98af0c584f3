/*
 * Works out the whole table layout from the screen size and stores it in shared layout state. This
 * covers the screen and table sizes and centres, the four seat zones, the discard and play spots,
 * the pile sub-positions of the pot and seats, the markers, the stones and two fixed tables.
 * CalculaDisposicion runs these steps in order, since each reads what the previous ones wrote. The
 * zones need AnchoMesa, and the centre and positions need the zones. The other routines place the
 * stock for the game in course, find a free place for it at tables of fewer than four, and scatter
 * the centre stones at random inside a box.
 */
#include "table/marco/disposicion.h"

#include <algorithm>

#include "model/estado_aplicacion.h"
#include "table/marco/estado_disposicion.h"
#include "core/puntos.h"
#include "core/textos.h"
#include "platform/azar.h"
#include "platform/servicios.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "table/marco/ventana_mesa.h"

namespace vdr {

namespace {

constexpr int kAnchoCarta = 101;
// Every seat zone spans 250 pixels along its fan, both ends included.
constexpr int kLargoZona = 250;
// The stones box of the centre pile: 44 × 108 places.
constexpr int kAnchoCajaPiedras = 44;
constexpr int kAltoCajaPiedras = 108;

int16_t R(double valor) { return static_cast<int16_t>(Redondea(valor)); }

void CalculaPantalla(int ancho, int alto) {
    // A smaller screen is laid out at the minimum size.
    AnchoPantalla = static_cast<int16_t>(std::max(ancho, kAnchoMinimoPantalla));
    AltoPantalla = static_cast<int16_t>(std::max(alto, kAltoMinimoPantalla));
    CentroPantallaX = R(AnchoPantalla / 2.0);
    CentroPantallaY = R(AltoPantalla / 2.0);
    // The table is the screen less the button column; it keeps the screen's full height, so its
    // vertical centre is the screen's.
    AnchoMesa = static_cast<int16_t>(AnchoPantalla - kAnchoBotonera);
    CentroMesaX = R(AnchoMesa / 2.0);
    CentroMesaY = CentroPantallaY;
}

void CalculaZonas() {
    // Seat 1 is the left zone: 161 wide and 250 tall, centred vertically. With AltoPantalla 768 it
    // runs from y 259 to 508.
    ZonaIzquierda[1] = 0;
    ZonaArriba[1] = R((AltoPantalla - kLargoZona) / 2.0);
    ZonaDerecha[1] = 160;
    ZonaAbajo[1] = static_cast<int16_t>(ZonaArriba[1] + kLargoZona - 1);

    ZonaIzquierda[2] = R((AnchoMesa - kLargoZona) / 2.0);
    ZonaArriba[2] = 0;
    ZonaDerecha[2] = static_cast<int16_t>(ZonaIzquierda[2] + kLargoZona - 1);
    ZonaAbajo[2] = 160;

    // Seat 3 mirrors seat 1 against the table's right edge. Seat 4, the bottom one, is 162 tall
    // and ends on the last screen row.
    ZonaIzquierda[3] = static_cast<int16_t>(AnchoMesa - 161);
    ZonaArriba[3] = ZonaArriba[1];
    ZonaDerecha[3] = AnchoMesa;
    ZonaAbajo[3] = ZonaAbajo[1];

    ZonaIzquierda[4] = R((AnchoMesa - kLargoZona) / 2.0);
    ZonaArriba[4] = static_cast<int16_t>(AltoPantalla - 162);
    ZonaDerecha[4] = static_cast<int16_t>(ZonaIzquierda[4] + kLargoZona - 1);
    ZonaAbajo[4] = static_cast<int16_t>(AltoPantalla - 1);
}

void CalculaCentro() {
    // The whole expression is rounded, not its halves one by one (411.5 gives 412).
    PosXDescartes = R((ZonaIzquierda[3] - CentroMesaX - kAnchoCarta) / 2.0 + CentroMesaX + 10);
    PosYDescartes = R(CentroPantallaY - 70.5);

    // 70.5 and 50.5 are half a card's height and width, so these spots centre a card on the
    // table's centre line.
    PosXJugador[1] = static_cast<int16_t>(CentroMesaX - 96);
    PosYJugador[1] = R(CentroMesaY - 70.5);
    PosXJugador[2] = R(CentroMesaX - 50.5);
    PosYJugador[2] = static_cast<int16_t>(CentroMesaY - 136);
    PosXJugador[3] = static_cast<int16_t>(CentroMesaX - 5);
    PosYJugador[3] = R(CentroMesaY - 70.5);
    PosXJugador[4] = R(CentroMesaX - 50.5);
    PosYJugador[4] = static_cast<int16_t>(CentroMesaY - 5);
}

void Pon(int elemento, int sub, int x, int y) {
    PosX[elemento][sub] = static_cast<int16_t>(x);
    PosY[elemento][sub] = static_cast<int16_t>(y);
}

// A block of two columns by three rows of piles (the pot and the seats above and below
// the centre): odd sub-positions in the first column, rows from the bottom up.
void BloqueVertical(int elemento, int x, int y) {
    // Sub 1 goes to (x + 4, y + 101), sub 2 to (x + 42, y + 101) and sub 3 to (x + 4, y + 63):
    // piles 38 pixels apart.
    for (int sub = 1; sub <= kUltimaSubposicion; ++sub) {
        const int columna = (sub - 1) % 2;
        const int fila = (sub - 1) / 2;
        Pon(elemento, sub, x + 4 + 38 * columna, y + 101 - 38 * fila);
    }
}

void CalculaPosiciones() {
    // Cleared first, so an element or sub-position not set below reads as (0, 0).
    for (auto& fila : PosX) std::fill(std::begin(fila), std::end(fila), int16_t{0});
    for (auto& fila : PosY) std::fill(std::begin(fila), std::end(fila), int16_t{0});

    const int bx = CentroMesaX - 39;
    const int by = R(CentroMesaY - 79.5);
    BloqueVertical(0, bx, by);
    // Seat 4's block stands right of its zone, from the zone's top.
    BloqueVertical(4, ZonaDerecha[4], ZonaArriba[4]);
    for (int sub = 1; sub <= kUltimaSubposicion; ++sub) {
        const int paso = (sub - 1) / 2;     // 0, 0, 1, 1, 2, 2
        const int alterna = (sub - 1) % 2;  // 0, 1, 0, 1, 0, 1
        // Seat 1's piles lie below its zone, seat 3's above its zone and seat 2's left of its
        // zone, each in two rows of three.
        Pon(1, sub, ZonaDerecha[1] - 133 + 38 * paso, ZonaAbajo[1] + 4 + 38 * alterna);
        Pon(3, sub, ZonaIzquierda[3] + 101 - 38 * paso, ZonaArriba[3] - 37 - 38 * alterna);
        Pon(2, sub, ZonaIzquierda[2] - 37 - 38 * alterna, ZonaAbajo[2] - 133 + 38 * paso);
    }

    const int16_t marcadorY = R(CentroPantallaY - 16.5);
    const int16_t marcadorX = R(CentroMesaX - 16.5);
    // Each seat's marker sits on the zone edge that faces the table centre.
    Pon(kElementoMarcador + 1, 1, ZonaDerecha[1] - 13, marcadorY);
    Pon(kElementoMarcador + 2, 1, marcadorX, ZonaAbajo[2] - 14);
    Pon(kElementoMarcador + 3, 1, ZonaIzquierda[3] - 18, marcadorY);
    Pon(kElementoMarcador + 4, 1, marcadorX, ZonaArriba[4] - 21);

    Pon(kElementoPiedras + 1, 1, 0, ZonaAbajo[1] + 10);
    Pon(kElementoPiedras + 2, 1, ZonaIzquierda[2] - 49, 0);
    Pon(kElementoPiedras + 3, 1, ZonaIzquierda[3] + 22, ZonaArriba[3] - 50);
    Pon(kElementoPiedras + 4, 1, ZonaDerecha[4] + 10, ZonaArriba[4] + 22);
    for (int asiento = 1; asiento <= 4; ++asiento) {
        const bool lateral = asiento % 2 == 1;
        // Seats 1 and 3 get boxes 141 wide and 41 tall; seats 2 and 4 get the same turned.
        AnchoZonaJugador[asiento] = lateral ? 141 : 41;
        AltoZonaJugador[asiento] = lateral ? 41 : 141;
    }
}

void CalculaTablasFijas() {
    // Button 5 ("Estadísticas") stands above button 4 ("Tutor de juego").
    constexpr int16_t kTopes[9] = {0, 5, 65, 125, 245, 185, 305, 365, 425};
    // PosBoton[1..8] are button tops 60 pixels apart, with the 4th and 5th swapped.
    std::copy(std::begin(kTopes), std::end(kTopes), std::begin(PosBoton));
    constexpr int16_t kOrientacion[5] = {1, 2, 3, 4, 1};
    // Seat index 0..4 gives 1, 2, 3, 4, 1, so seat 1 is turned 90°, seat 2 is upside down, seat 3
    // is at 270° and seat 4 is upright.
    std::copy(std::begin(kOrientacion), std::end(kOrientacion), std::begin(OrientacionJugador));
}

}  // namespace

void CalculaDisposicion(int anchoPantalla, int altoPantalla) {
    CalculaPantalla(anchoPantalla, altoPantalla);
    CalculaZonas();
    // Copies whatever stock place SituaCentroMesa last worked out; it does not compute one here.
    PosXMazo = PosXMazoInicial;
    PosYMazo = PosYMazoInicial;
    CalculaCentro();
    CalculaPosiciones();
    CalculaTablasFijas();
}

int TopeBotonContinuar(int altoPantalla) {
    constexpr int kUltimoBoton = 425;
    const int desde = kUltimoBoton + 50;
    // Centres the Continuar button between 50 pixels below the last button's top (475) and the
    // screen's bottom.
    return Redondea(desde + (altoPantalla - desde - kAltoBotContinuar) / 2.0);
}

void InicializaEntorno() {
    // The layout comes first, from the platform's screen size.
    CalculaDisposicion(Plataforma().pantalla->Ancho(), Plataforma().pantalla->Alto());
    ColocaBotonera();
    LlenaNombresJuego();
    LlenaTextosOpcion();
    LlenaNumerosEnLetra();
    LlenaTitulosControl();
    LlenaSelectoresNumericos();
    LlenaTemasAyuda();
}

void SituaCentroMesa() {
    const int16_t centroX = R(CentroMesaX - 50.5);
    const int16_t centroY = R(CentroPantallaY - 70.5);
    switch (JuegoEnCurso().MazoInicial) {
        case SitioDelMazo::Lateral:
            // Halfway between seat 1's zone and the table centre, less a card, minus 10: the
            // mirror of the discard spot's formula.
            PosXMazoInicial =
                R((CentroMesaX - ZonaDerecha[1] - kAnchoCarta) / 2.0 + ZonaDerecha[1] - 10);
            PosYMazoInicial = centroY;
            break;
        case SitioDelMazo::BajoElAsiento2:
            PosXMazoInicial = centroX;
            PosYMazoInicial = static_cast<int16_t>(ZonaAbajo[2] + 11);
            break;
        case SitioDelMazo::Centro:
            PosXMazoInicial = centroX;
            PosYMazoInicial = centroY;
            break;
        case SitioDelMazo::AnteLaBanca:
            // Any other banker leaves the stock's previous place.
            switch (JugadorBanca) {
                case 1:
                    PosXMazoInicial = static_cast<int16_t>(ZonaDerecha[1] + 18);
                    PosYMazoInicial = centroY;
                    break;
                case 2:
                    PosXMazoInicial = centroX;
                    PosYMazoInicial = static_cast<int16_t>(ZonaAbajo[2] + 11);
                    break;
                case 3:
                    PosXMazoInicial = static_cast<int16_t>(ZonaIzquierda[3] - 127);
                    PosYMazoInicial = centroY;
                    break;
                case 4:
                    PosXMazoInicial = centroX;
                    PosYMazoInicial = static_cast<int16_t>(ZonaArriba[4] - 167);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void SituaMazoEnHuecoLibre() {
    // Seats 2 and 4 use the centre of the screen, not of the table.
    const int16_t centroY = R(CentroPantallaY - 70.5);
    const int16_t centroX = R(CentroPantallaX - 50.5);
    PosXHuecoMazo = 30;
    PosYHuecoMazo = 2;
    // Four or more players keep the top-left place (30, 2). Otherwise the first seat, in seat
    // order, whose EstadoJugador is 2 lends its side.
    if (NumJugadores >= 4) return;
    if (EstadoJugador[1] == 2) {
        PosYHuecoMazo = centroY;
    } else if (EstadoJugador[2] == 2) {
        PosXHuecoMazo = centroX;
    } else if (EstadoJugador[3] == 2) {
        PosXHuecoMazo = static_cast<int16_t>(AnchoMesa - 131);
        PosYHuecoMazo = centroY;
    } else if (EstadoJugador[4] == 2) {
        PosXHuecoMazo = centroX;
        PosYHuecoMazo = static_cast<int16_t>(AltoPantalla - 156);
    }
}

TipoPunto PlazaPiedra(double azar) {
    constexpr int kPlazas = kAnchoCajaPiedras * kAltoCajaPiedras;
    // Truncated, not rounded: a rounded 4752 would put a stone on a 109th row, below the
    // box; truncation keeps all 4752 places equally likely.
    const int r = std::clamp(static_cast<int>(kPlazas * azar), 0, kPlazas - 1);
    return TipoPunto{static_cast<int16_t>(PosX[0][5] + r % kAnchoCajaPiedras),
                     static_cast<int16_t>(PosY[0][5] - 5 + r / kAnchoCajaPiedras)};
}

void DispersaPiedras() {
    // Reseeded from the clock on each call, so every scatter differs. Slots 1..kPiedrasCentro are
    // filled and slot 0 is left alone.
    ElAzar().SiembraDelReloj();
    for (int i = 1; i <= kPiedrasCentro; ++i) {
        PosicionPiedrasCentro[i] = PlazaPiedra(ElAzar().Rnd());
    }
}

}  // namespace vdr
