// The table as a person reaches it, through Qt: a shown message box takes every input of the
// program until it closes, a click on "Comenzar" before the game is prepared starts nothing,
// and a card dragged across the hand lands where it is dropped and can then be played.

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "core/codigos.h"
#include "harness/mesa_real.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/configuracion.h"
#include "model/mensajes.h"
#include "platform/eventos.h"
#include "platform/ficheros.h"
#include "model/partida.h"
#include "platform/servicios.h"
#include "reparto_manual_comun.h"
#include "table/persona/anfitrion_caja.h"
#include "table/persona/arrastre.h"
#include "table/marco/estado_entrada.h"
#include "table/dibujo/imagenes.h"
#include "table/persona/jugador.h"
#include "table/persona/pulsadores.h"
#include "ui/caja_mensajes.h"

namespace {

using namespace vdr;

class EntradaReal : public prueba::MesaReal {
protected:
    void SetUp() override {
        MesaReal::SetUp();
        CalculaDisposicion(800, 600);
        ColocaBotonera();
        JuegoActual = kBrisca;
        TurnoSalida = 2;  // the person names the first player: no draw
        for (int s = 1; s <= 4; ++s) EstadoJugador[s] = 1;
        NumJugadores = 4;
        RegistraDriver(kBrisca, [this] { ++partidas; });
        Plataforma().mensajes = &caja;
        InstalaAnfitrionCaja(&AnfitrionMesa());
        AlTerminarPrograma = [this] { ++salidas; };
    }
    void TearDown() override {
        // A box still open here means the test failed; it must not outlive its window.
        while (CajaMensaje* abierta = CajaMensaje::Abierta()) abierta->Formulario().Cierra();
        InstalaAnfitrionCaja(nullptr);
        AlTerminarPrograma = nullptr;
        Plataforma().mensajes = &entorno.mensajes;
        MesaReal::TearDown();
    }

    static QPoint CentroBoton(int indice) { return CentroDe(*Mesa().Busca("Pic_Boton", indice)); }

    // Closes the open box by its keyboard, as a person would, once `antes` has run.
    static void CierraLaCajaTras(std::function<void()> antes) {
        Luego(50, [antes = std::move(antes)] {
            antes();
            if (CajaMensaje* abierta = CajaMensaje::Abierta()) {
                QTest::keyClick(WidgetDeVentana(abierta->Formulario()), Qt::Key_Return);
            }
        });
        // Whatever happens, the box closes: a failing test must not hang the suite.
        Luego(5000, [] {
            while (CajaMensaje* abierta = CajaMensaje::Abierta()) abierta->Formulario().Cierra();
        });
    }

    // The boxes shown while `accion` runs, each answered by a click on the button `boton`
    // names for it (0 for the first box, 1 for the next...). A flood is closed after six.
    struct CajaVista {
        std::string titulo;
        std::string texto;
    };
    static std::vector<CajaVista> ContestaCajas(std::function<const char*(size_t)> boton,
                                                const std::function<void()>& accion) {
        std::vector<CajaVista> vistas;
        QTimer clics;
        QObject::connect(&clics, &QTimer::timeout, [&] {
            CajaMensaje* abierta = CajaMensaje::Abierta();
            if (!abierta) return;
            Ventana& ventana = abierta->Formulario();
            vistas.push_back({ventana.Titulo(), ventana.Busca("Tex_Mensaje")->Texto});
            QTest::mouseClick(WidgetDeVentana(ventana), Qt::LeftButton, {},
                              CentroDe(*ventana.Busca(boton(vistas.size() - 1))));
            if (vistas.size() > 5) ventana.Cierra();
        });
        clics.start(30);
        accion();
        clics.stop();
        return vistas;
    }

