#pragma once
// Points plates, bars, glass digits and chip sprites.

#include <string>

#include "platform/superficie.h"

namespace vdr {

// The glass digits: 0..9 every 10 pixels, the word órdago from x 100 (48 wide), and a
// minus sign from x 150, all 17 high.
constexpr int kAnchoCifra = 10;
constexpr int kAltoCifra = 17;
constexpr int kXOrdago = 100;
constexpr int kAnchoOrdago = 48;
constexpr int kXMenos = 150;
constexpr int kAnchoTiraCristal = 160;
// The chip strip: seven 33 x 33 cells, the six denominations and the Mus stone.
constexpr int kLadoFicha = 33;
constexpr int kCeldasFicha = 7;
constexpr int kFichaPiedra = 7;
constexpr int kLadoCaraTriste = 32;
// The points plate of a seat, and the Black Jack one with its edge.
constexpr int kAnchoPlaca = 43;
constexpr int kAltoPlaca = 21;
constexpr int kAnchoPlacaBanca = 45;
constexpr int kAltoPlacaBanca = 23;

// Files of the program folder drawn by the asset generator.
inline const std::string kFicheroCristal = "NumerosCristal.png";
inline const std::string kFicheroFichas = "FichasApu.png";
inline const std::string kFicheroCaraTriste = "CaraTriste.png";

// True when the pixel (x, y) of a 33 x 33 cell lies on the chip: every chip and the stone
// share this outline, and the chip mask is cut to it.
bool DentroDeFicha(int x, int y);

// Loads the glass digits, the chip strip with its turned copies and mask, and the sad
// face, those not loaded yet. A missing picture is replaced by a plain one.
void PreparaImagenesTantos();

// Shows the seat's points: in Tute and Brisca its pile of won tricks with a plate of its
// card points, in Black Jack a plate with its hand's value. Erases the seat's chip area
// first; the plate Pic_Tantos(seat) stays hidden when there is nothing to show.
void DibujaTantosJugador(int jugador);
// A display bar of w + 1 columns and h rows at (x, y) of `destino`; does not refresh.
void DibujaBarra(Superficie& destino, int x, int y, int ancho, int alto);
// Writes the value in glass digits, right-aligned 4 pixels before the right edge, and
// refreshes the target. In Mus 999 is the word órdago.
void DibujaNumeroCristal(Superficie& destino, const std::string& valor);
void DibujaNumeroCristal(Superficie& destino, int valor);
// Draws chip or stone `ficha` (1..7; 0 nothing) at (x, y) on the table in the orientation
// given, mask then picture; does not refresh.
void DibujaFicha(int x, int y, int ficha, int orientacion);

}  // namespace vdr
