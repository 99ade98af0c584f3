#pragma once
// The state of a hand of Mus that its phases share: the log of the mus round and the
// discards, the computer's answers, the payment in progress and what each seat said last.

#include <cstdint>
#include <string>
#include <vector>

#include "core/reinicio.h"

namespace vdr {

// Entries of the hand's log of moves: a cut of the mus or a round of discards.
constexpr int kFaseCorte = 1;
constexpr int kFaseRondaDescartes = 4;
// Accion of a seat that cut the mus.
constexpr int16_t kCortaMus = 99;
// The órdago as an amount.
constexpr int16_t kOrdago = 999;

// States of a lance (Estado of TipoLance).
constexpr int16_t kLanceEnPaso = 1;
constexpr int16_t kLanceAceptado = 2;
constexpr int16_t kLanceOrdagoAceptado = 3;
constexpr int16_t kLanceNoQuerido = 4;
constexpr int16_t kLanceReenviteNoQuerido = 5;
constexpr int16_t kLanceOrdagoNoQuerido = 6;
constexpr int16_t kLanceSinEnvites = 7;
constexpr int16_t kLanceNadieTiene = 8;

struct TipoJugadaMus {
    int16_t Fase = 0;
    int16_t NumJugada = 0;
    int16_t Accion[5]{};

    bool operator==(const TipoJugadaMus&) const = default;
};

struct EstadoMus {
    // Entries from 1; sized 0..40 at every hand and grown by 20 when full.
    std::vector<TipoJugadaMus> JugadasMus;
    // The computer's answers for the seat it decided for last.
    bool IANoMus = false;
    bool IAMandaCortar = false;
    bool IAPorPareja = false;
    bool MandarEnvidar = false;
    bool DescartesElegidos[6]{};
    // Drawn before each phrase of a seat.
    double AzarFrase = 0;

    // The hand under way.
    int16_t ParejaGanaJuego = 0;
    int16_t GanadorLance = 0;
    int16_t JugadorCobra = 0;
    int16_t UltimoQueHablo = 0;
    // What each seat said last, as its bubble reads; the echoes of the phrases read it.
    std::string Dicho[5];
    std::string DeclaracionAnterior;

    bool operator==(const EstadoMus&) const = default;
};

inline EstadoMus estadoMus;
inline const bool estadoMusRegistrado = RegistraEstado(estadoMus);

inline auto& JugadasMus = estadoMus.JugadasMus;
inline auto& IANoMus = estadoMus.IANoMus;
inline auto& IAMandaCortar = estadoMus.IAMandaCortar;
inline auto& IAPorPareja = estadoMus.IAPorPareja;
inline auto& MandarEnvidar = estadoMus.MandarEnvidar;
inline auto& DescartesElegidos = estadoMus.DescartesElegidos;
inline auto& AzarFrase = estadoMus.AzarFrase;
inline auto& ParejaGanaJuego = estadoMus.ParejaGanaJuego;
inline auto& GanadorLance = estadoMus.GanadorLance;
inline auto& JugadorCobra = estadoMus.JugadorCobra;
inline auto& UltimoQueHablo = estadoMus.UltimoQueHablo;
inline auto& Dicho = estadoMus.Dicho;
inline auto& DeclaracionAnterior = estadoMus.DeclaracionAnterior;

}  // namespace vdr
