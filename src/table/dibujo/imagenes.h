#pragma once
// The card pictures: loading the deck sheet, the joker and the backs strip, their turned
// copies and the reduced back.

#include <string>

#include <QImage>

#include "table/marco/estado_imagenes.h"

namespace vdr {

// The card box, upright.
constexpr int kAnchoCarta = 101;
constexpr int kAltoCarta = 141;
// The radius of the card's rounded corners. Every picture of the stores is black outside
// this outline and the mask is cut to it.
constexpr int kRadioEsquina = 6;
constexpr int kDisenosReverso = 8;
constexpr int kAnchoReversoRedu = 76;
constexpr int kAltoReversoRedu = 107;

// Files of the program folder drawn by the asset generator.
inline const std::string kFicheroReversos = "Reversos.png";
inline const std::string kFicheroComodin = "Comodin.png";

// "Baraja02.jpg" for the Spanish deck (clase 1), "Baraja01.jpg" for the French one.
std::string NombreFicheroBaraja(int clase);

// True when the pixel (x, y) of a 101 x 141 cell lies inside the card's rounded outline.
bool DentroDeCarta(int x, int y);
// The card mask of the backs strip's cell 0: black inside the outline, white outside.
QImage MascaraCarta();
// Paints pure black outside the outline of every 101 x 141 cell of a sheet, so that the
// noise a JPEG leaves there cannot show as dots around a card drawn by XOR.
void LimpiaFueraDeCartas(QImage& lamina);

// Makes element 2 of `objeto` element 1 turned a quarter turn clockwise; with `invierte`
// also element 3 (element 1 turned half a turn) and element 4 (element 2 turned half).
void GiraImagen90(ImagenesGiradas& objeto, bool invierte);

// Loads the deck sheet of `clase` from the data folder into Pic_Baraja(1). A missing,
// unreadable or wrongly sized file is named in a message; the sheet then keeps the
// previous picture when it has the size wanted, else gets plain faces that still show
// each card's number and suit. Returns whether the file was loaded.
bool CargaImagenBaraja(int clase);
// Loads the joker and the backs strip from the program folder when they are not loaded
// yet; a missing one is named in a message and replaced by a plain picture.
bool CargaImagenesFijas();

// Builds every turned copy and the reduced backs; called when a game is prepared.
void PreparaImagenesCartas();
// Rebuilds the two reduced backs from the design DisenoReverso.
void PreparaReverso();

}  // namespace vdr
