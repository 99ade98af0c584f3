// The mus round: whether the seat cuts the mus or asks for it, whether it orders its partner
// to cut, and the plan it will follow in the lances of the hand.

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/puntos.h"
#include "games/mus/decision_mus.h"
#include "games/mus/decision_mus_interna.h"
#include "games/mus/estado_mus.h"
#include "games/mus/reglas_mus.h"
#include "games/mus/senas_mus.h"
#include "games/mus/tabla.h"
#include "games/mus/valores.h"
#include "model/estado_aplicacion.h"
#include "model/estado_jugadas.h"
#include "model/estado_mesa.h"

namespace vdr::mus {

// Collects the lances the seat plays for, from Grandes through Juego (never Punto), and sorts them
// by the key interesLance × 1000 + 100 − rounded ProbabilidadLance, highest first. For example,
// two lances of interest 2 with probabilities 40 and 10 get keys 2060 and 2090, so the less likely
// one comes first. While the probability stays within 0..100, interest always outranks it. The
// stable sort keeps lance order on equal keys.
std::vector<int> OrdenLances(const EvaluacionMus& e) {
    std::vector<int> lances;
    for (int l = kGrandes; l <= kJuego; ++l)
        if (LanceObjetivo[l]) lances.push_back(l);
    auto clave = [&](int l) { return e.interesLance[l] * 1000 + 100 - Redondea(ProbabilidadLance[l]); };
    std::stable_sort(lances.begin(), lances.end(), [&](int a, int b) { return clave(a) > clave(b); });
    return lances;
}

namespace {

// The first plan whose opening condition holds is the only one examined.
void EligePlan(EvaluacionMus& e) {
    const int j = e.jugador;
    const TipoValoresMus& v = ValoresMano;
    const int nivel = e.nivel;
    const int caracter = e.caracter;
    const int rival = ParejaDe(e.rivalAnterior);
    // Stones the rivals' pair still needs to win the game.
    const int faltanRivales = PiedrasPorJuego - JuntaTantosPareja(rival);
    const int ventajaRivales = JuntaTantosPareja(rival) - JuntaTantosPareja(ParejaDe(j));
    int16_t& plan = EstrategiaMus[j];

    // Rivals close to the game and more than 10 stones ahead. With caracter 2 they must lack fewer
    // than 8. The return below ends the choice here even when no órdago is taken, and cortarMus
    // keeps the value DecideCorteMus left.
    if (faltanRivales < caracter + 6 && ventajaRivales > 10) {
        // The first of the pair wants any juego other than 31, and the second wants exactly 31.
        const bool juegoAdecuado = e.primeroDePareja ? v.PuntosJuego != 31 : v.PuntosJuego == 31;
        // The level bar falls with character: caracter 3 needs nivel above 70, caracter 1 above
        // 90.
        if (nivel > 100 - 10 * caracter && v.Pares > 2100 && v.PuntosJuego != 0 && v.PuntosJuego != 33 &&
            juegoAdecuado) {
            e.cortarMus = true;
            plan = kPlanOrdagoYa;
            // With the count in favour and the rivals short of the juego, the cut stays
            // without the órdago.
            if (e.diferenciaCuota > 20 && e.rivalesNoLlegan && nivel > 95 && caracter == 3 && AzarFrase > 0.2)
                plan = kPlanNinguno;
        }
        return;
    }
    // Medias de reyes band. The plan asks for mus only while the partner has not yet seen that
    // sign from this seat.
    if (e.primeroDePareja && v.Pares >= 3910 && v.Pares <= 3960 && !HaVistoSena(Companero(j), kSenaMediasReyes, j) &&
        AzarFrase > 0.5 && nivel > 70) {
        e.cortarMus = false;
        plan = kPlanMediasReyes;
        return;
    }
    // The first of the pair, with pares above 2900 plus juego, or with 31 and no pares, orders the
    // partner to cut. It does not when the mano is the previous rival and has shown a strong sign;
    // it still returns in that case, so no later plan is tried.
    if (e.primeroDePareja && ((v.Pares > 2900 && v.PuntosJuego != 0) || (v.Pares == 0 && v.PuntosJuego == 31)) &&
        AzarFrase > 0.65 && nivel > 60) {
        const int r = e.rivalAnterior;
        const bool rivalHaSenado =
            r == JugadorMano && (HaVistoSena(j, kSenaJuego31, r) || HaVistoSena(j, kSenaParejaReyes, r) ||
                                 HaVistoSena(j, kSenaMediasReyes, r) || HaVistoSena(j, kSenaDuples, r));
        if (!rivalHaSenado) {
            e.cortarMus = false;
            IAMandaCortar = true;
            plan = kPlanParesYJuego;
        }
        return;
    }
    // A cut sign from the partner is obeyed.
    if (HaVistoSena(j, kSenaCortaMus, Companero(j))) {
        e.cortarMus = true;
        plan = kPlanCompaneroCorta;
        return;
    }
    if (!e.primeroDePareja && v.Pares >= 3900 && v.PuntosJuego == 31 && !HaVistoSena(j, kSenaJuego31, e.rivalAnterior) &&
        AzarFrase > 0.25 && nivel > 90 && caracter >= 2) {
        // Cuts when the previous rival's actual juego is not 31, read from ValoresJugador.
        if (AzarFrase < 0.1 || ValoresJugador[e.rivalAnterior].PuntosJuego != 31) {
            e.cortarMus = true;
            plan = kPlanSegundoFuerte;
        }
        return;
    }
    // Bluff band of pares, picked by character, with a drawn count difference under 35 and no 31.
    if (e.intentaFarol && std::abs(e.diferenciaCuota) < 35 && v.Pares > Elige(caracter, {2400, 2200, 2000}) &&
        v.Pares < Elige(caracter, {3900, 3800, 3700}) && v.PuntosJuego != 31) {
        // For the in-favour bluff at nivel 100, the draw must exceed 0.05. For the against bluff
        // it must exceed 0.75, so bluffing with the count against is rarer.
        if (AzarFrase > 0.25 - nivel / 500.0 && e.diferenciaCuota > 0) {
            e.cortarMus = true;
            plan = kPlanFarolAFavor;
        } else if (AzarFrase > nivel / 500.0 + 0.55 && e.diferenciaCuota <= 0) {
            e.cortarMus = true;
            plan = kPlanFarolEnContra;
        }
        return;
    }
    // At nivel 80 the bar is 0.4 × 20 + 30 = 38, and for the first of the pair 28.
    const int umbralCuota = Redondea((100 - nivel) * 0.4 + 30) - (e.primeroDePareja ? 10 : 0);
    const int propia = ParejaDe(j);
    bool ganaParesYJuego = e.parejaGanadoraLance[kPares] == propia && e.parejaGanadoraLance[kJuego] == propia;
    // The first of the pair also needs its own pares of 2000 or more and some juego.
    if (e.primeroDePareja && !(v.Pares >= 2000 && v.PuntosJuego != 0)) ganaParesYJuego = false;
    if (e.diferenciaCuota > umbralCuota && ganaParesYJuego) {
        if (e.primeroDePareja && e.diferenciaCuota > 70 && AzarFrase > 0.27) {
            e.cortarMus = false;
            IAMandaCortar = true;
            plan = kPlanGanamosMandando;
        } else {
            e.cortarMus = true;
            plan = kPlanGanamosCortando;
        }
    }
}

}  // namespace

// Clears the seat's plan, applies the vetoes on the cut, and then lets EligePlan overwrite
// cortarMus. EligePlan must run last so a plan can restore the cut.
void DecideCorteMus(EvaluacionMus& e) {
    EstrategiaMus[e.jugador] = kPlanNinguno;
    const std::vector<int> orden = OrdenLances(e);
    const int elegido = orden.empty() ? 0 : orden.front();
    const double probabilidad = elegido == 0 ? 0.0 : ProbabilidadLance[elegido];
    // Every round of mus already played raises the bar by 5.
    if (probabilidad > Elige(e.caracter, {35, 25, 15}) + 5.0 * NumVuelta) e.cortarMus = false;
    // Juego is the best lance but the hand has no juego, so ask for mus.
    if (elegido == kJuego && ValoresMano.PuntosJuego == 0) e.cortarMus = false;
    EligePlan(e);
}

}  // namespace vdr::mus
