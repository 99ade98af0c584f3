#pragma once
// The stones of a match played for stones (Mus), which outlive a hand and are kept in the
// game's file: the stones and which team is "inside".

#include <cstdint>

#include "core/reinicio.h"

namespace vdr {

struct EstadoMusPartida {
    // 0 the centre pile, 1 and 2 the loose stones of teams 1 and 2, 3 and 4 their amarracos.
    int16_t Piedras[5]{};
    bool ParejaDentro[5]{};

    bool operator==(const EstadoMusPartida&) const = default;
};

inline EstadoMusPartida estadoMusPartida;
inline const bool estadoMusPartidaRegistrado = RegistraEstado(estadoMusPartida);

inline auto& Piedras = estadoMusPartida.Piedras;
inline auto& ParejaDentro = estadoMusPartida.ParejaDentro;

}  // namespace vdr
