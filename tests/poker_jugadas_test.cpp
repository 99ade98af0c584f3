// Póker hands from the rules' own examples: classification, combination order, names, the
// order number and the opening law.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "games/poker/baraja_poker.h"
#include "games/poker/clasificacion.h"
#include "games/poker/estado_poker.h"
#include "games/poker/jugadas.h"
#include "games/poker/numero_orden.h"
#include "harness/falsos.h"
#include "model/estado_mesa.h"
#include "games/poker/tablas_poker.h"

namespace {

using namespace vdr;

// "5o 5c Ke 7b 2o": número A 2..10 J Q K and suit o c e b; "*" is a joker (91, then 92).
void DaMano(int asiento, const std::string& texto) {
    // Fills the seat's slots from 1 in token order and leaves any slot past the last token as it
    // was. The suit is the letter's position in "oceb" plus 1, so o → 1 and b → 4.
    std::istringstream in(texto);
    std::string t;
    int slot = 1, comodin = 91;
    while (in >> t) {
        // A joker keeps the number it starts with, and the next one gets one more: 91, then 92.
        int16_t palo = kPaloComodin, numero = static_cast<int16_t>(comodin);
        if (t == "*") {
            ++comodin;
        } else {
            // Everything but the last character, so "10o" gives 10.
            const std::string n = t.substr(0, t.size() - 1);
            numero = n == "A"   ? 1
                     : n == "J" ? 11
                     : n == "Q" ? 12
                     : n == "K" ? 13
                                : static_cast<int16_t>(std::stoi(n));
            palo = static_cast<int16_t>(std::string("oceb").find(t.back()) + 1);
        }
        Cartas[asiento][1][slot][AtrPalo] = palo;
        Cartas[asiento][1][slot][AtrNumero] = numero;
        ++slot;
    }
    NumCartas[asiento][1] = static_cast<int16_t>(slot - 1);
}

// Seat 4's fields for a code. In the cases here, field 0 flags the code as held, 1..5 hold the
// números with the combination's rank first, 6 the suit where it matters and 8 the número a joker
// stands for.
const int16_t* Campos(int codigo) { return ClasificacionJugadas[4][codigo]; }

std::vector<int> Campos1a5(int codigo) {
    return {Campos(codigo)[1], Campos(codigo)[2], Campos(codigo)[3], Campos(codigo)[4],
            Campos(codigo)[5]};
}

// Rebuilds the deck on every call, so a deck or joker count set earlier does not carry over. It
// deals to seat 4 and returns its best code.
int Clasifica(const std::string& mano, int cartasEnBaraja = 1, int comodines = 2) {
    PreparaBarajaPoker(cartasEnBaraja, comodines);
    DaMano(4, mano);
    ClasificaJugadas(4);
    return MejorJugada[4];
}

TEST(PokerClasificacion, WorkedExamples) {
    prueba::EntornoPruebas entorno;
    EXPECT_EQ(Clasifica("5o 5c Ke 7b 2o"), JugPareja);
    EXPECT_EQ(Campos1a5(JugPareja), (std::vector<int>{5, 13, 7, 2, 0}));
    EXPECT_EQ(Campos(JugPareja)[7], 1);

    // The joker pairs the ace, and the same hand also holds a three-card run draw with that joker
    // in field 2.
    EXPECT_EQ(Clasifica("Ao 9c 6e 3b *"), JugPareja);
    EXPECT_EQ(Campos1a5(JugPareja), (std::vector<int>{1, 9, 6, 3, 0}));
    EXPECT_EQ(Campos(JugPareja)[7], 4);
    EXPECT_EQ(Campos(JugProy3Escalera)[0], 1);
    EXPECT_EQ(Campos1a5(JugProy3Escalera), (std::vector<int>{9, 91, 6, 0, 0}));
    EXPECT_EQ(Campos(JugProy3Escalera)[8], 7);
    EXPECT_EQ(Campos(JugProy3Escalera)[7], 2);

    // The joker joins the nines, not the fours, and the Pareja row stays flagged.
    EXPECT_EQ(Clasifica("9o 9c 4e 4b *"), JugFull);
    EXPECT_EQ(Campos(JugFull)[1], 9);
    EXPECT_EQ(Campos(JugFull)[2], 4);
    EXPECT_EQ(Campos(JugPareja)[0], 1);

    // A pair with both jokers is expected as a Trio of nines with field 7 = 3, while three nines
    // with both jokers make Póker just below.
    EXPECT_EQ(Clasifica("9o 9c 4e * *"), JugTrio);
    EXPECT_EQ(Campos1a5(JugTrio), (std::vector<int>{9, 4, 0, 0, 0}));
    EXPECT_EQ(Campos(JugTrio)[7], 3);

    EXPECT_EQ(Clasifica("9o 9c 9e * *"), JugPoker);
    EXPECT_EQ(Campos(JugPoker)[1], 9);
    EXPECT_EQ(Campos(JugPoker)[2], 0);
    EXPECT_EQ(Campos(JugPoker)[7], 2);

    EXPECT_EQ(Clasifica("Ko Kc Ke Kb *"), JugRepoker);
    EXPECT_EQ(Campos(JugRepoker)[1], 13);
    // A natural Póker keeps its kicker in field 2 and has field 7 = 1, against 2 for the Póker
    // with jokers above.
    EXPECT_EQ(Clasifica("2o 2c 2e 2b 9o"), JugPoker);
    EXPECT_EQ(Campos(JugPoker)[1], 2);
    EXPECT_EQ(Campos(JugPoker)[2], 9);
    EXPECT_EQ(Campos(JugPoker)[7], 1);

    // Three of a suit and two jokers make no Color, only a colour draw that holds the second joker
    // (92) and suit e (3). The best hand is the nines paired by a joker.
    EXPECT_EQ(Clasifica("9e 5e 2e * *"), JugPareja);
    EXPECT_EQ(Campos(JugColor)[0], 0);
    EXPECT_EQ(Campos(JugProyColor)[0], 1);
    EXPECT_EQ(Campos1a5(JugProyColor), (std::vector<int>{9, 5, 2, 92, 0}));
    EXPECT_EQ(Campos(JugProyColor)[6], 3);
    EXPECT_EQ(Campos(JugPareja)[1], 9);

    // A K Q with two jokers gives neither Figuras nor Escalera, and the draw puts the jack (11) in
    // field 8.
    EXPECT_EQ(Clasifica("Ao Kc Qe * *"), JugPareja);
    EXPECT_EQ(Campos(JugFiguras)[0], 0);
    EXPECT_EQ(Campos(JugEscalera)[0], 0);
    EXPECT_EQ(Campos1a5(JugProyEscalera), (std::vector<int>{1, 13, 12, 92, 0}));
    EXPECT_EQ(Campos(JugProyEscalera)[8], 11);
    EXPECT_EQ(Campos(JugProyEscalera)[7], 6);
    EXPECT_EQ(Campos(JugPareja)[1], 1);
}

TEST(PokerClasificacion, RunsColourAndFigures) {
    prueba::EntornoPruebas entorno;
    struct Caso {
        const char* mano;
        int cartasEnBaraja;
        std::vector<int> campos;
        int comodinPor;
    };
    // Straights, by the fields of "Escalera" and the número the joker stands for.
    const std::vector<Caso> escaleras = {
        {"Ao 2c 3e 4b 5o", 1, {5, 4, 3, 2, 1}, 0},
        {"10o Jc Qe Kb Ao", 1, {1, 13, 12, 11, 10}, 0},
        {"Jo Qc Ke Ab *", 1, {1, 13, 12, 11, 91}, 10},
        {"9o 10c Je Qb *", 1, {91, 12, 11, 10, 9}, 13},
        {"Ao 7c 8e 9b 10o", 6, {10, 9, 8, 7, 1}, 0},
        // In the deck from the 7 the joker below the 8 of a low run is the 7.
        {"Ao 8c 9e 10b *", 6, {10, 9, 8, 91, 1}, 7},
    };
    // Field 0 flags the run. Fields 1..5 hold its números top down, with the ace first when high
    // and last when low. Field 8 is the número the joker took, or 0 without one.
    for (const Caso& c : escaleras) {
        Clasifica(c.mano, c.cartasEnBaraja);
        EXPECT_EQ(Campos(JugEscalera)[0], 1) << c.mano;
        EXPECT_EQ(Campos1a5(JugEscalera), c.campos) << c.mano;
        EXPECT_EQ(Campos(JugEscalera)[8], c.comodinPor) << c.mano;
    }

    // K A 2 3 4 does not wrap round, so only the four-card draw 4 3 2 A remains.
    Clasifica("Ko Ac 2e 3b 4o");
    EXPECT_EQ(Campos(JugEscalera)[0], 0);
    EXPECT_EQ(Campos1a5(JugProyEscalera), (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(Campos(JugProyEscalera)[7], 2);

    // A straight flush clears both the Color and Escalera rows, and the joker is the 10.
    EXPECT_EQ(Clasifica("Ae Ke Qe Je *"), JugEscaleraColor);
    EXPECT_EQ(Campos(JugEscaleraColor)[6], 3);
    EXPECT_EQ(Campos(JugEscaleraColor)[8], 10);
    EXPECT_EQ(Campos(JugColor)[0], 0);
    EXPECT_EQ(Campos(JugEscalera)[0], 0);

    // The joker stands for the queen and sits in its place, after the king.
    EXPECT_EQ(Clasifica("Ab Kb 9b 5b *"), JugColor);
    EXPECT_EQ(Campos1a5(JugColor), (std::vector<int>{1, 13, 91, 9, 5}));
    EXPECT_EQ(Campos(JugColor)[8], 12);

    // Three aces with K Q is Figuras in the full deck, with the Trio row still set. In deck 4 it
    // is only a Trio, as formula::Numero refuses trios from rule 4 up.
    EXPECT_EQ(Clasifica("Ao Ac Ae Kb Qo"), JugFiguras);
    EXPECT_EQ(Campos(JugTrio)[0], 1);
    EXPECT_EQ(Campos(JugTrio)[7], 2);
    EXPECT_EQ(Clasifica("Ao Ac Ae Kb Qo", 4), JugTrio);
    EXPECT_EQ(Campos(JugFiguras)[0], 0);

    // A J and a 5 make a high card with a four-card run draw to the ace and no Figuras draw.
    EXPECT_EQ(Clasifica("Ao Kc Qe Jb 5o"), JugCartaMayor);
    EXPECT_EQ(Campos(JugCartaMayor)[7], 1);
    EXPECT_EQ(Campos1a5(JugProyEscalera), (std::vector<int>{1, 13, 12, 11, 0}));
    EXPECT_EQ(Campos(JugProyEscalera)[7], 3);
    EXPECT_EQ(Campos(JugProyFiguras)[0], 0);

    // 6 7 8 with a 10 gives a three-card run draw and a four-card draw with a gap, 10 8 7 6.
    Clasifica("6o 7c 8e 10b Ko");
    EXPECT_EQ(Campos1a5(JugProy3Escalera), (std::vector<int>{8, 7, 6, 0, 0}));
    EXPECT_EQ(Campos(JugProy3Escalera)[7], 1);
    EXPECT_EQ(Campos1a5(JugProyEscalera), (std::vector<int>{10, 8, 7, 6, 0}));
    EXPECT_EQ(Campos(JugProyEscalera)[7], 2);

    // The Full's lower rows keep their own reading: a Trio of eights with the nines as kickers,
    // and a Pareja of nines with the eights.
    EXPECT_EQ(Clasifica("8o 8c 8e 9b 9o"), JugFull);
    EXPECT_EQ(Campos(JugFull)[1], 8);
    EXPECT_EQ(Campos(JugFull)[2], 9);
    EXPECT_EQ(Campos1a5(JugTrio), (std::vector<int>{8, 9, 9, 0, 0}));
    EXPECT_EQ(Campos1a5(JugPareja), (std::vector<int>{9, 8, 8, 8, 0}));
}

TEST(PokerClasificacion, EveryFieldZeroEndsAsZeroOrOne) {
    prueba::EntornoPruebas entorno;
    for (const char* mano : {"9o 9c 4e 4b *", "Ko Kc 5e 5b 2o", "Ao * 2e * 3b"}) {
        Clasifica(mano);
        // Field 0 is a flag in every row, whether the code is held or not.
        for (int k = 1; k <= 17; ++k) EXPECT_TRUE(Campos(k)[0] == 0 || Campos(k)[0] == 1) << mano;
    }
}

// Column 2 of the sorted cards holds their números, with jokers as 91 and 92.
std::vector<int> Ordenadas() {
    std::vector<int> v;
    for (int p = 1; p <= 5; ++p) v.push_back(CartasOrdenadas[p][2]);
    return v;
}

TEST(PokerOrden, CombinationOrder) {
    prueba::EntornoPruebas entorno;
    struct Caso {
        const char* mano;
        // A function, so the code is read only once Clasifica has set up the deck.
        int16_t (*codigo)();
        std::vector<int> orden;
        int num;
    };
    const std::vector<Caso> casos = {
        {"5o 5c Ke 7b 2o", [] { return JugPareja; }, {5, 5, 13, 7, 2}, 2},
        {"Ao 9c 6e 3b *", [] { return JugPareja; }, {1, 91, 9, 6, 3}, 2},
        {"9o 9c 4e * *", [] { return JugTrio; }, {9, 9, 91, 92, 4}, 3},
        {"9o 9c 4e 4b *", [] { return JugFull; }, {9, 9, 91, 4, 4}, 5},
        {"Jo Qc Ke Ab *", [] { return JugEscalera; }, {1, 13, 12, 11, 91}, 5},
        {"Ao 2c 3e 4b 5o", [] { return JugEscalera; }, {5, 4, 3, 2, 1}, 5},
        {"Ko Ac 2e 3b 4o", [] { return JugCartaMayor; }, {1, 13, 4, 3, 2}, 1},
        {"Ao Kc Qe * *", [] { return JugProyEscalera; }, {1, 13, 12, 92, 91}, 4},
    };
    // The combination's cards come first, with each joker beside the rank it joins, then the
    // kickers from high to low. NumCartasJugada counts the combination's cards, 1 for a high card.
    for (const Caso& c : casos) {
        Clasifica(c.mano);
        const int16_t codigo = c.codigo();
        OrdenaCartasJugada(4, codigo);
        EXPECT_EQ(Ordenadas(), c.orden) << c.mano;
        EXPECT_EQ(NumCartasJugada, c.num) << c.mano;
    }
}

TEST(PokerOrden, Names) {
    prueba::EntornoPruebas entorno;
    struct Caso {
        const char* mano;
        const char* nombre;
    };
    const std::vector<Caso> casos = {
        {"Ko Kc 5e 7b 2o", "Pareja de Reyes"},
        {"Ao Ac Ke Kb 2o", "Doble Pareja de Ases y Reyes"},
        {"7o 7c 7e Kb 2o", "Trio de Sietes"},
        {"3o 3c 3e 2b 2o", "Full de Treses y Doses"},
        {"9o 9c 4e 4b *", "Full de Nueves y Cuatros"},
        {"Ao Ac Ae Ab 2o", "Póker de Ases"},
        {"Ko Kc Ke Kb *", "Repóker de Reyes"},
        {"10o Jc Qe Kb Ao", "Escalera al As"},
        {"Ao 2c 3e 4b 5o", "Escalera al Cinco"},
        {"10o Jc Qe Kb *", "Escalera al As"},
        {"8c 9c 10c Jc Qc", "Escalera de color a la Dama"},
        {"Kb 9b 5b 3b *", "Color al Rey"},
        {"Ao Ac Ke Qb *", "Figuras al As"},
        {"Jo 9c 6e 4b 2o", "Carta mayor a la Jota"},
    };
    for (const Caso& c : casos) {
        const int16_t mejor = static_cast<int16_t>(Clasifica(c.mano));
        EXPECT_EQ(DescribeJugada(4, mejor), c.nombre) << c.mano;
    }
    // A draw is named by its top card.
    Clasifica("10o 9c 8e 7b Ko");
    EXPECT_EQ(DescribeJugada(4, JugProyEscalera), "Proyecto Escalera al Diez");
    // Names of the exchanged codes lose their padding.
    EXPECT_EQ(Clasifica("7o 7c 7e Kb 2o", 4), JugTrio);
    EXPECT_EQ(DescribeJugada(4, JugTrio), "Trio de Sietes");
}

// Always uses deck 1. When codigo is given, it picks a code other than the best, read after the
// deal.
int32_t Numero(const std::string& mano, int16_t (*codigo)() = nullptr, int comodines = 0) {
    const int16_t mejor = static_cast<int16_t>(Clasifica(mano, 1, comodines));
    const int16_t c = codigo ? codigo() : mejor;
    return CalculaNumeroOrden(c, 4);
}

// The last number of band codigo, summed from code 7, the first code the exhaustive test finds
// held as best.
int32_t BandaHasta(int codigo) {
    int32_t s = 0;
    for (int k = 7; k <= codigo; ++k) s += FrecuenciasJugadas.Cuentas[k];
    return s;
}

TEST(PokerNumeroOrden, PlacesAmongAllHands) {
    prueba::EntornoPruebas entorno;
    PreparaBarajaPoker(1, 0);
    // Aces with K, Q and 10 is the best Pareja: with the jack it would be Figuras.
    EXPECT_EQ(Numero("Ao Ac Ke Qb 10o"), BandaHasta(8));
    EXPECT_LT(Numero("9o 9c Ke 7b 2o"), Numero("9o 9c Ke 7b 3o"));
    EXPECT_GT(Numero("Ko Kc Ke Kb Ao"), Numero("Ko Kc Ke Kb Qo"));
    // One tenth of the straight band above its start, as formula::Numero gives the low run part 1
    // of N − 3 = 10.
    EXPECT_EQ(Numero("Ao 2c 3e 4b 5o"), BandaHasta(11) + 1020);
    EXPECT_EQ(Numero("10o Jc Qe Kb Ao"), BandaHasta(12));
    // A code the hand does not hold gets 0.
    EXPECT_EQ(Numero("5o 5c Ke 7b 2o", [] { return JugProyEscalera; }), 0);
    // Suits never matter; a category that is not the hand's best still gets a place in its
    // own band (the statistics ask for every category the hand holds).
    EXPECT_EQ(Numero("9o 9c Ke 7b 2o"), Numero("9e 9b Kc 7o 2e"));
    const int32_t parejaDeUnFull = Numero("8o 8c 8e 9b 9o", [] { return JugPareja; });
    EXPECT_GT(parejaDeUnFull, BandaHasta(7));
    EXPECT_LE(parejaDeUnFull, BandaHasta(8));

    // Made with a joker, just below the natural hand of the same ranks.
    EXPECT_LT(Numero("9o 10c Je Qb *", nullptr, 1), Numero("9o 10c Je Qb Ko", nullptr, 1));
    EXPECT_LT(Numero("Ao Ac Ke Qb *", nullptr, 1), Numero("Ao Ac Ae Kb Qo", nullptr, 1));
    EXPECT_LT(Numero("Ao 9c 6e 3b *", nullptr, 1), Numero("Ao Ac 9e 6b 3o", nullptr, 1));
    // A pair of aces made with the joker still ranks above a natural pair of kings.
    EXPECT_GT(Numero("Ao 9c 6e 3b *", nullptr, 1), Numero("Ko Kc Qe Jb 9o", nullptr, 1));

    // Two jokers: a three with both jokers stays above every lower Póker, and a pair made
    // with both jokers above every lower pair.
    EXPECT_GT(Numero("9o 9c 9e * *", nullptr, 2), Numero("8o 8c 8e 8b Ao", nullptr, 2));
    // Both rank as a Póker of nines, and the one made with jokers sits below even the lowest
    // natural kicker.
    EXPECT_LT(Numero("9o 9c 9e * *", nullptr, 2), Numero("9o 9c 9e 9b 2o", nullptr, 2));
    EXPECT_GT(Numero("Qo 7c 3e * *", nullptr, 2), Numero("Jo Jc Ae Kb 9o", nullptr, 2));
    const int32_t parejaConDos = Numero("Qo 7c 3e * *", nullptr, 2);
    EXPECT_GT(parejaConDos, BandaHasta(7));
}

// With LeyApertura 10, tens are refused while jacks, aces and two pairs open. A stake already made
// or phase 5 lets the tens through, and 14 lets a high card open.
TEST(PokerApertura, OpeningLaw) {
    prueba::EntornoPruebas entorno;
    PreparaBarajaPoker(1, 0);
    JugadorActual = 4;
    FaseJuego = 3;
    ApuestaMayor = 0;
    LeyApertura = 10;
    DaMano(4, "10o 10c Ke 7b 2o");
    EXPECT_FALSE(PuedeAbrir());
    DaMano(4, "Jo Jc Ke 7b 2o");
    EXPECT_TRUE(PuedeAbrir());
    DaMano(4, "Ao Ac Ke 7b 2o");
    EXPECT_TRUE(PuedeAbrir());
    DaMano(4, "9o 9c 4e 4b 2o");
    EXPECT_TRUE(PuedeAbrir());
    DaMano(4, "10o 10c Ke 7b 2o");
    ApuestaMayor = 5;
    EXPECT_TRUE(PuedeAbrir());
    ApuestaMayor = 0;
    FaseJuego = 5;
    EXPECT_TRUE(PuedeAbrir());
    FaseJuego = 3;
    LeyApertura = 14;
    DaMano(4, "Jo 9c 6e 4b 2o");
    EXPECT_TRUE(PuedeAbrir());
}

// Seat 2 is the one in turn, so its 10 chips do not stop the check. Seat 3's single chip does,
// until its cards are gone.
TEST(PokerApertura, AllInIgnoresTheSeatInTurnAndFoldedSeats) {
    prueba::EntornoPruebas entorno;
    JugadorActual = 2;
    for (int a = 1; a <= 4; ++a) NumCartas[a][1] = 5;
    Fichas[2][1] = 10;
    EXPECT_TRUE(HanIdoTodosConResto());
    Fichas[3][1] = 1;
    EXPECT_FALSE(HanIdoTodosConResto());
    NumCartas[3][1] = 0;
    EXPECT_TRUE(HanIdoTodosConResto());
}

}  // namespace
