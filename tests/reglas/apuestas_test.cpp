// The money of the betting games on the rules alone: change and piles, the limits and their
// messages, taking stakes back, the bank's payments, settlement and the split, and seeded
// sequences of all of them in which no chip ever makes or loses money.

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "core/reinicio.h"
#include "model/apuestas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "model/vista.h"

namespace {

using namespace vdr;

// A view that keeps what the rules told it, and runs a check at every chip that moves.
class VistaFichas final : public VistaMesa {
  public:
    // Keeps each requested pause in milliseconds; the PonApuesta test compares the whole sequence.
    void Pausa(int ms) override { pausas.push_back(ms); }
    // Each box is stored whole, so a test can compare its title, text, line count and theme.
    void Mensaje(const std::string& titulo, const std::string& texto, int lineas,
                 int tema) override {
        mensajes.push_back({titulo, texto, lineas, tema});
    }
    // Every chip event is stored as a short text, and tests compare those texts literally. For
    // example, "back 4 3 over 1" means seat 4 took back a chip of kind 3, and the chip beneath it
    // is of kind 1.
    void FichasCambiadas(int j) override { Anota("piles " + std::to_string(j)); }
    void FichaApostada(int j, int f) override {
        Anota("laid " + std::to_string(j) + " " + std::to_string(f));
    }
    void FichaRetirada(int j, int f, int debajo) override {
        Anota("back " + std::to_string(j) + " " + std::to_string(f) + " over " +
              std::to_string(debajo));
    }
    void FichaPagada(int b, int j, int f) override {
        Anota("paid " + std::to_string(b) + ">" + std::to_string(j) + " " + std::to_string(f));
    }
    // Gives the seat, the receiver, the chip kind, the kind beneath it and the amount left on the
    // stake. "settled 4>4 4 over 3 left 5" means seat 4's chip of kind 4 went back to seat 4,
    // leaving 5 staked.
    void FichaLiquidada(int j, int r, int f, int debajo, int queda) override {
        Anota("settled " + std::to_string(j) + ">" + std::to_string(r) + " " + std::to_string(f) +
              " over " + std::to_string(debajo) + " left " + std::to_string(queda));
    }
    void ApuestaLiquidada(int j) override { Anota("settled " + std::to_string(j)); }
    void SerieAbierta(int j, int s, int n) override {
        Anota("split " + std::to_string(j) + " " + std::to_string(s) + ">" + std::to_string(n));
    }

    struct Caja {
        std::string titulo, texto;
        int lineas, tema;
    };
    std::vector<std::string> hechos;
    std::vector<Caja> mensajes;
    std::vector<int> pausas;
    // Runs after every noted event, so a test can assert a rule between one chip and the next, not
    // only at the end.
    std::function<void()> comprueba;

  private:
    // The event is stored before the check runs, so a failed check can quote hechos.back(), the
    // event that just happened.
    void Anota(std::string hecho) {
        hechos.push_back(std::move(hecho));
        if (comprueba) comprueba();
    }
};

// Adds the values of the chips in slots 1 to NumFichasApostadas of the seat's list for serie s;
// tests compare the result with the booked stake.
int SumaLista(int j, int s) {
    int suma = 0;
    for (int i = 1; i <= NumFichasApostadas[j][s]; ++i)
        suma += ValorFicha[FichasApostadas[j][s][i]];
    return suma;
}

// The pile counts of the six chip kinds, worth 1, 2, 5, 10, 20 and 50, taken from Fichas[j][1..6].
std::vector<int> Piles(int j) { return {Fichas[j] + 1, Fichas[j] + 7}; }

class Dinero : public ::testing::Test {
  protected:
    // Four seats in play with two cards each, all run by the computer except seat 4, which is the
    // person's.
    void SetUp() override {
        ReiniciaEstado();
        InstalaVista(&vista);
        for (int s = 1; s <= 4; ++s) {
            EstadoJugador[s] = 1;
            ControlJuego[s] = 1;
            NumCartas[s][1] = 2;
        }
        ControlJuego[4] = 2;
        SerieActual = 1;
    }
    // The view is removed before the state is reset, so nothing from this test reaches vista or
    // the next test.
    void TearDown() override {
        InstalaVista(nullptr);
        ReiniciaEstado();
    }
    // Every game except Poker has a bank, and the bank is always seat 2.
    static void Juega(int juego) {
        JuegoActual = static_cast<int16_t>(juego);
        JuegoDeBanca = juego != kPoker;
        JugadorBanca = 2;
    }
    // The chips laid on a stake, as kinds in the order laid.
    static std::vector<int> Lista(int j, int s = 1) {
        return {FichasApostadas[j][s] + 1, FichasApostadas[j][s] + 1 + NumFichasApostadas[j][s]};
    }

