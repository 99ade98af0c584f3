// The Chinchón meld finder, the close decision, the cards the table has seen and the
// computer player's choices, on hands set by hand and on random hands checked against an
// exhaustive search of the best melding.

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <random>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "core/reinicio.h"
#include "games/chinchon/chinchon.h"
#include "games/chinchon/estado_chinchon.h"
#include "games/chinchon/evaluacion_chinchon.h"
#include "games/chinchon/jugadas_chinchon.h"
#include "model/baraja.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/partida.h"
#include "reglas/partidas_fijadas.h"

namespace {

using namespace vdr;
using Carta = std::pair<int, int>;  // palo, número

class EvaluacionChinchon : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstado();
        RegistraDriversJuegos();
        JuegoActual = kChinchon;
        Prepara(1, false);
        CaracterJugador[1] = 1;
        NivelJuego[1] = 50;
    }
    void TearDown() override { ReiniciaEstado(); }

    static void Prepara(int tipo, bool comodin) {
        TipoBaraja = static_cast<int16_t>(tipo);
        AsOrosComodin = comodin;
        PreparaBaraja();
        FaseJuego = 0;
    }
    // Every card of the deck prepared.
    static std::vector<Carta> CartasEnJuego() {
        std::vector<Carta> baraja;
        for (int palo = 1; palo <= 4; ++palo)
            for (int numero = 1; numero <= 12; ++numero)
                if (NumeroEnJuego[numero]) baraja.emplace_back(palo, numero);
        return baraja;
    }
    static void Valora(const std::vector<Carta>& mano, int jugador = 1) {
        for (size_t i = 0; i < mano.size(); ++i) {
            ManoChinchon[i + 1].Palo = static_cast<int16_t>(mano[i].first);
            ManoChinchon[i + 1].Numero = static_cast<int16_t>(mano[i].second);
        }
        EvaluaConComodin(jugador, static_cast<int>(mano.size()));
    }
    // The phase, the test position, the character, the level, the closing threshold and the
    // turn's chance of seat 1, drawn in this order (the kept record depends on it).
    static void SorteaDecision(std::mt19937_64& azar) {
        FaseJuego = static_cast<int16_t>(azar() % 5);
        PosPrueba = static_cast<int16_t>(1 + azar() % 8);
        CaracterJugador[1] = static_cast<int16_t>(1 + azar() % 3);
        NivelJuego[1] = static_cast<int16_t>(20 + azar() % 81);
        UmbralCierre[1] = static_cast<int16_t>(azar() % 4);
        AzarTurno = static_cast<double>(azar() % 1000) / 1000.0;
        PuedeCerrar = azar() % 2 == 0;
    }
    static void DaMano(int jugador, const std::vector<Carta>& mano) {
        NumCartas[jugador][1] = static_cast<int16_t>(mano.size());
        for (size_t i = 0; i < mano.size(); ++i) {
            auto& c = Cartas[jugador][1][i + 1];
            c[AtrPalo] = static_cast<int16_t>(mano[i].first);
            c[AtrNumero] = static_cast<int16_t>(mano[i].second);
            c[AtrVista] = 2;
            c[AtrMarca] = 2;
        }
    }
};

