#pragma once
// Room table/dibujo, the pictures: the card pictures and the sprites every room draws with.
//
// The lowest layer of the table's drawing: one card in any orientation, the stock and
// discard piles, and erasing to table green.

#include <cstdint>
#include <optional>

#include <QPoint>

#include "model/cartas.h"
#include "platform/superficie.h"

namespace vdr {

// Orientation codes of a seat's cards.
constexpr int kOrientacionDerecha = 1;  // upright, seat 4
constexpr int kOrientacionGiro90 = 2;   // top of the card to the right, seat 1
constexpr int kOrientacionGiro180 = 3;  // upside down, seat 2
constexpr int kOrientacionGiro270 = 4;  // top of the card to the left, seat 3
// The part of a card covered by its back when half covered.
constexpr int kMitadCarta = 70;

// Draws one card with its box's top-left corner at (x, y) on `destino`, mask then picture,
// from the stores of Pic_Baraja, Pic_Comodin and Pic_BarReversos. Does not refresh.
void DibujaCarta(Superficie& destino, int x, int y, int orientacion, int palo, int numero,
                 int vista, int tapada);

// What the piles take from the table layout and from the start of the hand.
struct DatosMonton {
    int16_t PosXMazo = 0;
    int16_t PosXDescartes = 0;
    // The trump card lies face up under the stock while this is set, PaloQuePinta is not 0
    // and the game puts its trump there.
    bool PintaBajoMazo = false;
    int16_t PaloQuePinta = 0;
    int16_t NumeroQuePinta = 0;
};

// Erases the pile area and draws a pile of `n` cards at (x, y) on the table, with the trump
// under the stock of Tute and Brisca and the top discard of Chinchón face up; refreshes the
// table. Returns where the last back went (the drawing position), nothing for an empty pile.
std::optional<QPoint> DibujaMonton(Superficie& mesa, int x, int y, int n, const DatosMonton& datos);
// The same on the table window, with the layout's stock and discard places and the trump of
// the hand; leaves the last back's corner in PosXDibujo, PosYDibujo.
void DibujaMonton(int x, int y, int n);
// The stock (CartasEnMazo cards) and the discard pile (NumDescartes) at their places.
void DibujaMazo();
void DibujaDescartes();
// Paints a pile's area in table green: 133 x 155 from (x − 18, y).
void BorraMonton(Superficie& mesa, int x, int y);
// Paints table green from the corner (x, y) to the corner (x + ancho, y + alto), both
// included.
void BorraRectangulo(Superficie& mesa, int x, int y, int ancho, int alto);

}  // namespace vdr
