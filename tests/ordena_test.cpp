// Hand sorting: the key order of each game, Póker by its best combination, Chinchón by
// the meld evaluation, and the gaps and attributes that move with the cards.

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model/estado_aplicacion.h"
#include "games/mus/valores.h"
#include "games/poker/estado_poker.h"
#include "games/chinchon/estado_chinchon.h"
#include "juegos_prueba.h"
#include "senales_mesa.h"
#include "model/cartas.h"
#include "model/estado_mesa.h"
#include "model/ordena.h"
#include "games/poker/tablas_poker.h"

namespace {

using namespace vdr;
using Naipes = std::vector<std::pair<int, int>>;  // (palo, número); palo 0 an empty slot

class Ordena : public prueba::MesaSenales {
  protected:
    void SetUp() override {
        MaxCartasMano = 10;
        CartasPorPalo = 12;
        // Brisca and Tute strength: As, Tres, Rey, Caballo, Sota, 7 .. 2.
        const int16_t orden[] = {0, 10, 1, 9, 2, 3, 4, 5, 0, 0, 6, 7, 8, 0};
        for (int n = 0; n <= 13; ++n) OrdenCarta[n] = orden[n];
    }
    static void Pon(int jugador, const Naipes& naipes) {
        for (auto& c : Cartas[jugador][SerieActual]) std::fill(std::begin(c), std::end(c), 0);
        for (size_t k = 0; k < naipes.size(); ++k) {
            int16_t* c = Cartas[jugador][SerieActual][k + 1];
            c[AtrPalo] = static_cast<int16_t>(naipes[k].first);
            c[AtrNumero] = static_cast<int16_t>(naipes[k].second);
            // The other attributes tell each card apart after it moved.
            c[AtrVista] = static_cast<int16_t>(k + 1);
            c[AtrMarca] = static_cast<int16_t>(10 + k);
            c[AtrTapada] = static_cast<int16_t>(20 + k);
        }
        int n = 0;
        for (const auto& [palo, numero] : naipes) n += palo != 0;
        NumCartas[jugador][SerieActual] = static_cast<int16_t>(n);
    }
    static Naipes Lee(int jugador, int cuantas) {
        Naipes r;
        for (int k = 1; k <= cuantas; ++k) {
            const int16_t* c = Cartas[jugador][SerieActual][k];
            r.emplace_back(c[AtrPalo], c[AtrNumero]);
        }
        return r;
    }
};

TEST_F(Ordena, EachGameSortsByItsKey) {
    struct Caso {
        int16_t juego;
        int16_t tipoMus;
        Naipes mano;
        Naipes ordenada;
    };
    const std::vector<Caso> casos = {
        // Brisca and Tute: by suit, the strongest first.
        {kBrisca, 2, {{2, 10}, {1, 1}, {2, 3}}, {{1, 1}, {2, 3}, {2, 10}}},
        {kTute, 2, {{3, 2}, {3, 12}, {1, 7}, {3, 1}}, {{1, 7}, {3, 1}, {3, 12}, {3, 2}}},
        // Black Jack and Siete y media: by número, ties by suit.
        {kBlackJack, 2, {{3, 13}, {1, 2}, {2, 13}, {4, 2}}, {{1, 2}, {4, 2}, {2, 13}, {3, 13}}},
        {kSieteYMedia, 2, {{2, 12}, {1, 7}}, {{1, 7}, {2, 12}}},
        // Cinquillo and Pumba: by suit, número rising.
        {kCinquillo, 2, {{4, 5}, {1, 12}, {1, 3}}, {{1, 3}, {1, 12}, {4, 5}}},
        {kPumba, 2, {{2, 1}, {1, 11}}, {{1, 11}, {2, 1}}},
        // Mus a 8 Reyes: Rey, Tres, As, Dos; a 4 Reyes: by número from the Rey down.
        {kMus, 2, {{2, 12}, {1, 3}, {3, 2}, {4, 1}}, {{2, 12}, {1, 3}, {4, 1}, {3, 2}}},
        {kMus, 1, {{2, 12}, {1, 3}, {3, 2}, {4, 1}}, {{2, 12}, {1, 3}, {3, 2}, {4, 1}}},
        {kMus, 1, {{4, 1}, {3, 10}, {1, 11}, {2, 10}}, {{1, 11}, {2, 10}, {3, 10}, {4, 1}}},
    };
    for (const Caso& c : casos) {
        JuegoActual = c.juego;
        TipoMus = c.tipoMus;
        Pon(4, c.mano);
        OrdenaCartas(4);
        EXPECT_EQ(Lee(4, static_cast<int>(c.mano.size())), c.ordenada) << "juego " << c.juego;
    }
    EXPECT_EQ(entorno.vista.Eventos("jugador").size(), casos.size());
}

TEST_F(Ordena, KeysAreFixedWidthDigits) {
    JuegoActual = kBrisca;
    Pon(2, {{1, 1}, {2, 3}, {2, 10}});
    EXPECT_EQ(ClaveOrden(2, 1), "100");
    EXPECT_EQ(ClaveOrden(2, 2), "201");
    EXPECT_EQ(ClaveOrden(2, 3), "204");
    EXPECT_EQ(ClaveOrden(2, 4), "");
    JuegoActual = kBlackJack;
    EXPECT_EQ(ClaveOrden(2, 3), "102");
    JuegoActual = kMus;
    TipoMus = 2;
    EXPECT_EQ(ClaveOrden(2, 2), "022");
}

TEST_F(Ordena, GapsCloseAndAttributesTravelWithTheCard) {
    JuegoActual = kCinquillo;
    SerieActual = 2;
    Pon(1, {{3, 4}, {0, 0}, {1, 9}, {0, 0}, {2, 2}});
    OrdenaCartas(1);
    EXPECT_EQ(Lee(1, 5), (Naipes{{1, 9}, {2, 2}, {3, 4}, {0, 0}, {0, 0}}));
    // The 9 de Oros came from slot 3: its face code 3, mark 12, cover 22 came with it.
    EXPECT_EQ(Cartas[1][2][1][AtrVista], 3);
    EXPECT_EQ(Cartas[1][2][1][AtrMarca], 12);
    EXPECT_EQ(Cartas[1][2][1][AtrTapada], 22);
    EXPECT_EQ(entorno.vista.Eventos("jugador"), std::vector<std::string>{"jugador 1"});

    // One card: unchanged, still redrawn.
    Pon(3, {{4, 4}});
    OrdenaCartas(3);
    EXPECT_EQ(Lee(3, 1), (Naipes{{4, 4}}));
    EXPECT_EQ(entorno.vista.Eventos("jugador").size(), 2u);
}

TEST_F(Ordena, PokerGathersItsBestCombinationFirst) {
    JuegoActual = kPoker;
    MaxCartasMano = 5;
    struct Caso {
        Naipes mano;
        std::vector<int> numeros;  // the números in the order expected
    };
    const std::vector<Caso> casos = {
        // Full: the three Reyes, then the two Cincos.
        {{{1, 5}, {2, 13}, {3, 5}, {1, 13}, {4, 13}}, {13, 13, 13, 5, 5}},
        // Pareja of Sietes, then the other números one by one as classified.
        {{{1, 2}, {2, 7}, {3, 11}, {4, 7}, {1, 4}}, {7, 7, 11, 4, 2}},
        // Póker of Doses: the four first, the Reina behind.
        {{{1, 12}, {2, 2}, {3, 2}, {4, 2}, {1, 2}}, {2, 2, 2, 2, 12}},
    };
    for (const Caso& c : casos) {
        Pon(4, c.mano);
        OrdenaCartas(4);
        std::vector<int> numeros;
        for (const auto& [palo, numero] : Lee(4, 5)) numeros.push_back(numero);
        EXPECT_EQ(numeros, c.numeros);
    }
    // No combination: one card per número in the classification's order.
    Pon(4, {{1, 3}, {2, 9}, {3, 12}, {4, 5}, {1, 7}});
    OrdenaCartas(4);
    const int16_t* campos = ClasificacionJugadas[4][MejorJugada[4]];
    ASSERT_NE(MejorJugada[4], JugPareja);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(Cartas[4][1][k][AtrNumero], campos[k]) << k;
}

TEST_F(Ordena, ChinchonFollowsTheMeldEvaluationWithTheJokerInItsPlace) {
    JuegoActual = kChinchon;
    // The As de Oros stands for the 4 de Copas in a run 3-4-5 de Copas.
    Pon(2, {{4, 12}, {2, 5}, {1, 1}, {2, 3}, {3, 7}});
    RegistroJuego chinchon = prueba::CopiaDe(kChinchon);
    chinchon.EvaluaConComodin = [](int jugador, int n) {
        EXPECT_EQ(jugador, 2);
        EXPECT_EQ(n, 5);
        EXPECT_EQ(ManoChinchon[3].Palo, 1);
        ComodinVale = CodigoCarta(2, 4);
        const int16_t codigos[] = {0,
                                   CodigoCarta(2, 3),
                                   ComodinVale,
                                   CodigoCarta(2, 5),
                                   CodigoCarta(3, 7),
                                   CodigoCarta(4, 12)};
        for (int p = 1; p <= 5; ++p) CartasEnJugada[p] = codigos[p];
        CartasEnEscaleras = 3;
    };
    prueba::JuegosSustituidos sustituto{chinchon};
    OrdenaCartas(2);
    EXPECT_EQ(Lee(2, 5), (Naipes{{2, 3}, {1, 1}, {2, 5}, {3, 7}, {4, 12}}));
}

}  // namespace
