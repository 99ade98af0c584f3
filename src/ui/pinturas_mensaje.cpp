// The message box's own button pictures, drawn when the table's button strip is missing.

#include <map>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "ui/caja_mensajes.h"

namespace vdr {

namespace {

// Side of each button picture in pixels; every symbol's coordinates below are laid out for a 48 x
// 48 image.
constexpr int kLado = 48;

// A silver key with a two-step bevel, the face on which each symbol sits.
void Tecla(QPainter& p) {
    // The top and left edges get white, then light grey, and the bottom and right get dark grey,
    // then black, so the key looks raised.
    p.fillRect(0, 0, kLado, kLado, QColor(192, 192, 192));
    p.setPen(QColor(255, 255, 255));
    p.drawLine(0, 0, kLado - 2, 0);
    p.drawLine(0, 0, 0, kLado - 2);
    p.setPen(QColor(223, 223, 223));
    p.drawLine(1, 1, kLado - 3, 1);
    p.drawLine(1, 1, 1, kLado - 3);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(1, kLado - 2, kLado - 2, kLado - 2);
    p.drawLine(kLado - 2, 1, kLado - 2, kLado - 2);
    p.setPen(QColor(0, 0, 0));
    p.drawLine(0, kLado - 1, kLado - 1, kLado - 1);
    p.drawLine(kLado - 1, 0, kLado - 1, kLado - 1);
}

// A thick stroke with a dark edge: the edge first, the colour over it.
void Trazo(QPainter& p, const QPainterPath& camino, const QColor& color, const QColor& borde,
           double grosor) {
    p.setBrush(Qt::NoBrush);
    // The edge pen is 3 pixels wider, so 1.5 pixels of it show on each side of the coloured stroke
    // drawn over it.
    p.setPen(QPen(borde, grosor + 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(camino);
    p.setPen(QPen(color, grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(camino);
}

// A green tick from (11,25) down to (20,34) and up to (37,13), with a thin pale line beside its
// short arm as a highlight.
void Visto(QPainter& p) {
    QPainterPath c;
    c.moveTo(11, 25);
    c.lineTo(20, 34);
    c.lineTo(37, 13);
    Trazo(p, c, QColor(40, 170, 40), QColor(0, 80, 0), 6);
    p.setPen(QPen(QColor(150, 230, 150), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12, 24), QPointF(19.5, 31.5));
}

// The second moveTo starts a separate subpath, so the two diagonals cross without being joined
// into one line.
void Aspa(QPainter& p) {
    QPainterPath c;
    c.moveTo(14, 14);
    c.lineTo(34, 34);
    c.moveTo(34, 14);
    c.lineTo(14, 34);
    Trazo(p, c, QColor(210, 30, 30), QColor(100, 0, 0), 6);
}

// The gradient's centre (19,17) sits up and left of the ball's centre (24,24), so the ball looks
// lit from that side.
void Interrogacion(QPainter& p) {
    QRadialGradient degradado(QPointF(19, 17), 22);
    degradado.setColorAt(0, QColor(110, 150, 255));
    degradado.setColorAt(1, QColor(10, 40, 150));
    p.setPen(QPen(QColor(0, 20, 90), 1.5));
    p.setBrush(degradado);
    p.drawEllipse(QPointF(24, 24), 17, 17);
    QFont f("Liberation Serif");
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRectF(7, 8, 34, 34), Qt::AlignCenter, "?");
}

void PuertaAbierta(QPainter& p) {
    // The doorway, dark inside a wooden frame, and the door swung open towards us.
    p.setPen(QPen(QColor(70, 40, 10), 1));
    p.setBrush(QColor(140, 90, 40));
    p.drawRect(24, 7, 17, 34);
    p.setBrush(QColor(25, 25, 40));
    p.drawRect(27, 10, 11, 31);
    QPainterPath hoja;
    hoja.moveTo(38, 10);
    hoja.lineTo(44, 6);
    hoja.lineTo(44, 44);
    hoja.lineTo(38, 41);
    hoja.closeSubpath();
    QLinearGradient madera(38, 0, 44, 0);
    madera.setColorAt(0, QColor(150, 100, 50));
    madera.setColorAt(1, QColor(200, 150, 90));
    p.setBrush(madera);
    p.drawPath(hoja);
    p.setBrush(QColor(230, 200, 60));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(42.5, 26), 1.2, 1.2);
    // The arrow going in.
    QPainterPath flecha;
    flecha.moveTo(4, 21);
    flecha.lineTo(18, 21);
    flecha.lineTo(18, 15);
    flecha.lineTo(31, 25);
    flecha.lineTo(18, 35);
    flecha.lineTo(18, 29);
    flecha.lineTo(4, 29);
    flecha.closeSubpath();
    p.setPen(QPen(QColor(0, 80, 0), 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    QLinearGradient verde(0, 15, 0, 35);
    verde.setColorAt(0, QColor(120, 220, 100));
    verde.setColorAt(1, QColor(20, 140, 20));
    p.setBrush(verde);
    p.drawPath(flecha);
}

}  // namespace

// Picks the symbol by origenX: 0 gives the tick, 49 the cross, 294 the question mark and any other
// value the open door. Each picture is drawn once per run and kept in a static map that later
// calls return from.
QImage PinturaBotonMensaje(int origenX) {
    static std::map<int, QImage> hechas;
    const auto it = hechas.find(origenX);
    if (it != hechas.end()) return it->second;
    QImage imagen(kLado, kLado, QImage::Format_RGB32);
    QPainter p(&imagen);
    Tecla(p);
    // Antialiasing starts only after the key is drawn, so the bevel stays sharp one-pixel lines
    // while the symbols get smooth edges.
    p.setRenderHint(QPainter::Antialiasing);
    switch (origenX) {
        case 0:
            Visto(p);
            break;
        case 49:
            Aspa(p);
            break;
        case 294:
            Interrogacion(p);
            break;
        default:
            PuertaAbierta(p);
            break;
    }
    // The painter is ended before the image is stored and returned.
    p.end();
    return hechas[origenX] = imagen;
}

}  // namespace vdr
