// The statistics pages of the banking games, read from what they print: Black Jack's series
// and its charts of advice with the hand's row and the bank's column marked; Siete y media's
// series with what lies face down hidden, the values seen and left, and the chances of a
// person in turn counted over the cards he does not know of. Neither page changes the game.

#include <array>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "games/blackjack/blackjack.h"
#include "games/siete/estado_siete.h"
#include "harness/falsos.h"
#include "model/baraja.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_jugadas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "statistics/estadisticas.h"
#include "statistics/pagina.h"
#include "table/persona/barra.h"
#include "table/marco/ventana_mesa.h"
#include "ui/estado_controles.h"

#include "estadisticas_comun.h"

namespace {

using namespace vdr;
using prueba::Busca;
using prueba::EnFila;
using prueba::Final;
using prueba::Textos;

constexpr int O = 1, C = 2, E = 3, B = 4;

bool Negro(const Pagina& p, int x, int y) {
    return (p.Texto().LeePixel(x, y) & 0xFFFFFF) == (kNegro & 0xFFFFFF);
}

// The state of the game, byte for byte: what a window that changes nothing leaves as it
// found.
std::string Foto() {
    std::string r;
    prueba::AnadeBytes(r, estadoAplicacion);
    prueba::AnadeBytes(r, estadoMesa);
    prueba::AnadeBytes(r, estadoJugadas);
    prueba::AnadeBytes(r, estadoMano);
    prueba::AnadeBytes(r, estadoApuestas);
    prueba::AnadeBytes(r, estadoSiete);
    prueba::AnadeBytes(r, estadoBlackJack);
    for (int s = 0; s <= 4; ++s) r += NombreJugador[s];
    return r;
}

struct Naipe {
    int palo;
    int numero;
    bool cara = true;
};

class PaginasBanca : public ::testing::Test {
  protected:
    void Prepara(int16_t juego) {
        JuegoActual = juego;
        PreparaBaraja();
        for (int s = 1; s <= 4; ++s) {
            EstadoJugador[s] = 1;
            NumSeries[s] = 0;
            ControlJuego[s] = 1;
        }
        NumJugadores = 4;
        Sentido = 1;
        NombreJugador = {"", "Ana", "Berto", "Carla", "Dani"};
        JugadorBanca = 2;
        ManoEnCurso = true;
        PaloQuePinta = 0;
    }
    // Gives the seat's series these cards.
    static void Da(int jugador, int serie, std::initializer_list<Naipe> naipes) {
        int k = 0;
        for (const Naipe& n : naipes) {
            auto& c = Cartas[jugador][serie][++k];
            c[AtrPalo] = static_cast<int16_t>(n.palo);
            c[AtrNumero] = static_cast<int16_t>(n.numero);
            c[AtrVista] = n.cara ? kVistaCara : kVistaReverso;
        }
        NumCartas[jugador][serie] = static_cast<int16_t>(k);
        if (NumSeries[jugador] < serie) NumSeries[jugador] = static_cast<int16_t>(serie);
    }

    prueba::EntornoPruebas entorno;
};

// ---------------------------------------------------------------------------------------
// Black Jack

class PaginaBlackJack : public PaginasBanca {
  protected:
    void SetUp() override { Prepara(kBlackJack); }

