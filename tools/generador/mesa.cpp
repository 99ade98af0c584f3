// The splash's title picture and the pictures of the table's toolbar buttons.

#include <cmath>

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include "app/arranque.h"
#include "generador.h"
#include "table/marco/ventana_mesa.h"

namespace {

// Side in pixels of each toolbar tile; every Icono function draws inside this 48 × 48 square and
// the strip is one tile high.
constexpr int kLado = 48;

// Unpacks a 0xRRGGBB value: 0x336699 gives red 0x33, green 0x66, blue 0x99. Bits above the low 24
// are dropped.
QColor DeRgb(unsigned rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The raised tile every toolbar button sits on: a cream face lit from the top left.
void DibujaTesela(QPainter& p) {
    // The 1.5 inset keeps the 2-pixel outline, which is centred on the rectangle's edge, inside
    // the tile: it covers 0.5 to 2.5 from each side.
    const QRectF marco(1.5, 1.5, kLado - 3, kLado - 3);
    QLinearGradient cara(0, 0, 0, kLado);
    cara.setColorAt(0, QColor(255, 246, 222));
    cara.setColorAt(1, QColor(222, 190, 140));
    p.setPen(QPen(QColor(92, 40, 22), 2));
    p.setBrush(cara);
    p.drawRoundedRect(marco, 7, 7);
    // A translucent white rim 2 pixels inside the outline gives the raised look.
    p.setPen(QPen(QColor(255, 255, 255, 170), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3.5, 3.5, kLado - 7, kLado - 7), 5, 5);
}

// An 18 × 26 card centred on `centro` and turned by `angulo` degrees, with the `palo` glyph in
// `tinta`; save and restore keep the turn from reaching later drawing.
void Carta(QPainter& p, QPointF centro, double angulo, const QColor& tinta, const QString& palo) {
    p.save();
    p.translate(centro);
    p.rotate(angulo);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-9, -13, 18, 26), 2.5, 2.5);
    // QPainter draws text with the pen, so the glyph's colour is set here and not on the brush.
    p.setPen(tinta);
    QFont f("DejaVu Sans");
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(-9, -12, 18, 24), Qt::AlignCenter, palo);
    p.restore();
}

void IconoComenzar(QPainter& p) {
    // The heart card goes first so the spade card, turned the other way, overlaps it; the arrow,
    // drawn last, lies over both.
    Carta(p, QPointF(18, 24), -16, QColor(200, 20, 20), QString::fromUtf8("♥"));
    Carta(p, QPointF(27, 22), 12, QColor(20, 20, 20), QString::fromUtf8("♠"));
    QPainterPath flecha;
    flecha.moveTo(28, 28);
    flecha.lineTo(41, 35);
    flecha.lineTo(28, 42);
    flecha.closeSubpath();
    p.setPen(QPen(QColor(0, 80, 0), 1.2));
    p.setBrush(QColor(40, 170, 40));
    p.drawPath(flecha);
}

// Head centred 15 × escala above `base` with radius 5.5 × escala; the body runs from 10 × escala
// either side of `base`, 8 × escala below it, and arches up to 7 × escala above. The outline is
// the fill colour made darker.
void Persona(QPainter& p, QPointF base, double escala, const QColor& color) {
    p.setPen(QPen(color.darker(150), 1));
    p.setBrush(color);
    p.drawEllipse(QPointF(base.x(), base.y() - 15 * escala), 5.5 * escala, 5.5 * escala);
    QPainterPath cuerpo;
    cuerpo.moveTo(base.x() - 10 * escala, base.y() + 8 * escala);
    cuerpo.cubicTo(base.x() - 10 * escala, base.y() - 7 * escala, base.x() + 10 * escala,
                   base.y() - 7 * escala, base.x() + 10 * escala, base.y() + 8 * escala);
    cuerpo.closeSubpath();
    p.drawPath(cuerpo);
}

void IconoPersonalizar(QPainter& p) {
    // The smaller orange figure is drawn first so the larger blue one in front covers part of it.
    Persona(p, QPointF(30, 30), 0.85, QColor(190, 120, 40));
    Persona(p, QPointF(20, 33), 1.0, QColor(40, 90, 190));
}

