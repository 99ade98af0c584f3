#pragma once
// Mus hand values: one comparable number per lance for a four-card hand, and the record of
// the lances of the current hand whose per-seat flag `Tiene` the evaluation writes.

#include <cstdint>
#include <optional>

#include "core/reinicio.h"

namespace vdr {

// Lances of a hand, the index of `Lances`, `CombinacionesLance` and `ProbabilidadLance`.
constexpr int kGrandes = 1;
constexpr int kChicas = 2;
constexpr int kPares = 3;
constexpr int kJuego = 4;
constexpr int kPunto = 5;

constexpr int kSlotsManoTrabajo = 25;

struct TipoValoresMus {
    int32_t Grandes = 0;      // higher is better
    int32_t Chicas = 0;       // higher is better
    int32_t Pares = 0;        // higher is better; 0 without pares
    int16_t TipoPares = 0;    // 0 none, 1 pareja, 2 medias, 3 duples
    int16_t PuntosJuego = 0;  // the points when 31 or more, else 0
    int16_t OrdenJuego = 0;   // 1 the best juego (31); 0 without juego
    bool TreintaYUnaReal = false;
    int16_t Punto = 0;  // the points when below 31, else 0
    int32_t Peso = 0;   // four-card deals of the 40-card deck with these números

    bool operator==(const TipoValoresMus&) const = default;
};

// One lance of the current hand; record 0 of `Lances` collects the hand's totals.
struct TipoLance {
    int16_t Estado = 0;
    int16_t Envite = 0;  // 999 = órdago
    bool Reenvite = false;
    int16_t EnviteAnterior = 0;
    bool Tiene[5]{};  // per seat: takes part in the lance (has pares, has juego)
    int16_t Situacion[5]{};
    bool Envido[5]{};
    bool EnvidoPareja[3]{};
    int16_t PiedrasLance[3]{};
    int16_t UltimoEnvidador = 0;

    bool operator==(const TipoLance&) const = default;
};

struct EstadoValoresMus {
    TipoValoresMus ValoresMano;
    TipoValoresMus ValoresJugador[5];
    TipoLance Lances[6];
    // A work hand of (palo, número) pairs, slots 1..25; the Mus evaluation uses slots 1..4.
    // Nobody owns its contents between calls.
    int16_t ManoTrabajo[kSlotsManoTrabajo + 1][3]{};

    bool operator==(const EstadoValoresMus&) const = default;
};

inline EstadoValoresMus estadoValoresMus;
inline const bool estadoValoresMusRegistrado = RegistraEstado(estadoValoresMus);

inline auto& ValoresMano = estadoValoresMus.ValoresMano;
inline auto& ValoresJugador = estadoValoresMus.ValoresJugador;
inline auto& Lances = estadoValoresMus.Lances;
inline auto& ManoTrabajo = estadoValoresMus.ManoTrabajo;

// The Mus value 1..10 of a card número; under "Mus a 8 Reyes" the 3 counts as a Rey and the
// 2 as an As.
int16_t ValorMus(int numero);

// Evaluates the four cards of `jugador` into `ValoresMano` and marks the seat's part in each
// lance. With `manoTrabajo` present (its value is ignored) it evaluates `ManoTrabajo` slots
// 1..4 as the caller left them instead of copying the seat's hand there first.
void CalculaValoresMus(int jugador, std::optional<int> manoTrabajo = std::nullopt);

// The deck values of Mus under the current "Tipo de juego": `ValorCarta` for Juego and
// Punto and the números in play (no 8, 9 or 13). The deck set-up calls it before it builds
// the table of hands.
void PreparaValoresMus();

}  // namespace vdr
