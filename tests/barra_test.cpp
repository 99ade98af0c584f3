// The toolbar: which buttons are refused in each state of a match, what a press starts,
// and the exit that saves the unfinished match.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "model/baraja.h"
#include "model/configuracion.h"
#include "core/codigos.h"
#include "table/marco/disposicion.h"
#include "model/estado_aplicacion.h"
#include "model/partida.h"
#include "model/estado_apuestas.h"
#include "model/fichas.h"
#include "model/estado_piedras.h"
#include "model/partida_entre_manos.h"
#include "model/registro_juegos.h"
#include "harness/falsos.h"
#include "harness/piloto.h"
#include "juegos_prueba.h"
#include "platform/eventos.h"
#include "platform/ventana.h"
#include "table/persona/barra.h"
#include "model/estado_mesa.h"
#include "model/estado_mano.h"
#include "table/asientos/estado_senales.h"
#include "table/persona/raton.h"
#include "table/marco/ventana_mesa.h"
#include "ui/cursores.h"
#include "model/mensajes.h"

namespace {

using namespace vdr;
namespace fs = std::filesystem;

// Each test starts from a 1024×768 table with the toolbar placed and shown, and toolbar presses
// and mouse moves from the pilot go to the same handlers the person's input reaches. The four
// toolbar windows only record their names in abiertas, and every game from kPoker to kPumba gets a
// driver that only records its id in partidas. Program exit only increments terminado.
class Barra : public ::testing::Test {
  protected:
    // The layout is computed before the buttons are placed and the table is shown, so Boton() can
    // find each button by its position on the table.
    void SetUp() override {
        CalculaDisposicion(1024, 768);
        ColocaBotonera();
        MuestraMesa();
        piloto.destinos.botonHerramientas = PulsaBotonBarra;
        piloto.destinos.ratonMueve = [](int b, int s, int x, int y) {
            Mesa().MueveRaton(b, s, x, y);
        };
        // Exit is counted, not performed, so a test can press Salir and still check terminado, the
        // files and the table afterwards.
        AlTerminarPrograma = [this] { ++terminado; };
        personal.muestra = [this] { abiertas.push_back("Personal"); };
        normas.muestra = [this] { abiertas.push_back("Normas"); };
        estadisticas.muestra = [this] { abiertas.push_back("estadis"); };
        marcador.muestra = [this] { abiertas.push_back("Marcador"); };
        InstalaVentanas();
        // The tutor runs the game's decision: here it only says it was asked.
        static std::vector<std::string>* pedidos;
        pedidos = &abiertas;
        // Tute, Brisca and Cinquillo get copies whose decision only logs "tutor"; the tests check
        // that a tutor press reaches it.
        for (const int juego : {kTute, kBrisca, kCinquillo}) {
            RegistroJuego r = prueba::CopiaDe(juego);
            r.DecideJugada = [] { pedidos->push_back("tutor"); };
            SustituyeJuego(r);
        }
        // A started match shows up as one entry in partidas holding the game id, for example
        // {kBrisca} after one Comenzar press with no match.
        for (int juego = kPoker; juego <= kPumba; ++juego) {
            RegistraDriver(static_cast<int16_t>(juego),
                           [this, juego] { partidas.push_back(juego); });
        }
        // A match of Brisca whose first player is chosen by the person: no draw.
        JuegoActual = kBrisca;
        TurnoSalida = 2;
        PreparaBaraja();
    }
    // TearDown clears what SetUp installed: the drivers and windows are set back to nullptr, the
    // exit hook is cleared and the table is unloaded.
    void TearDown() override {
        for (int juego = kPoker; juego <= kPumba; ++juego) {
            RegistraDriver(static_cast<int16_t>(juego), nullptr);
        }
        QuitaVentanas();
        AlTerminarPrograma = nullptr;
        DescargaMesa();
    }

