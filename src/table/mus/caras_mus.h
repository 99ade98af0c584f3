#pragma once
// The faces of the partners' signs: a seat whose cards are hidden shows, in place of its
// hand, a face holding four cards that makes the gesture of each sign. The face is composed
// upright from the pieces of one strip of pictures, then placed at its seat: upright at the
// top, turned a quarter turn or cropped to a square at the sides.

#include <string>

#include <QImage>

#include "core/reinicio.h"

namespace vdr {

// The strip of the faces' pieces, drawn by the asset generator; magenta where no piece lies.
inline const std::string kFicheroSenas = "BmpSenas.png";
constexpr int kAnchoTiraSenas = 783;
constexpr int kAltoTiraSenas = 235;
constexpr QRgb kFondoTiraSenas = 0xFF00CC;
// The face composed upright, and the square cut from it for a side seat in "Vertical".
constexpr int kAnchoCara = 170;
constexpr int kAltoCara = 141;
constexpr int kLadoCaraRecortada = 141;
constexpr int kXRecorteCara = 14;
// The green behind the face, a shade apart from the table's.
constexpr QRgb kVerdeCara = 0x008100;

// A piece of the strip: its rectangle there and where its top left corner lands in the face.
struct PiezaCara {
    int numero = 0;
    int ox = 0, oy = 0, ancho = 0, alto = 0;
    int x = 0, y = 0;
};

// The pieces by number: 51 the base face, 52 and 53 the red and yellow shirts, 61..63 the
// eyes away from the partner, 1 and 3..10 the features of the signs, 11..16 the shoulders
// per shirt, 17..22 the whole-head gestures (odd: a woman's), 70 the four cards held. Null
// for a number without a piece.
const PiezaCara* PiezaDeCara(int numero);
// The woman's hair: its mask (AND) and its image (XOR), both landing at the same point.
extern const PiezaCara kMascaraPelo;
extern const PiezaCara kImagenPelo;

// The piece a gesture draws on the face of `jugador`: the signs 1..14 and the eye frames
// 61..64 (64: the base face's own eyes, no piece). 0 when it draws none.
int PiezaDelGesto(int jugador, int gesto);

// The face of `jugador` with gesture `gesto`, composed upright (170 × 141) from `tira`.
QImage ComponeCara(const QImage& tira, int jugador, int gesto);
// The composed face as the seat shows it: upright at the top seat; at a side seat turned a
// quarter turn (the top of the head towards its edge of the screen) in "Horizontal", or cut
// to a 141 × 141 square in "Vertical".
QImage CaraDelAsiento(const QImage& cara, int jugador);

// Draws the face of `jugador` with `gesto` in the seat's zone, in place of its hand; does
// nothing while the seat may not show a face.
void DibujaCara(int jugador, int gesto);

struct EstadoCaras {
    // The strip; loaded at the first face drawn.
    QImage Pic_BmpSenas;
    // 1: the face composed upright; 2 and 3: its turned or cropped copies for the sides.
    QImage Pic_Sena[4];

    bool operator==(const EstadoCaras&) const = default;
};

inline EstadoCaras estadoCaras;
inline const bool estadoCarasRegistrado = RegistraEstado(estadoCaras);

inline auto& Pic_BmpSenas = estadoCaras.Pic_BmpSenas;
inline auto& Pic_Sena = estadoCaras.Pic_Sena;

// Loads the strip from the program folder when it is not loaded yet; a missing or damaged
// one is named in a message and a plain face is drawn in its place. False when it was not
// read.
bool CargaTiraSenas();

}  // namespace vdr