    VistaFichas vista;
};

TEST(Fichas, WorkedExamples) {
    ReiniciaEstado();
    // The spread form keeps a pile of every smaller kind; counts of 1, 2, 5, 10, 20, 50.
    struct Reparto {
        int importe;
        std::vector<int> piles;
    };
    // Worked check: 100 spreads as 1×1 + 2×2 + 1×5 + 2×10 + 1×20 + 1×50. For 995, everything above
    // 45 goes into nineteen 50s.
    const Reparto repartos[] = {
        {0, {0, 0, 0, 0, 0, 0}},   {1, {1, 0, 0, 0, 0, 0}},   {2, {2, 0, 0, 0, 0, 0}},
        {7, {1, 3, 0, 0, 0, 0}},   {38, {1, 1, 1, 1, 1, 0}},  {88, {1, 1, 1, 1, 1, 1}},
        {100, {1, 2, 1, 2, 1, 1}}, {200, {1, 2, 1, 2, 1, 3}}, {995, {1, 2, 2, 1, 1, 19}},
    };
    for (const Reparto& r : repartos) {
        RehaceFichas(3, r.importe);
        EXPECT_EQ(Piles(3), r.piles) << r.importe;
        EXPECT_EQ(SumaFichas(3), r.importe);
    }
    // The plain change takes the largest chips.
    struct Cambio {
        int importe;
        std::vector<int> chips;
    };
    const Cambio cambios[] = {
        {0, {0, 0, 0, 0, 0, 0}},  {2, {0, 1, 0, 0, 0, 0}},  {100, {0, 0, 0, 0, 0, 2}},
        {88, {1, 1, 1, 1, 1, 1}}, {37, {0, 1, 1, 1, 1, 0}},
    };
    for (const Cambio& c : cambios) {
        // DesglosaFichas writes into FichasDesglose[1..6]. For 37 it takes 20, 10, 5 and 2, and no
        // 1 or 50.
        DesglosaFichas(c.importe);
        EXPECT_EQ(std::vector<int>(FichasDesglose + 1, FichasDesglose + 7), c.chips) << c.importe;
    }
    // Pile offsets: two chips on the place, then up and aside, no further than 5 pixels.
    const int magnitud[] = {0, 0, 1, 2, 2, 2, 3, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    for (int n = 1; n <= 20; ++n) {
        const int m = magnitud[n - 1];
        for (int s = 0; s <= 4; ++s) {
            // Seats 1 and 2 shift left and the others right; every seat shifts up. s starts at 0,
            // so the pot is checked too.
            EXPECT_EQ(DesplazaFichaX(s, n), s == 1 || s == 2 ? -m : m) << s << " " << n;
            EXPECT_EQ(DesplazaFichaY(s, n), -m) << s << " " << n;
        }
    }
    ReiniciaEstado();
}

TEST_F(Dinero, LimitsRefuseAChipWithTheirMessage) {
    struct Caso {
        const char* que;
        int juego, fase, maxima, apostado, ficha;
        bool laid;
        const char* titulo;
        const char* texto;
        int lineas, tema;
    };
    const std::string maxima =
        "No puede sobrepasar el límite  establecido  como máxima apuesta permitida en cada mano, "
        "que tiene seleccionado actualmente un valor de  25. Si desea modificar este límite, "
        "puede hacerlo en la pantalla de Normas de Juego.";
    const Caso casos[] = {
        {"poker ante past the maximum", kPoker, 2, 25, 20, 4, false, "Límite sobrepasado",
         maxima.c_str(), 5, 2150},
        {"poker ante up to the maximum", kPoker, 2, 25, 20, 2, true, "", "", 0, 0},
        {"poker raise past the largest rest", kPoker, 3, 995, 0, 6, false, "Límite sobrepasado",
         "Su apuesta acumulada no puede ser  superior  al resto de Jugador1, que es el mayor "
         "resto (40) de entre los otros jugadores que están en juego.",
         3, 3160},
        {"black jack bet past the maximum", kBlackJack, 2, 25, 20, 4, false, "Límite sobrepasado",
         maxima.c_str(), 5, 2150},
        {"black jack double past the maximum", kBlackJack, 3, 25, 25, 4, true, "", "", 0, 0},
        {"black jack double past twelve maxima", kBlackJack, 3, 25, 299, 2, false,
         "Límite sobrepasado",
         "Su apuesta en esta mano no puede ser superior al resto del jugador banca (300).", 2,
         3180},
        {"siete bet past the bank's money", kSieteYMedia, 2, 995, 10, 6, false,
         "Límite sobrepasado",
         "Su apuesta en esta mano no puede ser superior al resto del jugador banca (40).", 2, 3180},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Juega(c.juego);
        FaseJuego = static_cast<int16_t>(c.fase);
        ApuestaMaxima = static_cast<int16_t>(c.maxima);
        for (int s = 0; s <= 4; ++s) {
            // The pot starts empty and every other seat holds 40, so in the Poker raise case seat
            // 1 is the one named with the largest rest. Seat 4 then gets 400 so that its own money
            // never stops the chip.
            RehaceFichas(s, s == 0 ? 0 : 40);
            for (auto& fila : Apuestas[s][1]) fila = 0;
            NumFichasApostadas[s][1] = 0;
        }
        RehaceFichas(4, 400);
        // In phase 3 the amount already laid is booked in stake 2, the bet that a double is
        // measured against. In other phases it goes into the phase's own stake.
        Apuestas[4][1][c.fase == 3 ? 2 : c.fase] = static_cast<int16_t>(c.apostado);
        vista.mensajes.clear();
        // antes is the money before the chip, so an accepted chip must take away exactly its own
        // value.
        const int antes = SumaFichas(4);
        EXPECT_EQ(ApuestaFicha(4, c.ficha), c.laid);
        if (c.laid) {
            EXPECT_TRUE(vista.mensajes.empty());
            EXPECT_EQ(SumaFichas(4), antes - ValorFicha[c.ficha]);
            continue;
        }
        EXPECT_EQ(SumaFichas(4), antes);
        EXPECT_EQ(NumFichasApostadas[4][1], 0);
        ASSERT_EQ(vista.mensajes.size(), 1u);
        EXPECT_EQ(vista.mensajes[0].titulo, c.titulo);
        EXPECT_EQ(vista.mensajes[0].texto, c.texto);
        EXPECT_EQ(vista.mensajes[0].lineas, c.lineas);
        EXPECT_EQ(vista.mensajes[0].tema, c.tema);
        // The same chip from a computer's seat is refused without a word.
        vista.mensajes.clear();
        ControlJuego[4] = 1;
        EXPECT_FALSE(ApuestaFicha(4, c.ficha));
        EXPECT_TRUE(vista.mensajes.empty());
        ControlJuego[4] = 2;
    }
}

TEST_F(Dinero, APokerSeatFacingOnlyAllInPlayersMayCallButNotRaise) {
    Juega(kPoker);
    FaseJuego = 3;
    ApuestaMaxima = 995;
    JugadorActual = 4;
    RehaceFichas(4, 100);
    // Only seat 4 has money left, so every other seat is all in; seat 1's 30 is the highest bet.
    for (int s = 1; s <= 3; ++s) RehaceFichas(s, 0);
    Apuestas[1][1][3] = 30;  // all in
    ApuestaMayor = 30;
    Apuestas[4][1][3] = 20;
    EXPECT_FALSE(ApuestaFicha(4, 5));
    ASSERT_EQ(vista.mensajes.size(), 1u);
    EXPECT_EQ(vista.mensajes[0].titulo, "No puede subir la apuesta");
    EXPECT_EQ(vista.mensajes[0].texto,
              "Todos los demás jugadores han ido con su resto, por lo tanto,  no puede subir la "
              "apuesta,  sólo  puede igualar la máxima apuesta realizada.");
    // Chip kind 4 is worth 10 and brings seat 4 from 20 to 30. The pot holds only that chip,
    // because the other stakes were written in directly.
    EXPECT_TRUE(ApuestaFicha(4, 4));  // up to the highest bet: a call
    EXPECT_EQ(Apuestas[4][1][3], 30);
    EXPECT_EQ(SumaFichas(0), 10);
    EXPECT_EQ(MargenApuesta(4), 0);
}

TEST_F(Dinero, PonApuestaCutsTheAmountToTheLimitsAndSaysWhatItLaid) {
    Juega(kPoker);
    FaseJuego = 2;
    ApuestaMaxima = 25;
    RehaceFichas(4, 200);
    // An ante of 60 against a maximum of 25 lays 25, not just the one chip of its change
    // that fits; no box is shown.
    EXPECT_EQ(PonApuesta(4, 60), 25);
    // The 25 goes down as a 20 and a 5, in that order.
    EXPECT_EQ(Lista(4), (std::vector<int>{5, 3}));
    EXPECT_EQ(SumaFichas(0), 25);
    EXPECT_EQ(SumaFichas(4), 175);
    EXPECT_TRUE(vista.mensajes.empty());
    EXPECT_EQ(vista.pausas, (std::vector<int>{140, 140, 90}));
    // A seat short of money lays what it has.
    RehaceFichas(1, 7);
    // Seat 1 has only 7, so the 20 it asks for lays just 7 and empties its piles.
    EXPECT_EQ(PonApuesta(1, 20), 7);
    EXPECT_EQ(SumaFichas(1), 0);
    // Nothing, and no pause, for an amount below 1.
    vista.pausas.clear();
    EXPECT_EQ(PonApuesta(3, 0), 0);
    EXPECT_EQ(PonApuesta(3, -5), 0);
    EXPECT_TRUE(vista.pausas.empty());
}

TEST_F(Dinero, UndoTakesTheChipsBackLastFirst) {
    Juega(kBlackJack);
    FaseJuego = 2;
    ApuestaMaxima = 100;
    RehaceFichas(4, 100);
    ApuestaManual = 0;
    // Chips of kinds 4, 1 and 3 are worth 10, 1 and 5, a stake of 16.
    for (int ficha : {4, 1, 3}) ASSERT_TRUE(ApuestaFicha(4, ficha));
    EXPECT_EQ(TotalApostado(4, 1), 16);
    EXPECT_EQ(ApuestaManual, 16);
    vista.hechos.clear();
    AnulaApostado(4);
    // The chips come back in reverse order. The kind beneath each is the previous chip in the
    // list, and 0 once the list is empty. The piles are redone after each chip.
    EXPECT_EQ(vista.hechos,
              (std::vector<std::string>{"back 4 3 over 1", "piles 4", "back 4 1 over 4", "piles 4",
                                        "back 4 4 over 0", "piles 4"}));
    EXPECT_EQ(TotalApostado(4, 1), 0);
    EXPECT_EQ(ApuestaManual, 0);
    EXPECT_EQ(SumaFichas(4), 100);
    // After the undo, seat 4's 100 is laid out again in its spread form.
    EXPECT_EQ(Piles(4), (std::vector<int>{1, 2, 1, 2, 1, 1}));
    // An empty list: nothing moves.
    vista.hechos.clear();
    AnulaApostado(4);
    EXPECT_TRUE(vista.hechos.empty());
    EXPECT_EQ(NumFichasApostadas[4][1], 0);
}

TEST_F(Dinero, AFullChipListRefusesTheChipBeforeTheStakeIsBooked) {
    Juega(kSieteYMedia);
    FaseJuego = 2;
    ApuestaMaxima = 995;
    RehaceFichas(2, 995);
    RehaceFichas(4, 400);
    // Each chip is worth 1, so the full list is also a stake of kMaxFichasApostadas in money.
    for (int i = 0; i < kMaxFichasApostadas; ++i) ASSERT_TRUE(ApuestaFicha(4, 1)) << i;
    EXPECT_FALSE(ApuestaFicha(4, 1));
    ASSERT_EQ(vista.mensajes.size(), 1u);
    EXPECT_EQ(TotalApostado(4, 1), kMaxFichasApostadas);
    EXPECT_EQ(SumaFichas(4), 400 - kMaxFichasApostadas);
    AnulaApostado(4);
    EXPECT_EQ(SumaFichas(4), 400);
    EXPECT_EQ(TotalApostado(4, 1), 0);
}

TEST_F(Dinero, SettlementMovesTheChipsOfEachKindOfStake) {
    Juega(kBlackJack);
    ApuestaMaxima = 100;
    RehaceFichas(2, 500);
    RehaceFichas(4, 100);
    FaseJuego = 2;
    PonApuesta(4, 10);
    FaseJuego = 5;
    PonApuesta(4, 5);
    // The bet of 10 went down as one chip of kind 4, and the insurance of 5 as one chip of kind 3.
    EXPECT_EQ(Lista(4), (std::vector<int>{4, 3}));
    // Mode 3 moves the bet and leaves the insurance on the spot with its figure.
    vista.hechos.clear();
    LiquidaApuesta(4, 4, kLiquidaSinSeguro);
    EXPECT_EQ(vista.hechos, (std::vector<std::string>{"settled 4>4 4 over 3 left 5", "settled 4"}));
    EXPECT_EQ(Lista(4), (std::vector<int>{3}));
    EXPECT_EQ(TotalApostado(4, 1), 5);
    // Mode 2 then takes the insurance and leaves the spot empty.
    vista.hechos.clear();
    LiquidaApuesta(4, 2, kLiquidaSeguro);
    EXPECT_EQ(vista.hechos, (std::vector<std::string>{"settled 4>2 3 over 0 left 0", "settled 4"}));
    EXPECT_EQ(NumFichasApostadas[4][1], 0);
    EXPECT_EQ(TotalApostado(4, 1), 0);
    // Seat 4 lost its insurance of 5 to the bank: 100 − 5 = 95, and 500 + 5 = 505.
    EXPECT_EQ(SumaFichas(4), 95);
    EXPECT_EQ(SumaFichas(2), 505);

    // An insurance of two chips goes alone, the bet's chips stay listed.
    FaseJuego = 2;
    PonApuesta(4, 20);
    FaseJuego = 5;
    // The bet of 20 is one chip of kind 5, and the insurance of 7 is two chips, a 5 and a 2. Mode
    // 2 takes those two chips and leaves the 20 listed.
    PonApuesta(4, 7);
    LiquidaApuesta(4, 2, kLiquidaSeguro);
    EXPECT_EQ(Lista(4), (std::vector<int>{5}));
    EXPECT_EQ(TotalApostado(4, 1), 20);
    // Mode 1 on a stake of one chip empties the spot.
    vista.hechos.clear();
    LiquidaApuesta(4, 2, kLiquidaTodo);
    EXPECT_EQ(vista.hechos, (std::vector<std::string>{"settled 4>2 5 over 0 left 0", "settled 4"}));
    EXPECT_EQ(SumaFichas(4) + SumaFichas(2), 600);
}

TEST_F(Dinero, TheBankPaysChipByChipAndNeverMoreThanItHas) {
    Juega(kSieteYMedia);
    RehaceFichas(2, 100);
    RehaceFichas(3, 0);
    vista.hechos.clear();
    // Even a payment of 0 makes the seat's piles be redone.
    EXPECT_EQ(PagaBanca(3, 0), 0);
    EXPECT_EQ(vista.hechos, std::vector<std::string>{"piles 3"});
    // 88 is paid with one chip of each of the six kinds, matching its spread form.
    EXPECT_EQ(PagaBanca(3, 88), 88);
    EXPECT_EQ(std::count_if(vista.hechos.begin(), vista.hechos.end(),
                            [](const std::string& h) { return h.rfind("paid 2>3", 0) == 0; }),
              6);
    EXPECT_EQ(Piles(3), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    // The bank has 12 left: a win of 50 is paid 12.
    EXPECT_EQ(PagaBanca(3, 50), 12);
    EXPECT_EQ(SumaFichas(2), 0);
    EXPECT_EQ(SumaFichas(3), 100);
}

TEST_F(Dinero, ASplitStakesTheNewSerieWithTheBetOnly) {
    Juega(kBlackJack);
    ApuestaMaxima = 100;
    JugadorActual = 4;
    NumSeries[4] = 1;
    NumCartas[4][1] = 2;
    Cartas[4][1][1][AtrPalo] = 1;
    Cartas[4][1][1][AtrNumero] = 8;
    Cartas[4][1][2][AtrPalo] = 3;
    Cartas[4][1][2][AtrNumero] = 8;
    RehaceFichas(2, 900);
    // Seat 4 lays a bet of 20 and an insurance of 10, leaving 30; the split stakes another 20,
    // leaving 10.
    RehaceFichas(4, 60);
    FaseJuego = 2;
    PonApuesta(4, 20);
    FaseJuego = 5;
    PonApuesta(4, 10);
    FaseJuego = 4;
    const int dinero = DineroEnMesa();
    ASSERT_TRUE(AbreSerie());
    EXPECT_EQ(NumSeries[4], 2);
    EXPECT_EQ(NumCartas[4][1], 1);
    EXPECT_EQ(NumCartas[4][2], 1);
    EXPECT_EQ(Cartas[4][2][1][AtrNumero], 8);
    EXPECT_EQ(Cartas[4][1][2][AtrPalo], 0);
    // The new serie carries the bet of 20 with its own chip list, and no insurance (stake 5 stays
    // 0).
    EXPECT_EQ(TotalApostado(4, 2), 20);
    EXPECT_EQ(Apuestas[4][2][5], 0);
    EXPECT_EQ(SumaLista(4, 2), 20);
    EXPECT_EQ(SumaFichas(4), 10);
    EXPECT_EQ(DineroEnMesa(), dinero);
    // Without the money for the bet a seat keeps its serie whole.
    NumCartas[4][2] = 2;
    Cartas[4][2][2][AtrPalo] = 2;
    Cartas[4][2][2][AtrNumero] = 8;
    SerieActual = 2;
    EXPECT_FALSE(AbreSerie());
    EXPECT_EQ(NumSeries[4], 2);
    EXPECT_EQ(DineroEnMesa(), dinero);
}

// What the Black Jack driver does with the money at the end of a hand, row by row: bets of
// 20 from seats 1, 3 and 4 against the bank at seat 2, and each seat's money afterwards.
TEST_F(Dinero, BlackJackSettlements) {
    struct Fila {
        const char* que;
        int banca;
        std::function<void()> juega;
        // Index 0 is the pot, and 1 to 4 are the seats.
        int fondos[5];
    };
    auto asegura = [](int j, int importe) {
        FaseJuego = 5;
        PonApuesta(j, importe);
        FaseJuego = 4;
    };
    auto serie = [](int s) { SerieActual = static_cast<int16_t>(s); };
    // Worked row: in the split, seat 4 ends with 100 − 20 − 20 + 20 + 30 + 20 + 20 = 150, and the
    // bank with 500 − 50 = 450.
    const Fila filas[] = {
        {"black jack against black jack: a tie",
         500,
         [] { LiquidaApuesta(4, 4, kLiquidaSinSeguro); },
         {0, 100, 500, 100, 100}},
        {"a split pair, both series winning, one with 21",
         500,
         [&] {
             JugadorActual = 4;
             ASSERT_TRUE(AbreSerie());
             for (int s : {1, 2}) {
                 serie(s);
                 PagaBanca(4, s == 2 ? 30 : 20);  // 21 of three cards, and a plain win
                 LiquidaApuesta(4, 4, kLiquidaSinSeguro);
             }
         },
         {0, 100, 450, 100, 150}},
        {"insurance when the bank has black jack",
         500,
         [&] {
             // The insurance of 10 is paid 20 and returned, while the bet of 20 goes to the bank,
             // so both seat and bank end where they began.
             asegura(4, 10);
             PagaBanca(4, 20);
             LiquidaApuesta(4, 4, kLiquidaSeguro);
             LiquidaApuesta(4, 2, kLiquidaTodo);
         },
         {0, 100, 500, 100, 100}},
        {"insurance when the bank has not",
         500,
         [&] {
             asegura(4, 10);
             LiquidaApuesta(4, 2, kLiquidaSeguro);
             PagaBanca(4, 20);
             LiquidaApuesta(4, 4, kLiquidaSinSeguro);
         },
         {0, 100, 490, 100, 110}},
        {"every player bust",
         500,
         [] {
             for (int j : {1, 3, 4}) LiquidaApuesta(j, 2, kLiquidaSinSeguro);
         },
         {0, 80, 560, 80, 80}},
        {"the bank runs short of its winners",
         30,
         [] {
             for (int j : {1, 3, 4}) {
                 PagaBanca(j, 20);
                 LiquidaApuesta(j, j, kLiquidaSinSeguro);
             }
         },
         {0, 120, 0, 110, 100}},
    };
    for (const Fila& f : filas) {
        SCOPED_TRACE(f.que);
        ReiniciaEstado();
        InstalaVista(&vista);
        Juega(kBlackJack);
        ApuestaMaxima = 100;
        for (int j : {1, 3, 4}) {
            RehaceFichas(j, 100);
            NumCartas[j][1] = 2;
            NumSeries[j] = 1;
        }
        RehaceFichas(2, f.banca);
        Cartas[4][1][1][AtrNumero] = 8;
        Cartas[4][1][2][AtrNumero] = 8;
        FaseJuego = 2;
        SerieActual = 1;
        for (int j : {1, 3, 4}) PonApuesta(j, 20);
        FaseJuego = 4;
        const int dinero = DineroEnMesa();
        // While the row plays out, the money at the table is checked after every chip the view
        // hears of.
        vista.comprueba = [dinero] { ASSERT_EQ(DineroEnMesa(), dinero); };
        f.juega();
        vista.comprueba = nullptr;
        // What no row settled still lies on its spot; it goes back to its seat.
        for (int j : {1, 3, 4}) {
            for (int s = 1; s <= NumSeries[j]; ++s) {
                serie(s);
                // Settling to the seat itself with kLiquidaTodo returns whatever remains of the
                // serie's stake.
                LiquidaApuesta(j, j, kLiquidaTodo);
            }
        }
        for (int j = 1; j <= 4; ++j) EXPECT_EQ(SumaFichas(j), f.fondos[j]) << j;
        EXPECT_EQ(DineroEnMesa(), dinero);
    }
}

// Seeded sequences: antes, bets laid by clicks and by amounts, undone, doubled, insured,
// split, paid and settled; after every single chip the money at the table is what it was
// and every chip list adds up to its stake.
class Secuencia {
  public:
    // A fixed seed makes each sequence repeat exactly, so a failing seed can be run again.
    Secuencia(VistaFichas& vista, unsigned semilla) : vista_(vista), azar_(semilla) {}

    void Juega() {
        const int juegos[] = {kPoker, kBlackJack, kSieteYMedia};
        JuegoActual = static_cast<int16_t>(juegos[Entre(0, 2)]);
        JuegoDeBanca = JuegoActual != kPoker;
        JugadorBanca = static_cast<int16_t>(JuegoActual == kBlackJack ? 2 : Entre(1, 4));
        // The maximum bet is a multiple of 5, from 5 to 300.
        ApuestaMaxima = static_cast<int16_t>(5 * Entre(1, 60));
        for (int s = 1; s <= 4; ++s) {
            // A quarter of the draws give a seat only 0 to 12, so refusals for lack of money
            // happen too; the rest give multiples of 5 up to 600.
            RehaceFichas(s, Entre(0, 3) == 0 ? Entre(0, 12) : 5 * Entre(1, 120));
            ControlJuego[s] = static_cast<int16_t>(Entre(0, 1) ? 2 : 1);
            NumCartas[s][1] = 2;
            NumSeries[s] = 1;
        }
        // The total is taken before any chip moves; every later check compares against it.
        dinero_ = DineroEnMesa();
        vista_.comprueba = [this] { Comprueba(); };
        if (JuegoActual == kPoker)
            Poker();
        else
            Banca();
        vista_.comprueba = nullptr;
        Comprueba();
        // In bank games each serie was settled one way or another, so no stake may remain.
        if (JuegoDeBanca) {
            for (int j = 1; j <= 4; ++j)
                for (int s = 1; s <= 4; ++s) EXPECT_EQ(TotalApostado(j, s), 0) << j << "/" << s;
        }
    }

  private:
    int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar_); }

    // In bank games each serie's chip list must add up to its whole stake. In Poker the list holds
    // only the chips laid since base_ was taken, so it must match the stake minus base_.
    void Comprueba() {
        ++comprobaciones;
        ASSERT_EQ(DineroEnMesa(), dinero_) << vista_.hechos.back();
        for (int j = 0; j <= 4; ++j) ASSERT_GE(SumaFichas(j), 0) << j;
        for (int j = 1; j <= 4; ++j) {
            if (JuegoDeBanca) {
                for (int s = 1; s <= 4; ++s)
                    ASSERT_EQ(SumaLista(j, s), TotalApostado(j, s)) << j << "/" << s;
            } else {
                ASSERT_EQ(SumaLista(j, 1), Apuestas[j][1][FaseJuego] - base_[j]) << j;
            }
        }
    }

    // A person's clicks on chips he owns, an amount, or a change of mind.
    void Turno(int j) {
        JugadorActual = static_cast<int16_t>(j);
        ApuestaManual = 0;
        // Up to six steps. Six in ten are clicks on a chip kind the seat owns, three in ten are
        // amounts from −2 to 60, and one in ten undoes the turn.
        const int pasos = Entre(0, 6);
        for (int paso = 0; paso < pasos; ++paso) {
            const int que = Entre(0, 9);
            if (que < 6) {
                std::vector<int> propias;
                for (int k = 1; k <= 6; ++k)
                    if (Fichas[j][k] > 0) propias.push_back(k);
                const size_t cajas = vista_.mensajes.size();
                if (!propias.empty())
                    ApuestaFicha(j, propias[Entre(0, static_cast<int>(propias.size()) - 1)]);
                // Only a person is told why a chip was refused.
                if (ControlJuego[j] != 2) {
                    EXPECT_EQ(vista_.mensajes.size(), cajas);
                }
            } else if (que < 9) {
                // The margin is read before the amount is laid; PonApuesta must never lay more
                // than it.
                const int margen = MargenApuesta(j);
                const int puesto = PonApuesta(j, Entre(-2, 60));
                EXPECT_LE(puesto, margen);
            } else {
                AnulaApostado(j);
                EXPECT_EQ(ApuestaManual, 0);
            }
        }
    }

    void Poker() {
        // Antes of 0 to 40 first, then two betting phases of two rounds each; a seat folds one
        // time in eight.
        FaseJuego = 2;
        for (int j = 1; j <= 4; ++j) {
            base_[j] = 0;
            PonApuesta(j, Entre(0, 40));
        }
        for (const int fase : {3, 5}) {
            FaseJuego = static_cast<int16_t>(fase);
            for (int j = 1; j <= 4; ++j) {
                // Each phase starts with empty lists, and base_ holds what is already staked, so
                // Comprueba's Poker rule counts only the new chips.
                NumFichasApostadas[j][1] = 0;
                base_[j] = Apuestas[j][1][fase];
            }
            for (int vuelta = 0; vuelta < 2; ++vuelta) {
                for (int j = 1; j <= 4; ++j) {
                    if (NumCartas[j][1] == 0) continue;
                    if (Entre(0, 7) == 0) {
                        NumCartas[j][1] = 0;  // folds
                        continue;
                    }
                    // The driver empties the seat's list at the start of each of its turns.
                    NumFichasApostadas[j][1] = 0;
                    base_[j] = Apuestas[j][1][fase];
                    Turno(j);
                    // ApuestaMayor follows the highest stake so far, for the limits of the seats
                    // after; it goes back to 0 between phases.
                    ApuestaMayor = std::max<int16_t>(ApuestaMayor, Apuestas[j][1][fase]);
                }
            }
            ApuestaMayor = 0;
        }
        // Chips laid into the pot: the pot holds every stake.
        int apostado = 0;
        for (int j = 1; j <= 4; ++j) apostado += TotalApostado(j, 1);
        EXPECT_EQ(SumaFichas(0), apostado);
    }

    void Banca() {
        const int b = JugadorBanca;
        FaseJuego = 2;
        for (int j = 1; j <= 4; ++j)
            if (j != b) Turno(j);
        for (int j = 1; j <= 4; ++j) {
            if (j == b || TotalApostado(j, 1) == 0) continue;
            JugadorActual = static_cast<int16_t>(j);
            SerieActual = 1;
            // One time in three Black Jack adds an insurance of half the bet, or else, one time in
            // three, a double equal to the bet. Then, one time in three, a split is tried.
            const bool seguro = JuegoActual == kBlackJack && Entre(0, 2) == 0;
            if (seguro) {
                FaseJuego = 5;
                PonApuesta(j, Apuestas[j][1][2] / 2);
            } else if (JuegoActual == kBlackJack && Entre(0, 2) == 0) {
                FaseJuego = 3;
                PonApuesta(j, Apuestas[j][1][2]);
            }
            FaseJuego = 4;
            if (Entre(0, 2) == 0) {
                Cartas[j][1][2][AtrPalo] = 1;
                Cartas[j][1][2][AtrNumero] = 5;
                AbreSerie();
            }
            for (int s = 1; s <= NumSeries[j]; ++s) {
                SerieActual = static_cast<int16_t>(s);
                Liquida(j, b);
            }
            SerieActual = 1;
        }
    }

    void Liquida(int j, int b) {
        // The insurance is settled first, so that the bet's settlement that follows finds only the
        // bet left on the spot.
        const int seguro = Apuestas[j][SerieActual][5];
        if (seguro > 0) {
            if (Entre(0, 1)) {
                PagaBanca(j, 2 * seguro);
                LiquidaApuesta(j, j, kLiquidaSeguro);
            } else {
                LiquidaApuesta(j, b, kLiquidaSeguro);
            }
        }
        const int apuesta = TotalApostado(j, SerieActual);
        switch (Entre(0, 3)) {
            case 0:
                LiquidaApuesta(j, b, kLiquidaTodo);
                break;
            case 1:
                LiquidaApuesta(j, b, kLiquidaSinSeguro);
                break;
            case 2:
                // The win is paid at 1 or 1.5 times the stake, so a stake of 20 is paid 20 or 30
                // before it goes back to the seat.
                PagaBanca(j, apuesta + Entre(0, 1) * apuesta / 2);
                LiquidaApuesta(j, j, kLiquidaSinSeguro);
                break;
            default:
                LiquidaApuesta(j, j, kLiquidaSinSeguro);
                break;
        }
    }

    VistaFichas& vista_;
    std::mt19937 azar_;
    int dinero_ = 0;
    int base_[5]{};

  public:
    int comprobaciones = 0;
};

TEST_F(Dinero, SeededSequencesConserveTheMoneyAfterEveryChip) {
    int comprobaciones = 0;
    for (unsigned semilla = 1; semilla <= 200; ++semilla) {
        SCOPED_TRACE("seed " + std::to_string(semilla));
        ReiniciaEstado();
        InstalaVista(&vista);
        // Starting hechos with "start" means hechos.back() exists even if a check fails before any
        // chip has moved.
        vista.hechos.assign(1, "start");
        vista.mensajes.clear();
        Secuencia secuencia(vista, semilla);
        secuencia.Juega();
        comprobaciones += secuencia.comprobaciones;
        // One broken sequence says enough.
        if (HasFatalFailure()) return;
    }
    // Over 2000 checks across the 200 seeds shows that the sequences really moved chips rather
    // than doing nothing.
    EXPECT_GT(comprobaciones, 2000);
}

}  // namespace