    // A window of the toolbar that does what the test says when it is shown.
    struct VentanaPrueba final : VentanaDeBarra {
        // While it is empty, Muestra does nothing; tests replace it to act out what a window
        // changes, such as the deck or the game.
        std::function<void()> muestra;
        void Muestra() override {
            if (muestra) muestra();
        }
    };
    void InstalaVentanas() {
        InstalaVentanaBarra(VentanaBarra::Personal, &personal);
        InstalaVentanaBarra(VentanaBarra::Normas, &normas);
        InstalaVentanaBarra(VentanaBarra::Estadisticas, &estadisticas);
        InstalaVentanaBarra(VentanaBarra::Marcador, &marcador);
    }
    // With no window installed, buttons 2, 3, 5 and 6 are refused (see
    // WindowsNotBuiltYetAreRefused).
    static void QuitaVentanas() {
        for (const auto v : {VentanaBarra::Personal, VentanaBarra::Normas,
                             VentanaBarra::Estadisticas, VentanaBarra::Marcador})
            InstalaVentanaBarra(v, nullptr);
    }

    // Buttons are numbered from 1, as the loop up to kBotonesBarra uses them; the result of Busca
    // is dereferenced, so i must name an existing button.
    Control& Boton(int i) { return *Mesa().Busca("Pic_Boton", i); }
    // The pointer passes over the button, as the person's mouse would.
    int CursorSobre(int i) {
        Control& b = Boton(i);
        // The point 10 pixels in from the corner lies inside the button, and letting events pass
        // lets the move handler set the button's cursor before it is read.
        piloto.MueveRaton(b.X() + 10, b.Y() + 10);
        DejaPasarEventos();
        return b.Cursor;
    }
    void Pulsa(int i) {
        piloto.PulsaBotonHerramientas(i);
        DejaPasarEventos();
    }
    // An accepted press plays one kSonidoBoton, so this count is the number of accepted presses;
    // tutor presses and refused presses add nothing.
    int Clics() {
        return static_cast<int>(
            std::count(piloto.sonidos.begin(), piloto.sonidos.end(), kSonidoBoton));
    }
    // A Póker hand in play: the person began it with 180 and has 30 of it on the bet.
    // A hand of Póker that began with 180 chips at seat 4, which has staked 30 of them.
    static void ManoDePokerConApuesta() {
        JuegoActual = kPoker;
        PreparaBaraja();
        PartidaEnCurso = true;
        RehaceFichas(4, 180);
        // The between-hands snapshot is taken while seat 4 holds 180, before the hand starts; the
        // live state then drops to 150 with 30 staked. An exit that saves must read back 180 and
        // no stake.
        AnotaPartidaEntreManos();
        ManoEnCurso = true;
        RehaceFichas(4, 150);
        Apuestas[4][1][2] = 30;
    }
    bool Escrito(const std::string& nombre) { return fs::exists(fs::path(DirDatos) / nombre); }

