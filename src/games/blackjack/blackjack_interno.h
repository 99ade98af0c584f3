#pragma once
// What the Black Jack driver and decision share and nobody else needs: the betting round's
// phase and the action buttons they press on screen.

namespace vdr {

constexpr int kFaseApuesta = 2;
constexpr int kPulsadorCarta = 81;
constexpr int kPulsadorServido = 82;
constexpr int kPulsadorDoblar = 85;
constexpr int kPulsadorSeguro = 86;

}  // namespace vdr
