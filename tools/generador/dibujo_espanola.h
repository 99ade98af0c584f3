#pragma once
// The Spanish deck, drawn by our own code: suit signs, pip layouts and figures.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>

namespace generador {

// Palos 1..4: oros, copas, espadas, bastos.
QColor ColorPalo(int palo);

// Draws a suit sign centred at `centro`: `tamano` is a coin's radius, a cup's half height
// or the length of a sword or club; `angulo` turns it (degrees, clockwise); `grosor` thins
// a sword or club that must leave room for others.
void DibujaPinta(QPainter& p, int palo, QPointF centro, double tamano, double angulo = 0,
                 bool adornada = false, double grosor = 1.0);

// One card of the Spanish deck (número 1..12), 101 x 141, black outside its outline.
QImage DibujaCartaEspanola(int palo, int numero);

// The whole sheet: 12 columns by 4 rows of cards.
QImage DibujaBarajaEspanola();

}  // namespace generador
