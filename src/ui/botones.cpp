/*
 * Loads the two control strips and paints push buttons, their arrow icons, captions and frames
 * onto control surfaces from the strip in Pic_BmpContr. A button longer than the 131-pixel sprite
 * is assembled from the sprite's start, a one-pixel slice repeated, and its last two pixels.
 * Captions are split into whole characters and written twice, white and then blue one pixel lower
 * right, for a raised look. The detalle helpers give the settings controls the same strip, titles,
 * sounds, cursor and speed-scaled pause.
 */
#include "ui/botones.h"

#include <algorithm>
#include <cmath>

#include <QString>

#include "core/puntos.h"
#include "platform/eventos.h"
#include "platform/ficheros.h"
#include "platform/reloj.h"
#include "platform/servicios.h"
#include "model/estado_aplicacion.h"
#include "ui/cursores.h"
#include "ui/estado_controles.h"
#include "ui/sonidos.h"

namespace vdr {

namespace {

constexpr QRgb kAzulPuro = Rgb(0, 0, 255);
constexpr QRgb kAzulOscuro = Rgb(0, 0, 175);

// Geometry of the button sprites in the control strip.
constexpr int kLargoSprite = 131;
constexpr int kGruesoSprite = 23;
constexpr int kFinExtremoCercano = 27;  // offsets 0..26 are the near end
constexpr int kRodaja = 127;            // the repeatable slice
constexpr int kExtremoLejano = 129;     // offsets 129 and 130
constexpr int kFilaHorizontalSuelto = 46;
constexpr int kFilaHorizontalPulsado = 70;
constexpr int kColumnaVerticalSuelto = 132;
constexpr int kColumnaVerticalPulsado = 156;
constexpr int kFilaIconosSueltos = 200;
constexpr int kFilaIconosPulsados = 217;

void EscribeEn(Superficie& s, int x, int y, std::string_view texto) {
    s.PosX = x;
    s.PosY = y;
    s.Escribe(texto);
}

// Same RGB32 format the loader converts to, so blank and loaded strips are drawn alike.
QImage TiraVacia(int ancho, int alto) {
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    imagen.fill(QColor(kPlata));
    return imagen;
}

}  // namespace

// Only images that are still null are loaded, so a later call retries a missing file and costs
// nothing once both are in. A file that fails leaves its image null and makes the result false.
bool CargaTirasControles() {
    bool completas = true;
    auto carga = [&](QImage& destino, const char* nombre) {
        if (!destino.isNull()) return;
        const fs::path fichero = BuscaFichero(CarpetaPrograma(), nombre);
        QImage imagen(QString::fromStdString(fichero.string()));
        if (imagen.isNull()) {
            completas = false;
            return;
        }
        destino = imagen.convertToFormat(QImage::Format_RGB32);
    };
    carga(Pic_BmpContr, kFicheroTiraControles);
    carga(Pic_BmpBoton, kFicheroTiraBotones);
    return completas;
}

namespace detalle {

const QImage& TiraControles() {
    // Once the blank is put in, the strip is no longer null, so later calls never retry the file.
    if (Pic_BmpContr.isNull()) CargaTirasControles();
    // A missing file leaves blank silver controls rather than stopping the program.
    if (Pic_BmpContr.isNull()) Pic_BmpContr = TiraVacia(kAnchoTiraControles, kAltoTiraControles);
    return Pic_BmpContr;
}

std::string Recorta(std::string_view texto) {
    // Only spaces are trimmed. An empty or all-blank text gives an empty string, and "  Sí " gives
    // "Sí".
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string_view::npos) return std::string();
    const auto fin = texto.find_last_not_of(' ');
    return std::string(texto.substr(inicio, fin - inicio + 1));
}

std::vector<std::string> Caracteres(std::string_view texto) {
    std::vector<std::string> r;
    // The UTF-8 text is decoded to UTF-16 units, so "Año" gives "A", "ñ", "o" even though ñ takes
    // two bytes. A high surrogate at the very end is taken alone.
    const QString q = QString::fromUtf8(texto.data(), static_cast<int>(texto.size()));
    for (int i = 0; i < q.size(); ++i) {
        // A character outside the basic plane comes as a surrogate pair: keep it whole.
        const int largo = (q.at(i).isHighSurrogate() && i + 1 < q.size()) ? 2 : 1;
        r.push_back(q.mid(i, largo).toStdString());
        i += largo - 1;
    }
    return r;
}

std::string Titulo(int indice) {
    // An index outside the caption table gives an empty caption, which the caption writers draw as
    // nothing.
    return indice >= 0 && indice <= kUltimoTituloControl ? TituloControl[indice] : std::string();
}

void Suena(int id) { ReproduceSonido(id, kSonidoCompleto); }

void PonCursor(Control& control, int codigo) { vdr::PonCursor(control, codigo); }

int CursorActual() { return vdr::CursorActual; }

// The factor of the game speed is the table's: 1 at the middle speed, squared above 1. A
// control holds from the moment it asks, never from a flight's frame, so it counts from now.
void Pausa(int ms) {
    // Worked values: speed 50 gives 1; speed 75 gives 0.5^1.5 ≈ 0.354, kept; speed 0 gives 2^1.5 ≈
    // 2.83, which is then squared to about 8, so a 210 ms pause becomes about 1680 ms.
    const double base = std::pow((100 - VelocidadJuego) / 50.0, 1.5);
    Puntos factor = Puntos::De(base);
    if (factor > Puntos(1)) factor = Puntos::De(factor.Valor() * factor.Valor());
    Reloj& reloj = *Plataforma().reloj;
    // The factor is in ten-thousandths. At factor 1, 210 ms becomes 2,100,000, back to 210 ms
    // after the division, plus 1 ms, so a factor of 0 still waits a millisecond. Negative ms count
    // as 0.
    const int64_t diezmilesimas = static_cast<int64_t>(std::max(ms, 0)) * factor.Diezmilesimas();
    const int64_t limite = reloj.Milisegundos() + diezmilesimas / 10000 + 1;
    // Repaints before sleeping so that whatever was drawn just before the call shows during the
    // hold.
    RepintaSinEventos();
    reloj.DuermeHasta(limite);
}

DatosSpin Spin(int indice) {
    // Beyond the table the spin gets default data.
    return indice >= 0 && indice <= kUltimoSelectorNumerico ? SelectorNumerico[indice] : DatosSpin{};
}

}  // namespace detalle

