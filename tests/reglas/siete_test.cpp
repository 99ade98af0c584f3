// Siete y media on the rules alone: the computer's bet and play, the exchange of a first
// Four, worked settlements (a shown siete y media paid double and taking the bank, a bank
// left without money, the bank going over), and seeded whole matches under both "Turno de
// salida" settings that end and never make or lose a chip.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "core/reinicio.h"
#include "games/siete/estado_siete.h"
#include "games/siete/siete.h"
#include "model/apuestas.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mano.h"
#include "model/estado_marcador.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "model/fin_partida_banca.h"
#include "model/vista.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "platform/reloj.h"
#include "platform/servicios.h"
#include "reglas/partida_silenciosa.h"

namespace {

using namespace vdr;

class VistaCajas final : public VistaMesa {
  public:
    void Mensaje(const std::string& titulo, const std::string& texto, int, int) override {
        cajas.push_back(titulo + "|" + texto);
    }
    std::vector<std::string> cajas;
};

class Siete : public ::testing::Test {
  protected:
    void SetUp() override {
        ReiniciaEstado();
        JuegoActual = kSieteYMedia;
        PreparaBaraja();
        InstalaVista(&vista);
        for (int j = 1; j <= 4; ++j) {
            EstadoJugador[j] = 1;
            ControlJuego[j] = 1;
            NumSeries[j] = 1;
        }
        PartidaEnCurso = true;
    }
    void TearDown() override {
        InstalaVista(nullptr);
        ReiniciaEstado();
    }
    // Serie (j, s) holds the cards {número, hidden}; palos run 1.. to keep them apart.
    void Da(int j, int s, std::vector<std::pair<int, int>> cartas) {
        int k = 0;
        for (auto [numero, tapada] : cartas) {
            ++k;
            Cartas[j][s][k][AtrPalo] = static_cast<int16_t>((k + j) % 4 + 1);
            Cartas[j][s][k][AtrNumero] = static_cast<int16_t>(numero);
            Cartas[j][s][k][AtrVista] = 2;
            Cartas[j][s][k][AtrTapada] = static_cast<int16_t>(tapada);
        }
        NumCartas[j][s] = static_cast<int16_t>(k);
        if (s > NumSeries[j]) NumSeries[j] = static_cast<int16_t>(s);
    }
    // Seat j stakes `importe` on serie s from its money.
    void Apuesta(int j, int s, int importe) {
        SerieActual = static_cast<int16_t>(s);
        FaseJuego = 2;
        PonApuesta(j, importe);
    }
    VistaCajas vista;
};

TEST_F(Siete, TheReserveFollowsTheCharacter) {
    RestoInicial = 200;
    const int esperadas[] = {0, 240, 160, 100};
    for (int c = 1; c <= 3; ++c) {
        CaracterJugador[1] = static_cast<int16_t>(c);
        EXPECT_EQ(ReservaDe(1), esperadas[c]);
    }
}

TEST_F(Siete, TheBetWeighsTheFirstCardTheCharacterAndTheLimits) {
    struct Caso {
        int maxima, numero, caracter, nivel;
        double azar;
        int bancaFichas, esperada;
        bool farol;
    };
    const Caso casos[] = {
        {25, 3, 2, 50, 0.0, 200, 5, false},    // 0.2 × 25, not rounded to fives below 30
        {100, 11, 3, 50, 0.5, 200, 85, false},  // 70 + 15
        {100, 5, 3, 50, 0.2, 200, 65, true},    // 46 × 1.5 = 69, down to 65
        {100, 5, 3, 30, 0.2, 200, 45, false},   // no bluff at that level: 46 down to 45
        {25, 7, 2, 50, 0.0, 0, 1, false},       // never below 1, even against a broke bank
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        ReiniciaEstado();
        JuegoActual = kSieteYMedia;
        PreparaBaraja();
        ApuestaMaxima = static_cast<int16_t>(c.maxima);
        RestoInicial = 500;
        JugadorBanca = 2;
        RehaceFichas(1, 500);
        RehaceFichas(2, c.bancaFichas);
        NumSeries[1] = 1;
        Da(1, 1, {{c.numero, 1}});
        CaracterJugador[1] = static_cast<int16_t>(c.caracter);
        NivelJuego[1] = static_cast<int16_t>(c.nivel);
        JugadorActual = 1;
        SerieActual = 1;
        FaseJuego = 2;
        AzarTurno = c.azar;
        DecideJugadaSiete();
        EXPECT_EQ(ApuestaAutomatica, c.esperada);
        EXPECT_EQ(IAFarol, c.farol);
    }
}

TEST_F(Siete, APunterStandsShowsOrKeepsHisHiddenCard) {
    JugadorBanca = 2;
    RehaceFichas(1, 500);
    RestoInicial = 200;
    JugadorActual = 1;
    SerieActual = 1;
    FaseJuego = kFaseJugadas;
    CaracterJugador[1] = 3;
    NivelJuego[1] = 50;
    // A bluffer stands on a single low card.
    Da(1, 1, {{2, 1}});
    IAFarol = true;
    AzarTurno = 0.9;
    DecideJugadaSiete();
    EXPECT_TRUE(IAPlanta);
    // About to take a card, a low hidden card is turned over, a high one stays hidden.
    IAFarol = false;
    DecideJugadaSiete();
    EXPECT_FALSE(IAPlanta);
    EXPECT_TRUE(IAEnsena);
    Da(1, 1, {{10, 0}, {4, 1}});
    AzarTurno = 0.1;
    DecideJugadaSiete();
    EXPECT_FALSE(IAPlanta);
    EXPECT_FALSE(IAEnsena);
    // At a hidden siete y media an aggressive seat often shows it; not when another seat
    // already shows one.
    Da(1, 1, {{7, 1}, {10, 0}});
    AzarTurno = 0.5;
    DecideJugadaSiete();
    EXPECT_TRUE(IAPlanta);
    EXPECT_TRUE(IAEnsena);
    Da(3, 1, {{7, 0}, {12, 0}});
    DecideJugadaSiete();
    EXPECT_FALSE(IAEnsena);
}

TEST_F(Siete, TheBankCountsATieAsWon) {
    JugadorBanca = 2;
    RestoInicial = 200;
    RehaceFichas(2, 200);
    for (int j : {1, 3, 4}) {
        RehaceFichas(j, 100);
        CaracterJugador[j] = 1;
        Da(j, 1, {{3, 1}, {1, 0}});  // visible 1: estimated 1/2 + 5 = 5.5 for Conservador
    }
    for (int j : {1, 3, 4}) Apuesta(j, 1, 10);
    Da(2, 1, {{5, 0}, {10, 0}});  // the bank at 5.5
    JugadorActual = 2;
    SerieActual = 1;
    FaseJuego = kFaseJugadas;
    NivelJuego[2] = 0;
    AzarTurno = 0.9;
    DecideJugadaSiete();
    EXPECT_TRUE(IAPlanta);
    // Rich, with a siete y media shown on the table, it draws.
    RehaceFichas(2, 500);
    Da(4, 1, {{7, 0}, {11, 0}});
    DecideJugadaSiete();
    EXPECT_FALSE(IAPlanta);
    // The tutor plays at full level and leaves the seat's level as it was.
    ModoTutor = true;
    DecideJugadaSiete();
    ModoTutor = false;
    EXPECT_EQ(NivelJuego[2], 0);
}

TEST_F(Siete, AFourGoesBackIntoTheStockForAnotherCard) {
    JugadorBanca = 2;
    JugadorActual = 1;
    SerieActual = 1;
    FaseJuego = 2;
    // 30 cards left from position 11: the Four lands between 13 and 39.
    for (int i = 1; i <= 40; ++i) {
        Mazo[i][1] = static_cast<int16_t>((i - 1) / 10 + 1);
        Mazo[i][2] = static_cast<int16_t>((i - 1) % 7 + 1 == 4 ? 5 : (i - 1) % 7 + 1);
    }
    SiguienteCarta = 11;
    CartasEnMazo = 30;
    for (int vez = 0; vez < 50; ++vez) {
        Da(1, 1, {{4, 1}});
        Cartas[1][1][1][AtrPalo] = 3;
        PuedeAbrirJuego = true;
        AbreJuegoSiete();
        int donde = 0;
        for (int i = 1; i <= 40; ++i)
            if (Mazo[i][2] == 4) donde = i;
        ASSERT_GE(donde, 13);
        ASSERT_LE(donde, 39);
        EXPECT_EQ(Mazo[donde][1], 3);
        EXPECT_FALSE(PuedeAbrirJuego);
        EXPECT_EQ(Cartas[1][1][1][AtrTapada], 1);
        EXPECT_EQ(NumCartas[1][1], 1);
        // Put the card back where the Four went, for the next round.
        Mazo[donde][1] = Cartas[1][1][1][AtrPalo];
        Mazo[donde][2] = Cartas[1][1][1][AtrNumero];
    }
    // A short stock gives a card still in it; the bank's new card is face up.
    SiguienteCarta = 38;
    CartasEnMazo = 2;
    Mazo[38][1] = 1;
    Mazo[38][2] = 4;
    Mazo[39][1] = 2;
    Mazo[39][2] = 7;
    JugadorActual = 2;
    Da(2, 1, {{4, 0}});
    Cartas[2][1][1][AtrPalo] = 4;
    PuedeAbrirJuego = true;
    AbreJuegoSiete();
    EXPECT_EQ(Cartas[2][1][1][AtrNumero], 7);
    EXPECT_EQ(Cartas[2][1][1][AtrTapada], 0);
    EXPECT_EQ(Mazo[39][1], 4);
    EXPECT_EQ(Mazo[39][2], 4);
    // Only Fours left: the exchange is refused and ends.
    Mazo[39][1] = 1;
    Da(2, 1, {{4, 0}});
    PuedeAbrirJuego = true;
    AbreJuegoSiete();
    EXPECT_EQ(Cartas[2][1][1][AtrNumero], 4);
    EXPECT_FALSE(PuedeAbrirJuego);
}

TEST_F(Siete, AShownSieteYMediaIsPaidDoubleAndTakesTheBank) {
    JugadorBanca = 2;
    JugadorMano = 3;
    RehaceFichas(2, 200);
    for (int j : {1, 3, 4}) RehaceFichas(j, 100);
    Da(3, 1, {{7, 0}, {10, 0}});   // shown siete y media
    Da(4, 1, {{7, 1}, {11, 0}});   // hidden siete y media: single pay, no bank
    Da(1, 1, {{7, 0}, {12, 0}});   // shown too, paid double, but later in playing order
    Da(2, 1, {{6, 0}});
    Apuesta(3, 1, 20);
    Apuesta(4, 1, 20);
    Apuesta(1, 1, 10);
    NumMano = 1;
    FondosInicio[2] = 200;
    const int antes = DineroEnMesa();
    ASSERT_TRUE(LiquidaManoSiete());
    EXPECT_EQ(DineroEnMesa(), antes);
    EXPECT_EQ(SumaFichas(3), 140);
    EXPECT_EQ(SumaFichas(4), 120);
    EXPECT_EQ(SumaFichas(1), 120);
    EXPECT_EQ(SumaFichas(2), 120);
    EXPECT_TRUE(CambiaBanca);
    EXPECT_EQ(NuevaBanca, 3);
    ASSERT_GE(vista.cajas.size(), 2u);
    EXPECT_EQ(vista.cajas.back(), "Final de la mano|Ha cantado siete y media " + NombreJugador[3] +
                                      "." + SaltoLinea + "Es el nuevo jugador banca" + SaltoLinea);
    EXPECT_EQ(ManosJugadas[NumMano].Marcas[3][1], 1);
    EXPECT_EQ(ManosJugadas[NumMano].Resultado, -80);
    // Series 1 and 2 in the annotation, 3 and 4 in the detail, seven characters each.
    EXPECT_EQ(ManosJugadas[NumMano].AnotacionTexto[3], "7 y 1/2        ");
    EXPECT_EQ(ManosJugadas[NumMano].Detalle[3], std::string(15, ' '));
}

TEST_F(Siete, ABankThatMadeSieteYMediaKeepsItAndWinsTies) {
    JugadorBanca = 2;
    JugadorMano = 3;
    RehaceFichas(2, 200);
    for (int j : {1, 3, 4}) RehaceFichas(j, 100);
    Da(3, 1, {{7, 0}, {10, 0}});
    Da(2, 1, {{7, 0}, {11, 0}});
    Apuesta(3, 1, 20);
    ASSERT_TRUE(LiquidaManoSiete());
    EXPECT_EQ(SumaFichas(3), 80);
    EXPECT_EQ(SumaFichas(2), 220);
    EXPECT_FALSE(CambiaBanca);
}

TEST_F(Siete, ABrokeBankPassesToTheNextSeatWithMoneyAndPaysWhatItHas) {
    JugadorBanca = 2;
    JugadorMano = 3;
    RehaceFichas(2, 15);
    RehaceFichas(3, 100);
    RehaceFichas(4, 100);
    Da(3, 1, {{6, 0}});
    Da(4, 1, {{5, 0}});
    Da(2, 1, {{9 - 4, 0}, {4, 0}});  // over: every punter wins
    SerieLiquidada[2][1] = true;
    Apuesta(3, 1, 10);
    Apuesta(4, 1, 10);
    const int antes = DineroEnMesa();
    ASSERT_TRUE(LiquidaManoSiete());
    EXPECT_EQ(DineroEnMesa(), antes);
    EXPECT_EQ(SumaFichas(3), 110);
    EXPECT_EQ(SumaFichas(4), 105);
    EXPECT_EQ(SumaFichas(2), 0);
    EXPECT_TRUE(CambiaBanca);
    EXPECT_EQ(NuevaBanca, 3);
    EXPECT_EQ(vista.cajas.back(),
              "Final de la mano|" + SaltoLinea + "Como el banquero se ha quedado sin fondos, " +
                  NombreJugador[3] + " es el nuevo jugador banca." + SaltoLinea);
}

TEST_F(Siete, TotalsReadInWordsAndInTheRecord) {
    EXPECT_EQ(TotalEnLetra(5.5f), "Cinco y media");
    EXPECT_EQ(TotalEnLetra(3.0f), "Tres");
    EXPECT_EQ(TotalEnLetra(0.5f), "Media");
    EXPECT_EQ(TotalEnLetra(8.0f), "Se ha pasado");
    EXPECT_EQ(TotalAnotado(5.5f), "5 y 1/2");
    EXPECT_EQ(TotalAnotado(7.0f), "7");
    EXPECT_EQ(TotalAnotado(9.0f), "Se pasó");
}

class PartidasSiete : public prueba::PartidaSilenciosa {};

TEST_F(PartidasSiete, SeededMatchesUnderBothSettingsEndAndKeepEveryChip) {
    for (int turno : {1, 2}) {
        for (uint64_t semilla = 1; semilla <= 20; ++semilla) {
            SCOPED_TRACE(std::to_string(turno) + "/" + std::to_string(semilla));
            automatica::PreparaPartida(kSieteYMedia);
            TurnoSalida = static_cast<int16_t>(turno);
            RestoInicial = 100;
            int manos = 0;
            int bancas = 0;
            int16_t ultimaBanca = 0;
            int esperas = 0;
            decide = [&] {
                // A wait at each serie and each decision: every decision but a serie's last
                // takes a card, so a hand waits at most for the deck's 40 cards and a stand
                // per serie of its four seats, and then once at its end.
                ++esperas;
                if (FaseJuego != kFaseFinal) return;
                EXPECT_LE(esperas, 40 + 2 * 16 + 1) << "hand " << NumMano;
                esperas = 0;
                ++manos;
                EXPECT_EQ(DineroEnMesa(), 4 * RestoInicial);
                if (ultimaBanca != 0 && JugadorBanca != ultimaBanca) ++bancas;
                ultimaBanca = JugadorBanca;
            };
            automatica::JuegaPartida(semilla);
            decide = nullptr;
            EXPECT_FALSE(PartidaEnCurso);
            EXPECT_GT(manos, 0);
            EXPECT_LE(NumMano, kMaxManosJugadas);
            int quedan = 0;
            for (int j = 1; j <= 4; ++j) quedan += SumaFichas(j) > 0;
            EXPECT_EQ(quedan, 1);
            EXPECT_EQ(SumaFichas(GanadorPartida), 4 * RestoInicial);
        }
    }
}

// Players that let the test step in after each computer choice, start a hand from the
// seat it names, and stop the match at the end of the first hand.
class JugadoresDeUnaMano final : public JugadoresAutomaticos {
  public:
    void EligeJugada(void (*decide)()) override {
        JugadoresAutomaticos::EligeJugada(decide);
        if (FaseJuego == kFaseJugadas) jugaron.push_back(JugadorActual);
        if (trasElegir) trasElegir();
    }
    int EligeJugadorMano() override { return mano; }
    bool EsperaFinDeMano() override {
        ++finales;
        if (alFinal) alFinal();
        PartidaEnCurso = false;
        return false;
    }
    std::function<void()> trasElegir;
    std::function<void()> alFinal;
    std::vector<int> jugaron;
    int mano = 0;
    int finales = 0;
};

// The silent view, counting the presses of "Carta".
class VistaCartas final : public VistaMesa {
  public:
    explicit VistaCartas(RelojVirtual& reloj) : reloj_(reloj) {}
    void Pausa(int ms) override { reloj_.Avanza(ms > 0 ? ms : 1); }
    void PulsadorAnimado(int boton) override { cartasPedidas += boton == 81; }
    int cartasPedidas = 0;

