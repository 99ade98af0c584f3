// The end of the program asked for while the table changes hands: right after the rules
// window's switch to another game is accepted, while the new game offers its unfinished
// match, and around the players window letting the match go for a new one. The real files
// in the test's folder, the real windows pressed through Qt, the real boxes answered with
// Enter: whatever the moment, each game's file holds only its own game, the main file names
// a game whose own file describes it, and what the person kept is there at the next start.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QTest>
#include <QTimer>

#include "app/salida_senal.h"
#include "core/codigos.h"
#include "core/textos.h"
#include "harness/mesa_real.h"
#include "model/configuracion.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/estado_piedras.h"
#include "model/inicio_mano.h"
#include "model/partida.h"
#include "model/registro_juegos.h"
#include "model/sesion.h"
#include "model/partida_entre_manos.h"
#include "platform/eventos.h"
#include "platform/qt/plataforma_qt.h"
#include "platform/servicios.h"
#include "platform/terminacion.h"
#include "settings/normas_ventana.h"
#include "settings/personal.h"
#include "table/persona/anfitrion_caja.h"
#include "table/persona/barra.h"
#include "ui/caja_mensajes.h"

namespace {

using namespace vdr;

constexpr const char* kContinuar = "Continuar la partida anterior";
constexpr const char* kCambioDeJuego = "Lista 'Juego Activado'";
constexpr const char* kJugadoresActivados = "Jugadores Activados";
// The selector of seat 2's state in the players window.
constexpr int kEstadoAsiento2 = 12;

class CambioDeJuegoInterrumpido : public prueba::MesaReal {
  protected:
    void SetUp() override {
        MesaReal::SetUp();
        CalculaDisposicion(800, 600);
        ColocaBotonera();
        InstalaVentanaBarra(VentanaBarra::Normas, &normas);
        InstalaVentanaBarra(VentanaBarra::Personal, &personal);
        Plataforma().mensajes = &cajas;
        InstalaAnfitrionCaja(&AnfitrionMesa());
        for (const int juego : {kBrisca, kMus})
            RegistraDriver(static_cast<int16_t>(juego), [this, juego] { Juega(juego); });

        // Mus left a match of its own; Brisca's is the one at the table.
        GuardaPartida(kMus, "Mus", 2);
        musAntes = Fichero(kMus);
        GuardaPartida(kBrisca, "Bri", 1);
        briscaAntes = Fichero(kBrisca);
        ASSERT_TRUE(GuardaConfiguracionGeneral());
        MuestraLaMesa();

        QObject::connect(&contestador, &QTimer::timeout, [this] { ContestaCaja(); });
        contestador.start(20);
        // At every pass of events, the end is asked once the case's moment has come.
        QObject::connect(&vigia, &QTimer::timeout, [this] {
            if (terminaCuando && terminaCuando()) PideTerminacion();
        });
        vigia.start(0);
        // A failing case must not wait for ever: the end closes whatever is open.
        guardia.setSingleShot(true);
        QObject::connect(&guardia, &QTimer::timeout, [] {
            PideTerminacion();
            CierraVentanasModales();
        });
    }
    void TearDown() override {
        contestador.stop();
        vigia.stop();
        guardia.stop();
        while (CajaMensaje* abierta = CajaMensaje::Abierta()) abierta->Formulario().Cierra();
        if (Normas* abierta = Normas::Abierta()) abierta->Formulario().Cierra();
        while (FormularioPersonal* abierto = FormularioPersonal::Abierto())
            abierto->Formulario().Cierra();
        InstalaAnfitrionCaja(nullptr);
        Plataforma().mensajes = &entorno.mensajes;
        InstalaVentanaBarra(VentanaBarra::Normas, nullptr);
        InstalaVentanaBarra(VentanaBarra::Personal, nullptr);
        for (const int juego : {kBrisca, kMus})
            RegistraDriver(static_cast<int16_t>(juego), nullptr);
        OlvidaTerminacion();
        MesaReal::TearDown();
    }

    // A match of `juego` in its third hand, as the program writes it: two hands completed,
    // every seat named after the game.
    static void GuardaPartida(int16_t juego, const std::string& nombre, int16_t modo) {
        JuegoActual = juego;
        for (int s = 1; s <= 4; ++s) {
            EstadoJugador[s] = 1;
            NombreJugador[s] = nombre + std::to_string(s);
        }
        NumJugadores = 4;
        ModoJuego = modo;
        PartidaEnCurso = true;
        JugadorMano = 2;
        ManosGanadas = {0, 1, 1, 0, 0};
        for (int p = 0; p <= 4; ++p) Piedras[p] = static_cast<int16_t>(juego == kMus ? 5 - p : 0);
        for (int h = 1; h <= 2; ++h) {
            ManosJugadas[h] = TipoManoJugada{};
            ManosJugadas[h].Sale = NombreJugador[h];
            ManosJugadas[h].Marcas[h][1] = 1;
        }
        NumMano = 2;
        AnotaPartidaEntreManos();
        NumMano = 3;
        ManoEnCurso = true;
        ASSERT_TRUE(GuardaConfiguracionJuego());
    }

