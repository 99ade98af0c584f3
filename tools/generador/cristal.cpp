// The pictures of the points plates and the chips: the glass digits (with the word órdago
// and a minus sign), the six chips and the orange Mus stone, and the sad face of a settled
// serie. The bar behind the digits is part of the control strip.

#include <cmath>
#include <cstring>
#include <filesystem>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>

#include "generador.h"
#include "platform/superficie.h"
#include "table/asientos/tantos.h"

namespace {

constexpr int kEscala = 4;

// The display behind the digits, row by row as the bar shows it from the digits' top
// (3 rows down the plate): the body, then its light and white bottom edge.
const QColor kVisor(176, 200, 168);
const QColor kVisorLuz(208, 224, 202);
const QColor kTinta(18, 72, 30);
const QColor kBrillo(236, 246, 232);

void FondoVisor(QImage& img, int x0, int ancho) {
    for (int y = 0; y < vdr::kAltoCifra; ++y) {
        const QColor c = y == 15 ? kVisorLuz : (y == 16 ? QColor(255, 255, 255) : kVisor);
        for (int x = x0; x < x0 + ancho; ++x) img.setPixel(x, y, c.rgb());
    }
}

// A text in glass letters: a light edge below and right, dark ink above it.
void TextoCristal(QPainter& p, const QRect& caja, const QString& texto, const QFont& fuente) {
    p.setFont(fuente);
    p.setPen(kBrillo);
    p.drawText(caja.translated(1, 1), Qt::AlignHCenter | Qt::AlignTop, texto);
    p.setPen(kTinta);
    p.drawText(caja, Qt::AlignHCenter | Qt::AlignTop, texto);
}

QImage Cristal() {
    QImage img(vdr::kAnchoTiraCristal, vdr::kAltoCifra, QImage::Format_RGB32);
    FondoVisor(img, 0, img.width());
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont cifras("Liberation Sans");
    cifras.setPixelSize(15);
    cifras.setBold(true);
    for (int d = 0; d <= 9; ++d)
        TextoCristal(p, QRect(d * vdr::kAnchoCifra, -1, vdr::kAnchoCifra, vdr::kAltoCifra),
                     QString::number(d), cifras);
    QFont palabra("Liberation Sans");
    palabra.setPixelSize(13);
    palabra.setBold(true);
    TextoCristal(p, QRect(vdr::kXOrdago, 0, vdr::kAnchoOrdago, vdr::kAltoCifra),
                 QString::fromUtf8("órdago"), palabra);
    // The minus: a bar at the height of the middle of the digits.
    p.fillRect(QRect(vdr::kXMenos + 3, 8, 6, 2), kBrillo);
    p.fillRect(QRect(vdr::kXMenos + 2, 7, 6, 2), kTinta);
    p.end();
    // The bottom edge of the display stays as the bar draws it.
    for (int x = 0; x < img.width(); ++x) {
        img.setPixel(x, 15, kVisorLuz.rgb());
        img.setPixel(x, 16, QColor(255, 255, 255).rgb());
    }
    return img;
}

struct Ficha {
    QColor cuerpo;
    QColor borde;
    QColor tinta;
    const char* valor;
};

// A casino chip seen from above: a rim with six white inserts, an inner ring and the value.
// Drawn in the chip's own pixels (the painter is scaled).
void DibujaChip(QPainter& p, QPointF c, double r, const Ficha& f) {
    p.setPen(Qt::NoPen);
    p.setBrush(f.cuerpo);
    p.drawEllipse(c, r + 1, r + 1);
    // The inserts are white, except on the white chip, which takes its ring's colour.
    p.setBrush(f.cuerpo.lightness() > 200 ? f.borde : QColor(250, 250, 246));
    for (int i = 0; i < 6; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 60.0 + 30.0);
        p.drawRect(QRectF(r - 5.0, -2.4, 6.0, 4.8));
        p.restore();
    }
    p.setBrush(f.borde);
    p.drawEllipse(c, r - 5.0, r - 5.0);
    QRadialGradient luz(c - QPointF(r * 0.3, r * 0.3), r);
    luz.setColorAt(0, f.cuerpo.lighter(140));
    luz.setColorAt(1, f.cuerpo);
    p.setBrush(luz);
    p.drawEllipse(c, r - 6.0, r - 6.0);
    p.setPen(QPen(QColor(255, 255, 255, 170), 0.6, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r - 7.2, r - 7.2);
    QFont fuente("Liberation Sans");
    fuente.setBold(true);
    fuente.setPixelSize(std::strlen(f.valor) > 1 ? 9 : 11);
    p.setFont(fuente);
    p.setPen(f.tinta);
    p.drawText(QRectF(c.x() - r, c.y() - r + 0.5, 2 * r, 2 * r), Qt::AlignCenter, f.valor);
}

// The Mus stone: a smooth orange pebble lit from the upper left.
void DibujaPiedra(QPainter& p, QPointF c, double r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 56, 0));
    p.drawEllipse(c, r + 1, r + 1);
    QRadialGradient luz(c - QPointF(r * 0.4, r * 0.45), r * 1.5);
    luz.setColorAt(0, QColor(255, 220, 160));
    luz.setColorAt(0.35, QColor(250, 140, 30));
    luz.setColorAt(1, QColor(170, 70, 0));
    p.setBrush(luz);
    p.drawEllipse(c, r - 1.2, r - 1.2);
}