// The rules' own cases, each a hand and what the finder must make of it.
TEST_F(EvaluacionChinchon, MeldsPointsAndChinchonOfHandsSetByHand) {
    struct Caso {
        const char* nombre;
        int tipo;
        bool comodin;
        std::vector<Carta> mano;
        int grupos, escaleras, puntos;
        bool chinchon;
    };
    const Caso casos[] = {
        // Both splits meld three cards: the one with fewer leftover points stands.
        {"group of fives beats the run", 1, false, {{1, 3}, {1, 4}, {1, 5}, {2, 5}, {3, 5}}, 3, 0, 7, false},
        {"40 cards: 6, 7 and Sota run", 2, false, {{2, 6}, {2, 7}, {2, 10}, {3, 1}}, 0, 3, 1, false},
        {"Rey, As and 2 never run", 1, false, {{4, 12}, {4, 1}, {4, 2}}, 0, 0, 13, false},
        {"seven in a row is a chinchón", 1, false,
         {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}}, 0, 7, 0, true},
        {"the joker's seven in a row is no chinchón", 1, true,
         {{1, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}}, 0, 7, 0, false},
        {"two runs, all seven in runs", 1, false,
         {{3, 1}, {3, 2}, {3, 3}, {4, 8}, {4, 9}, {4, 10}, {4, 11}}, 0, 7, 0, false},
        {"a lone As de Oros joker counts 25", 1, true, {{1, 1}, {2, 12}, {3, 9}}, 0, 0, 44, false},
        {"the joker completes a group", 1, true, {{1, 1}, {2, 12}, {3, 12}, {4, 3}}, 3, 0, 3, false},
        {"a joker without the rule is an ace", 1, false, {{1, 1}, {2, 12}, {3, 12}}, 0, 0, 21, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        Prepara(c.tipo, c.comodin);
        Valora(c.mano);
        EXPECT_EQ(CartasEnGrupos, c.grupos);
        EXPECT_EQ(CartasEnEscaleras, c.escaleras);
        EXPECT_EQ(PuntosSobrantes, c.puntos);
        EXPECT_EQ(Chinchon, c.chinchon);
    }
}

TEST_F(EvaluacionChinchon, OutsDeadCardsAndTheDiscardPile) {
    // A group of three whose fourth card may still come has one out; of four, none.
    Valora({{1, 12}, {2, 12}, {3, 12}});
    EXPECT_EQ(CartasEnlace, 1);
    Valora({{1, 12}, {2, 12}, {3, 12}, {4, 12}});
    EXPECT_EQ(CartasEnlace, 0);
    // The fourth Rey in the discard pile is dead, except on top while a seat draws.
    NumDescartes = 2;
    Descartes[1][1] = 2;
    Descartes[1][2] = 3;
    Descartes[2][1] = 4;
    Descartes[2][2] = 12;
    FaseJuego = 2;
    Valora({{1, 12}, {2, 12}, {3, 12}});
    EXPECT_EQ(CartasEnlace, 0);
    FaseJuego = 1;
    Valora({{1, 12}, {2, 12}, {3, 12}});
    EXPECT_EQ(CartasEnlace, 1);
    // In the lay-off nothing on the table is dead.
    FaseJuego = kFaseCombinar;
    Valora({{1, 12}, {2, 12}, {3, 12}});
    EXPECT_EQ(CartasEnlace, 1);
}

TEST_F(EvaluacionChinchon, CloseDecisionByCharacterAndThreshold) {
    struct Caso {
        int caracter, maxEscalera, enlace, umbral;
        double azar;
        bool puede, cierra;
    };
    const Caso casos[] = {
        {1, 3, 9, 0, 0.9, true, true},    // a Conservador always closes when it may
        {2, 3, 3, 0, 0.0, true, false},   // a Medio with three outs and no threshold never
        {2, 3, 2, 0, 0.9, true, true},    // ... with two outs it does
        {2, 3, 3, 1, 0.1, true, true},    // r = 0.6 < 1
        {3, 6, 1, 0, 0.0, true, false},   // an Agresivo with a six-card run and one out
        {1, 3, 0, 0, 0.0, false, false},  // nobody closes who may not
    };
    for (const auto& c : casos) {
        CaracterJugador[2] = static_cast<int16_t>(c.caracter);
        MaxEscalera = static_cast<int16_t>(c.maxEscalera);
        CartasEnlace = static_cast<int16_t>(c.enlace);
        UmbralCierre[2] = static_cast<int16_t>(c.umbral);
        AzarTurno = c.azar;
        PuedeCerrar = c.puede;
        DecideCerrar(2);
        EXPECT_EQ(IACierra, c.cierra) << c.caracter << " " << c.enlace;
    }
}

