// The players window as a person reaches it through Qt: opened from the toolbar's second
// button, every kind of control answers real mouse and key events on the shown window, the
// exit button closes it and a change of the active seats starts a new match; opened while a
// match waits for the person, the wait goes on, or the match gives way to the new one.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "core/codigos.h"
#include "harness/mesa_real.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/partida.h"
#include "model/sesion.h"
#include "platform/qt/plataforma_qt.h"
#include "settings/personal.h"
#include "table/persona/barra.h"
#include "table/marco/disposicion.h"
#include "ui/cursores.h"
#include "table/marco/esperas.h"
#include "table/marco/ventana_mesa.h"

namespace {

using namespace vdr;

class PersonalReal : public prueba::MesaReal {
protected:
    void SetUp() override {
        MesaReal::SetUp();
        CalculaDisposicion(800, 600);
        ColocaBotonera();
        JuegoActual = kBrisca;
        TurnoSalida = 2;  // the person names the first player: no draw
        NumJugadores = 4;
        VozFemenina = 1;
        VozMasculina = 2;
        InstalaVentanaBarra(VentanaBarra::Personal, &personal);
        RegistraDriver(kBrisca, [this] {
            ++partidas;
            if (driver) driver();
        });
        PreparaBaraja();
        MuestraLaMesa();
    }
    void TearDown() override {
        while (FormularioPersonal* abierto = FormularioPersonal::Abierto())
            abierto->Formulario().Cierra();
        RegistraDriver(kBrisca, nullptr);
        InstalaVentanaBarra(VentanaBarra::Personal, nullptr);
        MesaReal::TearDown();
    }

