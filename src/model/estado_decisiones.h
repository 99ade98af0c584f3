#pragma once
// Shared state of the decisions a person leaves for the match drivers (the action buttons,
// which a driver reads and clears) and of the Mus lances that the table's buttons follow.

#include <cstdint>

#include "core/reinicio.h"

namespace vdr {

struct EstadoDecisiones {
    // Decisions of the action buttons; the driver that reads one clears it.
    bool DecisionCarta = false;
    bool DecisionServido = false;
    bool DecisionDoblar = false;
    bool DecisionSeguro = false;
    bool DecisionCerrar = false;
    bool DecisionSeguir = false;
    bool DecisionMus = false;
    bool DecisionNoMus = false;
    bool DecisionSiHay = false;
    bool DecisionNoHay = false;
    // Mus: per seat, the order to the partner to cut the mus or to envite.
    bool MandaCortar[5]{};
    bool MandaEnvidar[5]{};

    // Mus: the seats that may signal to their partner now (their cards are left alone),
    // the lance being played and the declaration of pares or juego under way.
    bool PuedeHacerSenas[5]{};
    int16_t LanceActual = 0;
    bool DeclaracionEnCurso = false;

    bool operator==(const EstadoDecisiones&) const = default;
};

inline EstadoDecisiones estadoDecisiones;
inline const bool estadoDecisionesRegistrado = RegistraEstado(estadoDecisiones);

inline auto& DecisionCarta = estadoDecisiones.DecisionCarta;
inline auto& DecisionServido = estadoDecisiones.DecisionServido;
inline auto& DecisionDoblar = estadoDecisiones.DecisionDoblar;
inline auto& DecisionSeguro = estadoDecisiones.DecisionSeguro;
inline auto& DecisionCerrar = estadoDecisiones.DecisionCerrar;
inline auto& DecisionSeguir = estadoDecisiones.DecisionSeguir;
inline auto& DecisionMus = estadoDecisiones.DecisionMus;
inline auto& DecisionNoMus = estadoDecisiones.DecisionNoMus;
inline auto& DecisionSiHay = estadoDecisiones.DecisionSiHay;
inline auto& DecisionNoHay = estadoDecisiones.DecisionNoHay;
inline auto& MandaCortar = estadoDecisiones.MandaCortar;
inline auto& MandaEnvidar = estadoDecisiones.MandaEnvidar;
inline auto& PuedeHacerSenas = estadoDecisiones.PuedeHacerSenas;
inline auto& LanceActual = estadoDecisiones.LanceActual;
inline auto& DeclaracionEnCurso = estadoDecisiones.DeclaracionEnCurso;

}  // namespace vdr
