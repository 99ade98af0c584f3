#pragma once
// The steps of the Mus computer player, shared by its files and open to the tests: the
// evaluation every phase starts with, then one step per phase.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "games/mus/valores.h"

namespace vdr::mus {

// Choose(i, a, b, ...): the i-th value, i from 1; out of range gives the last.
inline double Elige(int i, std::initializer_list<double> valores) {
    const int n = static_cast<int>(valores.size());
    return *(valores.begin() + std::clamp(i, 1, n) - 1);
}

// What the evaluation of a seat leaves for the phase's decision.
struct EvaluacionMus {
    int jugador = 0;
    int nivel = 0;
    int caracter = 2;
    bool primeroDePareja = false;
    int16_t rivalAnterior = 0;
    int16_t rivalSiguiente = 0;
    int propensionFarol = 0;
    bool intentaFarol = false;
    bool cortarMus = true;
    int interesLance[5]{};
    // Per lance 1..5, the pair that holds the best hand of the table; 0 when not played.
    int parejaGanadoraLance[6]{};
    // Stones each pair collects at the showdown for the lances themselves.
    int tantosPrevistos[3]{};
    bool hayJuego = false;
    bool rivalesNoLlegan = false;
    int cuotaPropia = 0;
    int cuotaRival = 0;
    int diferenciaCuota = 0;
};

// How the seat's pair stands in the lance in play, from the signs seen and all the hands.
struct JuicioLance {
    int valorEstimado[5][6]{};  // [seat][lance]; -1 nothing known
    int mejorEstimado[6][3]{};  // [lance][pair]; 0 nothing known
    int diferenciaEstimada = 0;
    bool ganamos = false;
    bool perdemos = false;
    bool desconocido = false;
    bool ganamosSeguro = false;
    bool perdemosSeguro = false;
    bool mejorQueCompaneroSenas = false;
    bool mejorQueCompanero = false;
    int gradoMano = 4;
    bool companeroTiene = false;
};

// The value of a seat in a lance, for comparisons where higher is better; Juego by its order.
int32_t ValorEnLance(const TipoValoresMus& v, int lance);

// The evaluation of the seat (its values compared and every hand looked at); needs the hand
// dealt and the table of hands built.
EvaluacionMus EvaluaJugadorMus(int jugador, int nivel);
// The mus round: cut or mus, the order to the partner, the plan.
void DecideCorteMus(EvaluacionMus& e);
// The lances the seat plays for, the one it plays for above all first: the greatest
// interest, then the one fewer hands beat.
std::vector<int> OrdenLances(const EvaluacionMus& e);
// The cards to throw, into DescartesElegidos.
void DecideDescartesMus(const EvaluacionMus& e);
// The judgement of the lance in play.
JuicioLance JuzgaLance(const EvaluacionMus& e);
// The word in the lance in play, into ApuestaAutomatica, IAPorPareja and MandarEnvidar.
void DecideEnviteMus(const EvaluacionMus& e, const JuicioLance& j);

}  // namespace vdr::mus
