// The strip of small sprites on the table: a winner's cup for each seat, the sad-face
// marker of a lost serie, and the chip mask. Icons are copied plainly onto the table, so
// they are drawn on table green.

#include <cmath>
#include <filesystem>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include "generador.h"
#include "platform/superficie.h"
#include "table/persona/apostadora.h"
#include "table/asientos/estado_senales.h"

namespace {

const QColor kVerde(0, 128, 0);
const QColor kOroClaro(255, 236, 140);
const QColor kOro(232, 184, 40);
const QColor kOroOscuro(150, 100, 10);
const QColor kContorno(70, 45, 0);

// Each seat's cup carries a gem of its own colour and its number.
const QColor kGema[5] = {{}, {220, 30, 30}, {40, 90, 230}, {250, 250, 250}, {150, 40, 200}};

void Copa(QPainter& p, int x0, int asiento) {
    p.save();
    p.translate(x0, 0);
    QLinearGradient brillo(4, 0, 28, 0);
    brillo.setColorAt(0, kOroOscuro);
    brillo.setColorAt(0.35, kOroClaro);
    brillo.setColorAt(1, kOroOscuro);
    p.setPen(QPen(kContorno, 1));

    // The handles, behind the bowl.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOroOscuro, 2.2));
    p.drawArc(QRectF(2.5, 5, 9, 10), 90 * 16, 180 * 16);
    p.drawArc(QRectF(20.5, 5, 9, 10), -90 * 16, 180 * 16);

    p.setPen(QPen(kContorno, 1));
    QPainterPath cuenco;
    cuenco.moveTo(6.5, 3.5);
    cuenco.lineTo(25.5, 3.5);
    cuenco.cubicTo(25.5, 14, 21, 19.5, 16, 19.5);
    cuenco.cubicTo(11, 19.5, 6.5, 14, 6.5, 3.5);
    p.setBrush(brillo);
    p.drawPath(cuenco);
    p.drawRect(QRectF(14.5, 19.5, 3, 4.5));
    p.drawRoundedRect(QRectF(9.5, 24, 13, 3.5), 1, 1);
    p.drawRect(QRectF(7.5, 27.5, 17, 3));

    // The number on a gem in the bowl.
    p.setBrush(kGema[asiento]);
    p.drawEllipse(QPointF(16, 10.5), 5.2, 5.2);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(9);
    f.setBold(true);
    p.setFont(f);
    p.setPen(asiento == 3 ? QColor(30, 30, 30) : QColor(255, 255, 255));
    p.drawText(QRectF(10.8, 5.3, 10.4, 10.4), Qt::AlignCenter, QString::number(asiento));
    p.restore();
}

void CaraTriste(QPainter& p, int x0) {
    p.save();
    p.translate(x0, 0);
    QRadialGradient relleno(QPointF(12, 11), 18);
    relleno.setColorAt(0, QColor(255, 120, 110));
    relleno.setColorAt(1, QColor(190, 0, 0));
    p.setPen(QPen(QColor(90, 0, 0), 1.2));
    p.setBrush(relleno);
    p.drawEllipse(QPointF(16, 16), 14.5, 14.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 0, 0));
    p.drawEllipse(QPointF(11, 12.5), 2.2, 3);
    p.drawEllipse(QPointF(21, 12.5), 2.2, 3);
    // Brows slanting down to the sides, and the frown.
    p.setPen(QPen(QColor(40, 0, 0), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8.5), QPointF(13, 7));
    p.drawLine(QPointF(19, 7), QPointF(24, 8.5));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 0, 0), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(9.5, 19.5, 13, 9), 20 * 16, 140 * 16);
    p.restore();
}

