// Póker on the rules alone: the pot split worked by hand, the discard limit, and whole
// seeded matches over every deck, joker count and opening law, each hand checked as it ends
// (money kept, the pot equal to the stakes and wholly paid, each pot to the best hand among
// the seats that staked into it by an independent ranking through the Póker tables).

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "games/poker/clasificacion.h"
#include "games/poker/estado_poker.h"
#include "games/poker/numero_orden.h"
#include "games/poker/poker.h"
#include "games/poker/tablas_poker.h"
#include "model/apuestas.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_marcador.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "partidas/automatica.h"
#include "partidas/comprueba_poker.h"
#include "harness/manos.h"
#include "reglas/partida_silenciosa.h"
#include "reglas/vista_texto.h"

namespace {

using namespace vdr;

struct Reparto {
    const char* caso;
    int mano;
    int apuesta[5];
    int puesto[5];
    int esperado[5];
};

// Worked by hand: every level of stake makes a pot of what each seat put up to it, taken by
// the best hand among the seats holding cards that staked that far; ties share, an odd
// chip going to the first winner from the hand's first player round the table.
const Reparto kRepartos[] = {
    {"all-in winner takes the layers it reached", 1, {0, 10, 40, 40, 5}, {0, 1, 2, 3, 0},
     {0, 35, 60, 0, 0}},
    {"three all-ins at three levels", 1, {0, 10, 20, 30, 50}, {0, 1, 2, 3, 4},
     {0, 40, 30, 20, 20}},
    {"a tie shares, the odd chip from the first player on", 2, {0, 25, 25, 10, 25},
     {0, 1, 1, 0, 2}, {0, 42, 43, 0, 0}},
    {"a short winner tied with a covered one", 3, {0, 10, 30, 30, 0}, {0, 1, 1, 2, 0},
     {0, 15, 55, 0, 0}},
    {"a folded seat's stake goes to the pots it reached", 4, {0, 20, 20, 15, 0},
     {0, 2, 1, 0, 0}, {0, 0, 55, 0, 0}},
    {"four-way tie with three odd chips", 4, {0, 26, 26, 26, 25}, {0, 1, 1, 1, 1},
     {0, 26, 26, 26, 25}},
    {"the odd chip of a three-way tie to seat 3 first", 3, {0, 11, 11, 11, 1}, {0, 1, 1, 1, 0},
     {0, 11, 11, 12, 0}},
    {"the odd chip of a two-way tie from seat 4 on", 4, {0, 7, 0, 7, 1}, {0, 1, 0, 1, 0},
     {0, 8, 0, 7, 0}},
};

class PokerReglas : public prueba::PartidaSilenciosa {};

// Every combination of deck, jokers and law once.
constexpr uint64_t kPartidas = automatica::kCombinacionesPoker;

TEST_F(PokerReglas, PotsAreLayeredByStakeAndPaidToTheBestHandThatReachedEach) {
    for (const auto& r : kRepartos) {
        SCOPED_TRACE(r.caso);
        JuegoActual = kPoker;
        JugadorMano = static_cast<int16_t>(r.mano);
        int pozo = 0;
        for (int s = 1; s <= 4; ++s) {
            for (int f = 0; f <= 5; ++f) Apuestas[s][1][f] = 0;
            Apuestas[s][1][2] = static_cast<int16_t>(r.apuesta[s]);
            Puesto[s] = static_cast<int16_t>(r.puesto[s]);
            pozo += r.apuesta[s];
            RehaceFichas(s, 0);
        }
        RehaceFichas(0, pozo);
        CalculaGanancias();
        int pagado = 0;
        for (int s = 1; s <= 4; ++s) {
            EXPECT_EQ(Ganancia[s], r.esperado[s]) << "seat " << s;
            pagado += Ganancia[s];
        }
        EXPECT_EQ(pagado, pozo);
        RepartePozo();
        EXPECT_EQ(SumaFichas(0), 0);
        for (int s = 1; s <= 4; ++s) EXPECT_EQ(SumaFichas(s), r.esperado[s]);
    }
}

// The pot flies to its winners chip by chip: the money at the table is the same at every
// chip, every chip of the pot leaves it, and each seat ends with its piles and its share in
// fresh chips, largest first.
TEST_F(PokerReglas, ThePotFliesToItsWinnersChipByChipKeepingTheMoney) {
    struct Espia : vdr::VistaMesa {
        int dinero = 0;
        std::vector<int> aSeat = std::vector<int>(5, 0);
        void FichaPagada(int banca, int jugador, int) override {
            EXPECT_EQ(banca, 0);
            EXPECT_EQ(DineroEnMesa(), dinero);
            ++aSeat[jugador];
        }
    } espia;
    JuegoActual = kPoker;
    JugadorMano = 1;
    // Seat 1 wins its all-in layer of 10 from three seats; seat 3 beats seat 2 for the rest.
    const int apuesta[5] = {0, 10, 40, 40, 0};
    const int puesto[5] = {0, 1, 3, 2, 0};
    int pozo = 0;
    for (int s = 1; s <= 4; ++s) {
        for (int f = 0; f <= 5; ++f) Apuestas[s][1][f] = 0;
        Apuestas[s][1][3] = static_cast<int16_t>(apuesta[s]);
        Puesto[s] = static_cast<int16_t>(puesto[s]);
        pozo += apuesta[s];
        RehaceFichas(s, s == 4 ? 7 : 0);
    }
    // The pot as chips laid one by one leave it: many small ones.
    for (int k = 1; k <= 6; ++k) Fichas[0][k] = 0;
    Fichas[0][3] = static_cast<int16_t>(pozo / 5);
    ASSERT_EQ(SumaFichas(0), 90);
    Fichas[2][6] = 1;  // seat 2 still has a chip of 50, untouched by the payout
    espia.dinero = DineroEnMesa();
    InstalaVista(&espia);
    CalculaGanancias();
    RepartePozo();
    InstalaVista(nullptr);
    EXPECT_EQ(SumaFichas(0), 0);
    EXPECT_EQ(SumaFichas(1), 30);
    EXPECT_EQ(SumaFichas(2), 50);
    EXPECT_EQ(SumaFichas(3), 60);
    EXPECT_EQ(SumaFichas(4), 7);
    EXPECT_EQ(espia.aSeat[1] + espia.aSeat[3], 18) << "every chip of the pot flew";
    EXPECT_EQ(espia.aSeat[1], 6);
    EXPECT_EQ(espia.aSeat[2] + espia.aSeat[4], 0);
    // Fresh chips: 30 as 20 + 10, 60 as 50 + 10.
    EXPECT_EQ(Fichas[1][5], 1);
    EXPECT_EQ(Fichas[1][4], 1);
    EXPECT_EQ(Fichas[3][6], 1);
    EXPECT_EQ(Fichas[3][4], 1);
}

// Puts five cards in a seat's hand.
void DaMano(int s, std::vector<std::pair<int, int>> cartas) {
    NumCartas[s][1] = 5;
    for (int k = 1; k <= 5; ++k) {
        Cartas[s][1][k][AtrPalo] = static_cast<int16_t>(cartas[k - 1].first);
        Cartas[s][1][k][AtrNumero] = static_cast<int16_t>(cartas[k - 1].second);
        Cartas[s][1][k][AtrMarca] = 2;
    }
}

int Elegidas() {
    int n = 0;
    for (int k = 1; k <= 5; ++k) n += DescartesElegidos[k];
    return n;
}

TEST_F(PokerReglas, TheDiscardKeepsWithinTheLimitEvenWithJokersAndKeepsTheHighestCards) {
    JuegoActual = kPoker;
    ComodinesEnJuego = 3;
    PreparaJuego();
    JugadorActual = 1;
    CaracterJugador[1] = 3;
    NivelJuego[1] = 50;
    // King high with nothing to draw to: an aggressive seat changes all it may.
    DaMano(1, {{1, 13}, {2, 9}, {3, 7}, {4, 4}, {1, 2}});
    LimiteDescartes = 5;
    DecideDescartePoker();
    EXPECT_EQ(Elegidas(), 5);
    LimiteDescartes = 3;
    DecideDescartePoker();
    EXPECT_EQ(Elegidas(), 3);
    EXPECT_FALSE(DescartesElegidos[1]);  // the king
    EXPECT_FALSE(DescartesElegidos[2]);  // the nine
    // Two jokers with a pair: the first joker stays, the limit holds for the second.
    DaMano(1, {{5, 91}, {1, 5}, {2, 5}, {5, 92}, {3, 9}});
    for (int limite = 1; limite <= 5; ++limite) {
        LimiteDescartes = static_cast<int16_t>(limite);
        DecideDescartePoker();
        EXPECT_LE(Elegidas(), limite);
        EXPECT_FALSE(DescartesElegidos[1]) << limite;
    }
}

// The computer's call adds what is missing, never the level again.
TEST_F(PokerReglas, ACallAgainstSeatsAllInAddsOnlyWhatIsMissing) {
    JuegoActual = kPoker;
    PreparaJuego();
    ApuestaMaxima = 200;
    LeyApertura = 14;
    FaseJuego = 3;
    JugadorActual = 1;
    CaracterJugador[1] = 3;
    NivelJuego[1] = 50;
    DaMano(1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 13}});  // four aces
    DaMano(2, {{1, 2}, {2, 3}, {3, 5}, {4, 7}, {1, 9}});
    RehaceFichas(1, 100);
    RehaceFichas(2, 0);
    Apuestas[1][1][3] = 10;
    Apuestas[2][1][3] = 30;
    ApuestaMayor = 30;
    for (double azar : {0.0, 0.5, 0.99}) {
        AzarTurno = azar;
        DecideApuestaPoker();
        EXPECT_EQ(ApuestaAutomatica, 20) << azar;
    }
}

