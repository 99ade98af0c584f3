// The Cinquillo player: legal cards and the keys of its choice.

#include <gtest/gtest.h>

#include "model/estado_aplicacion.h"
#include "games/cinquillo/cinquillo.h"
#include "games/trick/estado_bazas.h"
#include "harness/falsos.h"
#include "model/estado_mesa.h"

namespace {

using namespace vdr;

// Suit codes as the cases write them into a card's palo attribute; the hands here need only these
// three.
constexpr int O = 1, C = 2, E = 3;

class Cinquillo : public ::testing::Test {
protected:
    // Numbers 8 and 9 are marked out of play, so the deck runs 1 to 7 and 10 to 12. Seat 4 is the
    // one deciding, at level 80 and character 2; cases change the character afterwards.
    void SetUp() override {
        for (int n = 1; n <= 12; ++n) NumeroEnJuego[n] = n != 8 && n != 9;
        JuegoActual = kCinquillo;
        JugadorActual = 4;
        NivelJuego[4] = 80;
        CaracterJugador[4] = 2;
    }
    // Fills seat 4's hand from slot 1 on in the order given and sets its count to the number of
    // pairs; slots past that count are not touched.
    void Mano(std::initializer_list<std::pair<int, int>> cartas) {
        int slot = 0;
        for (auto [p, n] : cartas) {
            ++slot;
            Cartas[4][1][slot][AtrPalo] = static_cast<int16_t>(p);
            Cartas[4][1][slot][AtrNumero] = static_cast<int16_t>(n);
        }
        NumCartas[4][1] = static_cast<int16_t>(slot);
    }
    // Finds the entry whose column 2 holds the slot and returns its key from column 1. A slot with
    // no entry gives -9999, which no expected key equals.
    int Clave(int slot) {
        for (int i = 1; i <= NumJugadasPosibles; ++i)
            if (JugadasPosibles[i][2] == slot) return JugadasPosibles[i][1];
        return -9999;
    }
    prueba::EntornoPruebas entorno;
};

TEST_F(Cinquillo, WorkedKeys) {
    struct Caso {
        const char* nombre;
        std::initializer_list<std::pair<int, int>> mano;
        std::vector<std::pair<int, int>> mesa;
        int caracter;
        int slot, clave;
    };
    const Caso casos[] = {
        {"a lone five", {{O, 5}}, {}, 2, 1, 0},
        {"a lone five, aggressive", {{O, 5}}, {}, 3, 1, 6},
        {"a four with its three and As", {{C, 4}, {C, 3}, {C, 1}}, {{C, 5}}, 2, 1, 3028},
        {"an As has nothing beyond", {{E, 1}}, {{E, 5}, {E, 4}, {E, 3}, {E, 2}}, 2, 1, 28},
        {"a Rey has nothing beyond", {{E, 12}}, {{E, 5}, {E, 6}, {E, 7}, {E, 10}, {E, 11}}, 2, 1, 28},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case starts from a reset and then reapplies SetUp's fields, so the previous case's
        // table and hand cannot leak into this one.
        ReiniciaEstado();
        SetUp();
        CaracterJugador[4] = static_cast<int16_t>(c.caracter);
        Mano(c.mano);
        // Each listed card is marked as laid by seat 1, which is what makes the cards next to it
        // playable.
        for (auto [p, n] : c.mesa) JugadorDeCarta[p][n] = 1;
        DecideJugadaCinquillo();
        EXPECT_EQ(Clave(c.slot), c.clave);
    }
}

TEST_F(Cinquillo, LegalCardsPassesAndTheChoice) {
    // Nothing playable: the seat passes and the list is all zeros.
    Mano({{O, 4}, {C, 7}});
    DecideJugadaCinquillo();
    EXPECT_EQ(NumJugadasPosibles, 0);
    EXPECT_EQ(PosCartaElegida, 0);
    EXPECT_EQ(JugadasPosibles[1][2], 0);

    // The Sota follows the 7, the 4 follows the five; the Caballo is not yet playable.
    JugadorDeCarta[C][7] = 2;
    JugadorDeCarta[O][5] = 3;
    Mano({{C, 10}, {O, 4}, {C, 11}, {E, 5}});
    DecideJugadaCinquillo();
    EXPECT_EQ(NumJugadasPosibles, 3);
    // Entries come out ordered by key, best first, so each key is at least the next one.
    for (int i = 2; i <= 3; ++i) EXPECT_GE(JugadasPosibles[i - 1][1], JugadasPosibles[i][1]);

    // Level 50: a low draw keeps the best entry, a high one picks by chance.
    NivelJuego[4] = 50;
    // With three entries, a draw of 0.3 keeps entry 1 and a draw of 0.7 picks entry 3.
    AzarTurno = 0.3;
    DecideJugadaCinquillo();
    EXPECT_EQ(PosCartaElegida, JugadasPosibles[1][2]);
    AzarTurno = 0.7;
    DecideJugadaCinquillo();
    EXPECT_EQ(PosCartaElegida, JugadasPosibles[3][2]);
    // The tutor always takes the best entry and leaves the level alone.
    ModoTutor = true;
    DecideJugadaCinquillo();
    EXPECT_EQ(PosCartaElegida, JugadasPosibles[1][2]);
    EXPECT_EQ(NivelJuego[4], 50);
}

TEST_F(Cinquillo, NegativePointsPerCard) {
    // Indexed by card number; 8 and 9 are out of play and are not checked.
    const int esperados[13] = {0, 2, 3, 4, 5, 6, 5, 4, 0, 0, 3, 2, 1};
    for (int n : {1, 2, 3, 4, 5, 6, 7, 10, 11, 12}) EXPECT_EQ(PuntosNegativosCinquillo(n), esperados[n]) << n;
}

}  // namespace
