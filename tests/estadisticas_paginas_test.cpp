// The statistics window's pages, read from what they print: the card grid, the page of Tute
// and Brisca, the page of Cinquillo, and the window's height rule, with a page taller than
// the screen scrolling in a window as tall as the screen.

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "games/trick/estado_bazas.h"
#include "harness/falsos.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_jugadas.h"
#include "model/estado_mesa.h"
#include "statistics/estadisticas.h"
#include "statistics/pagina.h"
#include "table/marco/estado_disposicion.h"

#include "estadisticas_comun.h"

namespace {

using namespace vdr;
using prueba::Busca;
using prueba::Centro;
using prueba::EnFila;
using prueba::Final;
using prueba::HayPixel;
using prueba::Textos;

constexpr int O = 1, C = 2, E = 3, B = 4;

// The text printed at x.
const TextoImpreso* Busca(const Pagina& p, const std::string& texto, int x) {
    for (const auto& t : p.Impresos)
        if (t.texto == texto && t.x == x) return &t;
    return nullptr;
}
// The number names down the grid, in order.
std::vector<std::string> NumerosDelCuadro(const Pagina& p) {
    std::vector<std::string> r;
    for (const auto& t : p.Impresos)
        if (t.x == 17 && t.color == kNegro) r.push_back(t.texto);
    return r;
}

class Paginas : public ::testing::Test {
  protected:
    void Jugadores(std::array<int, 5> estados) {
        NumJugadores = 0;
        for (int s = 1; s <= 4; ++s) {
            EstadoJugador[s] = static_cast<int16_t>(estados[s]);
            if (estados[s] == 1) ++NumJugadores;
        }
        NombreJugador = {"", "Ana", "Berto", "Carla", "Dani"};
    }
    static void Juega(int baza, int seat, int palo, int numero, bool gana = false) {
        CartasJugadas[baza][seat][1] = static_cast<int16_t>(palo);
        CartasJugadas[baza][seat][2] = static_cast<int16_t>(numero);
        CartasJugadas[baza][seat][3] = gana ? 1 : 0;
        JugadorDeCarta[palo][numero] = static_cast<int16_t>(seat);
    }

    prueba::EntornoPruebas entorno;
};

TEST_F(Paginas, TheCardGridIsSizedByTheDeckAndOnlyTheTrumpHeadingIsRed) {
    struct Caso {
        int16_t juego;
        int numeros;
        int alto;
    };
    const Caso casos[] = {{kBrisca, 10, 144},
                          {kTute, 10, 162},
                          {kBrisca, 9, 131},
                          {kTute, 9, 149},
                          {kChinchon, 12, 170}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.juego) + " " + std::to_string(c.numeros));
        JuegoActual = c.juego;
        NumerosPorPalo = static_cast<int16_t>(c.numeros);
        PaloQuePinta = E;
        Pagina p;
        p.PosYTexto = 100;
        p.TituloCuadro = "Jugador que ha jugado cada carta";
        DibujaCuadroCartas(p);
        EXPECT_EQ(p.AltoAux, c.alto);
        EXPECT_EQ(p.PosYTexto, 114);
        EXPECT_EQ(p.PosXTexto, 330);
        // The frame's bottom edge, and nothing below it.
        EXPECT_TRUE(HayPixel(p.Texto(), 40, 115 + c.alto, 40, 115 + c.alto, kGris));
        EXPECT_FALSE(HayPixel(p.Texto(), 0, 117 + c.alto, 757, 140 + c.alto, kGris));
        const auto cabecera = EnFila(p, 114);
        ASSERT_EQ(Textos(cabecera),
                  (std::vector<std::string>{"Oros", "Copas", "Espadas", "Bastos"}));
        for (int palo = 1; palo <= 4; ++palo) {
            const auto& t = cabecera[palo - 1];
            EXPECT_EQ(t.color, palo == E ? kRojo : kNegro) << t.texto;
            EXPECT_NEAR(Centro(p, t), 38 + 73 * palo, 1) << t.texto;
        }
        // The red of the page is the trump heading's alone.
        EXPECT_TRUE(HayPixel(p.Texto(), 221, 114, 294, 128, kRojo));
        EXPECT_FALSE(HayPixel(p.Texto(), 0, 0, 220, 400, kRojo));
        EXPECT_FALSE(HayPixel(p.Texto(), 295, 0, 757, 400, kRojo));
    }

    // Without a title the title row stays empty and no suit is red without a trump.
    PaloQuePinta = 0;
    Pagina p;
    p.PosYTexto = 100;
    DibujaCuadroCartas(p);
    EXPECT_EQ(p.PosYTexto, 114);
    EXPECT_FALSE(HayPixel(p.Texto(), 0, 100, 757, 113, kGris));
    EXPECT_TRUE(EnFila(p, 100).empty());
    EXPECT_FALSE(HayPixel(p.Texto(), 0, 0, 757, 400, kRojo));
}

