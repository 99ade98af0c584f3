// The program's icon for the desktop's menu and its windows: three Spanish cards fanned on
// the green table, drawn as vectors at every size so that none is a blurred copy of another.

#include <filesystem>
#include <string>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "dibujo_espanola.h"
#include "generador.h"
#include "trazos.h"

namespace {

// The drawing is laid out on a 256-unit square and scaled to each size.
constexpr double kLado = 256;
constexpr double kAnchoCarta = 92;
constexpr double kAltoCarta = 130;
const QColor kPapel(255, 253, 245);

void Tapete(QPainter& p) {
    QPainterPath tapete;
    tapete.addRoundedRect(QRectF(10, 10, kLado - 20, kLado - 20), 46, 46);
    QRadialGradient fieltro(QPointF(kLado / 2, kLado * 0.42), kLado * 0.62);
    fieltro.setColorAt(0, QColor(30, 150, 60));
    fieltro.setColorAt(1, QColor(0, 80, 25));
    generador::Rellena(p, tapete, fieltro, 7, QColor(200, 160, 50));
}

// One card turned by `angulo` degrees about a point below the fan, with the ace of its suit
// moved by `aparte` towards the side the card on top leaves free.
void Carta(QPainter& p, double angulo, double alza, int palo, double aparte = 0) {
    p.save();
    p.translate(kLado / 2, 236);
    p.rotate(angulo);
    p.translate(-kAnchoCarta / 2, -kAltoCarta - 44 - alza);
    QPainterPath papel;
    papel.addRoundedRect(QRectF(0, 0, kAnchoCarta, kAltoCarta), 9, 9);
    generador::Rellena(p, papel, kPapel, 2.5);
    p.setPen(generador::Trazo(2, generador::ColorPalo(palo)));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(7, 7, kAnchoCarta - 14, kAltoCarta - 14), 4, 4);
    const QPointF centro(kAnchoCarta / 2 + aparte, kAltoCarta / 2);
    const double tamano[] = {0, 30, 26, 92, 90};
    generador::DibujaPinta(p, palo, centro, tamano[palo], palo == 4 ? 8 : 0, palo == 1);
    p.restore();
}

QImage Icono(int lado) {
    QImage imagen(lado, lado, QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lado / kLado, lado / kLado);
    Tapete(p);
    // Espadas and copas at the sides, the ace of oros on top in the middle.
    Carta(p, -24, 0, 3, -20);
    Carta(p, 24, 0, 2, 20);
    Carta(p, 0, 8, 1);
    return imagen;
}

const bool registrado =
    generador::Registra("icono_programa", [](const std::filesystem::path& carpeta) {
        const auto iconos = carpeta / "iconos";
        std::filesystem::create_directories(iconos);
        for (int lado : {32, 48, 64, 128, 256}) {
            const auto fichero = iconos / ("vendrila-" + std::to_string(lado) + ".png");
            if (!Icono(lado).save(QString::fromStdString(fichero.string()), "PNG")) return false;
        }
        return true;
    });

}  // namespace