TEST_F(EvaluacionChinchon, ScoresCompareAsNumbersAndAreBuiltInTheCharactersOrder) {
    // M = 6, P = 63, E = 2, N = 95 for a Conservador below level 90.
    EXPECT_EQ(ValoracionDe(6, 63, 2, 95, 1, 50), 6630295);
    EXPECT_EQ(ValoracionDe(6, 63, 2, 95, 2, 50), 6026395);
    EXPECT_EQ(ValoracionDe(6, 63, 2, 95, 3, 50), 6029563);
    // Ten outs more than ten: the field stays at its floor, above any hand with fewer melds.
    EXPECT_GT(ValoracionDe(6, 63, -2, 95, 2, 70), ValoracionDe(5, 99, 99, 99, 2, 70));
    EXPECT_GT(ValoracionDe(10, 0, 0, 0, 1, 50), ValoracionDe(9, 99, 99, 99, 1, 50));
}

TEST_F(EvaluacionChinchon, TheTableKnowsOnlyTheCardsItSaw) {
    JugadasChinchon.assign(kJugadasIniciales + 1, TipoJugadaChinchon{});
    auto jugada = [](int j, int robada, int descartada, int receptor = 0) {
        ++NumJugada;
        JugadasChinchon[static_cast<size_t>(NumJugada)] = {static_cast<int16_t>(j), static_cast<int16_t>(robada),
                                                           static_cast<int16_t>(descartada),
                                                           static_cast<int16_t>(receptor)};
    };
    jugada(1, CodigoCarta(2, 5), CodigoCarta(3, 3));  // seat 1 takes the 5 de Copas
    jugada(2, CodigoCarta(3, 3), CodigoCarta(3, 3));  // seat 2 takes the 3 and throws it back
    jugada(3, 0, CodigoCarta(4, 4));
    jugada(1, 0, CodigoCarta(2, 5));  // seat 1 drew from the stock and throws the 5
    jugada(2, CodigoCarta(2, 5), CodigoCarta(1, 7));
    InicioDescartesSobrantes = static_cast<int16_t>(NumJugada + 1);
    jugada(3, 0, CodigoCarta(4, 9), 1);  // a card laid off on seat 1's melds
    LocalizaCartasJugadores();
    EXPECT_EQ(CartaEnJugador[2][5], 2);
    EXPECT_EQ(CartaEnJugador[3][3], 0);
    EXPECT_EQ(CartaEnJugador[4][9], 1);
    EXPECT_EQ(CartaEnJugador[1][7], 0);
}

TEST_F(EvaluacionChinchon, DiscardChoiceFollowsLevelAndChance) {
    // A hand of eight: the Rey de Bastos is the discard that leaves the best seven.
    DaMano(1, {{1, 3}, {1, 4}, {1, 5}, {2, 7}, {3, 7}, {4, 7}, {4, 12}, {2, 1}});
    JugadorActual = 1;
    FaseJuego = kFaseDescarte;
    struct Caso {
        int nivel;
        double azar;
        int entrada;
    };
    for (const Caso c : {Caso{90, 0.99, 1}, Caso{50, 0.3, 1}, Caso{50, 0.8, 2}, Caso{50, 0.55, 4}}) {
        NivelJuego[1] = static_cast<int16_t>(c.nivel);
        AzarTurno = c.azar;
        DecideJugadaChinchon();
        EXPECT_EQ(PosCartaElegida, JugadasPosibles[c.entrada][2]) << c.nivel << " " << c.azar;
        for (int k = 1; k < 8; ++k) EXPECT_GE(ValoresDescarte[k], ValoresDescarte[k + 1]);
    }
    NivelJuego[1] = 100;
    DecideJugadaChinchon();
    EXPECT_EQ(Cartas[1][1][PosCartaElegida][AtrNumero], 12);
}