    prueba::EntornoPruebas entorno;
    prueba::Piloto piloto{entorno};
    std::vector<std::string> abiertas;
    std::vector<int> partidas;
    int terminado = 0;
    VentanaPrueba personal;
    VentanaPrueba normas;
    VentanaPrueba estadisticas;
    VentanaPrueba marcador;
    prueba::JuegosSustituidos sustitutos;
};

TEST_F(Barra, EachStateRefusesItsButtons) {
    // rehusados holds the 1-based button numbers refused in that state; an empty set means every
    // button is accepted.
    struct Caso {
        const char* estado;
        std::function<void()> prepara;
        std::set<int> rehusados;
    };
    // A factory, so each between-hands case names its own game while sharing the same flags.
    const auto entreManos = [](int16_t juego) {
        return [juego] {
            JuegoActual = juego;
            PartidaEnCurso = true;
            ManoEnCurso = false;
        };
    };
    const auto enMano = [] {
        JuegoActual = kBrisca;
        PartidaEnCurso = true;
        ManoEnCurso = true;
        JugadorActual = 4;
    };
    const std::vector<Caso> casos = {
        {"no match, Póker", [] { JuegoActual = kPoker; }, {4, 5}},
        {"no match, Brisca", [] {}, {4}},
        {"between hands, Póker", entreManos(kPoker), {1, 3, 4, 5, 8}},
        {"between hands, Tute", entreManos(kTute), {1, 3, 4, 8}},
        {"between hands, Cinquillo dealt automatically",
         entreManos(kCinquillo),
         {1, 2, 3, 4, 5, 8}},
        {"between hands, Cinquillo dealt by hand",
         [&] {
             entreManos(kCinquillo)();
             // With a manual deal, button 2 becomes accepted: the set is {1,3,4,5,8}, against
             // {1,2,3,4,5,8} when Cinquillo deals automatically.
             SistemaReparto = 2;
         },
         {1, 3, 4, 5, 8}},
        {"the person waits in a hand",
         [&] {
             enMano();
             EsperandoJugador = true;
         },
         {}},
        {"a computer who hides his cards plays",
         [&] {
             enMano();
             JugadorActual = 2;
         },
         {4, 5}},
        {"the person's hand without a wait", enMano, {4}},
        {"a game without a statistics page",
         [&] {
             enMano();
             EsperandoJugador = true;
             JuegoActual = kPoker;
             // A copy of Póker's record with no statistics page; RestauraJuegos at the end of the
             // loop puts the registered record back.
             RegistroJuego sinPagina = Juego(kPoker);
             sinPagina.Estadisticas = PaginaEstadisticas::Ninguna;
             SustituyeJuego(sinPagina);
         },
         {5}},
        {"the leader is being chosen",
         [&] {
             enMano();
             EligiendoMano = true;
         },
         {2, 3, 4, 6}},
        {"cards are being dealt",
         [&] {
             enMano();
             RepartoEnCurso = true;
         },
         {2, 4}},
        {"a manual deal",
         [&] {
             enMano();
             RepartoManualEnCurso = true;
         },
         {4, 6}},
    };
    // The three state structs are saved before each case and restored after it, so no case's flags
    // leak into the next one.
    for (const Caso& c : casos) {
        const EstadoAplicacion aplicacion = estadoAplicacion;
        const EstadoMesa mesa = estadoMesa;
        const EstadoMano mano = estadoMano;
        c.prepara();
        for (int i = 1; i <= kBotonesBarra; ++i) {
            const bool rehusado = c.rehusados.count(i) > 0;
            // The refusal test and the cursor must agree. In "no match, Brisca" only button 4
            // shows kCursorProhibido and the other buttons show the index hand.
            EXPECT_EQ(BotonBarraRehusado(i), rehusado) << c.estado << ", button " << i;
            EXPECT_EQ(CursorSobre(i), rehusado ? kCursorProhibido : kCursorManoIndice)
                << c.estado << ", button " << i;
        }
        estadoAplicacion = aplicacion;
        estadoMesa = mesa;
        estadoMano = mano;
        RestauraJuegos();
    }
}

TEST_F(Barra, WindowsNotBuiltYetAreRefused) {
    // The windows are removed and Brisca's decision is cleared, so the person waits in a hand with
    // neither windows nor a tutor to run.
    QuitaVentanas();
    RestauraJuegos();
    RegistroJuego brisca = prueba::CopiaDe(kBrisca);
    brisca.DecideJugada = nullptr;
    SustituyeJuego(brisca);
    PartidaEnCurso = true;
    ManoEnCurso = true;
    EsperandoJugador = true;
    JugadorActual = 4;
    for (int i : {2, 3, 5, 6}) EXPECT_EQ(CursorSobre(i), kCursorProhibido) << i;
    // The tutor follows its own rule; with nobody to advise, the press does nothing.
    EXPECT_EQ(CursorSobre(4), kCursorManoIndice);
    Pulsa(4);
    // Button 4 is accepted, yet pressing it plays no sound.
    EXPECT_EQ(Clics(), 0);
}

TEST_F(Barra, ARefusedPressOnlyClosesTheListAndTheOrdering) {
    PartidaEnCurso = true;
    OrdenacionManual = true;
    // The pointer was the hand when the mouse last moved; the hand has ended since.
    ManoEnCurso = true;
    // The cursor is computed while the hand runs, so it shows the hand; the hand then ends without
    // a mouse move, leaving a stale cursor.
    EXPECT_EQ(CursorSobre(kBotonComenzar), kCursorManoIndice);
    ManoEnCurso = false;
    Pulsa(kBotonComenzar);
    Pulsa(kBotonSalir);
    // The refused presses still end the manual ordering, but they make no sound, show no message,
    // start no match and do not exit, and the stale cursor turns to kCursorProhibido.
    EXPECT_FALSE(OrdenacionManual);
    EXPECT_EQ(Clics(), 0);
    EXPECT_TRUE(entorno.mensajes.mostrados.empty());
    EXPECT_TRUE(partidas.empty());
    EXPECT_EQ(terminado, 0);
    EXPECT_EQ(Boton(kBotonComenzar).Cursor, kCursorProhibido);
}

TEST_F(Barra, ANewMatchNeedsAConfirmationOnlyDuringAMatch) {
    // With no match in course the press starts Brisca at once: no question is asked, one click
    // plays and the table's cursor is back to the default.
    Pulsa(kBotonComenzar);
    EXPECT_EQ(partidas, std::vector<int>{kBrisca});
    EXPECT_TRUE(entorno.mensajes.mostrados.empty());
    EXPECT_EQ(Clics(), 1);
    EXPECT_EQ(Mesa().Cursor, kCursorPorDefecto);

    // A second match runs; the person presses the button during its wait and declines,
    // then presses again and accepts: the match that ran is left and a new one starts.
    partidas.clear();
    int corridas = 0;
    // On its first run, the driver queues No then Yes and makes two nested presses. The first
    // press is declined; the second is accepted and leaves the running match, and the loop waits
    // until PartidaEnCurso drops. The accepted press then runs the driver a second time.
    RegistraDriver(kBrisca, [&] {
        ++corridas;
        ManoEnCurso = true;
        if (corridas == 1) {
            entorno.mensajes.Responde(false);
            entorno.mensajes.Responde(true);
            piloto.PulsaBotonHerramientas(kBotonComenzar);
            piloto.PulsaBotonHerramientas(kBotonComenzar);
            while (PartidaEnCurso) DejaPasarEventos();
        }
    });
    // No match in course, so this outer press starts without a question.
    PartidaEnCurso = false;
    Pulsa(kBotonComenzar);
    EXPECT_EQ(corridas, 2);
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 2u);
    const auto& m = entorno.mensajes.mostrados[0];
    EXPECT_EQ(m.titulo, "Abandonar la partida en curso");
    EXPECT_EQ(m.texto,
              "¿Desea abandonar la partida  que  está jugando para comenzar una nueva partida?");
    EXPECT_EQ(m.lineas, 2);
    EXPECT_EQ(m.botones, 2);
    EXPECT_EQ(m.tema, 2105);
    // No driver is still nested once both matches have returned.
    EXPECT_EQ(ProfundidadDrivers(), 0);
}

