// The statistics pages of Póker and Mus, read from what they print: the deck line, the
// categories of the hand in turn with their framed cards, order numbers and the draw's
// chances; the Mus lances weighed against every hand, the log of the discards and the
// envites of each lance.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "games/mus/estado_mus.h"
#include "games/poker/baraja_poker.h"
#include "games/poker/clasificacion.h"
#include "games/poker/numero_orden.h"
#include "games/poker/tablas_poker.h"
#include "harness/falsos.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_decisiones.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "statistics/estadisticas.h"
#include "statistics/pagina.h"

#include "estadisticas_comun.h"

namespace {

using namespace vdr;
using prueba::Busca;
using prueba::EnFila;
using prueba::HayPixel;

constexpr int D = 1, H = 2, S = 3, T = 4, J = 5;  // diamonds, hearts, spades, clubs, joker

// Finds the first printed text that starts exactly at (x, y). A text one pixel off is not found,
// and the result is null when nothing starts there, which is why the tests ASSERT on it before
// reading through it.
const TextoImpreso* EnSitio(const Pagina& p, int x, int y) {
    for (const auto& t : p.Impresos)
        if (t.x == x && t.y == y) return &t;
    return nullptr;
}
// The text that ends at x on row y.
const TextoImpreso* Acaba(const Pagina& p, int x, int y) {
    for (const auto& t : p.Impresos)
        if (t.y == y && t.x + p.AnchoTexto(t.texto) == x) return &t;
    return nullptr;
}
// Lists every printed text in print order as "x,y 'text'", one per line, so a failure message
// shows the whole page.
std::string Volcado(const Pagina& p) {
    std::string r;
    for (const auto& t : p.Impresos)
        r += std::to_string(t.x) + "," + std::to_string(t.y) + " '" + t.texto + "'\n";
    return r;
}
// The value of a printed share: "12,34", "<0,01" (counted as nothing), "100 ".
double Valor(const std::string& texto) {
    std::string t = texto;
    if (!t.empty() && t[0] == '<') return 0;
    for (char& c : t)
        if (c == ',') c = '.';
    return std::atof(t.c_str());
}

// Each test gets a fresh environment from entorno. SetUp copies the program folder's
// kFicheroDescartes file into that environment's folder, and std::filesystem::copy_file throws if
// the target is already there.
class PaginaPoker : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::copy_file(
            std::filesystem::path(VENDRILA_CARPETA_PROGRAMA) / kFicheroDescartes,
            entorno.Carpeta() / kFicheroDescartes);
    }
    // The person in turn with these five cards, in the first betting round.
    void Mano(int baraja, int comodines, const std::vector<std::pair<int, int>>& cartas) {
        // The deck is prepared first. Then seat 4 is put in turn and its hand 1 is filled from
        // slot 1, leaving slot 0 unused.
        PreparaBarajaPoker(baraja, comodines);
        JugadorActual = 4;
        FaseJuego = 2;
        // The count follows the list, so a hand of fewer than five cards can be set, as the
        // deck-line test does with four.
        NumCartas[4][1] = static_cast<int16_t>(cartas.size());
        for (size_t i = 0; i < cartas.size(); ++i) {
            Cartas[4][1][i + 1][AtrPalo] = static_cast<int16_t>(cartas[i].first);
            Cartas[4][1][i + 1][AtrNumero] = static_cast<int16_t>(cartas[i].second);
        }
    }

    prueba::EntornoPruebas entorno;
};

