#pragma once
// A persistent drawing surface that keeps what was drawn on it. Drawing never shows
// anything by itself; Refresca() shows the surface at once.

#include <functional>
#include <string>
#include <string_view>

#include <QColor>
#include <QFont>
#include <QImage>

namespace vdr {

// A colour as the table uses it: 0xRRGGBB.
constexpr QRgb Rgb(int r, int g, int b) {
    return static_cast<QRgb>(((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF));
}
inline constexpr QRgb kVerdeMesa = Rgb(0, 128, 0);
// The plain colours the drawings of the program share.
inline constexpr QRgb kBlanco = Rgb(255, 255, 255);
inline constexpr QRgb kNegro = Rgb(0, 0, 0);
inline constexpr QRgb kPlata = Rgb(192, 192, 192);
inline constexpr QRgb kGris = Rgb(128, 128, 128);
inline constexpr QRgb kGrisOscuro = Rgb(64, 64, 64);

enum class ModoCopia { Copia, Y, OExclusivo, O };

class Superficie {
public:
    Superficie() : Superficie(1, 1) {}
    Superficie(int ancho, int alto);
    explicit Superficie(QImage imagen);

    int Ancho() const { return imagen_.width(); }
    int Alto() const { return imagen_.height(); }
    QImage& Imagen() { return imagen_; }
    const QImage& Imagen() const { return imagen_; }
    // Changes the size; the contents are cleared to the back colour.
    void Redimensiona(int ancho, int alto);

    // Drawing state.
    QRgb ColorFondo = Rgb(255, 255, 255);
    QRgb ColorTinta = Rgb(0, 0, 0);
    bool TextoTransparente = true;
    int GrosorLinea = 1;
    bool LineaPunteada = false;
    int PosX = 0;  // print position
    int PosY = 0;
    void FijaFuente(const QFont& fuente) { fuente_ = fuente; }
    const QFont& Fuente() const { return fuente_; }

    // Clears to the back colour and puts the print position at the corner.
    void Borra();
    void Pixel(int x, int y, QRgb color);
    QRgb LeePixel(int x, int y) const;
    void Linea(int x1, int y1, int x2, int y2, QRgb color);
    // An outline box with both corners included, and a filled one.
    void Caja(int x1, int y1, int x2, int y2, QRgb color);
    void CajaLlena(int x1, int y1, int x2, int y2, QRgb color);
    void Circulo(int cx, int cy, int radio, QRgb color);

    // Text at the print position in the fore colour (on the back colour unless
    // transparent). Escribe leaves the position after the text; Imprime goes to the next
    // line (x back to 0), so successive writes read as lines of text.
    void Escribe(std::string_view texto);
    void Imprime(std::string_view texto);
    int AnchoTexto(std::string_view texto) const;
    int AltoTexto(std::string_view texto = "X") const;

    // Copies a rectangle of `origen` to (x, y), with the raster operation given.
    void Copia(int x, int y, int ancho, int alto, const QImage& origen, int ox, int oy,
               ModoCopia modo = ModoCopia::Copia);
    void Copia(int x, int y, int ancho, int alto, const Superficie& origen, int ox, int oy,
               ModoCopia modo = ModoCopia::Copia) {
        Copia(x, y, ancho, alto, origen.imagen_, ox, oy, modo);
    }
    // A sprite: the mask ANDed, then the image XORed, from the same strip.
    void Sprite(int x, int y, int ancho, int alto, const QImage& tira, int mx, int my, int ix,
                int iy);
    // Nearest-neighbour stretch of a rectangle of `origen` into the rectangle given.
    void Estira(int x, int y, int ancho, int alto, const QImage& origen, int ox, int oy,
                int oancho, int oalto);
    // Fills, from (x, y), the connected area of the colour found there.
    void RellenaSuperficie(int x, int y, QRgb color);
    // Fills, from (x, y), everything connected that is not the border colour.
    void RellenaHastaBorde(int x, int y, QRgb borde, QRgb color);

    // Shows the surface at once, handling no input.
    void Refresca() const {
        if (alRefrescar) alRefrescar();
    }
    std::function<void()> alRefrescar;

private:
    QImage imagen_;
    QFont fuente_;
};

// A picture turned by exact quarter turns: 1 clockwise, −1 counter-clockwise, 2 half.
QImage GiraImagen(const QImage& imagen, int cuartos);

// Fonts by name: Liberation Mono stands for Courier New and Liberation Sans for Arial.
QFont FuenteMono(double puntos, bool negrita = false);
QFont FuenteSans(double puntos, bool negrita = false);

}  // namespace vdr
