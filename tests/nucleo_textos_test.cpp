// The short text forms the whole program shares: cards ("1O 3O RO 7E") and points.

#include <gtest/gtest.h>

#include "core/cartas_texto.h"
#include "core/puntos.h"
#include "model/estado_aplicacion.h"

namespace {

using namespace vdr;

// Every suit from 1 to 4 with every number from 1 to 13 (52 cards) is written and read back, and
// each must give exactly one card.
TEST(CartasTexto, EveryCardReadsBackAsWritten) {
    for (int palo = 1; palo <= 4; ++palo) {
        for (int numero = 1; numero <= 13; ++numero) {
            const auto cartas = CartasDeTexto(TextoCarta(palo, numero));
            ASSERT_EQ(cartas.size(), 1u) << palo << "/" << numero;
            EXPECT_EQ(cartas[0], (CartaTexto{palo, numero}));
        }
    }
    // "RO" reads as number 12 and "7E" as suit 3, so letters stand for some numbers and for suits.
    EXPECT_EQ(CartasDeTexto("1O 3O RO 7E"),
              (std::vector<CartaTexto>{{1, 1}, {1, 3}, {1, 12}, {3, 7}}));
    // Each card is written as two characters, so two cards join into four with no separator.
    EXPECT_EQ(TextoCarta(2, 10) + TextoCarta(4, 11), "SCCB");
    EXPECT_EQ(TextoCarta(0, 0), "--");
    // Words that are no card are left out rather than read as something else.
    EXPECT_EQ(CartasDeTexto("1O xx 10O R 7Z SE"), (std::vector<CartaTexto>{{1, 1}, {3, 10}}));
}

// Each case is checked both ways: written as its text, then read back to the same score.
TEST(PuntosTexto, ScoresAreWrittenOnlyWithTheDecimalsTheyHave) {
    const struct {
        Puntos puntos;
        const char* texto;
    } casos[] = {{Puntos(12), "12"},           {Puntos(-3), "-3"},
                 {Puntos(0), "0"},             {Puntos::De(2.5), "2.5"},
                 {Puntos::De(-0.5), "-0.5"},   {Puntos::De(-7.25), "-7.25"},
                 {Puntos::De(0.0001), "0.0001"}};
    for (const auto& c : casos) {
        EXPECT_EQ(TextoPuntos(c.puntos), c.texto);
        EXPECT_EQ(LeePuntos(c.texto), c.puntos) << c.texto;
    }
    // Reading ignores spaces and a leading plus sign, stops at the first non-digit, gives 0 when
    // there are no digits, and caps an overlong number at 1000000000.
    EXPECT_EQ(LeePuntos(" 1 2 "), Puntos(12));
    EXPECT_EQ(LeePuntos("+3x"), Puntos(3));
    EXPECT_EQ(LeePuntos("abc"), Puntos(0));
    EXPECT_EQ(LeePuntos("99999999999999999999"), Puntos(1000000000));
}

TEST(PuntosTexto, AHandRecordWithoutAScoreStaysWithoutOne) {
    // A blank record reads as no score, and no score writes as an empty string, so a missing score
    // survives a save and a reload.
    EXPECT_EQ(LeeAnotacion("                 "), std::nullopt);
    EXPECT_EQ(TextoAnotacion(std::nullopt), "");
    EXPECT_EQ(LeeAnotacion(TextoAnotacion(Puntos(-99))), Puntos(-99));
}

}  // namespace
