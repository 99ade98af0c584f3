#pragma once
// The computer's decisions at Mus, for every seat it plays and for the person who leaves a
// choice to it, and the tutor's advice built on them.

#include <cstdint>
#include <string>

#include "core/reinicio.h"

namespace vdr {

// The plans a seat may follow in the lances of a hand, chosen in the mus round.
constexpr int16_t kPlanNinguno = 0;
constexpr int16_t kPlanOrdagoYa = 1;
constexpr int16_t kPlanMediasReyes = 2;
constexpr int16_t kPlanParesYJuego = 3;
constexpr int16_t kPlanCompaneroCorta = 4;
constexpr int16_t kPlanSegundoFuerte = 5;
constexpr int16_t kPlanFarolAFavor = 6;
constexpr int16_t kPlanFarolEnContra = 7;
constexpr int16_t kPlanGanamosMandando = 8;
constexpr int16_t kPlanGanamosCortando = 9;

struct EstadoDecisionMus {
    // Per seat, the plan chosen in its last mus decision of this hand.
    int16_t EstrategiaMus[5]{};
    // The lances the seat decided for last plays for (1..4).
    bool LanceObjetivo[6]{};
    // The seat decided for last; its rivals are the other pair.
    int16_t JugadorEvaluado = 0;

    bool operator==(const EstadoDecisionMus&) const = default;
};

inline EstadoDecisionMus estadoDecisionMus;
inline const bool estadoDecisionMusRegistrado = RegistraEstado(estadoDecisionMus);

inline auto& EstrategiaMus = estadoDecisionMus.EstrategiaMus;
inline auto& LanceObjetivo = estadoDecisionMus.LanceObjetivo;
inline auto& JugadorEvaluado = estadoDecisionMus.JugadorEvaluado;

// Decides for the seat in the phase in force (FaseJuego, LanceActual): the cut of the mus
// (IANoMus, IAMandaCortar, EstrategiaMus), the discards (DescartesElegidos), the word in a
// lance (ApuestaAutomatica, IAPorPareja, MandarEnvidar, with the answer flags of the seat
// set). In any phase it leaves the seat's values and its standing among all hands, and every
// seat's values in ValoresJugador. With ModoTutor it plays at the highest level.
void DecideJugadaMus(int jugador);
// The same for the seat in turn.
void DecideJugadaMusEnTurno();

// A new hand: no seat has a plan yet.
void OlvidaEstrategiasMus();

// The tutor's advice for the seat in turn: the order to cut in a bubble and the discards
// blinked (Aconseja), then the button or the bubble of the decision (ConsejoTutor).
void AconsejaMus();
bool ConsejoTutorMus(std::string& bocadillo, int& pulsador);
// What the tutor's bubble says of the word in a lance.
std::string TextoConsejoEnvite(int apuesta, int mayor, bool porPareja, bool mandaEnvidar);

namespace mus {
// The mean Carácter 1..3 of the rivals of the seat evaluated last (the other pair).
int HallaCaracterRivales();
}  // namespace mus

}  // namespace vdr