class PaginaBazas : public Paginas {
  protected:
    void Prepara(int16_t juego, std::array<int, 5> estados) {
        Jugadores(estados);
        std::memset(CartasJugadas, 0, sizeof CartasJugadas);
        std::memset(JugadorDeCarta, 0, sizeof JugadorDeCarta);
        std::memset(TantosBaza, 0, sizeof TantosBaza);
        std::memset(CantadoPor, 0, sizeof CantadoPor);
        JuegoActual = juego;
        PreparaBaraja();
        PaloQuePinta = O;
        JugadorMano = 2;
        JugadorActual = 2;
        ManoEnCurso = true;
        NumCartas[2][1] = 8;
    }
};

TEST_F(PaginaBazas, ThreePlayersTheirTricksAndTheCantesOfTute) {
    Prepara(kTute, {0, 1, 1, 2, 1});
    // Two tricks done, the third on the table.
    Juega(1, 2, C, 3);
    Juega(1, 4, C, 10);
    Juega(1, 1, C, 1, true);
    TantosBaza[1] = 13 + 40;
    CartasJugadas[1][1][4] = O;
    CantadoPor[O] = 1;
    Juega(2, 1, E, 11);
    Juega(2, 2, E, 12, true);
    Juega(2, 4, E, 4);
    TantosBaza[2] = 7 + 20;
    CartasJugadas[2][4][4] = C;
    CantadoPor[C] = 4;
    Juega(3, 2, B, 7);
    NumVuelta = 3;

    Pagina p;
    EstadisTB(p);
    const auto cabecera = EnFila(p, 5);
    ASSERT_EQ(Textos(cabecera),
              (std::vector<std::string>{"Baza", "Ana", "Berto", "Dani", "Tantos", "Acuses"}));
    EXPECT_EQ(Centro(p, cabecera[1]), 92);
    EXPECT_EQ(Centro(p, cabecera[2]), 227);
    EXPECT_EQ(Centro(p, cabecera[3]), 362);
    EXPECT_EQ(cabecera[2].color, kRojo) << "the first player of the hand";
    EXPECT_EQ(cabecera[1].color, kNegro);

    // The trick in progress is not listed.
    const auto baza1 = EnFila(p, 25);
    EXPECT_EQ(Textos(baza1), (std::vector<std::string>{"1", "As de Copas", "Tres de Copas",
                                                       "Sota de Copas", "53", "Cuarenta en Oros"}));
    EXPECT_EQ(Final(p, baza1[0]), 26);
    EXPECT_EQ(baza1[1].x, 45);
    EXPECT_EQ(baza1[2].x, 180);
    EXPECT_EQ(baza1[3].x, 315);
    EXPECT_EQ(baza1[1].color, kAzul) << "the winner's card";
    EXPECT_EQ(baza1[2].color, kGris);
    EXPECT_EQ(Final(p, baza1[4]), 470);
    EXPECT_EQ(baza1[5].x, 486);
    EXPECT_EQ(Textos(EnFila(p, 38))[5], "Veinte en Copas");
    EXPECT_TRUE(EnFila(p, 51).empty());

    // The grid: nine numbers without the twos, its title 32 pixels below the last trick.
    ASSERT_NE(Busca(p, "Jugador que ha jugado cada carta"), nullptr);
    EXPECT_EQ(Busca(p, "Jugador que ha jugado cada carta")->y, 38 + 32);
    EXPECT_EQ(NumerosDelCuadro(p),
              (std::vector<std::string>{"As", "Tres", "Cuatro", "Cinco", "Seis", "Siete", "Sota",
                                        "Caballo", "Rey"}));
    const TextoImpreso* as = Busca(p, "As");
    const auto filaAs = EnFila(p, as->y);
    ASSERT_EQ(Textos(filaAs), (std::vector<std::string>{"As", "Ana"}));
    EXPECT_EQ(Centro(p, filaAs[1]), 185);
    EXPECT_EQ(filaAs[1].color, kRojoOscuro);

    // Acuses: the singers, even of a suit whose cards are gone; Espadas, whose horse and
    // king were played unsung, can no longer be sung; Bastos still can.
    const auto acuses = EnFila(p, Busca(p, "Acuses", 17)->y);
    EXPECT_EQ(Textos(acuses), (std::vector<std::string>{"Acuses", "Ana", "Dani", "Imposible"}));
    EXPECT_EQ(acuses[0].color, kAzul);
    EXPECT_EQ(Centro(p, acuses[3]), 258);
    EXPECT_EQ(acuses[3].color, kRojo);
    // Two seats sang: no Tute is possible any more.
    EXPECT_NE(Busca(p, "Imposible conseguir Tute de Caballos"), nullptr);
    EXPECT_NE(Busca(p, "Imposible conseguir Tute de Reyes"), nullptr);
    EXPECT_EQ(Busca(p, "Imposible conseguir Tute de Reyes")->x, 82);
    EXPECT_EQ(p.PosYTexto, Busca(p, "Imposible conseguir Tute de Reyes")->y);

    // Between hands every trick of the finished hand is listed.
    ManoEnCurso = false;
    Pagina despues;
    EstadisTB(despues);
    EXPECT_EQ(Textos(EnFila(despues, 51)), (std::vector<std::string>{"3", "Siete de Bastos", "0"}));
}

