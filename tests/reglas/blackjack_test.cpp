// Black Jack on the rules alone: the computer's charts as one table, its bet, its strays and
// its insurance, the offers of the driver, and a thousand seeded hands in which the money is
// conserved, every serie is settled exactly once and the bank stands where it must.

#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "core/reinicio.h"
#include "games/blackjack/blackjack.h"
#include "model/apuestas.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "model/mazo.h"
#include "model/partida.h"
#include "model/vista.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "reglas/partida_silenciosa.h"

namespace {

using namespace vdr;

class BlackJack : public ::testing::Test {
  protected:
    void SetUp() override {
        ReiniciaEstado();
        JuegoActual = kBlackJack;
        PreparaBaraja();
        JugadorBanca = 2;
        JugadorActual = 4;
        SerieActual = 1;
        NumSeries[4] = 1;
        FaseJuego = kFaseJugadas;
        RestoInicial = 200;
        ApuestaMaxima = 25;
        CaracterJugador[4] = 2;
        NivelJuego[4] = 50;
        RehaceFichas(4, 200);
        RehaceFichas(2, 200);
        Apuestas[4][1][2] = 10;
    }
    void TearDown() override { ReiniciaEstado(); }

    // The números of a serie, and the bank's one face-up card.
    static void Mano(int j, int s, const std::vector<int>& numeros) {
        NumCartas[j][s] = static_cast<int16_t>(numeros.size());
        for (size_t k = 0; k < numeros.size(); ++k) {
            Cartas[j][s][k + 1][AtrPalo] = static_cast<int16_t>(1 + k % 4);
            Cartas[j][s][k + 1][AtrNumero] = static_cast<int16_t>(numeros[k]);
        }
    }
    static void Banca(int numero) { Mano(2, 1, {numero}); }
    // The offers as the driver works them out before a decision of seat 4, serie 1.
    static void Ofertas(bool primeraDecision) {
        PuedeAsegurar = primeraDecision && PuedeAsegurarse(4);
        PuedeDoblar = PuedeDoblarse(4, 1);
        PuedeAbrirSerie = PuedeAbrirseLaSerie(4, 1);
    }
    static std::string Eleccion() {
        if (IAAsegura) return "asegura";
        if (IAAbre) return "abre";
        if (IADobla) return "dobla";
        return IAPlanta ? "planta" : "carta";
    }
};

TEST_F(BlackJack, TheChartsOfHardSoftAndPairedHandsAsOneTable) {
    struct Caso {
        std::vector<int> mano;
        int banca;
        const char* esperado;
    };
    const Caso casos[] = {
        // Hard totals.
        {{10, 2}, 4, "planta"},
        {{10, 2}, 3, "carta"},
        {{10, 2}, 7, "carta"},
        {{10, 6}, 6, "planta"},
        {{10, 6}, 7, "carta"},
        {{10, 6}, 13, "carta"},
        {{9, 4}, 2, "planta"},
        {{10, 7}, 10, "planta"},
        {{9, 3, 4}, 10, "carta"},
        {{5, 4}, 3, "dobla"},
        {{5, 4}, 7, "carta"},
        {{6, 4}, 9, "dobla"},
        {{6, 4}, 10, "carta"},
        {{7, 4}, 10, "dobla"},
        {{3, 2}, 6, "carta"},
        {{10, 9}, 1, "planta"},
        // Soft totals: ace and 8 is 19 and ace and deuce 13, neither doubled.
        {{1, 6}, 7, "carta"},
        {{1, 7}, 8, "planta"},
        {{1, 7}, 9, "carta"},
        {{1, 7}, 1, "carta"},
        {{1, 7}, 13, "carta"},
        {{1, 8}, 5, "planta"},
        {{1, 2}, 5, "carta"},
        {{1, 2, 3}, 4, "carta"},
        // Pairs: by value, so a ten and a king are a pair of tens.
        {{1, 1}, 10, "abre"},
        {{8, 8}, 1, "abre"},
        {{10, 13}, 6, "planta"},
        {{11, 12}, 5, "planta"},
        {{9, 9}, 7, "planta"},
        {{9, 9}, 6, "abre"},
        {{9, 9}, 10, "planta"},
        {{5, 5}, 9, "dobla"},
        {{5, 5}, 10, "carta"},
        {{4, 4}, 5, "abre"},
        {{4, 4}, 4, "carta"},
        {{2, 2}, 7, "abre"},
        {{2, 2}, 8, "carta"},
        {{3, 3}, 2, "abre"},
        {{6, 6}, 6, "abre"},
        {{6, 6}, 7, "carta"},
        {{7, 7}, 7, "abre"},
        {{7, 7}, 8, "carta"},
    };
    for (const Caso& c : casos) {
        std::string texto;
        for (int n : c.mano) texto += std::to_string(n) + " ";
        SCOPED_TRACE(texto + "against " + std::to_string(c.banca));
        Mano(4, 1, c.mano);
        Banca(c.banca);
        Ofertas(false);
        ModoTutor = true;
        AzarTurno = 0.5f;
        DecideJugadaBlackJack();
        ModoTutor = false;
        EXPECT_EQ(Eleccion(), c.esperado);
    }
}

TEST_F(BlackJack, TwoAcesThatCannotBeSplitStandOnSoftTwelve) {
    Mano(4, 1, {1, 1});
    Banca(10);
    NumSeries[4] = 4;
    Ofertas(false);
    EXPECT_FALSE(PuedeAbrirSerie);
    ModoTutor = true;
    DecideJugadaBlackJack();
    EXPECT_EQ(Eleccion(), "planta");
}

TEST_F(BlackJack, TheBetFollowsCharacterMoneyAndEveryCap) {
    FaseJuego = 2;
    struct Caso {
        float azar;
        int fondos, banca, maxima;
        int esperado;
    };
    const Caso casos[] = {
        // f = 0.6: 15, then 15 + 2.5 × (2 × azar + 1), halves to the even unit.
        {0.0f, 200, 200, 25, 18},
        {0.99f, 200, 200, 25, 22},
        {0.5f, 200, 200, 25, 20},
        {0.5f, 10, 200, 25, 10},
        {0.5f, 200, 7, 25, 7},
        {0.5f, 0, 200, 25, 1},
        // With "Apuesta máxima" 30 or more the amount goes down to a multiple of five.
        {0.3f, 200, 200, 40, 30},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.azar) + " " + std::to_string(c.fondos));
        RehaceFichas(4, c.fondos);
        RehaceFichas(2, c.banca);
        ApuestaMaxima = static_cast<int16_t>(c.maxima);
        AzarTurno = c.azar;
        DecideJugadaBlackJack();
        EXPECT_EQ(ApuestaAutomatica, c.esperado);
    }
}

