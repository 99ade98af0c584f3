/*
 * Draws into an opaque RGB32 image: lines, boxes, circles, text at a moving pen position, raster
 * copies with bitwise modes, stretching and flood fills. Every write forces the alpha byte to 0xFF
 * and every read strips it, so colours are compared and combined as plain 24-bit RGB. Clipping is
 * per pixel or through Recorta, so out-of-range coordinates are ignored rather than written.
 */
#include "platform/superficie.h"

#include <algorithm>
#include <vector>

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>

namespace vdr {

namespace {

QString Qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// Clips a copy rectangle against both images; false when nothing is left.
bool Recorta(int& x, int& y, int& ancho, int& alto, int& ox, int& oy, const QImage& destino,
             const QImage& origen) {
    // Each edge trims both rectangles together; e.g. x = -3, ancho = 10, ox = 0 gives x = 0, ancho
    // = 7, ox = 3.
    if (x < 0) { ancho += x; ox -= x; x = 0; }
    if (y < 0) { alto += y; oy -= y; y = 0; }
    if (ox < 0) { ancho += ox; x -= ox; ox = 0; }
    if (oy < 0) { alto += oy; y -= oy; oy = 0; }
    // After the origins are moved inside, the size is cut to what fits in both images.
    ancho = std::min({ancho, destino.width() - x, origen.width() - ox});
    alto = std::min({alto, destino.height() - y, origen.height() - oy});
    return ancho > 0 && alto > 0;
}

}  // namespace

// A zero or negative size still yields a 1 x 1 image, so every later access has valid pixels.
Superficie::Superficie(int ancho, int alto)
    : imagen_(std::max(1, ancho), std::max(1, alto), QImage::Format_RGB32),
      fuente_(FuenteSans(8)) {
    imagen_.fill(QColor(ColorFondo));
}

Superficie::Superficie(QImage imagen)
    : imagen_(imagen.convertToFormat(QImage::Format_RGB32)), fuente_(FuenteSans(8)) {}

void Superficie::Redimensiona(int ancho, int alto) {
    imagen_ = QImage(std::max(1, ancho), std::max(1, alto), QImage::Format_RGB32);
    imagen_.fill(QColor(ColorFondo));
}

void Superficie::Borra() {
    imagen_.fill(QColor(ColorFondo));
    PosX = 0;
    PosY = 0;
}

void Superficie::Pixel(int x, int y, QRgb color) {
    // The alpha byte is forced opaque, whatever the caller passes in its top byte.
    if (x >= 0 && y >= 0 && x < Ancho() && y < Alto()) imagen_.setPixel(x, y, 0xFF000000 | color);
}

QRgb Superficie::LeePixel(int x, int y) const {
    // Reads outside the image give black (0) instead of failing.
    if (x < 0 || y < 0 || x >= Ancho() || y >= Alto()) return 0;
    return imagen_.pixel(x, y) & 0xFFFFFF;
}

void Superficie::Linea(int x1, int y1, int x2, int y2, QRgb color) {
    QPainter p(&imagen_);
    QPen pluma{QColor(color)};
    pluma.setWidth(GrosorLinea);
    pluma.setCapStyle(Qt::SquareCap);
    if (LineaPunteada) pluma.setStyle(Qt::DotLine);
    p.setPen(pluma);
    p.drawLine(x1, y1, x2, y2);
}

void Superficie::Caja(int x1, int y1, int x2, int y2, QRgb color) {
    Linea(x1, y1, x2, y1, color);
    Linea(x2, y1, x2, y2, color);
    Linea(x2, y2, x1, y2, color);
    Linea(x1, y2, x1, y1, color);
}

void Superficie::CajaLlena(int x1, int y1, int x2, int y2, QRgb color) {
    QPainter p(&imagen_);
    // The corners may come in any order; a QRect built from two points includes both of them.
    p.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                     QPoint(std::max(x1, x2), std::max(y1, y2))),
               QColor(color));
}

void Superficie::Circulo(int cx, int cy, int radio, QRgb color) {
    QPainter p(&imagen_);
    QPen pluma{QColor(color)};
    pluma.setWidth(GrosorLinea);
    p.setPen(pluma);
    p.drawEllipse(QPoint(cx, cy), radio, radio);
}

void Superficie::Escribe(std::string_view texto) {
    QPainter p(&imagen_);
    p.setFont(fuente_);
    const QFontMetrics m(fuente_);
    const QString s = Qs(texto);
    const int ancho = m.horizontalAdvance(s);
    // Unless the text is transparent, the cell behind it is painted in ColorFondo first, so new
    // text covers the old.
    if (!TextoTransparente) p.fillRect(PosX, PosY, ancho, m.height(), QColor(ColorFondo));
    p.setPen(QColor(ColorTinta));
    // drawText takes the baseline, so the ascent is added to make PosY the top of the line.
    p.drawText(PosX, PosY + m.ascent(), s);
    // The pen moves right by the text's width, so successive calls continue on the same line.
    PosX += ancho;
}

void Superficie::Imprime(std::string_view texto) {
    Escribe(texto);
    // Imprime moves the pen to the start of the next line, one font height down.
    PosX = 0;
    PosY += AltoTexto();
}

int Superficie::AnchoTexto(std::string_view texto) const {
    return QFontMetrics(fuente_).horizontalAdvance(Qs(texto));
}

int Superficie::AltoTexto(std::string_view) const { return QFontMetrics(fuente_).height(); }