QImage Fichas() {
    const int lado = vdr::kLadoFicha;
    QImage grande(vdr::kCeldasFicha * lado * kEscala, lado * kEscala, QImage::Format_RGB32);
    grande.fill(Qt::black);
    QPainter p(&grande);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(kEscala, kEscala);
    const Ficha fichas[6] = {
        {QColor(236, 236, 230), QColor(60, 100, 200), QColor(30, 60, 160), "1"},
        {QColor(246, 200, 30), QColor(150, 100, 0), QColor(60, 40, 0), "2"},
        {QColor(200, 24, 28), QColor(120, 0, 0), QColor(255, 255, 255), "5"},
        {QColor(28, 70, 190), QColor(10, 30, 110), QColor(255, 255, 255), "10"},
        {QColor(24, 140, 60), QColor(0, 80, 30), QColor(255, 255, 255), "20"},
        {QColor(40, 36, 44), QColor(150, 120, 40), QColor(240, 200, 80), "50"},
    };
    // The outline's centre is the middle of the cell's central pixel.
    const double r = lado / 2.0;
    for (int i = 0; i < vdr::kCeldasFicha; ++i) {
        const QPointF c(i * lado + lado / 2.0, lado / 2.0);
        if (i < 6) {
            DibujaChip(p, c, r, fichas[i]);
        } else {
            DibujaPiedra(p, c, r);
        }
    }
    p.end();
    QImage img =
        grande
            .scaled(vdr::kCeldasFicha * lado, lado, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB32);
    // Pure black outside the outline the chip mask is cut to, so the picture's XOR leaves
    // the table untouched there.
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (!vdr::DentroDeFicha(x % lado, y)) img.setPixel(x, y, 0xFF000000);
    return img;
}

QImage CaraTriste() {
    const int lado = vdr::kLadoCaraTriste;
    QImage grande(lado * kEscala, lado * kEscala, QImage::Format_RGB32);
    grande.fill(QColor(0, 128, 0));
    QPainter p(&grande);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kEscala, kEscala);
    const QPointF c(16, 16);
    QRadialGradient luz(QPointF(12, 11), 18);
    luz.setColorAt(0, QColor(255, 240, 120));
    luz.setColorAt(1, QColor(236, 170, 20));
    p.setPen(QPen(QColor(90, 60, 0), 1.2));
    p.setBrush(luz);
    p.drawEllipse(c, 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 30, 0));
    p.drawEllipse(QPointF(11, 12.5), 1.9, 2.6);
    p.drawEllipse(QPointF(21, 12.5), 1.9, 2.6);
    p.setPen(QPen(QColor(50, 30, 0), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath boca;
    boca.moveTo(9.5, 24);
    boca.quadTo(16, 17.5, 22.5, 24);
    p.drawPath(boca);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 170, 250));
    QPainterPath lagrima;
    lagrima.moveTo(21.5, 15.5);
    lagrima.quadTo(24, 20, 21.5, 20.8);
    lagrima.quadTo(19, 20, 21.5, 15.5);
    p.drawPath(lagrima);
    p.end();
    return grande.scaled(lado, lado, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

bool Guarda(const QImage& imagen, const std::filesystem::path& carpeta, const std::string& nombre) {
    return imagen.save(QString::fromStdString((carpeta / nombre).string()), "PNG");
}

const bool registrado = generador::Registra("cristal", [](const std::filesystem::path& carpeta) {
    return Guarda(Cristal(), carpeta, vdr::kFicheroCristal) &&
           Guarda(Fichas(), carpeta, vdr::kFicheroFichas) &&
           Guarda(CaraTriste(), carpeta, vdr::kFicheroCaraTriste);
});

}  // namespace