TEST_F(PaginaPoker, TheDeckLineAndOnlyItWithoutFiveCardsInAWindowOfItsOwnHeight) {
    // With only four cards, the page is expected to print the deck line and nothing else.
    Mano(1, 0, {{D, 13}, {H, 13}, {D, 5}, {D, 8}});
    Pagina p;
    EstadisPoker(p);
    ASSERT_TRUE(EnSitio(p, 5, 5));
    // Deck 1 without jokers has 52 normal cards, 0 jokers and 52 in total.
    EXPECT_EQ(EnSitio(p, 119, 5)->texto, "52");
    EXPECT_EQ(EnSitio(p, 225, 5)->texto, "0");
    EXPECT_EQ(EnSitio(p, 399, 5)->texto, "52");
    ASSERT_TRUE(Acaba(p, 665, 5)) << Volcado(p);
    // This is the number of five-card combinations of 52 cards, C(52,5) = 2,598,960, printed
    // right-aligned with dots as thousands separators.
    EXPECT_EQ(Acaba(p, 665, 5)->texto, "2.598.960");
    EXPECT_EQ(Acaba(p, 665, 5)->color, kAzul);
    EXPECT_EQ(p.Impresos.size(), 5u) << "only the deck line";

    // The window takes the page's height, not the screen's.
    JuegoActual = kPoker;
    // Estadis reads JuegoActual to choose the page, and a page of one line is expected to give the
    // minimum content height.
    Estadis ventana;
    EXPECT_EQ(ventana.AltoContenido(), kAltoMinimoContenido);

    // A reduced deck with two jokers.
    Mano(4, 2, {{D, 13}});
    Pagina q;
    EstadisPoker(q);
    // Deck 4 has 40 normal cards. With 2 jokers the total is 42, and C(42,5) = 42·41·40·39·38/120
    // = 850,668.
    EXPECT_EQ(EnSitio(q, 119, 5)->texto, "40");
    EXPECT_EQ(EnSitio(q, 225, 5)->texto, "2");
    EXPECT_EQ(EnSitio(q, 399, 5)->texto, "42");
    EXPECT_EQ(Acaba(q, 665, 5)->texto, "850.668");
}

TEST_F(PaginaPoker, TheCategoriesOfTheHandInCodeOrderWithFramedCardsAndTheirOrder) {
    Mano(1, 0, {{D, 2}, {H, 13}, {D, 5}, {D, 13}, {D, 8}});
    Pagina p;
    EstadisPoker(p);
    // The expected names and order numbers come from the same classifier and order table the page
    // uses. The test therefore checks how the page lays them out, not the classification itself.
    ResultadoJugadas r;
    ClasificaMano(ManoDelAsiento(4), ContextoDeBaraja(1), r);
    const TablaOrden& tabla = TablaOrdenDe(1, 0);

    std::vector<std::string> nombres;
    int y = 45;
    // Codes 3 to 17 are visited in order. A code whose first field is zero is not in the hand and
    // takes no row, and each printed category moves y down 13 from 45.
    for (int codigo = 3; codigo <= 17; ++codigo, y += 0) {
        if (r.campos[codigo][0] == 0) continue;
        SCOPED_TRACE(NombreJugada[codigo]);
        const TextoImpreso* nombre = EnSitio(p, 5, y);
        ASSERT_TRUE(nombre) << Volcado(p);
        EXPECT_EQ(nombre->texto, NombreJugada[codigo]);
        EXPECT_EQ(nombre->color, kRojo);
        nombres.push_back(nombre->texto);
        // The page prints the rank counted from the other end: with orden k it shows 2,598,960 - k
        // + 1, so k = 2,598,960 prints 1. The share at 411 is k/2,598,960 as a percent, compared
        // loosely because it is printed rounded.
        const int32_t orden = tabla.Numero(codigo, r.campos[codigo]);
        if (orden != 0) {
            ASSERT_TRUE(Acaba(p, 348, y));
            std::string nro = Acaba(p, 348, y)->texto;
            std::erase(nro, '.');
            EXPECT_EQ(std::stol(nro), 2598960 - orden + 1);
            EXPECT_NEAR(Valor(Acaba(p, 411, y)->texto), orden * 100.0 / 2598960, 0.00006);
        } else {
            EXPECT_FALSE(Acaba(p, 348, y)) << "a draw has no order number";
        }
        y += 13;
    }
    // The hand has four diamonds and two Kings, so the flush draw comes first in code order, then
    // the pair.
    EXPECT_EQ(nombres, (std::vector<std::string>{"Proyecto Color", "Pareja"}));
    // The last row is the hand's best category, its pair first and framed.
    const int fila = 45 + 13;
    ASSERT_TRUE(EnSitio(p, 124, fila)) << Volcado(p);
    // The cards sit in four-character cells from x 124: the pair of Kings first, then the rest
    // from high to low.
    EXPECT_EQ(EnSitio(p, 124, fila)->texto, "  K   K   8   5   2 ");
    // Green pixels at x 130 and 183 are the frame's two sides around the first two cells. Finding
    // none from 184 on shows the frame ends after the pair.
    EXPECT_TRUE(HayPixel(p.Texto(), 130, fila + 2, 130, fila + 12, Rgb(0, 255, 0)));
    EXPECT_TRUE(HayPixel(p.Texto(), 183, fila + 2, 183, fila + 12, Rgb(0, 255, 0)));
    EXPECT_FALSE(HayPixel(p.Texto(), 184, fila + 2, 300, fila + 12, Rgb(0, 255, 0)));
    // The four diamonds of the flush draw come first; the hearts' King is outside its frame.
    ASSERT_TRUE(EnSitio(p, 124, 45));
    const std::string color = EnSitio(p, 124, 45)->texto;
    // Characters from 16 on form the fifth cell, the heart King left over after the four diamonds.
    EXPECT_EQ(color.substr(16), "  K ");
    // The frame's right side at 130 + 28·4 - 3 = 239 closes after the fourth card, each card
    // taking 28 pixels.
    EXPECT_TRUE(HayPixel(p.Texto(), 130 + 28 * 4 - 3, 47, 130 + 28 * 4 - 3, 57, Rgb(0, 255, 0)));
    // Each card's suit: red diamonds and hearts beside the values.
    EXPECT_TRUE(HayPixel(p.Texto(), 147, fila + 4, 153, fila + 10, kRojo));
}

