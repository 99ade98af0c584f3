#pragma once
// The match as a save keeps it: as it stands between two hands. It is noted when a hand is
// about to begin and again once a hand's result is wholly written (its record, the hands
// won, the chips or stones it moved), so that a save at any moment continues the match
// exactly there: the interrupted hand is dealt again from where it began, and a hand whose
// result stands is not dealt again.

#include <cstdint>

#include "core/reinicio.h"
#include "model/estado_aplicacion.h"

namespace vdr {

struct PartidaEntreManos {
    // The hands whose records are written.
    int16_t ManosCompletas = 0;
    // The seat the next hand's start moves the first player on from (for the first hand of
    // a match, the first player itself), and the next hand's bank.
    int16_t JugadorMano = 1;
    int16_t JugadorBanca = 2;
    int16_t Fichas[5][7]{};
    // Each seat's stake of its first serie in the second betting row.
    int16_t ApuestaGuardada[5]{};
    int16_t Piedras[5]{};
    bool ParejaDentro[5]{};
    PorAsiento<int16_t> ManosGanadas{};

    bool operator==(const PartidaEntreManos&) const = default;
};

struct EstadoPartidaEntreManos {
    PartidaEntreManos EntreManos;

    bool operator==(const EstadoPartidaEntreManos&) const = default;
};

inline EstadoPartidaEntreManos estadoPartidaEntreManos;
inline const bool estadoPartidaEntreManosRegistrado = RegistraEstado(estadoPartidaEntreManos);

inline auto& EntreManos = estadoPartidaEntreManos.EntreManos;

// The match as it stands now, in the terms a save keeps.
PartidaEntreManos PartidaComoEsta();
// Notes the match as it stands now as the one a save keeps. Called where no hand is half
// played: a match begun or read back, a hand about to begin, a hand's result written whole.
void AnotaPartidaEntreManos();

}  // namespace vdr