TEST_F(Barra, ADoubleClickIsOnePress) {
    Control& b = Boton(kBotonComenzar);
    Mesa().Pulsa(kBotonIzquierdo, 0, b.X() + 5, b.Y() + 5);
    Mesa().Suelta(kBotonIzquierdo, 0, b.X() + 5, b.Y() + 5);
    // The second press carries kDobleClic; it starts no second match and plays no second click.
    Mesa().Pulsa(kBotonIzquierdo, kDobleClic, b.X() + 5, b.Y() + 5);
    Mesa().Suelta(kBotonIzquierdo, 0, b.X() + 5, b.Y() + 5);
    EXPECT_EQ(partidas, std::vector<int>{kBrisca});
    EXPECT_EQ(Clics(), 1);
}

TEST_F(Barra, AKeyWithNoMatchStartsOne) {
    // A key other than the space starts nothing; the space starts the current game, Brisca.
    Mesa().Tecla('q');
    EXPECT_TRUE(partidas.empty());
    Mesa().Tecla(' ');
    EXPECT_EQ(partidas, std::vector<int>{kBrisca});
}

TEST_F(Barra, ExitWithNoMatchSavesBothFilesWithoutAQuestion) {
    // With no match there is nothing to postpone, so the exit writes the settings file and the
    // game's file, ends once and hides the table.
    Pulsa(kBotonSalir);
    EXPECT_TRUE(entorno.mensajes.mostrados.empty());
    EXPECT_TRUE(Escrito("VDR32.INI"));
    EXPECT_TRUE(Escrito(NombreFicheroJuego(kBrisca)));
    EXPECT_EQ(terminado, 1);
    EXPECT_FALSE(Mesa().Visible());
}