void IconoNormas(QPainter& p) {
    p.setPen(QPen(QColor(90, 40, 10), 1.2));
    p.setBrush(QColor(150, 60, 30));
    p.drawRoundedRect(QRectF(8, 12, 32, 25), 2, 2);
    p.setBrush(QColor(252, 250, 240));
    p.setPen(QPen(QColor(120, 110, 90), 1));
    p.drawRect(QRectF(10, 10, 13.5, 24));
    p.drawRect(QRectF(24.5, 10, 13.5, 24));
    p.setPen(QPen(QColor(70, 70, 110), 1));
    for (int i = 0; i < 5; ++i) {
        const double y = 14.5 + i * 4;
        p.drawLine(QPointF(12, y), QPointF(21.5, y));
        p.drawLine(QPointF(26.5, y), QPointF(36, y));
    }
}

void IconoTutor(QPainter& p) {
    p.setPen(QPen(QColor(230, 150, 0), 1.6));
    // Seven rays 30 degrees apart, from -180 to 0. Because y grows downwards they fan over the top
    // half of the bulb, left through top to right, between radius 14 and 18 about (24, 20).
    for (int i = 0; i < 7; ++i) {
        const double a = (-180 + 30 * i) * M_PI / 180.0;
        p.drawLine(QPointF(24 + 14 * std::cos(a), 20 + 14 * std::sin(a)),
                   QPointF(24 + 18 * std::cos(a), 20 + 18 * std::sin(a)));
    }
    QRadialGradient luz(QPointF(21, 16), 12);
    luz.setColorAt(0, QColor(255, 255, 220));
    luz.setColorAt(1, QColor(250, 200, 30));
    p.setPen(QPen(QColor(170, 110, 0), 1.2));
    p.setBrush(luz);
    QPainterPath bombilla;
    bombilla.addEllipse(QPointF(24, 20), 10, 10);
    bombilla.addRect(QRectF(19.5, 26, 9, 6));
    // simplified() merges globe and neck into one outline, so no seam is stroked where the
    // rectangle overlaps the circle.
    p.drawPath(bombilla.simplified());
    p.setBrush(QColor(130, 130, 140));
    p.setPen(QPen(QColor(70, 70, 80), 1));
    p.drawRoundedRect(QRectF(19, 32, 10, 7), 2, 2);
    p.drawLine(QPointF(19, 35.5), QPointF(29, 35.5));
}

// Four bars 6 wide at a 7-pixel step stand on y 38. For example the fourth starts at x 32 and
// rises 27 to y 11.
void IconoEstadisticas(QPainter& p) {
    const QColor colores[] = {QColor(200, 40, 40), QColor(40, 150, 40), QColor(40, 80, 200),
                              QColor(230, 170, 0)};
    const double altos[] = {12, 22, 16, 27};
    p.setPen(QPen(QColor(40, 40, 40), 1));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(colores[i]);
        p.drawRect(QRectF(11 + i * 7, 38 - altos[i], 6, altos[i]));
    }
    // The axes are drawn after the bars so they lie over the bars' feet.
    p.setPen(QPen(QColor(40, 40, 40), 1.6));
    p.drawLine(QPointF(9, 9), QPointF(9, 39));
    p.drawLine(QPointF(9, 39), QPointF(41, 39));
}

void IconoMarcador(QPainter& p) {
    // Continuous printer paper: pale green bands and the feed holes at both edges.
    p.setPen(QPen(QColor(110, 110, 110), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(10, 7, 28, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 232, 196));
    // Four bands of height 4 at an 8-pixel step, from y 10 down to 38.
    for (int i = 0; i < 4; ++i) p.drawRect(QRectF(14, 10 + i * 8, 20, 4));
    p.setBrush(QColor(150, 150, 150));
    // Six holes per edge, 6 pixels apart, from y 10 to 40.
    for (int i = 0; i < 6; ++i) {
        p.drawEllipse(QPointF(12, 10 + i * 6), 1, 1);
        p.drawEllipse(QPointF(36, 10 + i * 6), 1, 1);
    }
    p.setPen(QColor(30, 30, 120));
    QFont f("Liberation Mono");
    f.setPixelSize(8);
    f.setBold(true);
    p.setFont(f);
    // Baselines step 8 pixels, the same step as the green bands.
    const char* filas[] = {"12 30", "25 41", "38 57", "51 60"};
    for (int i = 0; i < 4; ++i) p.drawText(QPointF(14.5, 16 + i * 8), filas[i]);
}

void IconoAyuda(QPainter& p) {
    // The gradient's centre sits up and left of the sphere's centre (24, 24), lighting it from the
    // top left like the tile.
    QRadialGradient esfera(QPointF(20, 18), 18);
    esfera.setColorAt(0, QColor(120, 170, 255));
    esfera.setColorAt(1, QColor(20, 60, 170));
    p.setPen(QPen(QColor(10, 30, 100), 1.2));
    p.setBrush(esfera);
    p.drawEllipse(QPointF(24, 24), 15, 15);
    p.setPen(Qt::white);
    QFont f("Liberation Serif");
    f.setPixelSize(24);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(9, 9, 30, 30), Qt::AlignCenter, "?");
}