TEST_F(BlackJack, AWeakerPlayerStandsByItsCharacterAndTheTutorNeverStrays) {
    Banca(10);
    AzarTurno = 0.99f;  // r100 = 100, above "Nivel del juego" 50
    struct Caso {
        int total;
        int caracter;
        const char* esperado;
    };
    const Caso casos[] = {{15, 1, "planta"}, {15, 2, "planta"}, {15, 3, "carta"},
                          {14, 1, "planta"}, {14, 2, "carta"},  {14, 3, "carta"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.total) + " " + std::to_string(c.caracter));
        Mano(4, 1, {10, c.total - 10 == 5 ? 5 : 4});
        CaracterJugador[4] = static_cast<int16_t>(c.caracter);
        Ofertas(false);
        DecideJugadaBlackJack();
        EXPECT_EQ(Eleccion(), c.esperado);
    }
    Mano(4, 1, {10, 5});
    CaracterJugador[4] = 2;
    ModoTutor = true;
    DecideJugadaBlackJack();
    ModoTutor = false;
    EXPECT_EQ(Eleccion(), "carta");
    EXPECT_EQ(NivelJuego[4], 50);
}

TEST_F(BlackJack, InsuranceByTotalAndMoney) {
    Banca(1);
    struct Caso {
        std::vector<int> mano;
        int fondos, nivel, caracter;
        bool asegura;
    };
    const Caso casos[] = {
        {{10, 2}, 200, 50, 2, true},  {{10, 8}, 500, 90, 3, true}, {{10, 10}, 200, 50, 2, false},
        {{10, 10}, 100, 50, 2, true}, {{6, 5}, 100, 90, 2, false}, {{6, 5}, 100, 90, 1, true},
        {{6, 5}, 100, 75, 2, true},   {{6, 5}, 200, 50, 2, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.mano[0] + c.mano[1]) + " " + std::to_string(c.fondos));
        Mano(4, 1, c.mano);
        RehaceFichas(4, c.fondos);
        NivelJuego[4] = static_cast<int16_t>(c.nivel);
        CaracterJugador[4] = static_cast<int16_t>(c.caracter);
        Ofertas(true);
        ASSERT_TRUE(PuedeAsegurar);
        DecideJugadaBlackJack();
        EXPECT_EQ(IAAsegura, c.asegura);
    }
}

