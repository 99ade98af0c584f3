// The scoreboard and the history window as a person reaches them through Qt: toolbar button
// 6 opens the scoreboard over a match that waits for the person, the paper rises on the
// table's clock, the strip turns pages, and the history button opens the history window
// with its dog-ears and totals.

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "core/codigos.h"
#include "harness/juego_real.h"
#include "harness/mesa_real.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/historico.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "scoreboard/marcador.h"
#include "scoreboard/ventana_historico.h"
#include "table/persona/barra.h"
#include "table/marco/esperas.h"
#include "ui/cursores.h"

namespace {

using namespace vdr;

class MarcadorReal : public prueba::MesaReal {
protected:
    void SetUp() override {
        MesaReal::SetUp();
        CalculaDisposicion(800, 600);
        ColocaBotonera();
        InstalaVentanaBarra(VentanaBarra::Marcador, &marcador);
        JuegoActual = kBrisca;
        for (int s = 1; s <= 4; ++s) EstadoJugador[s] = 1;
        NombreJugador = {"", "Ana", "Luis", "Marta", "Pepe"};
        JugadorMano = 1;
        NumMano = 25;
        FaseJuego = 9;
        for (int h = 1; h <= 25; ++h) {
            ManoJugada(h).Sale = "Ana";
            ManoJugada(h).Anotacion[1] = Puntos(h);
            ManoJugada(h).Marcas[1][1] = 1;
        }
        ManosGanadas[1] = 25;
        MuestraLaMesa();
    }
    void TearDown() override {
        InstalaVentanaBarra(VentanaBarra::Marcador, nullptr);
        MesaReal::TearDown();
    }

    static QWidget* Widget(Ventana& v) { return WidgetDeVentana(v); }
    static QPoint Centro(Ventana& v, const char* control) { return CentroDe(*v.Busca(control)); }
    // The pointer arrives at p with no button down. QTest only moves the cursor for such a
    // move, which the offscreen platform does not report: the event is sent as the window
    // system would.
    static void Mueve(QWidget* w, QPoint p) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // A person's click on a control of a window: the pointer arrives, then the press.
    static void Clic(Ventana& v, QPoint p) {
        Mueve(Widget(v), p);
        QTest::mouseClick(Widget(v), Qt::LeftButton, {}, p);
    }
    static void Clic(Ventana& v, const char* control) { Clic(v, Centro(v, control)); }
    static QPoint BotonTira(Ventana& v, int boton) {
        const Control& tira = *v.Busca("Pic_BotAdeAtr");
        return QPoint(tira.X() + 12 + 29 * (boton - 1), tira.Y() + 12);
    }
    // Lets the table's clock run, and waits until the window's tick has seen it.
    void Transcurre(Marcador& m, int ms) {
        const int antes = m.TopePapel();
        entorno.reloj.Avanza(ms);
        // A wait that runs out means the tick never ran: every check after it would be moot.
        EXPECT_TRUE(QTest::qWaitFor([&] { return m.TopePapel() != antes || !m.Subiendo(); }, 3000))
            << "the scoreboard's tick did not see the clock move in 3 s";
    }
    // Whatever happens, the windows close: a failing test must not hang the suite.
    static void CierraTodoTras(int ms) {
        Luego(ms, [] {
            while (VentanaHistorico* h = VentanaHistorico::Abierta()) {
                h->Formulario().Cierra();
                if (VentanaHistorico::Abierta() == h) break;
            }
            if (Marcador* m = Marcador::Abierto()) m->Formulario().Cierra();
        });
    }

