// Preparing a game, starting a match with the draw for the first player, the dispatch to
// the game's driver and the session loop that restarts what the person asked for.

#include <filesystem>
#include <functional>
#include <string>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "app/arranque.h"
#include "model/configuracion.h"
#include "table/marco/disposicion.h"
#include "model/estado_aplicacion.h"
#include "table/marco/estado_disposicion.h"
#include "model/partida.h"
#include "model/estado_apuestas.h"
#include "model/fichas.h"
#include "model/estado_piedras.h"
#include "harness/falsos.h"
#include "harness/piloto.h"
#include "platform/eventos.h"
#include "platform/ficheros.h"
#include "platform/ventana.h"
#include "model/baraja.h"
#include "model/estado_mesa.h"
#include "table/marco/vista_dibujada.h"
#include "model/sesion.h"
#include "model/inicio_mano.h"
#include "table/marco/ventana_mesa.h"

namespace {

using namespace vdr;
namespace fs = std::filesystem;

// The drawn table, with the draw's cards recorded instead of flown.
class VistaSorteo final : public VistaDibujada {
public:
    // Keeps references to the fixture's two vectors, so they must outlive the view; the fixture
    // meets this by declaring them before it.
    VistaSorteo(std::vector<int>& sorteados, std::vector<std::pair<int, int>>& cartas)
        : sorteados_(sorteados), cartas_(cartas) {}
    // Each drawn card appends its seat to one vector and its suit and number to the other at the
    // same index; the last argument is ignored.
    void CartaSorteada(int jugador, int palo, int numero, int) override {
        sorteados_.push_back(jugador);
        cartas_.push_back({palo, numero});
    }

private:
    std::vector<int>& sorteados_;
    std::vector<std::pair<int, int>>& cartas_;
};

// SetUp lays out a 1024x768 table, installs the recording view and clears every game's driver;
// TearDown clears the drivers again before the view goes, so no lambda capturing this fixture
// outlives it.
class Partida : public ::testing::Test {
  protected:
    void SetUp() override {
        CalculaDisposicion(1024, 768);
        InstalaVista(&vista);
        piloto.VigilaMesa(&Mesa().Fondo(), "partida-atasco.png");
        // With every driver cleared, a game starts with no driver until a test registers one; the
        // loop assumes the game codes from kPoker to kPumba are contiguous.
        for (int juego = kPoker; juego <= kPumba; ++juego) RegistraDriver(juego, nullptr);
    }
    void TearDown() override {
        for (int juego = kPoker; juego <= kPumba; ++juego) RegistraDriver(juego, nullptr);
        InstalaVista(nullptr);
        DescargaMesa();
    }

    // All four seats are first set to 2 and then the listed ones to 1, so with {1, 2, 4} seat 3
    // stays at 2 and NumJugadores is 3; the deck is prepared for the game just chosen.
    void Juego(int16_t juego, std::vector<int> encendidos) {
        JuegoActual = juego;
        for (int s = 1; s <= 4; ++s) EstadoJugador[s] = 2;
        for (int s : encendidos) EstadoJugador[s] = 1;
        NumJugadores = static_cast<int16_t>(encendidos.size());
        PreparaBaraja();
    }

    // A driver that only counts its runs and what it was handed.
    void RegistraContador(int16_t juego) {
        // The lambda captures this, which is why SetUp and TearDown clear every driver. It also
        // checks that the driver is entered with a match running and the hand count reset to 0.
        RegistraDriver(juego, [this] {
            ++llamadas;
            EXPECT_TRUE(PartidaEnCurso);
            EXPECT_EQ(NumMano, 0);
        });
    }

    // Returns the seat given the first recorded card of number `numero`, or 0 if none was drawn;
    // since the draw stops at that card, it is the last seat recorded.
    int SeatDelPrimero(int numero) const {
        for (size_t i = 0; i < cartas.size(); ++i) {
            if (cartas[i].second == numero) return sorteados[i];
        }
        return 0;
    }

