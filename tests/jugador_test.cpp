// Seat drawing: the action buttons offered to the seat in turn per game, phase and flags,
// the hand redrawn or kept, the bubble shown, spoken or blinked, and the bet spot of the
// banking games.

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "model/cartas.h"

#include "core/codigos.h"
#include "table/marco/estado_disposicion.h"
#include "model/estado_apuestas.h"
#include "games/mus/valores.h"
#include "jugador_comun.h"
#include "table/asientos/abanico.h"
#include "model/estado_mesa.h"
#include "table/marco/estado_dibujo.h"
#include "model/estado_mano.h"
#include "table/asientos/tantos.h"
#include "table/asientos/estado_senales.h"
#include "table/asientos/nombres.h"
#include "model/estado_aplicacion.h"
#include "platform/eventos.h"
#include "ui/botones.h"
#include "ui/voz.h"

namespace {

using namespace vdr;

// Painted over an area before a drawing, so that any pixel no longer red shows exactly what the
// drawing erased or painted.
constexpr QRgb kRojo = Rgb(255, 0, 0);

// Seat 4 is in turn, with ControlJuego 2 (the "an automatic seat" case changes it to 1), one
// serie, and five face-up cards with AtrMarca 2, so none is raised until a test sets 1.
class Asiento : public prueba::ConMesa {
  protected:
    void SetUp() override {
        ConMesa::SetUp();
        // Each button index gets a control, so Busca finds every one and DibujaJugador has
        // something to show or hide.
        for (int b = kPrimerPulsador; b <= kUltimoPulsador; ++b) Mesa().Agrega("Pic_Pulsador", b);
        situados.clear();
        // Bubbles are heard, a wait lets the clock run, and every refresh of the table is
        // seen by the bubble's record.
        Sonido = VocesJugadores = true;
        CuentaMotoresVoz();
        // Each pass of an event loop moves the test clock on 10 ms, so a timed wait such as a
        // blink ends after a finite number of passes.
        InstalaBuclesEventos([this] { entorno.reloj.Avanza(10); }, nullptr);
        // The previous hook is captured by value and called after the record, so refreshes the
        // base fixture relies on still reach it.
        Tapete().alRefrescar = [this, refresca = Tapete().alRefrescar] {
            mostrados.AlRefrescar();
            if (refresca) refresca();
        };
        JugadorActual = 4;
        ControlJuego[4] = 2;
        NumSeries[4] = 1;
        // Suit and number pairs for cards 1 to 5 of seat 4's first serie.
        const int cartas[5][2] = {{1, 1}, {2, 3}, {3, 7}, {4, 10}, {1, 12}};
        for (int k = 1; k <= 5; ++k) {
            Cartas[4][1][k][AtrPalo] = static_cast<int16_t>(cartas[k - 1][0]);
            Cartas[4][1][k][AtrNumero] = static_cast<int16_t>(cartas[k - 1][1]);
            Cartas[4][1][k][AtrVista] = kVistaCara;
            Cartas[4][1][k][AtrMarca] = 2;
        }
        NumCartas[4][1] = 5;
    }

    // The action buttons of the table that are visible now.
    static std::vector<int> Visibles() {
        // The result follows the order of kAcciones, not the order the buttons were placed; the
        // placing order is what situados checks.
        std::vector<int> v;
        for (const int b : kAcciones)
            if (Mesa().Busca("Pic_Pulsador", b)->Visible()) v.push_back(b);
        return v;
    }
    // Fourteen indices, the count that std::size compares against when no button was hidden.
    static constexpr int kAcciones[] = {81, 82, 83, 84, 85, 86, 88, 96, 97, 98, 99, 100, 101, 102};
    // sonidos holds only non-zero ids, so asking for id 0 always gives 0.
    int Sonados(int id) const {
        int n = 0;
        for (const auto& s : sonidos) n += s.first == id;
        return n;
    }

    // The loop callback captures this, so it is removed before the fixture goes away; a later
    // event loop would otherwise advance a destroyed clock.
    void TearDown() override {
        InstalaBuclesEventos(nullptr, nullptr);
        ConMesa::TearDown();
    }

