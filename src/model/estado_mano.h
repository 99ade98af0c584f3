#pragma once
// Shared state of the start of a hand and of the deal: what the table window's handlers and
// the toolbar look at while cards are dealt or the first player is chosen.

#include <cstdint>

#include "core/reinicio.h"
#include "model/estado_decisiones.h"  // the action buttons' decisions

namespace vdr {

struct EstadoMano {
    // An automatic deal, a manual deal or the choice of the first player is under way.
    bool RepartoEnCurso = false;
    bool RepartoManualEnCurso = false;
    bool EligiendoMano = false;
    // The seat clicked while the first player was being chosen; 0 for none yet.
    int16_t JugadorElegido = 0;
    // The seat that received cards last in a manual deal (the dealer of Tute's trump).
    int16_t ZonaAnterior = 0;
    // Banking games: the serie of the seat in turn being played, and what that seat may do.
    int16_t SerieEnJuego = 1;
    bool PuedeAbrirSerie = false;
    bool PuedeDoblar = false;
    bool PuedeAsegurar = false;
    // Chinchón: the seat in turn may close the hand.
    bool PuedeCerrar = false;
    // The series settled early, per seat and serie: a bust whose stake went to the bank;
    // (bank, 1) the bank went bust.
    bool SerieLiquidada[5][5]{};
    // What the seat in turn chose in the banking games beyond the action buttons: the click
    // that split the pair.
    bool DecisionAbrirse = false;
    // The computer's (or the tutor's) choice to split the pair and to stand.
    bool IAAbre = false;
    bool IAPlanta = false;

    bool operator==(const EstadoMano&) const = default;
};

inline EstadoMano estadoMano;
inline const bool estadoManoRegistrado = RegistraEstado(estadoMano);

inline auto& RepartoEnCurso = estadoMano.RepartoEnCurso;
inline auto& RepartoManualEnCurso = estadoMano.RepartoManualEnCurso;
inline auto& EligiendoMano = estadoMano.EligiendoMano;
inline auto& JugadorElegido = estadoMano.JugadorElegido;
inline auto& ZonaAnterior = estadoMano.ZonaAnterior;
inline auto& SerieEnJuego = estadoMano.SerieEnJuego;
inline auto& PuedeAbrirSerie = estadoMano.PuedeAbrirSerie;
inline auto& PuedeDoblar = estadoMano.PuedeDoblar;
inline auto& PuedeAsegurar = estadoMano.PuedeAsegurar;
inline auto& PuedeCerrar = estadoMano.PuedeCerrar;
inline auto& SerieLiquidada = estadoMano.SerieLiquidada;
inline auto& DecisionAbrirse = estadoMano.DecisionAbrirse;
inline auto& IAAbre = estadoMano.IAAbre;
inline auto& IAPlanta = estadoMano.IAPlanta;

}  // namespace vdr
