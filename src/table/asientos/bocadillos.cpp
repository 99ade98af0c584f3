/*
 * Draws each seat's speech bubble along the inner edge of its card zone, and the notice box in the
 * middle of the table, on the table's back surface. Bubble texts, colours and styles live in the
 * shared [seat][serie] tables. PonBocadillo and PonConsejo store one, and MuestraBocadillo draws
 * the one for SerieActual, speaking it only when hablar is 1. All text goes through
 * EscrituraRecortada: it copies a rectangle of the table, writes into the copy and puts the copy
 * back when it ends, so nothing spills past the rectangle that is later erased.
 */
#include "table/asientos/bocadillos.h"

#include <algorithm>

#include <QString>

#include "model/estado_aplicacion.h"
#include "table/marco/estado_disposicion.h"
#include "core/codigos.h"
#include "core/puntos.h"
#include "platform/ventana.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "table/asientos/estado_senales.h"
#include "table/dibujo/imagenes.h"
#include "table/dibujo/sprites.h"
#include "table/marco/ventana_mesa.h"
#include "ui/botones.h"
#include "ui/sonidos.h"
#include "ui/voz.h"

namespace vdr {

namespace {

using detalle::Caracteres;

constexpr int kLargoZona = 250;
// The bubble strip's thickness across the card zone.
constexpr int kGruesoBocadillo = 19;
// Side seats write one character under the other at this pitch.
constexpr int kPasoVertical = 11;
constexpr QRgb kSombraBocadillo = Rgb(0, 64, 0);

constexpr int kAnchoAviso = 300;
constexpr int kAltoAviso = 60;
constexpr QRgb kAzulAviso = Rgb(0, 0, 255);
constexpr QRgb kBordeAviso = Rgb(0, 255, 255);
constexpr QRgb kSombraAviso = Rgb(0, 0, 128);

bool EsAsiento(int jugador) { return jugador >= 1 && jugador <= 4; }

struct Letra {
    std::string texto;
    int x;
    int y;
};

void EscribeConSombra(EscrituraRecortada& e, const std::vector<Letra>& sombras,
                      const std::vector<Letra>& caras, QRgb color) {
    for (const Letra& l : sombras) e.Escribe(l.x, l.y, l.texto, kSombraBocadillo);
    for (const Letra& l : caras) e.Escribe(l.x, l.y, l.texto, color);
}

// Seats 1 and 3 write one character per 11-pixel row, centred on column x0. The column itself is
// centred on the zone: 10 characters start (250 - 110) / 2 = 70 pixels below its top. An empty
// text only erases the strip.
void DibujaBocadilloLateral(Superficie& mesa, int jugador, const std::string& texto, QRgb color) {
    const int x = jugador == 1 ? ZonaDerecha[1] - kGruesoBocadillo : ZonaIzquierda[3];
    const int x0 = jugador == 1 ? ZonaDerecha[1] - 9 : ZonaIzquierda[3] + 10;
    const int arriba = ZonaArriba[jugador];
    BorraRectangulo(mesa, x, arriba, kGruesoBocadillo, kLargoZona);
    EscrituraRecortada e(mesa, x, arriba, kGruesoBocadillo, kLargoZona, FuenteMesa(9, true));
    const auto letras = Caracteres(texto);
    const int n = static_cast<int>(letras.size());
    const int b = Redondea((kLargoZona - kPasoVertical * n) / 2.0);
    std::vector<Letra> sombras, caras;
    for (int i = 1; i <= n; ++i) {
        const std::string& c = letras[i - 1];
        const int lx = x0 - e.AnchoTexto(c) / 2;
        const int ly =
            arriba + b + kPasoVertical * (i - 1) + Redondea((kPasoVertical - e.AltoTexto(c)) / 2.0);
        sombras.push_back({c, lx + 1, ly + 1});
        caras.push_back({c, lx, ly});
    }
    EscribeConSombra(e, sombras, caras, color);
}

void DibujaBocadilloHorizontal(Superficie& mesa, int jugador, const std::string& texto,
                               QRgb color) {
    const int izquierda = ZonaIzquierda[jugador];
    const int y = jugador == 2 ? ZonaAbajo[2] - kGruesoBocadillo : ZonaArriba[4];
    const int y0 = jugador == 2 ? ZonaAbajo[2] - 15 : ZonaArriba[4] + 1;
    BorraRectangulo(mesa, izquierda, y, kLargoZona, kGruesoBocadillo);
    EscrituraRecortada e(mesa, izquierda, y, kLargoZona, kGruesoBocadillo, FuenteMesa(9, true));
    const auto letras = Caracteres(texto);
    int ancho = 0;
    // Each character advances by its own width plus 2 pixels, and that total centres the row on
    // the 250-pixel zone.
    for (const auto& c : letras) ancho += e.AnchoTexto(c) + 2;
    const int a = Redondea((kLargoZona - ancho) / 2.0);
    std::vector<Letra> sombras, caras;
    // The shadow sits 2 pixels to the right of and 1 pixel below each face character.
    int xs = izquierda + a + 2;
    int xc = izquierda + a;
    for (const auto& c : letras) {
        sombras.push_back({c, xs, y0 + 1});
        caras.push_back({c, xc, y0});
        xs += e.AnchoTexto(c) + 2;
        xc += e.AnchoTexto(c) + 2;
    }
    EscribeConSombra(e, sombras, caras, color);
}

// The notice's one or two lines, centred on the middle of the table.
void EscribeAviso(Superficie& mesa, int x, int y, const std::string& texto) {
    // The text stays inside the box's face, so erasing the box leaves nothing of it.
    EscrituraRecortada e(mesa, x + 1, y + 1, kAnchoAviso - 2, kAltoAviso - 3, FuenteMesa(12, true));
    const auto letras = Caracteres(texto);
    const int n = static_cast<int>(letras.size());
    std::string linea1 = texto;
    std::string linea2;
    // Only text wider than 280 pixels is split, at a blank. The search first looks forward from
    // the middle character (1-based), so for 21 characters it tries positions 10 to 21 first.
    if (e.AnchoTexto(texto) > kAnchoAviso - 20) {
        int corte = 0;
        for (int p = std::max(n / 2, 1); p <= n && corte == 0; ++p) {
            if (letras[p - 1] == " ") corte = p;
        }
        // Without a blank after the middle, one before it still keeps the text in the box.
        for (int p = n / 2 - 1; p >= 2 && corte == 0; --p) {
            if (letras[p - 1] == " ") corte = p;
        }
        // The blank itself is dropped. With no blank at all, the text stays on one line and is
        // clipped by the box's face.
        if (corte != 0) {
            linea1.clear();
            for (int i = 0; i < corte - 1; ++i) linea1 += letras[i];
            for (int i = corte; i < n; ++i) linea2 += letras[i];
        }
    }
    auto centrada = [&](const std::string& linea, int arriba) {
        e.Escribe(CentroMesaX - e.AnchoTexto(linea) / 2, arriba, linea, kColorBocadilloNormal);
    };
    // A single line sits 20 pixels below the box's top; two lines sit at 9 and 30.
    if (linea2.empty()) {
        centrada(linea1, y + 20);
    } else {
        centrada(linea1, y + 9);
        centrada(linea2, y + 30);
    }
}

}  // namespace

QFont FuenteMesa(int puntos, bool negrita) { return FuenteSans(puntos, negrita); }

EscrituraRecortada::EscrituraRecortada(Superficie& mesa, int x, int y, int ancho, int alto,
                                       const QFont& fuente)
    : mesa_(mesa), x_(x), y_(y), franja_(ancho + 1, alto + 1) {
    franja_.Copia(0, 0, ancho + 1, alto + 1, mesa.Imagen(), x, y);
    franja_.FijaFuente(fuente);
    // Transparent text keeps the copied table pixels around each glyph.
    franja_.TextoTransparente = true;
}

EscrituraRecortada::~EscrituraRecortada() {
    mesa_.Copia(x_, y_, franja_.Ancho(), franja_.Alto(), franja_, 0, 0);
}

void EscrituraRecortada::Escribe(int x, int y, const std::string& texto, QRgb color) {
    franja_.ColorTinta = color;
    // Callers pass table coordinates, which are made relative to the copy here.
    franja_.PosX = x - x_;
    franja_.PosY = y - y_;
    franja_.Escribe(texto);
}

void PonBocadillo(int jugador, const std::string& texto, int mano) {
    if (!EsAsiento(jugador) || mano < 0 || mano > 4) return;
    TextoBocadillo[jugador][mano] = texto;
    // mano may differ from SerieActual. In that case the bubble is stored, but the one drawn is
    // the current serie's.
    ColorBocadillo[jugador][mano] = kColorBocadilloNormal;
    EstiloBocadillo[jugador][mano] = 0;
    MuestraBocadillo(jugador);
}

void PonConsejo(int jugador, const std::string& texto) {
    if (!EsAsiento(jugador) || SerieActual < 0 || SerieActual > 4) return;
    TextoBocadillo[jugador][SerieActual] = texto;
    ColorBocadillo[jugador][SerieActual] = kColorBocadilloTutor;
    EstiloBocadillo[jugador][SerieActual] = 0;
    ReproduceSonido(kSonidoAviso, kSonidoAsincrono);
    // hablar 2 draws without speaking. Nothing refreshes the window on that path, so it is
    // refreshed here.
    MuestraBocadillo(jugador, 2);
    Mesa().Refresca();
}

void MuestraBocadillo(int jugador, int hablar) {
    if (!EsAsiento(jugador) || SerieActual < 0 || SerieActual > 4) return;
    const std::string texto = TextoBocadillo[jugador][SerieActual];
    const QRgb color = ColorBocadillo[jugador][SerieActual];
    Superficie& mesa = Mesa().Fondo();
    if (jugador == 1 || jugador == 3)
        DibujaBocadilloLateral(mesa, jugador, texto, color);
    else
        DibujaBocadilloHorizontal(mesa, jugador, texto, color);

    // Only hablar 1 speaks. On other paths the caller must refresh the window to show the bubble.
    if (hablar == 1 && Sonido && VocesJugadores && !Personalizando && !OrdenacionManual) {
        // What is heard must be on the table while it is said.
        Mesa().Refresca();
        Habla(jugador, texto);
    }
}

void MuestraAviso(const std::string& texto) {
    Superficie& mesa = Mesa().Fondo();
    const int x = CentroMesaX - kAnchoAviso / 2;
    int y = CentroMesaY - kAltoAviso / 2;
    // Games that keep piles in the middle put the notice below them.
    if (JuegoEnCurso().AvisoBajoLosMontones) {
        y = Redondea(CentroMesaY + kAltoCarta / 2.0 + 13);
    }
    PosXAviso = static_cast<int16_t>(x);
    PosYAviso = static_cast<int16_t>(y);

    // The box has a blue face, a cyan outline, and dark shadow lines drawn over the outline on the
    // bottom and right edges. Together they cover 301 x 61 pixels.
    mesa.CajaLlena(x, y, x + kAnchoAviso, y + kAltoAviso, kAzulAviso);
    mesa.Caja(x, y, x + kAnchoAviso, y + kAltoAviso, kBordeAviso);
    mesa.Linea(x, y + kAltoAviso, x + kAnchoAviso, y + kAltoAviso, kSombraAviso);
    mesa.Linea(x + kAnchoAviso, y, x + kAnchoAviso, y + kAltoAviso, kSombraAviso);

    EscribeAviso(mesa, x, y, texto);
    Mesa().Refresca();
}

}  // namespace vdr