void DibujaBoton(Control& control, int indiceTexto, bool pulsado, bool conSonido,
                 int orientacion) {
    Superficie& s = control.Lienzo();
    const QImage& tira = detalle::TiraControles();
    const std::string titulo = detalle::Titulo(indiceTexto);
    if (orientacion == kBotonVertical) {
        const int sx = pulsado ? kColumnaVerticalPulsado : kColumnaVerticalSuelto;
        const int alto = s.Alto();
        // Vertical buttons use columns 132 or 156 of the strip with their rows starting at 46, the
        // same layout as the horizontal case turned on its side.
        if (alto > kLargoSprite) {
            s.Copia(0, 0, kGruesoSprite, kExtremoLejano, tira, sx, kFilaHorizontalSuelto);
            for (int y = kFinExtremoCercano; y <= alto - 3; ++y)
                s.Copia(0, y, kGruesoSprite, 1, tira, sx, kFilaHorizontalSuelto + kRodaja);
            s.Copia(0, alto - 2, kGruesoSprite, 2, tira, sx,
                    kFilaHorizontalSuelto + kExtremoLejano);
        } else {
            s.Copia(0, 0, kGruesoSprite, kLargoSprite, tira, sx, kFilaHorizontalSuelto);
        }
        EscribeTextoVertical(s, titulo);
    } else {
        const int sy = pulsado ? kFilaHorizontalPulsado : kFilaHorizontalSuelto;
        const int ancho = s.Ancho();
        if (ancho > kLargoSprite) {
            // The first copy takes 129 pixels, and the slices then overwrite from offset 27 on.
            // For a width of 200, slices fill 27..197 and the far end 198..199.
            s.Copia(0, 0, kExtremoLejano, kGruesoSprite, tira, 0, sy);
            for (int x = kFinExtremoCercano; x <= ancho - 3; ++x)
                s.Copia(x, 0, 1, kGruesoSprite, tira, kRodaja, sy);
            s.Copia(ancho - 2, 0, 2, kGruesoSprite, tira, kExtremoLejano, sy);
        } else {
            // A button no longer than the sprite just takes the whole sprite.
            s.Copia(0, 0, kLargoSprite, kGruesoSprite, tira, 0, sy);
        }
        EscribeTextoEspaciado(s, titulo);
    }
    // Only the two arrow buttons get an icon, drawn over the caption at (4, 3).
    if (indiceTexto == kBotonAnterior || indiceTexto == kBotonSiguiente)
        DibujaIconoBoton(control, indiceTexto, pulsado, orientacion);
    control.Refresca();
    detalle::PonCursor(control, kCursorManoIndice);
    if (conSonido) detalle::Suena(pulsado ? kSonidoPulsa : kSonidoSuelta);
    // The 210 ms hold goes through detalle::Pausa, so it is scaled by the game speed.
    if (pulsado) detalle::Pausa(210);
}

void DibujaIconoBoton(Control& control, int indiceTexto, bool pulsado, int orientacion) {
    // Icon columns in the strip: left, right, down, up.
    constexpr int kIzquierda = 0, kDerecha = 16, kAbajo = 32, kArriba = 48;
    const int j = JugadorBotones;
    int columna;
    if (orientacion == kBotonVertical) {
        // Seat 1's Next and seat 3's Previous point down; every other vertical arrow points up.
        const bool abajo = (indiceTexto == kBotonSiguiente && j == 1) ||
                           (indiceTexto == kBotonAnterior && j == 3);
        columna = abajo ? kAbajo : kArriba;
    } else {
        // Seat 2's Previous and seat 4's Next point right; every other horizontal arrow points
        // left.
        const bool derecha = (indiceTexto == kBotonAnterior && j == 2) ||
                             (indiceTexto == kBotonSiguiente && j == 4);
        columna = derecha ? kDerecha : kIzquierda;
    }
    control.Lienzo().Copia(4, 3, 16, 17, detalle::TiraControles(), columna,
                           pulsado ? kFilaIconosPulsados : kFilaIconosSueltos);
}

