/*
 * Builds and draws the faces with which the seats 1 to 3 make their Mus gestures. A face is
 * composed on a blank picture from numbered pieces of the signs strip: the base, a seat's own
 * piece, the gesture's piece, a woman's hair and piece 70 on top. The strip is loaded once into
 * Pic_BmpSenas, or replaced by a plain one when the file is unreadable. DibujaCara then turns or
 * crops the face for a side seat, clears that seat's zone and pastes the face on the table.
 */
#include "table/mus/caras_mus.h"

#include <QPainter>
#include <QString>

#include "model/estado_aplicacion.h"
#include "model/estado_decisiones.h"
#include "model/mensajes.h"
#include "platform/ficheros.h"
#include "platform/superficie.h"
#include "platform/ventana.h"
#include "table/marco/estado_disposicion.h"
#include "table/marco/ventana_mesa.h"

namespace vdr {

namespace {

constexpr int kMujer = 1;
constexpr int kHorizontal = 2;
// The strip of table green left on the side of the zone towards the table's centre.
constexpr int kFranjaHaciaMesa = 20;

// The strip's pieces by number, each with its place in the strip, its place on the face and its
// size; every number is different, so PiezaDeCara finds at most one, and none for 0.
constexpr PiezaCara kPiezas[] = {
    {51, 1, 1, 170, 141, 0, 0},      {52, 612, 91, 170, 27, 0, 114},
    {53, 612, 119, 170, 27, 0, 114}, {61, 612, 160, 56, 12, 57, 53},
    {62, 612, 173, 56, 12, 57, 53},  {63, 612, 186, 56, 12, 57, 53},
    {1, 612, 147, 56, 12, 57, 53},   {3, 1, 143, 41, 27, 65, 77},
    {4, 1, 171, 41, 27, 65, 77},     {5, 1, 199, 41, 27, 65, 77},
    {6, 43, 143, 41, 27, 65, 77},    {7, 43, 171, 41, 27, 65, 77},
    {9, 43, 199, 41, 27, 65, 77},    {8, 85, 143, 70, 22, 50, 31},
    {10, 85, 166, 33, 54, 49, 44},   {11, 697, 31, 86, 29, 86, 113},
    {12, 697, 1, 86, 29, 86, 113},   {13, 697, 61, 86, 29, 86, 113},
    {14, 612, 31, 170, 29, 0, 113},  {15, 612, 1, 170, 29, 0, 113},
    {16, 612, 61, 170, 29, 0, 113},  {17, 283, 118, 109, 116, 30, 1},
    {18, 283, 1, 109, 116, 30, 1},   {19, 394, 118, 110, 115, 30, 1},
    {20, 394, 1, 110, 115, 30, 1},   {21, 172, 118, 109, 115, 30, 1},
    {22, 172, 1, 109, 115, 30, 1},   {70, 669, 147, 47, 30, 62, 120},
};

bool EsMujer(int jugador) { return SexoVoz[jugador] == kMujer; }

// Copies a piece from its place in the strip to its place on the face; the Y and OExclusivo modes
// are used for the hair.
void CopiaPieza(Superficie& cara, const QImage& tira, const PiezaCara& p,
                ModoCopia modo = ModoCopia::Copia) {
    cara.Copia(p.x, p.y, p.ancho, p.alto, tira, p.ox, p.oy, modo);
}

// A number with no piece, such as the 0 that PiezaDelGesto gives, copies nothing.
void CopiaPieza(Superficie& cara, const QImage& tira, int numero) {
    if (const PiezaCara* p = PiezaDeCara(numero)) CopiaPieza(cara, tira, *p);
}

// A plain strip for a missing picture: a round face on the base, and every other piece a
// copy of the base under it, so that no gesture can show a stray colour.
QImage TiraSustituta() {
    QImage tira(kAnchoTiraSenas, kAltoTiraSenas, QImage::Format_RGB32);
    tira.fill(QColor(QRgb(kFondoTiraSenas)));
    QImage base(kAnchoCara, kAltoCara, QImage::Format_RGB32);
    base.fill(QColor(QRgb(kVerdeCara)));
    {
        QPainter p(&base);
        p.setPen(Qt::black);
        p.setBrush(QColor(60, 90, 200));
        p.drawRoundedRect(20, 112, 130, 40, 20, 20);
        p.setBrush(QColor(240, 200, 160));
        p.drawEllipse(55, 20, 60, 80);
        p.setBrush(Qt::black);
        p.drawEllipse(70, 55, 6, 6);
        p.drawEllipse(95, 55, 6, 6);
        p.drawLine(75, 85, 95, 85);
    }
    // Every piece is copied from the base's spot into its strip spot, so any piece pasted back
    // onto the face redraws the base beneath it.
    Superficie s(tira);
    for (const PiezaCara& pieza : kPiezas)
        s.Copia(pieza.ox, pieza.oy, pieza.ancho, pieza.alto, base, pieza.x, pieza.y);
    // A white mask and black hair make the AND-then-XOR hair step leave the face unchanged.
    s.CajaLlena(kMascaraPelo.ox, kMascaraPelo.oy, kMascaraPelo.ox + kMascaraPelo.ancho - 1,
                kMascaraPelo.oy + kMascaraPelo.alto - 1, kBlanco);
    s.CajaLlena(kImagenPelo.ox, kImagenPelo.oy, kImagenPelo.ox + kImagenPelo.ancho - 1,
                kImagenPelo.oy + kImagenPelo.alto - 1, kNegro);
    return s.Imagen();
}

}  // namespace

// Both hair pieces carry number 0, so PiezaDeCara never returns them; ComponeCara copies them
// directly.
const PiezaCara kMascaraPelo{0, 505, 101, 105, 99, 32, 2};
const PiezaCara kImagenPelo{0, 505, 1, 105, 99, 32, 2};

const PiezaCara* PiezaDeCara(int numero) {
    for (const PiezaCara& p : kPiezas)
        if (p.numero == numero) return &p;
    return nullptr;
}

// Seats outside 1..3 use seat 2's pieces, and seats outside 1..4 never count as a woman. For
// example, gesture 11 at seat 3 gives piece 13, and gesture 12 at seat 1 gives piece 14.
int PiezaDelGesto(int jugador, int gesto) {
    const int asiento = jugador >= 1 && jugador <= 3 ? jugador : 2;
    const bool mujer = jugador >= 1 && jugador <= 4 && EsMujer(jugador);
    switch (gesto) {
        case 2:
            return mujer ? 21 : 22;
        case 11:
            return 10 + asiento;
        case 12:
            return 13 + asiento;
        case 13:
            return mujer ? 17 : 18;
        case 14:
            return mujer ? 19 : 20;
        case 64:
            return 0;
        default:
            // Any other gesture is its own piece number if the strip has it, else 0.
            return PiezaDeCara(gesto) ? gesto : 0;
    }
}

QImage ComponeCara(const QImage& tira, int jugador, int gesto) {
    Superficie cara(kAnchoCara, kAltoCara);
    // Order matters: each later piece is pasted over the earlier ones, so piece 70 always ends on
    // top.
    CopiaPieza(cara, tira, 51);
    if (jugador == 1) CopiaPieza(cara, tira, 52);
    if (jugador == 3) CopiaPieza(cara, tira, 53);
    CopiaPieza(cara, tira, PiezaDelGesto(jugador, gesto));
    // The whole-head gestures carry the woman's hair in their own pictures.
    if (jugador >= 1 && jugador <= 4 && EsMujer(jugador) && gesto != 2 && gesto != 13 &&
        gesto != 14) {
        // The mask is ANDed in to clear the hair's area, then the hair is XORed into the cleared
        // pixels.
        CopiaPieza(cara, tira, kMascaraPelo, ModoCopia::Y);
        CopiaPieza(cara, tira, kImagenPelo, ModoCopia::OExclusivo);
    }
    CopiaPieza(cara, tira, 70);
    return cara.Imagen();
}

QImage CaraDelAsiento(const QImage& cara, int jugador) {
    if (jugador != 1 && jugador != 3) return cara;
    // Seat 2 keeps the face as composed. With the horizontal option a side face is turned, one way
    // for seat 3 and the other for seat 1; otherwise a square is cropped from it.
    if (ImagenContrarios == kHorizontal) return GiraImagen(cara, jugador == 3 ? 1 : -1);
    return cara.copy(kXRecorteCara, 0, kLadoCaraRecortada, kLadoCaraRecortada);
}

bool CargaTiraSenas() {
    // The strip is cached. A failed load stores the substitute, so the message appears once and
    // later calls return true.
    if (!Pic_BmpSenas.isNull()) return true;
    const QImage imagen(
        QString::fromStdString(BuscaFichero(CarpetaPrograma(), kFicheroSenas).string()));
    // The file is accepted only at exactly the strip's size.
    if (!imagen.isNull() && imagen.width() == kAnchoTiraSenas &&
        imagen.height() == kAltoTiraSenas) {
        Pic_BmpSenas = imagen.convertToFormat(QImage::Format_RGB32);
        return true;
    }
    MuestraMensaje("Error en la carga de datos iniciales",
                   "No se ha podido leer la imagen \"" + kFicheroSenas +
                       "\" de la carpeta del programa." + SaltoLinea +
                       "Se usar\u00e1 un dibujo sencillo en su lugar.",
                   2, 1);
    Pic_BmpSenas = TiraSustituta();
    return false;
}

void DibujaCara(int jugador, int gesto) {
    if (jugador < 1 || jugador > 3 || !PuedeHacerSenas[jugador] || !MesaCargada()) return;
    CargaTiraSenas();
    Pic_Sena[1] = ComponeCara(Pic_BmpSenas, jugador, gesto);
    int x = CentroMesaX - kAnchoCara / 2;
    int y = 0;
    const QImage* colocada = &Pic_Sena[1];
    // A side seat's picture is stored in slot 2 when turned and slot 3 when cropped. It sits at
    // the table's left edge for seat 1 and its right edge for seat 3, centred vertically by the
    // picture's height, which is kAnchoCara once turned.
    if (jugador != 2) {
        const bool horizontal = ImagenContrarios == kHorizontal;
        QImage& copia = Pic_Sena[horizontal ? 2 : 3];
        copia = CaraDelAsiento(Pic_Sena[1], jugador);
        colocada = &copia;
        x = jugador == 1 ? 0 : AnchoMesa - kAltoCara;
        y = CentroMesaY - (horizontal ? kAnchoCara / 2 : kLadoCaraRecortada / 2);
    }
    Superficie& mesa = Mesa().Fondo();
    // The zone is cleared except a 20-pixel strip on its side towards the centre. For example, a
    // seat-1 zone whose right edge is 150 is cleared only to 130.
    const int izquierda = ZonaIzquierda[jugador] + (jugador == 3 ? kFranjaHaciaMesa : 0);
    const int derecha = ZonaDerecha[jugador] - (jugador == 1 ? kFranjaHaciaMesa : 0);
    const int abajo = ZonaAbajo[jugador] - (jugador == 2 ? kFranjaHaciaMesa : 0);
    mesa.CajaLlena(izquierda, ZonaArriba[jugador], derecha, abajo, kVerdeMesa);
    mesa.Copia(x, y, colocada->width(), colocada->height(), *colocada, 0, 0);
    mesa.Refresca();
}

}  // namespace vdr
