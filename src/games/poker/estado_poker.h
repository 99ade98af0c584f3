#pragma once
// Shared state of Póker: the classification of every seat's hand, the last combination
// order, and the betting values the opening law reads.

#include <cstdint>

#include "core/reinicio.h"
#include "model/estado_apuestas.h"  // ApuestaMayor

namespace vdr {

struct EstadoPoker {
    // [seat 0..4][category 0..17][field 0..8]
    int16_t ClasificacionJugadas[5][18][9]{};
    int16_t MejorJugada[5]{};
    // [position 0..5][attribute 0..2]: 1 palo, 2 número.
    int16_t CartasOrdenadas[6][3]{};
    int16_t NumCartasJugada = 0;
    // The número named by the last description of a straight.
    int16_t NumeroAux = 0;
    // The first seat that could open under the opening law (0: none).
    int16_t JugadorAbre = 0;

    // The hand in play. The lowest and highest category guessed for each seat from the
    // cards it changed; the seat's bluff of this hand; the computer's discard of the seat in
    // turn (slots 1..5); the ceiling of the last betting decision; the round just played
    // ended with nobody betting; the phrase's chance of the turn; the discard turns taken.
    int16_t EstimacionMinima[5]{};
    int16_t EstimacionMaxima[5]{};
    bool Farol[5]{};
    bool DescartesElegidos[6]{};
    int16_t TopeApuesta = 0;
    bool SinApuestas = false;
    double AzarFrase = 0;
    int16_t JugadasVuelta = 0;
    // The hand ended in the first betting round, with one seat left.
    bool AcabaEnPrimeraRonda = false;
    // The showdown: each seat's place (0 without cards, 1 the winners, 2.. the next ones),
    // the winners' count and what each seat takes from the pot.
    int16_t Puesto[5]{};
    int16_t NumGanadores = 0;
    int16_t Ganancia[5]{};

    bool operator==(const EstadoPoker&) const = default;
};

inline EstadoPoker estadoPoker;
inline const bool estadoPokerRegistrado = RegistraEstado(estadoPoker);

inline auto& ClasificacionJugadas = estadoPoker.ClasificacionJugadas;
inline auto& MejorJugada = estadoPoker.MejorJugada;
inline auto& CartasOrdenadas = estadoPoker.CartasOrdenadas;
inline auto& NumCartasJugada = estadoPoker.NumCartasJugada;
inline auto& NumeroAux = estadoPoker.NumeroAux;
inline auto& JugadorAbre = estadoPoker.JugadorAbre;
inline auto& EstimacionMinima = estadoPoker.EstimacionMinima;
inline auto& EstimacionMaxima = estadoPoker.EstimacionMaxima;
inline auto& Farol = estadoPoker.Farol;
inline auto& DescartesElegidos = estadoPoker.DescartesElegidos;
inline auto& TopeApuesta = estadoPoker.TopeApuesta;
inline auto& SinApuestas = estadoPoker.SinApuestas;
inline auto& AzarFrase = estadoPoker.AzarFrase;
inline auto& JugadasVueltaPoker = estadoPoker.JugadasVuelta;
inline auto& AcabaEnPrimeraRonda = estadoPoker.AcabaEnPrimeraRonda;
inline auto& Puesto = estadoPoker.Puesto;
inline auto& NumGanadores = estadoPoker.NumGanadores;
inline auto& Ganancia = estadoPoker.Ganancia;

}  // namespace vdr
