// The person's waits on the real event loop of the program: a wait for Continue sleeps
// until something happens, a real click on the shown button ends it, and a match abandoned
// during the wait still unwinds. Wake-ups are counted, not timed.

#include <memory>

#include <gtest/gtest.h>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "harness/mesa_real.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "platform/eventos.h"
#include "platform/qt/plataforma_qt.h"
#include "platform/ventana.h"
#include "table/vista/conexiones.h"
#include "table/marco/disposicion.h"
#include "table/marco/esperas.h"
#include "table/marco/ventana_mesa.h"

namespace {

using namespace vdr;

class EsperaReal : public prueba::MesaReal {
protected:
    void SetUp() override {
        MesaReal::SetUp();
        MuestraLaMesa();
        PartidaEnCurso = true;
        ManoEnCurso = true;
        JugadorActual = 4;
        ControlJuego[4] = 2;
        despertador_ = QObject::connect(QAbstractEventDispatcher::instance(),
                                        &QAbstractEventDispatcher::awake, [this] { ++despertares; });
    }
    void TearDown() override {
        QObject::disconnect(despertador_);
        MesaReal::TearDown();
    }

    static QPoint CentroContinuar() { return CentroDe(*Mesa().Busca("Pic_BotContinuar")); }

    int despertares = 0;
    int despertaresAntes = -1;

private:
    QMetaObject::Connection despertador_;
};

TEST_F(EsperaReal, AWaitForContinueSleepsUntilTheClick) {
    Luego(400, [this] {
        despertaresAntes = despertares;
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, CentroContinuar());
    });
    EsperaContinuar();
    EXPECT_FALSE(EsperandoJugador);
    // A loop that looked every 10 ms would have woken some forty times before the click.
    EXPECT_LE(despertaresAntes, 4);
}

TEST_F(EsperaReal, AMatchAbandonedDuringTheWaitUnwinds) {
    Luego(200, [] {
        PartidaEnCurso = false;
        PideAbandono();
    });
    bool abandonada = false;
    {
        DriverEnCurso enCurso;
        try {
            EsperaContinuar();
        } catch (const PartidaAbandonada&) {
            abandonada = true;
        }
    }
    OlvidaAbandono();
    EXPECT_TRUE(abandonada);
    EXPECT_LE(despertares, 6);
}

}  // namespace
