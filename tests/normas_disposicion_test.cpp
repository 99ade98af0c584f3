// The rules window's layout for every game: which rules it shows and where, its two widths,
// the game list with its deck badges, and the selector labels it writes.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "core/textos.h"
#include "harness/falsos.h"
#include "model/estado_aplicacion.h"
#include "model/registro_juegos.h"
#include "settings/normas_disposicion.h"
#include "settings/normas_ventana.h"
#include "table/marco/disposicion.h"
#include "table/marco/ventana_mesa.h"
#include "ui/estado_controles.h"

namespace {

using namespace vdr;

// (caption index, x, y) of each rule shown, in the window's order.
using Colocacion = std::vector<std::tuple<int, int, int>>;

// Flattens each placed rule to its caption index, x and y so a whole layout compares in one
// EXPECT_EQ; the comparison is positional, so the order ColocaNormas returns is part of what is
// checked.
Colocacion Coloca(int juego, int jugadores) {
    Colocacion c;
    for (const NormaColocada& n : ColocaNormas(Juego(juego), jugadores))
        c.emplace_back(n.indice, n.x, n.y);
    return c;
}

// All eleven cases below share one test, so each iteration sets its game and player count, and a
// mismatch names the case through the trace.
TEST(NormasDisposicion, EveryGameShowsItsRulesWhereTheyBelong) {
    struct Caso {
        const char* juego;
        int codigo;
        int jugadores;
        int ancho;
        Colocacion normas;
    };
    // The 653-wide windows (Póker, Mus) use a second column at x 445, and the 447-wide ones keep
    // every rule at x 235. With fewer players a rule drops out and those below move up: Tute's
    // rule 7 goes from y 180 to 130, and Brisca's rule 74 goes from 210 to 150.
    const std::vector<Caso> casos = {
        {"Póker",
         kPoker,
         4,
         653,
         {{1, 235, 30},
          {6, 235, 90},
          {5, 235, 150},
          {3, 235, 210},
          {2, 235, 270},
          {71, 445, 37},
          {72, 445, 97},
          {75, 445, 157},
          {73, 445, 217}}},
        {"Black Jack", kBlackJack, 4, 447, {{71, 235, 30}, {73, 235, 90}}},
        {"Tute, four",
         kTute,
         4,
         447,
         {{1, 235, 30},
          {6, 235, 80},
          {4, 235, 130},
          {7, 235, 180},
          {46, 235, 240},
          {74, 235, 284}}},
        {"Tute, three",
         kTute,
         3,
         447,
         {{1, 235, 30}, {6, 235, 80}, {7, 235, 130}, {46, 235, 190}, {74, 235, 234}}},
        {"Brisca, four",
         kBrisca,
         4,
         447,
         {{1, 235, 30}, {6, 235, 90}, {4, 235, 150}, {74, 235, 210}}},
        {"Brisca, two", kBrisca, 2, 447, {{1, 235, 30}, {6, 235, 90}, {74, 235, 150}}},
        {"Siete y media",
         kSieteYMedia,
         4,
         447,
         {{1, 235, 30}, {6, 235, 90}, {71, 235, 150}, {73, 235, 202}}},
        {"Cinquillo", kCinquillo, 4, 447, {{1, 235, 30}, {6, 235, 90}, {74, 235, 150}}},
        {"Pumba", kPumba, 3, 447, {{1, 235, 30}, {6, 235, 90}, {74, 235, 150}}},
        {"Mus",
         kMus,
         4,
         653,
         {{1, 235, 30},
          {6, 235, 90},
          {29, 235, 150},
          {20, 235, 210},
          {35, 235, 270},
          {30, 445, 30},
          {76, 445, 96},
          {50, 445, 160}}},
        {"Chinchón",
         kChinchon,
         4,
         447,
         {{1, 235, 30},
          {6, 235, 80},
          {19, 235, 130},
          {49, 235, 185},
          {48, 235, 228},
          {74, 235, 271}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.juego);
        // The width is checked apart from the placements, because the window takes its size from
        // AnchoNormas and not from where its rules lie.
        EXPECT_EQ(AnchoNormas(Juego(c.codigo)), c.ancho);
        EXPECT_EQ(Coloca(c.codigo, c.jugadores), c.normas);
    }
}

// The expected list runs alphabetically by the games' names, from Black Jack to Tute, so it need
// not follow the codes' values.
TEST(NormasDisposicion, TheGameListIsInTheOrderOfTheNames) {
    EXPECT_EQ(OrdenListaJuegos(),
              (std::vector<int16_t>{kBlackJack, kBrisca, kChinchon, kCinquillo, kMus, kPoker,
                                    kPumba, kSieteYMedia, kTute}));
}

// The entorno member is built with the fixture, before SetUp runs InicializaEntorno, and it lasts
// until after TearDown.
class NormasCargada : public ::testing::Test {
  protected:
    void SetUp() override { InicializaEntorno(); }
    // The table window the layout set-up made has no view: the next test makes its own.
    void TearDown() override { DescargaMesa(); }
    prueba::EntornoPruebas entorno;
};

// The loaded window, without showing it: the controls shown and where.
TEST_F(NormasCargada, OnlyTheCurrentGamesControlsAreShown) {
    // A new Normas is built for each game, so the window loads again. JuegoActual and NumJugadores
    // are set first because the layout expected below is the four-player one.
    for (const int juego : {kPoker, kBlackJack, kTute, kMus, kChinchon}) {
        SCOPED_TRACE(juego);
        JuegoActual = static_cast<int16_t>(juego);
        NumJugadores = 4;
        Normas normas;
        Ventana& v = normas.Formulario();
        EXPECT_EQ(v.Ancho(), AnchoNormas(Juego(juego)));
        EXPECT_EQ(v.Alto(), 410);

        // The map holds only the visible controls, keyed by name and index. Comparing it whole
        // with the expected map fails both on a control that should be hidden and on one that is
        // missing or out of place.
        std::map<std::pair<std::string, int>, std::pair<int, int>> vistos;
        for (const auto& c : v.Controles()) {
            if (c->Visible()) vistos[{c->Nombre(), c->Indice()}] = {c->X(), c->Y()};
        }
        std::map<std::pair<std::string, int>, std::pair<int, int>> esperados;
        // The game list starts at y 49 and steps by 30 per entry, so the ninth game stands at 49 +
        // 8 × 30 = 289.
        int y = 49;
        for (const int16_t j : OrdenListaJuegos()) {
            esperados[{"Pic_Buleano", j}] = {42, y};
            y += 30;
        }
        for (const NormaColocada& n : ColocaNormas(Juego(juego), 4)) {
            // Each rule's class decides which kind of control carries it: selectors, switches and
            // spins.
            const char* nombre = n.clase == ClaseNorma::Selector      ? "Pic_Selector"
                                 : n.clase == ClaseNorma::Interruptor ? "Pic_Buleano"
                                                                      : "Pic_Spin";
            esperados[{nombre, n.indice}] = {n.x, n.y};
            if (n.clase == ClaseNorma::Spin) {
                // The value's box lies inside its spin, 25 pixels off the right edge.
                const int ancho = n.indice == 76 ? 26 : 33;
                esperados[{"Tex_Spin", n.indice}] = {n.x + 178 - ancho - 25, n.y + 5};
            }
        }
        esperados[{"Pic_BotAyuda", 0}] = {14, 350};
        // The exit button is kept 62 pixels from the right edge, at 591 in the 653 window and at
        // 385 in the 447 one.
        esperados[{"Pic_BotSalir", 0}] = {v.Ancho() - 62, 350};
        EXPECT_EQ(vistos, esperados);
    }
}

TEST_F(NormasCargada, TheListLightsTheCurrentGameAndBadgesEachDeck) {
    JuegoActual = kCinquillo;
    Normas normas;
    Ventana& v = normas.Formulario();
    // The lamp's middle, and the badge's.
    auto lampara = [&](int juego) {
        return v.Busca("Pic_Buleano", juego)->Lienzo().LeePixel(12, 11);
    };
    auto insignia = [&](int juego) {
        return v.Busca("Pic_Buleano", juego)->Lienzo().Imagen().copy(93, 6, 49, 12);
    };
    for (const int16_t j : OrdenListaJuegos()) {
        SCOPED_TRACE(j);
        if (j != kCinquillo) {
            EXPECT_EQ(lampara(j), lampara(kBrisca));
        }
        // Póker and Black Jack share one badge, and every other game shares Brisca's.
        const bool francesa = j == kPoker || j == kBlackJack;
        EXPECT_EQ(insignia(j), insignia(francesa ? kPoker : kBrisca));
    }
    // These two checks show that the groups really differ, so the equalities in the loop are not
    // true merely because every image is the same.
    EXPECT_NE(lampara(kCinquillo), lampara(kBrisca));
    EXPECT_NE(insignia(kPoker), insignia(kBrisca));
}

TEST_F(NormasCargada, ItsSelectorsShowOnlyTheirOwnLabels) {
    // Left by the players window.
    ValorSelector[9][1] = "Activada";
    // Values left in slots the rules window does not use must be cleared when it loads, and its
    // own slots must be refilled.
    ValorSelector[1][3] = "Sobrante";
    JuegoActual = kPoker;
    Normas normas;
    EXPECT_TRUE(ValorSelector[9][1].empty());
    EXPECT_TRUE(ValorSelector[1][3].empty());
    EXPECT_EQ(ValorSelector[1][2], "Manual");
    EXPECT_EQ(ValorSelector[2][14], "No se aplica");
    // An empty slot 15 shows that selector 2's labels end at 14.
    EXPECT_TRUE(ValorSelector[2][15].empty());
    EXPECT_EQ(ValorSelector[20][6], "Sietes C.E.B. y Sota Oros");
    EXPECT_EQ(ValorSelector[19][1], "Baraja completa (48 cartas)");
}

TEST_F(NormasCargada, PiedrasShowsTwoCharacters) {
    JuegoActual = kMus;
    // The stone count set here should show as two characters in the spin's narrower 26-pixel box,
    // the width the placement test above gives rule 76.
    PiedrasPorJuego = 30;
    RestoInicial = 5;
    Normas normas;
    EXPECT_EQ(normas.Formulario().Busca("Tex_Spin", 76)->Texto, "30");
    EXPECT_EQ(normas.Formulario().Busca("Tex_Spin", 76)->Ancho(), 26);
}

}  // namespace