// Long matches: the 16-bit counts of hands played and won stop at their top, and a hand
// past the records is played without one.
TEST_F(PokerReglas, AMatchPastTheLastHandNumberGoesOnWithoutOverflow) {
    bool puesto = false;
    decide = [&] {
        if (puesto || NumMano != 1) return;
        puesto = true;
        NumMano = 32765;
        for (int s = 1; s <= 4; ++s) ManosGanadas[s] = 32766;
    };
    automatica::PreparaPartida(kPoker);
    automatica::JuegaPartida(3);
    ASSERT_TRUE(puesto);
    EXPECT_FALSE(PartidaEnCurso);
    EXPECT_EQ(NumMano, 32767);
    EXPECT_EQ(ManosJugadas.size(), static_cast<size_t>(kMaxManosJugadas + 1));
    int ganadas = 0;
    for (int s = 1; s <= 4; ++s) {
        EXPECT_GE(ManosGanadas[s], 32766) << s;
        ganadas += ManosGanadas[s] == 32767;
    }
    EXPECT_GT(ganadas, 0);
    EXPECT_GT(SumaFichas(GanadorPartida), 0);
}

// The tutor's advice, as the person at seat 4 sees it.
class TutorPoker : public PokerReglas {
  protected:
    void SetUp() override {
        PokerReglas::SetUp();
        JuegoActual = kPoker;
        ComodinesEnJuego = 1;
        PreparaJuego();
        InstalaVista(&vista);
        ApuestaMaxima = 100;
        LeyApertura = 14;
        LimiteDescartes = 5;
        for (int s = 1; s <= 4; ++s) {
            RehaceFichas(s, 100);
            Apuestas[s][1][2] = 5;
            CaracterJugador[s] = 2;
        }
        RehaceFichas(0, 20);
        JugadorActual = 4;
        ControlJuego[4] = 2;
        NivelJuego[4] = 10;
        prueba::PonMano(1, "2E 5C 9O CB KE");
        prueba::PonMano(2, "3E 6C 8O RB 4B");
        prueba::PonMano(3, "2C 7C 9B CO KO");
    }
    void TearDown() override {
        InstalaVista(nullptr);
        PokerReglas::TearDown();
    }
    prueba::VistaTexto vista;
};