TEST_F(PaginaPoker, TheDrawTableAddsUpAndMarksTheRareAndTheCertain) {
    struct Caso {
        const char* nombre;
        std::vector<std::pair<int, int>> cartas;
    };
    const Caso casos[] = {
        {"pair and flush draw", {{D, 2}, {H, 13}, {D, 5}, {D, 13}, {D, 8}}},
        {"four of a kind", {{D, 9}, {H, 9}, {S, 9}, {T, 9}, {D, 3}}},
        {"nothing", {{D, 2}, {H, 7}, {S, 9}, {T, 11}, {D, 4}}},
    };
    // Both flags build up across the three hands, so any one of them may supply the rare share or
    // the certain outcome.
    bool raro = false, seguro = false;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Mano(1, 0, c.cartas);
        Pagina p;
        EstadisPoker(p);
        const TextoImpreso* titulo =
            Busca(p, "Probabilidades de obtener estas jugadas                Probabilidades de");
        ASSERT_TRUE(titulo) << Volcado(p);
        int filas = 0;
        // The first row lies 41 pixels below the title and the rows follow every 13. The loop
        // stops at the first row with no name at x 5.
        for (int y = titulo->y + 11 + 25 - 8 + 13;; y += 13) {
            const TextoImpreso* nombre = EnSitio(p, 5, y);
            if (!nombre) break;
            ++filas;
            double celdas = 0, resumen = 0;
            for (const auto& t : EnFila(p, y)) {
                if (t.x == 5) continue;
                const int fin = t.x + p.AnchoTexto(t.texto);
                // Blue texts are the per-category cells, right-aligned on a 42-pixel grid from x
                // 124, and together they make 100 within rounding. The magenta texts are the
                // summary columns, which also add to 100, with a tighter tolerance.
                if (t.color == kAzul) {
                    EXPECT_EQ((fin - 124) % 42, 0) << t.texto;
                    celdas += Valor(t.texto);
                    raro |= t.texto == "<0,01";
                } else {
                    EXPECT_EQ(t.color, Rgb(255, 0, 255));
                    resumen += Valor(t.texto);
                    seguro |= t.texto == "100 ";
                }
            }
            EXPECT_NEAR(celdas, 100, 0.06) << nombre->texto << "\n" << Volcado(p);
            EXPECT_NEAR(resumen, 100, 0.015) << nombre->texto << "\n" << Volcado(p);
        }
        EXPECT_GE(filas, 1);
    }
    EXPECT_TRUE(raro) << "a draw below 0.01 percent";
    EXPECT_TRUE(seguro) << "an outcome that is certain";

    // The four of a kind kept stays one: a certain Póker.
    Mano(1, 0, {{D, 9}, {H, 9}, {S, 9}, {T, 9}, {D, 3}});
    // Four Nines kept cannot change category, so their own Póker cell is expected to read 100,00.
    Pagina p;
    EstadisPoker(p);
    // Here PosYTexto is the y of the table's last row, which is the Póker row.
    const int y = p.PosYTexto;
    EXPECT_EQ(EnSitio(p, 5, y)->texto, "Póker");
    // Code 15's cell is column 15 - 6 = 9, so its right edge is at 124 + 42·9 = 502.
    EXPECT_EQ(Acaba(p, 124 + 42 * (15 - 6), y)->texto, "100,00");
    EXPECT_EQ(Acaba(p, 684, y)->texto, "100 ");
    EXPECT_EQ(Acaba(p, 642, y)->texto, "0,00");
}