void IconoSalir(QPainter& p) {
    // An open door with an arrow leaving through it.
    p.setPen(QPen(QColor(60, 30, 10), 1.2));
    p.setBrush(QColor(40, 30, 25));
    // The dark doorway goes first; the leaf, slanting from x 12 to 22, is painted over it as an
    // opened door.
    p.drawRect(QRectF(12, 8, 18, 32));
    QPainterPath hoja;
    hoja.moveTo(12, 8);
    hoja.lineTo(22, 12);
    hoja.lineTo(22, 44);
    hoja.lineTo(12, 40);
    hoja.closeSubpath();
    p.setBrush(QColor(170, 95, 45));
    p.drawPath(hoja);
    p.setBrush(QColor(240, 200, 80));
    p.drawEllipse(QPointF(19.5, 27), 1.3, 1.3);
    // The arrow spans x 25 to 43 and is drawn last, so it passes over the leaf and out past the
    // frame.
    QPainterPath flecha;
    flecha.moveTo(25, 22);
    flecha.lineTo(34, 22);
    flecha.lineTo(34, 17);
    flecha.lineTo(43, 25);
    flecha.lineTo(34, 33);
    flecha.lineTo(34, 28);
    flecha.lineTo(25, 28);
    flecha.closeSubpath();
    p.setPen(QPen(QColor(120, 0, 0), 1.2));
    p.setBrush(QColor(220, 40, 30));
    p.drawPath(flecha);
}

// Tile i is placed at i × kPasoTeselaBoton, and the strip is (kBotonesBarra − 1) steps plus one
// tile wide, so the last tile ends at the right edge. With eight buttons and a step of 52 that
// would be 7 × 52 + 48 = 412 pixels.
bool DibujaBotonera(const std::filesystem::path& carpeta) {
    using Icono = void (*)(QPainter&);
    // Tile i of the strip is the icon at index i here, so this order sets the strip's order.
    const Icono iconos[vdr::kBotonesBarra] = {IconoComenzar, IconoPersonalizar, IconoNormas,
                                              IconoTutor,    IconoEstadisticas, IconoMarcador,
                                              IconoAyuda,    IconoSalir};
    // Between the tiles the strip's own colour shows, as on the toolbar itself.
    QImage tira((vdr::kBotonesBarra - 1) * vdr::kPasoTeselaBoton + kLado, kLado,
                QImage::Format_RGB32);
    tira.fill(DeRgb(vdr::kColorBotonera));
    for (int i = 0; i < vdr::kBotonesBarra; ++i) {
        // Each icon is painted on its own tile first filled with the strip colour, so antialiased
        // edges at the rounded corners blend into that colour.
        QImage tesela(kLado, kLado, QImage::Format_RGB32);
        tesela.fill(DeRgb(vdr::kColorBotonera));
        QPainter p(&tesela);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        DibujaTesela(p);
        iconos[i](p);
        // The tile's painter is ended before the tile is copied, so all its drawing is in the
        // image that drawImage reads.
        p.end();
        // A fresh painter on the strip for each tile; it ends with the loop iteration.
        QPainter t(&tira);
        t.drawImage(i * vdr::kPasoTeselaBoton, 0, tesela);
    }
    return tira.save(QString::fromStdString((carpeta / vdr::kFicheroBotonera).string()));
}

// A coin whose highlight is offset up and left by r/3, with an inner ring at 0.62 r and a red
// centre of radius 0.22 r.
void Oros(QPainter& p, QPointF c, double r) {
    QRadialGradient oro(c - QPointF(r / 3, r / 3), r * 1.3);
    oro.setColorAt(0, QColor(255, 240, 150));
    oro.setColorAt(1, QColor(200, 140, 20));
    p.setPen(QPen(QColor(130, 80, 0), 1.2));
    p.setBrush(oro);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.62, r * 0.62);
    p.setBrush(QColor(200, 40, 30));
    p.drawEllipse(c, r * 0.22, r * 0.22);
}

