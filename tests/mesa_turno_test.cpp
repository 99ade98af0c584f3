// Turn order and the chip piles.

#include <gtest/gtest.h>

#include "model/estado_apuestas.h"
#include "model/fichas.h"
#include "harness/falsos.h"
#include "model/estado_mesa.h"
#include "model/turno.h"

namespace {

using namespace vdr;

// Applies one turn step to a copy of the seat and returns where it lands, so steps can be nested.
int16_t Tras(void (*paso)(int16_t&), int16_t desde) {
    paso(desde);
    return desde;
}

TEST(Turno, StepsSkipWhatTheGameSkips) {
    prueba::EntornoPruebas entorno;
    // Index 0 is unused; seat 3, whose state is 2, is skipped. Going forward, 2 → 4 and 4 wraps to
    // 1; with Sentido -1 the order reverses. RetrocedeJugador undoes AvanzaJugador.
    EstadoJugador = {0, 1, 1, 2, 1};
    Sentido = 1;
    EXPECT_EQ(Tras(AvanzaJugador, 2), 4);
    EXPECT_EQ(Tras(AvanzaJugador, 4), 1);
    EXPECT_EQ(Tras(AvanzaJugador, 0), 1);
    Sentido = -1;
    EXPECT_EQ(Tras(AvanzaJugador, 1), 4);
    EXPECT_EQ(Tras(AvanzaJugador, 4), 2);
    for (int16_t s : {1, 2, 4}) EXPECT_EQ(Tras(RetrocedeJugador, Tras(AvanzaJugador, s)), s);

    EstadoJugador = {0, 1, 1, 1, 1};
    Sentido = 1;
    JuegoActual = kPumba;
    for (int a = 1; a <= 4; ++a) JugadorEnJuego[a] = true;
    // In Pumba, AvanzaJugador follows SentidoPumba (3 → 2) while AvanzaAsiento keeps the clockwise
    // order (3 → 4). In Chinchón, a seat not in play is skipped only by AvanzaJugador. Brisca
    // ignores JugadorEnJuego.
    SentidoPumba = -1;
    EXPECT_EQ(Tras(AvanzaJugador, 3), 2);
    EXPECT_EQ(Tras(AvanzaAsiento, 3), 4);
    JuegoActual = kChinchon;
    JugadorEnJuego[3] = false;
    EXPECT_EQ(Tras(AvanzaJugador, 2), 4);
    EXPECT_EQ(Tras(AvanzaAsiento, 2), 3);
    JuegoActual = kBrisca;
    EXPECT_EQ(Tras(AvanzaJugador, 2), 3);
    EXPECT_EQ(Tras(RetrocedeJugador, 0), 4);

    // Only seat 3 has state 1, so every step lands on it, even when it starts there.
    EstadoJugador = {0, 2, 2, 1, 2};
    for (auto paso : {AvanzaJugador, RetrocedeJugador, AvanzaAsiento}) {
        EXPECT_EQ(Tras(paso, 3), 3);
        EXPECT_EQ(Tras(paso, 1), 3);
    }
    // No seat qualifies: the search still ends, on a seat of the table.
    EstadoJugador = {0, 2, 2, 2, 2};
    const int16_t s = Tras(AvanzaJugador, 2);
    EXPECT_GE(s, 1);
    EXPECT_LE(s, 4);
}

// For each amount, RehaceFichas must build exactly the listed count of each of the six chip kinds
// for seat 3, and SumaFichas must give the amount back. The pile offsets grow with the chip count
// by the magnitude table: positive X at seat 4, negative X at seat 1, negative Y at seat 2.
TEST(Fichas, SpreadFormAndPileOffsets) {
    prueba::EntornoPruebas entorno;
    struct Caso {
        int importe;
        std::array<int16_t, 6> fichas;
    };
    const Caso casos[] = {{0, {0, 0, 0, 0, 0, 0}},   {1, {1, 0, 0, 0, 0, 0}},
                          {2, {2, 0, 0, 0, 0, 0}},   {7, {1, 3, 0, 0, 0, 0}},
                          {38, {1, 1, 1, 1, 1, 0}},  {88, {1, 1, 1, 1, 1, 1}},
                          {100, {1, 2, 1, 2, 1, 1}}, {200, {1, 2, 1, 2, 1, 3}},
                          {995, {1, 2, 2, 1, 1, 19}}};
    for (const auto& c : casos) {
        RehaceFichas(3, c.importe);
        std::array<int16_t, 6> f{};
        for (int k = 1; k <= 6; ++k) f[k - 1] = Fichas[3][k];
        EXPECT_EQ(f, c.fichas) << c.importe;
        EXPECT_EQ(SumaFichas(3), c.importe);
    }
    DesglosaFichas(100);
    EXPECT_EQ(FichasDesglose[6], 2);
    EXPECT_EQ(FichasDesglose[1], 0);
    const int magnitud[] = {0, 0, 1, 2, 2, 2, 3, 4, 4, 4, 5, 5, 5};
    for (int n = 1; n <= 13; ++n) {
        EXPECT_EQ(DesplazaFichaX(4, n), magnitud[n - 1]) << n;
        EXPECT_EQ(DesplazaFichaX(1, n), -magnitud[n - 1]) << n;
        EXPECT_EQ(DesplazaFichaY(2, n), -magnitud[n - 1]) << n;
    }
}

}  // namespace
