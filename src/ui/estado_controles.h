#pragma once
// Shared state of the drawn buttons and settings controls: the value names of the
// selectors, the potentiometer drag, the held spin arrow, the seat whose action buttons
// are painted, and the two picture strips the controls are copied from.

#include <array>
#include <cstdint>
#include <string>

#include <QImage>

#include "core/reinicio.h"

namespace vdr {

constexpr int kMaxIndiceSelector = 40;
constexpr int kMaxValorSelector = 15;

// Sizes of the strips; both are drawn by the asset generator into the program folder.
constexpr int kAnchoTiraControles = 180;
constexpr int kAltoTiraControles = 235;
constexpr int kAnchoTiraBotones = 441;
constexpr int kAltoTiraBotones = 98;
inline const char* const kFicheroTiraControles = "BmpContr.png";
inline const char* const kFicheroTiraBotones = "BmpBoton.png";

struct EstadoControles {
    // [control index 0..40][value 1..15]; a blank entry ends a selector's list.
    std::array<std::array<std::string, kMaxValorSelector + 1>, kMaxIndiceSelector + 1>
        ValorSelector{};
    // Seat 1..4 whose action buttons are being painted (the arrow icons depend on it).
    int16_t JugadorBotones = 4;
    // Mouse x where a potentiometer drag started or last moved.
    int16_t PosXArrastre = 0;
    // A spin arrow is held down.
    bool PulsadoSpin = false;
    // The strips, loaded on first use (CargaTirasControles); a null picture is not loaded.
    QImage Pic_BmpContr;
    QImage Pic_BmpBoton;

    bool operator==(const EstadoControles&) const = default;
};
inline EstadoControles estadoControles;
inline const bool estadoControlesRegistrado = RegistraEstado(estadoControles);
inline auto& ValorSelector = estadoControles.ValorSelector;
inline auto& JugadorBotones = estadoControles.JugadorBotones;
inline auto& PosXArrastre = estadoControles.PosXArrastre;
inline auto& PulsadoSpin = estadoControles.PulsadoSpin;
inline auto& Pic_BmpContr = estadoControles.Pic_BmpContr;
inline auto& Pic_BmpBoton = estadoControles.Pic_BmpBoton;

// Loads both strips from the program folder unless they are loaded already. Returns
// false when either is missing; the controls then draw from a silver blank strip.
bool CargaTirasControles();

}  // namespace vdr
