#pragma once
// Shared state of the scoreboard and the history of finished matches.

#include <cstdint>
#include <string>

#include "core/reinicio.h"

namespace vdr {

struct EstadoMarcador {
    // The winner of the match, set by the driver right before FinalizaPartida: a seat 1..4,
    // or in pairs mode the pair 1 (seats 1 and 3) or 2 (seats 2 and 4); 0 for none.
    int16_t GanadorPartida = 0;
    // The history file (path and size) whose incomplete last record has already been
    // reported, so the person is told once and not at every pass of every reader.
    std::string HistoricoAvisado;

    bool operator==(const EstadoMarcador&) const = default;
};

inline EstadoMarcador estadoMarcador;
inline const bool estadoMarcadorRegistrado = RegistraEstado(estadoMarcador);

inline auto& GanadorPartida = estadoMarcador.GanadorPartida;
inline auto& HistoricoAvisado = estadoMarcador.HistoricoAvisado;

}  // namespace vdr