TEST_F(Barra, ExitDuringAPokerHandPutsTheChipsBackAsTheHandBegan) {
    ManoDePokerConApuesta();

    // The first answer, No, keeps the program open: nothing is written and the chips stay as they
    // are in play (150).
    entorno.mensajes.Responde(false);
    Pulsa(kBotonSalir);
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
    EXPECT_EQ(entorno.mensajes.mostrados[0].titulo, "Posponer la partida en curso");
    EXPECT_EQ(entorno.mensajes.mostrados[0].texto,
              "¿Desea abandonar el programa para continuar en otro momento la partida que está "
              "jugando?");
    EXPECT_EQ(entorno.mensajes.mostrados[0].tema, 2197);
    EXPECT_EQ(terminado, 0);
    EXPECT_FALSE(Escrito("VDR32.INI"));
    EXPECT_EQ(SumaFichas(4), 150);

    entorno.mensajes.Responde(true);
    Pulsa(kBotonSalir);
    EXPECT_EQ(terminado, 1);
    EXPECT_TRUE(Escrito("VDR32.INI"));
    ASSERT_TRUE(Escrito(NombreFicheroJuego(kPoker)));
    // The game's file just written is read back, so the checks below see the saved match, not the
    // live one.
    LeeConfiguracionJuego();
    EXPECT_TRUE(PartidaEnCurso);
    EXPECT_EQ(SumaFichas(4), 180);
    EXPECT_EQ(Apuestas[4][1][2], 0);
}

// A save that fails, through the real file system: the box names the file and the reason
// and asks; No keeps the program open with the hand as it stood, Sí leaves all the same.
TEST_F(Barra, AnExitWhoseSaveFailsAsksAndNoKeepsTheMatchAsItWas) {
    ManoDePokerConApuesta();
    // A leader other than the default, to check that it survives the failed exit unchanged.
    JugadorMano = 3;
    // A folder where the game's file should be: it cannot be replaced, root or not.
    fs::create_directory(fs::path(DirDatos) / NombreFicheroJuego(kPoker));

    entorno.mensajes.Responde(true);   // leave and continue later
    entorno.mensajes.Responde(false);  // the save failed: stay
    Pulsa(kBotonSalir);
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 2u);
    const auto& caja = entorno.mensajes.mostrados[1];
    EXPECT_EQ(caja.titulo, "Error al guardar los datos");
    EXPECT_EQ(caja.texto, "No se ha podido guardar el fichero VDR5132.INI en la carpeta de datos " +
                              DirDatos +
                              ": en su lugar hay una carpeta con ese nombre. Si sale ahora, se "
                              "perderán la partida sin terminar y los cambios de la "
                              "configuración. ¿Desea salir del programa de todos modos?");
    EXPECT_EQ(caja.botones, 2);
    // The line count is the one LineasDeMensaje derives from the text itself.
    EXPECT_EQ(caja.lineas, LineasDeMensaje(caja.texto));
    EXPECT_EQ(terminado, 0);
    EXPECT_TRUE(Mesa().Visible());
    // The hand goes on from where it stood, not from its start.
    EXPECT_TRUE(PartidaEnCurso);
    EXPECT_TRUE(ManoEnCurso);
    EXPECT_EQ(SumaFichas(4), 150);
    EXPECT_EQ(Apuestas[4][1][2], 30);
    EXPECT_EQ(JugadorMano, 3);
    EXPECT_TRUE(fs::is_directory(fs::path(DirDatos) / NombreFicheroJuego(kPoker)));

    entorno.mensajes.Responde(true);
    entorno.mensajes.Responde(true);
    // Yes to both questions leaves despite the failure: the four boxes are two per exit, and the
    // settings file is written even though the game's file could not be.
    Pulsa(kBotonSalir);
    EXPECT_EQ(entorno.mensajes.mostrados.size(), 4u);
    EXPECT_EQ(terminado, 1);
    EXPECT_TRUE(Escrito("VDR32.INI"));
}

