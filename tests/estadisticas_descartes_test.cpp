// The statistics pages of Chinchón and Pumba, read from what they print, on game states
// built here; and a match of each that goes on exactly as it would have after the window
// was opened in the middle of a hand, with every byte of the state as it was.

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "core/textos.h"
#include "games/chinchon/estado_chinchon.h"
#include "games/pumba/estado_pumba.h"
#include "games/trick/busqueda.h"
#include "games/trick/estado_bazas.h"
#include "harness/falsos.h"
#include "harness/mesa_automatica.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_jugadas.h"
#include "model/estado_mano.h"
#include "model/estado_marcador.h"
#include "model/estado_mesa.h"
#include "model/mensajes.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "statistics/estadisticas.h"
#include "statistics/pagina.h"
#include "table/persona/barra.h"
#include "table/marco/estado_dibujo.h"
#include "table/marco/estado_disposicion.h"
#include "table/marco/estado_entrada.h"
#include "table/marco/estado_imagenes.h"
#include "table/asientos/estado_senales.h"
#include "table/persona/raton.h"
#include "table/persona/reparto_manual.h"
#include "ui/cursores.h"
#include "ui/estado_controles.h"

#include "estadisticas_comun.h"

namespace {

using namespace vdr;

// Suit numbers as the tests use them in CodigoCarta, in column 1 of the pile arrays and as the
// first index of the grids; the printed names follow the same order, so Pon(Descartes, 2, B, 11)
// reads "Caballo de Bastos".
constexpr int O = 1, C = 2, E = 3, B = 4;

using prueba::Busca;
using prueba::Centro;
using prueba::HayPixel;

// The texts printed on row y, left to right.
std::vector<std::string> EnFila(const Pagina& p, int y) { return prueba::Textos(prueba::EnFila(p, y)); }
// The texts printed at x, top to bottom.
std::vector<std::string> EnColumna(const Pagina& p, int x) {
    // Matches x exactly, so a text counts only if it starts at that left edge; the order is the
    // order of Impresos, which these tests rely on being top to bottom.
    std::vector<std::string> r;
    for (const auto& t : p.Impresos)
        if (t.x == x) r.push_back(t.texto);
    return r;
}

// Fixture shared by the Chinchón and Pumba pages: it seats the players in the globals the pages
// read, and each derived SetUp picks the game.
class PaginasDescartes : public ::testing::Test {
  protected:
    // Index 0 of estados is unused; seats 1 to 4 take their state, and only a state of 1 counts as
    // playing and in the hand. For {0, 1, 1, 0, 1} NumJugadores and JugadoresEnMano end at 3, with
    // Carla out. Name 0 is empty so seat numbers index the names directly.
    void Jugadores(std::array<int, 5> estados) {
        // The counters are globals, so they start from zero here rather than adding to seats
        // counted before.
        NumJugadores = 0;
        JugadoresEnMano = 0;
        for (int s = 1; s <= 4; ++s) {
            EstadoJugador[s] = static_cast<int16_t>(estados[s]);
            JugadorEnJuego[s] = estados[s] == 1;
            if (estados[s] == 1) ++NumJugadores, ++JugadoresEnMano;
        }
        NombreJugador = {"", "Ana", "Berto", "Carla", "Dani"};
    }

