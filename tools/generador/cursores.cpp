// The program's own mouse cursors: the pointing hand in its three colours, the fist, the
// open hand and the three action cursors, 32 x 32 with transparent backgrounds.

#include <filesystem>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include "generador.h"
#include "ui/cursores.h"

namespace {

const QColor kContorno(20, 20, 20);
const QColor kPuno(250, 250, 250);

void Forma(QPainter& p, const QPainterPath& camino, const QColor& relleno) {
    p.setPen(QPen(kContorno, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(relleno);
    p.drawPath(camino);
}

QPainterPath Redondo(double x, double y, double w, double h, double r) {
    QPainterPath c;
    c.addRoundedRect(QRectF(x, y, w, h), r, r);
    return c;
}

// The white cuff at the wrist, common to the three hands.
void Punho(QPainter& p, double x, double y, double w) { Forma(p, Redondo(x, y, w, 4.5, 1), kPuno); }

// A hand with the index finger up; its tip is the hot spot (13, 1).
void ManoIndice(QPainter& p, const QColor& piel) {
    QPainterPath pulgar;
    pulgar.addEllipse(QRectF(-3.2, -2.2, 6.4, 4.4));
    Forma(p, QTransform().translate(7.8, 19.5).rotate(-50).map(pulgar), piel);
    Forma(p, Redondo(8.5, 12.5, 16, 14, 4), piel);
    for (int k = 0; k < 3; ++k) Forma(p, Redondo(15.5 + 3.2 * k, 10.5 + 0.6 * k, 4, 8, 2), piel);
    Forma(p, Redondo(10.5, 0.8, 5.5, 17.5, 2.75), piel);
    // The nail, so the finger reads as a finger at this size.
    p.setPen(QPen(piel.darker(135), 1));
    p.drawLine(QPointF(12.2, 3.5), QPointF(14.3, 3.5));
    Punho(p, 9.5, 26.5, 14);
}

void ManoCerrada(QPainter& p, const QColor& piel) {
    Forma(p, Redondo(7.5, 9.5, 17, 16, 4), piel);
    for (int k = 0; k < 4; ++k) Forma(p, Redondo(7.5 + 4.2 * k, 4.8, 4.4, 9, 2.2), piel);
    QPainterPath pulgar;
    pulgar.addRoundedRect(QRectF(-6, -2.3, 12, 4.6), 2.3, 2.3);
    Forma(p, QTransform().translate(13, 15.5).rotate(-12).map(pulgar), piel);
    Punho(p, 9.5, 25.5, 14);
}

void ManoAbierta(QPainter& p, const QColor& piel) {
    // Fingers fanned around the palm; the middle one reaches (15, 1).
    const struct {
        double x, y, largo, giro;
    } dedos[] = {{9.0, 13.0, 10.5, -14},
                 {13.0, 12.5, 12.0, -4},
                 {17.3, 12.5, 11.3, 5},
                 {21.0, 14.0, 9.0, 15}};
    for (const auto& d : dedos) {
        QPainterPath dedo;
        dedo.addRoundedRect(QRectF(-2.1, -d.largo, 4.2, d.largo + 2), 2.1, 2.1);
        Forma(p, QTransform().translate(d.x, d.y).rotate(d.giro).map(dedo), piel);
    }
    QPainterPath pulgar;
    pulgar.addRoundedRect(QRectF(-2.2, -8, 4.4, 10), 2.2, 2.2);
    Forma(p, QTransform().translate(7.5, 20.5).rotate(-55).map(pulgar), piel);
    Forma(p, Redondo(7.5, 12.5, 16, 13.5, 4), piel);
    Punho(p, 9, 25.5, 13);
}

QPainterPath Flecha(double x0, double x1, double y, double grosor, double punta) {
    // A horizontal arrow from x0 to its point at x1.
    const double s = x1 > x0 ? 1 : -1;
    const double base = x1 - s * punta;
    QPainterPath c;
    c.moveTo(x0, y - grosor / 2);
    c.lineTo(base, y - grosor / 2);
    c.lineTo(base, y - punta * 0.85);
    c.lineTo(x1, y);
    c.lineTo(base, y + punta * 0.85);
    c.lineTo(base, y + grosor / 2);
    c.lineTo(x0, y + grosor / 2);
    c.closeSubpath();
    return c;
}

void Cambiar(QPainter& p) {
    Forma(p, Flecha(15.5, 1.0, 15.5, 5, 7), QColor(220, 30, 30));
    Forma(p, Flecha(15.5, 30.0, 15.5, 5, 7), QColor(30, 170, 40));
}

void Voltear(QPainter& p) {
    // Three quarters of a turn around the hot spot, ending in a point.
    QPainterPath arco;
    arco.arcMoveTo(QRectF(4, 4, 20, 20), 200);
    arco.arcTo(QRectF(4, 4, 20, 20), 200, -250);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kContorno, 6, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arco);
    p.setPen(QPen(QColor(220, 30, 30), 3.6, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arco);
    const QPointF fin = arco.currentPosition();
    QPainterPath punta;
    punta.moveTo(-5.5, -1);
    punta.lineTo(5.5, -1);
    punta.lineTo(0, 6);
    punta.closeSubpath();
    const double angulo = arco.angleAtPercent(1.0);
    Forma(p, QTransform().translate(fin.x(), fin.y()).rotate(-angulo + 90).map(punta),
          QColor(220, 30, 30));
    // The pivot marks the hot spot: the card under it is the one turned over.
    QPainterPath eje;
    eje.addEllipse(QPointF(14.5, 14.5), 2.2, 2.2);
    Forma(p, eje, QColor(220, 30, 30));
}

void Abrirse(QPainter& p) {
    // Two cards drawn apart, and green arrows pushing them away from the centre.
    for (const auto& [x, giro] : {std::pair{8.0, -12.0}, std::pair{20.0, 12.0}}) {
        QPainterPath carta;
        carta.addRoundedRect(QRectF(-5, -8, 10, 15), 1.5, 1.5);
        Forma(p, QTransform().translate(x, 11).rotate(giro).map(carta), QColor(255, 255, 255));
        QPainterPath marca;
        marca.addEllipse(QRectF(-1.6, -2.6, 3.2, 3.2));
        Forma(p, QTransform().translate(x, 11).rotate(giro).map(marca), QColor(200, 30, 30));
    }
    Forma(p, Flecha(12.5, 1.5, 25, 3, 5), QColor(30, 170, 40));
    Forma(p, Flecha(16.5, 27.5, 25, 3, 5), QColor(30, 170, 40));
}

QImage Dibuja(int codigo) {
    QImage imagen(vdr::kLadoCursor, vdr::kLadoCursor, QImage::Format_ARGB32);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    switch (codigo) {
        case vdr::kCursorManoIndice:
            ManoIndice(p, QColor(255, 196, 180));
            break;
        case vdr::kCursorManoVerde:
            ManoIndice(p, QColor(70, 205, 70));
            break;
        case vdr::kCursorManoRoja:
            ManoIndice(p, QColor(230, 50, 45));
            break;
        case vdr::kCursorManoCerrada:
            ManoCerrada(p, QColor(255, 196, 180));
            break;
        case vdr::kCursorManoAbierta:
            ManoAbierta(p, QColor(255, 196, 180));
            break;
        case vdr::kCursorCambiar:
            Cambiar(p);
            break;
        case vdr::kCursorVoltear:
            Voltear(p);
            break;
        case vdr::kCursorAbrirse:
            Abrirse(p);
            break;
        default:
            break;
    }
    return imagen;
}

bool EscribeCursores(const std::filesystem::path& carpeta) {
    for (const vdr::DatosCursor& c : vdr::kCursores) {
        const auto ruta = carpeta / vdr::FicheroCursor(c);
        std::filesystem::create_directories(ruta.parent_path());
        if (!Dibuja(c.codigo).save(QString::fromStdString(ruta.string()), "PNG")) return false;
    }
    return true;
}

const bool registrado = generador::Registra("cursores", EscribeCursores);

}  // namespace
