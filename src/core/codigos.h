#pragma once
// The codes the whole program shares: the games, the phases of a hand, the sounds and the
// help topics, each named once.

#include <cstdint>

namespace vdr {

// Game codes.
constexpr int16_t kPoker = 51;
constexpr int16_t kBlackJack = 52;
constexpr int16_t kTute = 53;
constexpr int16_t kBrisca = 54;
constexpr int16_t kSieteYMedia = 55;
constexpr int16_t kCinquillo = 56;
constexpr int16_t kMus = 57;
constexpr int16_t kChinchon = 58;
constexpr int16_t kPumba = 59;
constexpr int16_t kPrimerJuego = kPoker;
constexpr int16_t kUltimoJuego = kPumba;

}  // namespace vdr