    std::string Fichero(int juego) const {
        return prueba::LeeFichero(entorno.Carpeta() / NombreFicheroJuego(juego));
    }
    static int JuegoDelFicheroPrincipal() {
        LeeConfiguracionGeneral();
        return JuegoActual;
    }

    // Both games' drivers: the hand is dealt, and the match waits for the person, who does
    // what the case says; the match ends only when it is stopped.
    void Juega(int juego) {
        partidas.push_back(juego);
        IniciaMano();
        JugadorActual = 4;
        EsperandoJugador = true;
        if (enLaEspera) Luego(30, std::exchange(enLaEspera, nullptr));
        struct AlDejarLaEspera {
            std::function<void()>& accion;
            ~AlDejarLaEspera() {
                if (accion) std::exchange(accion, nullptr)();
            }
        } alDejar{alDejarLaEspera};
        while (PartidaEnCurso) EsperaEventos();
    }

    // Every box is answered with Enter, as a person does; the end is asked for during the
    // box or right after the answer when the case says so.
    void ContestaCaja() {
        CajaMensaje* abierta = CajaMensaje::Abierta();
        if (!abierta || !abierta->Formulario().Visible()) return;
        const std::string titulo = abierta->Formulario().Titulo();
        titulos.push_back(titulo);
        if (titulo == terminaDurante) PideTerminacion();
        QTest::keyClick(WidgetDeVentana(abierta->Formulario()), Qt::Key_Return);
        if (titulo == terminaTras) PideTerminacion();
    }

    // Presses a toolbar button and, once its window is up, does `dentro` in it.
    void PulsaBarra(int boton, std::function<void()> dentro) {
        Luego(30, std::move(dentro));
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {},
                          CentroDe(*Mesa().Busca("Pic_Boton", boton)));
    }
    static void ClicEn(Ventana& ventana, const Control& c, int x, int y) {
        QTest::mouseClick(WidgetDeVentana(ventana), Qt::LeftButton, {},
                          QPoint(c.X() + x, c.Y() + y));
    }
    // In the rules window, the game's switch in "Juego Activado".
    void EligeJuego(int juego) {
        PulsaBarra(kBotonNormas, [juego] {
            Ventana& v = Normas::Abierta()->Formulario();
            ClicEn(v, *v.Busca("Pic_Buleano", juego), 10, 10);
        });
    }
    // In the players window, seat 2 switched off, then the exit button when `sale`.
    void ApagaAsiento2(bool sale) {
        PulsaBarra(kBotonPersonalizar, [sale] {
            Ventana& v = FormularioPersonal::Abierto()->Formulario();
            ClicEn(v, *v.Busca("Pic_Selector", kEstadoAsiento2), 12, 22);
            const Control& salir = *v.Busca("Pic_BotSalir");
            if (sale) ClicEn(v, salir, salir.Ancho() / 2, salir.Alto() / 2);
        });
    }

    // The program starts on the main file's game, continues its match, and in its first
    // wait the person does `guion`; then the program ends as on a signal, once the match
    // has unwound.
    void ArrancaYHaz(std::function<void()> guion) {
        LeeConfiguracionGeneral();
        enLaEspera = std::move(guion);
        guardia.start(20000);
        SesionPreparaJuego();
        guardia.stop();
        ASSERT_TRUE(TerminacionPedida()) << "the case never asked for the end";
        EXPECT_EQ(ProfundidadDrivers(), 0);
        GuardaAlTerminarPorSenal();
    }

    VentanaNormasBarra normas;
    VentanaPersonal personal;
    CajaMensajesPrograma cajas;
    QTimer contestador;
    QTimer vigia;
    std::function<bool()> terminaCuando;
    std::string terminaDurante;
    std::string terminaTras;
    QTimer guardia;
    std::function<void()> enLaEspera;
    // What the end of the wait does, when the match unwinds.
    std::function<void()> alDejarLaEspera;
    std::vector<int> partidas;
    std::vector<std::string> titulos;
    std::string musAntes;
    std::string briscaAntes;
};

TEST_F(CambioDeJuegoInterrumpido, TheEndRightAfterASwitchKeepsBothGamesFiles) {
    terminaTras = kCambioDeJuego;
    ArrancaYHaz([this] { EligeJuego(kMus); });
    EXPECT_EQ(partidas, std::vector<int>{kBrisca}) << "Mus was prepared after the end";

    // Brisca's file holds its match as the switch saved it; Mus's is as it was.
    EXPECT_EQ(Fichero(kBrisca), briscaAntes);
    EXPECT_EQ(Fichero(kMus), musAntes);
    EXPECT_EQ(JuegoDelFicheroPrincipal(), kMus);

    // The next start prepares Mus from its own file and continues its match.
    OlvidaTerminacion();
    titulos.clear();
    partidas.clear();
    enLaEspera = [] { PartidaEnCurso = false; };
    LeeConfiguracionGeneral();
    SesionPreparaJuego();
    EXPECT_EQ(titulos, std::vector<std::string>{kContinuar});
    EXPECT_EQ(partidas, std::vector<int>{kMus});
    EXPECT_EQ(NombreJugador[1], "Mus1");
    EXPECT_EQ(ModoJuego, 2);
    EXPECT_EQ(NumMano, 3);
}