    CajaMensajesPrograma caja;
    int partidas = 0;
    int salidas = 0;
};

TEST_F(EntradaReal, AShownBoxTakesEveryInputOfTheProgram) {
    PreparaBaraja();
    MuestraLaMesa();
    QWidget* modal = nullptr;
    CierraLaCajaTras([&] {
        modal = QApplication::activeModalWidget();
        // "Comenzar" and "Salir" on the toolbar, a key on the table: all go to the box.
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, CentroBoton(kBotonComenzar));
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, CentroBoton(kBotonSalir));
        QTest::keyClick(WidgetMesa(), Qt::Key_Space);
    });
    MuestraMensaje("Posponer la partida en curso",
                   "¿Desea abandonar el programa para continuar en otro momento la partida que "
                   "está jugando?",
                   2, 2);
    EXPECT_NE(modal, nullptr);
    EXPECT_EQ(partidas, 0);
    EXPECT_EQ(salidas, 0);
    EXPECT_EQ(CajaMensaje::Abierta(), nullptr);
    EXPECT_TRUE(ResultadoMsg);  // the box's own key answered it

    // Once it has closed, the toolbar answers again.
    QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, CentroBoton(kBotonComenzar));
    EXPECT_EQ(partidas, 1);
}

TEST_F(EntradaReal, ComenzarBeforeTheGameIsPreparedStartsNothing) {
    // The table is on screen while the program still starts: no deck has been prepared.
    MuestraLaMesa();
    QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, CentroBoton(kBotonComenzar));
    QTest::keyClick(WidgetMesa(), Qt::Key_Space);
    EXPECT_EQ(partidas, 0);
    EXPECT_FALSE(PartidaEnCurso);

    PreparaBaraja();
    QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, CentroBoton(kBotonComenzar));
    EXPECT_EQ(partidas, 1);
}

