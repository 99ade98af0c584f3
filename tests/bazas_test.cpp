// The rules of a trick and the end-of-hand search of Brisca and Tute.

#include <gtest/gtest.h>

#include "model/estado_aplicacion.h"
#include "games/trick/brisca.h"
#include "games/trick/busqueda.h"
#include "games/trick/estado_bazas.h"
#include "games/trick/reglas.h"
#include "harness/falsos.h"
#include "model/estado_mesa.h"

namespace {

using namespace vdr;

constexpr int kOros = 1, kCopas = 2, kEspadas = 3, kBastos = 4;

// The order and points of the Spanish trick games.
void ValoresBazas() {
    const int orden[13] = {0, 10, 1, 9, 2, 3, 4, 5, 0, 0, 6, 7, 8};
    const int valor[13] = {0, 11, 0, 10, 0, 0, 0, 0, 0, 0, 2, 3, 4};
    for (int n = 1; n <= 12; ++n) {
        OrdenCarta[n] = static_cast<int16_t>(orden[n]);
        ValorCarta[n] = Puntos(valor[n]);
    }
}

void Mano(int seat, std::initializer_list<std::pair<int, int>> cartas) {
    int slot = 0;
    for (auto [p, n] : cartas) {
        ++slot;
        Cartas[seat][1][slot][AtrPalo] = static_cast<int16_t>(p);
        Cartas[seat][1][slot][AtrNumero] = static_cast<int16_t>(n);
    }
    NumCartas[seat][1] = static_cast<int16_t>(slot);
}

class Bazas : public ::testing::Test {
protected:
    void SetUp() override {
        ValoresBazas();
        EstadoJugador = {0, 1, 1, 1, 1};
        NumJugadores = 4;
    }
    prueba::EntornoPruebas entorno;
};

TEST_F(Bazas, TheTrickGoesToTheBestTrumpOrTheBestOfTheSuitLed) {
    struct Caso {
        const char* nombre;
        int triunfo, salida;
        std::array<std::pair<int, int>, 4> mesa;
        int ganador, puntos;
    };
    const Caso casos[] = {
        {"trump led", kEspadas, kEspadas, {{{kEspadas, 2}, {kEspadas, 12}, {kOros, 1}, {kEspadas, 3}}}, 4, 25},
        {"nobody follows", kBastos, kOros, {{{kOros, 4}, {kCopas, 1}, {kEspadas, 3}, {kCopas, 12}}}, 1, 25},
        {"trump beats the suit", kBastos, kOros, {{{kOros, 1}, {kOros, 3}, {kBastos, 2}, {kOros, 12}}}, 3, 25},
        {"low cards are worth nothing", kBastos, kCopas, {{{kCopas, 2}, {kCopas, 5}, {kOros, 7}, {kCopas, 4}}}, 2, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        PaloQuePinta = static_cast<int16_t>(c.triunfo);
        PaloSalida = static_cast<int16_t>(c.salida);
        for (int k = 1; k <= 4; ++k) {
            CartaEnMesa[k][1] = static_cast<int16_t>(c.mesa[k - 1].first);
            CartaEnMesa[k][2] = static_cast<int16_t>(c.mesa[k - 1].second);
        }
        HallaGanadorBaza();
        EXPECT_EQ(GanadorUltimaBaza, c.ganador);
        EXPECT_EQ(TantosGanados, c.puntos);
    }
    PaloQuePinta = kEspadas;
    PaloSalida = kEspadas;
    EXPECT_EQ(FuerzaCarta(kEspadas, 1), 30);
    EXPECT_EQ(FuerzaCarta(kOros, 1), 10);
}

TEST_F(Bazas, VoidsAreNotedOnlyUnderTheDuties) {
    PaloSalida = kOros;
    PaloQuePinta = kBastos;
    JugadorSalida = 1;
    AnotaFallos(2, kCopas);
    EXPECT_FALSE(PaloFalla[2][kOros]);
    HayObligacion = true;
    AnotaFallos(2, kBastos);
    EXPECT_TRUE(PaloFalla[2][kOros]);
    EXPECT_FALSE(PaloFalla[2][kBastos]);
    AnotaFallos(3, kCopas);
    EXPECT_TRUE(PaloFalla[3][kOros]);
    EXPECT_TRUE(PaloFalla[3][kBastos]);
    Mano(4, {{kOros, 1}, {kCopas, 3}, {kOros, 7}});
    EXPECT_EQ(CuentaCartasPalo(4, kOros), 2);
}

TEST_F(Bazas, SearchOfTheCurrentTrickWhileTheStockLasts) {
    // Two players, trumps Espadas, cards in the stock; Tute's duties bind the follower.
    EstadoJugador = {0, 1, 2, 1, 2};
    NumJugadores = 2;
    JuegoActual = kTute;
    PaloQuePinta = kEspadas;
    CartasEnMazo = 20;
    JugadorSalida = 1;
    Mano(1, {{kOros, 1}, {kCopas, 4}, {kBastos, 12}});
    Mano(3, {{kOros, 3}, {kEspadas, 2}, {kCopas, 10}});
    CalculaFinalBazas();
    std::map<std::array<int, 2>, std::pair<int, int>> escritas;
    for (int a = 0; a < 13; ++a)
        for (int b = 0; b < 13; ++b) {
            if (TablaBusqueda1[a][b][0][0] || TablaBusqueda2[a][b][0][0]) {
                escritas[{a, b}] = {TablaBusqueda1[a][b][0][0], TablaBusqueda2[a][b][0][0]};
            }
        }
    const std::map<std::array<int, 2>, std::pair<int, int>> esperadas = {
        {{1, 0}, {1, 21}}, {{2, 3}, {1, 2}}, {{3, 2}, {1, 4}}};
    EXPECT_EQ(escritas, esperadas);

    // The leader lists only the As: a single card gives no choice.
    JugadorActual = 1;
    JugadasVuelta = 1;
    NivelJuego[1] = 100;
    PosCartaBusqueda = 0;
    EligeCartaPorBusqueda();
    EXPECT_EQ(PosCartaBusqueda, 0);

    // The follower after the Cuatro de Copas: only the Sota was ever played there.
    JugadorActual = 3;
    JugadasVuelta = 2;
    PosCartaJugada[1] = 2;
    NivelJuego[3] = 100;
    EligeCartaPorBusqueda();
    EXPECT_EQ(PosCartaBusqueda, 0);

    // Brisca has no duties: leading the As, the follower may answer with any card. The
    // leader tops the Tres (21) and the Sota (13) endings; the Dos de Espadas trumps it.
    JuegoActual = kBrisca;
    CalculaFinalBazas();
    EXPECT_EQ(TablaBusqueda1[1][0][0][0], 2);
    EXPECT_EQ(TablaBusqueda2[1][0][0][0], 21 + 13);
    EXPECT_EQ(TablaBusqueda1[1][2][0][0], 1);
    EXPECT_EQ(TablaBusqueda2[1][2][0][0], 11);
}

TEST_F(Bazas, SearchOfTheWholeHandWhenTheStockIsEmpty) {
    EstadoJugador = {0, 1, 2, 1, 2};
    NumJugadores = 2;
    JuegoActual = kTute;
    PaloQuePinta = kEspadas;
    CartasEnMazo = 0;
    JugadorSalida = 1;
    Mano(1, {{kOros, 1}, {kEspadas, 4}});
    Mano(3, {{kOros, 3}, {kCopas, 12}});
    CalculaFinalBazas();
    // Tute. Leading the As: the Tres must follow (21 points), then the Cuatro of trumps
    // beats the Rey in the last trick (4 + 10). The leader takes everything: 35.
    EXPECT_EQ(TablaBusqueda1[1][0][0][0], 1);
    EXPECT_EQ(TablaBusqueda2[1][0][0][0], 35);
    EXPECT_EQ(TablaBusqueda2[1][1][0][0], 0);
    // Leading the trump Cuatro: the follower, with no trump, may play either card, and the
    // leader takes all 35 points in both endings.
    EXPECT_EQ(TablaBusqueda1[2][0][0][0], 2);
    EXPECT_EQ(TablaBusqueda2[2][1][0][0], 0);
    EXPECT_EQ(TablaBusqueda2[2][0][0][0], 2 * 35);
    // Nothing is left behind in the hands or the points.
    EXPECT_EQ(NumCartas[1][1], 2);
    EXPECT_EQ(Cartas[3][1][2][AtrNumero], 12);

    // Both cards win all their endings and all their points: the caller's preference
    // decides, and with level 100 the search proposes it.
    JugadasPosibles[1][2] = 1;
    JugadasPosibles[2][2] = 2;
    JugadorActual = 1;
    JugadasVuelta = 1;
    NivelJuego[1] = 100;
    PosCartaBusqueda = 0;
    EligeCartaPorBusqueda();
    EXPECT_EQ(PosCartaBusqueda, 1);
    // With level 0 the draw never lets it choose.
    NivelJuego[1] = 0;
    PosCartaBusqueda = 0;
    EligeCartaPorBusqueda();
    EXPECT_EQ(PosCartaBusqueda, 0);

    // Brisca pays nothing for the last trick, and the follower is free: leading the As,
    // either answer leaves the leader all 25 card points.
    JuegoActual = kBrisca;
    CalculaFinalBazas();
    EXPECT_EQ(TablaBusqueda1[1][0][0][0], 2);
    EXPECT_EQ(TablaBusqueda2[1][0][0][0], 2 * 25);
}

TEST_F(Bazas, InPairsTheSideIsCredited) {
    ModoJuego = 2;
    JuegoActual = kBrisca;
    PaloQuePinta = kBastos;
    CartasEnMazo = 10;
    JugadorSalida = 1;
    Mano(1, {{kOros, 4}, {kCopas, 5}});
    Mano(2, {{kCopas, 6}, {kCopas, 7}});
    Mano(3, {{kOros, 1}, {kCopas, 2}});
    Mano(4, {{kEspadas, 4}, {kEspadas, 5}});
    CalculaFinalBazas();
    // Leading the Cuatro de Oros, the partner's As takes the trick (11 points) whatever the
    // others play: all four endings credit the leader's side.
    int endings = 0, puntos = 0;
    for (int b = 1; b <= 2; ++b)
        for (int c = 1; c <= 2; ++c)
            for (int d = 1; d <= 2; ++d) {
                endings += TablaBusqueda1[1][b][c][d];
                puntos += TablaBusqueda2[1][b][c][d];
            }
    EXPECT_EQ(TablaBusqueda1[1][0][0][0], 4);
    EXPECT_EQ(TablaBusqueda2[1][0][0][0], 44);
    // Position 3 is the partner with the As: only the As is allowed to him (it beats).
    EXPECT_EQ(TablaBusqueda1[1][1][2][0] + TablaBusqueda1[1][2][2][0], 0);
    EXPECT_EQ(TablaBusqueda1[1][1][1][0], 2);
    EXPECT_EQ(endings, 0);  // the fourth seat's side never wins
    EXPECT_EQ(puntos, 0);
}

}  // namespace

namespace {

class DecisionBrisca : public Bazas {
protected:
    void SetUp() override {
        Bazas::SetUp();
        JuegoActual = kBrisca;
        EstadoJugador = {0, 1, 1, 1, 1};
        NumJugadores = 4;
        PaloQuePinta = kBastos;
        NumeroQuePinta = 5;
        CartasEnMazo = 20;
        for (int n = 1; n <= 12; ++n) NumeroEnJuego[n] = n != 8 && n != 9;
    }
    std::vector<int> Puntuaciones() {
        std::vector<int> r;
        for (int i = 1; i <= NumJugadasPosibles; ++i) r.push_back(JugadasPosibles[i][1]);
        return r;
    }
};

TEST_F(DecisionBrisca, ScoresFollowOrderPointsAndCharacter) {
    // One card per suit so the short-suit term is the same (+4) for all.
    JugadorActual = JugadorSalida = 1;
    JugadasVuelta = 1;
    for (int caracter : {1, 2, 3}) {
        CaracterJugador[1] = static_cast<int16_t>(caracter);
        Mano(1, {{kOros, 10}, {kCopas, 11}, {kEspadas, 12}});
        DecideJugadaBrisca();
        const std::vector<std::vector<int>> esperadas = {{7, 8, 10}, {8, 10, 12}, {9, 12, 14}};
        std::vector<int> sin = Puntuaciones();
        for (int& p : sin) p -= 4;
        EXPECT_EQ(sin, esperadas[caracter - 1]) << caracter;
        // The leader, with no search and level 100, leads the lowest score.
        NivelJuego[1] = 100;
        DecideJugadaBrisca();
        EXPECT_EQ(PosCartaElegida, 1);
    }
}

TEST_F(DecisionBrisca, TheExchangeableSevenCountsAsTheFaceUpAs) {
    NumeroQuePinta = 1;
    CaracterJugador[2] = 2;
    JugadorActual = 2;
    JugadorSalida = 1;
    JugadasVuelta = 2;
    CartaEnMesa[1][1] = kOros;
    CartaEnMesa[1][2] = 4;
    PaloSalida = kOros;
    Mano(2, {{kBastos, 7}, {kCopas, 2}});
    DecideJugadaBrisca();
    // 10 + 11 × 2 / 2 + 2 × 5 (a trump when following) + 2 × (3 − 1).
    EXPECT_EQ(JugadasPosibles[2][1], 10 + 11 + 10 + 4);
    EXPECT_EQ(JugadasPosibles[2][2], 1);
}

TEST_F(DecisionBrisca, TheTutorPlaysAtFullLevelAndGivesTheLevelBack) {
    JugadorActual = 4;
    JugadorSalida = 3;
    JugadasVuelta = 2;
    NumJugadores = 4;
    NivelJuego[4] = 10;
    CartaEnMesa[3][1] = kOros;
    CartaEnMesa[3][2] = 12;
    PaloSalida = kOros;
    Mano(4, {{kOros, 1}, {kCopas, 2}, {kEspadas, 6}});
    AzarTurno = 0.95;
    ModoTutor = true;
    DecideJugadaBrisca();
    const int consejo = PosCartaElegida;
    EXPECT_EQ(NivelJuego[4], 10);
    DecideJugadaBrisca();
    EXPECT_EQ(PosCartaElegida, consejo);
    ModoTutor = false;
}

TEST_F(DecisionBrisca, TheLastToPlayTakesPointsByCharacter) {
    // Individual, two players, last to play against a Sota (2 points).
    EstadoJugador = {0, 1, 2, 1, 2};
    NumJugadores = 2;
    JugadorSalida = 1;
    JugadorActual = 3;
    JugadasVuelta = 2;
    PaloSalida = kOros;
    CartaEnMesa[1][1] = kOros;
    CartaEnMesa[1][2] = 10;  // Sota: 2 points
    Mano(3, {{kOros, 11}, {kCopas, 4}, {kOros, 3}});
    CaracterJugador[3] = 2;
    NivelJuego[3] = 95;  // no random place, no look-ahead
    AzarTurno = 0.99;
    DecideJugadaBrisca();
    // Caballo (3 points): 2 < 3 + 0 + 1, not taken; the Tres is not taken either. The choice
    // is the highest winning place, the Tres, which is no trump, so it stands.
    EXPECT_EQ(Cartas[3][1][PosCartaElegida][AtrNumero], 3);
    CaracterJugador[3] = 3;
    DecideJugadaBrisca();
    // Carácter 3 takes with the cheapest winning card.
    EXPECT_EQ(Cartas[3][1][PosCartaElegida][AtrNumero], 11);
}

}  // namespace