TEST_F(CambioDeJuegoInterrumpido, NoOtherMomentGivesAFileAnotherGamesRecord) {
    struct Caso {
        const char* momento;
        int juegoEnMesa;
        std::function<void()> guion;
        int juegoPrincipal;
        // The game whose match the person let go for a new one (0: none), and what the
        // person changed for it, as its file now holds it.
        int sinPartida;
        std::function<bool()> cambio;
    };
    // The end comes while a window is open, and closes it as a signal does.
    const auto terminaEn = [this](int ms) {
        Luego(ms, [] {
            PideTerminacion();
            CierraVentanasModales();
        });
    };
    const auto asiento2Apagado = [] { return EstadoJugador[2] == 2; };
    const Caso casos[] = {
        {"during the new game's box that continues its match", kBrisca,
         [this] {
             terminaDurante = kContinuar;
             EligeJuego(kMus);
         },
         kMus, 0, nullptr},
        {"right after the players window let the match go for a new one", kBrisca,
         [this] {
             terminaTras = kJugadoresActivados;
             ApagaAsiento2(true);
         },
         kBrisca, kBrisca, asiento2Apagado},
        {"while the new match that the players window asked for draws its first player", kBrisca,
         [this] {
             terminaCuando = [] { return PartidaEnCurso && NumMano == 0; };
             ApagaAsiento2(true);
         },
         kBrisca, kBrisca, asiento2Apagado},
        {"once the new match is asked, while the old one unwinds", kBrisca,
         [this] {
             TurnoSalida = 2;  // the person names the first player: the match needs no draw
             alDejarLaEspera = [] { PideTerminacion(); };
             ApagaAsiento2(true);
         },
         kBrisca, kBrisca, asiento2Apagado},
        {"right after the person agreed to abandon the match for a new one", kBrisca,
         [this] {
             terminaTras = "Abandonar la partida en curso";
             QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {},
                               CentroDe(*Mesa().Busca("Pic_Boton", kBotonComenzar)));
         },
         kBrisca, kBrisca, [] { return EstadoJugador[2] == 1; }},
        {"right after the person agreed to a new match with another type of Mus", kMus,
         [this] {
             terminaTras = "Tipo de mus";
             PulsaBarra(kBotonNormas, [] {
                 Ventana& v = Normas::Abierta()->Formulario();
                 ClicEn(v, *v.Busca("Pic_Selector", kNormaTipoMus), 18, 24);
                 const Control& salir = *v.Busca("Pic_BotSalir");
                 ClicEn(v, salir, salir.Ancho() / 2, salir.Alto() / 2);
             });
         },
         kMus, kMus, [] { return TipoMus == 1; }},
        {"while the players window is open with a seat switched off", kBrisca,
         [this, terminaEn] {
             terminaEn(90);
             ApagaAsiento2(false);
         },
         kBrisca, 0, nullptr},
        {"while the rules window is open with the type of Mus changed", kMus,
         [this, terminaEn] {
             terminaEn(90);
             PulsaBarra(kBotonNormas, [] {
                 Ventana& v = Normas::Abierta()->Formulario();
                 ClicEn(v, *v.Busca("Pic_Selector", kNormaTipoMus), 18, 24);
             });
         },
         kMus, 0, nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.momento);
        prueba::EscribeFichero(entorno.Carpeta() / NombreFicheroJuego(kBrisca), briscaAntes);
        prueba::EscribeFichero(entorno.Carpeta() / NombreFicheroJuego(kMus), musAntes);
        JuegoActual = static_cast<int16_t>(caso.juegoEnMesa);
        ASSERT_TRUE(GuardaConfiguracionGeneral());
        terminaDurante.clear();
        terminaTras.clear();
        terminaCuando = nullptr;
        alDejarLaEspera = nullptr;

        ArrancaYHaz(caso.guion);

        EXPECT_EQ(JuegoDelFicheroPrincipal(), caso.juegoPrincipal);
        for (const int juego : {kBrisca, kMus}) {
            const std::string& antes = juego == kBrisca ? briscaAntes : musAntes;
            if (juego != caso.sinPartida) {
                EXPECT_EQ(Fichero(juego), antes) << NombreJuego[juego];
                continue;
            }
            // The game's own file, with what the person changed and no match: the old one
            // was let go, the new one never began.
            JuegoActual = static_cast<int16_t>(juego);
            LeeConfiguracionJuego();
            EXPECT_EQ(NombreJugador[1], juego == kBrisca ? "Bri1" : "Mus1");
            EXPECT_TRUE(caso.cambio());
            EXPECT_FALSE(PartidaEnCurso);
        }
        OlvidaTerminacion();
        CierraVentanasModales();
    }
}

}  // namespace