TEST_F(TutorPoker, TheBetAdviceNamesTheActionAndTheStakeItLeaves) {
    struct Caso {
        const char* mano;
        int fase, mayor, enRonda, fichas;
        double azar;
        const char* consejo;
    };
    const Caso casos[] = {
        {"1E 1C 1O 1B KC", 3, 0, 0, 100, 0.5, "consejo 4 Apostar 8"},
        {"2B 7O 9E SC 4E", 3, 0, 0, 100, 0.5, "consejo 4 Reservarse"},
        {"2B 7O 9E SC 4E", 3, 20, 0, 100, 0.9, "consejo 4 Tirar las cartas"},
        {"RO RC 9E 2B 4E", 3, 10, 0, 100, 0.5, "consejo 4 Igualar a 10"},
        {"1E 1C 1O 1B KC", 5, 10, 0, 100, 0.99, "consejo 4 Subir a 15"},
        {"1E 1C 1O 1B KC", 5, 20, 0, 8, 0.5, "consejo 4 Ir con el resto de 8"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mano);
        prueba::PonMano(4, c.mano);
        FaseJuego = static_cast<int16_t>(c.fase);
        ApuestaMayor = static_cast<int16_t>(c.mayor);
        for (int s = 1; s <= 4; ++s) Apuestas[s][1][3] = Apuestas[s][1][5] = 0;
        Apuestas[1][1][c.fase] = static_cast<int16_t>(c.mayor);
        Apuestas[4][1][c.fase] = static_cast<int16_t>(c.enRonda);
        RehaceFichas(4, c.fichas);
        AzarTurno = c.azar;
        vista.eventos.clear();
        DecideDescartePoker();
        ModoTutor = true;
        AconsejaPoker();
        ModoTutor = false;
        EXPECT_EQ(vista.Eventos("consejo"), std::vector<std::string>{c.consejo});
        EXPECT_EQ(NivelJuego[4], 10);
    }
}

