// The tutor's advice for the card games, and the decisions it relies on being repeatable.

#include <gtest/gtest.h>

#include "table/marco/disposicion.h"
#include "model/estado_aplicacion.h"
#include "games/cinquillo/cinquillo.h"
#include "games/trick/brisca.h"
#include "games/trick/estado_bazas.h"
#include "games/trick/tute.h"
#include "table/persona/tutor.h"
#include "harness/falsos.h"
#include "model/baraja.h"
#include "model/estado_mesa.h"
#include "table/marco/ventana_mesa.h"

namespace {

using namespace vdr;

class Tutor : public ::testing::Test {
  protected:
    void SetUp() override {
        InicializaEntorno();
        EstadoJugador = {0, 1, 1, 1, 1};
        NumJugadores = 4;
        JugadorActual = 4;
        JugadorSalida = 3;
        JugadasVuelta = 2;
        ControlJuego[4] = 2;
        CartasJugador[4] = 2;
        CartaEnMesa[3][1] = 1;
        CartaEnMesa[3][2] = 4;
        PaloSalida = 1;
        PaloQuePinta = 2;
        NumeroQuePinta = 6;
        CartasEnMazo = 10;
        const int mano[4][2] = {{1, 1}, {2, 3}, {3, 12}, {1, 6}};
        for (int k = 1; k <= 4; ++k) {
            Cartas[4][1][k][AtrPalo] = static_cast<int16_t>(mano[k - 1][0]);
            Cartas[4][1][k][AtrNumero] = static_cast<int16_t>(mano[k - 1][1]);
            Cartas[4][1][k][AtrVista] = 2;
            Cartas[4][1][k][AtrMarca] = 2;
        }
        NumCartas[4][1] = 4;
    }
    void TearDown() override { DescargaMesa(); }
    prueba::EntornoPruebas entorno;
};

TEST_F(Tutor, AdvisesTheFullLevelCardAndLeavesTheStateAsItWas) {
    for (int16_t juego : {kBrisca, kTute}) {
        SCOPED_TRACE(juego);
        JuegoActual = juego;
        PreparaBaraja();
        NivelJuego[4] = 10;
        AzarTurno = 0.97;
        // What the seat's own decision would say at level 100.
        NivelJuego[4] = 100;
        juego == kBrisca ? DecideJugadaBrisca() : DecideJugadaTute();
        const int esperado = PosCartaElegida;
        NivelJuego[4] = 10;
        JugadaManual = true;
        MuestraTutor();
        EXPECT_EQ(PosCartaElegida, esperado);
        EXPECT_EQ(NivelJuego[4], 10);
        EXPECT_FALSE(ModoTutor);
        EXPECT_FALSE(JugadaManual);
        EXPECT_EQ(NumCartas[4][1], 4);
        EXPECT_NE(Cartas[4][1][PosCartaElegida][AtrMarca], 1);  // back in line after the blinks
    }
}

TEST_F(Tutor, DecisionsRepeatForTheSameDrawAtEveryLevelAndCharacter) {
    JuegoActual = kBrisca;
    PreparaBaraja();
    for (int nivel : {0, 50, 100}) {
        for (int caracter : {1, 2, 3}) {
            NivelJuego[4] = static_cast<int16_t>(nivel);
            CaracterJugador[4] = static_cast<int16_t>(caracter);
            for (double azar : {0.05, 0.5, 0.95}) {
                AzarTurno = azar;
                DecideJugadaBrisca();
                const int primera = PosCartaElegida;
                DecideJugadaBrisca();
                EXPECT_EQ(PosCartaElegida, primera) << nivel << " " << caracter << " " << azar;
            }
        }
    }
}

}  // namespace
