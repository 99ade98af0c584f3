#include "core/bandera.h"
#include "model/reparto.h"

#include <algorithm>

#include "model/baraja.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "model/mazo.h"
#include "model/turno.h"
#include "model/vista.h"
#include "platform/eventos.h"
#include "model/ordena.h"

namespace vdr {

namespace {

constexpr int kPausaCartaRepartida = 40;

int Apostado(int asiento, int serie) {
    int total = 0;
    for (int fila = 0; fila <= 5; ++fila) total += Apuestas[asiento][serie][fila];
    return total;
}

// A seat that AvanzaJugador can reach, so that a round of the deal comes back to it.
bool PuedeSalir(int asiento) {
    if (asiento < 1 || asiento > 4 || EstadoJugador[asiento] != 1) return false;
    const bool eliminable = JuegoActual == kChinchon || JuegoActual == kPumba;
    return !eliminable || JugadorEnJuego[asiento];
}

// The seat the deal starts from. The first player chosen in the previous hand may have left
// the match since, and before any draw JugadorMano holds no seat: the deal then starts from
// the next player who can lead, and that player leads the hand.
int16_t PrimeroDelReparto() {
    if (!PuedeSalir(JugadorMano)) {
        int16_t s = std::clamp<int16_t>(JugadorMano, 0, 4);
        AvanzaJugador(s);
        JugadorMano = s;
    }
    return JugadorMano;
}

// Gives the next card of the stock to slot `slot` of the seat's hand, with its flight.
void DaCartaRepartida(int asiento, int slot) {
    if (JuegoActual == kBlackJack && CartasEnMazo < 1) BarajaCartas();
    if (CartasEnMazo < 1 || SiguienteCarta < 1 || SiguienteCarta > kMaxPosicionesMazo) return;
    if (slot > kMaxSlots) return;

    auto& carta = Cartas[asiento][1][slot];
    carta[AtrPalo] = Mazo[SiguienteCarta][1];
    carta[AtrNumero] = Mazo[SiguienteCarta][2];
    carta[AtrVista] = CartasJugador[asiento];
    carta[AtrMarca] = 2;
    if (JuegoActual == kSieteYMedia) carta[AtrTapada] = kMediaTapada;
    NumCartas[asiento][1] = static_cast<int16_t>(slot);
    --CartasEnMazo;
    ++SiguienteCarta;
    const bool banca = JuegoActual == kBlackJack && asiento == JugadorBanca;
    Vista().CartaRepartida(asiento, slot, banca ? 1 : CartasPorJugador);
    if (CartasSiempreOrdenadas) OrdenaCartas(asiento);
    DejaPasarEventos();
    Vista().Pausa(kPausaCartaRepartida);
}

void RepartoAutomatico() {
    Bandera enCurso(RepartoEnCurso);
    if (JuegoActual != kBlackJack || CartasEnMazo <= 0) BarajaCartas();

    const int16_t primero = PrimeroDelReparto();
    const int porVez = std::max<int>(1, CartasPorVez);
    for (int k = 1; k <= CartasPorJugador; k += porVez) {
        int16_t s = primero;
        // A round visits every seat at most once, whatever the seats' states.
        for (int visitas = 0; visitas < 4; ++visitas) {
            if (RecibeCartas(s)) {
                for (int m = 1; m <= porVez && k - 1 + m <= CartasPorJugador; ++m) {
                    DaCartaRepartida(s, k - 1 + m);
                }
            }
            AvanzaJugador(s);
            if (s == primero) break;
            // The bank of Black Jack gets a single card: the second round stops at it.
            if (JuegoActual == kBlackJack && k == 2 && s == JugadorBanca) break;
        }
    }
}

}  // namespace

bool RecibeCartas(int asiento) {
    if (asiento < 1 || asiento > 4) return false;
    switch (JuegoActual) {
        case kPoker:
            return Apostado(asiento, 1) > 0 || (SumaFichas(asiento) > 0 && ApuestaSalida == 0);
        case kBlackJack:
            return Apostado(asiento, 1) > 0 || asiento == JugadorBanca;
        case kSieteYMedia:
            return SumaFichas(asiento) > 0;
        case kChinchon:
        case kPumba:
            return JugadorEnJuego[asiento];
        default:
            return EstadoJugador[asiento] == 1;
    }
}

bool ReparteCartas() {
    // A rule of the deck changed during the last hand takes effect with this deal.
    if (BarajaPorPreparar) PreparaBaraja();
    if (SistemaReparto == 2 && LosJugadores().ReparteManualmente()) return true;
    RepartoAutomatico();
    return false;
}

void EligeJugadorMano() {
    const int elegido = LosJugadores().EligeJugadorMano();
    if (elegido < 1 || elegido > 4) return;
    JugadorMano = static_cast<int16_t>(elegido);
    if (JuegoDeBanca) {
        JugadorBanca = JugadorMano;
        RetrocedeJugador(JugadorBanca);
    }
}

}  // namespace vdr
