// Tute: cantes, the Tute, the legal list under the duties of play and the computer player.

#include <algorithm>

#include <gtest/gtest.h>

#include "model/estado_aplicacion.h"
#include "games/trick/estado_bazas.h"
#include "games/trick/tute.h"
#include "harness/falsos.h"
#include "model/estado_mesa.h"

namespace {

using namespace vdr;

constexpr int O = 1, C = 2, E = 3, B = 4;

void Mano(int seat, std::initializer_list<std::pair<int, int>> cartas) {
    int slot = 0;
    for (auto [p, n] : cartas) {
        ++slot;
        Cartas[seat][1][slot][AtrPalo] = static_cast<int16_t>(p);
        Cartas[seat][1][slot][AtrNumero] = static_cast<int16_t>(n);
    }
    NumCartas[seat][1] = static_cast<int16_t>(slot);
}

std::vector<std::pair<int, int>> Listadas(int seat) {
    std::vector<std::pair<int, int>> r;
    for (int i = 1; i <= NumJugadasPosibles; ++i) {
        const int slot = JugadasPosibles[i][2];
        r.push_back({Cartas[seat][1][slot][AtrPalo], Cartas[seat][1][slot][AtrNumero]});
    }
    std::sort(r.begin(), r.end());
    return r;
}

class Tute : public ::testing::Test {
protected:
    void SetUp() override {
        const int orden[13] = {0, 10, 1, 9, 2, 3, 4, 5, 0, 0, 6, 7, 8};
        const int valor[13] = {0, 11, 0, 10, 0, 0, 0, 0, 0, 0, 2, 3, 4};
        for (int n = 1; n <= 12; ++n) {
            OrdenCarta[n] = static_cast<int16_t>(orden[n]);
            ValorCarta[n] = Puntos(valor[n]);
            NumeroEnJuego[n] = n != 8 && n != 9;
        }
        JuegoActual = kTute;
        EstadoJugador = {0, 1, 2, 1, 2};
        NumJugadores = 2;
        CartasPorJugador = 6;
        MaxCartasMano = 6;
        PaloQuePinta = O;
        NumeroQuePinta = 5;
        CartasEnMazo = 20;
        for (int s = 1; s <= 4; ++s) NivelJuego[s] = 100;
    }
    prueba::EntornoPruebas entorno;
};

TEST_F(Tute, TuteAndCantesOfAHand) {
    Mano(1, {{O, 11}, {O, 12}, {C, 11}, {C, 12}, {E, 11}, {E, 12}, {B, 11}, {B, 12}});
    MaxCartasMano = 10;
    DetectaTuteYCantes(1);
    EXPECT_EQ(FiguraTute, 12);  // kings and horses: a Tute of kings
    Mano(1, {{O, 11}, {O, 12}, {C, 11}, {C, 12}, {C, 3}, {E, 1}});
    MaxCartasMano = 6;
    DetectaTuteYCantes(1);
    EXPECT_EQ(FiguraTute, 0);
    EXPECT_TRUE(HayCante);
    EXPECT_EQ(PaloACantar(1), O);  // equal counts: the trump suit, for 40
    CantadoPor[O] = 3;
    DetectaTuteYCantes(1);
    EXPECT_FALSE(CantePosible[O]);
    EXPECT_EQ(PaloACantar(1), C);
    // Two plain pairs: the shorter suit is sung.
    PaloQuePinta = B;
    CantadoPor[O] = 0;
    Mano(1, {{O, 11}, {O, 12}, {O, 4}, {C, 11}, {C, 12}, {E, 1}});
    DetectaTuteYCantes(1);
    EXPECT_EQ(PaloACantar(1), C);
}

TEST_F(Tute, WorkedScoresOfAHorseAndAKing) {
    NivelJuego[1] = 50;
    CaracterJugador[1] = 2;
    JugadorActual = JugadorSalida = 1;
    JugadasVuelta = 1;
    Mano(1, {{C, 11}, {C, 12}, {E, 4}, {E, 5}, {B, 6}, {O, 2}});
    DecideJugadaTute();
    ASSERT_EQ(NumJugadasPosibles, 6);
    std::map<int, int> claves;
    for (int i = 1; i <= 6; ++i) claves[JugadasPosibles[i][2]] = JugadasPosibles[i][1];
    EXPECT_EQ(claves[2], 561);
    EXPECT_EQ(claves[1], 559);
    for (int i = 2; i <= 6; ++i) EXPECT_LE(JugadasPosibles[i - 1][1], JugadasPosibles[i][1]);
}

TEST_F(Tute, TheDutiesOfPlayDecideTheLegalList) {
    HayObligacion = true;
    JugadorSalida = 1;
    JugadorActual = 3;
    JugadasVuelta = 2;
    PaloSalida = C;
    CartaEnMesa[1][1] = C;
    CartaEnMesa[1][2] = 10;  // Sota de Copas
    struct Caso {
        const char* nombre;
        std::initializer_list<std::pair<int, int>> mano;
        bool contrafallar;
        std::vector<std::pair<int, int>> listadas;
    };
    const Caso casos[] = {
        {"must beat", {{C, 11}, {C, 4}, {C, 1}, {O, 1}}, false, {{C, 1}, {C, 11}}},
        {"must follow", {{C, 4}, {C, 5}, {O, 1}, {E, 1}}, false, {{C, 4}, {C, 5}}},
        {"must trump", {{O, 4}, {O, 1}, {E, 1}}, false, {{O, 1}, {O, 4}}},
        {"anything", {{E, 4}, {B, 1}}, false, {{E, 4}, {B, 1}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        PermitirContrafallar = c.contrafallar;
        Mano(3, c.mano);
        DecideJugadaTute();
        EXPECT_EQ(Listadas(3), c.listadas);
        const int slot = PosCartaElegida;
        const bool listada = std::any_of(&JugadasPosibles[1], &JugadasPosibles[NumJugadasPosibles + 1],
                                         [&](const int16_t* f) { return f[2] == slot; });
        EXPECT_TRUE(listada);
    }
    // Void in Copas behind a trump the hand cannot beat: with "contrafallar" allowed any
    // card may go, without it a trump must still be played.
    CartaEnMesa[2][1] = O;
    CartaEnMesa[2][2] = 1;  // a trump As already on the table
    Mano(3, {{O, 4}, {E, 5}});
    PermitirContrafallar = true;
    DecideJugadaTute();
    EXPECT_EQ(NumJugadasPosibles, 2);
    PermitirContrafallar = false;
    DecideJugadaTute();
    EXPECT_EQ(Listadas(3), (std::vector<std::pair<int, int>>{{O, 4}}));
}

TEST_F(Tute, AFourKingsHandKeepsItsKingsAndTheChoiceStaysListed) {
    // Three players, a follower before the last, with a Tute of kings and duties in force.
    EstadoJugador = {0, 1, 1, 1, 2};
    NumJugadores = 3;
    CartasPorJugador = 12;
    MaxCartasMano = 12;
    HayObligacion = true;
    JugadorSalida = 1;
    JugadorActual = 2;
    JugadasVuelta = 2;
    PaloSalida = C;
    CartaEnMesa[1][1] = C;
    CartaEnMesa[1][2] = 10;
    Mano(2, {{O, 12}, {C, 12}, {E, 12}, {B, 12}, {C, 11}, {E, 4}, {E, 5}});
    DecideJugadaTute();
    EXPECT_EQ(FiguraTute, 12);
    EXPECT_EQ(Listadas(2), (std::vector<std::pair<int, int>>{{C, 11}, {C, 12}}));
    // The rule that skips the four kings points past this short list: the choice is still
    // one of the listed cards.
    EXPECT_TRUE(PosCartaElegida == JugadasPosibles[1][2] || PosCartaElegida == JugadasPosibles[2][2]);

    // Without duties every king scores 1500 more and takes the top places.
    HayObligacion = false;
    JugadorSalida = 2;
    JugadasVuelta = 1;
    DecideJugadaTute();
    for (int i = 4; i <= 7; ++i) {
        EXPECT_EQ(Cartas[2][1][JugadasPosibles[i][2]][AtrNumero], 12) << i;
        EXPECT_GT(JugadasPosibles[i][1], 1500);
    }
}

TEST_F(Tute, NegatedScoresSortBeforeEveryOther) {
    // Two players, duties in force, the leader's rival can sing Copas: the Copas cards of
    // the leader are negated and go first, whatever their size.
    HayObligacion = true;
    CartasEnMazo = 0;
    JugadorSalida = JugadorActual = 1;
    JugadasVuelta = 1;
    Mano(1, {{C, 1}, {C, 3}, {E, 4}, {B, 5}});
    Mano(3, {{C, 11}, {C, 12}, {E, 1}, {B, 1}});
    DecideJugadaTute();
    EXPECT_LT(JugadasPosibles[1][1], 500);  // a negated score
    EXPECT_EQ(Cartas[1][1][JugadasPosibles[1][2]][AtrPalo], C);
    EXPECT_EQ(Cartas[1][1][JugadasPosibles[2][2]][AtrPalo], C);
    for (int i = 2; i <= NumJugadasPosibles; ++i)
        EXPECT_LE(JugadasPosibles[i - 1][1], JugadasPosibles[i][1]);
}

}  // namespace