void Copa(QPainter& p, QPointF c, double r) {
    QPainterPath copa;
    copa.moveTo(c.x() - r, c.y() - r);
    // The bowl curves down from its two top corners, and closeSubpath draws the straight rim. The
    // stem runs from the centre to 0.8 r below it and the foot from 0.8 r to 1.1 r; simplified()
    // fuses the three into one outline.
    copa.cubicTo(c.x() - r, c.y() + r * 0.4, c.x() + r, c.y() + r * 0.4, c.x() + r, c.y() - r);
    copa.closeSubpath();
    copa.addRect(QRectF(c.x() - r * 0.15, c.y(), r * 0.3, r * 0.8));
    copa.addRoundedRect(QRectF(c.x() - r * 0.6, c.y() + r * 0.8, r * 1.2, r * 0.3), 2, 2);
    p.setPen(QPen(QColor(120, 10, 10), 1.2));
    p.setBrush(QColor(210, 40, 40));
    p.drawPath(copa.simplified());
}

void Espada(QPainter& p, QPointF c, double r) {
    p.save();
    p.translate(c);
    // With y growing downwards, a negative angle tilts the sword anticlockwise on screen. The
    // blade tip is 1.3 r above the centre, the guard at 0.45 r below and the pommel at 1.15 r.
    p.rotate(-35);
    QPainterPath hoja;
    hoja.moveTo(0, -r * 1.3);
    hoja.lineTo(r * 0.17, -r * 1.05);
    hoja.lineTo(r * 0.17, r * 0.45);
    hoja.lineTo(-r * 0.17, r * 0.45);
    hoja.lineTo(-r * 0.17, -r * 1.05);
    hoja.closeSubpath();
    p.setPen(QPen(QColor(40, 50, 90), 1));
    p.setBrush(QColor(150, 180, 230));
    p.drawPath(hoja);
    p.setBrush(QColor(40, 70, 160));
    p.drawRoundedRect(QRectF(-r * 0.55, r * 0.45, r * 1.1, r * 0.16), 2, 2);
    p.drawRect(QRectF(-r * 0.1, r * 0.6, r * 0.2, r * 0.5));
    p.drawEllipse(QPointF(0, r * 1.15), r * 0.13, r * 0.13);
    p.restore();
}

void Basto(QPainter& p, QPointF c, double r) {
    p.save();
    p.translate(c);
    p.rotate(-20);
    QPainterPath palo;
    // The club is 0.6 r wide at its top, 1.2 r above the centre, and narrows to 0.36 r at its
    // foot, with two green leaf ovals on its sides.
    palo.moveTo(-r * 0.18, r * 1.2);
    palo.cubicTo(-r * 0.3, 0, -r * 0.45, -r * 0.8, -r * 0.25, -r * 1.2);
    palo.lineTo(r * 0.3, -r * 1.2);
    palo.cubicTo(r * 0.45, -r * 0.8, r * 0.3, 0, r * 0.18, r * 1.2);
    palo.closeSubpath();
    p.setPen(QPen(QColor(70, 40, 10), 1.2));
    p.setBrush(QColor(150, 100, 40));
    p.drawPath(palo);
    p.setBrush(QColor(60, 140, 40));
    p.drawEllipse(QPointF(-r * 0.38, -r * 0.35), r * 0.15, r * 0.1);
    p.drawEllipse(QPointF(r * 0.36, r * 0.15), r * 0.15, r * 0.1);
    p.restore();
}

