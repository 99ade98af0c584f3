#pragma once
// Shared state of Brisca and Tute: the trick in progress, the log of the hand, the trump
// and the match.

#include <cstdint>

#include "core/reinicio.h"
#include "model/estado_jugadas.h"
#include "model/estado_marcador.h"  // GanadorPartida

namespace vdr {

struct EstadoBazas {
    // The trick in progress.
    int16_t PaloSalida = 0;
    int16_t JugadasVuelta = 0;
    int16_t PosCartaJugada[5]{};  // per position in the trick: the hand slot played
    bool BusquedaHecha = false;

    // The hand.
    int16_t GanadorUltimaBaza = 0;
    int16_t TantosGanados = 0;
    bool HayObligacion = false;
    bool PaloFalla[5][5]{};

    // Tute: cantes and the Tute of the hand.
    bool CartaTenida[5][14]{};
    int16_t FiguraTute = 0;
    bool CantePosible[5]{};
    bool HayCante = false;
    int16_t CantadoPor[5]{};
    int16_t JugadorCante = 0;
    bool HayTute = false;

    // The match.

    bool operator==(const EstadoBazas&) const = default;
};

inline EstadoBazas estadoBazas;
inline const bool estadoBazasRegistrado = RegistraEstado(estadoBazas);

inline auto& PaloSalida = estadoBazas.PaloSalida;
inline auto& JugadasVuelta = estadoBazas.JugadasVuelta;
inline auto& PosCartaJugada = estadoBazas.PosCartaJugada;
inline auto& BusquedaHecha = estadoBazas.BusquedaHecha;
inline auto& GanadorUltimaBaza = estadoBazas.GanadorUltimaBaza;
inline auto& TantosGanados = estadoBazas.TantosGanados;
inline auto& HayObligacion = estadoBazas.HayObligacion;
inline auto& PaloFalla = estadoBazas.PaloFalla;
inline auto& CartaTenida = estadoBazas.CartaTenida;
inline auto& FiguraTute = estadoBazas.FiguraTute;
inline auto& CantePosible = estadoBazas.CantePosible;
inline auto& HayCante = estadoBazas.HayCante;
inline auto& CantadoPor = estadoBazas.CantadoPor;
inline auto& JugadorCante = estadoBazas.JugadorCante;
inline auto& HayTute = estadoBazas.HayTute;

}  // namespace vdr