void EscribeTextoVertical(Superficie& s, std::string_view texto) {
    const auto letras = detalle::Caracteres(texto);
    const int n = static_cast<int>(letras.size());
    if (n == 0) return;
    const int h = s.AltoTexto(letras[0]);
    // The first letter's height serves for all. Six letters of height 16 on a 131-pixel button
    // leave (131 − 96 − 6) / 7 = 4 pixels between them, clamped between 0 and one letter's height.
    const int hueco = std::clamp((s.Alto() - n * h - 6) / (n + 1), 0, h);
    const int arriba = Redondea((s.Alto() - n * h - hueco * (n - 1)) / 2.0);
    s.TextoTransparente = true;
    for (int k = 0; k <= 1; ++k) {
        s.ColorTinta = k == 0 ? kBlanco : kAzulPuro;
        for (int i = 0; i < n; ++i) {
            // Each letter is centred in a 9-pixel column starting at x 6.
            const int x = k + 6 + (9 - s.AnchoTexto(letras[i])) / 2;
            EscribeEn(s, x, arriba + k + i * (h + hueco), letras[i]);
        }
    }
}

void EscribeTextoEspaciado(Superficie& s, std::string_view texto) {
    const auto letras = detalle::Caracteres(texto);
    const int n = static_cast<int>(letras.size());
    if (n == 0) return;
    int total = 0;
    for (const auto& letra : letras) total += s.AnchoTexto(letra);
    // The gap is clamped to 0..6. Four letters totalling 32 pixels on a 131-pixel button give 99 /
    // 7 = 14, held at 6, and start at (131 − 32 − 18) / 2 − 1 = 39.
    const int hueco = std::clamp((s.Ancho() - total) / (n + 3), 0, 6);
    s.TextoTransparente = true;
    for (int k = 0; k <= 1; ++k) {
        s.ColorTinta = k == 0 ? kBlanco : kAzulPuro;
        int x = (s.Ancho() - total - hueco * (n - 1)) / 2 - 1;
        for (const auto& letra : letras) {
            EscribeEn(s, x + k, k + 4, letra);
            x += s.AnchoTexto(letra) + hueco;
        }
    }
}

void ImprimeRelieve(Superficie& s, int x, int y, std::string_view texto, bool transparente) {
    s.ColorTinta = kBlanco;
    // With `transparente` false the white pass also paints the text background. The blue pass is
    // always transparent, so it does not wipe the white letters.
    s.TextoTransparente = transparente;
    EscribeEn(s, x, y, texto);
    s.ColorTinta = kAzulOscuro;
    s.TextoTransparente = true;
    EscribeEn(s, x + 1, y + 1, texto);
}

void DibujaMarco3D(Superficie& s) {
    const int w = s.Ancho();
    const int h = s.Alto();
    s.GrosorLinea = 2;
    // With a line two pixels thick, the white box then grey right and bottom edges give a lit
    // top-left and a shaded bottom-right. The thickness goes back to 1 afterwards.
    s.Caja(1, 1, w - 1, h - 1, kBlanco);
    s.Linea(w - 1, h - 1, w - 1, 1, kGris);
    s.Linea(w - 1, h - 1, 1, h - 1, kGris);
    s.GrosorLinea = 1;
}

void DibujaMarco(Superficie& s, std::string& titulo) {
    s.ColorFondo = kPlata;
    s.Borra();
    const std::string limpio = detalle::Recorta(titulo);
    // A title lowers the frame by 6 pixels, so the title written at y −2 sits across its top edge.
    const int y0 = limpio.empty() ? 0 : 6;
    const int w = s.Ancho();
    const int h = s.Alto();
    s.Caja(0, y0, w - 2, h - 2, kBlanco);
    s.Caja(1, y0 + 1, w - 1, h - 1, kGris);
    if (limpio.empty()) return;
    // The caller's string is rewritten to the padded title.
    titulo = " " + limpio + "  ";
    const int x = static_cast<int>(std::floor((w - s.AnchoTexto(titulo)) / 2.0));
    ImprimeRelieve(s, x, -2, titulo, false);
}

void DibujaMarcoTexto(Ventana& formulario, Control& cuadroTexto, int x, int y,
                      std::string_view titulo) {
    Superficie& f = formulario.Fondo();
    f.Caja(x, y, x + 146, y + 30, kBlanco);
    f.Caja(x + 1, y + 1, x + 147, y + 31, kGris);
    ImprimeRelieve(f, Redondea(x + (146 - f.AnchoTexto(titulo)) / 2.0), y - 8, titulo, false);
    // The text box is centred across the frame's 146 pixels, one pixel in from its left edge: a
    // box 100 wide at x 10 goes to x 34.
    cuadroTexto.Mueve(Redondea(x + 1 + (146 - cuadroTexto.Ancho()) / 2.0), y + 7);
    cuadroTexto.FijaVisible(true);
}

}  // namespace vdr