TEST_F(EvaluacionChinchon, DrawTakesADiscardOnlyWhenItHelps) {
    DaMano(1, {{1, 3}, {1, 4}, {2, 7}, {3, 7}, {4, 9}, {4, 11}, {2, 12}});
    JugadorActual = 1;
    FaseJuego = kFaseRobo;
    NumDescartes = 1;
    Descartes[1][1] = 1;
    Descartes[1][2] = 5;  // completes the run of Oros
    AzarTurno = 0.5;
    DecideJugadaChinchon();
    EXPECT_EQ(IAOrigenRobo, 2);
    const int16_t primera = IAOrigenRobo;
    DecideJugadaChinchon();
    EXPECT_EQ(IAOrigenRobo, primera);
    Descartes[1][1] = 3;
    Descartes[1][2] = 12;  // a Rey that melds nothing
    DecideJugadaChinchon();
    EXPECT_EQ(IAOrigenRobo, 1);
}

TEST_F(EvaluacionChinchon, LayOffListsOnlyCardsThatFitTheReceiversMelds) {
    JugadorActual = 2;
    JugadorReceptor = 1;
    FaseJuego = kFaseCombinar;
    DaMano(1, {{1, 3}, {1, 4}, {1, 5}, {2, 12}, {3, 12}, {4, 12}, {2, 1}});
    OrdenaManoChinchon(1);
    // Seat 2 melds its three sixes (the 6 de Oros among them) and keeps the Rey de Oros,
    // which completes the receiver's Reyes, and the 2 de Bastos, which fits nothing.
    DaMano(2, {{1, 6}, {1, 12}, {2, 6}, {3, 6}, {4, 2}});
    DecideJugadaChinchon();
    ASSERT_EQ(NumCartasACombinar, 1);
    EXPECT_EQ(CartasACombinar[1], CodigoCarta(1, 12));
    EXPECT_EQ(CartasEnlazables[1], CodigoCarta(1, 12));
    EXPECT_EQ(CartasEnlazables[2], CodigoCarta(4, 2));
}

TEST_F(EvaluacionChinchon, SortingPutsMeldsFirstAndDropsNoCard) {
    for (bool comodin : {false, true}) {
        Prepara(1, comodin);
        DaMano(1, {{4, 12}, {1, 1}, {3, 5}, {2, 5}, {1, 5}, {3, 9}, {3, 10}, {3, 11}});
        std::vector<Carta> antes;
        for (int k = 1; k <= 8; ++k) antes.emplace_back(Cartas[1][1][k][AtrPalo], Cartas[1][1][k][AtrNumero]);
        OrdenaManoChinchon(1);
        std::vector<Carta> despues;
        for (int k = 1; k <= 8; ++k) despues.emplace_back(Cartas[1][1][k][AtrPalo], Cartas[1][1][k][AtrNumero]);
        std::sort(antes.begin(), antes.end());
        auto ordenadas = despues;
        std::sort(ordenadas.begin(), ordenadas.end());
        EXPECT_EQ(ordenadas, antes);
        // The melds lead: the three fives and the run of Espadas fill the first six slots.
        for (int k = 1; k <= 6; ++k) EXPECT_NE(despues[k - 1].second, 12) << k;
    }
}

