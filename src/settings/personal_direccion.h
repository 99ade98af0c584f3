#pragma once
// The picture of the direction of play in the middle of the players window: the table seen
// from above with its four seats and arrows going round it, clockwise for "Directo" in rows
// 0-122 and counter-clockwise for "Inverso" in rows 123-245.

#include <QImage>

namespace vdr {

constexpr int kLadoDireccion = 123;

// Drawn by the program the first time it is asked for, then kept.
const QImage& ImagenDireccion();

}  // namespace vdr
