// Black Jack at the real table, headless: a seeded match of computer players plays to its
// end with the money whole after every hand, and a person at seat 4 who stands on every decision
// takes no card.

#include <string>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "harness/mesa_automatica.h"
#include "model/apuestas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "table/persona/pulsadores.h"

namespace {

using namespace vdr;

class BlackJackEnLaMesa : public prueba::MesaAutomatica {
  protected:
    BlackJackEnLaMesa() : MesaAutomatica("blackjack-atasco.png") {}
};

TEST_F(BlackJackEnLaMesa, ASeededMatchPlaysToTheEndWithItsMoneyWhole) {
    automatica::PreparaPartida(kBlackJack);
    int manos = 0;
    piloto.decide = [&] {
        if (FaseJuego == kFaseFinal && EsperandoJugador) {
            EXPECT_EQ(DineroEnMesa(), 4 * RestoInicial) << NumMano;
            ++manos;
        }
        return false;
    };
    ElAzar().FijaSemilla(2);
    PreparaJuego();
    ComienzaPartida();
    EXPECT_FALSE(PartidaEnCurso);
    EXPECT_GT(manos, 0);
    const int jugadores = (SumaFichas(1) > 0) + (SumaFichas(3) > 0) + (SumaFichas(4) > 0);
    EXPECT_TRUE(SumaFichas(2) < 1 || jugadores == 0);
}

TEST_F(BlackJackEnLaMesa, APersonWhoStandsTakesNoCard) {
    automatica::PreparaPartida(kBlackJack);
    ControlJuego[4] = 2;
    piloto.destinos.botonAccion = [](int b) { Pic_Pulsador_MouseDown(b, 1, 0, 5, 5); };
    int decisiones = 0;
    piloto.decide = [&] {
        if (!EsperandoJugador) return false;
        if (FaseJuego == kFaseFinal) {
            EXPECT_LE(NumCartas[4][1], 2);
            // Three hands are enough.
            if (NumMano >= 3) PartidaEnCurso = false;
            return false;
        }
        if (FaseJuego != kFaseJugadas || JugadorActual != 4) return false;
        ++decisiones;
        piloto.PulsaBotonAccion(82);
        return true;
    };
    ElAzar().FijaSemilla(5);
    PreparaJuego();
    ComienzaPartida();
    EXPECT_GE(NumMano, 3);
    EXPECT_GT(decisiones, 0);
}

}  // namespace
