// Mus hand values: the number of each lance, the weight, the special 31 and the lances a
// seat takes part in.

#include <gtest/gtest.h>

#include "model/estado_aplicacion.h"
#include "games/mus/valores.h"
#include "harness/falsos.h"
#include "mus_manos.h"
#include "model/estado_mesa.h"

namespace {

using namespace vdr;
using prueba::ValoresDe;

// Kinds as TipoMus stores them; under k8Reyes the 2 joins the ases and the 3 joins the reyes.
constexpr int k4Reyes = 1;
constexpr int k8Reyes = 2;

// ValorMus gives the rank 1..10 used by grandes and chicas: under 4 reyes as to 7 keep their
// número and sota, caballo, rey become 8, 9, 10; under 8 reyes the 2 ranks 1 and the 3 ranks 10.
TEST(MusValores, MusValueOfEachNumero) {
    prueba::EntornoPruebas entorno;
    const int numeros[] = {1, 2, 3, 4, 5, 6, 7, 10, 11, 12};
    const int a4Reyes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    const int a8Reyes[] = {1, 1, 10, 4, 5, 6, 7, 8, 9, 10};
    for (int i = 0; i < 10; ++i) {
        TipoMus = k4Reyes;
        EXPECT_EQ(ValorMus(numeros[i]), a4Reyes[i]) << numeros[i];
        TipoMus = k8Reyes;
        EXPECT_EQ(ValorMus(numeros[i]), a8Reyes[i]) << numeros[i];
    }
}

TEST(MusValores, DeckValuesFollowTheKindOfMus) {
    prueba::EntornoPruebas entorno;
    for (int tipo : {k4Reyes, k8Reyes}) {
        TipoMus = static_cast<int16_t>(tipo);
        // PreparaValoresMus must clear every número, not only set the ones in play, or this stale
        // 8 would stay in the deck.
        NumeroEnJuego[8] = true;  // left over from another game
        PreparaValoresMus();
        int enJuego = 0;
        for (int n = 1; n <= 13; ++n) enJuego += NumeroEnJuego[n] ? 1 : 0;
        EXPECT_EQ(enJuego, 10);
        EXPECT_FALSE(NumeroEnJuego[8] || NumeroEnJuego[9] || NumeroEnJuego[13]);
        // Index 0 is unused and 8, 9 are skipped below as outside the deck; under 8 reyes the 2 is
        // worth 1 point and the 3 is worth 10 like the figures.
        const int esperado[] = {
            0, 1, tipo == k8Reyes ? 1 : 2, tipo == k8Reyes ? 10 : 3, 4, 5, 6, 7, 0, 0, 10, 10, 10};
        for (int n = 1; n <= 12; ++n) {
            if (n == 8 || n == 9) continue;
            EXPECT_EQ(ValorCarta[n], Puntos(esperado[n])) << "tipo " << tipo << " número " << n;
        }
    }
}

struct CasoValores {
    int tipoMus;
    const char* mano;
    // Compared whole through TipoValoresMus equality, so every field must match, TreintaYUnaReal
    // included.
    TipoValoresMus esperado;
};

// Grandes writes ValorMus - 1 per card from highest down: rey, caballo, sota, 7 gives 9876. Chicas
// writes 10 - ValorMus from lowest up: 7, sota, caballo, rey gives 3210. Pares starts with
// TipoPares + 1, then the paired card: reyes with caballo and 7 give 2986. Peso is 256, 96, 36, 16
// or 1 by how the números repeat.
TEST(MusValores, WorkedHands) {
    prueba::EntornoPruebas entorno;
    // Grandes, Chicas, Pares, TipoPares, PuntosJuego, OrdenJuego, 31 real, Punto, Peso.
    const CasoValores casos[] = {
        {k4Reyes, "RO CC SE 7B", {9876, 3210, 0, 0, 37, 4, false, 0, 256}},
        {k4Reyes, "1O 1C 1E 1B", {0, 9999, 4000, 3, 0, 0, false, 4, 1}},
        {k4Reyes, "RO RC CE 7B", {9986, 3100, 2986, 1, 37, 4, false, 0, 96}},
        {k8Reyes, "3O RC CE SB", {9987, 2100, 2987, 1, 40, 3, false, 0, 256}},
        {k8Reyes, "2O 1C 1E 5B", {4000, 9995, 3040, 2, 0, 0, false, 8, 96}},
        {k4Reyes, "2O 1C 1E 5B", {4100, 9985, 2041, 1, 0, 0, false, 9, 96}},
        {k4Reyes, "RO RC RE RB", {9999, 0, 4990, 3, 40, 3, false, 0, 1}},
        {k8Reyes, "RO 3C 3E RB", {9999, 0, 4990, 3, 40, 3, false, 0, 36}},
        {k4Reyes, "RO RC 1E 1B", {9900, 9900, 4900, 3, 0, 0, false, 22, 36}},
        {k8Reyes, "RO 3C 1E 2B", {9900, 9900, 4900, 3, 0, 0, false, 22, 256}},
        {k4Reyes, "RO CC 5E 5B", {9844, 5510, 2498, 1, 0, 0, false, 30, 96}},
        {k4Reyes, "RO CC SE 1B", {9870, 9210, 0, 0, 31, 1, false, 0, 256}},
        {k4Reyes, "7O 7C 7E 4B", {6663, 6333, 3630, 2, 0, 0, false, 25, 16}},
        {k4Reyes, "SO SC 4E 4B", {7733, 6622, 4730, 3, 0, 0, false, 28, 36}},
        {k4Reyes, "2O 2C 2E 2B", {1111, 8888, 4110, 3, 0, 0, false, 8, 1}},
        {k8Reyes, "2O 2C 1E 1B", {0, 9999, 4000, 3, 0, 0, false, 4, 36}},
        {k4Reyes, "5O 4C 3E 2B", {4321, 8765, 0, 0, 0, 0, false, 14, 256}},
    };
    // Under 8 reyes RO 3C 3E RB scores as four reyes yet weighs 36, since the weight counts the
    // números dealt, two reyes and two 3s.
    for (const auto& c : casos) {
        EXPECT_EQ(ValoresDe(c.mano, c.tipoMus), c.esperado) << c.mano << " tipo " << c.tipoMus;
    }
}

// Juego order: 31, then 32, then 40, then 37 down to 33; below 31 the points move to Punto and
// OrdenJuego is 0.
TEST(MusValores, OrderOfTheJuego) {
    prueba::EntornoPruebas entorno;
    const struct {
        const char* mano;
        int puntos;
        int orden;
    } casos[] = {{"RO CC SE 1B", 31, 1}, {"RO CC 7E 5B", 32, 2}, {"RO CC SE RB", 40, 3},
                 {"RO CC SE 7B", 37, 4}, {"RO CC SE 6B", 36, 5}, {"RO CC SE 5B", 35, 6},
                 {"RO CC 7E 7B", 34, 7}, {"RO CC 7E 6B", 33, 8}, {"RO CC 7E 3B", 30, 0}};
    for (const auto& c : casos) {
        const TipoValoresMus v = ValoresDe(c.mano, k4Reyes);
        EXPECT_EQ(v.PuntosJuego, c.puntos >= 31 ? c.puntos : 0) << c.mano;
        EXPECT_EQ(v.Punto, c.puntos >= 31 ? 0 : c.puntos) << c.mano;
        EXPECT_EQ(v.OrdenJuego, c.orden) << c.mano;
    }
}

// Index 0 of real is unused so that each index matches La31Real. Three sevens and 31 points are
// both needed, as the last two cases show; 7C 7E 7B SO and 7O 7E 7B SC differ only under rule 6,
// where the palos decide.
TEST(MusValores, SpecialThirtyOneByRule) {
    prueba::EntornoPruebas entorno;
    // Per case, the values of "La 31 Real" 1..6 under which the hand is the special 31.
    const struct {
        int tipoMus;
        const char* mano;
        bool real[7];
    } casos[] = {
        {k4Reyes, "7O 7C 7E CB", {false, false, false, false, false, true, false}},
        {k4Reyes, "7O 7C 7E SB", {false, false, true, false, false, true, false}},
        {k4Reyes, "7O 7C 7E RB", {false, false, false, true, true, true, false}},
        {k8Reyes, "7O 7C 7E RB", {false, false, false, true, true, true, false}},
        {k8Reyes, "7O 7C 7E 3B", {false, false, false, true, false, false, false}},
        {k4Reyes, "7C 7E 7B SO", {false, false, true, false, false, true, true}},
        {k4Reyes, "7O 7E 7B SC", {false, false, true, false, false, true, false}},
        // 31 points without three sevens.
        {k4Reyes, "RO CC SE 1B", {false, false, false, false, false, false, false}},
        // Three sevens and a figure but not 31 points.
        {k4Reyes, "7O 7C 7E 1B", {false, false, false, false, false, false, false}},
    };
    for (const auto& c : casos) {
        for (int regla = 1; regla <= 6; ++regla) {
            La31Real = static_cast<int16_t>(regla);
            TipoMus = static_cast<int16_t>(c.tipoMus);
            PreparaValoresMus();
            // DaMano sets seat 3's cards and the one-argument call evaluates them, copying them
            // into the work hand.
            prueba::DaMano(3, c.mano);
            CalculaValoresMus(3);
            EXPECT_EQ(ValoresMano.TreintaYUnaReal, c.real[regla])
                << c.mano << " tipo " << c.tipoMus << " regla " << regla;
        }
    }
}

// The flag needs 31 points in the hand being evaluated and the named cards in the seat's dealt
// hand, two separate sources.
TEST(MusValores, NamedCardsOfTheSpecialThirtyOneAreTheSeatsRealHand) {
    prueba::EntornoPruebas entorno;
    La31Real = 6;
    prueba::DaMano(2, "7C 7E 7B SO");
    // A 31 in the work hand borrows the flag from the seat's hand, whatever its cards.
    ValoresDe("RO CC SE 1B", k4Reyes);
    CalculaValoresMus(2, 1);
    EXPECT_TRUE(ValoresMano.TreintaYUnaReal);
    // Not 31: no special 31, even with those cards at the seat.
    prueba::PonManoTrabajo("RO CC SE 7B");
    CalculaValoresMus(2, 1);
    EXPECT_FALSE(ValoresMano.TreintaYUnaReal);
    CalculaValoresMus(1, 1);
    EXPECT_FALSE(ValoresMano.TreintaYUnaReal);
}

// Which hand is read depends on the second argument: with 1 the work hand stands, without it the
// seat's cards overwrite it first.
TEST(MusValores, SeatHandOrWorkHand) {
    prueba::EntornoPruebas entorno;
    TipoMus = k4Reyes;
    PreparaValoresMus();
    prueba::DaMano(4, "RO RC CE 7B");
    prueba::PonManoTrabajo("1O 1C 1E 1B");
    // With the work hand present the seat's cards are not looked at.
    CalculaValoresMus(4, 1);
    EXPECT_EQ(ValoresMano.Grandes, 0);
    EXPECT_EQ(ManoTrabajo[1][2], 1);
    // Without it the seat's hand is copied into the work hand first.
    CalculaValoresMus(4);
    // 2986 is the pair of reyes with caballo and 7, as in the worked hands, so the seat's cards
    // were read.
    EXPECT_EQ(ValoresMano.Pares, 2986);
    EXPECT_EQ(ManoTrabajo[1][1], 1);
    EXPECT_EQ(ManoTrabajo[1][2], 12);
    EXPECT_EQ(ManoTrabajo[4][2], 7);
}

// Grandes, chicas and punto are marked for every evaluated seat, even one with juego; pares and
// juego only when the hand has them; seat 0 and lance 0 are never marked.
TEST(MusValores, LancesTheSeatTakesPartIn) {
    prueba::EntornoPruebas entorno;
    TipoMus = k4Reyes;
    PreparaValoresMus();
    const struct {
        int asiento;
        const char* mano;
        bool pares;
        bool juego;
    } casos[] = {{1, "5O 4C 3E 2B", false, false},
                 {2, "RO RC CE 7B", true, true},
                 {3, "RO CC SE 1B", false, true},
                 {4, "1O 1C 1E 1B", true, false}};
    // All four seats are evaluated before any check, so each seat's flags must survive the later
    // seats' calls.
    for (const auto& c : casos) {
        prueba::DaMano(c.asiento, c.mano);
        CalculaValoresMus(c.asiento);
    }
    for (const auto& c : casos) {
        EXPECT_TRUE(Lances[kGrandes].Tiene[c.asiento]);
        EXPECT_TRUE(Lances[kChicas].Tiene[c.asiento]);
        EXPECT_EQ(Lances[kPares].Tiene[c.asiento], c.pares) << c.mano;
        EXPECT_EQ(Lances[kJuego].Tiene[c.asiento], c.juego) << c.mano;
        EXPECT_TRUE(Lances[kPunto].Tiene[c.asiento]);
    }
    for (int lance = 0; lance <= 5; ++lance) EXPECT_FALSE(Lances[lance].Tiene[0]);
    for (int asiento = 0; asiento <= 4; ++asiento) EXPECT_FALSE(Lances[0].Tiene[asiento]);
}

}  // namespace