TEST_F(Barra, AnExitIntoAReadOnlyFolderNamesBothFiles) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder all the same";
    const fs::path carpeta(DirDatos);
    // Read and search only, with no write for the owner.
    fs::permissions(carpeta, fs::perms::owner_read | fs::perms::owner_exec);
    entorno.mensajes.Responde(false);
    Pulsa(kBotonSalir);
    // Permissions are restored before any assertion, so a failing ASSERT cannot leave the data
    // folder unwritable for later tests.
    fs::permissions(carpeta, fs::perms::owner_all);
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
    EXPECT_EQ(entorno.mensajes.mostrados[0].texto,
              "No se han podido guardar los ficheros VDR32.INI y VDR5432.INI en la carpeta de "
              "datos " + DirDatos + ": no hay permiso para escribir en la carpeta. Si sale "
              "ahora, se perderán los cambios de la configuración. ¿Desea salir del programa de "
              "todos modos?");
    EXPECT_EQ(terminado, 0);
    // Neither file was written.
    EXPECT_TRUE(fs::is_empty(carpeta));
}

TEST_F(Barra, ExitDuringMusLancesPutsTheStonesBack) {
    JuegoActual = kMus;
    PreparaBaraja();
    PartidaEnCurso = true;
    entorno.mensajes.respuestaLibre = true;
    const int16_t inicio[5] = {20, 3, 2, 0, 0};
    const int16_t ahora[5] = {14, 6, 5, 0, 0};
    // Presses exit, reads the saved file back and returns the stones it holds.
    const auto sale = [&] {
        Pulsa(kBotonSalir);
        LeeConfiguracionJuego();
        EXPECT_TRUE(PartidaEnCurso);
        return std::vector<int16_t>(std::begin(Piedras), std::end(Piedras));
    };
    std::copy(std::begin(inicio), std::end(inicio), std::begin(Piedras));
    AnotaPartidaEntreManos();  // the hand begins
    ManoEnCurso = true;
    std::copy(std::begin(ahora), std::end(ahora), std::begin(Piedras));
    // Saved mid-hand, the stones are the snapshot taken when the hand began, 20, 3, 2, not the
    // current 14, 6, 5.
    EXPECT_EQ(sale(), std::vector<int16_t>(std::begin(inicio), std::end(inicio)));

    std::copy(std::begin(ahora), std::end(ahora), std::begin(Piedras));
    AnotaPartidaEntreManos();  // the hand is over: its stones stand
    // Once the snapshot is retaken after the hand, the current stones are the ones saved; the two
    // exits make terminado 2.
    EXPECT_EQ(sale(), std::vector<int16_t>(std::begin(ahora), std::end(ahora)));
    EXPECT_EQ(terminado, 2);
}