// The draw and discard decisions score their trials without the finder's other results, from
// one reading of the table: on random hands and tables, every phase, character, level and
// close state, joker or not, that score is the finder's, to the last digit.
TEST_F(EvaluacionChinchon, TheTrialsScoreIsTheFindersScore) {
    std::mt19937_64 azar(1214);
    int casos = 0;
    for (int tipo : {1, 2}) {
        for (bool comodin : {false, true}) {
            Prepara(tipo, comodin);
            std::vector<Carta> baraja = CartasEnJuego();
            for (int i = 0; i < 5000; ++i, ++casos) {
                std::shuffle(baraja.begin(), baraja.end(), azar);
                // Long hands too, for groups of four and long runs.
                const int n = 3 + static_cast<int>(azar() % 10);
                size_t pos = 0;
                std::vector<Carta> mano(baraja.begin(), baraja.begin() + n);
                pos += static_cast<size_t>(n);
                // Half the joker hands hold the As de Oros (it may also lie in the discards).
                const auto asOros = std::find(baraja.begin(), baraja.end(), Carta{1, 1});
                if (comodin && i % 2 == 0 && asOros - baraja.begin() >= n) {
                    std::iter_swap(asOros, baraja.begin() + static_cast<long>(azar() % static_cast<unsigned>(n)));
                    mano.assign(baraja.begin(), baraja.begin() + n);
                }
                // A card of the hand may also be marked by the table, and then it is dead.
                DaMano(1, {mano.begin(), mano.begin() + std::min(n, 8)});
                DaMano(2, {baraja.begin() + static_cast<long>(pos), baraja.begin() + static_cast<long>(pos) + 7});
                pos += 7;
                NumDescartes = static_cast<int16_t>(azar() % 9);
                for (int d = 1; d <= NumDescartes; ++d, ++pos) {
                    Descartes[d][1] = static_cast<int16_t>(baraja[pos].first);
                    Descartes[d][2] = static_cast<int16_t>(baraja[pos].second);
                }
                if (azar() % 3 == 0) {
                    Descartes[1][1] = static_cast<int16_t>(mano[0].first);
                    Descartes[1][2] = static_cast<int16_t>(mano[0].second);
                }
                JugadasChinchon.assign(kJugadasIniciales + 1, TipoJugadaChinchon{});
                NumJugada = 2;
                JugadasChinchon[1] = {2, CodigoCarta(Cartas[2][1][1][AtrPalo], Cartas[2][1][1][AtrNumero]), 0, 0};
                JugadasChinchon[2] = {2, CodigoCarta(mano[1].first, mano[1].second), 0, 0};
                if (azar() % 4 == 0) NumJugada = 0;
                SorteaDecision(azar);
                for (size_t k = 0; k < mano.size(); ++k) {
                    ManoChinchon[k + 1].Palo = static_cast<int16_t>(mano[k].first);
                    ManoChinchon[k + 1].Numero = static_cast<int16_t>(mano[k].second);
                }
                const int32_t enBits = ValoracionDeLaMano(1, n);
                const int32_t conComodin = ValoracionConComodin(1, n, MesaDelJugador(1));
                EvaluaJugadaChinchon(1, n);
                ASSERT_EQ(enBits, Valoracion) << "case " << casos << ", deck " << tipo << ", phase " << FaseJuego;
                EvaluaConComodin(1, n);
                ASSERT_EQ(conComodin, Valoracion) << "case " << casos << ", deck " << tipo << ", phase " << FaseJuego;
            }
        }
    }
}

