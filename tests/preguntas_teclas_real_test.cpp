// The Sí/No questions that can change what the person has, answered from the keyboard of
// the shown box as a person does: Escape, "n" and "N" answer No and leave the match in play,
// the game, the settings and the history as they were; Return still answers Sí.

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QTest>
#include <QTimer>

#include "core/codigos.h"
#include "harness/juego_real.h"
#include "model/baraja.h"
#include "model/configuracion.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_jugadas.h"
#include "model/estado_marcador.h"
#include "model/estado_mesa.h"
#include "model/estado_piedras.h"
#include "model/fin_partida.h"
#include "model/historico.h"
#include "model/mensajes.h"
#include "model/partida.h"
#include "model/partida_entre_manos.h"
#include "model/reparto.h"
#include "model/sesion.h"
#include "platform/qt/plataforma_qt.h"
#include "settings/normas_ventana.h"
#include "settings/personal.h"
#include "table/marco/esperas.h"
#include "table/marco/ventana_mesa.h"
#include "table/persona/anfitrion_caja.h"
#include "table/persona/barra.h"
#include "ui/caja_mensajes.h"

namespace {

using namespace vdr;

// What a question may not change when it is declined: the match and its hand, the settings
// and the game.
struct Foto {
    Foto() {
        // A press on a deck's rule during a match has the deck prepared again at the next
        // deal; with the rule put back, that deals the same deck as before.
        mesa.BarajaPorPreparar = false;
    }
    EstadoAplicacion aplicacion = estadoAplicacion;
    EstadoMesa mesa = estadoMesa;
    EstadoJugadas jugadas = estadoJugadas;
    EstadoApuestas apuestas = estadoApuestas;
    EstadoMarcador marcador = estadoMarcador;
    EstadoMusPartida piedras = estadoMusPartida;
    EstadoPartidaEntreManos entreManos = estadoPartidaEntreManos;
};

// The parts of the state that differ between two pictures of it.
std::string Diferencias(const Foto& a, const Foto& b) {
    std::string d;
    const auto parte = [&d](bool igual, const char* nombre) {
        if (!igual) d += std::string(d.empty() ? "" : ", ") + nombre;
    };
    parte(a.aplicacion == b.aplicacion, "application");
    parte(a.mesa == b.mesa, "table");
    parte(a.jugadas == b.jugadas, "plays");
    parte(a.apuestas == b.apuestas, "stakes");
    parte(a.marcador == b.marcador, "scoreboard");
    parte(a.piedras == b.piedras, "stones");
    parte(a.entreManos == b.entreManos, "between hands");
    return d;
}

// A key as the person strikes it on the box.
struct Tecla {
    const char* nombre;
    std::function<void(QWidget*)> pulsa;
};
const Tecla kEscape{"Escape", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }};
const Tecla kN{"n", [](QWidget* w) { QTest::keyClick(w, 'n'); }};
const Tecla kNMayuscula{"N", [](QWidget* w) { QTest::keyClick(w, 'N'); }};
const Tecla kIntro{"Return", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }};

class PreguntasReal;

// One question: the game, what the person does during a hand to be asked it (nothing: the
// question comes at the match's end), and what a Sí leaves.
struct Pregunta {
    const char* nombre;
    int16_t juego;
    const char* titulo;
    std::function<void()> prepara;
    std::function<void(PreguntasReal&)> pregunta;
    std::function<void(PreguntasReal&)> trasElSi;
};
void PrintTo(const Pregunta& p, std::ostream* os) { *os << p.nombre; }

class PreguntasReal : public prueba::JuegoReal, public ::testing::WithParamInterface<Pregunta> {
  protected:
    void SetUp() override {
        JuegoReal::SetUp();
        Plataforma().mensajes = &caja;
        InstalaAnfitrionCaja(&AnfitrionMesa());
        InstalaVentanaBarra(VentanaBarra::Personal, &personal);
        InstalaVentanaBarra(VentanaBarra::Normas, &normas);
        // The program's end only says it was asked for; the match stops as the end stops it.
        AlTerminarPrograma = [this] {
            ++terminado;
            PartidaEnCurso = false;
        };
        for (int juego = kPoker; juego <= kPumba; ++juego)
            RegistraDriver(static_cast<int16_t>(juego), [this] { Partida(); });
        VelocidadJuego = 100;
        for (int s = 1; s <= 4; ++s) EstadoJugador[s] = 1;
        NumJugadores = 4;
        TurnoSalida = 2;  // the first player is named, not drawn
        ControlJuego[4] = 2;
        CartasJugador[4] = 2;
        if (GetParam().prepara) GetParam().prepara();
        PreparaCartasDe(GetParam().juego);
        ColocaBotonera();
        MuestraLaMesaConBaraja();
    }
    void TearDown() override {
        while (CajaMensaje* abierta = CajaMensaje::Abierta()) abierta->Formulario().Cierra();
        for (int juego = kPoker; juego <= kPumba; ++juego)
            RegistraDriver(static_cast<int16_t>(juego), nullptr);
        InstalaVentanaBarra(VentanaBarra::Personal, nullptr);
        InstalaVentanaBarra(VentanaBarra::Normas, nullptr);
        AlTerminarPrograma = nullptr;
        InstalaAnfitrionCaja(nullptr);
        Plataforma().mensajes = &entorno.mensajes;
        JuegoReal::TearDown();
    }

