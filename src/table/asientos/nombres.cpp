/*
 * Writes what sits around each seat besides its cards: the name strips, the framed figure and
 * value boxes, and the blinking winner icons and sad-face marks taken from the BmpVario sprite
 * strip. Every text is written through EscrituraRecortada after its area is erased and framed, so
 * a long text is cut at the erased area. Positions come from the zone edges and the PosX and PosY
 * element tables. HallaPosicionIcono leaves its result in PosXDibujo and PosYDibujo for the
 * blinking code to read.
 */
#include "table/asientos/nombres.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include <QString>

#include "core/codigos.h"
#include "model/estado_aplicacion.h"
#include "model/estado_jugadas.h"
#include "table/marco/estado_disposicion.h"
#include "core/puntos.h"
#include "platform/ficheros.h"
#include "platform/ventana.h"
#include "table/asientos/abanico.h"
#include "table/asientos/bocadillos.h"
#include "table/marco/esperas.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "table/asientos/estado_senales.h"
#include "table/dibujo/sprites.h"
#include "table/marco/ventana_mesa.h"
#include "ui/botones.h"
#include "ui/sonidos.h"

namespace vdr {

namespace {

using detalle::Caracteres;

constexpr QRgb kColorNombre = Rgb(192, 192, 192);
constexpr QRgb kLineaOscura = Rgb(0, 64, 0);
constexpr QRgb kLineaClara = Rgb(0, 192, 0);
constexpr QRgb kColorCifra = Rgb(223, 223, 255);

constexpr int kLargoNombre = 141;
constexpr int kGruesoNombre = 14;
constexpr int kPasoHorizontal = 11;
constexpr int kPasoVertical = 15;
constexpr int kPasoCifraVertical = 11;

bool EsAsiento(int a) { return a >= 1 && a <= 4; }

void Recorta(std::string& texto) { texto = detalle::Recorta(texto); }

const QImage& TiraVario() {
    // Any drawing from the strip loads it first.
    if (Pic_BmpVario.isNull()) CargaBmpVario();
    return Pic_BmpVario;
}

// The name of one seat into its strip, each character placed on its own.
void EscribeNombre(Superficie& mesa, int asiento) {
    struct Franja {
        int x, y, ancho, alto;
    };
    // Indexed by seat, with entry 0 unused. Seats 1 and 3 get a 141 x 14 strip across, and seats 2
    // and 4 a 14 x 141 strip down.
    const Franja franjas[5] = {
        {},
        {0, ZonaArriba[1] - 17, kLargoNombre, kGruesoNombre},
        {ZonaDerecha[2] + 1, ZonaArriba[2], kGruesoNombre, kLargoNombre},
        {ZonaDerecha[3] - kLargoNombre, ZonaAbajo[3] + 2, kLargoNombre, kGruesoNombre},
        {ZonaIzquierda[4] - 17, ZonaAbajo[4] - kLargoNombre, kGruesoNombre, kLargoNombre},
    };
    const Franja& f = franjas[asiento];
    // The strip is erased first, so a seat that is not named ends up blank.
    BorraRectangulo(mesa, f.x, f.y, f.ancho, f.alto);
    const bool cuentaEnJuego = JuegoEnCurso().NombraSoloLosQueJuegan;
    // Only seats with state 1 are named. In games that name only those playing, a seat must also
    // be marked in play.
    if (EstadoJugador[asiento] != 1 || (cuentaEnJuego && !JugadorEnJuego[asiento])) return;

    auto letras = Caracteres(NombreJugador[asiento]);
    if (letras.size() > kLetrasNombre) letras.resize(kLetrasNombre);
    // Centred on what is printed: a longer name is cut to the strip's nine letters and
    // centred as such, not as the whole name would be.
    const int n = static_cast<int>(letras.size());
    // These offsets centre n characters at an 11-pixel pitch across, or a 15-pixel pitch down, the
    // 141-pixel strip. Nine letters give (141 - 99) / 2 = 21 across and (141 - 135) / 2 = 3 down.
    const int a = Redondea((kLargoNombre - kPasoHorizontal * n) / 2.0);
    const int b = Redondea((kLargoNombre - kPasoVertical * n) / 2.0);
    EscrituraRecortada e(mesa, f.x, f.y, f.ancho, f.alto, FuenteMesa(9, true));
    for (int i = 1; i <= n; ++i) {
        const std::string& c = letras[i - 1];
        int centro = 0;
        int arriba = 0;
        switch (asiento) {
            case 1:
                // Letters across are placed by their centre, with i counting from 1, so the first
                // centre lies a + 11 pixels past the zone's left edge. Each letter is then shifted
                // left by half its width.
                centro = ZonaIzquierda[1] + a + kPasoHorizontal * i;
                arriba = ZonaArriba[1] - 18;
                break;
            case 2:
                centro = ZonaDerecha[2] + 9;
                arriba = ZonaArriba[2] + b + kPasoVertical * (i - 1);
                break;
            case 3:
                centro = ZonaIzquierda[3] + 15 + a + kPasoHorizontal * i;
                arriba = ZonaAbajo[3] + 1;
                break;
            default:
                centro = ZonaIzquierda[4] - 10;
                arriba = ZonaArriba[4] + 20 + b + kPasoVertical * (i - 1);
                break;
        }
        e.Escribe(centro - e.AnchoTexto(c) / 2, arriba, c, kColorNombre);
    }
}

// The two outlines of a figure box: dark from the corner, bright one pixel in.
void Marco(Superficie& mesa, int x, int y, int ancho, int alto) {
    // Together the two outlines span ancho + 2 by alto + 2 pixels, the same area the callers erase
    // beforehand.
    mesa.Caja(x, y, x + ancho, y + alto, kLineaOscura);
    mesa.Caja(x + 1, y + 1, x + 1 + ancho, y + 1 + alto, kLineaClara);
}

void CopiaDeTira(Superficie& mesa, int x, int y, int ox) {
    mesa.Copia(x, y, kLadoIcono, kLadoIcono, TiraVario(), ox, 0);
}

}  // namespace

bool CargaBmpVario() {
    if (!Pic_BmpVario.isNull()) return true;
    const auto fichero = BuscaFichero(CarpetaPrograma(), kFicheroBmpVario);
    QImage imagen(QString::fromStdString(fichero.string()));
    if (imagen.isNull()) {
        // When the file is missing or unreadable, a table-green picture of the strip's size is
        // made instead, so copies from it paint green. Later calls then return true because the
        // picture is no longer null.
        Pic_BmpVario = QImage(kAnchoBmpVario, kAltoBmpVario, QImage::Format_RGB32);
        Pic_BmpVario.fill(QColor(kVerdeMesa));
        return false;
    }
    Pic_BmpVario = imagen.convertToFormat(QImage::Format_RGB32);
    return true;
}

void EscribeNombresJugadores() {
    Superficie& mesa = Mesa().Fondo();
    for (int asiento = 1; asiento <= 4; ++asiento) EscribeNombre(mesa, asiento);
}

void EscribeCifraJugador(int asiento, std::string& texto) {
    // The caller's text is trimmed even when the seat is out of range.
    Recorta(texto);
    if (asiento < 0 || asiento > 4) return;
    // Seats 1 and 3 get a 15 x 50 box with the characters stacked. Seats 0, 2 and 4 get a 34 x 17
    // box with the text on one line.
    const bool vertical = asiento == 1 || asiento == 3;
    const int ancho = vertical ? 15 : 34;
    const int alto = vertical ? 50 : 17;
    int x = 0;
    int y = 0;
    switch (asiento) {
        case 0:
            x = PosX[0][1] + 17;
            y = PosY[0][1] + 38;
            break;
        case 1:
            x = 5;
            y = ZonaAbajo[1] + 13;
            break;
        case 2:
            x = ZonaIzquierda[2] - 58;
            y = 4;
            break;
        case 3:
            x = ZonaDerecha[3] - 22;
            y = ZonaArriba[3] - 65;
            break;
        default:
            x = ZonaDerecha[4] + 22;
            y = ZonaAbajo[4] - 23;
            break;
    }
    Superficie& mesa = Mesa().Fondo();
    BorraRectangulo(mesa, x, y, ancho + 1, alto + 1);
    // A zero figure leaves the box erased and unframed.
    if (LeePuntos(texto) == Puntos(0)) return;
    // The frame is drawn before EscrituraRecortada copies the area; otherwise the copy going back
    // would wipe it.
    Marco(mesa, x, y, ancho, alto);

    // A figure longer than its box is cut at the erased area, never left beyond it.
    EscrituraRecortada e(mesa, x, y, ancho + 1, alto + 1, FuenteMesa(9, false));
    if (!vertical) {
        const int xt = x + Redondea((ancho - e.AnchoTexto(texto)) / 2.0);
        e.Escribe(xt + 1, y + 4, texto, kLineaOscura);
        e.Escribe(xt, y + 3, texto, kColorCifra);
        return;
    }
    const auto letras = Caracteres(texto);
    // Characters are stacked at an 11-pixel pitch and centred in the 50-pixel box. Two characters
    // start (50 - 22) / 2 = 14 pixels below its top.
    const int y0 =
        y + Redondea((alto - kPasoCifraVertical * static_cast<int>(letras.size())) / 2.0);
    const int xt = x + 5;
    for (size_t i = 0; i < letras.size(); ++i) {
        const int yl = y0 + kPasoCifraVertical * static_cast<int>(i);
        e.Escribe(xt + 1, yl + 1, letras[i], kLineaOscura);
        e.Escribe(xt, yl, letras[i], kColorCifra);
    }
}

void EscribeValorZona(int asiento, std::string& texto) {
    Recorta(texto);
    if (!EsAsiento(asiento)) return;
    const int mx = PosX[kElementoMarcador + asiento][1];
    const int my = PosY[kElementoMarcador + asiento][1];
    const bool lateral = asiento == 1 || asiento == 3;
    // The value boxes of seats 1 and 3 lie 43 pixels below their marker, and those of seats 2 and
    // 4 lie 40 pixels to its right. Each box starts 3 pixels above its text.
    const int x = lateral ? mx : mx + 40;
    const int y = lateral ? my + 43 : my + 10;
    Superficie& mesa = Mesa().Fondo();
    BorraRectangulo(mesa, x, y - 3, 32, 17);
    if (LeePuntos(texto) == Puntos(0)) return;
    Marco(mesa, x, y - 3, 31, 16);
    EscrituraRecortada e(mesa, x, y - 3, 32, 17, FuenteMesa(9, false));
    const int xt = x + static_cast<int>(std::floor((33 - e.AnchoTexto(texto)) / 2.0));
    e.Escribe(xt + 1, y + 1, texto, kLineaOscura);
    e.Escribe(xt, y, texto, kColorCifra);
}

void HallaPosicionIcono(int asiento) {
    const RegistroJuego& juego = JuegoEnCurso();
    const bool juegoSinCartas = juego.ManoAcabaSinCartas;
    const int ganador = GanadorMano;
    const bool ganadorSinCartas = ganador >= 0 && ganador <= 4 && NumCartas[ganador][1] == 0;
    // The offset is 0 only when the game ends hands without cards and the winner holds none;
    // otherwise it is 141. A winner outside 0..4 counts as holding cards.
    const int d = juegoSinCartas && ganadorSinCartas ? 0 : 141;
    int x = 0;
    int y = 0;
    switch (asiento) {
        case 1:
            x = d + 1;
            y = ZonaArriba[1] + 109;
            break;
        case 2:
            x = ZonaIzquierda[2] + 109;
            y = d + 1;
            break;
        case 3:
            x = ZonaDerecha[3] - d - 33;
            y = ZonaArriba[3] + 109;
            break;
        case 4:
            x = ZonaIzquierda[4] + 109;
            y = ZonaAbajo[4] - d - 33;
            break;
        // Any other seat leaves PosXDibujo and PosYDibujo as they were.
        default:
            return;
    }
    PosXDibujo = static_cast<int16_t>(x);
    PosYDibujo = static_cast<int16_t>(y);
}

void ParpadeaIconoJugador(int jugador) {
    if (!EsAsiento(jugador)) return;
    const bool parejas = ModoJuego == 2;
    const int companero = Companero(jugador);
    HallaPosicionIcono(jugador);
    const int x1 = PosXDibujo;
    const int y1 = PosYDibujo;
    // Both positions are read before drawing because HallaPosicionIcono overwrites the same
    // globals. The partner's position is used only when ModoJuego is 2.
    HallaPosicionIcono(companero);
    const int x2 = PosXDibujo;
    const int y2 = PosYDibujo;

    Ventana& ventana = Mesa();
    Superficie& mesa = ventana.Fondo();
    for (int vez = 0; vez < 4; ++vez) {
        // Seat s's icon is the strip cell at x = (s - 1) * 32. Four blinks, each shown for 490 ms
        // and erased for 200 ms, hold the caller for about 2.8 s.
        CopiaDeTira(mesa, x1, y1, (jugador - 1) * kLadoIcono);
        if (parejas) CopiaDeTira(mesa, x2, y2, (companero - 1) * kLadoIcono);
        ventana.Refresca();
        Pausa(490);
        BorraRectangulo(mesa, x1, y1, kLadoIcono - 1, kLadoIcono - 1);
        if (parejas) BorraRectangulo(mesa, x2, y2, kLadoIcono - 1, kLadoIcono - 1);
        ventana.Refresca();
        Pausa(200);
    }
}

void ParpadeaMarcaJugador(int asiento) {
    if (!EsAsiento(asiento)) return;
    Ventana& ventana = Mesa();
    Superficie& mesa = ventana.Fondo();
    const int x = PosX[kElementoMarcador + asiento][1];
    const int y = PosY[kElementoMarcador + asiento][1];
    const int zona = kElementoMarcador + asiento;
    Pausa(90);
    // Erasing the marker zone through BorraZonaJugador also clears the seat's value box.
    BorraZonaJugador(zona);
    // Two blinks follow, each shown for 420 ms with the mark sound and erased for 180 ms.
    // Afterwards the mark stays unless the game erases it.
    for (int vez = 0; vez < 2; ++vez) {
        CopiaDeTira(mesa, x, y, kXMarcaTriste);
        ventana.Refresca();
        ReproduceSonido(kSonidoMarca, kSonidoCompleto);
        Pausa(420);
        BorraZonaJugador(zona);
        ventana.Refresca();
        Pausa(180);
    }
    if (!JuegoEnCurso().BorraMarcaTrasParpadeo) {
        CopiaDeTira(mesa, x, y, kXMarcaTriste);
        ventana.Refresca();
    }
}

}  // namespace vdr