  private:
    RelojVirtual& reloj_;
};

class ManoDeSiete : public prueba::PartidaSilenciosa {
  protected:
    void SetUp() override {
        PartidaSilenciosa::SetUp();
        InstalaVista(&vista);
        InstalaJugadores(&jugadores);
        automatica::PreparaPartida(kSieteYMedia);
        RestoInicial = 100;
        ApuestaMaxima = 25;
        PreparaJuego();
        for (int j = 1; j <= 4; ++j) RehaceFichas(j, 100);
        JugadorBanca = 2;
        PartidaEnCurso = true;
    }
    // Plays the match's first hand; the chips on the table before it.
    int JuegaUnaMano() {
        const int dinero = DineroEnMesa();
        PartidaSiete();
        EXPECT_EQ(jugadores.finales, 1);
        EXPECT_EQ(DineroEnMesa(), dinero);
        for (int j = 1; j <= 4; ++j)
            for (int s = 1; s <= 4; ++s) EXPECT_EQ(TotalApostado(j, s), 0) << j << "/" << s;
        return dinero;
    }
    static int CartasEnLaMesa() {
        int n = 0;
        for (int j = 1; j <= 4; ++j)
            for (int s = 1; s <= 4; ++s) n += NumCartas[j][s];
        return n;
    }
    JugadoresDeUnaMano jugadores;
    VistaCartas vista{reloj};
};

TEST_F(ManoDeSiete, ABankWithoutCardsSettlesTheHandAsAStand) {
    // With "Elegir en cada mano" the mano chosen makes the broke seat before it the bank.
    TurnoSalida = 2;
    RehaceFichas(2, 0);
    jugadores.mano = 3;
    jugadores.alFinal = [] {
        EXPECT_EQ(JugadorBanca, 2);
        EXPECT_EQ(NumCartas[2][1], 0);
        EXPECT_TRUE(CambiaBanca);
        EXPECT_EQ(NuevaBanca, 3);
    };
    JuegaUnaMano();
    for (int j : {3, 4, 1}) EXPECT_GE(NumCartas[j][1], 1) << j;
}

TEST_F(ManoDeSiete, AnEmptyStockStandsEverySerieThatAsksForACard) {
    int cartas = -1;
    int pedidas = 0;
    jugadores.trasElegir = [&] {
        if (FaseJuego != kFaseJugadas || cartas >= 0) return;
        CartasEnMazo = 0;
        cartas = CartasEnLaMesa();
        pedidas = vista.cartasPedidas;
    };
    jugadores.alFinal = [&] { EXPECT_EQ(CartasEnLaMesa(), cartas); };
    JuegaUnaMano();
    EXPECT_GE(cartas, 4);
    EXPECT_GT(vista.cartasPedidas, pedidas) << "someone asked the empty stock for a card";
}

TEST_F(ManoDeSiete, APunterWhoseTurnEndsWithNoChoiceStandsAndTheOthersStillPlay) {
    int primero = 0;
    jugadores.trasElegir = [&] {
        if (FaseJuego != kFaseJugadas || primero != 0) return;
        // As a person's wait ended without "Carta" or "Servido".
        primero = JugadorActual;
        JugadaManual = true;
    };
    JuegaUnaMano();
    ASSERT_NE(primero, 0);
    EXPECT_EQ(NumCartas[primero][1], 1) << "the first punter stood on his card";
    // Every other punter and the bank still had their turn.
    for (int j = 1; j <= 4; ++j) {
        if (j == primero) continue;
        EXPECT_NE(std::find(jugadores.jugaron.begin(), jugadores.jugaron.end(), j),
                  jugadores.jugaron.end())
            << j;
    }
}

}  // namespace

