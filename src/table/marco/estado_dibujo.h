#pragma once
// Shared state of the table's drawing: the work values of card flights, hand fans and seat
// areas, the flags of the games that the seat drawing reads to choose the action buttons,
// and the picture stores of the points plates and the chips.

#include <cstdint>

#include <QImage>

#include "core/reinicio.h"
#include "model/estado_decisiones.h"
#include "model/estado_mano.h"
#include "table/marco/estado_imagenes.h"

namespace vdr {

struct EstadoDibujo {
    // The per-frame increments of the last flight; a frame moves the card to
    // (x − PasoX, y − PasoY).
    int16_t PasoX = 0;
    int16_t PasoY = 0;
    // Work box: the flying card's, or the rectangle of the last CalculaZonaJugador.
    int16_t AnchoAux = 0;
    int16_t AltoAux = 0;

    // Per seat 0..4: where the last fan placed for the seat starts along its axis, and its
    // length.
    int16_t InicioAbanico[5]{};
    int16_t LargoAbanico[5]{};
    // The corner of the card found by the last HallaPosicionCarta.
    int16_t PosXCarta = 0;
    int16_t PosYCarta = 0;
    // The corner of the rectangle of the last CalculaZonaJugador.
    int16_t PosXZona = 0;
    int16_t PosYZona = 0;
    // Where the last pile drawn ended (its top back), or the winner icon of the last
    // HallaPosicionIcono.
    int16_t PosXDibujo = 0;
    int16_t PosYDibujo = 0;

    // The hand slot dragged by the mouse while ArrastrandoCarta is set.
    int16_t PosCartaArrastrada = 0;


    // The glass digits 0..9 (10 x 17 each) and the word órdago (48 x 17 from x 100).
    QImage Pic_NumerosCristal;
    // The chip strip, elements 1..4 in the four orientations: cells 1..6 the denominations
    // in the order of ValorFicha, cell 7 the Mus stone.
    ImagenesGiradas Pic_FichasApu;
    // A black disc on white, the outline every chip picture shares.
    QImage Pic_MascaraFicha;
    // The sad face of a settled serie, 32 x 32.
    QImage Pic_CaraTriste;

    bool operator==(const EstadoDibujo&) const = default;
};

inline EstadoDibujo estadoDibujo;
inline const bool estadoDibujoRegistrado = RegistraEstado(estadoDibujo);

inline auto& PasoX = estadoDibujo.PasoX;
inline auto& PasoY = estadoDibujo.PasoY;
inline auto& AnchoAux = estadoDibujo.AnchoAux;
inline auto& AltoAux = estadoDibujo.AltoAux;
inline auto& InicioAbanico = estadoDibujo.InicioAbanico;
inline auto& LargoAbanico = estadoDibujo.LargoAbanico;
inline auto& PosXCarta = estadoDibujo.PosXCarta;
inline auto& PosYCarta = estadoDibujo.PosYCarta;
inline auto& PosXZona = estadoDibujo.PosXZona;
inline auto& PosYZona = estadoDibujo.PosYZona;
inline auto& PosXDibujo = estadoDibujo.PosXDibujo;
inline auto& PosYDibujo = estadoDibujo.PosYDibujo;
inline auto& PosCartaArrastrada = estadoDibujo.PosCartaArrastrada;
inline auto& Pic_NumerosCristal = estadoDibujo.Pic_NumerosCristal;
inline auto& Pic_FichasApu = estadoDibujo.Pic_FichasApu;
inline auto& Pic_MascaraFicha = estadoDibujo.Pic_MascaraFicha;
inline auto& Pic_CaraTriste = estadoDibujo.Pic_CaraTriste;

}  // namespace vdr