    static FormularioPersonal* Abierto() { return FormularioPersonal::Abierto(); }
    static QWidget* Widget() { return WidgetDeVentana(Abierto()->Formulario()); }
    static Control& C(const char* nombre, int indice = 0) {
        return *Abierto()->Formulario().Busca(nombre, indice);
    }
    static QPoint En(const Control& c, int x, int y) { return QPoint(c.X() + x, c.Y() + y); }
    static void Clic(const Control& c, int x, int y) {
        QTest::mouseClick(Widget(), Qt::LeftButton, {}, En(c, x, y));
    }
    static void ClicCentro(const Control& c) { Clic(c, c.Ancho() / 2, c.Alto() / 2); }
    // A move of the mouse as Qt delivers it, with the buttons held.
    static void Mueve(QPoint donde, Qt::MouseButtons botones) {
        QWidget* w = Widget();
        QMouseEvent e(QEvent::MouseMove, QPointF(donde), QPointF(w->mapToGlobal(donde)),
                      Qt::NoButton, botones, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // A potentiometer's knob, at `valor`, taken and moved `dx` pixels: the mouse comes from
    // the scale onto the knob, which shows the open hand, and takes it.
    static void Arrastra(const Control& pot, int valor, int dx) {
        Mueve(En(pot, 2, 2), Qt::NoButton);
        Mueve(En(pot, valor + 12, 25), Qt::NoButton);
        EXPECT_EQ(pot.Cursor, kCursorManoAbierta);
        QTest::mousePress(Widget(), Qt::LeftButton, {}, En(pot, valor + 12, 25));
        EXPECT_EQ(pot.Cursor, kCursorManoCerrada);
        Mueve(En(pot, valor + 12 + dx, 25), Qt::LeftButton);
        QTest::mouseRelease(Widget(), Qt::LeftButton, {}, En(pot, valor + 12 + dx, 25));
        EXPECT_EQ(pot.Cursor, kCursorPorDefecto);
    }

    // Presses toolbar button 2, runs `dentro` once the window is up, and returns when the
    // toolbar's press has finished.
    void AbreYHaz(std::function<void()> dentro) {
        Luego(50, [dentro = std::move(dentro)] {
            if (!Abierto()) {
                ADD_FAILURE() << "the window did not open";
                return;
            }
            dentro();
        });
        // A failing test must not leave the window waiting for ever.
        Luego(10000, [] {
            if (FormularioPersonal* abierto = Abierto()) abierto->Formulario().Cierra();
        });
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {},
                          CentroDe(*Mesa().Busca("Pic_Boton", kBotonPersonalizar)));
    }

    VentanaPersonal personal;
    int partidas = 0;
    std::function<void()> driver;
};

TEST_F(PersonalReal, FromTheToolbarEveryControlAnswersTheMouseAndTheKeys) {
    Sonido = true;
    VocesJugadores = true;
    DisenoReverso = 1;
    const int16_t caracter = CaracterJugador[3];
    const int16_t nivel = NivelJuego[4];
    const bool pausa = PausaEntreJugadas;
    const int16_t sexo = SexoVoz[4];
    const int16_t tono = TonoVoz[4];
    bool modal = false;
    AbreYHaz([&] {
        Ventana& v = Abierto()->Formulario();
        modal = QApplication::activeModalWidget() == Widget();
        EXPECT_EQ(v.Ancho(), kAnchoPersonal);
        EXPECT_EQ(v.X(), (AnchoPantalla - kAnchoPersonal) / 2);

        Clic(C("Pic_Selector", 11), 12, 22);  // seat 1 off
        Clic(C("Pic_Selector", 33), 100, 5);  // the caption: nothing
        Clic(C("Pic_Selector", 33), 20, 24);
        Arrastra(C("Pic_Potenciometro", 64), nivel, -30);

        Control& nombre = C("Txt_Nombre", 4);
        Clic(nombre, nombre.Ancho() - 3, 9);
        for (int k = 0; k < 9; ++k) QTest::keyClick(Widget(), Qt::Key_Backspace);
        QTest::keyClicks(Widget(), "  pEPE lu\"");

        ClicCentro(C("Pic_Buleano", 45));
        ClicCentro(C("Pic_Pulsador", 94));
        EXPECT_TRUE(Abierto()->PanelVozVisible());
        Clic(C("Pic_Selector", 10), 12, 22);
        Arrastra(C("Pic_Potenciometro", 66), tono, 20);
        EXPECT_TRUE(Abierto()->PanelVozVisible()) << "its own controls leave it open";
        ClicCentro(C("Pic_Pulsador", 90));
        ClicCentro(C("Lab_Cerrar"));
        EXPECT_FALSE(Abierto()->PanelVozVisible());
        ClicCentro(C("Pic_Pulsador", 89));
        Clic(C("Pic_Selector", 8), 12, 22);
        ClicCentro(C("Pic_BotAyuda"));
        ClicCentro(C("Pic_BotSalir"));
    });
    EXPECT_TRUE(modal);
    EXPECT_EQ(Abierto(), nullptr);
    EXPECT_EQ(EstadoJugador[1], 2);
    EXPECT_EQ(CaracterJugador[3], caracter % 3 + 1);
    EXPECT_EQ(NivelJuego[4], nivel - 30);
    EXPECT_EQ(NombreJugador[4], "Pepe Lu");
    EXPECT_NE(PausaEntreJugadas, pausa);
    ASSERT_EQ(entorno.voz.peticiones.size(), 1u);
    EXPECT_EQ(entorno.voz.peticiones[0].texto, "Esta es una prueba de la voz dePepe Lu");
    EXPECT_EQ(SexoVoz[4], sexo == 1 ? 2 : 1);
    EXPECT_EQ(entorno.voz.peticiones[0].motor, SexoVoz[4] == 1 ? VozFemenina : VozMasculina);
    EXPECT_EQ(TonoVoz[4], tono + 20);
    EXPECT_EQ(entorno.voz.peticiones[0].tono, tono + 20);
    EXPECT_EQ(DisenoReverso, 2);
    EXPECT_EQ(SentidoJuego, 2);
    EXPECT_EQ(entorno.ayuda.temas, std::vector<int>{kTemaPersonal});
    // The active seats changed: a new match with three players.
    EXPECT_EQ(partidas, 1);
    EXPECT_EQ(NumJugadores, 3);
}

// Keys typed with no delay between them, each doing what it does in any text field, the
// name rule holding all along.
TEST_F(PersonalReal, ANameBoxTakesEveryKeyAsATextFieldDoes) {
    std::vector<std::string> vistos;
    AbreYHaz([&] {
        QWidget* w = Widget();
        const auto anota = [&] { vistos.push_back(NombreJugador[4]); };
        Control& nombre = C("Txt_Nombre", 4);
        Clic(nombre, 10, 9);
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, "maximiliano");
        anota();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, "anabel");
        anota();
        QTest::keyClick(w, Qt::Key_Home);
        QTest::keyClick(w, Qt::Key_Delete);
        anota();
        QTest::keyClick(w, Qt::Key_End);
        QTest::keyClick(w, Qt::Key_Backspace);
        anota();
        QTest::keyClick(w, Qt::Key_Left);
        QTest::keyClick(w, Qt::Key_Left);
        QTest::keyClick(w, Qt::Key_X);
        anota();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Backspace);
        anota();
        // One event bringing several characters (an input method's text).
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QStringLiteral("ana"), {});
        anota();
        ClicCentro(C("Pic_BotSalir"));
    });
    EXPECT_EQ(vistos, (std::vector<std::string>{"Maximilia", "Anabel", "Nabel", "Nabe", "Naxbe",
                                                "", "Ana"}));
    EXPECT_EQ(NombreJugador[4], "Ana");
}

TEST_F(PersonalReal, OpenedDuringAWaitTheWaitGoesOnOrGivesWayToANewMatch) {
    bool siguio = false;
    bool esperaba = false;
    driver = [&] {
        if (partidas > 1) return;
        NumMano = 2;
        ManoEnCurso = true;
        JugadorActual = 4;
        ControlJuego[4] = 2;
        CartasJugador[4] = 2;
        TurnoManual = true;
        // First the window is opened and closed with nothing changed; then it switches a
        // seat off and the person accepts a new match.
        Luego(50, [&] {
            AbreYHaz([] { ClicCentro(C("Pic_BotSalir")); });
            esperaba = EsperandoJugador;
            entorno.mensajes.Responde(true);
            AbreYHaz([] {
                Clic(C("Pic_Selector", 12), 12, 22);
                ClicCentro(C("Pic_BotSalir"));
            });
        });
        EsperaContinuar();
        siguio = true;
    };
    PideComienzaPartida();
    EXPECT_TRUE(esperaba) << "the first closing left the wait as it was";
    EXPECT_FALSE(siguio) << "the old match unwound";
    EXPECT_EQ(partidas, 2);
    EXPECT_EQ(EstadoJugador[2], 2);
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
    EXPECT_EQ(entorno.mensajes.mostrados[0].titulo, "Jugadores Activados");
}

}  // namespace
