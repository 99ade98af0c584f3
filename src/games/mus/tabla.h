#pragma once
// The table of every distinct four-card Mus hand with its values and weight, and the
// comparison of the hand evaluated last against it: per lance, how many possible hands
// are better, equal or worse.

#include <cstdint>

#include "core/reinicio.h"

namespace vdr {

constexpr int kNumCombinacionesMus = 715;
// Four-card deals of the 40-card deck, C(40, 4): the weights of the table add up to it.
constexpr int32_t kTotalManosMus = 91390;

// Columns of `CombinacionesLance`.
constexpr int kMejores = 1;
constexpr int kIguales = 2;
constexpr int kPeores = 3;

struct TipoCombinacionMus {
    int32_t Grandes = 0;
    int32_t Chicas = 0;
    int32_t Pares = 0;
    int16_t PuntosJuego = 0;
    int16_t OrdenJuego = 0;
    bool TreintaYUnaReal = false;
    int16_t Punto = 0;
    int32_t Peso = 0;

    bool operator==(const TipoCombinacionMus&) const = default;
};

// The weights of the table's hands by their value in one lance, the values in ascending
// order: with the weight above each value, a comparison is one search of a short list.
struct EscalaLanceMus {
    int32_t Valores = 0;
    int32_t Valor[kNumCombinacionesMus + 1]{};
    int32_t Peso[kNumCombinacionesMus + 1]{};
    int32_t PesoPorEncima[kNumCombinacionesMus + 1]{};
    int32_t Total = 0;

    bool operator==(const EscalaLanceMus&) const = default;
};

struct EstadoTablaMus {
    // Records 1..715 in the order of construction; record 0 stays empty.
    TipoCombinacionMus CombinacionesMus[kNumCombinacionesMus + 1]{};
    // [lance 0..5][column 0..3]: the weight of the better, equal and worse hands.
    int32_t CombinacionesLance[6][4]{};
    // Per lance, the percentage of hands that beat the compared one; low means strong.
    float ProbabilidadLance[6]{};
    int32_t TotalCombinaciones = 0;
    // The base of the Juego percentages (weight of the hands with juego) when the compared
    // hand has juego, else 0.
    int32_t TotalConPares = 0;
    // The base of the Punto percentages (weight of the hands without juego) when the
    // compared hand has none, else 0.
    int32_t TotalConJuego = 0;
    // Built with the table: per lance, its hands by value (Juego by order, Punto among the
    // hands without juego).
    EscalaLanceMus Escalas[6]{};

    bool operator==(const EstadoTablaMus&) const = default;
};

inline EstadoTablaMus estadoTablaMus;
inline const bool estadoTablaMusRegistrado = RegistraEstado(estadoTablaMus);

inline auto& CombinacionesMus = estadoTablaMus.CombinacionesMus;
inline auto& CombinacionesLance = estadoTablaMus.CombinacionesLance;
inline auto& ProbabilidadLance = estadoTablaMus.ProbabilidadLance;
inline auto& TotalCombinaciones = estadoTablaMus.TotalCombinaciones;
inline auto& TotalConPares = estadoTablaMus.TotalConPares;
inline auto& TotalConJuego = estadoTablaMus.TotalConJuego;
// The statistics page names the two bases by what they count.
inline auto& TotalJuego = estadoTablaMus.TotalConPares;
inline auto& TotalPunto = estadoTablaMus.TotalConJuego;

// Builds `CombinacionesMus` from the card values in force (`ValorCarta`, "Tipo de juego");
// run after they are set for Mus. Leaves in `ManoTrabajo`, `ValoresMano` and
// `Lances`(1..5).`Tiene`(`JugadorActual`) what the last hand built (four Ases) left.
void GeneraTablaMus();

// Compares `ValoresMano` against the table and fills `CombinacionesLance`,
// `ProbabilidadLance` and the totals. The table must have been built.
void ComparaCombinaciones();

}  // namespace vdr
