#pragma once
// The log of the hand in progress (what was played, by whom, who won each round) and the
// face-up card of the hand: what the games, the deal and the drawn table all read.

#include <cstdint>

#include "core/reinicio.h"

namespace vdr {

// The rounds the hand's log keeps (tricks in Brisca and Tute, rounds in Cinquillo, cards in
// Pumba): more than any hand of a 40-card deck plays.
constexpr int kVueltasRegistradas = 40;

struct EstadoJugadas {
    // The cards of the round in progress on the table.
    int16_t CartaEnMesa[5][3]{};  // [seat][1 palo, 2 número]
    int16_t NumVuelta = 0;
    int16_t TantosBaza[kVueltasRegistradas + 1]{};
    int16_t GanadorBaza[kVueltasRegistradas + 1]{};
    int16_t CartasJugadas[kVueltasRegistradas + 1][5][5]{};  // [trick][seat][1 palo, 2 número, 3 won, 4 cante]
    int16_t JugadorDeCarta[5][14]{};
    int16_t PaloQuePinta = 0;
    int16_t NumeroQuePinta = 0;
    bool PintaBajoMazo = false;
    int16_t GanadorMano = 0;
    // Pumba: the seat in turn has shouted "Pumba" in this turn (the driver clears it at
    // every turn with a card to lay; the table's button reads it).
    bool PumbaGritado = false;

    bool operator==(const EstadoJugadas&) const = default;
};

inline EstadoJugadas estadoJugadas;
inline const bool estadoJugadasRegistrado = RegistraEstado(estadoJugadas);

inline auto& CartaEnMesa = estadoJugadas.CartaEnMesa;
inline auto& NumVuelta = estadoJugadas.NumVuelta;
inline auto& TantosBaza = estadoJugadas.TantosBaza;
inline auto& GanadorBaza = estadoJugadas.GanadorBaza;
inline auto& CartasJugadas = estadoJugadas.CartasJugadas;
inline auto& JugadorDeCarta = estadoJugadas.JugadorDeCarta;
inline auto& PaloQuePinta = estadoJugadas.PaloQuePinta;
inline auto& NumeroQuePinta = estadoJugadas.NumeroQuePinta;
inline auto& PintaBajoMazo = estadoJugadas.PintaBajoMazo;
inline auto& GanadorMano = estadoJugadas.GanadorMano;
inline auto& PumbaGritado = estadoJugadas.PumbaGritado;

}  // namespace vdr