// A card of the fan, turned about a pivot below it; its suit stands in its upper part,
// which the next card leaves uncovered.
void CartaCareta(QPainter& p, QPointF pivote, double angulo, int palo) {
    // After the turn about the pivot the card is moved 62 up, so its centre lies 62 from the pivot
    // along the turned axis; at angle 0 and the pivot (100, 168) that centre is near (100, 106).
    p.save();
    p.translate(pivote);
    p.rotate(angulo);
    p.translate(0, -62);
    // The shadow is a wide translucent stroke offset 2 right and 2 down, drawn before the card so
    // the card covers all but its lower-right edge.
    p.setPen(QPen(QColor(0, 30, 0, 70), 5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-26, -42, 56, 86), 6, 6);
    p.setPen(QPen(QColor(70, 60, 50), 1.2));
    p.setBrush(QColor(253, 250, 240));
    p.drawRoundedRect(QRectF(-28, -44, 56, 86), 6, 6);
    p.setPen(QPen(QColor(200, 150, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(-24, -40, 48, 78), 4, 4);
    // Any `palo` other than 1, 2 or 3 draws bastos.
    switch (palo) {
        case 1:
            Oros(p, QPointF(-4, -18), 12);
            break;
        case 2:
            Copa(p, QPointF(-4, -16), 11);
            break;
        case 3:
            Espada(p, QPointF(-2, -14), 16);
            break;
        default:
            Basto(p, QPointF(0, -6), 20);
            break;
    }
    p.restore();
}

bool DibujaCareta(const std::filesystem::path& carpeta) {
    const int ancho = vdr::kAnchoCareta;
    const int alto = vdr::kAltoCareta;
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QRadialGradient tapete(QPointF(ancho * 0.45, alto * 0.45), ancho * 0.7);
    tapete.setColorAt(0, QColor(0, 150, 40));
    tapete.setColorAt(1, QColor(0, 70, 20));
    // The new QImage is not filled, so this fill over its whole rectangle sets every pixel before
    // anything else is drawn.
    p.fillRect(imagen.rect(), tapete);
    // The 6-wide wooden frame, centred 3 pixels in, covers the outermost 6 pixels; the gold line
    // sits inside it at 8.5.
    p.setPen(QPen(QColor(90, 45, 20), 6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, ancho - 6, alto - 6));
    p.setPen(QPen(QColor(226, 184, 80), 1.5));
    p.drawRect(QRectF(8.5, 8.5, ancho - 17, alto - 17));

    // All four cards share one pivot and stand 24 degrees apart. Drawn left to right, each covers
    // the right side of the one before while the suit, set left of centre, stays in view.
    const QPointF pivote(100, 168);
    CartaCareta(p, pivote, -36, 1);
    CartaCareta(p, pivote, -12, 2);
    CartaCareta(p, pivote, 12, 3);
    CartaCareta(p, pivote, 36, 4);

    QFont titulo("Liberation Serif");
    titulo.setPixelSize(38);
    titulo.setBold(true);
    titulo.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    p.setFont(titulo);
    const QRectF zonaTitulo(184, 36, 206, 60);
    p.setPen(QColor(0, 40, 10));
    // A dark copy of the title, offset 2 pixels right and down, is drawn first as a shadow under
    // the gold text.
    p.drawText(zonaTitulo.translated(2, 2), Qt::AlignCenter, "VENDRILA");
    // A vertical gradient from y 46 to 86, 10 pixels inside the title area. Text is drawn with the
    // pen, so the gradient is passed as the pen's brush.
    QLinearGradient oro(0, zonaTitulo.top() + 10, 0, zonaTitulo.bottom() - 10);
    oro.setColorAt(0, QColor(255, 236, 150));
    oro.setColorAt(1, QColor(214, 160, 40));
    p.setPen(QPen(QBrush(oro), 1));
    p.drawText(zonaTitulo, Qt::AlignCenter, "VENDRILA");

    p.setPen(QColor(226, 184, 80));
    p.drawLine(QPointF(204, 100), QPointF(370, 100));
    QFont subtitulo("Liberation Serif");
    subtitulo.setPixelSize(17);
    subtitulo.setItalic(true);
    p.setFont(subtitulo);
    p.setPen(QColor(250, 244, 220));
    p.drawText(QRectF(184, 104, 206, 24), Qt::AlignCenter, QString::fromUtf8("Juegos de cartas"));
    QFont juegos("Liberation Sans");
    juegos.setPixelSize(10);
    p.setFont(juegos);
    p.setPen(QColor(210, 230, 200));
    // The names hold accents and middle dots, hence fromUtf8.
    p.drawText(QRectF(178, 130, 218, 16), Qt::AlignCenter,
               QString::fromUtf8("Póker · Black Jack · Tute · Brisca · Mus"));
    p.drawText(QRectF(178, 146, 218, 16), Qt::AlignCenter,
               QString::fromUtf8("Siete y media · Cinquillo · Chinchón · Pumba"));
    p.end();
    return imagen.save(QString::fromStdString((carpeta / vdr::kFicheroCareta).string()));
}

// Registration runs during static initialisation; the bools only exist so the calls are made.
const bool registradaBotonera = generador::Registra("botonera", DibujaBotonera);
const bool registradaCareta = generador::Registra("careta", DibujaCareta);

}  // namespace
