// Hand fans and seat areas on the 800 x 600 table: card places, raised cards, the chip
// areas and what each erase paints.

#include <gtest/gtest.h>

#include "table/marco/estado_disposicion.h"
#include "jugador_comun.h"
#include "table/asientos/abanico.h"
#include "model/estado_mesa.h"
#include "table/marco/estado_dibujo.h"

namespace {

using namespace vdr;

using Abanico = prueba::ConMesa;

TEST_F(Abanico, StepLengthAndCentringOfAFan) {
    struct Caso {
        int n, paso, largo, inicioAbajo;
    };
    // The bottom zone runs from x 230; the fan is centred in its 250 pixels, halves to even.
    const Caso casos[] = {
        {1, 101, 101, 304},  // margin 74.5: 304.5 goes to 304
        {2, 101, 202, 254},  // 149 would leave a gap
        {3, 74, 249, 230},   // margin 0.5: 230.5 goes to 230
        {5, 37, 249, 230},  {12, 13, 244, 233},
    };
    for (const Caso& c : casos) {
        HallaPosicionCarta(4, 1, c.n);
        const int primera = PosXCarta;
        HallaPosicionCarta(4, 2, c.n);
        if (c.n > 1) {
            EXPECT_EQ(PosXCarta - primera, c.paso) << c.n;
        }
        EXPECT_EQ(LargoAbanico[4], c.largo) << c.n;
        EXPECT_EQ(InicioAbanico[4], c.inicioAbajo) << c.n;
        EXPECT_EQ(primera, c.inicioAbajo) << c.n;
    }
    HallaPosicionCarta(1, 1, 0);
    EXPECT_EQ(LargoAbanico[1], 0);
}

TEST_F(Abanico, EachSeatFansFromItsOwnLeftAndRaisesTowardsTheCentre) {
    // Three cards at each seat, the second one raised.
    for (int j = 1; j <= 4; ++j) Cartas[j][1][2][AtrMarca] = 1;
    struct Caso {
        int jugador, k, x, y;
    };
    const Caso casos[] = {
        {4, 1, 230, 458}, {4, 2, 304, 438}, {4, 3, 378, 458},  // left to right, raised up
        {2, 1, 378, 0},   {2, 2, 304, 20},  {2, 3, 230, 0},    // right to left, raised down
        {1, 1, 0, 176},   {1, 2, 20, 250},  {1, 3, 0, 324},    // top to bottom, raised right
        {3, 1, 569, 323}, {3, 2, 549, 249}, {3, 3, 569, 175},  // bottom to top, raised left
    };
    for (const Caso& c : casos) {
        HallaPosicionCarta(c.jugador, c.k, 3);
        EXPECT_EQ(PosXCarta, c.x) << "seat " << c.jugador << " card " << c.k;
        EXPECT_EQ(PosYCarta, c.y) << "seat " << c.jugador << " card " << c.k;
    }
    // Margins of half a pixel: 478.5 and 175.5 go to the even neighbour.
    EXPECT_EQ(InicioAbanico[2], 478);
    EXPECT_EQ(InicioAbanico[1], 176);
    EXPECT_EQ(InicioAbanico[3], 424);
}

TEST_F(Abanico, OneCardFansMirrorEachOther) {
    HallaPosicionCarta(4, 1, 1);
    const int xAbajo = PosXCarta;
    HallaPosicionCarta(2, 1, 1);
    EXPECT_EQ(PosXCarta, xAbajo);  // the top fan covers the bottom fan's columns
    HallaPosicionCarta(1, 1, 1);
    const int yIzquierda = PosYCarta;
    HallaPosicionCarta(3, 1, 1);
    EXPECT_EQ(PosYCarta, yIzquierda - 1);  // the right fan lies one pixel higher
}

TEST_F(Abanico, ChipAreasOfTheSeatsAndThePot) {
    struct Caso {
        int zona, x, y, ancho, alto;
    };
    const Caso casos[] = {
        {0, 320, 240, 76, 140}, {1, 0, 428, 140, 76},   {2, 150, 0, 76, 140},
        {3, 569, 94, 140, 76},  {4, 483, 458, 76, 140},
    };
    for (const Caso& c : casos) {
        CalculaZonaJugador(c.zona);
        EXPECT_EQ(PosXZona, c.x) << c.zona;
        EXPECT_EQ(PosYZona, c.y) << c.zona;
        EXPECT_EQ(AnchoAux, c.ancho) << c.zona;
        EXPECT_EQ(AltoAux, c.alto) << c.zona;
    }
}

TEST_F(Abanico, ErasingAZonePaintsOnlyItsOwnArea) {
    constexpr QRgb kRojo = Rgb(255, 0, 0);
    std::vector<std::pair<int, std::string>> valores;

    // Outside Mus: the chip area of seat 1 (0, 428)–(140, 504), both corners included.
    Pinta(0, 420, 200, 599, kRojo);
    BorraZonaJugador(1);
    EXPECT_TRUE(Todo(0, 428, 140, 504, kVerdeMesa));
    EXPECT_EQ(Color(141, 450), kRojo);
    EXPECT_EQ(Color(10, 505), kRojo);
    EXPECT_EQ(Color(10, 427), kRojo);

    // In Mus the seat's number erases its stones area (0, 434), 141 x 41, not the chips.
    JuegoActual = kMus;
    Pinta(0, 420, 200, 599, kRojo);
    BorraZonaJugador(1);
    EXPECT_TRUE(Todo(0, 434, 141, 475, kVerdeMesa));
    EXPECT_EQ(Color(10, 430), kRojo);
    EXPECT_EQ(Color(10, 480), kRojo);

    // A marker box, with its value cleared.
    JuegoActual = kBrisca;
    Pinta(300, 400, 400, 460, kRojo);
    BorraZonaJugador(14);
    // The value beside the box, (378, 424) 32 x 17 on, is written as "0": erased.
    if (Todo(378, 424, 400, 441, kVerdeMesa)) valores.emplace_back(4, "0");
    EXPECT_TRUE(Todo(338, 417, 371, 450, kVerdeMesa));
    EXPECT_EQ(Color(337, 430), kRojo);
    EXPECT_EQ(valores, (std::vector<std::pair<int, std::string>>{{4, "0"}}));
}

}  // namespace