  public:
    // The second hand of a match, dealt, waits for the person; the question comes during it,
    // or at the match's end once the person has played the hand on.
    void Partida() {
        if (++partidas > 1) return;  // the new match a Sí began: it only has to begin
        NumMano = 1;
        AnotaPartidaEntreManos();
        NumMano = 2;
        ManoEnCurso = true;
        for (int s = 1; s <= 4; ++s) JugadorEnJuego[s] = EstadoJugador[s] == 1;
        ReparteCartas();
        JugadorActual = 4;
        TurnoManual = true;
        Cuando([] { return EsperandoJugador; },
               [this] {
                   antes = std::make_unique<Foto>();
                   if (GetParam().pregunta) GetParam().pregunta(*this);
                   despues = std::make_unique<Foto>();
                   // The person goes on with the hand, if there is one to go on with.
                   if (PartidaEnCurso && WidgetMesa()->isVisible())
                       QTest::keyClick(WidgetMesa(), Qt::Key_Space);
               });
        EsperaContinuar();
        siguio = true;
        if (GetParam().pregunta) return;
        GanadorPartida = 4;
        ManosGanadas = {0, 0, 1, 0, 3};
        FinalizaPartida();
    }

    // Plays a match in which the question is answered with `tecla`; every other box is
    // closed with Return.
    void JuegaContestando(const Tecla& tecla) {
        partidas = 0;
        siguio = false;
        antes.reset();
        despues.reset();
        titulos.clear();
        QTimer teclas;
        QObject::connect(&teclas, &QTimer::timeout, [&] {
            CajaMensaje* abierta = CajaMensaje::Abierta();
            if (!abierta) return;
            Ventana& caja = abierta->Formulario();
            titulos.push_back(caja.Titulo());
            QWidget* w = WidgetDeVentana(caja);
            if (caja.Titulo() == GetParam().titulo)
                tecla.pulsa(w);
            else
                kIntro.pulsa(w);
            if (titulos.size() > 6) caja.Cierra();  // a flood of boxes fails, and ends
        });
        teclas.start(10);
        // Whatever happens, the match stops: a failing test must not hang the suite.
        QTimer vigia;
        vigia.setSingleShot(true);
        QObject::connect(&vigia, &QTimer::timeout, [] {
            ADD_FAILURE() << "the match did not end";
            PartidaEnCurso = false;
            EsperandoJugador = false;
        });
        vigia.start(20000);
        PideComienzaPartida();
        teclas.stop();
    }

    // The toolbar's button `boton`, pressed with the mouse; `dentro` runs once the window
    // it opens is up.
    void PulsaBarra(int boton, std::function<void()> dentro = nullptr) {
        if (dentro) Luego(30, std::move(dentro));
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {},
                          CentroDe(*Mesa().Busca("Pic_Boton", boton)));
    }
    // A click on a control of an open window, at `x`, `y` of the control.
    static void ClicEn(Ventana& v, const char* nombre, int indice, int x, int y) {
        const Control& c = *v.Busca(nombre, indice);
        QTest::mouseClick(WidgetDeVentana(v), Qt::LeftButton, {}, QPoint(c.X() + x, c.Y() + y));
    }
    // In the rules window: clicks on its controls, then its exit.
    void EnNormas(std::function<void(Ventana&)> clics) {
        PulsaBarra(kBotonNormas, [clics = std::move(clics)] {
            Normas* n = Normas::Abierta();
            ASSERT_NE(n, nullptr);
            clics(n->Formulario());
            if (Normas* sigue = Normas::Abierta())
                ClicEn(sigue->Formulario(), "Pic_BotSalir", 0, 24, 24);
        });
    }
    // In the players window: clicks on its selectors (at their button), then its exit.
    void EnPersonal(std::vector<int> selectores) {
        PulsaBarra(kBotonPersonalizar, [selectores = std::move(selectores)] {
            FormularioPersonal* p = FormularioPersonal::Abierto();
            ASSERT_NE(p, nullptr);
            Ventana& v = p->Formulario();
            for (const int s : selectores) ClicEn(v, "Pic_Selector", s, 12, 22);
            const Control& salir = *v.Busca("Pic_BotSalir");
            ClicEn(v, "Pic_BotSalir", 0, salir.Ancho() / 2, salir.Alto() / 2);
        });
    }

    CajaMensajesPrograma caja;
    VentanaPersonal personal;
    VentanaNormasBarra normas;
    int partidas = 0;
    int terminado = 0;
    bool siguio = false;
    std::unique_ptr<Foto> antes;
    std::unique_ptr<Foto> despues;
    std::vector<std::string> titulos;
};