    // The labels of the chart's rows drawn with the row's double line, and the bank cards
    // of its heading drawn with the column's.
    static std::vector<std::string> FilasMarcadas(const Pagina& p, int xEtiqueta, int ancho, int y0,
                                                  int filas) {
        std::vector<std::string> r;
        for (int f = 0; f < filas; ++f) {
            const int y = y0 + 18 * f;
            if (!Negro(p, xEtiqueta + 3, y + 1)) continue;
            EXPECT_TRUE(Negro(p, xEtiqueta + 3, y + 17)) << "both lines of the row";
            for (const auto& t : p.Impresos)
                if (t.y > y && t.y < y + 18 && t.x >= xEtiqueta && t.x < xEtiqueta + ancho)
                    r.push_back(t.texto);
        }
        return r;
    }
    static std::vector<int> ColumnasMarcadas(const Pagina& p, int x0, int y) {
        std::vector<int> r;
        for (int b = 1; b <= 10; ++b) {
            const int x = x0 + 19 * (b - 1);
            if (!Negro(p, x + 1, y + 9)) continue;
            EXPECT_TRUE(Negro(p, x + 18, y + 9)) << "both lines of the column";
            r.push_back(b);
        }
        return r;
    }
    // The letter of a chart's cell.
    static std::string Letra(const Pagina& p, int x, int y) {
        for (const auto& t : p.Impresos)
            if (t.x > x && t.x < x + 19 && t.y > y && t.y < y + 18) return t.texto;
        return {};
    }
};

TEST_F(PaginaBlackJack, TheSeriesFromTheSeatAfterTheBankToTheSeatInTurn) {
    // Carla split two tens and drew an ace to each; Dani, in turn, has an ace and a king;
    // Ana plays after Dani and is not listed.
    Da(1, 1, {{O, 5}, {C, 6}});
    Da(2, 1, {{E, 9}});
    Da(3, 1, {{O, 10}, {C, 1}});
    Da(3, 2, {{E, 13}, {B, 1}});
    Da(4, 1, {{B, 1}, {B, 13}});
    Apuestas[3][1][kFilaApuestaBJ] = 10;
    Apuestas[3][1][kFilaSeguroBJ] = 5;
    Apuestas[3][2][kFilaApuestaBJ] = 10;
    Apuestas[3][2][kFilaDobleBJ] = 10;
    Apuestas[4][1][kFilaApuestaBJ] = 1500;
    JugadorActual = 4;

    Pagina p;
    EstadisBlj(p);
    const auto cabecera = EnFila(p, 5);
    ASSERT_EQ(Textos(cabecera),
              std::vector<std::string>{"Jugador  Serie  Apuesta  Seguro     Jugada"});
    EXPECT_EQ(cabecera[0].x, 295);

    // Rows 13 apart after a gap of 5 per seat: Carla at 28 and 41, Dani at 59.
    const auto carla1 = EnFila(p, 28);
    ASSERT_EQ(Textos(carla1),
              (std::vector<std::string>{"Carla", "1", "10", "5", "21", "(", "10", "/", "11", ")"}));
    EXPECT_EQ(carla1[0].x, 295);
    EXPECT_EQ(carla1[1].x, 372);
    EXPECT_EQ(carla1[1].color, kRojoOscuro);
    EXPECT_EQ(Final(p, carla1[2]), 443);
    EXPECT_EQ(carla1[2].color, kTurquesa);
    EXPECT_EQ(Final(p, carla1[3]), 498);
    EXPECT_EQ(Final(p, carla1[4]), 545);
    EXPECT_EQ(carla1[5].x, 555);
    EXPECT_EQ(carla1[6].x, 563);
    EXPECT_EQ(carla1[6].color, kAzul);
    EXPECT_EQ(Final(p, carla1[7]), Final(p, carla1[6]) + 10);
    EXPECT_EQ(carla1[8].x, Final(p, carla1[7]) + 3);
    EXPECT_EQ(carla1[9].x, Final(p, carla1[8]) + 3 - 2);
    // The second series: no name, the stake with its double, 21 and not BJ after the split.
    EXPECT_EQ(Textos(EnFila(p, 41)),
              (std::vector<std::string>{"2", "20", "0", "21", "(", "10", "/", "11", ")"}));
    EXPECT_EQ(Textos(EnFila(p, 59)), (std::vector<std::string>{"Dani", "1", "1500", "0", "BJ", "(",
                                                               "11", "/", "10", ")"}));
    EXPECT_EQ(Busca(p, "Ana"), nullptr);
    EXPECT_EQ(Busca(p, "Banca"), nullptr);
}

TEST_F(PaginaBlackJack, TheBankInTurnGetsEveryPlayerAndItselfAtTheLeftAndNoChart) {
    Da(1, 1, {{O, 10}, {C, 9}, {E, 5}});
    Da(2, 1, {{E, 1}, {O, 1}});
    Da(4, 1, {{B, 7}, {B, 3}});
    JugadorActual = 2;
    Pagina p;
    EstadisBlj(p);
    EXPECT_EQ(EnFila(p, 5)[0].x, 5);
    std::vector<std::string> nombres;
    for (const auto& t : p.Impresos)
        if (t.x == 5 && t.y > 5) nombres.push_back(t.texto);
    EXPECT_EQ(nombres, (std::vector<std::string>{"Dani", "Ana", "Banca"}));
    // Over 21 in red; the bank's soft pair of aces, each 11, and no stake.
    const TextoImpreso* pasado = Busca(p, "24");
    ASSERT_NE(pasado, nullptr);
    EXPECT_EQ(pasado->color, kRojo);
    const auto banca = EnFila(p, Busca(p, "Banca")->y);
    EXPECT_EQ(Textos(banca), (std::vector<std::string>{"Banca", "12", "(", "11", "/", "11", ")"}));
    EXPECT_EQ(banca[1].color, kRojoOscuro);
    for (const auto& t : p.Impresos) EXPECT_EQ(t.texto.find("OPCIONES"), std::string::npos);
    EXPECT_EQ(p.PosYTexto, Busca(p, "Banca")->y);
}

TEST_F(PaginaBlackJack, TheChartOfTheHandMarksItsRowAndTheBankCardsColumn) {
    struct Caso {
        const char* nombre;
        std::vector<Naipe> mano;
        int cartaBanca;  // 0: the bank has no card yet
        const char* titulo;
        std::vector<std::string> filas;
        std::vector<int> columnas;
        int alto;
    };
    const std::vector<Caso> casos = {
        {"hard 16 against a king",
         {{O, 10}, {C, 6}},
         13,
         "OPCIONES EN MANO DURA",
         {"16"},
         {10},
         393},
        {"hard 4 against an ace", {{O, 2}, {C, 2}}, 1, "OPCIONES EN MANO DURA", {"4"}, {1}, 393},
        {"over 21: no row", {{O, 10}, {C, 6}, {E, 8}}, 5, "OPCIONES EN MANO DURA", {}, {5}, 393},
        {"soft 17 against a seven",
         {{O, 1}, {C, 6}},
         7,
         "OPCIONES EN MANO BLANDA",
         {"(A,6)"},
         {7},
         213},
        {"soft 20 of three cards",
         {{O, 1}, {C, 2}, {E, 7}},
         9,
         "OPCIONES EN MANO BLANDA",
         {"(A,9)"},
         {9},
         213},
        {"two aces: no row, no bank card: no column",
         {{O, 1}, {C, 1}},
         0,
         "OPCIONES EN MANO BLANDA",
         {},
         {},
         213},
        {"ace and ten: no row", {{O, 1}, {C, 12}}, 2, "OPCIONES EN MANO BLANDA", {}, {2}, 213},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::memset(NumCartas, 0, sizeof NumCartas);
        std::memset(Cartas, 0, sizeof Cartas);
        NumSeries[4] = 0;
        if (c.cartaBanca) Da(2, 1, {{B, c.cartaBanca}});
        int k = 0;
        for (const Naipe& n : c.mano) {
            ++k;
            Cartas[4][1][k][AtrPalo] = static_cast<int16_t>(n.palo);
            Cartas[4][1][k][AtrNumero] = static_cast<int16_t>(n.numero);
            Cartas[4][1][k][AtrVista] = kVistaCara;
        }
        NumCartas[4][1] = static_cast<int16_t>(k);
        NumSeries[4] = 1;
        JugadorActual = 4;
        SerieActual = 1;
        ManoBlanda = true;
        ManoDura = true;
        Pagina p;
        EstadisBlj(p);
        const TextoImpreso* titulo = Busca(p, c.titulo);
        ASSERT_NE(titulo, nullptr);
        EXPECT_EQ(titulo->y, 10);
        const bool dura = std::string(c.titulo).find("DURA") != std::string::npos;
        EXPECT_EQ(titulo->x, dura ? 60 : 58);
        EXPECT_NE(Busca(p, dura ? "Puntos" : "Juego"), nullptr);
        EXPECT_EQ(FilasMarcadas(p, dura ? 15 : 20, dura ? 42 : 37, 64, dura ? 18 : 8), c.filas);
        EXPECT_EQ(ColumnasMarcadas(p, 57, 46), c.columnas);
        // The title and label cells carry no column lines.
        EXPECT_FALSE(Negro(p, 58, 28 + 9));
        EXPECT_EQ(p.PosYTexto, c.alto);
        EXPECT_EQ(Busca(p, dura ? "C:Carta   P:Plantarse   D:Doblar" : "C:Carta   P:Plantarse")->y,
                  c.alto);
        // The flags of the hand's type are the game's: the page leaves them as they were.
        EXPECT_TRUE(ManoBlanda);
        EXPECT_TRUE(ManoDura);
        EXPECT_EQ(Busca(p, "OPCIONES DE ABRIR EL PAR"), nullptr);
    }
}

TEST_F(PaginaBlackJack, TheChartsAdviseInTheirColours) {
    struct Caso {
        std::vector<Naipe> mano;
        int banca;
        int fila;  // the chart's row, from 0
        std::string letra;
        QRgb color;
    };
    const std::vector<Caso> casos = {
        {{{O, 10}, {C, 2}}, 4, 12 - 4, "P", kRojo}, {{{O, 10}, {C, 2}}, 7, 12 - 4, "C", kVerde},
        {{{O, 9}, {C, 2}}, 1, 11 - 4, "C", kVerde}, {{{O, 9}, {C, 2}}, 10, 11 - 4, "D", kAzul},
        {{{O, 1}, {C, 7}}, 9, 7 - 2, "C", kVerde},  {{{O, 1}, {C, 7}}, 2, 7 - 2, "P", kRojo},
    };
    for (const Caso& c : casos) {
        std::memset(NumCartas, 0, sizeof NumCartas);
        Da(2, 1, {{B, c.banca}});
        Da(4, 1, {c.mano[0], c.mano[1]});
        JugadorActual = 4;
        SerieActual = 1;
        Pagina p;
        EstadisBlj(p);
        const int x = 57 + 19 * (c.banca - 1);
        const int y = 64 + 18 * c.fila;
        EXPECT_EQ(Letra(p, x, y), c.letra) << c.banca << " " << c.fila;
        for (const auto& t : p.Impresos)
            if (t.texto == c.letra && t.x > x && t.x < x + 19 && t.y > y && t.y < y + 18) {
                EXPECT_EQ(t.color, c.color);
            }
    }
}

TEST_F(PaginaBlackJack, APairThatMaySplitGetsItsChartAndTheNoticesFollowTheHand) {
    Da(1, 1, {{O, 10}, {C, 9}});
    Da(2, 1, {{E, 1}});
    Da(3, 1, {{O, 9}, {C, 9}});
    JugadorActual = 3;
    SerieActual = 1;
    PuedeAbrirSerie = true;
    PuedeAsegurar = true;
    PuedeDoblar = false;

    Pagina p;
    EstadisBlj(p);
    const int t = 28;  // the players' table ends with Carla's row
    ASSERT_NE(Busca(p, "OPCIONES DE ABRIR EL PAR"), nullptr);
    EXPECT_EQ(Busca(p, "OPCIONES DE ABRIR EL PAR")->y, t + 33);
    EXPECT_EQ(Busca(p, "OPCIONES DE ABRIR EL PAR")->x, 377);
    EXPECT_EQ(FilasMarcadas(p, 340, 36, t + 87, 10), std::vector<std::string>{"(9,9)"});
    EXPECT_EQ(ColumnasMarcadas(p, 376, t + 69), std::vector<int>{1});
    EXPECT_EQ(Letra(p, 376, t + 87 + 18 * 8), "N") << "nine and nine against an ace";
    EXPECT_EQ(Letra(p, 376 + 19 * 7, t + 87 + 18 * 8), "S") << "against an eight";
    EXPECT_NE(Busca(p, "(A,A)"), nullptr);
    EXPECT_NE(Busca(p, "(D,D)"), nullptr);
    EXPECT_EQ(Busca(p, "S: Si abrir    N: No abrir")->y, t + 272);
    // The hard chart of 18 on the left is taller than the right column with its notices.
    const TextoImpreso* asegurar = Busca(p, "Puede asegurar su apuesta");
    ASSERT_NE(asegurar, nullptr);
    EXPECT_EQ(asegurar->x, 340);
    EXPECT_EQ(asegurar->y, t + 272 + 25 + 14);
    EXPECT_EQ(asegurar->color, kRojoOscuro);
    EXPECT_EQ(Busca(p, "Puede abrir su juego actual")->y, t + 272 + 25 + 28);
    EXPECT_EQ(Busca(p, "Puede doblar su apuesta"), nullptr);
    EXPECT_EQ(p.PosYTexto, 393);

    // Ana's two aces lower on the page, beside the short soft chart: the right column
    // decides the height. Outside a hand no notice shows, even with the flags still set.
    Da(3, 1, {{O, 4}, {C, 3}});
    Da(3, 2, {{O, 4}, {C, 3}});
    Da(4, 1, {{O, 2}, {C, 3}});
    Da(1, 1, {{O, 1}, {C, 1}});
    JugadorActual = 1;
    ManoEnCurso = false;
    Pagina fuera;
    EstadisBlj(fuera);
    for (const auto& i : fuera.Impresos) EXPECT_EQ(i.texto.find("Puede"), std::string::npos);
    const int t2 = 10 + 5 + 13 + 13 + 5 + 13 + 5 + 13;  // Carla's two rows, Dani, Ana
    EXPECT_NE(Busca(fuera, "OPCIONES EN MANO BLANDA"), nullptr);
    EXPECT_EQ(FilasMarcadas(fuera, 340, 36, t2 + 87, 10), std::vector<std::string>{"(A,A)"});
    EXPECT_EQ(fuera.PosYTexto, t2 + 272);

    // Without the split the pair chart is not drawn.
    PuedeAbrirSerie = false;
    Pagina sin;
    EstadisBlj(sin);
    EXPECT_EQ(Busca(sin, "OPCIONES DE ABRIR EL PAR"), nullptr);
    EXPECT_EQ(sin.PosYTexto, 213);
}

// ---------------------------------------------------------------------------------------
// Siete y media

class PaginaSiete : public PaginasBanca {
  protected:
    void SetUp() override { Prepara(kSieteYMedia); }

