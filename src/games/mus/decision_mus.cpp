// A plain player that only gives legal answers: it cuts with a hand worth playing, throws
// the cards that help no lance, bets and accepts by where its hand stands among all hands,
// and sends no signals.

#include "games/mus/decision_mus.h"

#include <algorithm>

#include "core/codigos.h"
#include "games/mus/estado_mus.h"
#include "games/mus/reglas_mus.h"
#include "games/mus/tabla.h"
#include "games/mus/valores.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_decisiones.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"

namespace vdr {

namespace {

void DecideCorte() {
    const TipoValoresMus& v = ValoresMano;
    IANoMus = v.TipoPares >= 2 || v.OrdenJuego == 1 || v.OrdenJuego == 2 ||
              ProbabilidadLance[kGrandes] < 5 || ProbabilidadLance[kChicas] < 5 || AzarTurno < 0.15;
    IAMandaCortar = false;
}

// Keeps the figures, the Ases and every card that pairs; throws the rest.
void DecideDescartes(int jugador) {
    for (auto& d : DescartesElegidos) d = false;
    const auto& mano = Cartas[jugador][1];
    for (int slot = 1; slot <= 4; ++slot) {
        const int valor = ValorMus(mano[slot][AtrNumero]);
        int iguales = 0;
        for (int otro = 1; otro <= 4; ++otro) iguales += ValorMus(mano[otro][AtrNumero]) == valor;
        DescartesElegidos[slot] = iguales == 1 && valor > 1 && valor < 8;
    }
}

void DecideEnvite(int jugador) {
    FijaOpcionesEnvite(jugador);
    IAPorPareja = false;
    MandarEnvidar = false;
    const double fuerza = ProbabilidadLance[std::clamp<int>(LanceActual, 1, 5)];
    const int tope = std::max<int>(2, PiedrasPorJuego);
    if (ApuestaMayor == kOrdago) {
        ApuestaAutomatica = fuerza < 12 ? kOrdago : 0;
    } else if (ApuestaMayor == 0) {
        if (fuerza < 4 && AzarTurno < 0.3) {
            ApuestaAutomatica = kOrdago;
        } else if (fuerza < 30) {
            ApuestaAutomatica = static_cast<int16_t>(fuerza < 12 ? 4 : 2);
        } else {
            ApuestaAutomatica = 0;
        }
    } else if (fuerza < 10 && PuedeEnvidar) {
        ApuestaAutomatica = static_cast<int16_t>(std::min(tope, ApuestaMayor + 2));
        if (ApuestaAutomatica <= ApuestaMayor) ApuestaAutomatica = ApuestaMayor;
    } else if (fuerza < 35) {
        ApuestaAutomatica = ApuestaMayor;
    } else {
        ApuestaAutomatica = 0;
    }
    // A seat that may not pass and would not go on answers by accepting.
    if (ApuestaAutomatica == 0 && NoPuedePasar && ApuestaMayor > 0) ApuestaAutomatica = ApuestaMayor;
}

}  // namespace

void DecideJugadaMus(int jugador) {
    if (jugador < 1 || jugador > 4) return;
    CalculaValoresMus(jugador);
    ValoresJugador[jugador] = ValoresMano;
    ComparaCombinaciones();
    switch (FaseJuego) {
        case kFaseMus:
            DecideCorte();
            break;
        case kFaseDescartes:
            DecideDescartes(jugador);
            break;
        case kFaseLances:
            DecideEnvite(jugador);
            break;
        default:
            break;
    }
}

void DecideJugadaMusEnTurno() { DecideJugadaMus(JugadorActual); }


}  // namespace vdr