TEST_P(PreguntasReal, EscapeAndNAnswerNoAndReturnAnswersSi) {
    const Pregunta& fila = GetParam();
    for (const Tecla& tecla : {kEscape, kN, kNMayuscula}) {
        SCOPED_TRACE(tecla.nombre);
        JuegaContestando(tecla);
        EXPECT_EQ(std::count(titulos.begin(), titulos.end(), fila.titulo), 1)
            << "the question was asked once";
        EXPECT_FALSE(ResultadoMsg);
        // The same match and hand went on, as they were.
        EXPECT_TRUE(siguio);
        EXPECT_EQ(partidas, 1);
        if (fila.pregunta) {
            ASSERT_TRUE(antes && despues);
            EXPECT_EQ(Diferencias(*antes, *despues), "");
        }
        EXPECT_EQ(JuegoActual, fila.juego);
        EXPECT_EQ(terminado, 0);
        EXPECT_TRUE(LeeHistorico().empty());
    }
    SCOPED_TRACE("Return");
    JuegaContestando(kIntro);
    EXPECT_EQ(std::count(titulos.begin(), titulos.end(), fila.titulo), 1);
    EXPECT_TRUE(ResultadoMsg);
    fila.trasElSi(*this);
}

// A Sí that lets the match in play go for a new one.
void UnaPartidaNueva(PreguntasReal& p) {
    EXPECT_FALSE(p.siguio);
    EXPECT_EQ(p.partidas, 2);
}

const Pregunta kPreguntas[] = {
    // With no opening stake, Póker deals to every seat with chips.
    {"Abandonar", kPoker, "Abandonar la partida en curso", [] { ApuestaSalida = 0; },
     [](PreguntasReal& p) { p.PulsaBarra(kBotonComenzar); }, UnaPartidaNueva},
    {"TipoDeBaraja", kChinchon, "Tipo de baraja", [] { TipoBaraja = 1; },
     [](PreguntasReal& p) {
         p.EnNormas([](Ventana& v) { PreguntasReal::ClicEn(v, "Pic_Selector", 19, 18, 24); });
     },
     [](PreguntasReal& p) {
         UnaPartidaNueva(p);
         EXPECT_EQ(TipoBaraja, 2);
     }},
    {"TipoDeMus", kMus, "Tipo de mus", [] { TipoMus = 2; },
     [](PreguntasReal& p) {
         p.EnNormas([](Ventana& v) { PreguntasReal::ClicEn(v, "Pic_Selector", 29, 18, 24); });
     },
     [](PreguntasReal& p) {
         UnaPartidaNueva(p);
         EXPECT_EQ(TipoMus, 1);
     }},
    {"JugadoresActivados", kBrisca, "Jugadores Activados", nullptr,
     [](PreguntasReal& p) { p.EnPersonal({12}); },  // seat 2 off
     [](PreguntasReal& p) {
         UnaPartidaNueva(p);
         EXPECT_EQ(EstadoJugador[2], 2);
         EXPECT_EQ(NumJugadores, 3);
     }},
    // Hidden cards for seat 4, which the person plays: Sí makes it automatic.
    {"OcultasConManual", kBrisca, "Selecciones incompatibles", nullptr,
     [](PreguntasReal& p) { p.EnPersonal({24}); },
     [](PreguntasReal& p) {
         EXPECT_TRUE(p.siguio);
         EXPECT_EQ(CartasJugador[4], 1);
         EXPECT_EQ(ControlJuego[4], 1);
     }},
    // Seat 1, automatic with hidden cards, made manual: Sí shows its cards.
    {"ManualConOcultas", kBrisca, "Selecciones incompatibles",
     [] {
         CartasJugador[1] = 1;
         ControlJuego[1] = 1;
     },
     [](PreguntasReal& p) { p.EnPersonal({25}); },
     [](PreguntasReal& p) {
         EXPECT_TRUE(p.siguio);
         EXPECT_EQ(CartasJugador[1], 2);
         EXPECT_EQ(ControlJuego[1], 2);
     }},
    // Tute, as it has been played before, has a file of its own.
    {"JuegoActivado", kBrisca, "Lista 'Juego Activado'",
     [] {
         JuegoActual = kTute;
         GuardaConfiguracionJuego();
     },
     [](PreguntasReal& p) {
         p.EnNormas([](Ventana& v) { PreguntasReal::ClicEn(v, "Pic_Buleano", kTute, 10, 10); });
     },
     [](PreguntasReal& p) {
         EXPECT_FALSE(p.siguio);
         EXPECT_EQ(JuegoActual, kTute);
     }},
    {"Posponer", kBrisca, "Posponer la partida en curso", nullptr,
     [](PreguntasReal& p) { p.PulsaBarra(kBotonSalir); },
     [](PreguntasReal& p) { EXPECT_EQ(p.terminado, 1); }},
    {"Historico", kBrisca, "Histórico de partidas jugadas", nullptr, nullptr,
     [](PreguntasReal&) { EXPECT_EQ(LeeHistorico().size(), 1u); }},
};

INSTANTIATE_TEST_SUITE_P(Preguntas, PreguntasReal, ::testing::ValuesIn(kPreguntas),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