TEST_F(PaginaBazas, TheTuteLinesFollowWhatIsStillPossible) {
    struct Caso {
        const char* nombre;
        int caballoJugado;  // a palo whose horse has been played, 0 none
        int cartasEnTurno;
        std::vector<std::string> lineas;
    };
    const std::vector<Caso> casos = {
        {"all still possible", 0, 8, {}},
        {"a horse played", C, 8, {"Imposible conseguir Tute de Caballos"}},
        {"three cards left",
         0,
         3,
         {"Imposible conseguir Tute de Caballos", "Imposible conseguir Tute de Reyes"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Prepara(kTute, {0, 1, 1, 1, 1});
        if (c.caballoJugado) Juega(1, 3, c.caballoJugado, 11, true);
        NumCartas[2][1] = static_cast<int16_t>(c.cartasEnTurno);
        NumVuelta = 2;
        Pagina p;
        EstadisTB(p);
        std::vector<std::string> lineas;
        for (const auto& t : p.Impresos)
            if (t.texto.starts_with("Imposible conseguir")) lineas.push_back(t.texto);
        EXPECT_EQ(lineas, c.lineas);
        // An unsung suit whose horse is gone reads "Imposible".
        const auto acuses = EnFila(p, Busca(p, "Acuses", 17)->y);
        EXPECT_EQ(acuses.size(), c.caballoJugado ? 2u : 1u);
    }
}

TEST_F(PaginaBazas, PartnersWhoBothSangShowTheirSuitsAndBriscaHasNoAcuses) {
    Prepara(kTute, {0, 1, 1, 1, 1});
    ModoJuego = 2;
    Juega(1, 1, O, 1, true);
    Juega(1, 2, O, 4);
    Juega(1, 3, O, 5);
    Juega(1, 4, O, 6);
    CartasJugadas[1][1][4] = O;
    CartasJugadas[1][3][4] = C;
    NumVuelta = 2;
    Pagina p;
    EstadisTB(p);
    EXPECT_EQ(Textos(EnFila(p, 25)).back(), "Oros y Copas");
    EXPECT_EQ(EnFila(p, 25).back().x, 45 + 135 * 3 + 155 + 16);

    Prepara(kBrisca, {0, 1, 1, 1, 1});
    ModoJuego = 1;
    NumVuelta = 2;
    Pagina brisca;
    EstadisTB(brisca);
    EXPECT_EQ(Busca(brisca, "Acuses"), nullptr);
    EXPECT_EQ(Textos(EnFila(brisca, 25)).back(), "0") << "no cante in Brisca";
    for (const auto& t : brisca.Impresos) EXPECT_EQ(t.texto.find("Imposible"), std::string::npos);
    // The heading's line is 72 pixels past the players' columns, and the grid has no row
    // of acuses.
    EXPECT_TRUE(HayPixel(brisca.Texto(), 5 + 135 * 4 + 72, 19, 5 + 135 * 4 + 72, 19, kNegro));
    EXPECT_FALSE(HayPixel(brisca.Texto(), 5 + 135 * 4 + 74, 19, 757, 19, kNegro));
    EXPECT_EQ(brisca.AltoAux, 144);
}

class PaginaCinquillo : public Paginas {
  protected:
    void SetUp() override {
        Jugadores({0, 1, 2, 1, 1});
        JuegoActual = kCinquillo;
        PreparaBaraja();
        JugadorMano = 3;
        ManoEnCurso = true;
    }
};

TEST_F(PaginaCinquillo, PlayersInTurnOrderCardsPerVueltaAndTheGridFromTheKing) {
    // Vuelta 1: all three laid a card; vuelta 2: Carla laid one and Dani is in turn.
    Juega(1, 3, O, 5);
    Juega(1, 4, C, 5);
    Juega(1, 1, O, 6);
    Juega(2, 3, O, 4);
    NumVuelta = 2;
    JugadorActual = 4;

    Pagina p;
    EstadisCinco(p);
    const auto cabecera = EnFila(p, 5);
    ASSERT_EQ(Textos(cabecera), (std::vector<std::string>{"Vuelta", "Carla", "Dani", "Ana"}));
    EXPECT_EQ(Centro(p, cabecera[1]), 112);
    EXPECT_EQ(Centro(p, cabecera[2]), 247);
    EXPECT_EQ(Centro(p, cabecera[3]), 382);
    EXPECT_EQ(cabecera[1].color, kRojo);
    EXPECT_EQ(cabecera[2].color, kNegro);

    const auto v1 = EnFila(p, 25);
    EXPECT_EQ(Textos(v1),
              (std::vector<std::string>{"1", "Cinco de Oros", "Cinco de Copas", "Seis de Oros"}));
    EXPECT_EQ(Final(p, v1[0]), 36);
    EXPECT_EQ(v1[0].color, kRojoOscuro);
    EXPECT_EQ(v1[1].x, 62);
    EXPECT_EQ(v1[2].x, 194);
    EXPECT_EQ(v1[3].x, 326);
    EXPECT_EQ(v1[1].color, kAzul);
    // The seats after the one in turn have empty cells.
    EXPECT_EQ(Textos(EnFila(p, 38)), (std::vector<std::string>{"2", "Cuatro de Oros"}));

    // The grid below, King first and Ace last, ten rows.
    EXPECT_EQ(Busca(p, "Jugador que ha jugado cada carta")->y, 38 + 32);
    EXPECT_EQ(NumerosDelCuadro(p),
              (std::vector<std::string>{"Rey", "Caballo", "Sota", "Siete", "Seis", "Cinco",
                                        "Cuatro", "Tres", "Dos", "As"}));
    const auto cinco = EnFila(p, Busca(p, "Cinco")->y);
    EXPECT_EQ(Textos(cinco), (std::vector<std::string>{"Cinco", "Carla", "Dani"}));
    EXPECT_EQ(Centro(p, cinco[1]), 112);
    EXPECT_EQ(Centro(p, cinco[2]), 185);
    EXPECT_EQ(p.PosYTexto, Busca(p, "As")->y);
    EXPECT_EQ(p.PosYTexto, 70 + 15 + 10 * 13);
}

TEST_F(PaginaCinquillo, WhileTheFirstPlayerChoosesThereIsOneEmptyRow) {
    NumVuelta = 1;
    Pagina p;
    EstadisCinco(p);
    EXPECT_EQ(Textos(EnFila(p, 25)), std::vector<std::string>{"1"});
    EXPECT_EQ(Busca(p, "Jugador que ha jugado cada carta")->y, 57);
}

TEST_F(Paginas, TheWindowTakesTheHeightOfItsPageAndScrollsWhenTallerThanTheScreen) {
    AnchoPantalla = 1024;
    AltoPantalla = 768;
    Jugadores({0, 1, 1, 1, 1});

    // A page that ends above 170 still gets a window of 288 and a surface of 200.
    JuegoActual = kBrisca;
    PreparaBaraja();
    NumerosPorPalo = 5;
    for (int n = 6; n <= 13; ++n) NumeroEnJuego[n] = false;
    {
        Estadis e;
        EXPECT_LT(e.LaPagina().Impresos.back().y, 170);
        EXPECT_EQ(e.AltoContenido(), 170);
        EXPECT_EQ(e.Formulario().Alto(), 288);
        EXPECT_EQ(e.Formulario().Ancho(), 780);
        EXPECT_EQ(e.Formulario().Busca("Texto")->Alto(), 200);
        EXPECT_EQ(e.Formulario().Busca("Texto")->Ancho(), 758);
        EXPECT_EQ(e.Formulario().X(), (1024 - 780) / 2);
        EXPECT_EQ(e.Formulario().Y(), (768 - 288) / 2);
        EXPECT_EQ(e.Formulario().Busca("Pic_BotAyuda")->Y(), 288 - 60);
        EXPECT_EQ(e.Formulario().Busca("Pic_BotSalir")->X(), 780 - 62);
        EXPECT_FALSE(e.Formulario().Busca("Pic_Desplaza")->Visible());
        EXPECT_EQ(e.Formulario().TemaAyuda, 2171);
    }

    // Forty vueltas of Cinquillo on a 600-pixel screen: the window stops at the screen.
    AltoPantalla = 600;
    JuegoActual = kCinquillo;
    PreparaBaraja();
    JugadorMano = 1;
    for (int v = 1; v <= 40; ++v) CartasJugadas[v][1][1] = O, CartasJugadas[v][1][2] = 5;
    NumVuelta = 40;
    Estadis e;
    const int contenido = 12 + 40 * 13 + 32 + 15 + 10 * 13;
    EXPECT_EQ(e.AltoContenido(), contenido);
    EXPECT_EQ(e.Formulario().Alto(), 600);
    EXPECT_EQ(e.Formulario().Y(), 0);
    EXPECT_EQ(e.Formulario().Busca("Texto")->Alto(), 600 - 88);
    EXPECT_TRUE(e.Formulario().Busca("Pic_Desplaza")->Visible());
    EXPECT_EQ(e.Formulario().Busca("Pic_BotSalir")->Y(), 600 - 60);
    EXPECT_EQ(e.Formulario().TemaAyuda, 2173);
    // The printed window is the whole page.
    EXPECT_EQ(e.ImagenCompleta().height(), contenido + 118);
}

}  // namespace
