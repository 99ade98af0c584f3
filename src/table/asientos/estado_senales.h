#pragma once
// Shared state of what the table writes and blinks around the seats: the speech bubbles,
// the notice, the sprite strip of icons and markers, the card under the mouse and the
// players window being open.

#include <cstdint>
#include <string>

#include <QImage>

#include "core/reinicio.h"
#include "table/marco/estado_dibujo.h"
#include "table/asientos/tantos.h"
#include "platform/superficie.h"

namespace vdr {

// Bubble colours the games use; the seat drawing shows a cyan bubble without speaking it.
inline constexpr QRgb kColorBocadilloNormal = Rgb(255, 255, 255);
inline constexpr QRgb kColorBocadilloResaltado = Rgb(0, 255, 255);
inline constexpr QRgb kColorBocadilloTutor = Rgb(0, 255, 0);

// The sprite strip Pic_BmpVario: four winner icons (one per seat) at x = 0, 32, 64, 96,
// the sad-face marker at x = 129 and the chip mask at x = 162, all on the top row.
inline const char* const kFicheroBmpVario = "BmpVario.png";
constexpr int kAnchoBmpVario = 195;
// Rows 70 to 118 hold the betting panel's button strip, raised then pressed.
constexpr int kAltoBmpVario = 119;
// The Continue button's faces: released at (0, 33), pressed at (87, 33), 86 × 36 each.
constexpr int kYCaraContinuar = 33;
constexpr int kXCaraContinuarPulsada = 87;
constexpr int kAnchoCaraContinuar = 86;
constexpr int kAltoCaraContinuar = 36;
constexpr int kLadoIcono = 32;
constexpr int kXMarcaTriste = 129;
constexpr int kXMascaraFicha = 162;

struct EstadoSenales {
    // [seat 0..4][bubble 0..4]; the bubble index is the serie.
    std::string TextoBocadillo[5][5];
    QRgb ColorBocadillo[5][5]{};
    int16_t EstiloBocadillo[5][5]{};

    // The notice's top-left corner; it covers 301 x 61 pixels from there.
    int16_t PosXAviso = 0;
    int16_t PosYAviso = 0;
    // The players window is open: bubbles are drawn but not spoken.
    bool Personalizando = false;
    // The hand slot of the card under the mouse, kept by the pointer handling.
    int16_t PosCartaBajoRaton = 0;

    // Loaded on first use (CargaBmpVario); a null picture is not loaded yet.
    QImage Pic_BmpVario;

    bool operator==(const EstadoSenales&) const = default;
};

inline EstadoSenales estadoSenales;
inline const bool estadoSenalesRegistrado = RegistraEstado(estadoSenales);

inline auto& TextoBocadillo = estadoSenales.TextoBocadillo;
inline auto& ColorBocadillo = estadoSenales.ColorBocadillo;
inline auto& EstiloBocadillo = estadoSenales.EstiloBocadillo;
inline auto& PosXAviso = estadoSenales.PosXAviso;
inline auto& PosYAviso = estadoSenales.PosYAviso;
inline auto& Personalizando = estadoSenales.Personalizando;
inline auto& PosCartaBajoRaton = estadoSenales.PosCartaBajoRaton;
inline auto& Pic_BmpVario = estadoSenales.Pic_BmpVario;

}  // namespace vdr
