// The card model and the deck of each game.

#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/manos.h"

#include "games/mus/tabla.h"
#include "games/poker/tablas_poker.h"

#include "model/estado_aplicacion.h"
#include "harness/falsos.h"
#include "model/baraja.h"
#include "model/cartas.h"
#include "model/estado_mesa.h"

namespace {

using namespace vdr;

using prueba::PonMano;

// The first `hasta` slots of the seat's hand as text, e.g. "2O 4O 5O -- --".
std::string Mano(int jugador, int hasta) { return prueba::TextoMano(jugador, hasta); }

TEST(Cartas, CodesAndTheirDecomposition) {
    prueba::EntornoPruebas entorno;
    JuegoActual = kBrisca;
    PreparaBaraja();
    // In the 48-card deck the code is (suit - 1) * 12 + number, so suit 4 number 12 gives 48; a
    // zero suit or number gives 0.
    EXPECT_EQ(CodigoCarta(1, 1), 1);
    EXPECT_EQ(CodigoCarta(4, 12), 48);
    EXPECT_EQ(CodigoCarta(0, 7), 0);
    EXPECT_EQ(CodigoCarta(3, 0), 0);
    PosXRejilla = 100;
    PosYRejilla = 50;
    DescomponeCarta(12);
    EXPECT_EQ(PaloCarta, 1);
    EXPECT_EQ(NumeroCarta, 12);
    EXPECT_EQ(FilaRejilla, 1);
    EXPECT_EQ(ColumnaRejilla, 12);
    // Code 12 lands in row 1, column 12, and columns are 29 pixels apart, so its origin is 100 +
    // 11 * 29 = 419.
    EXPECT_EQ(PosXOrigen, 100 + 11 * 29);
    EXPECT_EQ(PosYOrigen, 50);
    DescomponeCarta(25);  // Uno de Espadas: the third row, 46 + 2 pixels apart
    EXPECT_EQ(PaloCarta, 3);
    EXPECT_EQ(PosYOrigen, 50 + 2 * 48);
    // Decomposing and recomposing each of the 48 codes must give the same code back.
    for (int codigo = 1; codigo <= 48; ++codigo) {
        DescomponeCarta(codigo);
        EXPECT_EQ(CodigoCarta(PaloCarta, NumeroCarta), codigo);
    }

    JuegoActual = kPoker;
    ComodinesEnJuego = 3;
    PreparaBaraja();
    // With 13 per suit, suit 4 number 13 is 52; jokers are suit 5 with numbers 91 and 92, coded 53
    // and 54 right after the normal cards.
    EXPECT_EQ(CodigoCarta(4, 13), 52);
    EXPECT_EQ(CodigoCarta(5, 91), 53);
    EXPECT_EQ(CodigoCarta(5, 92), 54);
    DescomponeCarta(53);
    EXPECT_EQ(PaloCarta, 5);
    EXPECT_EQ(NumeroCarta, 1);
    // The joker shows as number 1 in the fifth row, and Poker rows are 40 pixels apart (38 high
    // plus 2), so Y is 50 + 4 * 40.
    EXPECT_EQ(PosYOrigen, 50 + 4 * 40);
}

TEST(Cartas, NamesAndLetters) {
    prueba::EntornoPruebas entorno;
    const std::vector<std::string> palos = {"", "Oros", "Copas", "Espadas", "Bastos", ""};
    for (int p = 0; p <= 5; ++p) EXPECT_EQ(NombrePalo(p), palos[p]);
    // Suit 0, suit 5 and a negative suit all give an empty name; LetraNumero likewise gives a
    // blank for -3.
    EXPECT_EQ(NombrePalo(-1), "");
    const std::string letras = " A23456789JQK";
    for (int n = 0; n <= 12; ++n) EXPECT_EQ(LetraNumero(n), std::string(1, letras[n])) << n;
    EXPECT_EQ(LetraNumero(-3), " ");
}

TEST(Cartas, SearchFindsTheFirstMatchInHandOrPile) {
    prueba::EntornoPruebas entorno;
    // Seat 9 searches the discard pile, which is empty here; a failed search leaves
    // PosCartaBuscada at 0.
    EXPECT_FALSE(BuscaCarta(9, 1, 1));
    EXPECT_EQ(PosCartaBuscada, 0);

    PonMano(2, "7O 1E 7O RB");
    EXPECT_TRUE(BuscaCarta(2, 1, 7));
    // The hand holds 7O twice, in slots 1 and 3; the first match is reported, as a 1-based slot.
    EXPECT_EQ(PosCartaBuscada, 1);
    EXPECT_TRUE(BuscaCarta(2, 4, 12));
    EXPECT_EQ(PosCartaBuscada, 4);
    EXPECT_FALSE(BuscaCarta(2, 2, 7));
    EXPECT_EQ(PosCartaBuscada, 0);
    EXPECT_FALSE(BuscaCarta(3, 1, 7));
    EXPECT_FALSE(BuscaCarta(5, 1, 7));
    // Only the hand's counted cards are looked at, in the current serie.
    NumCartas[2][1] = 3;
    EXPECT_FALSE(BuscaCarta(2, 4, 12));
    SerieActual = 2;
    EXPECT_FALSE(BuscaCarta(2, 1, 7));

    // Discard entries hold suit in column 1 and number in column 2; the Uno of suit 3 is the
    // second entry, so its position is 2.
    Descartes[1][1] = 2;
    Descartes[1][2] = 5;
    Descartes[2][1] = 3;
    Descartes[2][2] = 1;
    NumDescartes = 2;
    EXPECT_TRUE(BuscaCarta(9, 3, 1));
    EXPECT_EQ(PosCartaBuscada, 2);
}

TEST(Cartas, CompactingClosesGapsInOrderAndRedraws) {
    prueba::EntornoPruebas entorno;
    // A redraw is the view told that the seat changed.
    const auto redibujados = [&] { return entorno.vista.Eventos("jugador"); };
    MaxCartasMano = 5;
    PonMano(4, "1O 2O 3O 4O 5O");
    Cartas[4][1][2][AtrTapada] = 1;
    // Slots 1 and 3 are emptied by zeroing every attribute; the survivors shift left in order,
    // carrying their attributes, so the face-down flag of slot 2 ends in slot 1 and the vacated
    // tail is cleared.
    for (int a = AtrPalo; a <= AtrTapada; ++a) Cartas[4][1][1][a] = Cartas[4][1][3][a] = 0;
    CompactaMano(4);
    EXPECT_EQ(Mano(4, 5), "2O 4O 5O -- --");
    EXPECT_EQ(Cartas[4][1][1][AtrTapada], 1);
    EXPECT_EQ(Cartas[4][1][4][AtrMarca], 0);
    CompactaMano(4);
    EXPECT_EQ(Mano(4, 5), "2O 4O 5O -- --");
    // The second compaction changes nothing yet still redraws the seat, giving two events.
    EXPECT_EQ(redibujados(), (std::vector<std::string>{"jugador 4", "jugador 4"}));

    // While a card is dragged the hand has one slot more, and the seat is not redrawn.
    ArrastrandoCarta = true;
    // With a drag in progress the hand spans MaxCartasMano + 1 = 6 slots, so 6B in slot 6 is
    // reached and moves to slot 2.
    PonMano(1, "1O -- -- -- -- 6B");
    for (int slot = 2; slot <= 5; ++slot) Cartas[1][1][slot][AtrPalo] = 0;
    CompactaMano(1);
    EXPECT_EQ(Mano(1, 6), "1O 6B -- -- -- --");
    EXPECT_EQ(redibujados().size(), 2u);
}

TEST(Cartas, CombinationsAreExactBeyondSixteenBits) {
    prueba::EntornoPruebas entorno;
    struct Caso {
        int n, k;
        int64_t c;
    };
    for (const Caso& c :
         {Caso{5, 0, 1}, Caso{3, 5, 0}, Caso{12, 2, 66}, Caso{48, 2, 1128}, Caso{4, 2, 6},
          Caso{5, -1, 1}, Caso{40, 4, 91390}, Caso{52, 5, 2598960}, Caso{312, 5, 23856384552LL}}) {
        EXPECT_EQ(Combinaciones(c.n, c.k), c.c) << c.n << " " << c.k;
    }
}

// The deck constants of each game under its rules.
struct MazoEsperado {
    // reglas sets the globals a game's rule reads, before PreparaBaraja runs.
    std::string nombre;
    int16_t juego;
    std::function<void()> reglas;
    int clase, porPalo, fuera, normales, comodines, total, codigos, porJugador, porVez, maxMano,
        barajas;
};

// The números out of the deck, as a bit set (bit n for número n).
int Fuera() {
    // E.g. a Spanish deck without 8, 9 and 13 yields 256 + 512 + 8192 = 8960.
    int f = 0;
    for (int n = 1; n <= 13; ++n) {
        if (!NumeroEnJuego[n]) f |= 1 << n;
    }
    return f;
}

// Builds the same bit set from a list of numbers, so expected rows can be written as B({8, 9,
// 13}).
constexpr int B(std::initializer_list<int> ns) {
    int f = 0;
    for (int n : ns) f |= 1 << n;
    return f;
}

TEST(Baraja, ConstantsOfEveryGameAndRule) {
    const auto jugadores = [](int n) { return [n] { NumJugadores = static_cast<int16_t>(n); }; };
    // poker(cartas, comodines) sets CartasEnBaraja and ComodinesEnJuego; in the rows below the
    // first picks 52, 48, 40 or 32 cards and (2, 2) gives one joker, (6, 3) two.
    const auto poker = [](int cartas, int comodines) {
        return [=] {
            CartasEnBaraja = static_cast<int16_t>(cartas);
            ComodinesEnJuego = static_cast<int16_t>(comodines);
        };
    };
    const auto tipo = [](int t) { return [t] { TipoBaraja = static_cast<int16_t>(t); }; };
    const int sinOchos = B({8, 9, 13});
    // name, game, rules; deck, per suit, out, normal, jokers, total, codes, per player, per
    // pass, hand slots, decks.
    const std::vector<MazoEsperado> mazos = {
        {"Poker 52", kPoker, poker(1, 1), 2, 13, 0, 52, 0, 52, 52, 5, 1, 5, 1},
        {"Poker 48+1", kPoker, poker(2, 2), 2, 12, B({2}), 48, 1, 49, 53, 5, 1, 5, 1},
        {"Poker 40", kPoker, poker(4, 1), 2, 10, B({2, 3, 4}), 40, 0, 40, 52, 5, 1, 5, 1},
        {"Poker 32+2", kPoker, poker(6, 3), 2, 8, B({2, 3, 4, 5, 6}), 32, 2, 34, 54, 5, 1, 5, 1},
        {"Black Jack", kBlackJack, [] {}, 2, 13, 0, 312, 0, 312, 52, 2, 1, 11, 6},
        {"Tute 2", kTute, jugadores(2), 1, 10, sinOchos, 40, 0, 40, 48, 6, 3, 6, 1},
        {"Tute 3", kTute, jugadores(3), 1, 9, sinOchos | B({2}), 36, 0, 36, 48, 12, 3, 12, 1},
        {"Tute 4", kTute, jugadores(4), 1, 10, sinOchos, 40, 0, 40, 48, 10, 5, 10, 1},
        {"Brisca 2", kBrisca, jugadores(2), 1, 10, sinOchos, 40, 0, 40, 48, 3, 1, 3, 1},
        {"Brisca 3", kBrisca, jugadores(3), 1, 9, sinOchos | B({2}), 36, 0, 36, 48, 3, 1, 3, 1},
        {"Brisca 4", kBrisca, jugadores(4), 1, 10, sinOchos, 40, 0, 40, 48, 3, 1, 3, 1},
        {"Siete y media", kSieteYMedia, [] {}, 1, 10, sinOchos, 40, 0, 40, 48, 1, 1, 14, 1},
        {"Cinquillo", kCinquillo, [] {}, 1, 10, sinOchos, 40, 0, 40, 48, 10, 5, 10, 1},
        {"Mus", kMus, [] {}, 1, 10, sinOchos, 40, 0, 40, 48, 4, 1, 4, 1},
        {"Chinchon 48", kChinchon, tipo(1), 1, 12, B({13}), 48, 0, 48, 48, 7, 1, 25, 1},
        {"Chinchon 40", kChinchon, tipo(2), 1, 10, sinOchos, 40, 0, 40, 48, 7, 1, 21, 1},
        {"Pumba", kPumba, [] {}, 1, 10, sinOchos, 40, 0, 40, 48, 5, 1, 31, 1},
    };
    // A fresh EntornoPruebas per row keeps globals set by one game's rules from reaching the next.
    for (const auto& m : mazos) {
        SCOPED_TRACE(m.nombre);
        prueba::EntornoPruebas entorno;
        JuegoActual = m.juego;
        m.reglas();
        PreparaBaraja();
        EXPECT_EQ(ClaseBaraja, m.clase);
        EXPECT_EQ(NumerosPorPalo, m.porPalo);
        EXPECT_EQ(Fuera(), m.fuera);
        EXPECT_EQ(CartasNormales, m.normales);
        EXPECT_EQ(NumComodines, m.comodines);
        EXPECT_EQ(TotalCartas, m.total);
        EXPECT_EQ(NumCodigosCarta, m.codigos);
        EXPECT_EQ(CartasPorJugador, m.porJugador);
        EXPECT_EQ(CartasPorVez, m.porVez);
        EXPECT_EQ(MaxCartasMano, m.maxMano);
        EXPECT_EQ(NumBarajas, m.barajas);
        // These follow only from the deck class: class 2 means 13 per suit, 52 in a full deck and
        // 38-pixel rows, class 1 12, 48 and 46.
        EXPECT_EQ(CartasPorPalo, m.clase == 2 ? 13 : 12);
        EXPECT_EQ(CartasBarajaCompleta, m.clase == 2 ? 52 : 48);
        EXPECT_EQ(AltoFilaRejilla, m.clase == 2 ? 38 : 46);
        EXPECT_EQ(JuegoDeBanca, m.juego == kBlackJack || m.juego == kSieteYMedia);
    }
}

std::vector<double> Valores(int desde, int hasta) {
    std::vector<double> v;
    // Valor() is read for every número from desde to hasta inclusive, also those out of the deck.
    for (int n = desde; n <= hasta; ++n) v.push_back(ValorCarta[n].Valor());
    return v;
}

TEST(Baraja, ValuesOrderAndNames) {
    prueba::EntornoPruebas entorno;
    using V = std::vector<double>;
    JuegoActual = kBrisca;
    PreparaBaraja();
    EXPECT_EQ(Valores(1, 7), (V{11, 0, 10, 0, 0, 0, 0}));
    EXPECT_EQ(Valores(10, 12), (V{2, 3, 4}));
    int suma = 0;
    for (int n = 1; n <= 12; ++n) suma += NumeroEnJuego[n] ? ValorCarta[n].Entero() : 0;
    // Brisca's counting cards are worth 11 + 10 + 2 + 3 + 4 = 30 per suit, 120 across the four
    // suits.
    EXPECT_EQ(suma * 4, 120);
    const std::vector<int16_t> orden = {0, 10, 1, 9, 2, 3, 4, 5, 0, 0, 6, 7, 8};
    for (int n = 1; n <= 12; ++n) {
        // OrdenCarta is only checked for números in play, so the zeros at 8 and 9 in the table are
        // never compared.
        if (NumeroEnJuego[n]) {
            EXPECT_EQ(OrdenCarta[n], orden[n]) << n;
        }
    }
    EXPECT_EQ(NombreNumero[10], "Sota");
    EXPECT_EQ(NombreNumeroPlural[11], "Caballos");
    EXPECT_EQ(NombreNumero[1] + " de " + NombrePalo(1), "As de Oros");

    JuegoActual = kSieteYMedia;
    PreparaBaraja();
    EXPECT_EQ(Valores(10, 12), (V{0.5, 0.5, 0.5}));
    EXPECT_EQ(LeyApertura, 14);
    EXPECT_EQ(CartasEnBaraja, 1);

    JuegoActual = kMus;
    TipoMus = 2;
    PreparaBaraja();
    // TipoMus 2 makes the 2 worth 1 like the ace and the 3 worth 10; TipoMus 1 keeps the face
    // values.
    EXPECT_EQ(Valores(1, 7), (V{1, 1, 10, 4, 5, 6, 7}));
    EXPECT_EQ(ModoJuego, 2);
    EXPECT_EQ(NombreLance[1], "Grandes");
    EXPECT_EQ(NombreLance[5], "Punto");
    TipoMus = 1;
    PreparaBaraja();
    EXPECT_EQ(Valores(1, 3), (V{1, 2, 3}));

    JuegoActual = kPumba;
    PreparaBaraja();
    EXPECT_EQ(Valores(10, 12), (V{10, 9, 10}));
    EXPECT_EQ(ValorCarta[2].Valor(), 10);

    JuegoActual = kBlackJack;
    PreparaBaraja();
    // In Black Jack 10 to 13 are all worth 10, and the name tables reach index 14 for the plural
    // "Ases".
    EXPECT_EQ(Valores(8, 13), (V{8, 9, 10, 10, 10, 10}));
    EXPECT_EQ(NombreNumero[10], "Diez");
    EXPECT_EQ(NombreNumero[13], "Rey");
    EXPECT_EQ(NombreNumeroPlural[14], "Ases");

    JuegoActual = kPoker;
    CambioTriunfo = 7;
    PreparaBaraja();
    // In Poker the ace orders 2 and the king 13, while number 13 orders 1; PreparaBaraja also
    // resets CambioTriunfo to 0.
    EXPECT_EQ(OrdenCarta[1], 2);
    EXPECT_EQ(OrdenCarta[12], 13);
    EXPECT_EQ(OrdenCarta[13], 1);
    EXPECT_EQ(CambioTriunfo, 0);
    EXPECT_EQ(NombreNumero[11], "Jota");
}

TEST(Baraja, TheDeckSetUpBuildsTheTablesOfPokerAndMus) {
    prueba::EntornoPruebas entorno;
    // CartasEnBaraja 4 with ComodinesEnJuego 2 gives the 40-card Poker deck, whose table of hands
    // must have been filled.
    CartasEnBaraja = 4;
    ComodinesEnJuego = 2;
    JuegoActual = kPoker;
    PreparaBaraja();
    // Built for this deck: 40 cards and a joker, the ace following the king in a run.
    EXPECT_EQ(CartasNormales, 40);
    EXPECT_EQ(OrdenCarta[13], 1);
    EXPECT_FALSE(NombreJugada[JugPoker].empty());
    JuegoActual = kMus;
    TipoMus = 2;
    PreparaBaraja();
    EXPECT_EQ(CartasPorPalo, 12);
    // The table of Mus hands was built from this deck's values: 715 hands.
    EXPECT_GT(CombinacionesMus[715].Peso, 0);
}

}  // namespace