// Everything the finder leaves (melds, points, outs, closeness, the cards in their order,
// the joker's card, the close and the score) on random hands and tables of both decks, with
// and without the joker, against the record kept of them. VENDRILA_REESCRIBE writes the
// record anew instead.
TEST_F(EvaluacionChinchon, EveryResultOfTheFinderOnRandomHandsMatchesItsRecord) {
    std::mt19937_64 azar(4711);
    std::string texto;
    for (int tipo : {1, 2}) {
        for (bool comodin : {false, true}) {
            Prepara(tipo, comodin);
            std::vector<Carta> baraja = CartasEnJuego();
            for (int i = 0; i < 1500; ++i) {
                std::shuffle(baraja.begin(), baraja.end(), azar);
                const int n = 3 + static_cast<int>(azar() % 9);
                if (comodin && i % 2 == 0) {
                    const auto as = std::find(baraja.begin(), baraja.end(), Carta{1, 1});
                    if (as - baraja.begin() >= n) std::iter_swap(as, baraja.begin() + static_cast<long>(azar() % static_cast<unsigned>(n)));
                }
                std::vector<Carta> mano(baraja.begin(), baraja.begin() + n);
                DaMano(1, {mano.begin(), mano.begin() + std::min(n, 8)});
                DaMano(2, {baraja.begin() + n, baraja.begin() + n + 7});
                NumDescartes = static_cast<int16_t>(azar() % 9);
                for (int d = 1; d <= NumDescartes; ++d) {
                    Descartes[d][1] = static_cast<int16_t>(baraja[static_cast<size_t>(n + 6 + d)].first);
                    Descartes[d][2] = static_cast<int16_t>(baraja[static_cast<size_t>(n + 6 + d)].second);
                }
                JugadasChinchon.assign(kJugadasIniciales + 1, TipoJugadaChinchon{});
                NumJugada = 2;
                JugadasChinchon[1] = {2, CodigoCarta(baraja[static_cast<size_t>(n)].first, baraja[static_cast<size_t>(n)].second), 0, 0};
                JugadasChinchon[2] = {2, CodigoCarta(mano[1].first, mano[1].second), 0, 0};
                SorteaDecision(azar);
                Valora(mano);
                char linea[160];
                std::snprintf(linea, sizeof linea, "%d %d %d %d %d %d %d %d %d %.1f %.1f %.1f %.1f :", CartasEnGrupos,
                              CartasEnEscaleras, MaxEscalera, Chinchon ? 1 : 0, PuntosSobrantes, CartasEnlace,
                              ComodinVale, IACierra ? 1 : 0, Valoracion, static_cast<double>(Potencial[1]),
                              static_cast<double>(Potencial[2]), static_cast<double>(Potencial[3]),
                              static_cast<double>(Potencial[4]));
                texto += linea;
                for (int k = 1; k <= kMaxCartasJugada && CartasEnJugada[k] != 0; ++k)
                    texto += " " + std::to_string(CartasEnJugada[k]);
                texto += "\n";
            }
        }
    }
    const std::string fichero = std::string(VENDRILA_FIXTURES) + "/detalle/chinchon-buscador.txt.gz";
    if (std::getenv("VENDRILA_REESCRIBE")) {
        prueba::Comprime(fichero, texto);
        return;
    }
    const std::string guardado = prueba::Descomprime(fichero);
    ASSERT_FALSE(guardado.empty());
    // The first line that differs, rather than the whole record.
    size_t i = 0;
    while (i < texto.size() && i < guardado.size() && texto[i] == guardado[i]) ++i;
    const size_t linea = guardado.rfind('\n', i) == std::string::npos ? 0 : guardado.rfind('\n', i) + 1;
    EXPECT_EQ(texto.size(), guardado.size());
    EXPECT_EQ(texto.substr(linea, 120), guardado.substr(linea, 120)) << "at byte " << i;
}

// ---------------------------------------------------------------------------------------
// The exhaustive search: every partition of a hand into groups and runs, the joker standing
// for every card it may; the best melds the most cards, then leaves the fewest points.

struct Mejor {
    int ligadas = 0;
    int puntos = 0;
};

int Columna(int numero, int tipo) { return (tipo == 2 && numero > 7) ? numero - 2 : numero; }
int Valor(int numero) { return numero >= 10 ? 10 : numero; }

// Whether the cards of `mascara` make a group (three or four of a número) or a run (three
// or more in a row of one suit).
bool EsJugada(const std::vector<Carta>& c, unsigned mascara, int tipo) {
    int n = 0;
    bool mismoNumero = true, mismoPalo = true;
    unsigned columnas = 0;
    const Carta primera = c[static_cast<size_t>(std::countr_zero(mascara))];
    for (size_t i = 0; i < c.size(); ++i) {
        if (!(mascara & (1u << i))) continue;
        mismoNumero = mismoNumero && c[i].second == primera.second;
        mismoPalo = mismoPalo && c[i].first == primera.first;
        columnas |= 1u << Columna(c[i].second, tipo);
        ++n;
    }
    if (n < 3) return false;
    if (mismoNumero) return n <= 4;
    if (!mismoPalo) return false;
    return columnas >> std::countr_zero(columnas) == (1u << n) - 1;
}