    prueba::EntornoPruebas entorno;
};

// ---- Chinchón ----

class PaginaChinchon : public PaginasDescartes {
  protected:
    // PreparaBaraja reads JuegoActual and TipoBaraja, so both are set first; deck type 2 gives the
    // ten numbers without Ocho and Nueve, as the grid case below shows.
    void SetUp() override {
        Jugadores({0, 1, 1, 1, 1});
        JuegoActual = kChinchon;
        TipoBaraja = 2;
        PreparaBaraja();
        AltoPantalla = 600;
        ManoEnCurso = true;
        FaseJuego = 1;
    }
    // Appends one record at NumJugada + 1, growing the log by 20 spare entries when the index
    // reaches its size. A robada of 0 means the card came from the stock, and a descartada of 0
    // marks the turn still in play, which the page leaves out of the log.
    static void Turno(int jugador, int robada, int descartada) {
        NumJugada = static_cast<int16_t>(NumJugada + 1);
        if (static_cast<size_t>(NumJugada) >= JugadasChinchon.size())
            JugadasChinchon.resize(NumJugada + 20);
        JugadasChinchon[NumJugada] = {static_cast<int16_t>(jugador), static_cast<int16_t>(robada),
                                      static_cast<int16_t>(descartada), 0};
    }
    // A lay-off after a close: no card taken, the laid-off card in the discard field and the
    // receiving seat in Receptor.
    static void Combina(int jugador, int carta, int receptor) {
        Turno(jugador, 0, carta);
        JugadasChinchon[NumJugada].Receptor = static_cast<int16_t>(receptor);
    }
    // Writes palo and numero into columns 1 and 2 of entry k; column 0 is left as it was.
    static void Pon(int16_t (&pila)[55][3], int k, int palo, int numero) {
        pila[k][1] = static_cast<int16_t>(palo);
        pila[k][2] = static_cast<int16_t>(numero);
    }
};

// At 600 pixels the log shows 34 rows: with 40 finished turns the first is 40 - 34 + 1 = 7. At 800
// all 40 fit, and a lone turn in play gives an empty log. Between hands the 40 records are all
// finished, so the same rows show.
TEST_F(PaginaChinchon, TheMoveLogKeepsTheMostRecentTurnsThatFitTheScreen) {
    struct Caso {
        const char* nombre;
        int alto;
        int turnos;  // records in the log
        bool enCurso;
        int primera, ultima;  // rows shown; ultima 0: none
    };
    const Caso casos[] = {
        {"40 turns done, the 41st in play, 600 px", 600, 41, true, 7, 40},
        {"the same between hands", 600, 40, false, 7, 40},
        {"40 turns fit 800 px", 800, 41, true, 1, 40},
        {"the first turn in play", 600, 1, true, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        AltoPantalla = static_cast<int16_t>(c.alto);
        ManoEnCurso = c.enCurso;
        // Each case starts the log afresh, overwriting the earlier cases' records from record 1
        // on.
        NumJugada = 0;
        // Seats cycle 2, 3, 4, 1 and discards cycle through Bastos 2 to 7 and the As, none taken
        // from the pile.
        for (int t = 1; t <= c.turnos; ++t) Turno(1 + t % 4, 0, CodigoCarta(B, 1 + t % 7));
        Pagina p;
        EstadisChinchon(p);
        EXPECT_EQ(EnFila(p, 5),
                  std::vector<std::string>{"Ord  Jugador   Coge del pozo  Descartada"});
        std::vector<std::string> filas;
        // Turn numbers are right-aligned to two characters, so 7 is expected as " 7".
        for (int i = c.primera; c.ultima != 0 && i <= c.ultima; ++i)
            filas.push_back(i < 10 ? " " + std::to_string(i) : std::to_string(i));
        EXPECT_EQ(EnColumna(p, 8), filas);
        if (c.ultima != 0) {
            // Whichever turn comes first, it sits on the first row below the header, at y 23.
            EXPECT_EQ(Busca(p, filas.front())->y, 23);
        }
    }
}

TEST_F(PaginaChinchon, ATurnShowsTheCardTakenFromThePileOnlyWhenThereWasOne) {
    // Row 1 at y 23: the pile card shown in blue at x 102, the discard at x 200.
    Turno(2, CodigoCarta(O, 1), CodigoCarta(E, 10));  // took the As from the pile
    Turno(3, 0, CodigoCarta(C, 7));                   // drew from the stock
    Turno(4, 0, 0);                                   // in play
    Pagina p;
    EstadisChinchon(p);
    EXPECT_EQ(EnFila(p, 23),
              (std::vector<std::string>{" 1", "Berto", " A de Oros", "10 de Espadas"}));
    EXPECT_EQ(Busca(p, "Berto")->color, kRojoOscuro);
    EXPECT_EQ(Busca(p, " A de Oros")->x, 102);
    EXPECT_EQ(Busca(p, " A de Oros")->color, kAzul);
    EXPECT_EQ(Busca(p, "10 de Espadas")->x, 200);
    // Row 2 has nothing under "Coge del pozo".
    std::vector<std::string> fila2;
    // An x below 330 keeps the log's half of the page; the card grid is printed further right,
    // from x 347.
    for (const auto& t : p.Impresos)
        if (t.y == 36 && t.x < 330) fila2.push_back(t.texto);
    EXPECT_EQ(fila2, (std::vector<std::string>{" 2", "Carla", " 7 de Copas"}));
    // Only records 1 and 2: record 3 has no discard yet.
    EXPECT_EQ(EnColumna(p, 8).size(), 2u) << "the turn in play is not listed";
}

TEST_F(PaginaChinchon, TheGridNamesWhoTookACardFromThePileUntilHeDiscardsIt) {
    struct Caso {
        int tipoBaraja;
        std::vector<std::string> numeros;
    };
    const Caso casos[] = {
        {2, {"As", "Dos", "Tres", "Cuatro", "Cinco", "Seis", "Siete", "Sota", "Caballo", "Rey"}},
        {1,
         {"As", "Dos", "Tres", "Cuatro", "Cinco", "Seis", "Siete", "Ocho", "Nueve", "Sota",
          "Caballo", "Rey"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipoBaraja);
        // The deck is rebuilt for each case because the number of rows in the grid follows
        // TipoBaraja.
        TipoBaraja = static_cast<int16_t>(c.tipoBaraja);
        PreparaBaraja();
        NumJugada = 0;
        Turno(2, CodigoCarta(C, 5), CodigoCarta(O, 3));
        Turno(3, CodigoCarta(E, 7), CodigoCarta(O, 4));
        Turno(4, 0, CodigoCarta(E, 7));  // the Siete de Espadas went on: nobody holds it
        Turno(1, 0, 0);
        // Snapshot of the game's own grid, compared after the page is drawn.
        const int16_t antes = CartaEnJugador[C][5];
        Pagina p;
        EstadisChinchon(p);
        EXPECT_EQ(Busca(p, "Cartas localizadas en jugadores")->y, 10);
        EXPECT_EQ(EnColumna(p, 347), c.numeros);
        const TextoImpreso* cinco = Busca(p, "Cinco");
        ASSERT_NE(cinco, nullptr);
        // The grid's rows are 13 pixels apart from the As at 38, so the fifth number, Cinco, is at
        // 38 + 4 × 13 = 90.
        EXPECT_EQ(cinco->y, 38 + 13 * 4);
        const TextoImpreso* berto = nullptr;
        for (const auto& t : p.Impresos)
            if (t.texto == "Berto" && t.y == cinco->y) berto = &t;
        ASSERT_NE(berto, nullptr);
        // 515 is the centre of the Copas column: Berto still holds the Cinco de Copas he took from
        // the pile.
        EXPECT_EQ(Centro(p, *berto), 515);
        // Carla took the Siete de Espadas but Dani later discarded it, so she is left out of the
        // grid and appears once, in the log.
        int carla = 0;
        for (const auto& t : p.Impresos) carla += t.texto == "Carla";
        EXPECT_EQ(carla, 1) << "Carla only in the log: the card she took went on";
        EXPECT_EQ(CartaEnJugador[C][5], antes) << "the page leaves the game's own grid alone";
    }
}

TEST_F(PaginaChinchon, TheStockIsCountedOrListedRightAfterTheReshuffle) {
    Turno(1, 0, 0);
    // The stock, in the order it is drawn: Cinco de Espadas, Rey de Oros, Tres de Oros.
    SiguienteCarta = 30;
    Mazo[30][1] = E, Mazo[30][2] = 5;
    Mazo[31][1] = O, Mazo[31][2] = 12;
    Mazo[32][1] = O, Mazo[32][2] = 3;
    // The discard pile, the Caballo de Bastos on top.
    Pon(Descartes, 1, C, 2);
    Pon(Descartes, 2, B, 11);
    NumDescartes = 2;
    struct Caso {
        int enMazo;
        int rebarajado;
        std::vector<std::string> columna;
    };
    // In these cases the stock is named card by card only when CartasEnMazo equals MazoRebarajado,
    // last drawn first; otherwise only its size is given, with "carta" singular for 1 and "No hay"
    // for 0.
    const Caso casos[] = {
        {3, 3, {" Cartas del mazo", "Tres de Oros", "Rey de Oros", "Cinco de Espadas"}},
        {2, 3, {" Cartas del mazo", "Hay 2 cartas", "sin repartir"}},
        {3, 0, {" Cartas del mazo", "Hay 3 cartas", "sin repartir"}},
        {1, 0, {" Cartas del mazo", "Hay 1 carta", "sin repartir"}},
        {0, 0, {" Cartas del mazo", "No hay cartas", "sin repartir"}},
    };
    for (const Caso& c : casos) {
        // Traced as one number, e.g. 23 for two cards left after a reshuffle of three.
        SCOPED_TRACE(c.enMazo * 10 + c.rebarajado);
        CartasEnMazo = static_cast<int16_t>(c.enMazo);
        MazoRebarajado = static_cast<int16_t>(c.rebarajado);
        Pagina p;
        EstadisChinchon(p);
        std::vector<std::string> columna;
        for (const auto& t : p.Impresos)
            if (t.x == 375 || t.x == 390) columna.push_back(t.texto);
        EXPECT_EQ(columna, c.columna);
        // Both columns start 21 pixels below the grid's last row (Rey at 25 + 10 * 13).
        const int arriba = 25 + 10 * 13 + 21;
        EXPECT_EQ(Busca(p, " Cartas del mazo")->y, arriba);
        EXPECT_EQ(EnColumna(p, 545), (std::vector<std::string>{
                                         " Cartas del pozo", "Caballo de Bastos", "Dos de Copas"}));
        EXPECT_EQ(Busca(p, "Caballo de Bastos")->y, arriba + 15);
        EXPECT_EQ(Busca(p, "Caballo de Bastos")->color, kAzul);
        // The page ends below the taller of the two columns; the pozo holds two cards, hence the
        // minimum of 2. Three listed stock cards give 176 + 2 + 13 × 3 = 217; a count in two lines
        // gives 176 + 2 + 26 = 204.
        EXPECT_EQ(p.PosYTexto, arriba + 2 + 13 * std::max<int>(2, c.columna.size() - 1));
    }
}

TEST_F(PaginaChinchon, AfterACloseOnlyTheLaidOffCardsAreListed) {
    Turno(1, 0, CodigoCarta(O, 5));
    Turno(2, 0, CodigoCarta(O, 6));
    FaseJuego = kFaseCombinar;

    // The phase has begun but nothing is laid off yet; or the log has not yet marked it.
    for (const int inicio : {3, 0}) {
        InicioDescartesSobrantes = static_cast<int16_t>(inicio);
        Pagina p;
        EstadisChinchon(p);
        ASSERT_EQ(p.Impresos.size(), 2u);
        EXPECT_EQ(p.Impresos[0].texto, "Descartes de cartas sobrantes");
        EXPECT_EQ(p.Impresos[1].texto, "Turno  Jugador   Carta descartada    La recibe");
        EXPECT_EQ(p.PosYTexto, 30);
    }

    // Records from 3 on are lay-offs; the close's turns 1 and 2 are not listed.
    InicioDescartesSobrantes = 3;
    Combina(3, CodigoCarta(C, 3), 1);
    Combina(3, CodigoCarta(C, 4), 1);
    Combina(3, CodigoCarta(B, 12), 2);
    Combina(4, CodigoCarta(E, 1), 1);
    Pagina p;
    EstadisChinchon(p);
    // Consecutive lay-offs by one seat share one turn number and name: only Carla's first row
    // carries " 1" and "Carla", and Dani's group is " 2", so turns count changes of player, not
    // records. Rows are 13 apart from 43, and the last, 82, is where PosYTexto stops.
    EXPECT_EQ(EnFila(p, 43), (std::vector<std::string>{" 1", "Carla", "Tres de Copas", "Ana"}));
    EXPECT_EQ(EnFila(p, 56), (std::vector<std::string>{"Cuatro de Copas", "Ana"}));
    EXPECT_EQ(EnFila(p, 69), (std::vector<std::string>{"Rey de Bastos", "Berto"}));
    EXPECT_EQ(EnFila(p, 82), (std::vector<std::string>{" 2", "Dani", "As de Espadas", "Ana"}));
    EXPECT_EQ(Busca(p, "Tres de Copas")->x, 134);
    EXPECT_EQ(Busca(p, "Dani")->x, 57);
    EXPECT_EQ(Busca(p, "Berto")->x, 273);
    EXPECT_EQ(p.PosYTexto, 82);
    // In this phase the page has no card grid.
    EXPECT_EQ(Busca(p, "Cartas localizadas en jugadores"), nullptr);
}

// ---- Pumba ----

class PaginaPumba : public PaginasDescartes {
  protected:
    // Carla's seat is out, so three play. The seat in turn, Dani, holds three cards; with none the
    // player tables lose their rows, as the last Pumba case shows.
    void SetUp() override {
        Jugadores({0, 1, 1, 0, 1});
        JuegoActual = kPumba;
        PreparaBaraja();
        JugadorMano = 2;
        JugadorActual = 4;
        NumCartas[4][1] = 3;
        ManoEnCurso = true;
        Salida(C, 6);
    }
    // The starting card lives at vuelta 0, seat 0, and its holder is set to 9, which the grid
    // prints as "Salida".
    static void Salida(int palo, int numero) {
        CartasJugadas[0][0][1] = static_cast<int16_t>(palo);
        CartasJugadas[0][0][2] = static_cast<int16_t>(numero);
        JugadorDeCarta[palo][numero] = 9;
    }
    // Each call is a vuelta of its own, so NumVuelta counts plays and the log numbers them 1, 2,
    // 3.
    static void Juega(int jugador, int palo, int numero) {
        NumVuelta = static_cast<int16_t>(NumVuelta + 1);
        CartasJugadas[NumVuelta][jugador][1] = static_cast<int16_t>(palo);
        CartasJugadas[NumVuelta][jugador][2] = static_cast<int16_t>(numero);
        JugadorDeCarta[palo][numero] = static_cast<int16_t>(jugador);
    }
    // The y of a table's title.
    static int Titulo(const Pagina& p, const std::string& titulo) { return Busca(p, titulo)->y; }
};

TEST_F(PaginaPumba, AtTheStartTheLogAndTheGridShowTheStartingCard) {
    Pagina p;
    EstadisPumba(p);
    EXPECT_EQ(EnFila(p, 5).front(), "Jugada  Jugador        Carta");
    const std::vector<std::string> salida = {"Salida", "Seis de Copas"};
    std::vector<std::string> fila;
    for (const auto& t : p.Impresos)
        if (t.y == 23 && t.x < 330) fila.push_back(t.texto);
    EXPECT_EQ(fila, salida);
    EXPECT_EQ(Centro(p, *Busca(p, "Salida")), 85);
    EXPECT_EQ(Busca(p, "Salida")->color, kRojoOscuro);
    EXPECT_EQ(Busca(p, "Seis de Copas")->x, 142);
    // The grid's Seis row: "Salida" in the Copas column.
    const int seis = Busca(p, "Seis")->y;
    // As is at 25 + 13, so Seis, sixth, is at 25 + 13 × 6 = 103.
    EXPECT_EQ(seis, 25 + 13 * 6);
    std::vector<std::string> celdas;
    for (const auto& t : p.Impresos)
        if (t.y == seis && t.x > 400) {
            celdas.push_back(t.texto);
            // Every cell in that row is centred on the Copas column at 515.
            EXPECT_EQ(Centro(p, t), 515);
        }
    EXPECT_EQ(celdas, std::vector<std::string>{"Salida"});
}

TEST_F(PaginaPumba, ThePlaysAreNumberedUnderTheirPlayers) {
    Juega(2, C, 3);
    Juega(4, C, 2);
    Juega(1, C, 10);
    Pagina p;
    EstadisPumba(p);
    const struct {
        int y;
        std::string numero, jugador, carta;
    } filas[] = {{36, " 1", "Berto", "Tres de Copas"},
                 {49, " 2", "Dani", "Dos de Copas"},
                 {62, " 3", "Ana", "Sota de Copas"}};
    for (const auto& f : filas) {
        std::vector<std::string> fila;
        for (const auto& t : p.Impresos)
            if (t.y == f.y && t.x < 330) fila.push_back(t.texto);
        EXPECT_EQ(fila, (std::vector<std::string>{f.numero, f.jugador, f.carta}));
        const TextoImpreso* n = Busca(p, f.numero);
        // Plays are numbered right-aligned: each number ends at x 34.
        EXPECT_EQ(n->x + p.AnchoTexto(n->texto), 34);
    }
}

TEST_F(PaginaPumba, ThreePlayersGiveTablesOfThreeRowsInPlayingOrder) {
    // Dani lacks Espadas and Ana lacks the Rey.
    pumba::PaloFalla[4][E] = true;
    pumba::ValorFalla[1][12] = true;
    Pagina p;
    EstadisPumba(p);
    const int rey = Busca(p, "Rey")->y;
    const int palos = Titulo(p, "Palos que fallan");
    // The first table's title sits 32 pixels below the grid's Rey row.
    EXPECT_EQ(palos, rey + 32);
    EXPECT_EQ(Busca(p, "Palos que fallan")->x, 466);
    // Rows from the first player of the hand, in playing order.
    std::vector<std::string> nombres;
    for (const auto& t : p.Impresos)
        if (t.x == 387 && t.color == kNegro) nombres.push_back(t.texto);
    EXPECT_EQ(nombres, (std::vector<std::string>{"Berto", "Dani", "Ana"}));
    // The frame: 3 × 13 + 28 = 67 pixels from its top edge at palos + 1.
    EXPECT_TRUE(HayPixel(p.Texto(), 658, palos + 60, 658, palos + 67, kGris));
    EXPECT_FALSE(HayPixel(p.Texto(), 658, palos + 69, 658, palos + 85, kGris));
    const int valores = Titulo(p, "Valores que fallan");
    // The second title sits 32 below the first table's 15-pixel header and three 13-pixel rows:
    // palos + 86.
    EXPECT_EQ(valores, palos + 15 + 3 * 13 + 32);
    EXPECT_TRUE(HayPixel(p.Texto(), 651, valores + 60, 651, valores + 67, kGris));
    EXPECT_FALSE(HayPixel(p.Texto(), 651, valores + 69, 651, valores + 90, kGris));
    EXPECT_EQ(p.PosYTexto, valores + 15 + 3 * 13);

    // Dani lacks Espadas; Ana the Rey.
    const TextoImpreso* falla = Busca(p, "Falla");
    ASSERT_NE(falla, nullptr);
    // Dani is the second row, at palos + 15 + 2 × 13, and his mark sits in the Espadas column at
    // 577.
    EXPECT_EQ(falla->y, palos + 15 + 2 * 13);
    EXPECT_EQ(Centro(p, *falla), 577);
    const TextoImpreso* f = Busca(p, "F");
    ASSERT_NE(f, nullptr);
    // Ana's Rey mark is one pixel below her row's line in the third row, centred on the Rey column
    // at 641.
    EXPECT_EQ(f->y, valores + 15 + 3 * 13 + 1);
    EXPECT_EQ(Centro(p, *f), 641);
    EXPECT_EQ(f->color, kRojoOscuro);
    std::vector<std::string> cabecera = EnFila(p, valores + 14);
    EXPECT_EQ(cabecera,
              (std::vector<std::string>{"A", "2", "3", "4", "5", "6", "7", "S", "C", "R"}));
}

TEST_F(PaginaPumba, WhatNobodyCanHoldAnyMoreReplacesWhatOnePlayerLacks) {
    // Every Oros played but the As, then the As too; the four Sotas played.
    for (int n : {2, 3, 4, 5, 6, 7, 11, 12}) Juega(1 + n % 2, O, n);
    for (int palo = 1; palo <= 4; ++palo) Juega(4, palo, 10);
    // Berto lacks Oros, the Sota and the Cinco.
    pumba::PaloFalla[2][O] = true;
    pumba::ValorFalla[2][10] = true;
    pumba::ValorFalla[2][5] = true;
    struct Caso {
        bool asJugado;
        std::vector<std::string> palos;  // the cells of Berto's row
    };
    const Caso casos[] = {{false, {"Falla"}}, {true, {"No hay"}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.asJugado);
        // 4 marks the As as played by Dani; 0 leaves it unplayed.
        JugadorDeCarta[O][1] = c.asJugado ? 4 : 0;
        Pagina p;
        EstadisPumba(p);
        // Berto is the first player of the hand, so his row is the first, 15 + 13 below the title.
        const int fila = Titulo(p, "Palos que fallan") + 15 + 13;
        std::vector<std::string> celdas;
        for (const auto& t : p.Impresos)
            if (t.y == fila && t.x > 400) celdas.push_back(t.texto);
        EXPECT_EQ(celdas, c.palos);
        // "No hay" is for everybody once the suit is gone.
        int noHay = 0;
        for (const auto& t : p.Impresos) noHay += t.texto == "No hay";
        // Once no Oros is left, each of the three rows reads "No hay", Berto's "Falla" included.
        EXPECT_EQ(noHay, c.asJugado ? 3 : 0);
        // The Sotas are gone for all: "X" in every row, Berto's "F" of the Sota among them.
        const int valores = Titulo(p, "Valores que fallan") + 15;
        const std::vector<std::string> berto = EnFila(p, valores + 13 + 1);
        // Berto's own lack of the Sota shows as the "X" shared by all, while his Cinco stays "F".
        EXPECT_EQ(berto, (std::vector<std::string>{"F", "X"}));
        for (int k = 1; k <= 3; ++k) {
            int x = 0;
            for (const auto& t : p.Impresos)
                if (t.y == valores + 13 * k + 1 && t.texto == "X") x = Centro(p, t);
            // The Sota column is centred at 601 in all three rows.
            EXPECT_EQ(x, 601) << k;
        }
    }
}

TEST_F(PaginaPumba, NoPlayerRowsWhileThePlayerInTurnHoldsNoCardAndALongLogSetsTheHeight) {
    // The seat in turn holds no card, so the tables keep their titles and headers but lose their
    // rows: the second title is only 15 + 32 below the first.
    NumCartas[4][1] = 0;
    // 39 plays plus the starting card make 40 log rows, so the page ends at 10 + 40 × 13 = 530,
    // below both tables.
    for (int v = 1; v <= 39; ++v) Juega(1 + v % 2, 1 + v % 4, 3);
    Pagina p;
    EstadisPumba(p);
    const int palos = Titulo(p, "Palos que fallan");
    EXPECT_EQ(Titulo(p, "Valores que fallan"), palos + 15 + 32);
    for (const auto& t : p.Impresos) EXPECT_FALSE(t.x == 387 || t.x == 392) << t.texto;
    EXPECT_EQ(p.PosYTexto, 10 + 40 * 13) << "the log is the tallest column";
}

// ---- A match goes on as it would have ----

// The state of the whole program, byte for byte, with the games' own.
std::string Foto() {
    // Appends the Pumba and Chinchón state and every record in the Chinchón log, including those
    // past NumJugada, so a change anywhere in them alters the string.
    std::string r = prueba::FotoDelPrograma();
    prueba::AnadeBytes(r, pumba::estadoPumba);
    prueba::AnadeBytes(r, estadoChinchon);
    for (const auto& j : JugadasChinchon) prueba::AnadeBytes(r, j);
    return r;
}

class DescartesEnPartida : public prueba::PartidaConEstadisticas {
  protected:
    DescartesEnPartida() : PartidaConEstadisticas("estadisticas-descartes-atasco.png", Foto) {}

    // How far the hand has gone, in moves.
    static int Avance() { return JuegoActual == kChinchon ? NumJugada : NumVuelta; }

    // The first match of a game; the window is opened from the sixth move of a hand.
    std::string Juega(int16_t juego, bool abre) override {
        // Avance is passed as a function, so the hand's progress is read from whichever game is
        // running.
        return JuegaPrimeraPartida(juego, abre, Avance, 6);
    }
};

TEST_F(DescartesEnPartida, AMatchGoesOnIdenticallyAfterTheWindowWasOpenedMidHand) {
    // Both games run in turn; the trace names the game code on failure.
    for (const int16_t juego : {kChinchon, kPumba}) {
        SCOPED_TRACE(juego);
        CompruebaQueNadaCambia(juego, 20);
        EXPECT_TRUE(igualesBarra) << "also through the toolbar";
    }
}

}  // namespace
