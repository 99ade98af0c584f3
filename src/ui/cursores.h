#pragma once
// Mouse pointers: the standard ones and the program's own hand and action cursors, and
// the code of the one set last, which the table's handlers read to know what a click
// will act on.

#include <array>
#include <cstdint>
#include <string>

#include "core/reinicio.h"

namespace vdr {

class Ventana;
class Control;

struct EstadoCursores {
    // The code last passed to PonCursor, whatever it was set on.
    int16_t CursorActual = 0;

    bool operator==(const EstadoCursores&) const = default;
};
inline EstadoCursores estadoCursores;
inline const bool estadoCursoresRegistrado = RegistraEstado(estadoCursores);
inline auto& CursorActual = estadoCursores.CursorActual;

// Codes of the program's own cursors (below 20: standard pointers, 0 the default one).
constexpr int kCursorPorDefecto = 0;
constexpr int kCursorManoIndice = 21;
constexpr int kCursorManoVerde = 22;
constexpr int kCursorManoRoja = 23;
constexpr int kCursorManoCerrada = 26;
constexpr int kCursorManoAbierta = 27;
constexpr int kCursorCambiar = 41;
constexpr int kCursorVoltear = 42;
constexpr int kCursorAbrirse = 43;

struct DatosCursor {
    int codigo;
    const char* nombre;
    int puntoX;  // hot spot
    int puntoY;
};

// Every cursor is a 32 x 32 picture.
constexpr int kLadoCursor = 32;
inline constexpr std::array<DatosCursor, 8> kCursores{{
    {kCursorManoIndice, "ManoIndice", 13, 1},
    {kCursorManoVerde, "ManoVerde", 13, 1},
    {kCursorManoRoja, "ManoRoja", 13, 1},
    {kCursorManoCerrada, "ManoCerrada", 15, 6},
    {kCursorManoAbierta, "ManoAbierta", 15, 1},
    {kCursorCambiar, "Cambiar", 15, 15},
    {kCursorVoltear, "Voltear", 14, 14},
    {kCursorAbrirse, "Abrirse", 14, 14},
}};

// The picture file of a cursor in the program folder, e.g. "cursores/ManoIndice.png".
std::string FicheroCursor(const DatosCursor& cursor);

// Gives a window or a control the pointer `codigo` and remembers it in CursorActual.
void PonCursor(Ventana& ventana, int codigo);
void PonCursor(Control& control, int codigo);

}  // namespace vdr