TEST_F(BlackJack, WhatTheDriverOffersAndWhenASerieIsOver) {
    Banca(1);
    Mano(4, 1, {6, 5});
    EXPECT_FALSE(PuedeDoblarse(4, 1)) << "no double against an ace";
    Banca(6);
    EXPECT_TRUE(PuedeDoblarse(4, 1));
    Mano(4, 1, {5, 4, 2});
    EXPECT_FALSE(PuedeDoblarse(4, 1)) << "three cards";
    Mano(4, 1, {1, 8});
    EXPECT_FALSE(PuedeDoblarse(4, 1)) << "soft 19";
    RehaceFichas(4, 9);
    Mano(4, 1, {6, 5});
    EXPECT_FALSE(PuedeDoblarse(4, 1)) << "funds below the bet";

    RehaceFichas(4, 200);
    Mano(4, 1, {10, 13});
    EXPECT_TRUE(PuedeAbrirseLaSerie(4, 1));
    NumSeries[4] = 4;
    EXPECT_FALSE(PuedeAbrirseLaSerie(4, 1)) << "no fifth serie";

    NumSeries[4] = 2;
    Mano(4, 1, {1, 9});
    EXPECT_TRUE(SerieTerminada(4, 1)) << "a split ace takes one card";
    Mano(4, 1, {1, 1});
    EXPECT_FALSE(SerieTerminada(4, 1)) << "unless it is another ace";
    EXPECT_FALSE(TieneBlackJack(4, 1));
    Mano(4, 1, {1, 13});
    EXPECT_FALSE(TieneBlackJack(4, 1)) << "21 in a split serie is a Veintiuna";
    EXPECT_EQ(ResultadoSerie(4, 1), "21");
    NumSeries[4] = 1;
    EXPECT_EQ(ResultadoSerie(4, 1), "Black Jack");
    // A Black Jack is paid half as much again, rounded down, and never past the bank's money.
    Apuestas[4][1][2] = 5;
    EXPECT_EQ(GananciaSerie(4, 1), 7);
    RehaceFichas(2, 3);
    EXPECT_EQ(GananciaSerie(4, 1), 3);

    Mano(4, 1, {10, 6});
    Apuestas[4][1][3] = 10;
    Mano(4, 1, {10, 6, 2});
    EXPECT_TRUE(SerieTerminada(4, 1)) << "a double takes one card";
}

// The silent view of the match tests, which also counts the players' two-card 21s as they
// are dealt.
class VistaNaturales final : public VistaMesa {
  public:
    explicit VistaNaturales(RelojVirtual& reloj) : reloj_(reloj) {}
    void Pausa(int ms) override { reloj_.Avanza(ms > 0 ? ms : 1); }
    void CartaRepartida(int jugador, int slot, int) override {
        if (jugador == JugadorBanca || slot != 2) return;
        ++repartos;
        const int a = Cartas[jugador][1][1][AtrNumero];
        const int b = Cartas[jugador][1][2][AtrNumero];
        const auto diez = [](int n) { return n >= 10; };
        if ((a == 1 && diez(b)) || (b == 1 && diez(a))) ++naturales;
    }
    // When the bank's turn came: every player's serie had gone bust, and an insurance stood.
    void TurnoDe(int jugador) override {
        if (jugador != JugadorBanca) return;
        todosPasados = true;
        for (int j = 1; j <= 4; ++j)
            for (int s = 1; s <= NumSeries[j] && j != JugadorBanca; ++s)
                if (NumCartas[j][s] > 0 && !SerieLiquidada[j][s]) todosPasados = false;
        seguro = HaySeguroEnMesa();
    }
    // Each serie's stake is settled once: the settlement that empties it. An insurance is
    // settled apart from its serie's bet, so only the last of the two leaves it empty; a
    // settlement after that would leave it empty again and be counted twice.
    void ManoPreparada() override {
        for (auto& j : vaciadas)
            for (int& s : j) s = 0;
    }
    void ApuestaLiquidada(int jugador) override {
        if (TotalApostado(jugador, SerieActual) == 0) ++vaciadas[jugador][SerieActual];
    }
    int vaciadas[5][5]{};
    int repartos = 0;
    int naturales = 0;
    bool todosPasados = false;
    bool seguro = false;

