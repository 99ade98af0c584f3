#pragma once
// The hidden picture stores of the table window: the deck sheet, the joker, the backs strip
// and the reduced back, each kept in its turned copies.

#include <array>

#include <QImage>

#include "core/reinicio.h"

namespace vdr {

// A picture and its turned copies, elements 1..4 (element 0 unused): 1 as loaded,
// 2 a quarter turn clockwise, 3 a half turn, 4 three quarters clockwise.
using ImagenesGiradas = std::array<QImage, 5>;

struct EstadoImagenes {
    // The deck sheet of the current game: one card every 101 x 141, número across, palo down.
    ImagenesGiradas Pic_Baraja;
    // The joker's face, one card.
    ImagenesGiradas Pic_Comodin;
    // Elements 1 and 2: the mask and the eight back designs, upright and sideways.
    ImagenesGiradas Pic_BarReversos;
    // Elements 1 and 2: the chosen back reduced, upright and sideways, on table green.
    ImagenesGiradas Pic_ReversoRedu;

    bool operator==(const EstadoImagenes&) const = default;
};

inline EstadoImagenes estadoImagenes;
inline const bool estadoImagenesRegistrado = RegistraEstado(estadoImagenes);

inline auto& Pic_Baraja = estadoImagenes.Pic_Baraja;
inline auto& Pic_Comodin = estadoImagenes.Pic_Comodin;
inline auto& Pic_BarReversos = estadoImagenes.Pic_BarReversos;
inline auto& Pic_ReversoRedu = estadoImagenes.Pic_ReversoRedu;

}  // namespace vdr
