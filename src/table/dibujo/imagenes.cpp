/*
 * Loads the card pictures into their globals: the deck sheet, the joker and the strip of backs. A
 * picture that cannot be read or has the wrong size is reported in a message and replaced by a
 * drawn one, so play can go on. Pixels outside each card's rounded corners are forced to black.
 * GiraImagen90 fills the turned copies from index 1. PreparaReverso shrinks the chosen back into
 * upright and lying miniatures. PreparaImagenesCartas runs these steps in the order the later ones
 * need.
 */
#include "table/dibujo/imagenes.h"

#include <algorithm>

#include <QPainter>

#include "model/estado_aplicacion.h"
#include "platform/ficheros.h"
#include "platform/superficie.h"
#include "model/estado_mesa.h"
#include "model/mensajes.h"

namespace vdr {

namespace {

constexpr int kPalos = 4;
const char* const kTituloError = "Error en la carga de datos iniciales";

QImage EnRgb32(const QImage& imagen) {
    return imagen.format() == QImage::Format_RGB32 ? imagen
                                                   : imagen.convertToFormat(QImage::Format_RGB32);
}

QString Qs(const std::string& s) { return QString::fromStdString(s); }

// Plain faces for a deck whose picture could not be read: a white card with the card's
// number and suit in the corners and the middle, so that play can go on.
QImage BarajaSustituta(int clase) {
    // Deck class 2 is the 13-column French deck; every other class is the 12-column Spanish one.
    const bool espanola = clase != 2;
    const int columnas = espanola ? 12 : 13;
    QImage lamina(columnas * kAnchoCarta, kPalos * kAltoCarta, QImage::Format_RGB32);
    lamina.fill(Qt::white);
    static const char* const kPalosEspanola[] = {"Oros", "Copas", "Espadas", "Bastos"};
    static const char* const kPalosFrancesa[] = {"\u2666", "\u2665", "\u2660", "\u2663"};
    static const char* const kFiguras[] = {"A", "J", "Q", "K"};
    const QColor colores[] = {QColor(190, 140, 0), QColor(200, 0, 0), QColor(20, 60, 170),
                              QColor(30, 110, 30)};
    QPainter p(&lamina);
    for (int palo = 1; palo <= kPalos; ++palo) {
        for (int numero = 1; numero <= columnas; ++numero) {
            const QRect caja((numero - 1) * kAnchoCarta, (palo - 1) * kAltoCarta, kAnchoCarta,
                             kAltoCarta);
            QString indice = QString::number(numero);
            // In the French deck 1 shows "A", and 11, 12 and 13 show J, Q and K through numero -
            // 10.
            if (!espanola && (numero == 1 || numero > 10))
                indice = kFiguras[numero == 1 ? 0 : numero - 10];
            const QColor tinta =
                espanola ? colores[palo - 1] : (palo <= 2 ? QColor(200, 0, 0) : QColor(0, 0, 0));
            p.setPen(QPen(QColor(120, 120, 120), 1));
            p.drawRoundedRect(caja.adjusted(1, 1, -2, -2), kRadioEsquina, kRadioEsquina);
            p.setPen(tinta);
            p.setFont(FuenteSans(12, true));
            p.drawText(caja.adjusted(5, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, indice);
            p.drawText(caja.adjusted(0, 0, -5, -4), Qt::AlignRight | Qt::AlignBottom, indice);
            p.setFont(FuenteSans(espanola ? 10 : 28, true));
            p.drawText(
                caja, Qt::AlignCenter,
                QString::fromUtf8(espanola ? kPalosEspanola[palo - 1] : kPalosFrancesa[palo - 1]));
        }
    }
    p.end();
    // Corners are blackened like a loaded sheet's, so drawing code treats both the same.
    LimpiaFueraDeCartas(lamina);
    return lamina;
}

QImage ComodinSustituto() {
    QImage carta(kAnchoCarta, kAltoCarta, QImage::Format_RGB32);
    carta.fill(Qt::white);
    QPainter p(&carta);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    p.drawRoundedRect(QRect(1, 1, kAnchoCarta - 3, kAltoCarta - 3), kRadioEsquina, kRadioEsquina);
    p.setPen(QColor(200, 0, 0));
    p.setFont(FuenteSans(11, true));
    p.drawText(carta.rect(), Qt::AlignCenter, "COMOD\u00cdN");
    p.end();
    LimpiaFueraDeCartas(carta);
    return carta;
}

// Backs strip without designs: the mask and eight plain backs in distinct colours.
QImage ReversosSustitutos() {
    // Cell 0 holds the card mask. Design d fills cell d with hue d * 45.
    QImage tira((kDisenosReverso + 1) * kAnchoCarta, kAltoCarta, QImage::Format_RGB32);
    tira.fill(Qt::white);
    QPainter p(&tira);
    for (int d = 1; d <= kDisenosReverso; ++d) {
        const QRect caja(d * kAnchoCarta, 0, kAnchoCarta, kAltoCarta);
        p.fillRect(caja.adjusted(5, 5, -5, -5), QColor::fromHsv(d * 45 % 360, 200, 150));
    }
    p.end();
    LimpiaFueraDeCartas(tira);
    Superficie s(tira);
    s.Copia(0, 0, kAnchoCarta, kAltoCarta, MascaraCarta(), 0, 0);
    return s.Imagen();
}

// Loads a picture of the program folder, or names it in a message and takes `sustituto`.
bool CargaFija(QImage& destino, const std::string& nombre, int ancho, int alto,
               QImage (*sustituto)()) {
    // A picture already loaded counts as success and is not read again.
    if (!destino.isNull()) return true;
    QImage imagen(Qs(BuscaFichero(CarpetaPrograma(), nombre).string()));
    if (!imagen.isNull() && imagen.width() == ancho && imagen.height() == alto) {
        destino = EnRgb32(imagen);
        return true;
    }
    MuestraMensaje(kTituloError,
                   "No se ha podido leer la imagen \"" + nombre + "\" de la carpeta del programa." +
                       SaltoLinea + "Se usar\u00e1 un dibujo sencillo en su lugar.",
                   2, 1);
    // The replacement is stored and false is returned, so a caller can still draw but learns the
    // file was missing.
    destino = sustituto();
    return false;
}

}  // namespace

// Class 2 maps to Baraja01.jpg and any other class to Baraja02.jpg.
std::string NombreFicheroBaraja(int clase) { return clase == 2 ? "Baraja01.jpg" : "Baraja02.jpg"; }

bool DentroDeCarta(int x, int y) {
    if (x < 0 || y < 0 || x >= kAnchoCarta || y >= kAltoCarta) return false;
    // Distance from the nearest edge, measured from the pixel's centre.
    const double cx = std::min(x, kAnchoCarta - 1 - x) + 0.5;
    const double cy = std::min(y, kAltoCarta - 1 - y) + 0.5;
    if (cx >= kRadioEsquina || cy >= kRadioEsquina) return true;
    const double dx = kRadioEsquina - cx;
    const double dy = kRadioEsquina - cy;
    return dx * dx + dy * dy <= kRadioEsquina * kRadioEsquina;
}

QImage MascaraCarta() {
    QImage mascara(kAnchoCarta, kAltoCarta, QImage::Format_RGB32);
    for (int y = 0; y < kAltoCarta; ++y)
        for (int x = 0; x < kAnchoCarta; ++x)
            mascara.setPixel(x, y, DentroDeCarta(x, y) ? 0xFF000000 : 0xFFFFFFFF);
    return mascara;
}

void LimpiaFueraDeCartas(QImage& lamina) {
    lamina = EnRgb32(lamina);
    for (int y = 0; y < lamina.height(); ++y) {
        auto* fila = reinterpret_cast<QRgb*>(lamina.scanLine(y));
        for (int x = 0; x < lamina.width(); ++x)
            if (!DentroDeCarta(x % kAnchoCarta, y % kAltoCarta)) fila[x] = 0xFF000000;
    }
}

// Index 2 is GiraImagen(…, 1) of index 1. With invierte, index 3 is GiraImagen(…, 2) of index 1
// and index 4 is GiraImagen(…, 2) of index 2. Nothing happens while index 1 is empty.
void GiraImagen90(ImagenesGiradas& objeto, bool invierte) {
    if (objeto[1].isNull()) return;
    const QImage origen = EnRgb32(objeto[1]);
    objeto[2] = EnRgb32(GiraImagen(origen, 1));
    if (invierte) {
        objeto[3] = EnRgb32(GiraImagen(origen, 2));
        objeto[4] = EnRgb32(GiraImagen(objeto[2], 2));
    }
}

bool CargaImagenBaraja(int clase) {
    const std::string nombre = NombreFicheroBaraja(clase);
    const int ancho = (clase == 2 ? 13 : 12) * kAnchoCarta;
    const int alto = kPalos * kAltoCarta;
    // A copy in the data folder wins; otherwise the program folder's own picture.
    fs::path fichero = BuscaFichero(DirDatos, nombre);
    std::error_code ec;
    // A failing existence check counts as absent and falls back to the program folder.
    if (!fs::exists(fichero, ec)) fichero = BuscaFichero(CarpetaPrograma(), nombre);
    QImage imagen(Qs(fichero.string()));
    if (!imagen.isNull() && imagen.width() == ancho && imagen.height() == alto) {
        LimpiaFueraDeCartas(imagen);
        Pic_Baraja[1] = imagen;
        return true;
    }
    // The message says whether the file could not be read or had the wrong size.
    std::string texto = imagen.isNull() ? "No se ha podido leer el fichero de la baraja \"" +
                                              nombre + "\" en la carpeta de datos ni en la del programa."
                                        : "El fichero de la baraja \"" + nombre + "\" no mide " +
                                              std::to_string(ancho) + " x " + std::to_string(alto) +
                                              " p\u00edxeles.";
    MuestraMensaje(kTituloError,
                   texto + SaltoLinea + "Las cartas se dibujar\u00e1n sin sus figuras.", 3, 1);
    // A sheet of another deck would put the wrong faces in the cells.
    if (Pic_Baraja[1].width() != ancho || Pic_Baraja[1].height() != alto)
        Pic_Baraja[1] = BarajaSustituta(clase);
    return false;
}

bool CargaImagenesFijas() {
    // Both results are stored before they are combined, so the backs load even when the joker
    // fails.
    const bool comodin =
        CargaFija(Pic_Comodin[1], kFicheroComodin, kAnchoCarta, kAltoCarta, ComodinSustituto);
    const bool reversos =
        CargaFija(Pic_BarReversos[1], kFicheroReversos, (kDisenosReverso + 1) * kAnchoCarta,
                  kAltoCarta, ReversosSustitutos);
    return comodin && reversos;
}

void PreparaImagenesCartas() {
    CargaImagenesFijas();
    if (Pic_Baraja[1].isNull()) CargaImagenBaraja(ClaseBaraja);
    // The deck is turned after any load, and the backs before PreparaReverso, which reads the
    // lying strip at index 2.
    GiraImagen90(Pic_Baraja, true);
    GiraImagen90(Pic_BarReversos, false);
    PreparaReverso();
    GiraImagen90(Pic_Comodin, true);
}

void PreparaReverso() {
    if (Pic_BarReversos[1].isNull()) CargaImagenesFijas();
    if (Pic_BarReversos[2].isNull()) GiraImagen90(Pic_BarReversos, false);
    // The design is clamped to 1..kDisenosReverso, and cell 0, the mask, is skipped by the d *
    // kAnchoCarta offset.
    const int d = std::clamp<int>(DisenoReverso, 1, kDisenosReverso);
    Superficie recto(kAnchoReversoRedu, kAltoReversoRedu);
    recto.Estira(0, 0, kAnchoReversoRedu, kAltoReversoRedu, Pic_BarReversos[1], d * kAnchoCarta, 0,
                 kAnchoCarta, kAltoCarta);
    Superficie tumbado(kAltoReversoRedu, kAnchoReversoRedu);
    tumbado.Estira(0, 0, kAltoReversoRedu, kAnchoReversoRedu, Pic_BarReversos[2], 0,
                   d * kAnchoCarta, kAltoCarta, kAnchoCarta);
    for (Superficie* s : {&recto, &tumbado}) {
        const int w = s->Ancho() - 1;
        const int h = s->Alto() - 1;
        // Corners that read 0 after shrinking are flood-filled with table green, so the miniature
        // pile blends into the table.
        for (const QPoint esquina : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
            if (s->LeePixel(esquina.x(), esquina.y()) == 0)
                s->RellenaSuperficie(esquina.x(), esquina.y(), kVerdeMesa);
    }
    Pic_ReversoRedu[1] = recto.Imagen();
    Pic_ReversoRedu[2] = tumbado.Imagen();
}

}  // namespace vdr