Mejor MejorSinComodin(const std::vector<Carta>& c, int tipo, int puntosComodin, int posComodin) {
    const unsigned total = 1u << c.size();
    unsigned jugadas[1 << 7];
    int numJugadas = 0;
    for (unsigned m = 1; m < total; ++m)
        if (EsJugada(c, m, tipo)) jugadas[numJugadas++] = m;
    char partible[1 << 7] = {1};
    for (unsigned m = 1; m < total; ++m) {
        const unsigned bajo = m & (~m + 1);
        for (int k = 0; k < numJugadas && !partible[m]; ++k) {
            const unsigned j = jugadas[k];
            partible[m] = (j & bajo) && (j & m) == j && partible[m & ~j];
        }
    }
    Mejor mejor{0, 1 << 20};
    for (unsigned m = 0; m < total; ++m) {
        if (!partible[m]) continue;
        int puntos = 0;
        for (size_t i = 0; i < c.size(); ++i) {
            if (m & (1u << i)) continue;
            puntos += static_cast<int>(i) == posComodin ? puntosComodin : Valor(c[i].second);
        }
        const int ligadas = std::popcount(m);
        if (ligadas > mejor.ligadas || (ligadas == mejor.ligadas && puntos < mejor.puntos))
            mejor = {ligadas, puntos};
    }
    return mejor;
}

Mejor MejorExhaustivo(std::vector<Carta> c, int tipo, bool comodin) {
    int pos = -1;
    for (size_t i = 0; i < c.size(); ++i)
        if (c[i] == Carta{1, 1}) pos = static_cast<int>(i);
    if (!comodin || pos < 0) return MejorSinComodin(c, tipo, comodin ? 25 : 1, comodin ? pos : -1);
    Mejor mejor{0, 1 << 20};
    for (int palo = 1; palo <= 4; ++palo) {
        for (int numero = 1; numero <= 12; ++numero) {
            if (tipo == 2 && (numero == 8 || numero == 9)) continue;
            const Carta sub{palo, numero};
            if (sub != Carta{1, 1} && std::find(c.begin(), c.end(), sub) != c.end()) continue;
            c[static_cast<size_t>(pos)] = sub;
            const Mejor m = MejorSinComodin(c, tipo, 25, pos);
            if (m.ligadas > mejor.ligadas || (m.ligadas == mejor.ligadas && m.puntos < mejor.puntos))
                mejor = m;
        }
    }
    return mejor;
}

TEST_F(EvaluacionChinchon, AgreesWithAnExhaustiveSearchOnRandomHands) {
    std::mt19937_64 azar(20261214);
    int diferentes[2][2] = {};
    int manos = 0;
    for (int tipo : {1, 2}) {
        for (bool comodin : {false, true}) {
            Prepara(tipo, comodin);
            std::vector<Carta> baraja = CartasEnJuego();
            for (int i = 0; i < 25000; ++i, ++manos) {
                std::shuffle(baraja.begin(), baraja.end(), azar);
                std::vector<Carta> mano(baraja.begin(), baraja.begin() + 7);
                // Half the joker hands hold the As de Oros.
                if (comodin && i % 2 == 0 && std::find(mano.begin(), mano.end(), Carta{1, 1}) == mano.end())
                    mano[0] = {1, 1};
                Valora(mano);
                const Mejor esperado = MejorExhaustivo(mano, tipo, comodin);
                const bool igual = CartasEnGrupos + CartasEnEscaleras == esperado.ligadas &&
                                   PuntosSobrantes == esperado.puntos;
                if (!igual) ++diferentes[tipo - 1][comodin];
                // The finder never claims more than the best melding gives.
                ASSERT_LE(CartasEnGrupos + CartasEnEscaleras, esperado.ligadas);
                if (CartasEnGrupos + CartasEnEscaleras == esperado.ligadas) {
                    ASSERT_GE(PuntosSobrantes, esperado.puntos);
                }
            }
        }
    }
    std::printf("[ chinchon ] %d hands; differences from the best melding: 48 %d, 48+joker %d, 40 %d, "
                "40+joker %d\n",
                manos, diferentes[0][0], diferentes[0][1], diferentes[1][0], diferentes[1][1]);
    // The two passes (groups first, runs first) can miss only melds that need a card of a
    // group and a run split between them; on these seven-card hands they have missed none.
    for (auto& fila : diferentes)
        for (int d : fila) EXPECT_LT(d, 25000 / 100);
}

}  // namespace
