#include "settings/personal_direccion.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "platform/superficie.h"

namespace vdr {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The purple of the cross behind the seat panels, which the picture sits on.
const QColor kMorado(128, 0, 128);
const QColor kVerdeTapete(0, 128, 0);
const QColor kVerdeOscuro(0, 80, 0);
const QColor kFlecha(255, 224, 96);

// A point on a circle round the centre; angles in degrees, 0 to the right, growing
// clockwise on the screen (y runs down).
QPointF EnCirculo(QPointF centro, double radio, double grados) {
    const double a = grados * kPi / 180.0;
    return {centro.x() + radio * std::cos(a), centro.y() + radio * std::sin(a)};
}

// Seats at the left (1), top (2), right (3) and bottom (4): angles 180, 270, 0 and 90.
double AnguloAsiento(int asiento) {
    static const double angulos[] = {0, 180, 270, 0, 90};
    return angulos[asiento];
}

void DibujaCara(QPainter& p, int arriba, bool directo) {
    const QPointF centro(kLadoDireccion / 2.0, arriba + kLadoDireccion / 2.0);
    p.fillRect(0, arriba, kLadoDireccion, kLadoDireccion, kMorado);

    // The table.
    p.setPen(QPen(kVerdeOscuro, 2));
    p.setBrush(kVerdeTapete);
    p.drawEllipse(centro, 44.0, 44.0);

    // Four arcs between the seats, each ending in an arrowhead in the direction of play.
    const double radio = 35.0;
    const double hueco = 17.0;  // degrees left free round each seat
    QPen pluma(kFlecha, 3.0, Qt::SolidLine, Qt::RoundCap);
    for (int asiento = 1; asiento <= 4; ++asiento) {
        const double desde = AnguloAsiento(asiento) + hueco;
        const double hasta = AnguloAsiento(asiento) + 90.0 - hueco;
        QPainterPath arco;
        arco.moveTo(EnCirculo(centro, radio, desde));
        for (double g = desde + 2; g <= hasta; g += 2) arco.lineTo(EnCirculo(centro, radio, g));
        p.setPen(pluma);
        p.setBrush(Qt::NoBrush);
        p.drawPath(arco);
        // The arrowhead at the end the play goes to.
        const double punta = directo ? hasta : desde;
        const double sentido = directo ? 1.0 : -1.0;
        const QPointF vertice = EnCirculo(centro, radio, punta + sentido * 6.0);
        const QPointF ala1 = EnCirculo(centro, radio + 6.0, punta - sentido * 3.0);
        const QPointF ala2 = EnCirculo(centro, radio - 6.0, punta - sentido * 3.0);
        p.setPen(Qt::NoPen);
        p.setBrush(kFlecha);
        p.drawPolygon(QPolygonF({vertice, ala1, ala2}));
    }

    // The seats, numbered.
    QFont fuente = FuenteSans(8.25, true);
    p.setFont(fuente);
    for (int asiento = 1; asiento <= 4; ++asiento) {
        const QPointF sitio = EnCirculo(centro, 50.0, AnguloAsiento(asiento));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawEllipse(sitio, 8.5, 8.5);
        p.setPen(Qt::black);
        p.drawText(QRectF(sitio.x() - 8, sitio.y() - 8, 16, 16), Qt::AlignCenter,
                   QString::number(asiento));
    }
}

QImage Dibuja() {
    QImage imagen(kLadoDireccion, 2 * kLadoDireccion, QImage::Format_RGB32);
    imagen.fill(kMorado);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    DibujaCara(p, 0, true);
    DibujaCara(p, kLadoDireccion, false);
    return imagen;
}

}  // namespace

const QImage& ImagenDireccion() {
    static const QImage imagen = Dibuja();
    return imagen;
}

}  // namespace vdr
