// Pauses, the wait for a person, the Continue button, abandoning a match, and the harness's
// own autopilot and watchdog.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "core/codigos.h"
#include "harness/falsos.h"
#include "harness/piloto.h"
#include "platform/eventos.h"
#include "platform/superficie.h"
#include "platform/ventana.h"
#include "core/textos.h"
#include "table/persona/continuar.h"
#include "table/persona/sugerencia.h"
#include "table/marco/disposicion.h"
#include "table/marco/esperas.h"
#include "table/asientos/estado_senales.h"
#include "table/asientos/nombres.h"
#include "table/marco/ventana_mesa.h"
#include "model/estado_mesa.h"
#include "model/partida.h"

namespace {

using namespace vdr;

int64_t Dura(prueba::EntornoPruebas& entorno, int ms) {
    const int64_t antes = entorno.reloj.Milisegundos();
    Pausa(ms);
    return entorno.reloj.Milisegundos() - antes;
}

TEST(Pausa, FactorFollowsTheGameSpeed) {
    prueba::EntornoPruebas entorno;
    const std::pair<int, double> factores[] = {
        {0, 7.9998},  {10, 5.8322}, {20, 4.0962}, {25, 3.3749}, {40, 1.7279}, {50, 1},
        {60, 0.7155}, {75, 0.3536}, {80, 0.253},  {90, 0.0894}, {100, 0}};
    for (const auto& [velocidad, factor] : factores) {
        VelocidadJuego = static_cast<int16_t>(velocidad);
        EXPECT_EQ(FactorPausa(), Puntos::De(factor)) << velocidad;
    }
}

TEST(Pausa, LastsItsScaledTimeAndLetsNoInputThrough) {
    prueba::EntornoPruebas entorno;
    prueba::Piloto piloto(entorno);
    piloto.PulsaContinuar();
    // The pause ends at the first reading past its deadline.
    VelocidadJuego = 50;
    EXPECT_EQ(Dura(entorno, 1500), 1501);
    VelocidadJuego = 100;
    EXPECT_EQ(Dura(entorno, 1500), 1);
    EXPECT_EQ(Dura(entorno, 0), 1);
    VelocidadJuego = 0;
    EXPECT_EQ(Dura(entorno, 420), 3360);
    EXPECT_EQ(Dura(entorno, 60), 480);

    VelocidadJuego = 50;
    InicioPausa = entorno.reloj.Milisegundos();
    entorno.reloj.Avanza(200);
    EXPECT_EQ(Dura(entorno, 500), 301);
    EXPECT_EQ(InicioPausa, 0);
    // A frame that overran its pause ends at once.
    InicioPausa = entorno.reloj.Milisegundos();
    entorno.reloj.Avanza(700);
    EXPECT_EQ(Dura(entorno, 500), 0);

    EXPECT_EQ(piloto.Pendientes(), 1u);
    EXPECT_EQ(piloto.llamadas, 0);
    EXPECT_EQ(piloto.repintados, 7);
}

// The table window laid out with its toolbar and its Continue button, for the life of the
// object.
class MesaConBoton {
  public:
    MesaConBoton() {
        CalculaDisposicion(1024, 768);
        ColocaBotonera();
    }
    ~MesaConBoton() { DescargaMesa(); }
    MesaConBoton(const MesaConBoton&) = delete;
    MesaConBoton& operator=(const MesaConBoton&) = delete;

