// The tutor's advice for the card games, and the decisions it relies on being repeatable.

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/codigos.h"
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

// The advised card rises twice, at the game's pace but never faster than half of it: at the
// top speed the blinks would otherwise take no time at all and nobody would see them.
TEST_F(Tutor, TheAdvisedCardBlinksSlowlyEnoughToBeSeenAtEverySpeed) {
    JuegoActual = kBrisca;
    PreparaBaraja();
    NivelJuego[4] = 10;
    AzarTurno = 0.97;
    Sonido = true;
    const std::pair<int, int> casos[] = {{50, 600}, {75, 300}, {100, 300}};
    for (const auto& [velocidad, ciclo] : casos) {
        VelocidadJuego = static_cast<int16_t>(velocidad);
        entorno.sonido.reproducidas.clear();
        MuestraTutor();
        // Each rise sounds (and the raised card drawn sounds with it, at the same moment).
        std::vector<int64_t> subidas;
        for (const auto& r : entorno.sonido.reproducidas)
            if (r.id == kSonidoCarta && (subidas.empty() || subidas.back() != r.instante))
                subidas.push_back(r.instante);
        ASSERT_EQ(subidas.size(), 2u) << velocidad;
        EXPECT_GE(subidas[1] - subidas[0], ciclo) << velocidad;
        EXPECT_LE(subidas[1] - subidas[0], ciclo + 5) << velocidad;
    }
    VelocidadJuego = 50;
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