TEST_F(PaginaPoker, FromTheSecondBettingRoundThereIsNoDrawTable) {
    Mano(1, 0, {{D, 2}, {H, 13}, {D, 5}, {D, 13}, {D, 8}});
    // Phase 5 is past the first betting round, so the draw table is left out.
    FaseJuego = 5;
    Pagina p;
    EstadisPoker(p);
    EXPECT_FALSE(
        Busca(p, "Probabilidades de obtener estas jugadas                Probabilidades de"));
    EXPECT_EQ(p.PosYTexto, 45 + 13) << "the last row of the hand";
}

TEST_F(PaginaPoker, AJokerPrintsAsAHashWithItsOwnSymbol) {
    // The joker is given suit J and number 91. With phase 5 there is no draw table, and the last
    // row is the hand's best category.
    Mano(1, 1, {{J, 91}, {H, 13}, {D, 13}, {S, 4}, {T, 7}});
    FaseJuego = 5;
    Pagina p;
    EstadisPoker(p);
    const int y = p.PosYTexto;
    // Three Kings, the joker among them.
    ASSERT_TRUE(EnSitio(p, 124, y)) << Volcado(p);
    const std::string cartas = EnSitio(p, 124, y)->texto;
    ASSERT_NE(cartas.find(" # "), std::string::npos) << cartas;
    // This finds the joker's card position from its text. With four characters per card, offset /
    // 4 + 1 is the 1-based card: an offset of 5 gives card 2, whose symbol box runs from x 175 to
    // 181.
    const int i = static_cast<int>(cartas.find(" # ")) / 4 + 1;
    EXPECT_TRUE(HayPixel(p.Texto(), 119 + 28 * i, y + 4, 125 + 28 * i, y + 10, Rgb(128, 0, 128)));
}

class PaginaMus : public ::testing::Test {
  protected:
    // Four active seats are named from index 1, with seat 1 as mano and seat 4 in turn. The phase
    // is Mus, and JugadasMus is reset to 41 empty entries.
    void SetUp() override {
        JuegoActual = kMus;
        PreparaBaraja();
        NombreJugador = {"", "Ana", "Berto", "Carla", "Dani"};
        for (int s = 1; s <= 4; ++s) EstadoJugador[s] = 1;
        NumJugadores = 4;
        JugadorMano = 1;
        JugadorActual = 4;
        FaseJuego = kFaseMus;
        JugadasMus.assign(41, {});
    }
    // Gives seat 4's cards suits 1 to 4 in turn, so only the numbers vary. numeros needs at least
    // four entries.
    static void Mano(std::vector<int> numeros) {
        for (int i = 0; i < 4; ++i) {
            Cartas[4][1][i + 1][AtrPalo] = static_cast<int16_t>(1 + i);
            Cartas[4][1][i + 1][AtrNumero] = static_cast<int16_t>(numeros[static_cast<size_t>(i)]);
        }
        NumCartas[4][1] = 4;
    }

    prueba::EntornoPruebas entorno;
};