    // The action buttons placed since the list was cleared, as seat * 1000 + button, in the
    // order they were placed: a placed button comes to the front, past a hidden marker
    // that clearing the list brings there. Each is painted released.
    class Situados {
      public:
        // The first call creates the marker; later calls move it past every button placed so far,
        // so only buttons placed afterwards lie beyond it.
        void clear() { Mesa().AlFrente(Marca()); }
        bool empty() const { return Lista().empty(); }
        // Walks the controls in their front-to-back list and counts only the Pic_Pulsador controls
        // that come after the marker.
        std::vector<int> Lista() const {
            std::vector<int> v;
            bool pasada = false;
            for (const auto& c : Mesa().Controles()) {
                if (c.get() == &Marca()) pasada = true;
                if (!pasada || c->Nombre() != "Pic_Pulsador") continue;
                const bool vertical = JugadorActual == 1 || JugadorActual == 3;
                // A released button must match the control strip at row 47, column 133 when
                // JugadorActual is seat 1 or 3, and column 1 otherwise; the orientation follows
                // JugadorActual, not seat 4.
                EXPECT_EQ(c->Lienzo().LeePixel(1, 1) & 0xFFFFFF,
                          detalle::TiraControles().pixel(vertical ? 133 : 1, 47) & 0xFFFFFF)
                    << "button " << c->Indice() << " is drawn pressed";
                // Seat 4 with button 82 gives 4082, matching the 4000 + b the tests build.
                v.push_back(JugadorActual * 1000 + c->Indice());
            }
            return v;
        }
        // Lets EXPECT_EQ compare a Situados with a plain list, and PrintTo makes a failure print
        // that list instead of raw bytes.
        friend bool operator==(const Situados& s, const std::vector<int>& v) {
            return s.Lista() == v;
        }
        friend void PrintTo(const Situados& s, std::ostream* o) {
            *o << ::testing::PrintToString(s.Lista());
        }

      private:
        // Found by name, so it is created once per table, hidden, and never counted by Visibles
        // because its name is not Pic_Pulsador.
        static Control& Marca() {
            if (Control* c = Mesa().Busca("Marca")) return *c;
            Control& c = Mesa().Agrega("Marca");
            c.FijaVisible(false);
            return c;
        }
    };

    // What the seat drawing showed of bubble 1 of seat 4, as "1:text" when it was spoken and
    // "2:text" when it was drawn without a voice. A blink refreshes the table after each of
    // its drawings; the drawing ends with one more refresh, which tells of the bubble only
    // when nothing else did (a bubble drawn once, silently).
    class Mostrados {
      public:
        explicit Mostrados(prueba::EntornoPruebas& entorno) : entorno_(entorno) {}
        // Both records are cleared together, so a case's spoken and seen texts never mix with the
        // previous case's.
        void clear() {
            entorno_.voz.peticiones.clear();
            vistos_.clear();
        }
        // Records the bubble text as it stands at each refresh; a blink's empty phase shows up as
        // an empty string.
        void AlRefrescar() { vistos_.push_back(TextoBocadillo[4][1]); }
        // Spoken texts come first as "1:", then each refresh but the last as "2:". For
        // "highlighted, not spoken", nothing is spoken and the single refresh holds "Paso", so the
        // list is {"2:Paso"}. With three blinks, seven refreshes leave six entries after the
        // speech.
        std::vector<std::string> Lista() const {
            std::vector<std::string> v;
            for (const auto& p : entorno_.voz.peticiones) v.push_back("1:" + p.texto);
            for (size_t k = 0; k + 1 < vistos_.size(); ++k) v.push_back("2:" + vistos_[k]);
            // The closing refresh counts only when nothing else was listed and the bubble still
            // had text, so an empty bubble drawn once lists nothing.
            if (v.empty() && !vistos_.empty() && !vistos_.back().empty())
                v.push_back("2:" + vistos_.back());
            return v;
        }
        bool empty() const { return Lista().empty(); }
        friend bool operator==(const Mostrados& m, const std::vector<std::string>& v) {
            return m.Lista() == v;
        }
        friend void PrintTo(const Mostrados& m, std::ostream* o) {
            *o << ::testing::PrintToString(m.Lista());
        }

