#include "model/inicio_mano_apuestas.h"

#include <algorithm>
#include <cstring>

#include "core/codigos.h"
#include "model/apuestas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/partida_entre_manos.h"
#include "model/fichas.h"
#include "model/reparto.h"
#include "model/turno.h"
#include "model/vista.h"

namespace vdr {

namespace {

constexpr int kFaseAnte = 2;

bool TieneDinero(int asiento) { return SumaFichas(asiento) != 0; }

// Moves the seat on to the next player with money; the bank's own seat, or the one it
// started from, when nobody else has any. Never goes round more than once.
void AvanzaHastaConDinero(int16_t& asiento) {
    const int16_t inicio = asiento;
    for (int paso = 0; paso < 4; ++paso) {
        AvanzaJugador(asiento);
        if (TieneDinero(asiento)) return;
        if (asiento == inicio) return;
    }
    asiento = inicio;
}

void TomaInstantanea() {
    for (int s = 0; s <= 4; ++s) {
        FondosInicio[s] = SumaFichas(s);
        for (int fila = 1; fila <= 5; ++fila) ApuestasInicio[s][fila] = Apuestas[s][1][fila];
    }
}

void CuentaJugadoresConDinero() {
    JugadoresEnMano = 0;
    for (int s = 0; s <= 4; ++s) JugadorEnJuego[s] = false;
    for (int s = 1; s <= 4; ++s) {
        if (SumaFichas(s) > 0) {
            JugadorEnJuego[s] = true;
            ++JugadoresEnMano;
        }
    }
}

void EligePrimerJugador() {
    const bool banca = JuegoActual == kBlackJack || JuegoActual == kSieteYMedia;
    if (TurnoSalida == 2) {
        EligeJugadorMano();
        if (JuegoActual == kBlackJack) JugadorBanca = 2;
        return;
    }
    if (banca) {
        if (CambiaBanca && NuevaBanca >= 1 && NuevaBanca <= 4) JugadorBanca = NuevaBanca;
        if (JuegoActual == kBlackJack) JugadorBanca = 2;
        JugadorMano = JugadorBanca;
        AvanzaHastaConDinero(JugadorMano);
        return;
    }
    // Póker: the first hand keeps the player drawn when the match began.
    if (NumMano != 1) AvanzaHastaConDinero(JugadorMano);
}

}  // namespace

void CobraApuestaSalida() {
    FaseJuego = kFaseAnte;
    int16_t j = JugadorMano;
    for (int paso = 0; paso < 4; ++paso) {
        if (j >= 1 && j <= 4) {
            const int importe = std::min<int>(ApuestaSalida, SumaFichas(j));
            if (SumaFichas(j) > 0) PonApuesta(j, importe);
        }
        AvanzaJugador(j);
        if (j == JugadorMano) break;
    }
}

void IniciaManoApuestas() {
    AnotaPartidaEntreManos();
    FaseJuego = 1;
    AvanzaNumMano(NumMano);
    // No highest bet stands at a hand start: one left by a Póker round or a Mus órdago would
    // refuse a banking game's "Finalizar apuesta".
    ApuestaMayor = 0;
    const bool poker = JuegoActual == kPoker;
    const bool banca = JuegoActual == kBlackJack || JuegoActual == kSieteYMedia;
    bool primeraVez = true;
    for (;;) {
        Vista().MesaLimpia();
        for (int s = 1; s <= 4; ++s) {
            if (SumaFichas(s) > 0 && !(JuegoActual == kBlackJack && s == JugadorBanca))
                Vista().FichasCambiadas(s);
        }
        // The money as the hand finds it, before its stakes are cleared: a repeated start
        // keeps the first one, from before the ante.
        if (primeraVez) TomaInstantanea();
        if (JuegoActual != kBlackJack) CuentaJugadoresConDinero();
        // A Póker hand dealt again after a round without bets keeps its pot and its antes.
        if (SumaFichas(0) == 0) std::memset(Apuestas, 0, sizeof Apuestas);
        std::memset(NumCartas, 0, sizeof NumCartas);
        std::memset(Cartas, 0, sizeof Cartas);
        std::memset(SerieLiquidada, 0, sizeof SerieLiquidada);
        if (banca) {
            std::memset(NumFichasApostadas, 0, sizeof NumFichasApostadas);
            std::memset(FichasApostadas, 0, sizeof FichasApostadas);
        }
        SerieActual = 1;
        SerieEnJuego = 1;
        for (int s = 1; s <= 4; ++s) NumSeries[s] = 1;
        Vista().ManoPreparada();

        if (primeraVez) EligePrimerJugador();
        if (poker) {
            if (SistemaReparto == 1) Vista().FichasCambiadas(0);
            if (primeraVez) CobraApuestaSalida();
        }
        primeraVez = false;

        RepartoManualEnCurso = false;
        if (JuegoActual != kBlackJack) ReparteCartas();
        if (!RepartoManualEnCurso) break;
        RepartoManualEnCurso = false;
    }
    Vista().FichasCambiadas(0);
    Vista().MazoCambiado();
    ManoEnCurso = true;
}

}  // namespace vdr