    VentanaMarcador marcador;
};

TEST_F(MarcadorReal, ToolbarOpensTheScoreboardOverAMatchThatWaits) {
    ManoEnCurso = true;
    PartidaEnCurso = true;
    JugadorActual = 4;
    ControlJuego[4] = 2;
    std::string visto;
    Luego(50, [&] {
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {},
                          CentroDe(*Mesa().Busca("Pic_Boton", kBotonMarcador)));
        visto += "cerrado;";
        // Once the scoreboard has closed, the table's Continue ends the wait.
        Luego(50, [&] {
            visto += "continuar;";
            QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {},
                              CentroDe(*Mesa().Busca("Pic_BotContinuar")));
        });
    });
    Luego(100, [&] {
        Marcador* m = Marcador::Abierto();
        ASSERT_NE(m, nullptr);
        visto += "abierto;";
        EXPECT_EQ(QApplication::activeModalWidget(), Widget(m->Formulario()));
        // The paper waits below the view until the clock runs.
        EXPECT_TRUE(m->Subiendo());
        EXPECT_EQ(m->TopePapel(), Marcador::kAltoPapel);
        // The table's Continue takes no click while the scoreboard is open.
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {},
                          CentroDe(*Mesa().Busca("Pic_BotContinuar")));
        if (EsperandoJugador) visto += "espera;";
        Transcurre(*m, 100);
        EXPECT_GT(m->TopePapel(), 0);
        EXPECT_LT(m->TopePapel(), Marcador::kAltoPapel);
        Transcurre(*m, 1000);
        EXPECT_EQ(m->TopePapel(), 0);
        EXPECT_FALSE(m->Subiendo());
        Clic(m->Formulario(), "Pic_BotSalir");
    });
    // Whatever happens, the wait ends: a failing test must not hang the suite.
    CierraTodoTras(8000);
    QTimer seguro;
    seguro.setSingleShot(true);
    QObject::connect(&seguro, &QTimer::timeout, [] { PartidaEnCurso = false; });
    seguro.start(8100);
    EsperaContinuar();
    EXPECT_EQ(visto, "abierto;espera;cerrado;continuar;");
    EXPECT_FALSE(EsperandoJugador);
    EXPECT_EQ(Marcador::Abierto(), nullptr);
}

TEST_F(MarcadorReal, PagesTurnAndTheRiseStopsAtAClickOrAtClosing) {
    Luego(50, [this] {
        Marcador* m = Marcador::Abierto();
        ASSERT_NE(m, nullptr);
        Ventana& v = m->Formulario();
        // A click on the paper lets it up at once.
        Clic(v, "Pic_Informe");
        EXPECT_EQ(m->TopePapel(), 0);
        // Back to the first page: it prints and rises from the bottom again.
        Clic(v, BotonTira(v, 1));
        EXPECT_EQ(m->PrimeraMano(), 1);
        EXPECT_TRUE(m->Subiendo());
        EXPECT_EQ(m->TopePapel(), Marcador::kAltoPapel);
        // Refused there: the previous page.
        Mueve(Widget(v), BotonTira(v, 2));
        EXPECT_EQ(v.Busca("Pic_BotAdeAtr")->Cursor, 12);
        Clic(v, BotonTira(v, 2));
        EXPECT_EQ(m->PrimeraMano(), 1);
        Clic(v, BotonTira(v, 3));
        EXPECT_EQ(m->PrimeraMano(), 11);
        Clic(v, BotonTira(v, 4));
        EXPECT_EQ(m->PrimeraMano(), 21);
        // Closed in the middle of a rise: the rise ends with the window.
        Transcurre(*m, 50);
        EXPECT_TRUE(m->Subiendo());
        Clic(v, "Pic_BotSalir");
    });
    CierraTodoTras(4000);
    QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {},
                      CentroDe(*Mesa().Busca("Pic_Boton", kBotonMarcador)));
    EXPECT_EQ(Marcador::Abierto(), nullptr);
    // Nothing of the closed window runs any more.
    entorno.reloj.Avanza(1000);
    QTest::qWait(50);
}