      private:
        prueba::EntornoPruebas& entorno_;
        std::vector<std::string> vistos_;
    };

    // The bubble's highlight is its colour.
    struct Resaltado {
        // Lets a test write resaltado = true or false, which picks the bubble colour the drawing
        // reads.
        Resaltado& operator=(bool r) {
            ColorBocadillo[4][1] = r ? kColorBocadilloResaltado : kColorBocadilloNormal;
            return *this;
        }
    };

    Situados situados;
    // A reference into the program's own state, so writing bocadillo or estilo changes what
    // DibujaJugador reads for seat 4's bubble 1.
    std::string& bocadillo = TextoBocadillo[4][1];
    int16_t& estilo = EstiloBocadillo[4][1];
    Resaltado resaltado;
    Mostrados mostrados{entorno};
};

TEST_F(Asiento, ButtonsOfferedToTheSeatInTurn) {
    struct Caso {
        const char* nombre;
        int juego;
        std::function<void()> prepara;
        std::vector<int> botones;  // in the order they are shown
    };
    // AtrMarca 1 raises card k of seat 4's first serie.
    auto marca = [](int k) { Cartas[4][1][k][AtrMarca] = 1; };
    const Caso casos[] = {
        {"poker discard, nothing marked",
         kPoker,
         [] {
             FaseJuego = 4;
             EsperandoJugador = true;
         },
         {82}},
        {"poker discard, a card marked",
         kPoker,
         [&] {
             FaseJuego = 4;
             EsperandoJugador = true;
             marca(2);
         },
         {88}},
        {"poker, the marked card is being dragged",
         kPoker,
         [&] {
             FaseJuego = 4;
             EsperandoJugador = true;
             marca(2);
             // Dragging the only marked card makes the hand draw as unmarked, so 82 is offered
             // again instead of 88.
             ArrastrandoCarta = true;
             PosCartaArrastrada = 2;
         },
         {82}},
        {"poker, the tutor is thinking",
         kPoker,
         [] {
             FaseJuego = 4;
             EsperandoJugador = true;
             ModoTutor = true;
         },
         {}},
        {"poker, an automatic seat",
         kPoker,
         [] {
             FaseJuego = 4;
             EsperandoJugador = true;
             ControlJuego[4] = 1;
         },
         {}},
        {"mus discard with a mark",
         kMus,
         [&] {
             FaseJuego = 4;
             EsperandoJugador = true;
             marca(1);
         },
         {88}},
        {"mus discard without marks",
         kMus,
         [] {
             FaseJuego = 4;
             EsperandoJugador = true;
         },
         {}},
        {"black jack play", kBlackJack, [] { FaseJuego = 4; }, {82, 81}},
        {"black jack, split aces while a serie may be opened",
         kBlackJack,
         [] {
             FaseJuego = 4;
             NumSeries[4] = 2;
             PuedeAbrirSerie = true;
         },
         {82, 84}},
        {"black jack, insurance and double withdraw the serie arrows",
         kBlackJack,
         [] {
             FaseJuego = 4;
             NumSeries[4] = 3;
             SerieActual = 2;
             SerieEnJuego = 2;
             NumCartas[4][2] = 1;
             Cartas[4][2][1][AtrNumero] = 8;
             PuedeAsegurar = true;
             PuedeDoblar = true;
         },
         {82, 81, 86, 85}},
        {"black jack, looking at another serie",
         kBlackJack,
         [] {
             FaseJuego = 4;
             NumSeries[4] = 3;
             SerieActual = 2;
             SerieEnJuego = 1;
         },
         {83, 84}},
        {"black jack, the serie is settled",
         kBlackJack,
         [] {
             FaseJuego = 4;
             SerieLiquidada[4][1] = true;
         },
         {}},
        {"black jack, the bank alone in the hand",
         kBlackJack,
         [] {
             FaseJuego = 4;
             JugadorBanca = 4;
             JugadoresEnMano = 1;
         },
         {}},
        {"siete y media play", kSieteYMedia, [] { FaseJuego = 4; }, {82, 81}},
        {"mus, the mus phase",
         kMus,
         [] {
             FaseJuego = 1;
             ManoEnCurso = true;
         },
         {98, 99, 102}},
        {"mus, a lance the partner holds",
         kMus,
         [] {
             FaseJuego = 5;
             ManoEnCurso = true;
             LanceActual = 3;
             Lances[3].Tiene[2] = true;
         },
         {102}},
        {"mus, a lance the partner lacks",
         kMus,
         [] {
             FaseJuego = 5;
             ManoEnCurso = true;
             LanceActual = 3;
         },
         {}},
        {"mus, declaring pares step by step",
         kMus,
         [] {
             FaseJuego = 5;
             ManoEnCurso = true;
             LanceActual = 3;
             Lances[3].Tiene[2] = true;
             DeclaracionEnCurso = true;
             DetallarPasos = true;
         },
         {100, 101}},
        {"chinchon, the decision to close",
         kChinchon,
         [] {
             FaseJuego = 3;
             ManoEnCurso = true;
             PuedeCerrar = true;
         },
         {96, 97}},
        {"brisca has no buttons",
         kBrisca,
         [] {
             FaseJuego = 4;
             EsperandoJugador = true;
         },
         {}},
    };
    // Each case runs from the same start: the state structs are copied before it and put back
    // after it, so one case's flags never leak into the next.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto copiaMesa = estadoMesa;
        const auto copiaDibujo = estadoDibujo;
        const auto copiaMano = estadoMano;
        const auto copiaMus = estadoValoresMus;
        const auto copiaAplicacion = estadoAplicacion;
        // All buttons start visible, so any that end hidden were hidden by DibujaJugador itself.
        for (int b = kPrimerPulsador; b <= kUltimoPulsador; ++b)
            Mesa().Busca("Pic_Pulsador", b)->FijaVisible(true);
        JuegoActual = static_cast<int16_t>(c.juego);
        c.prepara();
        situados.clear();
        DibujaJugador(4);
        std::vector<int> esperados;
        for (const int b : c.botones) esperados.push_back(4000 + b);
        EXPECT_EQ(situados, esperados);
        // Every other button was hidden; the ones offered are left to their painter.
        std::vector<int> visibles = Visibles();
        // Only the count of visible action buttons is checked, not which ones.
        EXPECT_EQ(visibles.size(), c.botones.size());
        estadoMesa = copiaMesa;
        estadoDibujo = copiaDibujo;
        estadoMano = copiaMano;
        estadoValoresMus = copiaMus;
        estadoAplicacion = copiaAplicacion;
    }
}