    static Control& Boton() { return *Mesa().Busca("Pic_BotContinuar"); }
    // Whether the button shows its pressed face: the face of the strip that more of its
    // pixels match, as the caption covers a part of either.
    static bool CaraPulsada() {
        CargaBmpVario();
        const Superficie& s = Boton().Lienzo();
        int pulsada = 0;
        int suelta = 0;
        for (int y = 0; y < kAltoCaraContinuar; ++y)
            for (int x = 0; x < kAnchoCaraContinuar; ++x) {
                const QRgb p = s.LeePixel(x, y) & 0xFFFFFF;
                const int yCara = kYCaraContinuar + y;
                pulsada += p == (Pic_BmpVario.pixel(kXCaraContinuarPulsada + x, yCara) & 0xFFFFFF);
                suelta += p == (Pic_BmpVario.pixel(x, yCara) & 0xFFFFFF);
            }
        return pulsada > suelta;
    }
};

// A match in progress with seat `j` in turn under the given control.
void Turno(int j, int control) {
    PartidaEnCurso = true;
    ManoEnCurso = true;
    JugadorActual = static_cast<int16_t>(j);
    ControlJuego[j] = static_cast<int16_t>(control);
    TurnoManual = control == 2;
    JugadaManual = true;
    OrdenacionManual = true;
    DecisionPorPareja = true;
}

TEST(EsperaContinuar, AnAutomaticSeatDoesNotWait) {
    prueba::EntornoPruebas entorno;
    prueba::Piloto piloto(entorno);
    MesaConBoton mesa;
    mesa.Boton().FijaVisible(true);
    JuegoActual = kBrisca;
    PausaEntreJugadas = false;
    Turno(2, 1);
    EsperaContinuar();
    EXPECT_EQ(piloto.llamadas, 0);
    EXPECT_FALSE(BotonContinuarVisible);
    EXPECT_FALSE(mesa.Boton().Visible());
    EXPECT_FALSE(JugadaManual);
    EXPECT_FALSE(OrdenacionManual);
    EXPECT_FALSE(DecisionPorPareja);
    EXPECT_FALSE(TurnoManual);
}

TEST(EsperaContinuar, AClickOnContinueReleasesTheDriver) {
    prueba::EntornoPruebas entorno;
    prueba::Piloto piloto(entorno);
    MesaConBoton mesa;
    // The face the button shows with the caption it was drawn with: as the click arrives,
    // and once the wait has hidden it (a hidden button keeps its last face).
    std::vector<std::pair<std::string, bool>> caras;
    const auto cara = [&] {
        caras.push_back({LineaContinuar[1] + "/" + LineaContinuar[2], mesa.CaraPulsada()});
    };
    piloto.destinos.continuar = [&](int boton, int shift, int x, int y) {
        EXPECT_TRUE(mesa.Boton().Visible());
        cara();
        Pic_BotContinuar_MouseDown(boton, shift, x, y);
    };
    JuegoActual = kTute;
    PausaEntreJugadas = false;
    NombreJugador[4] = "Ana  ";
    Turno(4, 2);
    piloto.PulsaContinuar();
    const int64_t antes = entorno.reloj.Milisegundos();
    EsperaContinuar();
    cara();
    EXPECT_FALSE(mesa.Boton().Visible());
    EXPECT_EQ(piloto.llamadas, 1);
    EXPECT_EQ(piloto.sonidos, std::vector<int>{kSonidoBoton});
    // The click's sound plays to its end, then the pressed face shows for 420 ms at the
    // nominal speed.
    EXPECT_EQ(entorno.reloj.Milisegundos() - antes, prueba::MsDeSonido(kSonidoBoton) + 421);
    const std::vector<std::pair<std::string, bool>> esperadas = {{"Ana/automático", false},
                                                                 {"Ana/automático", true}};
    EXPECT_EQ(caras, esperadas);
    EXPECT_FALSE(EsperandoJugador);
    EXPECT_FALSE(JugadaManual);
    EXPECT_FALSE(TurnoManual);
    EXPECT_FALSE(BotonContinuarVisible);
}

TEST(EsperaContinuar, AnyKeyButQuitKeysActsAsContinue) {
    prueba::EntornoPruebas entorno;
    prueba::Piloto piloto(entorno);
    MesaConBoton mesa;
    // The toolbar's "Comenzar una partida" starts a match of the game in force.
    int comenzadas = 0;
    RegistraDriver(kBrisca, [&] { ++comenzadas; });
    JuegoActual = kBrisca;
    Turno(4, 2);
    for (int tecla : {int{'q'}, int{'Q'}, 27, 3, int{' '}}) piloto.PulsaTecla(tecla);
    EsperaContinuar();
    EXPECT_EQ(piloto.llamadas, 5);
    EXPECT_FALSE(TurnoManual);
    EXPECT_EQ(comenzadas, 0);

    // With no match in progress a key also starts one.
    PreparaBaraja();
    PartidaEnCurso = false;
    Form_KeyPress('x');
    Form_KeyPress(27);
    EXPECT_EQ(comenzadas, 1);
}

TEST(EsperaContinuar, EndsWhenTheMatchStopsLeavingTheButton) {
    prueba::EntornoPruebas entorno;
    prueba::Piloto piloto(entorno);
    JuegoActual = kBrisca;
    Turno(4, 2);
    piloto.Ejecuta([] {});
    piloto.Ejecuta([] { PartidaEnCurso = false; });
    EsperaContinuar();
    EXPECT_EQ(piloto.llamadas, 2);
    EXPECT_TRUE(BotonContinuarVisible);
    EXPECT_TRUE(EsperandoJugador);
    EXPECT_TRUE(TurnoManual);
}

TEST(EsperaContinuar, PauseBetweenMovesWaitsForAComputerSeatToo) {
    prueba::EntornoPruebas entorno;
    prueba::Piloto piloto(entorno);
    piloto.autopiloto = true;
    JuegoActual = kBrisca;
    PausaEntreJugadas = true;
    NombreJugador[1] = "Luis";
    Turno(1, 1);
    EsperaContinuar();
    EXPECT_EQ(piloto.continuaciones, 1);
    EXPECT_EQ(LineaContinuar[1], "Juega");
    EXPECT_EQ(LineaContinuar[2], "Luis");
    EXPECT_FALSE(BotonContinuarVisible);
    EXPECT_FALSE(JugadaManual);
}

TEST(BotonContinuar, CaptionsNameWhatAClickDoes) {
    prueba::EntornoPruebas entorno;
    struct Caso {
        int16_t juego, fase;
        int control;
        bool mano;
        std::string linea1, linea2;
    };
    NombreJugador[3] = " Eva ";
    const std::vector<Caso> casos = {
        {kBrisca, 1, 1, false, "Continuar", ""},    {kBrisca, 1, 1, true, "Juega", "Eva"},
        {kTute, 1, 2, true, "Eva", "automático"},   {kPoker, 3, 1, true, "Apuesta", "Eva"},
        {kPoker, 4, 1, true, "Descarta", "Eva"},    {kPoker, 1, 1, true, "", ""},
        {kPoker, 1, 2, true, "Eva", "automático"},  {kSieteYMedia, 2, 1, true, "Apuesta", "Eva"},
        {kBlackJack, 4, 1, true, "Juega", "Eva"},   {kBlackJack, 3, 1, true, "", ""},
        {kMus, 1, 1, true, "Decide", "Eva"},        {kMus, 5, 1, true, "Envida", "Eva"},
        {kMus, 6, 2, true, "Mostrar", "cartas"},    {kChinchon, 1, 1, true, "Toma carta", "Eva"},
        {kChinchon, 4, 1, true, "Descarta", "Eva"}, {kChinchon, 3, 1, true, "Decide", "Eva"},
        {kCinquillo, 0, 1, true, "Juega", "Eva"},   {kPumba, 0, 1, true, "Juega", "Eva"},
    };
    JugadorActual = 3;
    for (const auto& c : casos) {
        JuegoActual = c.juego;
        FaseJuego = c.fase;
        ControlJuego[3] = static_cast<int16_t>(c.control);
        ManoEnCurso = c.mano;
        EXPECT_EQ(TextoBotonContinuar(), std::make_pair(c.linea1, c.linea2))
            << c.juego << " fase " << c.fase;
    }
    JuegoActual = kMus;
    FaseJuego = 6;
    LanceOrdago = 3;
    EXPECT_EQ(TextoBotonContinuar(),
              std::make_pair(std::string("Resolver"), std::string("órdago")));

    JuegoActual = kBlackJack;
    FaseJuego = 4;
    ControlJuego[3] = 1;
    NumSeries[3] = 2;
    SerieActual = 2;
    EXPECT_EQ(TextoBotonContinuar().second, "Eva (2)");
}

// The information window sends the person to "the green button", and names its caption where
// it lets the computer act for him: the button is drawn green, pressed or not, and topic 6
// names what a manual seat's button reads.
TEST(BotonContinuar, IsTheGreenButtonTheInformationWindowNames) {
    prueba::EntornoPruebas entorno;
    MesaConBoton mesa;
    LlenaTemasAyuda();
    // A topic's words, its lines joined and its blanks single.
    const auto palabras = [](int tema) {
        std::string junto;
        for (const std::string& linea : LineasTema(tema)) junto += linea + " ";
        std::string r;
        for (const char c : junto)
            if (c != ' ' || (!r.empty() && r.back() != ' ')) r += c;
        return r;
    };
    JuegoActual = kPoker;
    NombreJugador[4] = "Ana";
    Turno(4, 2);
    for (const bool pulsado : {false, true}) {
        MuestraBotonContinuar(pulsado);
        const Superficie& s = mesa.Boton().Lienzo();
        int verdes = 0;
        for (int y = 0; y < kAltoCaraContinuar; ++y)
            for (int x = 0; x < kAnchoCaraContinuar; ++x) {
                const QRgb p = s.LeePixel(x, y);
                verdes += qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40;
            }
        EXPECT_GT(verdes, kAltoCaraContinuar * kAnchoCaraContinuar * 2 / 3) << pulsado;
    }
    EXPECT_EQ(LineaContinuar[1], "Ana");
    for (const int tema : {6, 10, 20, 30, 53})
        EXPECT_NE(palabras(tema).find("botón verde"), std::string::npos) << palabras(tema);
    EXPECT_NE(palabras(6).find("nombre y '" + LineaContinuar[2] + "'"), std::string::npos)
        << palabras(6);
    OcultaBotonContinuar();
}

TEST(BotonContinuar, AClickWithNoWaitOnlyHidesTheOptionList) {
    prueba::EntornoPruebas entorno;
    prueba::Piloto piloto(entorno);
    MesaConBoton mesa;
    Control& lista = Mesa().Agrega("Pic_SelOpciones");
    Pic_BotContinuar_MouseDown(1, 0, 5, 5);
    EXPECT_FALSE(lista.Visible());
    EXPECT_TRUE(piloto.sonidos.empty());
    // Pumba's list of suits stays up: the driver waits for a suit.
    lista.FijaVisible(true);
    EligiendoPalo = true;
    Pic_BotContinuar_MouseDown(1, 0, 5, 5);
    EXPECT_TRUE(lista.Visible());

    // With "Pausa entre jugadas" the pressed button stays until the wait hides it.
    EsperandoJugador = true;
    JugadaManual = true;
    PausaEntreJugadas = true;
    Pic_BotContinuar_MouseDown(1, 0, 5, 5);
    EXPECT_FALSE(EsperandoJugador);
    EXPECT_FALSE(JugadaManual);
    EXPECT_TRUE(BotonContinuarVisible);
    EXPECT_TRUE(BotonContinuarPulsado);
    EXPECT_TRUE(mesa.Boton().Visible());
    EXPECT_TRUE(mesa.CaraPulsada());
}

// A new match asked for while a driver waits unwinds that driver first: however often the
// person restarts, every match runs at the same depth of the stack.
TEST(Abandono, RestartsDuringAMatchKeepTheStackDepth) {
    prueba::EntornoPruebas entorno;
    prueba::Piloto piloto(entorno);
    JuegoActual = kBrisca;
    std::vector<const void*> marcos;
    std::vector<int> profundidades;
    int trasAbandono = 0;
    const auto driver = [&] {
        PartidaEnCurso = true;
        const int marca = 0;
        marcos.push_back(&marca);
        profundidades.push_back(ProfundidadDrivers());
        Turno(4, 2);
        for (;;) {
            EsperaContinuar();
            if (!PartidaEnCurso) return;
            if (AbandonoPedido()) ++trasAbandono;
        }
    };
    // What the toolbar's "Comenzar una partida" does during a match.
    const auto nuevaPartida = [] {
        PartidaEnCurso = false;
        PideAbandono();
    };
    constexpr int kReinicios = 50;
    for (int i = 0; i < kReinicios; ++i) {
        piloto.PulsaContinuar();
        piloto.Ejecuta(nuevaPartida);
    }
    piloto.Ejecuta([] { PartidaEnCurso = false; });

    int partidas = 0;
    int abandonadas = 0;
    while (partidas <= kReinicios) {
        ++partidas;
        if (EjecutaDriver(driver)) break;
        ++abandonadas;
    }
    EXPECT_EQ(abandonadas, kReinicios);
    EXPECT_EQ(partidas, kReinicios + 1);
    EXPECT_EQ(trasAbandono, 0);
    EXPECT_EQ(ProfundidadDrivers(), 0);
    EXPECT_FALSE(AbandonoPedido());
    ASSERT_EQ(marcos.size(), static_cast<size_t>(kReinicios + 1));
    for (size_t i = 0; i < marcos.size(); ++i) {
        EXPECT_EQ(marcos[i], marcos[0]) << i;
        EXPECT_EQ(profundidades[i], 1) << i;
    }
}

TEST(Piloto, TheWatchdogFailsAStuckWaitAndSavesTheTable) {
    prueba::EntornoPruebas entorno;
    prueba::Piloto piloto(entorno);
    Superficie mesa(40, 30);
    const auto png = entorno.Carpeta() / "atasco.png";
    piloto.VigilaMesa(&mesa, png);
    piloto.maxSinProgreso = 100;
    JuegoActual = kBrisca;
    Turno(4, 2);
    bool atascado = false;
    EXPECT_NONFATAL_FAILURE(
        {
            try {
                EsperaContinuar();
            } catch (const prueba::Atasco&) {
                atascado = true;
            }
        },
        "no progress");
    EXPECT_TRUE(atascado);
    EXPECT_EQ(piloto.llamadas, 101);
    EXPECT_TRUE(std::filesystem::exists(png));

    // A driver that only pauses is caught by the virtual clock's budget. A bare file name
    // lands in the folder a person named for the pictures, not in the build folder.
    const auto escenas = entorno.Carpeta() / "escenas";
    std::filesystem::create_directories(escenas);
    const char* antes = std::getenv("VENDRILA_ESCENAS");
    const std::optional<std::string> escenasAntes =
        antes ? std::optional<std::string>(antes) : std::nullopt;
    ::setenv("VENDRILA_ESCENAS", escenas.c_str(), 1);
    piloto.VigilaMesa(&mesa, "atasco-suelto.png");
    piloto.maxTiempoVirtual = 60'000;
    atascado = false;
    EXPECT_NONFATAL_FAILURE(
        {
            try {
                for (;;) Pausa(1000);
            } catch (const prueba::Atasco&) {
                atascado = true;
            }
        },
        "virtual clock");
    if (escenasAntes) {
        ::setenv("VENDRILA_ESCENAS", escenasAntes->c_str(), 1);
    } else {
        ::unsetenv("VENDRILA_ESCENAS");
    }
    EXPECT_TRUE(atascado);
    EXPECT_TRUE(std::filesystem::exists(escenas / "atasco-suelto.png"));

    // Input for an entry point nobody wired is the test's fault, said plainly.
    piloto.maxTiempoVirtual = 24LL * 3600 * 1000;
    piloto.PulsaBotonAccion(81);
    EXPECT_NONFATAL_FAILURE(
        {
            try {
                DejaPasarEventos();
            } catch (const prueba::Atasco&) {
            }
        },
        "botonAccion");
}

TEST(Piloto, EntryPointsReceiveTheQueuedInputInOrder) {
    prueba::EntornoPruebas entorno;
    prueba::Piloto piloto(entorno);
    std::vector<std::string> recibido;
    const auto anota = [&](const char* que) {
        return [&recibido, que](int b, int, int x, int y) {
            recibido.push_back(std::string(que) + std::to_string(b) + "@" + std::to_string(x) +
                               "," + std::to_string(y));
        };
    };
    piloto.destinos.ratonMueve = anota("mueve");
    piloto.destinos.ratonPulsa = anota("pulsa");
    piloto.destinos.ratonSuelta = anota("suelta");
    piloto.destinos.botonAccion = [&](int i) { recibido.push_back("accion" + std::to_string(i)); };
    piloto.destinos.botonHerramientas = [&](int i) {
        recibido.push_back("herramienta" + std::to_string(i));
    };
    piloto.Clic(120, 340);
    piloto.PulsaBotonAccion(85);
    piloto.PulsaBotonHerramientas(1);
    while (piloto.Pendientes() > 0) DejaPasarEventos();
    const std::vector<std::string> esperado = {"mueve0@120,340", "pulsa1@120,340",
                                               "suelta1@120,340", "accion85", "herramienta1"};
    EXPECT_EQ(recibido, esperado);
    EXPECT_EQ(piloto.entregados, 5);

    // Message boxes beyond the script get the free answer.
    entorno.mensajes.respuestaLibre = true;
    entorno.mensajes.Responde(false);
    EXPECT_FALSE(Plataforma().mensajes->Muestra({}));
    EXPECT_TRUE(Plataforma().mensajes->Muestra({}));
}

}  // namespace