TEST_F(TutorPoker, TheDiscardAdviceMarksTheCardsAndPressesTheButton) {
    FaseJuego = kFaseDescartes;
    // A pair of queens: the other three cards are marked and "Descarto" pressed.
    prueba::PonMano(4, "RO 2C RE 7B 9C");
    ModoTutor = true;
    AconsejaPoker();
    ModoTutor = false;
    std::vector<int> marcas;
    for (int k = 1; k <= 5; ++k) marcas.push_back(Cartas[4][1][k][AtrMarca]);
    EXPECT_EQ(marcas, (std::vector<int>{2, 1, 2, 1, 1}));
    EXPECT_EQ(vista.Eventos("pulsador"), (std::vector<std::string>{"pulsador 88", "pulsador 88"}));
    EXPECT_EQ(NivelJuego[4], 10);
    // A straight stands pat: nothing marked, "Servido" pressed.
    vista.eventos.clear();
    prueba::PonMano(4, "5O 6C 7E 8B 9C");
    ModoTutor = true;
    AconsejaPoker();
    ModoTutor = false;
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(Cartas[4][1][k][AtrMarca], 2) << k;
    EXPECT_EQ(vista.Eventos("pulsador"), (std::vector<std::string>{"pulsador 82", "pulsador 82"}));
}

// Every deck, joker count and opening law in turn (the varied run of the match tool, whose
// thousand matches are the full check), each hand checked by the independent reckoning.
TEST_F(PokerReglas, SeededMatchesOfEveryDeckJokersAndLawEndWithOneSeatHoldingAllTheChips) {
    automatica::VistaComprobadoraPoker vista;
    vista.reloj = &reloj;
    InstalaVista(&vista);
    for (uint64_t i = 0; i < kPartidas; ++i) {
        automatica::PreparaPartida(kPoker);
        automatica::VariaPoker(i);
        vista.dinero = 4 * RestoInicial;
        automatica::JuegaPartida(i + 1);
        int conFichas = 0;
        for (int s = 1; s <= 4; ++s) conFichas += SumaFichas(s) > 0;
        ASSERT_EQ(conFichas, 1) << "match " << i;
        EXPECT_EQ(SumaFichas(GanadorPartida), vista.dinero) << "match " << i;
        ASSERT_EQ(vista.recuento.faltas, 0) << "match " << i << ": " << vista.recuento.detalles.front();
    }
    EXPECT_EQ(vista.mensajesDeComputadora, 0);
    EXPECT_GT(vista.manos, 20 * kPartidas);
    InstalaVista(nullptr);
}

}  // namespace