TEST_F(Barra, ExitWhileTheLeaderIsChosenOnlySaysSo) {
    PartidaEnCurso = true;
    ManoEnCurso = true;
    EligiendoMano = true;
    // While the leader is being chosen, the exit refuses with a single-button notice that has help
    // topic 0, and nothing is saved.
    Pulsa(kBotonSalir);
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
    const auto& m = entorno.mensajes.mostrados[0];
    EXPECT_EQ(m.titulo, "Salir del programa");
    EXPECT_EQ(m.texto,
              "Elija el jugador que va a salir esta mano antes de poder abandonar el programa.");
    EXPECT_EQ(m.botones, 1);
    EXPECT_EQ(m.tema, 0);
    EXPECT_EQ(terminado, 0);
    EXPECT_FALSE(Escrito("VDR32.INI"));
}

TEST_F(Barra, ThePressesOpenTheirWindows) {
    JuegoActual = kTute;
    Pulsa(kBotonEstadisticas);  // no hand played yet: the click and nothing more
    Pulsa(kBotonMarcador);
    Pulsa(kBotonAyuda);
    // With a hand played, statistics open. The total of 4 clicks comes from both statistics
    // presses plus Marcador and Ayuda.
    NumMano = 1;
    Pulsa(kBotonEstadisticas);
    EXPECT_EQ(abiertas, (std::vector<std::string>{"Marcador", "estadis"}));
    EXPECT_EQ(entorno.ayuda.temas, std::vector<int>{0});
    EXPECT_EQ(Clics(), 4);

    // The tutor plays no click.
    abiertas.clear();
    PartidaEnCurso = true;
    ManoEnCurso = true;
    EsperandoJugador = true;
    JugadorActual = 4;
    // The tutor press reaches the game's decision and logs "tutor", but it adds no click to the 4.
    Pulsa(kBotonTutor);
    EXPECT_EQ(abiertas, std::vector<std::string>{"tutor"});
    EXPECT_EQ(Clics(), 4);
}

TEST_F(Barra, ThePlayersWindowStartsANewMatchWhenItSaysSo) {
    bool personalizando = false;
    // The window records whether it was shown with Personalizando and MsgPantallaCompleta both
    // set, and asks for a new match.
    personal.muestra = [&] {
        personalizando = Personalizando && MsgPantallaCompleta;
        NuevaPartidaPorJugadores = true;
    };
    Pulsa(kBotonPersonalizar);
    EXPECT_TRUE(personalizando);
    // After the window returns both flags are cleared, and the request starts a Brisca match.
    EXPECT_FALSE(Personalizando);
    EXPECT_FALSE(MsgPantallaCompleta);
    EXPECT_EQ(partidas, std::vector<int>{kBrisca});
}

TEST_F(Barra, TheRulesWindowRestartsOnANewDeckAndHandsOverOnANewGame) {
    normas.muestra = [] {};
    Pulsa(kBotonNormas);
    EXPECT_TRUE(partidas.empty()) << "nothing changed";

    JuegoActual = kChinchon;
    // Toggles TipoBaraja between 1 and 2, so the deck always changes and the current game,
    // Chinchón, restarts.
    normas.muestra = [] { TipoBaraja = TipoBaraja == 1 ? 2 : 1; };
    Pulsa(kBotonNormas);
    EXPECT_EQ(partidas, std::vector<int>{kChinchon});

    // A switch to Mus: the new game is prepared; with no saved match nothing starts.
    partidas.clear();
    PartidaEnCurso = false;
    // A switch of game with no match saved: Mus becomes current and its file is created, but no
    // match starts and no abandon question is shown.
    normas.muestra = [] { JuegoActual = kMus; };
    Pulsa(kBotonNormas);
    EXPECT_EQ(JuegoActual, kMus);
    EXPECT_TRUE(Escrito(NombreFicheroJuego(kMus))) << "its missing file is made at once";
    EXPECT_TRUE(partidas.empty());
    for (const auto& m : entorno.mensajes.mostrados) {
        EXPECT_NE(m.titulo, "Abandonar la partida en curso");
    }
}

}  // namespace
