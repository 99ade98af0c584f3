/*
 * Implements the Mus rule checks over the shared table state, with seats 1 to 4, teams 1 and 2,
 * and lances 1 to 5 in Lances. FijaOpcionesEnvite turns the current lance and bet into answer
 * flags. GanaLance and PiedrasDeLaJugada decide and value a lance from the hand values.
 * EstadoFinalDelLance classifies how the betting ended.
 */
#include "games/mus/reglas_mus.h"

#include "games/mus/estado_mus.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_decisiones.h"
#include "model/estado_mesa.h"
#include "model/estado_piedras.h"
#include "model/turno.h"

namespace vdr {

int ParejaDe(int jugador) { return jugador == 1 || jugador == 3 ? 1 : 2; }

void FijaOpcionesEnvite(int jugador) {
    // A seat or lance out of range returns early and leaves every flag as it was.
    if (jugador < 1 || jugador > 4 || LanceActual < 1 || LanceActual > 5) return;
    const TipoLance& l = Lances[LanceActual];
    const int companero = Companero(jugador);
    int16_t anterior = static_cast<int16_t>(jugador);
    RetrocedeJugador(anterior);
    int16_t siguiente = static_cast<int16_t>(jugador);
    AvanzaJugador(siguiente);
    const bool declarado = LanceActual == kPares || LanceActual == kJuego;

    // No raise is allowed after an órdago, nor when the partner holds the last bet and the seat
    // before has not envidado.
    PuedeEnvidar = !(JugadorUltimaApuesta == companero && !l.Envido[anterior]) &&
                   ApuestaMayor != kOrdago;
    // Accepting needs a standing bet that the panel amount matches exactly.
    PuedeAceptar = ApuestaMayor > 0 && ApuestaManual == ApuestaMayor;
    HablaSolo = (l.Situacion[companero] != 0 && l.Envido[companero] && PuedeAceptar) ||
                (!l.Tiene[companero] && declarado);
    HablaPorPareja = siguiente == JugadorUltimaApuesta && PuedeAceptar && l.Tiene[companero] &&
                     !l.Envido[companero];
    PasaSolo = TurnosSinSubir == 1 || (l.Situacion[companero] != 0 && !l.Envido[companero]) ||
               (!l.Tiene[companero] && declarado);
    NoPuedePasar = l.Envido[companero] && TurnosSinSubir >= 3;
}

int16_t JuntaTantosPareja(int pareja) {
    if (pareja != 1 && pareja != 2) return 0;
    // Slot pareja + 2 holds the amarracos. With PiedrasPorJuego 40, a team inside counts 40/5 - 1
    // = 7 amarracos, so 35 plus its loose stones. A team outside with 3 amarracos and 2 loose
    // stones counts 17.
    const int amarracos = ParejaDentro[pareja + 2] ? PiedrasPorJuego / 5 - 1 : Piedras[pareja + 2];
    return static_cast<int16_t>(Piedras[pareja] + 5 * amarracos);
}

int GanaLance(int lance, const TipoValoresMus (&valores)[5], int mano) {
    int16_t s = static_cast<int16_t>(mano);
    int ganador = 0;
    if (lance == kJuego) {
        int mejor = 99;
        bool real = false;
        // Without a special 31, only a positive OrdenJuego counts and the lowest one wins. The
        // first special 31 met from the mano cannot be displaced.
        for (int k = 0; k < 4; ++k) {
            const TipoValoresMus& v = valores[s];
            // A special 31 beats any other juego; between equals the mano's side comes first.
            const bool mejora = v.TreintaYUnaReal ? !real
                                                  : !real && v.OrdenJuego > 0 && v.OrdenJuego < mejor;
            if (mejora) {
                ganador = s;
                mejor = v.OrdenJuego;
                real = v.TreintaYUnaReal;
            }
            AvanzaJugador(s);
        }
        return ganador;
    }
    int32_t mejor = 0;
    // The walk starts at the mano and compares strictly, so on a tie the first seat keeps the
    // lance. Pares with nobody holding any returns 0.
    for (int k = 0; k < 4; ++k) {
        const TipoValoresMus& v = valores[s];
        const int32_t valor = lance == kGrandes ? v.Grandes
                              : lance == kChicas ? v.Chicas
                              : lance == kPares  ? v.Pares
                                                 : v.Punto;
        // Grandes and Chicas are won by somebody even with the lowest hand of all.
        if (valor > mejor || (ganador == 0 && lance != kPares && valor == mejor)) {
            ganador = s;
            mejor = valor;
        }
        AvanzaJugador(s);
    }
    return ganador;
}

int PiedrasDeLaJugada(int lance, const TipoValoresMus& valores) {
    if (lance == kPares) return valores.TipoPares;
    // A juego of exactly 31 pays 3, one of 32 or more pays 2, and anything under 31 pays nothing.
    if (lance == kJuego && valores.PuntosJuego >= 31) return valores.PuntosJuego == 31 ? 3 : 2;
    return 0;
}

int PiedrasDeEnviteNoQuerido(const TipoLance& lance) {
    return lance.Reenvite ? lance.EnviteAnterior : 1;
}

bool AmbasParejasTienen(int lance) {
    const TipoLance& l = Lances[lance];
    return (l.Tiene[1] || l.Tiene[3]) && (l.Tiene[2] || l.Tiene[4]);
}

int16_t EstadoFinalDelLance(int lance, bool huboEnvites, bool alguienTiene) {
    const TipoLance& l = Lances[lance];
    if (!huboEnvites) return alguienTiene ? kLanceSinEnvites : kLanceNadieTiene;
    if (JugadorUltimaApuesta == 0) return kLanceEnPaso;
    // If both pairs envidado, the bet was seen. Otherwise it went unanswered, and the kind of
    // refusal follows the bet.
    if (l.EnvidoPareja[1] && l.EnvidoPareja[2])
        return ApuestaMayor == kOrdago ? kLanceOrdagoAceptado : kLanceAceptado;
    if (ApuestaMayor == kOrdago) return kLanceOrdagoNoQuerido;
    return l.Reenvite ? kLanceReenviteNoQuerido : kLanceNoQuerido;
}

bool SeJuegaElPunto() { return Lances[kJuego].Estado == kLanceNadieTiene; }

// JuegosPartida 1 needs one juego, 2 needs three, and any other value nine.
int JuegosParaGanar() { return JuegosPartida == 1 ? 1 : JuegosPartida == 2 ? 3 : 9; }

}  // namespace vdr
