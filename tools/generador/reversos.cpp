// The backs strip: cell 0 the card mask, then eight back designs, each a patterned panel
// inside a white margin (the margin also stops the corner fill of the reduced back).

#include <cmath>
#include <filesystem>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "dibujo_espanola.h"
#include "generador.h"
#include "table/dibujo/imagenes.h"

namespace {

// The backs are drawn at four times the card's size and then reduced with smooth scaling, which
// gives their lines and round corners soft edges.
constexpr int kEscala = 4;
constexpr double kAncho = vdr::kAnchoCarta;
constexpr double kAlto = vdr::kAltoCarta;
// The design panel sits 6 units in from every edge, and that band forms the white margin.
// DibujaReverso clips each design to this rectangle, with rounded corners.
const QRectF kPanel(6, 6, kAncho - 12, kAlto - 12);

// A lattice of diamonds in two tones.
void Rombos(QPainter& p, QColor fondo, QColor linea, double paso) {
    p.fillRect(kPanel, fondo);
    p.setPen(QPen(linea, 0.8));
    // The lines have slopes of plus and minus one across the whole card. Starting k at -kAlto and
    // running it to kAncho + kAlto lets diagonals that begin beyond the left or right edge still
    // cross the panel's corners. The lines sit `paso` units apart along the top edge.
    for (double k = -kAlto; k < kAncho + kAlto; k += paso) {
        p.drawLine(QPointF(k, 0), QPointF(k + kAlto, kAlto));
        p.drawLine(QPointF(k, 0), QPointF(k - kAlto, kAlto));
    }
}

// The disc is drawn with a thin ring 2.5 units inside it. The painter is left with no brush and a
// 0.6-wide pen, so anything drawn next is not filled unless it sets its own brush.
void Medallon(QPainter& p, QPointF c, double r, QColor fondo, QColor borde) {
    p.setPen(QPen(borde, 1.2));
    p.setBrush(fondo);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(borde, 0.6));
    p.drawEllipse(c, r - 2.5, r - 2.5);
}

// Works in card units and relies on the caller's scale and clip. Any `d` outside 1 to 7 falls
// through to the navy design.
void Diseno(QPainter& p, int d) {
    const QPointF centro(kAncho / 2, kAlto / 2);
    switch (d) {
        case 1:  // blue lattice, the classic back
            Rombos(p, QColor(30, 70, 160), QColor(150, 185, 235), 7);
            break;
        case 2:  // red lattice with a golden medallion and the coin
            Rombos(p, QColor(170, 25, 30), QColor(240, 160, 150), 7);
            Medallon(p, centro, 20, QColor(250, 240, 215), QColor(150, 95, 10));
            generador::DibujaPinta(p, 1, centro, 13);
            break;
        case 3: {  // green with rings of rosettes
            p.fillRect(kPanel, QColor(25, 110, 60));
            p.setPen(QPen(QColor(170, 225, 180), 0.7));
            p.setBrush(Qt::NoBrush);
            // The rows are 12 units apart, and every odd row shifts 6 units so the rosettes
            // stagger. For y = 12 the row index is 1 and x starts at 18; for y = 24 it is 2 and x
            // starts at 12.
            for (double y = 12; y < kAlto - 6; y += 12)
                for (double x = (static_cast<int>(y / 12) % 2) * 6 + 12; x < kAncho - 6; x += 12)
                    p.drawEllipse(QPointF(x, y), 5, 5);
            break;
        }
        case 4: {  // checks in two blues, the four suit signs in a medallion
            p.fillRect(kPanel, QColor(40, 90, 170));
            // The column starts at fila % 2 and steps by two, so the dark 6-unit squares alternate
            // from row to row. The squares start at 0 and cover the margin too, but the clip cuts
            // them back.
            for (int fila = 0; fila * 6 < kAlto; ++fila)
                for (int col = fila % 2; col * 6 < kAncho; col += 2)
                    p.fillRect(QRectF(col * 6, fila * 6, 6, 6), QColor(25, 55, 120));
            Medallon(p, centro, 26, QColor(250, 244, 225), QColor(25, 55, 120));
            generador::DibujaPinta(p, 3, centro, 38, -30);
            generador::DibujaPinta(p, 4, centro, 36, 30);
            generador::DibujaPinta(p, 1, centro + QPointF(-14, 1), 5.5);
            generador::DibujaPinta(p, 2, centro + QPointF(14, 1), 6);
            break;
        }
        case 5: {  // burgundy with golden frames and a star
            p.fillRect(kPanel, QColor(110, 20, 45));
            p.setBrush(Qt::NoBrush);
            for (int i = 0; i < 4; ++i) {
                p.setPen(QPen(QColor(230, 185, 80), i == 0 ? 1.4 : 0.7));
                // Four nested frames, each 5 units further in. The first is 1.4 wide and the
                // others 0.7, and the innermost is inset 19 units from the panel.
                p.drawRect(kPanel.adjusted(4 + i * 5, 4 + i * 5, -4 - i * 5, -4 - i * 5));
            }
            QPainterPath estrella;
            // Sixteen points, 22.5 degrees apart, alternate between radius 22 and radius 9, which
            // makes eight tips. The angle starts at minus 90 degrees, so point 0 is a tip straight
            // above the centre.
            for (int i = 0; i < 16; ++i) {
                const double r = i % 2 == 0 ? 22 : 9;
                const double a = i * M_PI / 8 - M_PI / 2;
                const QPointF q = centro + QPointF(r * std::cos(a), r * std::sin(a));
                if (i == 0)
                    estrella.moveTo(q);
                else
                    estrella.lineTo(q);
            }
            estrella.closeSubpath();
            p.setPen(QPen(QColor(150, 95, 10), 0.6));
            p.setBrush(QColor(240, 200, 90));
            p.drawPath(estrella);
            break;
        }
        case 6: {  // tartan in green and blue
            p.fillRect(kPanel, QColor(20, 80, 50));
            // The 7-wide bands repeat every 16 units with alpha 150, so the crossings come out
            // darker. The gold lines at 9.5 run down the middle of each band (6 + 3.5).
            for (double x = 6; x < kAncho; x += 16)
                p.fillRect(QRectF(x, 0, 7, kAlto), QColor(30, 60, 130, 150));
            for (double y = 6; y < kAlto; y += 16)
                p.fillRect(QRectF(0, y, kAncho, 7), QColor(30, 60, 130, 150));
            p.setPen(QPen(QColor(230, 200, 60), 0.6));
            for (double x = 9.5; x < kAncho; x += 16) p.drawLine(QPointF(x, 0), QPointF(x, kAlto));
            for (double y = 9.5; y < kAlto; y += 16) p.drawLine(QPointF(0, y), QPointF(kAncho, y));
            break;
        }
        case 7: {  // golden sun rays
            QRadialGradient sol(centro, 80);
            sol.setColorAt(0, QColor(255, 220, 90));
            sol.setColorAt(1, QColor(210, 110, 20));
            p.fillRect(kPanel, sol);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 240, 170, 120));
            // The circle is cut into 24 sectors of 15 degrees, and only the even ones are filled.
            // This gives 12 rays with gaps of the same width between them.
            for (int i = 0; i < 24; i += 2) {
                QPainterPath rayo;
                rayo.moveTo(centro);
                for (int j : {i, i + 1}) {
                    const double a = j * M_PI / 12;
                    rayo.lineTo(centro + QPointF(120 * std::cos(a), 120 * std::sin(a)));
                }
                rayo.closeSubpath();
                p.drawPath(rayo);
            }
            generador::DibujaPinta(p, 1, centro, 16, 0, true);
            break;
        }
        default: {  // navy with small dots and a cup
            p.fillRect(kPanel, QColor(20, 30, 80));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(160, 180, 230));
            // The dots are 6 units apart, and alternate rows shift by 3. For y = 9, 9 / 6 % 2 is 1
            // and x starts at 12; for y = 15 it is 0 and x starts at 9.
            for (double y = 9; y < kAlto - 6; y += 6)
                for (double x = 9 + (static_cast<int>(y) / 6 % 2) * 3; x < kAncho - 6; x += 6)
                    p.drawEllipse(QPointF(x, y), 0.9, 0.9);
            Medallon(p, centro, 21, QColor(250, 240, 215), QColor(190, 150, 60));
            generador::DibujaPinta(p, 2, centro, 13);
            break;
        }
    }
}