// With seat 1 in turn, drawing seat 4 places nothing and hides nothing; a bubble on seat 4 then
// hides the double, insurance and command buttons, leaving 11 of the 14.
TEST_F(Asiento, ASeatNotInTurnLeavesTheButtonsAloneButItsBubbleHidesThree) {
    JuegoActual = kBlackJack;
    FaseJuego = 4;
    JugadorActual = 1;
    DibujaJugador(4);
    EXPECT_TRUE(situados.empty());
    EXPECT_EQ(Visibles().size(), std::size(kAcciones));

    bocadillo = "Me planto";
    DibujaJugador(4);
    const std::vector<int> visibles = Visibles();
    for (const int b : {kPulsadorDoblar, kPulsadorSeguro, kPulsadorMando})
        EXPECT_EQ(std::count(visibles.begin(), visibles.end(), b), 0) << b;
    EXPECT_EQ(visibles.size(), std::size(kAcciones) - 3);
}

// The hand zone is painted red first, so the test can tell a skipped redraw (all red stays) from a
// real one (the zone goes green around the cards).
TEST_F(Asiento, TheHandIsRedrawnInItsZoneUnlessAMusSeatIsSignalling) {
    const auto [x1, y1, x2, y2] =
        std::tuple{ZonaIzquierda[4], ZonaArriba[4], ZonaDerecha[4], ZonaAbajo[4]};
    Pinta(x1, y1, x2, y2, kRojo);
    JuegoActual = kMus;
    // A Mus seat that may make signs keeps its zone untouched by DibujaJugador.
    PuedeHacerSenas[4] = true;
    DibujaJugador(4);
    EXPECT_TRUE(Todo(x1, y1, x2, y2, kRojo));

    PuedeHacerSenas[4] = false;
    DibujaJugador(4);
    // Five cards: step 37, a fan of 249 pixels from 230; the zone around it is green.
    EXPECT_TRUE(Todo(x1, y1, x2, y1 + 19, kVerdeMesa));
    // The fan starts at 230 and is 249 wide, so from column 479 to the zone's right edge is clear.
    EXPECT_TRUE(Todo(479, y1, x2, y2, kVerdeMesa));
    EXPECT_NE(Color(300, 500), kVerdeMesa);
    EXPECT_EQ(Sonados(kSonidoCarta), 0);

    // A raised card plays its sound, unless it is the one being dragged, which is not drawn.
    Cartas[4][1][5][AtrMarca] = 1;
    DibujaJugador(4);
    EXPECT_EQ(Sonados(kSonidoCarta), 1);
    // Card 5 starts at x 230 + 4 * 37 = 378 and is raised, so (400, 440) lies on it.
    EXPECT_NE(Color(400, 440), kVerdeMesa);
    ArrastrandoCarta = true;
    // The dragged card is neither drawn nor sounded, so the count stays 1 and the pixel returns to
    // green.
    PosCartaArrastrada = 5;
    DibujaJugador(4);
    EXPECT_EQ(Sonados(kSonidoCarta), 1);
    EXPECT_EQ(Color(400, 440), kVerdeMesa);
}