TEST_F(EntradaReal, ADamagedFileGivesOneBoxThatOneClickCloses) {
    MuestraLaMesa();
    // A game's file cut short, as a failed copy leaves it.
    JuegoActual = kTute;
    DirDatos = entorno.Carpeta().string() + "/";
    GuardaConfiguracionJuego();
    const fs::path fichero = entorno.Carpeta() / NombreFicheroJuego(kTute);
    fs::resize_file(fichero, 60);

    const auto cajas = ContestaCajas([](size_t) { return "Pic_BotSalir"; },
                                     [] { LeeConfiguracionJuego(); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_EQ(cajas[0].titulo, "Error en la carga de datos iniciales");
    EXPECT_NE(cajas[0].texto.find("El fichero de inicialización VDR5332.INI está dañado"),
              std::string::npos)
        << cajas[0].texto;
}

// Leaving while the game's file cannot be written: "Salir" pressed on the toolbar, the boxes
// answered by their own buttons; Cancelar on the failure keeps the table and the match.
TEST_F(EntradaReal, AFailedSaveOnLeavingAsksAndCancelKeepsPlaying) {
    PreparaBaraja();
    MuestraLaMesa();
    DirDatos = entorno.Carpeta().string() + "/";
    fs::create_directory(entorno.Carpeta() / NombreFicheroJuego(kBrisca));
    PartidaEnCurso = true;
    ManoEnCurso = true;
    // Sí to leaving for later, Cancelar once the save has failed.
    const auto cajas = ContestaCajas([](size_t n) { return n == 0 ? "Pic_Si" : "Pic_No"; }, [] {
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, CentroBoton(kBotonSalir));
    });
    ASSERT_EQ(cajas.size(), 2u);
    EXPECT_NE(cajas[1].texto.find("No se ha podido guardar el fichero VDR5432.INI"),
              std::string::npos)
        << cajas[1].texto;
    EXPECT_EQ(salidas, 0);
    EXPECT_TRUE(WidgetMesa()->isVisible());
    EXPECT_TRUE(PartidaEnCurso);
    EXPECT_TRUE(ManoEnCurso);
}

// A toolbar press made while the table is busy is delivered by the pass that lets queued
// input go, and what it opens is a window of its own: the clicks made on that window count.
TEST_F(EntradaReal, ABoxOpenedFromTheToolbarWhileTheTableIsBusyTakesItsClicks) {
    PreparaBaraja();
    MuestraLaMesa();
    PartidaEnCurso = true;
    ManoEnCurso = true;
    // A pause of the table repaints with no events, and "Salir" is pressed meanwhile.
    RepintaSinEventos();
    EncolaClic(CentroBoton(kBotonSalir));
    // Cancelar on the box that asks whether to leave for later.
    const auto cajas =
        ContestaCajas([](size_t) { return "Pic_No"; }, [] { DejaPasarEventos(); });
    ASSERT_EQ(cajas.size(), 1u) << "the box's own button was let go as stale input";
    EXPECT_EQ(cajas[0].titulo, "Posponer la partida en curso");
    EXPECT_EQ(salidas, 0);
    EXPECT_TRUE(PartidaEnCurso);
}

class ArrastreReal : public EntradaReal {
protected:
    static constexpr int kSeat = 4;

    void SetUp() override {
        EntradaReal::SetUp();
        PreparaBaraja();
        CargaImagenBaraja(ClaseBaraja);
        PreparaImagenesCartas();
        std::memset(Cartas, 0, sizeof Cartas);
        std::memset(NumCartas, 0, sizeof NumCartas);
        for (int s = 1; s <= 4; ++s) JugadorEnJuego[s] = true;
        JugadoresEnMano = 4;
        PartidaEnCurso = true;
        ManoEnCurso = true;
        CartasJugador[kSeat] = 2;
        // A hand of Brisca, face up for the person: the as, the tres and the seis of copas.
        const int numeros[] = {1, 3, 6};
        for (int k = 1; k <= 3; ++k) {
            auto& c = Cartas[kSeat][1][k];
            c[AtrPalo] = 2;
            c[AtrNumero] = static_cast<int16_t>(numeros[k - 1]);
            c[AtrVista] = 2;
            c[AtrMarca] = 2;
        }
        NumCartas[kSeat][1] = 3;
        for (int s = 1; s <= 4; ++s) DibujaJugador(s);
        MuestraLaMesa();
    }

    static QPoint EnCarta(int k) {
        const auto p = prueba::PuntoSoloEnCarta(kSeat, k, NumCartas[kSeat][1]);
        EXPECT_TRUE(p);
        return p ? QPoint(p->first, p->second) : QPoint();
    }
    static std::vector<int> Numeros() {
        std::vector<int> v;
        for (int k = 1; k <= NumCartas[kSeat][1]; ++k) v.push_back(Cartas[kSeat][1][k][AtrNumero]);
        return v;
    }
};

TEST_F(ArrastreReal, ACardDraggedAcrossTheHandLandsAndCanThenBePlayed) {
    OrdenacionManual = true;
    const QPoint desde = EnCarta(1);
    const QPoint sobre = EnCarta(3);
    QWidget* w = WidgetMesa();
    QTest::mouseMove(w, desde);
    QTest::mousePress(w, Qt::LeftButton, {}, desde);
    ASSERT_TRUE(ArrastrandoCarta);
    // The floating card follows the pointer, which stays over it all the way.
    const QPoint suelta(sobre.x() + 2, sobre.y() + 35 - AltoFilaRejilla / 2);
    for (int paso = 1; paso <= 4; ++paso) {
        QTest::mouseMove(w, desde + (suelta - desde) * paso / 4);
    }
    QTest::mouseRelease(w, Qt::LeftButton, {}, suelta);
    EXPECT_FALSE(ArrastrandoCarta);
    EXPECT_FALSE(PicMover().Visible());
    EXPECT_EQ(Numeros(), (std::vector<int>{3, 6, 1}));

    // With the ordering off again, a click on the moved card plays it.
    OrdenacionManual = false;
    JugadorActual = kSeat;
    TurnoManual = true;
    EsperandoJugador = true;
    const QPoint jugada = EnCarta(3);
    QTest::mouseMove(w, jugada);
    QTest::mouseClick(w, Qt::LeftButton, {}, jugada);
    EXPECT_TRUE(JugadaManual);
    EXPECT_EQ(PosCartaElegida, 3);
    EXPECT_EQ(Cartas[kSeat][1][PosCartaElegida][AtrNumero], 1);
}

}  // namespace
