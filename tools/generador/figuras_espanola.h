#pragma once
// The figures of the Spanish deck: Sota, Caballo and Rey, each with its suit sign.

#include <QPainter>

namespace generador {

// Draws the figure of número 10, 11 or 12 inside the card's frame (card coordinates,
// 101 x 141).
void DibujaFigura(QPainter& p, int palo, int numero);

}  // namespace generador