    // The row of a value (1..8) in the values table, which shares its rows with the grid,
    // and the chances of the next card.
    static std::vector<TextoImpreso> FilaDeValor(const Pagina& p, int c) {
        const TextoImpreso* cabecera = Busca(p, "Valor Vistas Quedan %Absol %Relat");
        std::vector<TextoImpreso> r;
        for (const auto& t : EnFila(p, cabecera->y + 1 + 13 * c))
            if (t.x >= 412) r.push_back(t);
        return r;
    }
    static std::vector<std::string> Clase(const Pagina& p, int c) {
        return Textos(FilaDeValor(p, c));
    }
    static std::vector<std::string> Figuras(const Pagina& p) {
        std::vector<std::string> r;
        for (const auto& t : p.Impresos)
            if (t.x > 412 && t.x < 639 && t.color == Rgb(0, 0, 128))
                if (Final(p, t) == 639) r.push_back(t.texto);
        return r;
    }
};

TEST_F(PaginaSiete, SeriesShowWhatIsFaceUpAndThePlayersUpToTheSeatInTurn) {
    // All four seats, the bank in seat 2, seat 4 in turn: seats 3 and 4 only.
    Da(1, 1, {{O, 3, false}});
    Da(2, 1, {{C, 4, false}});
    Da(3, 1, {{O, 7, false}, {O, 10}, {E, 5}});
    Da(3, 2, {{B, 7, false}, {B, 1}});
    SerieLiquidada[3][2] = true;
    Da(4, 1, {{C, 2, false}, {C, 3}});
    Apuestas[3][1][2] = 1200;
    Apuestas[4][1][2] = 25;
    JugadorActual = 4;
    Pagina p;
    EstadisSiete(p);

    EXPECT_EQ(Busca(p, "Jugador   Serie  Apuesta    Jugada")->x, 215);
    EXPECT_EQ(Busca(p, "Ana"), nullptr);
    EXPECT_EQ(Busca(p, "Banca"), nullptr);
    const auto carla = EnFila(p, 26);
    ASSERT_EQ(Textos(carla), (std::vector<std::string>{"Carla", "1", "1.200", "¿¿??", "(", "¿?",
                                                       "/", "0.5", "/", "5", ")"}));
    EXPECT_EQ(carla[0].x, 212);
    EXPECT_EQ(carla[1].x, 299);
    EXPECT_EQ(Final(p, carla[2]), 375);
    EXPECT_EQ(carla[2].color, kTurquesa);
    EXPECT_EQ(Final(p, carla[3]), 445);
    EXPECT_EQ(carla[3].color, kGris);
    EXPECT_EQ(carla[4].x, 455);
    EXPECT_EQ(carla[5].x, 463);
    EXPECT_EQ(carla[5].color, kGris);
    EXPECT_EQ(carla[7].color, kAzul);
    EXPECT_EQ(carla[7].x, Final(p, carla[6]) + 3);
    // A settled series shows every value; 8 is in red.
    const auto liquidada = EnFila(p, 39);
    EXPECT_EQ(Textos(liquidada),
              (std::vector<std::string>{"2", "0", "8,0", "(", "7", "/", "1", ")"}));
    EXPECT_EQ(liquidada[2].color, kRojo);
    EXPECT_EQ(liquidada[4].color, kAzul);
    const auto dani = EnFila(p, 55);
    EXPECT_EQ(Textos(dani),
              (std::vector<std::string>{"Dani", "1", "25", "¿¿??", "(", "¿?", "/", "3", ")"}));

    // The bank in turn comes last and has no stake; a value of 7 1/2 in dark red.
    JugadorActual = 2;
    Da(2, 1, {{C, 7}, {C, 12}});
    Pagina banca;
    EstadisSiete(banca);
    const auto fila = EnFila(banca, Busca(banca, "Banca")->y);
    EXPECT_EQ(Textos(fila),
              (std::vector<std::string>{"Banca", "1", "7,5", "(", "7", "/", "0.5", ")"}));
    EXPECT_EQ(fila[2].color, kRojoOscuro);
    EXPECT_LT(Busca(banca, "Ana")->y, Busca(banca, "Banca")->y);
}

TEST_F(PaginaSiete, TheGridNamesTheSeatShowingEachCardAndTheValuesCountWhatIsKnown) {
    // No card on view and a computer in turn: nothing known, every chance as before.
    Da(1, 1, {{O, 3, false}});
    Da(2, 1, {{C, 4, false}});
    Da(3, 1, {{E, 5, false}});
    JugadorActual = 3;
    Pagina nada;
    EstadisSiete(nada);
    for (int c = 1; c <= 8; ++c) {
        const auto fila = FilaDeValor(nada, c);
        ASSERT_EQ(fila.size(), 5u);
        EXPECT_EQ(fila[3].texto, fila[4].texto);
        EXPECT_EQ(fila[4].color, Rgb(0, 0, 128));
    }
    EXPECT_EQ(Clase(nada, 8), (std::vector<std::string>{"0.5", "0", "12", "30,00", "30,00"}));
    EXPECT_EQ(Busca(nada, "Posibilidades de pasarse: "), nullptr) << "no person in turn";

    // Carla shows a seven and a sota: the values table is the rest of the page's top.
    Da(3, 1, {{E, 5, false}, {E, 7}, {O, 10}});
    Pagina p;
    EstadisSiete(p);
    const int arriba = 10 + 3 + 13 + 13 + 32;
    const TextoImpreso* cabecera = Busca(p, "Valor Vistas Quedan %Absol %Relat");
    EXPECT_EQ(cabecera->x, 418);
    EXPECT_EQ(cabecera->y, arriba);
    EXPECT_EQ(Busca(p, "Espadas")->y, arriba);
    const auto siete = EnFila(p, Busca(p, "Siete")->y);
    // The grid's row of the sevens, beside the values table's.
    ASSERT_EQ(Textos(siete),
              (std::vector<std::string>{"Siete", "Carla", " 7", "1", "3", "10,00", "7,89"}));
    EXPECT_NEAR(siete[1].x + p.AnchoTexto("Carla") / 2, 258, 1);
    EXPECT_EQ(siete[1].color, kRojoOscuro);
    EXPECT_EQ(Busca(p, "Sota")->y, arriba + 1 + 13 * 8);
    EXPECT_EQ(Textos(EnFila(p, Busca(p, "Cinco")->y)),
              (std::vector<std::string>{"Cinco", " 5", "0", "4", "10,00", "10,53"}))
        << "a face-down card is in no cell";
    // Two cards known: a seven, 3 left of 38; figures 11 left.
    const auto c7 = FilaDeValor(p, 7);
    EXPECT_EQ(Textos(c7), (std::vector<std::string>{" 7", "1", "3", "10,00", "7,89"}));
    EXPECT_EQ(c7[4].color, kRojo);
    EXPECT_EQ(Clase(p, 1)[4], "10,53");
    EXPECT_EQ(FilaDeValor(p, 1)[4].color, kVerde);
    EXPECT_EQ(Clase(p, 8), (std::vector<std::string>{"0.5", "1", "11", "30,00", "28,95"}));
    EXPECT_EQ(p.PosYTexto, arriba + 1 + 10 * 13) << "the grid is the taller column";
}

TEST_F(PaginaSiete, APersonInTurnGetsHisChancesOverTheCardsHeDoesNotKnowOf) {
    struct Caso {
        const char* nombre;
        bool sieteBocaArriba;      // his seven is dealt face down otherwise
        std::vector<Naipe> carla;  // what Carla, who played before him, holds
        std::vector<std::string> figuras;
        std::string vistasDelSiete;
    };
    const std::vector<Caso> casos = {
        {"his seven face up", true, {}, {"69,23%", "30,77%", "7,50 "}, "1"},
        // He knows his own face-down card: the same chances.
        {"his seven face down", false, {}, {"69,23%", "30,77%", "7,50 "}, "1"},
        // Carla's face-down five is not known to him: still 39 cards he does not know.
        {"a hidden five elsewhere", true, {{O, 5, false}}, {"69,23%", "30,77%", "7,50 "}, "1"},
        {"a five on view", true, {{O, 5}}, {"68,42%", "31,58%", "7,50 "}, "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::memset(NumCartas, 0, sizeof NumCartas);
        for (auto& s : NumSeries) s = 0;
        ControlJuego[4] = 2;
        JugadorActual = 4;
        SerieActual = 1;
        Da(4, 1, {{C, 7, c.sieteBocaArriba}});
        if (!c.carla.empty()) Da(3, 1, {c.carla.front()});
        Pagina p;
        EstadisSiete(p);
        EXPECT_EQ(Figuras(p), c.figuras);
        EXPECT_EQ(Clase(p, 7)[1], c.vistasDelSiete);
        const TextoImpreso* pasarse = Busca(p, "Posibilidades de pasarse: ");
        ASSERT_NE(pasarse, nullptr);
        EXPECT_EQ(pasarse->x, 412);
        EXPECT_EQ(pasarse->color, kRojoOscuro);
        const int y3 = Busca(p, "Valor Vistas Quedan %Absol %Relat")->y + 1 + 13 * 8;
        EXPECT_EQ(pasarse->y, y3 + 18);
        EXPECT_EQ(Busca(p, "Puntuación promedio.....: ")->y, y3 + 46);
        EXPECT_EQ(p.PosYTexto, y3 + 46);
    }

    // Outside the hand the figures are not printed.
    ManoEnCurso = false;
    Pagina fuera;
    EstadisSiete(fuera);
    EXPECT_EQ(Busca(fuera, "Posibilidades de pasarse: "), nullptr);
}

TEST_F(PaginaSiete, WithNoCardLeftUnknownNoChanceIsDividedByZero) {
    // The person holds the whole deck.
    int k = 0;
    for (int palo = 1; palo <= 4; ++palo) {
        for (int numero = 1; numero <= 12; ++numero) {
            if (!NumeroEnJuego[numero]) continue;
            ++k;
            Cartas[4][1][k][AtrPalo] = static_cast<int16_t>(palo);
            Cartas[4][1][k][AtrNumero] = static_cast<int16_t>(numero);
            Cartas[4][1][k][AtrVista] = kVistaCara;
        }
    }
    ASSERT_EQ(k, 40);
    NumCartas[4][1] = 40;
    NumSeries[4] = 1;
    ControlJuego[4] = 2;
    JugadorActual = 4;
    Pagina p;
    EstadisSiete(p);
    EXPECT_EQ(Clase(p, 8), (std::vector<std::string>{"0.5", "12", "0", "30,00", "-"}));
    EXPECT_EQ(Figuras(p), (std::vector<std::string>{"-", "-", "0,00 "}));
}

// ---------------------------------------------------------------------------------------
// The window over both games

TEST_F(PaginasBanca, TheWindowPrintsEachGamesPageAndChangesNothingOfTheGame) {
    struct Caso {
        int16_t juego;
        const char* marca;
        int tema;
        int alto;
    };
    const Caso casos[] = {
        {kBlackJack, "OPCIONES EN MANO DURA", kTemaEstadisticasBlackJack, 393},
        {kSieteYMedia, "Posib. de 7 1/2 directo.: ", kTemaEstadisticasSieteYMedia, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.juego);
        Prepara(c.juego);
        Da(2, 1, {{O, 5, false}});
        Da(3, 1, {{C, 6}, {C, 1}});
        Da(4, 1, {{E, 7, false}, {E, 4}});
        ControlJuego[4] = 2;
        JugadorActual = 4;
        SerieActual = 1;
        PuedeDoblar = true;
        ManoBlanda = true;
        ManoDura = false;
        JugadorDeCarta[O][1] = 3;
        const std::string antes = Foto();
        Estadis e;
        EXPECT_NE(Busca(e.LaPagina(), c.marca), nullptr);
        EXPECT_EQ(e.Formulario().TemaAyuda, c.tema);
        if (c.alto) {
            EXPECT_EQ(e.AltoContenido(), c.alto);
        }
        e.Form_KeyPress('x');
        EXPECT_EQ(Foto(), antes);
    }
}

class EstadisticasBancaEnPartida : public prueba::PartidaConEstadisticas {
  protected:
    EstadisticasBancaEnPartida() : PartidaConEstadisticas("estadisticas-banca-atasco.png", Foto) {}

    // Three seeded hands with every seat's cards in view; with `abre`, the window is opened
    // from the toolbar while a player decides in the first hand, and directly in the second.
    std::string Juega(int16_t juego, bool abre) override {
        automatica::PreparaPartida(juego);
        for (int s = 1; s <= 4; ++s) CartasJugador[s] = 2;
        piloto.decide = [&] {
            if (CierraLaAbierta()) return true;
            if (FaseJuego == kFaseFinal && EsperandoJugador && NumMano >= 3) {
                PartidaEnCurso = false;
                return false;
            }
            if (!abre || !ManoEnCurso || FaseJuego != kFaseJugadas || JugadorActual == JugadorBanca)
                return false;
            AbreSiToca();
            return false;
        };
        ElAzar().FijaSemilla(3);
        PreparaJuego();
        // Black Jack's shoe lasts from match to match: each run starts from a new one.
        CartasEnMazo = 0;
        ComienzaPartida();
        piloto.decide = nullptr;
        return automatica::ResumenPartida(3);
    }
};

TEST_F(EstadisticasBancaEnPartida, HandsGoOnIdenticallyAfterTheWindowWasOpenedInThem) {
    for (const int16_t juego : {kBlackJack, kSieteYMedia}) CompruebaQueNadaCambia(juego, 10);
}

}  // namespace
