#pragma once
// Pen and path helpers shared by the drawings of the Spanish deck.

#include <initializer_list>

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace generador {

// The dark ink every outline of the deck is drawn with.
inline const QColor kTinta(40, 30, 25);

inline QPen Trazo(double ancho = 0.6, QColor color = kTinta) {
    QPen pluma(color, ancho);
    pluma.setJoinStyle(Qt::RoundJoin);
    pluma.setCapStyle(Qt::RoundCap);
    return pluma;
}

// Fills a path with a brush and outlines it.
inline void Rellena(QPainter& p, const QPainterPath& camino, const QBrush& relleno,
                    double grosor = 0.6, QColor borde = kTinta) {
    p.setPen(Trazo(grosor, borde));
    p.setBrush(relleno);
    p.drawPath(camino);
}

inline QPainterPath Elipse(QPointF c, double rx, double ry) {
    QPainterPath camino;
    camino.addEllipse(c, rx, ry);
    return camino;
}

inline QPainterPath Poligono(std::initializer_list<QPointF> puntos) {
    QPainterPath camino;
    bool primero = true;
    for (const QPointF& q : puntos) {
        if (primero)
            camino.moveTo(q);
        else
            camino.lineTo(q);
        primero = false;
    }
    camino.closeSubpath();
    return camino;
}

}  // namespace generador
