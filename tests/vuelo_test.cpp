// Card flights: the per-frame increments, the frames of a flight, its sounds and the table
// restored under the card.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "table/marco/estado_disposicion.h"
#include "core/codigos.h"
#include "jugador_comun.h"
#include "model/estado_mesa.h"
#include "table/marco/estado_dibujo.h"
#include "table/dibujo/sprites.h"
#include "table/asientos/vuelo.h"

namespace {

using namespace vdr;

TEST(PasoMovimiento, IncrementsOfAStraightFlight) {
    struct Caso {
        int x0, y0, x1, y1, paso;
        int pasoX, pasoY;
    };
    const Caso casos[] = {
        {100, 0, 0, 0, 26, 26, 0},    // left: the long axis takes the whole step
        {0, 0, 100, 0, 26, -26, 0},   // right
        {10, 5, 0, 0, 26, 26, 13},    // 5 / (10 / 26)
        {100, 300, 0, 0, 26, 9, 26},  // rescaled: the vertical axis is the longer
        {0, 60, 0, 0, 26, 0, 26},     // vertical: no division by a zero distance
        {0, 0, 0, 60, 26, 0, -26},
        {0, 10, 0, 0, 26, 0, 10},    // shorter than a step: all of it at once
        {60, 1, 0, 0, 26, 26, 1},    // a share that rounds to 0 moves at once
        {0, 0, 0, 0, 26, 0, 0},      // no distance
        {1, 2000, 0, 0, 26, 1, 26},  // a tall screen: the share never passes 16 bits
        {1, -30000, 0, 30000, 26, 1, -26},
        {40, 30, 0, 0, 0, 40, 30},  // a step of nothing: the whole way in one frame
    };
    for (const Caso& c : casos) {
        CalculaPasoMovimiento(c.x0, c.y0, c.x1, c.y1, c.paso);
        EXPECT_EQ(PasoX, c.pasoX) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
        EXPECT_EQ(PasoY, c.pasoY) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
    }
    ReiniciaEstado();
}

using Vuelo = prueba::ConMesa;

TEST_F(Vuelo, FramesStepTowardsTheTargetAndLandExactlyOnIt) {
    std::vector<int> xs;
    Tapete().alRefrescar = [&xs] {
        for (int x = 0; x < AnchoMesa; ++x)
            if (Color(x, 270) != kVerdeMesa) return xs.push_back(x);
        xs.push_back(-1);
    };
    const int64_t antes = entorno.reloj.Milisegundos();
    MueveCarta(1, 1, 400, 200, kOrientacionDerecha, kVistaReverso, 300, 200, kOrientacionDerecha,
               kVistaCara, 0);
    // Frames at 374, 348, 322, then the 22 pixels left are less than a step; the landing.
    EXPECT_EQ(xs, (std::vector<int>{374, 348, 322, 300, 300}));
    EXPECT_EQ(sonidos, (std::vector<std::pair<int, bool>>{{24, false}, {25, true}}));
    // Four frames of 12 ms at the middle speed, then the landing heard to its end.
    const int64_t aterrizaje = prueba::MsDeSonido(kSonidoCartaLlega);
    EXPECT_GE(entorno.reloj.Milisegundos() - antes, 4 * 12 + aterrizaje);
    EXPECT_LE(entorno.reloj.Milisegundos() - antes, 4 * 13 + aterrizaje);
    EXPECT_EQ(AnchoAux, kAnchoCarta);
    EXPECT_EQ(AltoAux, kAltoCarta);
}

TEST_F(Vuelo, TheTableUnderTheCardIsRestoredAndNoTrailIsLeft) {
    // A red strip across the path of the card: it must be whole again behind the card.
    Pinta(100, 250, 600, 260, Rgb(255, 0, 0));
    MueveCarta(2, 5, 500, 180, kOrientacionGiro90, kVistaReverso, 120, 300, kOrientacionGiro90,
               kVistaCara, 0);
    EXPECT_TRUE(Todo(100, 250, 600, 260, Rgb(255, 0, 0)));
    EXPECT_TRUE(Todo(262, 170, 700, 249, kVerdeMesa));
    EXPECT_TRUE(Todo(262, 261, 700, 299, kVerdeMesa));
    EXPECT_EQ(AnchoAux, kAltoCarta);
    EXPECT_EQ(AltoAux, kAnchoCarta);
    // The card lies at its target, sideways.
    EXPECT_NE(Color(120 + 70, 300 + 50), kVerdeMesa);
    EXPECT_EQ(Color(120 + 141, 300 + 50), kVerdeMesa);
}

TEST_F(Vuelo, EveryFlightEndsOnItsTarget) {
    const int puntos[][2] = {{0, 0}, {13, 451}, {640, 7}, {333, 333}, {699, 459}, {1, 2}};
    for (const auto& a : puntos) {
        for (const auto& b : puntos) {
            int fotogramas = 0;
            Tapete().alRefrescar = [&fotogramas] { ++fotogramas; };
            Tapete().ColorFondo = kVerdeMesa;
            Tapete().Borra();
            MueveCarta(1, 1, a[0], a[1], kOrientacionDerecha, kVistaReverso, b[0], b[1],
                       kOrientacionDerecha, kVistaReverso, 0);
            // The card's top-left pixel row lies at the target, nothing left of it.
            EXPECT_NE(Color(b[0] + 50, b[1] + 1), kVerdeMesa) << a[0] << "," << a[1];
            EXPECT_EQ(Color(b[0] - 1, b[1] + 70), b[0] == 0 ? 0u : kVerdeMesa);
            // At most one frame per step of the longer axis, a few for a lagging axis.
            const int largo = std::max(std::abs(a[0] - b[0]), std::abs(a[1] - b[1]));
            EXPECT_LE(fotogramas, largo / kPasoVuelo + 4) << a[0] << "," << a[1];
        }
    }
}

TEST_F(Vuelo, StartOnTheTargetOnlyLaysTheCard) {
    int refrescos = 0;
    Tapete().alRefrescar = [&refrescos] { ++refrescos; };
    const int64_t antes = entorno.reloj.Milisegundos();
    MueveCarta(1, 12, 200, 200, kOrientacionDerecha, kVistaReverso, 200, 200, kOrientacionGiro180,
               kVistaCara, kMediaTapada);
    EXPECT_EQ(refrescos, 1);
    // No frame: only the landing, heard to its end.
    EXPECT_EQ(entorno.reloj.Milisegundos(), antes + prueba::MsDeSonido(kSonidoCartaLlega));
    EXPECT_EQ(sonidos, (std::vector<std::pair<int, bool>>{{25, true}}));
    EXPECT_NE(Color(250, 270), kVerdeMesa);
}

TEST_F(Vuelo, ADealtCardFliesFromTheStockToTheEndOfTheFan) {
    PosXMazo = 304;
    PosYMazo = 230;
    NumCartas[3][1] = 2;
    Cartas[3][1][2][AtrPalo] = 2;
    Cartas[3][1][2][AtrNumero] = 7;
    Cartas[3][1][2][AtrVista] = kVistaCara;
    VuelaCartaDelMazo(3, 1, 2);
    // Two cards at the right seat: the second is the upper one, at y 424 − 24 − 101 − 101.
    EXPECT_EQ(PosXCarta, ZonaIzquierda[3] + 20);
    EXPECT_EQ(PosYCarta, 424 - 24 - 101 - 101);
    EXPECT_NE(Color(PosXCarta + 70, PosYCarta + 50), kVerdeMesa);
    EXPECT_EQ(sonidos.back(), (std::pair<int, bool>{25, true}));
}

}  // namespace