TEST_F(MarcadorReal, TheHistoryButtonOpensTheHistoryWindow) {
    std::string bytes;
    for (int k = 1; k <= 9; ++k) {
        std::string r = "2024010" + std::to_string(k) + "1200" + "Ana      ";
        r.resize(39, ' ');
        r += "    " + std::to_string(k);
        r.resize(96, ' ');
        r += "1";
        r.resize(182, ' ');
        bytes += r;
    }
    prueba::EscribeFichero(entorno.Carpeta() / NombreFicheroHistorico(kBrisca), bytes);
    int topeAlCerrar = -1;
    Luego(50, [&] {
        Marcador* m = Marcador::Abierto();
        ASSERT_NE(m, nullptr);
        Luego(50, [&, m] {
            VentanaHistorico* h = VentanaHistorico::Abierta();
            ASSERT_NE(h, nullptr);
            Ventana& v = h->Formulario();
            EXPECT_EQ(QApplication::activeModalWidget(), Widget(v));
            const Control& carpeta = *v.Busca("Pic_Carpeta");
            const QPoint derecha(carpeta.X() + carpeta.Ancho() - 5, carpeta.Y() + carpeta.Alto() - 5);
            Mueve(Widget(v), derecha);
            EXPECT_EQ(carpeta.Cursor, kCursorManoIndice);
            Clic(v, derecha);
            EXPECT_EQ(h->PrimeraFila(), 8);
            Clic(v, "Pic_BotHisTt");
            EXPECT_TRUE(h->VistaTotales());
            EXPECT_EQ(h->Totales().front().nombre1, "Ana");
            EXPECT_EQ(h->Totales().front().valor, 9);
            // The scoreboard below takes no click meanwhile.
            Clic(m->Formulario(), "Pic_BotSalir");
            EXPECT_NE(Marcador::Abierto(), nullptr);
            Clic(v, "Pic_BotSalir");
        });
        Clic(m->Formulario(), "Pic_BotHistorico");
        // Back on the scoreboard: the paper does not rise again.
        EXPECT_EQ(VentanaHistorico::Abierta(), nullptr);
        Transcurre(*m, 1000);
        topeAlCerrar = m->TopePapel();
        Clic(m->Formulario(), "Pic_BotSalir");
    });
    CierraTodoTras(5000);
    QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {},
                      CentroDe(*Mesa().Busca("Pic_Boton", kBotonMarcador)));
    EXPECT_EQ(topeAlCerrar, 0);
}

// A match of computer players at the shown table, the scoreboard reached from the toolbar.
class MarcadorEnPartida : public prueba::JuegoReal {
protected:
    void SetUp() override {
        MesaReal::SetUp();
        InstalaVentanaBarra(VentanaBarra::Marcador, &marcador);
    }
    void TearDown() override {
        InstalaVentanaBarra(VentanaBarra::Marcador, nullptr);
        MesaReal::TearDown();
    }

    VentanaMarcador marcador;
};

// The hand being dealt is counted already but has no record yet: the scoreboard lists only
// the hand before it, in a game of points as in a betting game.
TEST_F(MarcadorEnPartida, OpenedDuringTheDealOfTheSecondHandItListsOnlyTheFirst) {
    for (const int16_t juego : {kBrisca, kPoker}) {
        SCOPED_TRACE(juego);
        automatica::PreparaPartida(juego);
        PreparaCartasDe(juego);
        ColocaBotonera();
        MuestraLaMesaConBaraja();
        int mostradas = -1;
        bool pulsado = false;
        QTimer vigia;
        vigia.setInterval(1);
        QObject::connect(&vigia, &QTimer::timeout, [&] {
            if (pulsado || NumMano != 2 || !RepartoEnCurso) return;
            pulsado = true;
            Luego(20, [&] {
                Marcador* m = Marcador::Abierto();
                ASSERT_NE(m, nullptr);
                mostradas = m->ManosMostradas();
                Ventana& v = m->Formulario();
                QTest::mouseClick(WidgetDeVentana(v), Qt::LeftButton, {},
                                  CentroDe(*v.Busca("Pic_BotSalir")));
            });
            QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {},
                              CentroDe(*Mesa().Busca("Pic_Boton", kBotonMarcador)));
            PartidaEnCurso = false;
            EsperandoJugador = false;
        });
        vigia.start();
        prueba::PersonaEnMesa persona([] { return EsperandoJugador; }, [] {
            QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {},
                              CentroDe(*Mesa().Busca("Pic_BotContinuar")));
        });
        ParaLaPartidaTras(30000, "the second hand was never dealt");
        ElAzar().FijaSemilla(1);
        ComienzaPartida();
        persona.Para();
        vigia.stop();
        EXPECT_TRUE(pulsado);
        EXPECT_EQ(mostradas, 1);
        EXPECT_EQ(Marcador::Abierto(), nullptr);
    }
}

}  // namespace