// estilo is the number of blinks: style 3 gives three blink cycles, and the tutor's style 2 gives
// two cycles, each with the warning sound instead of speech.
TEST_F(Asiento, BubblesAreShownSpokenOrBlinked) {
    struct Caso {
        const char* nombre;
        int estilo;
        bool resaltado;
        bool tutor;
        std::vector<std::string> mostrados;
        int parpadeos;  // sound 12
    };
    const Caso casos[] = {
        {"plain", 0, false, false, {"1:Paso"}, 0},
        {"highlighted, not spoken", 0, true, false, {"2:Paso"}, 0},
        {"three blinks",
         3,
         false,
         false,
         {"1:Paso", "2:Paso", "2:", "2:Paso", "2:", "2:Paso", "2:"},
         0},
        {"the tutor's blinks, silent and with a sound",
         2,
         false,
         true,
         {"2:Paso", "2:", "2:Paso", "2:"},
         2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        bocadillo = "Paso";
        estilo = c.estilo;
        resaltado = c.resaltado;
        ModoTutor = c.tutor;
        mostrados.clear();
        sonidos.clear();
        // The clock only moves through the event loop callback, so the difference measures the
        // waits the drawing made.
        const int64_t antes = entorno.reloj.Milisegundos();
        DibujaJugador(4);
        EXPECT_EQ(mostrados, c.mostrados);
        EXPECT_EQ(Sonados(kSonidoAviso), c.parpadeos);
        // Each blink waits 150 + 600 ms at the middle speed; a blinked bubble ends empty.
        EXPECT_GE(entorno.reloj.Milisegundos() - antes, c.estilo * 750);
        // A bubble with a blink style is cleared once its blinks end; a plain one keeps its text.
        EXPECT_EQ(bocadillo.empty(), c.estilo > 0);
    }
    // An empty bubble is neither spoken nor listed, since the closing refresh holds no text.
    mostrados.clear();
    bocadillo.clear();
    DibujaJugador(4);
    EXPECT_TRUE(mostrados.empty());
}

// Seat 1 is not the bank and its first card is not yet played, so its spot shows its chips and its
// stake; the later part checks that the bank and a seat that has played are skipped.
TEST_F(Asiento, TheBetSpotShowsTheTopChipTheStakeAndASettledSerie) {
    // The value beside a seat's marker box, painted red before a drawing: erased, it was
    // written as "0"; then whatever shows there is the value written.
    std::vector<std::string> valores;
    const auto caja = [](int j) {
        const int mx = PosX[kElementoMarcador + j][1];
        const int my = PosY[kElementoMarcador + j][1];
        const bool lateral = j == 1 || j == 3;
        const int x = lateral ? mx : mx + 40;
        // Side seats (1 and 3) have the value 43 rows below the box, the others 40 columns to its
        // right; both start 3 rows up, in a 33 x 18 area with corners included.
        const int y = (lateral ? my + 43 : my + 10) - 3;
        return std::tuple{x, y, x + 32, y + 17};
    };
    const auto vigila = [&](int j) {
        const auto [x1, y1, x2, y2] = caja(j);
        Pinta(x1, y1, x2, y2, kRojo);
    };
    // A red pixel left means the spot was not touched and nothing is recorded; otherwise "j:0"
    // marks the erase, and an all-green area means nothing further was written.
    const auto lee = [&](int j) {
        const auto [x1, y1, x2, y2] = caja(j);
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (Color(x, y) == kRojo) return;
        valores.push_back(std::to_string(j) + ":0");
        if (Todo(x1, y1, x2, y2, kVerdeMesa)) return;
        // Something was written: the stake, which is told by writing it again over a copy.
        const QImage visto = Tapete().Imagen().copy(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
        // Tries each total from -1 to 100 over a green area and records the first whose pixels
        // match what the drawing left; if none matches, only "j:0" stays.
        for (int total = -1; total <= 100; ++total) {
            Pinta(x1, y1, x2, y2, kVerdeMesa);
            std::string texto = std::to_string(total);
            EscribeValorZona(j, texto);
            if (Tapete().Imagen().copy(x1, y1, x2 - x1 + 1, y2 - y1 + 1) == visto) {
                valores.push_back(std::to_string(j) + ":" + std::to_string(total));
                break;
            }
        }
        // The seen pixels are put back so the chip and face checks below read the drawing, not the
        // last trial text.
        Tapete().Copia(x1, y1, visto.width(), visto.height(), visto, 0, 0);
    };
    // Seat 1 has staked 25 on its first serie.
    Apuestas[1][1][2] = 25;
    JuegoActual = kBlackJack;
    JuegoDeBanca = true;
    JugadorBanca = 2;
    JugadorActual = 3;
    NumCartas[1][1] = 1;
    Cartas[1][1][1][AtrPalo] = 1;
    Cartas[1][1][1][AtrNumero] = 9;
    NumFichasApostadas[1][1] = 2;
    FichasApostadas[1][1][1] = 3;
    FichasApostadas[1][1][2] = 5;
    // A 34 x 34 square at this spot is painted red, so the chip drawn there and the erased marker
    // box can be checked pixel by pixel.
    const int x = PosX[11][1];
    const int y = PosY[11][1];
    Pinta(x, y, x + 33, y + 33, kRojo);
    vigila(1);
    DibujaJugador(1);
    lee(1);
    EXPECT_EQ(valores, (std::vector<std::string>{"1:0", "1:25"}));
    // The top chip, the 20, in the seat's orientation.
    PreparaImagenesTantos();
    EXPECT_EQ(Color(x + 16, y + 16), Pic_FichasApu[2].pixel(16, 4 * 33 + 16) & 0xFFFFFF);
    EXPECT_EQ(Color(x, y), kVerdeMesa);  // the marker box was erased under the chip

    // A settled serie replaces the chip with the sad face, checked at four points of its 32 x 32
    // picture.
    SerieLiquidada[1][1] = true;
    DibujaJugador(1);
    for (const auto& [dx, dy] : {std::pair{0, 0}, {16, 16}, {31, 31}, {8, 24}})
        EXPECT_EQ(Color(x + dx, y + dy), Pic_CaraTriste.pixel(dx, dy) & 0xFFFFFF);

    // The bank's spot, and a seat whose first card is already played, are left alone.
    valores.clear();
    // With card 1 marked, seat 1's spot is skipped, and seat 2 is JugadorBanca; both boxes keep
    // red, so lee records nothing.
    Cartas[1][1][1][AtrMarca] = 1;
    vigila(1);
    vigila(2);
    DibujaJugador(1);
    DibujaJugador(2);
    lee(1);
    lee(2);
    EXPECT_TRUE(valores.empty());
}

}  // namespace
