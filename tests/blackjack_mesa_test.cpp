// Black Jack at the real table, headless: a seeded match of computer players replays the
// totals it gives on the rules alone, and a person at seat 4 who stands on every decision
// takes no card.

#include <string>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "harness/mesa_automatica.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "reglas/partidas_fijadas.h"
#include "table/pulsadores.h"

namespace {

using namespace vdr;

class BlackJackEnLaMesa : public prueba::MesaAutomatica {
  protected:
    BlackJackEnLaMesa() : MesaAutomatica("blackjack-atasco.png") {}
};

TEST_F(BlackJackEnLaMesa, ASeededMatchReplaysItsTotals) {
    automatica::PreparaPartida(kBlackJack);
    ElAzar().FijaSemilla(2);
    PreparaJuego();
    ComienzaPartida();
    int banca = 0;
    for (int h = 1; h <= NumMano; ++h) banca += ManosJugadas[h].Resultado;
    std::string resumen = "partida 2: " + std::to_string(NumMano) + " manos, banca " +
                          std::to_string(banca) + ", fondos";
    for (int s = 1; s <= 4; ++s) resumen += " " + std::to_string(SumaFichas(s));
    const std::string fijadas = prueba::PartidasFijadas("blackjack", 2);
    EXPECT_NE(fijadas.find(resumen + "\n"), std::string::npos) << resumen;
    EXPECT_FALSE(PartidaEnCurso);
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
