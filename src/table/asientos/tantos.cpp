/*
 * Draws each seat's points and the table's chips from three picture strips: glass digits, chips
 * and a sad face. PreparaImagenesTantos loads each strip once into its global, and draws a plain
 * replacement when the file is missing or the wrong size. DibujaTantosJugador picks the figure by
 * the running game's plate kind. It erases the seat's area, may lay a reduced card back for the
 * won tricks, then moves the seat's Pic_Tantos control and paints a bar with right-aligned digits
 * on it. DibujaFicha draws a chip on the table background as a mask followed by its picture.
 */
#include "table/asientos/tantos.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include <QPainter>
#include <QString>

#include "model/estado_aplicacion.h"
#include "table/marco/estado_disposicion.h"
#include "platform/ficheros.h"
#include "platform/ventana.h"
#include "table/asientos/abanico.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "table/marco/estado_dibujo.h"
#include "table/dibujo/imagenes.h"
#include "model/mazo.h"
#include "table/dibujo/sprites.h"
#include "table/marco/ventana_mesa.h"
#include "ui/estado_controles.h"

namespace vdr {

namespace {

namespace fs = std::filesystem;

// The bar's left end and its body column in the control strip.
constexpr int kXExtremoBarra = 60;
constexpr int kYBarra = 24;
constexpr int kAnchoExtremoBarra = 5;
constexpr int kXCuerpoBarra = 64;
// The digits stand 3 pixels down the plate and end 4 pixels before its right edge.
constexpr int kYCifras = 3;
constexpr int kMargenCifras = 4;
constexpr int kXOrdagoEnPlaca = 4;
constexpr QRgb kBordePlaca = Rgb(0, 192, 0);

// Gives a null image when the file cannot be read or its size differs from the one expected, so
// each caller falls back to a drawn picture.
QImage Carga(const std::string& nombre, int ancho, int alto) {
    const fs::path fichero = BuscaFichero(CarpetaPrograma(), nombre);
    QImage imagen(QString::fromStdString(fichero.string()));
    if (imagen.isNull() || imagen.width() != ancho || imagen.height() != alto) return QImage();
    return imagen.convertToFormat(QImage::Format_RGB32);
}

// Plain stand-ins for a missing picture: still legible, never black boxes.
QImage CristalSustituto() {
    // Each cell sits at the same offset as in the real strip (digit d at d * 10, órdago at 100,
    // minus at 150), so DibujaNumeroCristal reads it unchanged.
    QImage img(kAnchoTiraCristal, kAltoCifra, QImage::Format_RGB32);
    img.fill(QColor(176, 200, 168));
    QPainter p(&img);
    p.setFont(FuenteSans(9, true));
    p.setPen(QColor(0, 60, 0));
    for (int d = 0; d <= 9; ++d)
        p.drawText(QRect(d * kAnchoCifra, 0, kAnchoCifra, kAltoCifra), Qt::AlignCenter,
                   QString::number(d));
    p.drawText(QRect(kXOrdago, 0, kAnchoOrdago, kAltoCifra), Qt::AlignCenter,
               QString::fromUtf8("órdago"));
    p.drawText(QRect(kXMenos, 0, kAnchoCifra, kAltoCifra), Qt::AlignCenter, "-");
    return img;
}

QImage FichasSustitutas() {
    static const QRgb colores[kCeldasFicha] = {
        Rgb(230, 230, 230), Rgb(230, 200, 40), Rgb(200, 30, 30), Rgb(30, 60, 190),
        Rgb(20, 140, 60),   Rgb(40, 40, 40),   Rgb(240, 130, 20)};
    QImage img(kCeldasFicha * kLadoFicha, kLadoFicha, QImage::Format_RGB32);
    // Pixels outside the chip outline stay RGB black so that the picture copied over the mask
    // leaves the table showing around the chip, as with the real strip.
    for (int c = 0; c < kCeldasFicha; ++c)
        for (int y = 0; y < kLadoFicha; ++y)
            for (int x = 0; x < kLadoFicha; ++x)
                img.setPixel(c * kLadoFicha + x, y,
                             DentroDeFicha(x, y) ? (0xFF000000 | colores[c]) : 0xFF000000);
    return img;
}

QImage CaraTristeSustituta() {
    QImage img(kLadoCaraTriste, kLadoCaraTriste, QImage::Format_RGB32);
    img.fill(QColor(0, 128, 0));
    QPainter p(&img);
    p.setBrush(QColor(250, 210, 40));
    p.setPen(Qt::black);
    p.drawEllipse(1, 1, 29, 29);
    return img;
}

QImage MascaraFicha() {
    QImage img(kLadoFicha, kLadoFicha, QImage::Format_RGB32);
    for (int y = 0; y < kLadoFicha; ++y)
        for (int x = 0; x < kLadoFicha; ++x)
            img.setPixel(x, y, DentroDeFicha(x, y) ? 0xFF000000 : 0xFFFFFFFF);
    return img;
}

// Looks up the seat's Pic_Tantos control and creates it on first use. A new control starts hidden,
// so a plate never appears before something is drawn on it.
Control& Placa(int jugador) {
    Ventana& mesa = Mesa();
    if (Control* c = mesa.Busca("Pic_Tantos", jugador)) return *c;
    Control& c = mesa.Agrega("Pic_Tantos", jugador);
    c.FijaVisible(false);
    return c;
}

}  // namespace

// Centre (16, 16) of a 33-pixel cell and radius 16.4. For example (0, 16) gives 256 ≤ 268.96 and
// lies inside, while the corner (0, 0) gives 512 and lies outside.
bool DentroDeFicha(int x, int y) {
    const double cx = (kLadoFicha - 1) / 2.0;
    const double dx = x - cx;
    const double dy = y - cx;
    return dx * dx + dy * dy <= 16.4 * 16.4;
}

void PreparaImagenesTantos() {
    if (Pic_NumerosCristal.isNull()) {
        Pic_NumerosCristal = Carga(kFicheroCristal, kAnchoTiraCristal, kAltoCifra);
        if (Pic_NumerosCristal.isNull()) Pic_NumerosCristal = CristalSustituto();
    }
    // The rotated copies are made only when the strip is first filled, so repeated calls neither
    // load nor turn it again.
    if (Pic_FichasApu[1].isNull()) {
        Pic_FichasApu[1] = Carga(kFicheroFichas, kCeldasFicha * kLadoFicha, kLadoFicha);
        if (Pic_FichasApu[1].isNull()) Pic_FichasApu[1] = FichasSustitutas();
        GiraImagen90(Pic_FichasApu, true);
    }
    if (Pic_MascaraFicha.isNull()) Pic_MascaraFicha = MascaraFicha();
    if (Pic_CaraTriste.isNull()) {
        Pic_CaraTriste = Carga(kFicheroCaraTriste, kLadoCaraTriste, kLadoCaraTriste);
        if (Pic_CaraTriste.isNull()) Pic_CaraTriste = CaraTristeSustituta();
    }
}

void DibujaTantosJugador(int jugador) {
    if (jugador < 1 || jugador > 4) return;
    const RegistroJuego& juego = JuegoEnCurso();
    int p = 0;
    bool bazas = false;
    if (juego.Placa == PlacaDeTantos::PuntosDeMano) {
        // Other seats show their number of hands clamped to 1..4. The seat now playing shows the
        // hand it is on, clamped to 0..4.
        int serie = std::clamp<int>(NumSeries[jugador], 1, 4);
        if (jugador == JugadorActual) serie = std::clamp<int>(SerieActual, 0, 4);
        // While another player acts, the bank's hand value stays hidden: p is 0, so no plate is
        // shown.
        const bool bancaEsperando = jugador == JugadorBanca && jugador != JugadorActual;
        p = bancaEsperando ? 0 : static_cast<int>(std::nearbyint(PuntosMano(jugador, serie)));
    } else if (juego.Placa == PlacaDeTantos::TantosDeBazas) {
        p = Tantos[jugador][1].Entero();
        // The trick pile is shown only when the game provides HaGanadoBazas and it reports tricks
        // for this seat.
        bazas = juego.HaGanadoBazas && juego.HaGanadoBazas(jugador);
    }

    // The area is erased and the plate hidden before any early return, so a seat with nothing to
    // show keeps no old plate or pile.
    BorraZonaJugador(jugador);
    Control& placa = Placa(jugador);
    placa.FijaVisible(false);
    if (!bazas && p < 1) return;

    int px = 0;
    int py = 0;
    int tx = 0;
    int ty = 0;
    // The plate's offset from the seat's corner depends on the seat. Seats 1 and 3 place it 32
    // right and 27 down, seats 2 and 4 place it 17 right and 43 down. Only seat 4 reaches the
    // default.
    switch (jugador) {
        case 1:
            px = PosX[1][1] - 10;
            py = PosY[1][1];
            tx = px + 32;
            ty = py + 27;
            break;
        case 2:
            px = PosX[2][2] - 4;
            py = PosY[2][1] - 9;
            tx = px + 17;
            ty = py + 43;
            break;
        case 3:
            px = PosX[3][6] + 12;
            py = PosY[3][6] - 5;
            tx = px + 32;
            ty = py + 27;
            break;
        default:
            px = PosX[4][5];
            py = PosY[4][5] + 12;
            tx = px + 17;
            ty = py + 43;
            break;
    }

    Superficie& mesa = Mesa().Fondo();
    if (juego.Placa == PlacaDeTantos::TantosDeBazas) {
        if (Pic_ReversoRedu[1].isNull()) PreparaReverso();
        // Upright seats use the upright reduced back (index 1). The other orientations use the
        // lying one (index 2).
        const bool recto = OrientacionJugador[jugador] == kOrientacionDerecha ||
                           OrientacionJugador[jugador] == kOrientacionGiro180;
        const QImage& redu = Pic_ReversoRedu[recto ? 1 : 2];
        mesa.Copia(px, py, redu.width(), redu.height(), redu, 0, 0);
    }
    // A seat that has won tricks worth 0 points gets its pile but no plate.
    if (p <= 0) return;

    Superficie& lienzo = placa.Lienzo();
    if (juego.Placa == PlacaDeTantos::PuntosDeMano) {
        // The Black Jack plate is 45 x 23. Column 44 and row 22 get the green edge, and column 43
        // and row 21 are set back to table green. The 43 x 21 bar drawn next therefore leaves a
        // one-pixel gap inside the edge.
        placa.Mueve(tx, ty, kAnchoPlacaBanca, kAltoPlacaBanca);
        lienzo.ColorFondo = kVerdeMesa;
        lienzo.Borra();
        lienzo.Linea(44, 0, 44, 23, kBordePlaca);
        lienzo.Linea(0, 22, 44, 22, kBordePlaca);
        lienzo.Linea(43, 0, 43, 22, kVerdeMesa);
        lienzo.Linea(0, 21, 44, 21, kVerdeMesa);
    } else {
        placa.Mueve(tx, ty, kAnchoPlaca, kAltoPlaca);
    }
    // An ancho of 42 yields 43 columns, the width of a normal plate.
    DibujaBarra(lienzo, 0, 0, kAnchoPlaca - 1, kAltoPlaca);
    DibujaNumeroCristal(lienzo, p);
    placa.FijaVisible(true);
}

void DibujaBarra(Superficie& destino, int x, int y, int ancho, int alto) {
    if (Pic_BmpContr.isNull()) CargaTirasControles();
    // A 5-column end cap is copied from x 60, then the 1-column body from x 64 once for each
    // column 5..ancho. With ancho 42 that is 5 + 38 = 43 columns.
    destino.Copia(x, y, kAnchoExtremoBarra, alto, Pic_BmpContr, kXExtremoBarra, kYBarra);
    for (int i = kAnchoExtremoBarra; i <= ancho; ++i)
        destino.Copia(x + i, y, 1, alto, Pic_BmpContr, kXCuerpoBarra, kYBarra);
}

void DibujaNumeroCristal(Superficie& destino, const std::string& valor) {
    PreparaImagenesTantos();
    const auto inicio = valor.find_first_not_of(' ');
    const auto fin = valor.find_last_not_of(' ');
    const std::string t =
        inicio == std::string::npos ? std::string() : valor.substr(inicio, fin - inicio + 1);
    // Only the trimmed text "999" becomes the word, drawn 4 pixels in. A string of blanks draws
    // nothing but still refreshes.
    if (JuegoEnCurso().Marca999ComoOrdago && t == "999") {
        destino.Copia(kXOrdagoEnPlaca, kYCifras, kAnchoOrdago, kAltoCifra, Pic_NumerosCristal,
                      kXOrdago, 0);
    } else {
        const int n = static_cast<int>(t.size());
        const int w = destino.Ancho();
        for (int i = 0; i < n; ++i) {
            const unsigned char c = static_cast<unsigned char>(t[i]);
            // A negative total shows its sign; any other character that is not a digit
            // shows as 0.
            const int ox = c == '-' ? kXMenos : (std::isdigit(c) ? (c - '0') * kAnchoCifra : 0);
            // Digit i of n starts at width - 10n + 10i - 4. On a 43-wide plate "25" starts at 19
            // and 29, so the last digit ends 4 pixels before the edge.
            destino.Copia(w - kAnchoCifra * n + kAnchoCifra * i - kMargenCifras, kYCifras,
                          kAnchoCifra, kAltoCifra, Pic_NumerosCristal, ox, 0);
        }
    }
    destino.Refresca();
}

void DibujaNumeroCristal(Superficie& destino, int valor) {
    DibujaNumeroCristal(destino, std::to_string(valor));
}

void DibujaFicha(int x, int y, int ficha, int orientacion) {
    // An out-of-range chip number draws nothing. An unknown orientation falls back to upright.
    if (ficha < 1 || ficha > kCeldasFicha) return;
    if (orientacion < kOrientacionDerecha || orientacion > kOrientacionGiro270)
        orientacion = kOrientacionDerecha;
    PreparaImagenesTantos();
    int ox = 0;
    int oy = 0;
    switch (orientacion) {
        case kOrientacionDerecha:
            ox = (ficha - 1) * kLadoFicha;
            break;
        case kOrientacionGiro90:
            oy = (ficha - 1) * kLadoFicha;
            break;
        case kOrientacionGiro180:
            // In the half-turned strip the cells run in reverse order. Chip 1 is read from the
            // last cell, x 198.
            ox = (kCeldasFicha - ficha) * kLadoFicha;
            break;
        default:
            oy = (kCeldasFicha - ficha) * kLadoFicha;
            break;
    }
    Superficie& mesa = Mesa().Fondo();
    // The mask is copied first and the picture second. The mask is black on the chip and white
    // around it, and the picture is black around it, so only the chip's own pixels change. Nothing
    // is refreshed here.
    mesa.Copia(x, y, kLadoFicha, kLadoFicha, Pic_MascaraFicha, 0, 0, ModoCopia::Y);
    mesa.Copia(x, y, kLadoFicha, kLadoFicha, Pic_FichasApu[orientacion], ox, oy,
               ModoCopia::OExclusivo);
}

}  // namespace vdr