    prueba::EntornoPruebas entorno;
    prueba::Piloto piloto{entorno};
    std::vector<int> sorteados;
    std::vector<std::pair<int, int>> cartas;
    // Must stay below sorteados and cartas, which are constructed first in declaration order, so
    // the references it binds are valid.
    VistaSorteo vista{sorteados, cartas};
    int llamadas = 0;
};

TEST_F(Partida, TheDrawDealsRoundTheSwitchedOnSeatsUntilTheFirstAce) {
    struct Caso {
        int16_t sentido;
        std::vector<int> orden;
    };
    // With seats 1, 2 and 4 on, direction 1 deals 1, 2, 4 and direction -1 deals 2, 1, 4; the
    // pattern repeats every three cards, hence the check against orden[i % 3].
    for (const Caso& caso : {Caso{1, {1, 2, 4, 1, 2, 4}}, Caso{-1, {2, 1, 4, 2, 1, 4}}}) {
        sorteados.clear();
        cartas.clear();
        entorno.mensajes.mostrados.clear();
        Juego(kTute, {1, 2, 4});
        Sentido = caso.sentido;
        PartidaEnCurso = true;
        ASSERT_TRUE(SorteaJugadorInicial());
        EXPECT_EQ(PosXMazo, Redondea(CentroMesaX - 50.5));
        EXPECT_EQ(PosYMazo, Redondea(CentroPantallaY - 70.5));
        // The cards are those of the shuffled stock, in order, up to the first ace.
        ASSERT_FALSE(cartas.empty());
        EXPECT_EQ(cartas.back().second, 1);
        for (size_t i = 0; i + 1 < cartas.size(); ++i) EXPECT_NE(cartas[i].second, 1);
        for (size_t i = 0; i < cartas.size(); ++i) {
            // The i-th drawn card is compared with stock entry i + 1, so the draw reads the stock
            // from entry 1 onwards; index 1 of an entry holds the suit.
            EXPECT_EQ(cartas[i].first, Mazo[i + 1][1]);
            EXPECT_EQ(sorteados[i], caso.orden[i % 3]);
        }
        EXPECT_EQ(JugadorMano, sorteados.back());
        EXPECT_EQ(JugadorActual, sorteados.back());
        ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
        const auto& m = entorno.mensajes.mostrados[0];
        EXPECT_EQ(m.titulo, "Comienza la Partida");
        EXPECT_EQ(m.texto, "Se ha sorteado el jugador que va a comenzar la partida. Sale " +
                               NombreJugador[JugadorMano] + ".");
        EXPECT_EQ(m.lineas, 2);
    }
}

TEST_F(Partida, PokerDrawsForTheFirstJackWhateverTheDeck) {
    Juego(kPoker, {1, 2, 3, 4});
    // Juego has already prepared a full deck, so the deck is prepared again for the shorter one to
    // take effect.
    CartasEnBaraja = 5;  // from the 6 up
    PreparaBaraja();
    PartidaEnCurso = true;
    ASSERT_TRUE(SorteaJugadorInicial());
    EXPECT_EQ(cartas.back().second, 11);
    EXPECT_EQ(JugadorMano, SeatDelPrimero(11));
}

TEST_F(Partida, SieteYMediaDrawsTheFirstBank) {
    Juego(kSieteYMedia, {1, 2, 3, 4});
    JugadorMano = 3;
    PartidaEnCurso = true;
    // In this game the draw chooses the bank and leaves the first player, set to 3 above, as it
    // was.
    ASSERT_TRUE(SorteaJugadorInicial());
    EXPECT_EQ(JugadorBanca, SeatDelPrimero(1));
    EXPECT_EQ(JugadorMano, 3);
    EXPECT_EQ(entorno.mensajes.mostrados.back().texto,
              "Se ha sorteado el jugador que comienza siendo banca. El primer jugador banca es " +
                  NombreJugador[JugadorBanca] + ".");
}

// Mended: a stopped draw returns at once, and the start of the match writes nothing more:
// no chips, no hands won, no driver.
TEST_F(Partida, AStoppedDrawStartsNothing) {
    Juego(kPoker, {1, 2, 3, 4});
    RegistraContador(kPoker);
    JugadorMano = 2;
    Fichas[1][6] = 7;
    ManosGanadas[1] = 4;
    // The step run by the piloto clears PartidaEnCurso while the draw waits, so only one card is
    // recorded before it stops.
    piloto.Ejecuta([] { PartidaEnCurso = false; });
    ComienzaPartida();
    EXPECT_EQ(sorteados.size(), 1u);
    EXPECT_EQ(JugadorMano, 2);
    EXPECT_TRUE(entorno.mensajes.mostrados.empty());
    EXPECT_EQ(Fichas[1][6], 7);
    EXPECT_EQ(ManosGanadas[1], 4);
    EXPECT_EQ(llamadas, 0);
}

TEST_F(Partida, ANewMatchHandsTheDriverItsChipsStonesAndAnEmptyRecord) {
    Juego(kPoker, {1, 2, 4});
    RegistraContador(kPoker);
    RestoInicial = 150;
    // Seat 0 and switched-off seat 3 are given chips so the test shows they are emptied, while
    // seats 1, 2 and 4 get RestoInicial each.
    Fichas[0][1] = 9;
    Fichas[3][2] = 9;
    NumMano = 6;
    ManosJugadas[3].Sale = "Pedro";
    ManosGanadas[2] = 5;
    ComienzaPartida();
    EXPECT_EQ(llamadas, 1);
    EXPECT_EQ(SumaFichas(0), 0);
    EXPECT_EQ(SumaFichas(3), 0);
    for (int s : {1, 2, 4}) EXPECT_EQ(SumaFichas(s), 150) << s;
    EXPECT_TRUE(ManosJugadas[3].Sale.empty());
    EXPECT_EQ(ManosGanadas[2], 0);

    Juego(kMus, {1, 2, 3, 4});
    RegistraContador(kMus);
    Piedras[1] = 4;
    ComienzaPartida();
    EXPECT_EQ(llamadas, 2);
    // The centre pile starts at 25 stones and each player's count is reset; a non-zero X shows the
    // centre stones were placed.
    EXPECT_EQ(Piedras[0], 25);
    EXPECT_EQ(Piedras[1], 0);
    EXPECT_NE(PosicionPiedrasCentro[1].X, 0);
}

TEST_F(Partida, BlackJackAndTheChosenFirstPlayerHaveNoDraw) {
    Juego(kBlackJack, {1, 2, 3, 4});
    RegistraContador(kBlackJack);
    ComienzaPartida();
    Juego(kBrisca, {1, 2, 3, 4});
    RegistraContador(kBrisca);
    // A chosen first player (TurnoSalida 2) skips the draw, as Black Jack does without it.
    TurnoSalida = 2;
    ComienzaPartida();
    EXPECT_EQ(llamadas, 2);
    EXPECT_TRUE(sorteados.empty());
    EXPECT_TRUE(entorno.mensajes.mostrados.empty());
}

TEST_F(Partida, AGameWithoutADriverSaysSoAndStartsNoMatch) {
    Juego(kCinquillo, {1, 2, 3, 4});
    InicializaEntorno();
    ManosGanadas[1] = 3;
    ComienzaPartida();
    EXPECT_FALSE(PartidaEnCurso);
    EXPECT_EQ(ManosGanadas[1], 3);
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
    EXPECT_EQ(entorno.mensajes.mostrados[0].titulo, "Juego no disponible");
    EXPECT_NE(entorno.mensajes.mostrados[0].texto.find("Cinquillo"), std::string::npos);
    // Availability depends only on a registered driver: the same game becomes available once the
    // counting driver is registered.
    EXPECT_FALSE(DriverDisponible(kCinquillo));
    RegistraContador(kCinquillo);
    EXPECT_TRUE(DriverDisponible(kCinquillo));
}

// A driver that fails ends its own match with a box that names the fault; the program, the
// session loop and the files go on as they were, and the next match starts as usual.
TEST_F(Partida, AFaultInADriverEndsThatMatchOnlyAndSaysWhy) {
    Juego(kPoker, {1, 2, 3, 4});
    InicializaEntorno();
    TurnoSalida = 2;
    // Data files go to the test folder, so an empty folder after each case shows the failure wrote
    // nothing.
    DirDatos = entorno.Carpeta().string() + "/";
    const struct {
        const char* nombre;
        std::function<void()> falla;
        const char* nombrado;
    } casos[] = {
        {"overflow", [] { throw std::overflow_error("SumaFichas"); }, "desbordamiento en SumaFichas"},
        {"any exception", [] { throw std::out_of_range("Mazo"); }, "(Mazo)"},
        {"not an exception", [] { throw 7; }, "error desconocido"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        entorno.mensajes.mostrados.clear();
        // Capturing c by reference holds only for this iteration, which is as long as the driver
        // is used. It sets ManoEnCurso before failing, so the checks show the handler clears it.
        RegistraDriver(kPoker, [&c] {
            ManoEnCurso = true;
            c.falla();
        });
        PideComienzaPartida();
        EXPECT_FALSE(PartidaEnCurso);
        EXPECT_FALSE(ManoEnCurso);
        EXPECT_EQ(ProfundidadDrivers(), 0);
        ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
        const auto& caja = entorno.mensajes.mostrados[0];
        EXPECT_EQ(caja.titulo, "Error en la partida");
        EXPECT_NE(caja.texto.find(c.nombrado), std::string::npos) << caja.texto;
        EXPECT_NE(caja.texto.find("no se puede continuar"), std::string::npos) << caja.texto;
        EXPECT_TRUE(fs::is_empty(entorno.Carpeta()));
    }
    // After the three failures a plain driver runs once, showing the next match starts normally.
    RegistraContador(kPoker);
    PideComienzaPartida();
    EXPECT_EQ(llamadas, 1);
}

// A new match asked for while a match waits does not run inside that wait: the old driver
// unwinds and the session loop starts the new one at the same depth.
TEST_F(Partida, ANewMatchAskedForDuringAMatchReplacesIt) {
    Juego(kBrisca, {1, 2, 3, 4});
    TurnoSalida = 2;
    std::vector<int> profundidades;
    bool volvio = false;
    RegistraDriver(kBrisca, [&] {
        // The depth is 1 in both runs, so the second match is started by the session loop, not
        // nested in the first driver's wait.
        profundidades.push_back(ProfundidadDrivers());
        if (profundidades.size() == 1) {
            // During the first run's wait, a new match is requested; the second run then ends its
            // own match through the piloto.
            piloto.Ejecuta(PideComienzaPartida);
        } else {
            piloto.Ejecuta([] { PartidaEnCurso = false; });
        }
        while (PartidaEnCurso) DejaPasarEventos();
        volvio = true;
    });
    PideComienzaPartida();
    EXPECT_EQ(profundidades, (std::vector<int>{1, 1}));
    EXPECT_TRUE(volvio);
    EXPECT_EQ(ProfundidadDrivers(), 0);
    EXPECT_FALSE(PeticionPendiente());
    EXPECT_FALSE(AbandonoPedido());
}

TEST_F(Partida, AGameSwitchDuringAMatchPreparesTheNewGame) {
    Juego(kBrisca, {1, 2, 3, 4});
    TurnoSalida = 2;
    int brisca = 0;
    RegistraDriver(kBrisca, [&] {
        ++brisca;
        piloto.Ejecuta([] {
            JuegoActual = kTute;
            PideCambioJuego();
        });
        while (PartidaEnCurso) DejaPasarEventos();
        // Reaching this line means the abandoned driver returned past its wait instead of
        // unwinding.
        ADD_FAILURE() << "the abandoned match went on";
    });
    RegistraContador(kTute);
    PideComienzaPartida();
    EXPECT_EQ(brisca, 1);
    // The Tute file holds no match: the table stays empty until one is started.
    EXPECT_EQ(llamadas, 0);
    EXPECT_FALSE(PartidaEnCurso);
    // The game switch writes the new game's file to the data folder, yet the counting Tute driver
    // never runs.
    EXPECT_TRUE(fs::exists(entorno.Carpeta() / "VDR5332.INI"));
}

// Start-up continues a saved Brisca match: four hands were completed, and the first player
// of the interrupted hand was stored one player back.
class PartidaGuardada : public Partida {
  protected:
    // The program folder lives inside the test folder; the previous one is kept so TearDown can
    // restore it. Brisca is saved as the current game and the fixture's saved match is copied in
    // before Main runs.
    void SetUp() override {
        Partida::SetUp();
        programa = entorno.Carpeta() / "programa";
        fs::create_directories(programa);
        anterior = CarpetaPrograma();
        FijaCarpetaPrograma(programa);
        DirDatos = programa.string() + "/";
        JuegoActual = kBrisca;
        GuardaConfiguracionGeneral();
        fs::copy_file(fs::path(VENDRILA_FIXTURES) / "VDR5432-partida.INI",
                      programa / "VDR5432.INI");
        AlIniciarSesionJuego = SesionPreparaJuego;
    }
    // Undoes SetUp in reverse order, so the base TearDown runs with the original program folder
    // back in place.
    void TearDown() override {
        AlIniciarSesionJuego = nullptr;
        FijaCarpetaPrograma(anterior);
        Partida::TearDown();
    }
    fs::path programa;
    fs::path anterior;
};

TEST_F(PartidaGuardada, StartUpContinuesTheInterruptedHand) {
    int16_t numMano = 0;
    int16_t mano = 0;
    std::vector<std::string> sale;
    std::vector<int> enMano;
    // Entered with four hands done, the driver starts the fifth with IniciaMano, records its state
    // and ends the match so Main can return.
    RegistraDriver(kBrisca, [&] {
        EXPECT_EQ(NumMano, 4);
        IniciaMano();
        numMano = NumMano;
        mano = JugadorMano;
        for (int h = 1; h <= 4; ++h) sale.push_back(ManosJugadas[h].Sale);
        for (int s = 1; s <= 4; ++s) enMano.push_back(NumCartas[s][1]);
        PartidaEnCurso = false;
    });
    EXPECT_EQ(Main(), FinArranque::Sigue);

    bool continua = false;
    for (const auto& m : entorno.mensajes.mostrados) {
        if (m.titulo != "Continuar la partida anterior") continue;
        continua = true;
        EXPECT_EQ(m.texto,
                  "Continua el desarrollo  de  la  partida que no finalizó en la sesión "
                  "anterior.");
        EXPECT_EQ(m.tema, 2197);
    }
    EXPECT_TRUE(continua);
    EXPECT_EQ(numMano, 5);
    // Stored 2, moved on past the switched-off seat 3.
    EXPECT_EQ(mano, 4);
    EXPECT_EQ(sale, (std::vector<std::string>{"Jugador2", "Pedro", "Lucía", "Jugador2"}));
    // Seat 3 is switched off in the saved match, so it holds no cards.
    EXPECT_EQ(enMano, (std::vector<int>{3, 3, 0, 3}));
    EXPECT_EQ(ManosGanadas[1], 2);
    EXPECT_EQ(ManosGanadas[4], 1);
    EXPECT_EQ(NombreJugador[1], "Lucía");
}

// No Brisca driver is registered here, so the saved match is reported as unavailable and is not
// continued.
TEST_F(PartidaGuardada, ASavedMatchOfAGameWithoutADriverIsNotContinued) {
    EXPECT_EQ(Main(), FinArranque::Sigue);
    EXPECT_EQ(entorno.mensajes.mostrados.back().titulo, "Juego no disponible");
    for (const auto& m : entorno.mensajes.mostrados)
        EXPECT_NE(m.titulo, "Continuar la partida anterior");
    EXPECT_FALSE(PartidaEnCurso);
}

}  // namespace