TEST_F(PaginaMus, EachLanceWeighsTheHandAgainstAllHandsWithJuegoOrPunto) {
    struct Caso {
        std::vector<int> numeros;
        const char* cuarto;
    };
    // Four figures count 40 in Mus, which makes Juego. 1, 1, 4 and 5 add up to only 11, which
    // leaves Punto as the fourth lance.
    for (const Caso& c : {Caso{{12, 12, 11, 10}, "Juego"}, Caso{{1, 1, 4, 5}, "Punto"}}) {
        SCOPED_TRACE(c.cuarto);
        Mano(c.numeros);
        Pagina p;
        EstadisMus(p);
        std::vector<std::string> lances;
        // The lance rows lie 13 apart from 46, each named at x 22 in dark red.
        for (const int y : {46, 59, 72, 85}) {
            const TextoImpreso* nombre = EnSitio(p, 22, y);
            ASSERT_TRUE(nombre) << Volcado(p);
            EXPECT_EQ(nombre->color, Rgb(128, 0, 0));
            lances.push_back(nombre->texto);
            long pesos = 0;
            double partes = 0;
            // There are three count columns 92 apart, each a six-character number with its share
            // 46 pixels to its right.
            for (const int x : {77, 169, 261}) {
                ASSERT_TRUE(EnSitio(p, x, y)) << Volcado(p);
                EXPECT_EQ(EnSitio(p, x, y)->texto.size(), 6u);
                pesos += std::atol(EnSitio(p, x, y)->texto.c_str());
                partes += Valor(EnSitio(p, x + 46, y)->texto);
            }
            // For the first three lances the three counts cover all 91,390 hands. The fourth row's
            // counts are left out of this sum.
            if (y < 85) {
                EXPECT_EQ(pesos, 91390) << "every hand is better, equal or worse";
            }
            EXPECT_NEAR(partes, 100, 0.002) << nombre->texto;
        }
        EXPECT_EQ(lances, (std::vector<std::string>{"Grandes", "Chicas", "Pares", c.cuarto}));
        EXPECT_FALSE(EnSitio(p, 22, 98)) << "four rows only";
        // Before the lances: no envites, and the window follows the lower table.
        EXPECT_FALSE(Busca(p, "Envites realizados en cada lance              Cobros realizados"));
        // With no lances played yet, the page ends 40 pixels below the last lance row.
        EXPECT_EQ(p.PosYTexto, 85 + 40);
    }
}

// The page's own figures, as a game would give them.
CifrasMus gCifras;
// Each test fills gCifras before drawing, and CifrasFijas hands back a copy whenever the page
// asks.
CifrasMus CifrasFijas() { return gCifras; }