QImage DibujaReverso(int d) {
    QImage grande(vdr::kAnchoCarta * kEscala, vdr::kAltoCarta * kEscala,
                  QImage::Format_ARGB32_Premultiplied);
    // Everything outside the rounded card outline stays black.
    grande.fill(Qt::black);
    {
        // The painter lives in its own block so it has finished with the image before the image is
        // scaled.
        QPainter p(&grande);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(kEscala, kEscala);
        QPainterPath borde;
        // The outline is inset half a unit so its 1-unit stroke falls inside the image. The corner
        // radius shrinks by the same half unit.
        borde.addRoundedRect(QRectF(0.5, 0.5, kAncho - 1, kAlto - 1), vdr::kRadioEsquina - 0.5,
                             vdr::kRadioEsquina - 0.5);
        p.fillPath(borde, QColor(252, 252, 250));
        p.strokePath(borde, QPen(QColor(140, 140, 140), 1));
        // Save and restore limit the clip to the design, so the panel's outline is drawn unclipped
        // over the design's edge.
        p.save();
        QPainterPath panel;
        panel.addRoundedRect(kPanel, 3, 3);
        p.setClipPath(panel);
        Diseno(p, d);
        p.restore();
        p.setPen(QPen(QColor(90, 90, 90), 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(kPanel, 3, 3);
    }
    // Reduced to card size, then converted to RGB32, which drops the alpha channel.
    QImage carta = grande
                       .scaled(vdr::kAnchoCarta, vdr::kAltoCarta, Qt::IgnoreAspectRatio,
                               Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_RGB32);
    vdr::LimpiaFueraDeCartas(carta);
    return carta;
}

// Registered during static initialisation. The strip is kDisenosReverso + 1 cards wide: the mask
// goes in cell 0 and design d goes at x = d * kAnchoCarta.
const bool registrados = generador::Registra("reversos", [](const std::filesystem::path& carpeta) {
    QImage tira((vdr::kDisenosReverso + 1) * vdr::kAnchoCarta, vdr::kAltoCarta,
                QImage::Format_RGB32);
    QPainter p(&tira);
    p.drawImage(0, 0, vdr::MascaraCarta());
    for (int d = 1; d <= vdr::kDisenosReverso; ++d)
        p.drawImage(d * vdr::kAnchoCarta, 0, DibujaReverso(d));
    // Ends the painting before the image is written out. The result is whether the PNG save
    // succeeded.
    p.end();
    return tira.save(QString::fromStdString((carpeta / vdr::kFicheroReversos).string()), "PNG");
});

}  // namespace
