// Shuffling, drawing from the stock and the value of a banking hand.

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/cartas_texto.h"

#include "model/estado_aplicacion.h"
#include "harness/cuenta_cartas.h"
#include "harness/falsos.h"
#include "harness/piloto.h"
#include "platform/azar.h"
#include "model/baraja.h"
#include "model/cartas.h"
#include "model/estado_mesa.h"
#include "harness/vista_grabada.h"
#include "model/mazo.h"

namespace {

using namespace vdr;

using prueba::BarajaCompleta;
using prueba::Cuenta;
using prueba::EnLaMesa;

// Every card of the deck in force, with how many times it must appear.
std::pair<int, int> Par(int palo, int numero) { return {palo, numero}; }

// Short text of one card, so that failures show readable hands instead of suit and number pairs.
std::string Naipe(int palo, int numero) { return TextoCarta(palo, numero); }

// Joins the short texts of stock positions 1..cuantas, taking Mazo[p][1] as the suit and
// Mazo[p][2] as the number; Primeras(3) gives three codes separated by single spaces.
std::string Primeras(int cuantas) {
    std::string s;
    for (int p = 1; p <= cuantas; ++p) s += (p > 1 ? " " : "") + Naipe(Mazo[p][1], Mazo[p][2]);
    return s;
}

// Each case prepares its deck, shuffles once and checks five things: one shuffle sound, the time
// it took, counters back at the start, an empty discard pile, and a stock that holds exactly the
// full deck.
TEST(Barajar, EveryDeckIsAPermutationOfItsCards) {
    struct Caso {
        const char* nombre;
        int16_t juego;
        int16_t cartasEnBaraja, comodines, jugadores, tipoBaraja;
    };
    for (const Caso& c :
         {Caso{"Poker 52 + 1", kPoker, 1, 2, 4, 1}, Caso{"Poker 32 + 2", kPoker, 6, 3, 4, 1},
          Caso{"Black Jack", kBlackJack, 1, 1, 4, 1}, Caso{"Tute 3", kTute, 1, 1, 3, 1},
          Caso{"Chinchon 48", kChinchon, 1, 1, 4, 1}, Caso{"Chinchon 40", kChinchon, 1, 1, 4, 2}}) {
        SCOPED_TRACE(c.nombre);
        prueba::EntornoPruebas entorno;
        prueba::Piloto piloto(entorno);
        JuegoActual = c.juego;
        CartasEnBaraja = c.cartasEnBaraja;
        ComodinesEnJuego = c.comodines;
        NumJugadores = c.jugadores;
        TipoBaraja = c.tipoBaraja;
        PreparaBaraja();
        // A non-zero pile before shuffling lets the test see BarajaCartas empty it.
        NumDescartes = 7;
        const int64_t antes = entorno.reloj.Milisegundos();
        BarajaCartas();
        EXPECT_EQ(piloto.sonidos, std::vector<int>{kSonidoBarajar});
        // The shuffle is heard to its end, then the pause.
        EXPECT_EQ(entorno.reloj.Milisegundos() - antes, prueba::MsDeSonido(kSonidoBarajar) + 401);
        EXPECT_EQ(CartasEnMazo, TotalCartas);
        EXPECT_EQ(SiguienteCarta, 1);
        EXPECT_EQ(NumDescartes, 0);
        EXPECT_EQ(EnLaMesa(), BarajaCompleta());
        // The position just past the deck must be empty, but it can be checked only when it lies
        // within the stock's array.
        if (TotalCartas < kMaxPosicionesMazo) {
            EXPECT_EQ(Mazo[TotalCartas + 1][1], 0);
        }
    }
}

TEST(Barajar, TheSameSeedDealsTheSameDeck) {
    prueba::EntornoPruebas entorno;
    JuegoActual = kBrisca;
    PreparaBaraja();
    ElAzar().FijaSemilla(12345);
    BarajaCartas();
    const std::string primera = Primeras(40);
    // Pins the first twelve cards for seed 12345, so any change to the generator or to how the
    // shuffle consumes it fails here and not silently.
    EXPECT_EQ(Primeras(12), "SO 6O 1B RE 2C RC 5E 2B 5O 6E 1C SB");
    ElAzar().FijaSemilla(12345);
    BarajaCartas();
    EXPECT_EQ(Primeras(40), primera);
    ElAzar().FijaSemilla(54321);
    BarajaCartas();
    EXPECT_NE(Primeras(40), primera);

    // Reseeding from the clock mixes in a fine reading: two shuffles in the same
    // millisecond of the table's clock still differ.
    ElAzar().LiberaSemilla();
    BarajaCartas();
    const std::string a = Primeras(40);
    BarajaCartas();
    EXPECT_NE(Primeras(40), a);
}

// Pumba deals from the top: three cards cost three steps of 61 ms on the test clock, take the
// stock from 40 to 37 and move SiguienteCarta from 1 to 4.
TEST(DarCartas, GivesFromTheTopAndLowersWhatTheStockLacks) {
    prueba::EntornoPruebas entorno;
    std::vector<int> vuelos;
    entorno.vista.robadas = &vuelos;
    JuegoActual = kPumba;
    PreparaBaraja();
    BarajaCartas();
    const std::string arriba = Primeras(3);
    CartasJugador[2] = 1;
    int16_t n = 3;
    const int64_t antes = entorno.reloj.Milisegundos();
    DaCartas(2, n, 0);
    EXPECT_EQ(entorno.reloj.Milisegundos() - antes, 3 * 61);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(NumCartas[2][1], 3);
    EXPECT_EQ(CartasEnMazo, 37);
    EXPECT_EQ(SiguienteCarta, 4);
    // The view records one entry per card dealt, in dealing order.
    EXPECT_EQ(vuelos, (std::vector<int>{211, 212, 213}));
    std::string mano;
    for (int s = 1; s <= 3; ++s)
        mano += (s > 1 ? " " : "") + Naipe(Cartas[2][1][s][AtrPalo], Cartas[2][1][s][AtrNumero]);
    EXPECT_EQ(mano, arriba);
    EXPECT_EQ(Cartas[2][1][1][AtrVista], 1);
    EXPECT_EQ(Cartas[2][1][1][AtrMarca], 2);

    // With only 2 cards left and 4 asked, DaCartas lowers n to 2 and empties the stock; asking
    // again gives n = 0 and leaves the hand alone. No message is shown, so Pumba never remixes the
    // pile.
    CartasEnMazo = 2;
    n = 4;
    DaCartas(3, n, 0);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(CartasEnMazo, 0);
    EXPECT_EQ(NumCartas[3][1], 2);
    n = 4;
    DaCartas(3, n, 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(NumCartas[3][1], 2);
    EXPECT_TRUE(entorno.mensajes.mostrados.empty());
}

TEST(DarCartas, SieteYMediaShowsAnUncoveredCardAndBlackJackRefillsTheShoe) {
    prueba::EntornoPruebas entorno;
    JuegoActual = kSieteYMedia;
    PreparaBaraja();
    BarajaCartas();
    CartasJugador[1] = 1;
    int16_t n = 1;
    // The third argument set to 1 deals the first card with AtrTapada 1; the second call, with 0,
    // leaves its card with AtrTapada 0 and AtrVista 2.
    DaCartas(1, n, 1);
    DaCartas(1, n, 0);
    EXPECT_EQ(Cartas[1][1][1][AtrVista], 1);
    EXPECT_EQ(Cartas[1][1][1][AtrTapada], 1);
    EXPECT_EQ(Cartas[1][1][2][AtrVista], 2);
    EXPECT_EQ(Cartas[1][1][2][AtrTapada], 0);

    JuegoActual = kBlackJack;
    PreparaBaraja();
    BarajaCartas();
    // Black Jack never shortens a request: with 1 card left and 2 asked, the shoe is rebuilt and
    // dealt from position 1. SiguienteCarta ends at 3, and the stock of 310 plus the 2 dealt makes
    // 312.
    SiguienteCarta = 312;
    CartasEnMazo = 1;
    n = 2;
    DaCartas(4, n, 0);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(SiguienteCarta, 3);
    EXPECT_EQ(CartasEnMazo, 310);
}

// Mus: seat 1 puts its four cards on the pile and asks for four.
void DescartaYPide(int16_t cuantas) {
    // Moves seat 1's first `cuantas` cards onto the discard pile, lowers its count, then asks for
    // the same number and requires that all of them are given.
    for (int s = 1; s <= cuantas; ++s) {
        ++NumDescartes;
        Descartes[NumDescartes][1] = Cartas[1][1][s][AtrPalo];
        Descartes[NumDescartes][2] = Cartas[1][1][s][AtrNumero];
        // Every attribute from AtrPalo to AtrTapada is zeroed, so the emptied slot holds no card.
        for (int a = AtrPalo; a <= AtrTapada; ++a) Cartas[1][1][s][a] = 0;
    }
    NumCartas[1][1] = static_cast<int16_t>(NumCartas[1][1] - cuantas);
    int16_t n = cuantas;
    DaCartas(1, n, 0);
    EXPECT_EQ(n, cuantas);
}

// Trace: positions 1-16 are dealt, 17-32 go to the pile, 33-39 go to seat 2, and position 40 is
// left. Seat 1 discards 4 and asks 4, but only 1 remains. The 16 older discards are mixed in
// behind it, so 17 cards are available; drawing 4 leaves 13 and moves SiguienteCarta to 44.
TEST(DarCartas, MusMixesTheOldDiscardsBehindTheStock) {
    prueba::EntornoPruebas entorno;
    JuegoActual = kMus;
    PreparaBaraja();
    BarajaCartas();
    int16_t cuatro = 4;
    for (int16_t j = 1; j <= 4; ++j) DaCartas(j, cuatro, 0);
    // 16 cards already on the pile (20 with the player's discards), 7 more in seat 2's
    // hand, one left in the stock.
    for (int i = 1; i <= 16; ++i) {
        Descartes[i][1] = Mazo[16 + i][1];
        Descartes[i][2] = Mazo[16 + i][2];
    }
    NumDescartes = 16;
    for (int p = 33; p <= 39; ++p) {
        const int slot = ++NumCartas[2][1];
        Cartas[2][1][slot][AtrPalo] = Mazo[p][1];
        Cartas[2][1][slot][AtrNumero] = Mazo[p][2];
    }
    SiguienteCarta = 40;
    CartasEnMazo = 1;
    const std::pair<int, int> ultima = {Mazo[40][1], Mazo[40][2]};
    std::vector<std::pair<int, int>> propias;
    for (int s = 1; s <= 4; ++s)
        propias.push_back({Cartas[1][1][s][AtrPalo], Cartas[1][1][s][AtrNumero]});
    DescartaYPide(4);

    ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
    const auto& m = entorno.mensajes.mostrados[0];
    EXPECT_EQ(m.titulo, "Mezclar cartas descartadas");
    EXPECT_EQ(m.texto,
              "Como no hay suficientes cartas en el mazo para cubrir  el  descarte de este "
              "jugador  se  va a proceder a mezclar las cartas de los descartes anteriores.");
    EXPECT_EQ(m.lineas, 4);
    EXPECT_EQ(m.botones, 1);
    // Only the four cards just discarded stay on the pile; the older ones are the ones mixed.
    EXPECT_EQ(NumDescartes, 4);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Par(Descartes[i][1], Descartes[i][2]), propias[i - 1]);
    // The first replacement is the one card that was left in the stock, drawn before any mixed
    // card.
    EXPECT_EQ(Par(Cartas[1][1][1][AtrPalo], Cartas[1][1][1][AtrNumero]), ultima);
    EXPECT_EQ(CartasEnMazo, 13);
    EXPECT_EQ(SiguienteCarta, 44);
    EXPECT_EQ(EnLaMesa(), BarajaCompleta());

    // A second mix goes behind the new end, never over positions already drawn.
    const std::pair<int, int> antes = {Mazo[41][1], Mazo[41][2]};
    CartasEnMazo = 0;
    SiguienteCarta = 57;
    NumDescartes = 4;
    for (int j = 2; j <= 4; ++j) NumCartas[j][1] = 0;  // their cards went to the pile earlier
    DescartaYPide(4);
    EXPECT_EQ(Par(Mazo[41][1], Mazo[41][2]), antes);
    EXPECT_EQ(SiguienteCarta, 61);
}

// Two hundred rounds of full discards from seat 1 must keep the last stock position inside the
// array and keep every card of the deck on the table, once each.
TEST(DarCartas, EndlessDiscardsNeverRunPastTheStock) {
    for (int16_t juego : {kMus, kPoker}) {
        prueba::EntornoPruebas entorno;
        JuegoActual = juego;
        CartasEnBaraja = 6;
        ComodinesEnJuego = 3;
        PreparaBaraja();
        BarajaCartas();
        const int16_t porMano = CartasPorJugador;
        for (int16_t j = 1; j <= 4; ++j) {
            int16_t n = porMano;
            DaCartas(j, n, 0);
        }
        for (int vuelta = 0; vuelta < 200; ++vuelta) {
            DescartaYPide(porMano);
            // SiguienteCarta + CartasEnMazo - 1 is the last filled stock position.
            ASSERT_LE(SiguienteCarta + CartasEnMazo - 1, kMaxPosicionesMazo) << vuelta;
            ASSERT_EQ(EnLaMesa(), BarajaCompleta()) << vuelta;
        }
        // More than 20 mix messages show that the pile was folded back many times.
        EXPECT_GT(entorno.mensajes.mostrados.size(), 20u);
    }
}

// An ace counts 11 while that keeps the total at 21 or less, which makes the hand soft: {1,1}
// gives 11+1 = 12. {1,5,10} gives 16 and is hard, because 11 would pass 21. {13,12,1} gives
// 10+10+1 = 21 and is hard. In Siete y Media, 7 plus a figure worth half gives 7.5, and both flags
// end false.
TEST(PuntosMano, SoftAndHardTotals) {
    prueba::EntornoPruebas entorno;
    struct Caso {
        int16_t juego;
        std::vector<int> numeros;
        float puntos;
        bool blanda, dura;
    };
    const std::vector<Caso> casos = {
        {kBlackJack, {1, 10}, 21, true, false},
        {kBlackJack, {1, 5, 10}, 16, false, true},
        {kBlackJack, {1, 1}, 12, true, false},
        {kBlackJack, {10, 9}, 19, false, true},
        {kBlackJack, {1, 1, 9}, 21, true, false},
        {kBlackJack, {13, 12, 1}, 21, false, true},
        {kBlackJack, {}, 0, false, true},
        {kSieteYMedia, {7, 12}, 7.5f, false, false},
        {kSieteYMedia, {1, 10, 11}, 2, false, false},
    };
    for (const auto& c : casos) {
        JuegoActual = c.juego;
        PreparaBaraja();
        // Both flags are set true before each call, so each expectation shows what PuntosMano
        // itself wrote.
        ManoBlanda = ManoDura = true;
        NumCartas[3][2] = static_cast<int16_t>(c.numeros.size());
        for (size_t i = 0; i < c.numeros.size(); ++i) {
            Cartas[3][2][i + 1][AtrPalo] = 2;
            Cartas[3][2][i + 1][AtrNumero] = static_cast<int16_t>(c.numeros[i]);
        }
        EXPECT_FLOAT_EQ(PuntosMano(3, 2), c.puntos) << c.numeros.size();
        EXPECT_EQ(ManoBlanda, c.blanda);
        EXPECT_EQ(ManoDura, c.dura);
    }
}

}  // namespace