// Black inside the chip's circle, white outside: ANDed under a chip's picture. No
// antialiasing, so each pixel is wholly kept or wholly replaced.
void MascaraFicha(QImage& img, int x0) {
    const double c = vdr::kLadoFicha / 2.0;
    for (int y = 0; y < vdr::kLadoFicha; ++y)
        for (int x = 0; x < vdr::kLadoFicha; ++x) {
            const double dx = x + 0.5 - c;
            const double dy = y + 0.5 - c;
            const bool dentro = dx * dx + dy * dy <= c * c;
            img.setPixel(x0 + x, y, dentro ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
}

// A face of the Continue button: a rounded green key, raised, or sunk when pressed. Green
// because the information window sends the person to "the green button"; it stands out on
// the reddish toolbar strip it lies on, and the yellow caption reads on it.
void CaraContinuar(QPainter& p, int x0, bool pulsada) {
    const QRectF caja(x0 + 1, vdr::kYCaraContinuar + 1, vdr::kAnchoCaraContinuar - 2,
                      vdr::kAltoCaraContinuar - 2);
    QLinearGradient fondo(caja.topLeft(), caja.bottomLeft());
    fondo.setColorAt(0, pulsada ? QColor(10, 80, 25) : QColor(45, 165, 65));
    fondo.setColorAt(1, pulsada ? QColor(35, 130, 50) : QColor(10, 85, 25));
    p.setPen(QPen(QColor(5, 40, 10), 1.2));
    p.setBrush(fondo);
    p.drawRoundedRect(caja, 6, 6);
    p.setPen(QPen(pulsada ? QColor(10, 60, 20) : QColor(150, 230, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(caja.adjusted(2, 2, -2, -2), 4, 4);
}

// A face of the betting panel's buttons: a dark-blue lacquered key 109 × 24 whose right
// end (the last 12 columns) closes the button at any width; sunk and darker when pressed.
void BotonApostadora(QPainter& p, int y0, bool pulsado) {
    const QRectF caja(0.5, y0 + 0.5, vdr::kAnchoBotonApostadora - 1, vdr::kAltoBotonApostadora - 1);
    QLinearGradient fondo(caja.topLeft(), caja.bottomLeft());
    fondo.setColorAt(0, pulsado ? QColor(20, 30, 80) : QColor(70, 95, 180));
    fondo.setColorAt(1, pulsado ? QColor(45, 60, 140) : QColor(25, 35, 95));
    p.setPen(QPen(QColor(10, 15, 40), 1));
    p.setBrush(fondo);
    p.drawRoundedRect(caja, 5, 5);
    p.setPen(QPen(pulsado ? QColor(15, 20, 60) : QColor(150, 170, 235), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(caja.adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
}

// The betting panel's background: a wooden frame round a dark green cloth, with the
// sunken bed of the amount display.
bool GeneraApostadora(const std::filesystem::path& carpeta) {
    QImage img(vdr::kAnchoApostadora, vdr::kAltoApostadora, QImage::Format_RGB32);
    img.fill(QColor(0, 90, 40));
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient madera(0, 0, vdr::kAnchoApostadora, vdr::kAltoApostadora);
        madera.setColorAt(0, QColor(150, 95, 45));
        madera.setColorAt(1, QColor(95, 55, 25));
        p.setPen(Qt::NoPen);
        p.setBrush(madera);
        p.drawRect(0, 0, vdr::kAnchoApostadora, vdr::kAltoApostadora);
        QLinearGradient pano(0, 0, 0, vdr::kAltoApostadora);
        pano.setColorAt(0, QColor(0, 105, 50));
        pano.setColorAt(1, QColor(0, 70, 30));
        p.setBrush(pano);
        p.drawRoundedRect(QRectF(4, 4, vdr::kAnchoApostadora - 8, vdr::kAltoApostadora - 8), 4, 4);
        p.setPen(QPen(QColor(200, 150, 90), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.5, 0.5, vdr::kAnchoApostadora - 1, vdr::kAltoApostadora - 1));
        p.setPen(QPen(QColor(0, 40, 15), 1));
        p.drawRoundedRect(QRectF(42.5, 34.5, 56, 24), 2, 2);
    }
    return img.save(QString::fromStdString((carpeta / vdr::kFicheroApostadora).string()));
}

bool GeneraIconos(const std::filesystem::path& carpeta) {
    QImage img(vdr::kAnchoBmpVario, vdr::kAltoBmpVario, QImage::Format_RGB32);
    img.fill(kVerde);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        for (int asiento = 1; asiento <= 4; ++asiento)
            Copa(p, (asiento - 1) * vdr::kLadoIcono, asiento);
        CaraTriste(p, vdr::kXMarcaTriste);
        CaraContinuar(p, 0, false);
        CaraContinuar(p, vdr::kXCaraContinuarPulsada, true);
        BotonApostadora(p, vdr::kYBotonApostadora, false);
        BotonApostadora(p, vdr::kYBotonApostadoraPulsado, true);
    }
    MascaraFicha(img, vdr::kXMascaraFicha);
    return img.save(QString::fromStdString((carpeta / vdr::kFicheroBmpVario).string()));
}

const bool registrado = generador::Registra("iconos", GeneraIconos);
const bool registradaApostadora = generador::Registra("apostadora", GeneraApostadora);

}  // namespace