namespace {

class VistaFin final : public vdr::VistaMesa {
  public:
    void Mensaje(const std::string& titulo, const std::string& texto, int, int) override {
        cajas.push_back(titulo + "|" + texto);
    }
    void PartidaTerminada() override { terminada = true; }
    std::vector<std::string> cajas;
    bool terminada = false;
};

class JugadoresQueDicenNo final : public vdr::JugadoresAutomaticos {
  public:
    bool Pregunta(const std::string& titulo, const std::string&, int, int) override {
        preguntas.push_back(titulo);
        return false;
    }
    std::vector<std::string> preguntas;
};

// Its own clock, view and players, put back however a case ends, an early ASSERT included.
class FinPartidaBanca : public ::testing::Test {
  protected:
    void SetUp() override {
        vdr::ReiniciaEstado();
        vdr::Plataforma().reloj = &reloj;
        vdr::InstalaVista(&vista);
        vdr::InstalaJugadores(&jugadores);
    }
    void TearDown() override {
        vdr::InstalaVista(nullptr);
        vdr::InstalaJugadores(nullptr);
        vdr::RestauraPlataforma();
        vdr::ReiniciaEstado();
    }
    vdr::RelojVirtual reloj;
    VistaFin vista;
    JugadoresQueDicenNo jugadores;
};

TEST_F(FinPartidaBanca, SaysWhoRanOutTheBankFirstAndAnsweringNoStillEnds) {
    using namespace vdr;
    struct Caso {
        int banca, jugadores;
        const char* texto;
        // Whoever is left with chips has won; with nobody, there is no match to record.
        bool pregunta;
    };
    const Caso casos[] = {{0, 0, "La banca se ha quedado sin fondos", false},
                          {0, 50, "La banca se ha quedado sin fondos", true},
                          {300, 0, "Todos los jugadores se han quedado sin fondos", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        ReiniciaEstado();
        vista.cajas.clear();
        vista.terminada = false;
        jugadores.preguntas.clear();
        JuegoActual = kBlackJack;
        JugadorBanca = 2;
        RehaceFichas(2, c.banca);
        RehaceFichas(1, c.jugadores);
        PartidaEnCurso = true;
        vdr::FinPartidaBanca();
        ASSERT_EQ(vista.cajas.size(), 1u);
        EXPECT_EQ(vista.cajas[0], std::string("Final de Partida|") + c.texto);
        EXPECT_EQ(jugadores.preguntas,
                  c.pregunta ? std::vector<std::string>{"Histórico de partidas jugadas"}
                             : std::vector<std::string>{});
        EXPECT_TRUE(vista.terminada);
        EXPECT_FALSE(PartidaEnCurso);
    }
}

}  // namespace