  private:
    RelojVirtual& reloj_;
};

class PartidasBlackJack : public prueba::PartidaSilenciosa {};

TEST_F(PartidasBlackJack, AThousandSeededHandsConserveMoneyAndSettleEverySerie) {
    VistaNaturales vista(reloj);
    int manos = 0;
    int bancaRoba = 0;
    decide = [&] {
        if (FaseJuego != kFaseFinal) return;
        ++manos;
        SCOPED_TRACE("hand " + std::to_string(NumMano));
        EXPECT_TRUE(prueba::SinFaltas(prueba::DineroDeLaMesa));
        for (int j = 1; j <= 4; ++j) {
            for (int s = 0; s <= 4; ++s) {
                EXPECT_EQ(TotalApostado(j, s), 0) << j << "/" << s;
                EXPECT_EQ(NumFichasApostadas[j][s], 0) << j << "/" << s;
            }
        }
        for (int j = 1; j <= 4; ++j)
            for (int s = 1; s <= NumSeries[j] && j != JugadorBanca; ++s)
                if (NumCartas[j][s] > 0) {
                    EXPECT_EQ(vista.vaciadas[j][s], 1) << j << "/" << s;
                }
        if (NumCartas[2][1] >= 2) {
            ++bancaRoba;
            EXPECT_GE(PuntosMano(2, 1), 17.0f);
        }
        // With every player bust the bank keeps its single card, unless an insurance
        // stood: that is settled against the bank's real second card.
        if (vista.todosPasados) {
            EXPECT_EQ(NumCartas[2][1] >= 2, vista.seguro);
        }
        vista.todosPasados = false;
    };
    for (uint64_t semilla = 1; manos < 1000; ++semilla) {
        automatica::PreparaPartida(kBlackJack);
        InstalaVista(&vista);
        automatica::JuegaPartida(semilla);
        ASSERT_LT(semilla, 500u);
        // Each match ends with the bank or every player out of money.
        const int jugadores = (SumaFichas(1) > 0) + (SumaFichas(3) > 0) + (SumaFichas(4) > 0);
        EXPECT_TRUE(SumaFichas(2) < 1 || jugadores == 0);
        EXPECT_FALSE(PartidaEnCurso);
    }
    EXPECT_GT(bancaRoba, manos / 2);
    // Two-card 21s dealt to the players: 2 × 24/312 × 96/311 of the deals from six decks,
    // within four standard deviations.
    const double p = 2.0 * 24 / 312 * 96 / 311;
    const double esperado = p * vista.repartos;
    const double margen = 4 * std::sqrt(vista.repartos * p * (1 - p));
    EXPECT_NEAR(vista.naturales, esperado, margen) << vista.repartos << " deals";
}

// Counts the chips the seat laid on its bet.
class VistaApuesta final : public VistaMesa {
  public:
    explicit VistaApuesta(RelojVirtual& reloj) : reloj_(reloj) {}
    void Pausa(int ms) override { reloj_.Avanza(ms > 0 ? ms : 1); }
    void FichaApostada(int jugador, int ficha) override {
        if (FaseJuego == 2 && jugador == 4) apuesta += ValorFicha[ficha];
    }
    int apuesta = 0;

  private:
    RelojVirtual& reloj_;
};