void Superficie::Copia(int x, int y, int ancho, int alto, const QImage& origen, int ox, int oy,
                       ModoCopia modo) {
    // The source is brought to RGB32 so its scan lines can be read as QRgb words like the
    // destination's.
    const QImage fuente = origen.format() == QImage::Format_RGB32
                              ? origen
                              : origen.convertToFormat(QImage::Format_RGB32);
    if (!Recorta(x, y, ancho, alto, ox, oy, imagen_, fuente)) return;
    for (int j = 0; j < alto; ++j) {
        auto* d = reinterpret_cast<QRgb*>(imagen_.scanLine(y + j)) + x;
        const auto* s = reinterpret_cast<const QRgb*>(fuente.constScanLine(oy + j)) + ox;
        for (int i = 0; i < ancho; ++i) {
            // The source's alpha is dropped so that only RGB takes part in the bitwise modes.
            const QRgb a = s[i] & 0xFFFFFF;
            switch (modo) {
                case ModoCopia::Copia: d[i] = 0xFF000000 | a; break;
                case ModoCopia::Y: d[i] = 0xFF000000 | (d[i] & a); break;
                // The XOR is masked because both alpha bytes are 0xFF and would otherwise cancel
                // to 0.
                case ModoCopia::OExclusivo: d[i] = 0xFF000000 | ((d[i] ^ a) & 0xFFFFFF); break;
                case ModoCopia::O: d[i] = 0xFF000000 | d[i] | a; break;
            }
        }
    }
}

void Superficie::Sprite(int x, int y, int ancho, int alto, const QImage& tira, int mx, int my,
                        int ix, int iy) {
    // The mask is ANDed in first, clearing the sprite's area, and the image is XORed in after, so
    // the mask's white parts leave the background showing.
    Copia(x, y, ancho, alto, tira, mx, my, ModoCopia::Y);
    Copia(x, y, ancho, alto, tira, ix, iy, ModoCopia::OExclusivo);
}

void Superficie::Estira(int x, int y, int ancho, int alto, const QImage& origen, int ox, int oy,
                        int oancho, int oalto) {
    if (ancho <= 0 || alto <= 0 || oancho <= 0 || oalto <= 0) return;
    for (int j = 0; j < alto; ++j) {
        const int dy = y + j;
        if (dy < 0 || dy >= Alto()) continue;
        // Nearest-neighbour mapping: with alto = 4 and oalto = 2, rows j = 0..3 read source rows
        // oy+0, oy+0, oy+1, oy+1.
        const int sy = oy + static_cast<int>(static_cast<int64_t>(j) * oalto / alto);
        if (sy < 0 || sy >= origen.height()) continue;
        for (int i = 0; i < ancho; ++i) {
            const int dx = x + i;
            if (dx < 0 || dx >= Ancho()) continue;
            const int sx = ox + static_cast<int>(static_cast<int64_t>(i) * oancho / ancho);
            if (sx < 0 || sx >= origen.width()) continue;
            imagen_.setPixel(dx, dy, 0xFF000000 | (origen.pixel(sx, sy) & 0xFFFFFF));
        }
    }
}

namespace {

template <typename Dentro>
void Inunda(QImage& imagen, int x, int y, QRgb color, Dentro dentro) {
    if (x < 0 || y < 0 || x >= imagen.width() || y >= imagen.height()) return;
    const QRgb nuevo = 0xFF000000 | color;
    std::vector<QPoint> pila{QPoint(x, y)};
    // A pixel is marked when painted and never revisited, so the fill ends even when the new
    // colour also satisfies the test.
    std::vector<bool> visto(static_cast<size_t>(imagen.width()) * imagen.height(), false);
    while (!pila.empty()) {
        const QPoint p = pila.back();
        pila.pop_back();
        if (p.x() < 0 || p.y() < 0 || p.x() >= imagen.width() || p.y() >= imagen.height())
            continue;
        const size_t k = static_cast<size_t>(p.y()) * imagen.width() + p.x();
        // The predicate sees the colour without alpha, matching what LeePixel returns.
        if (visto[k] || !dentro(imagen.pixel(p) & 0xFFFFFF)) continue;
        visto[k] = true;
        imagen.setPixel(p, nuevo);
        pila.push_back(QPoint(p.x() + 1, p.y()));
        pila.push_back(QPoint(p.x() - 1, p.y()));
        pila.push_back(QPoint(p.x(), p.y() + 1));
        pila.push_back(QPoint(p.x(), p.y() - 1));
    }
}

}  // namespace

void Superficie::RellenaSuperficie(int x, int y, QRgb color) {
    // The seed's own colour defines the region: only connected pixels of exactly that colour
    // change.
    const QRgb original = LeePixel(x, y);
    Inunda(imagen_, x, y, color, [original](QRgb c) { return c == original; });
}

void Superficie::RellenaHastaBorde(int x, int y, QRgb borde, QRgb color) {
    const QRgb b = borde & 0xFFFFFF;
    // Everything reachable that is not the border colour is painted, including pixels already in
    // the fill colour.
    Inunda(imagen_, x, y, color, [b](QRgb c) { return c != b; });
}

QImage GiraImagen(const QImage& imagen, int cuartos) {
    // Any count is brought into 0..3, so -1 turns three quarters, the same as 1 turn the other
    // way.
    const int q = ((cuartos % 4) + 4) % 4;
    if (q == 0) return imagen;
    return imagen.transformed(QTransform().rotate(90.0 * q));
}

namespace {
QFont Fuente(const char* familia, double puntos, bool negrita) {
    QFont f(QString::fromLatin1(familia));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    f.setHintingPreference(QFont::PreferFullHinting);
    // No font merging: glyphs missing from the family are not taken from other fonts, so text
    // keeps one face and metrics.
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}
}  // namespace

QFont FuenteMono(double puntos, bool negrita) { return Fuente("Liberation Mono", puntos, negrita); }
QFont FuenteSans(double puntos, bool negrita) { return Fuente("Liberation Sans", puntos, negrita); }

}  // namespace vdr