TEST_F(PaginaMus, TheDiscardsAndTheEnvitesOfEachLanceWithAPendingOrdago) {
    CifrasMus c;
    c.TotalCombinaciones = 91390;
    c.TotalPunto = 40000;
    // All of Grandes' combinations sit in the third column and all of Punto's in the first. This
    // gives shares of 100 and 0 in the same rows.
    c.CombinacionesLance[1][3] = 91390;
    c.CombinacionesLance[5][1] = 40000;
    // There are two discard entries: one with kCortaMus in its fourth place, and one with card
    // counts that include a zero.
    c.Jugadas.push_back({1, 1, {0, 0, 0, kCortaMus, 0}});
    c.Jugadas.push_back({4, 2, {0, 1, 2, 0, 4}});
    // Grandes: Berto's envite of 2 was refused; Chicas: Ana's órdago stands, Berto has
    // bet on it, Carla is out of the lance.
    LanceMusVisto& grandes = c.Lances[1];
    grandes.Estado = kLanceNoQuerido;
    grandes.Envite = 2;
    grandes.Envido[2] = true;
    grandes.EnvidoPareja[2] = true;
    grandes.PiedrasLance[2] = 1;
    LanceMusVisto& chicas = c.Lances[2];
    chicas.Envite = kOrdago;
    for (int s = 1; s <= 4; ++s) chicas.Situacion[s] = 1;
    chicas.Situacion[3] = 2;
    chicas.Envido[1] = chicas.Envido[2] = true;
    c.TantosPareja[1] = 7;
    c.TantosPareja[2] = 12;
    gCifras = c;
    // The registered Mus game is replaced by a copy whose figures come from gCifras. It is
    // restored right after drawing, before any ASSERT could return early, so later tests see the
    // registered game.
    RegistroJuego r = Juego(kMus);
    r.CifrasDeMus = CifrasFijas;
    SustituyeJuego(r);
    // Lance 2 is current, with an órdago from seat 1 as the highest bet, so Chicas is shown as
    // pending.
    FaseJuego = kFaseLances;
    LanceActual = 2;
    ApuestaMayor = kOrdago;
    JugadorUltimaApuesta = 1;

    Pagina p;
    EstadisMus(p);
    RestauraJuegos();
    // Certain and impossible shares; Punto in place of Juego.
    EXPECT_EQ(EnSitio(p, 77 + 46, 46)->texto, " 0,000");
    // Column 1 of Grandes has no combinations and prints " 0,000"; column 3 holds all of them.
    EXPECT_EQ(EnSitio(p, 261 + 46, 46)->texto, "100,00");
    EXPECT_EQ(EnSitio(p, 22, 85)->texto, "Punto");
    EXPECT_EQ(EnSitio(p, 77 + 46, 85)->texto, "100,00");

    // The discards, seat by seat from the mano.
    EXPECT_EQ(EnSitio(p, 408, 45)->texto, " 1");
    // The first discard row, on y 45, holds only the entry number and "Corta Mus", which is
    // right-aligned at 598.
    EXPECT_EQ(EnSitio(p, 598 - 27, 45)->texto, "Corta Mus");
    EXPECT_EQ(EnFila(p, 45).size(), 2u);
    // The counts sit in columns 68 apart from 462, and the zero count is left blank.
    EXPECT_EQ(EnSitio(p, 462, 58)->texto, "1");
    EXPECT_EQ(EnSitio(p, 530, 58)->texto, "2");
    EXPECT_FALSE(EnSitio(p, 598, 58)) << "no cards thrown: nothing";
    EXPECT_EQ(EnSitio(p, 666, 58)->texto, "4");

    // The envites, below the lower of the two tables.
    const int y0 = 85 + 40;
    // The envite table starts 40 pixels below the last lance row, at the same PosYTexto the first
    // Mus test found.
    EXPECT_EQ(EnSitio(p, 170, y0)->texto,
              "Envites realizados en cada lance              Cobros realizados");
    // Grandes sits 13 + 1 + 13 pixels below the title row.
    const int grandesY = y0 + 13 + 1 + 13;
    EXPECT_EQ(EnSitio(p, 93, grandesY)->texto, "Grandes");
    // Seat columns run 68 apart from 156: first the refusal, then Berto's envite of 2.
    EXPECT_EQ(EnSitio(p, 156, grandesY)->texto, "  No  ");
    EXPECT_EQ(EnSitio(p, 224, grandesY)->texto, "   2  ");
    // A refused lance is settled, so its payment shows beside "Cobrado->".
    EXPECT_EQ(EnSitio(p, 418, grandesY)->texto, "Cobrado->");
    EXPECT_EQ(EnSitio(p, 511, grandesY)->texto, " 1") << "paid to Nosotros";
    const int chicasY = grandesY + 13;
    const TextoImpreso* ordago = EnSitio(p, 156, chicasY);
    ASSERT_TRUE(ordago) << Volcado(p);
    // The standing órdago and the bet made on it both show in dark blue. The seat with Situacion 2
    // is greyed out.
    EXPECT_EQ(ordago->texto, "Órdago->");
    EXPECT_EQ(ordago->color, Rgb(0, 0, 128));
    EXPECT_EQ(EnSitio(p, 224, chicasY)->texto, "Acepto  ");
    const TextoImpreso* fuera = EnSitio(p, 292, chicasY);
    EXPECT_EQ(fuera->texto, "  No  ");
    EXPECT_EQ(fuera->color, Rgb(166, 166, 166)) << "out of the lance";
    EXPECT_EQ(EnSitio(p, 360, chicasY)->color, Rgb(0, 0, 128));
    EXPECT_FALSE(EnSitio(p, 418, chicasY)) << "not resolved yet";
    EXPECT_FALSE(EnSitio(p, 93, chicasY + 13)) << "no lance after the current one";

    // The stones under the table, and the page's end.
    const int yb = y0 + 14 + 4 * 13 + 14;
    // The stones line sits below the envite table's header, its four lance rows and a gap.
    // TantosPareja[2] prints at 511, before TantosPareja[1] at 579.
    EXPECT_EQ(EnSitio(p, 300, yb + 2)->texto, "Total piedras acumuladas: ");
    EXPECT_EQ(EnSitio(p, 511, yb + 2)->texto, "12");
    EXPECT_EQ(EnSitio(p, 579, yb + 2)->texto, " 7");
    EXPECT_EQ(p.PosYTexto, yb + 15);
}

}  // namespace