TEST_F(PartidasBlackJack, AnInsuranceMakesTheBankDrawAfterItsPlayerWentBust) {
    VistaApuesta vista(reloj);
    automatica::PreparaPartida(kBlackJack);
    // One player against the bank: the deal goes player, bank, player.
    EstadoJugador[1] = EstadoJugador[3] = 2;
    NumJugadores = 2;
    NivelJuego[4] = 100;
    InstalaVista(&vista);
    bool arreglado = false;
    int finales = 0;
    decide = [&] {
        if (FaseJuego == 2 && !arreglado) {
            arreglado = true;
            // A hard 16 against the bank's ace is insured, takes a 10 and busts; the bank
            // still draws its king and makes Black Jack.
            if (CartasEnMazo < 40) BarajaCartas();
            int destino = SiguienteCarta;
            for (int numero : {10, 1, 6, 10, 13}) {
                int origen = destino;
                while (Mazo[origen][2] != numero) ++origen;
                std::swap(Mazo[origen][1], Mazo[destino][1]);
                std::swap(Mazo[origen][2], Mazo[destino][2]);
                ++destino;
            }
        }
        if (FaseJuego != kFaseFinal) return;
        ++finales;
        EXPECT_TRUE(SerieLiquidada[4][1]);
        EXPECT_TRUE(TieneBlackJack(2, 1));
        // The bet is lost; the insurance, half of it rounded down, is paid twice.
        EXPECT_EQ(SumaFichas(4), FondosInicio[4] - vista.apuesta + 2 * (vista.apuesta / 2));
        PartidaEnCurso = false;
    };
    ElAzar().FijaSemilla(1);
    PreparaBaraja();
    ComienzaPartida();
    EXPECT_EQ(finales, 1);
    EXPECT_GT(vista.apuesta, 1);
}

}  // namespace

namespace {

using namespace vdr;

// The game played before, by its name in the test names and in googletest's listing.
struct JuegoAnterior {
    const char* nombre;
    int16_t juego;
};
void PrintTo(const JuegoAnterior& j, std::ostream* os) { *os << j.nombre; }

// A match of another game leaves its stock behind; Black Jack played next must deal from a
// shoe of its own: six French decks, every card six times between the hands and the shoe.
class BlackJackTrasOtroJuego : public prueba::PartidaSilenciosa,
                               public ::testing::WithParamInterface<JuegoAnterior> {};

TEST_P(BlackJackTrasOtroJuego, TheFirstDealComesFromAFreshSixDeckShoe) {
    automatica::JuegaPartida(GetParam().juego, 3);
    ASSERT_GT(CartasEnMazo, 0) << "the game before left no stock to find";

    int repartos = 0;
    decide = [&] {
        if (FaseJuego != kFaseJugadas || repartos > 0) return;
        ++repartos;
        int cuenta[5][14] = {};
        int total = 0;
        auto anota = [&](int palo, int numero) {
            ++total;
            if (palo >= 1 && palo <= 4 && numero >= 1 && numero <= 13) ++cuenta[palo][numero];
        };
        for (int j = 1; j <= 4; ++j)
            for (int s = 1; s <= 4; ++s)
                for (int k = 1; k <= NumCartas[j][s]; ++k)
                    anota(Cartas[j][s][k][AtrPalo], Cartas[j][s][k][AtrNumero]);
        for (int i = SiguienteCarta; i < SiguienteCarta + CartasEnMazo; ++i) anota(Mazo[i][1], Mazo[i][2]);
        EXPECT_EQ(total, 312);
        for (int palo = 1; palo <= 4; ++palo)
            for (int numero = 1; numero <= 13; ++numero)
                EXPECT_EQ(cuenta[palo][numero], 6) << palo << "/" << numero;
        PartidaEnCurso = false;
    };
    automatica::JuegaPartida(kBlackJack, 3);
    EXPECT_EQ(repartos, 1);
}

INSTANTIATE_TEST_SUITE_P(Juegos, BlackJackTrasOtroJuego,
                         ::testing::Values(JuegoAnterior{"Siete", kSieteYMedia},
                                           JuegoAnterior{"Poker", kPoker}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
