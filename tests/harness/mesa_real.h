#pragma once
// The table shown by the real Qt views on Qt's own event loop, for tests that reach it as a
// person does: mouse and key events sent to the shown widgets go through Qt's dispatch and
// its modality before any handler of the program sees them.

#include <functional>

#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>
#include <QPoint>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "harness/falsos.h"
#include "platform/qt/plataforma_qt.h"
#include "platform/ventana.h"
#include "table/vista/conexiones.h"
#include "table/marco/disposicion.h"
#include "table/marco/ventana_mesa.h"

namespace prueba {

// What the timers of a test are bound to: ReiniciaTodo() deletes it, so a timer armed by
// one case (a fallback that closes a box, stops a match) never fires in a later one run in
// the same process.
QObject* ContextoDelCaso();

class MesaReal : public ::testing::Test {
protected:
    void SetUp() override {
        vdr::InstalaPlataformaQt();
        vdr::InicializaEntorno();
        vdr::ConectaMesaCompleta();
    }
    void TearDown() override {
        vdr::DesconectaMesa();
        vdr::DescargaMesa();
        vdr::InstalaFabricaVistas(nullptr);
    }

    // Shows the table as a window of its own size (not full screen, which the offscreen
    // screen would scale down) and lets Qt map it.
    static void MuestraLaMesa() {
        vdr::Mesa().Muestra(false);
        vdr::Mesa().Refresca();
        QCoreApplication::processEvents();
    }
    static QWidget* WidgetMesa() { return vdr::WidgetDeVentana(vdr::Mesa()); }
    // The middle of a control of the table, in the widget's pixels.
    static QPoint CentroDe(const vdr::Control& c) {
        return QPoint(c.X() + c.Ancho() / 2, c.Y() + c.Alto() / 2);
    }
    // A click as the window system queues it while the table takes no input: press and
    // release at `p` of the table's widget, delivered by the next pass of events.
    static void EncolaClic(QPoint p) {
        QWidget* w = WidgetMesa();
        const QPointF punto(p);
        const QPointF global = w->mapToGlobal(punto);
        QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, punto, global,
                                                       Qt::LeftButton, Qt::LeftButton, {}));
        QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, punto, global,
                                                       Qt::LeftButton, {}, {}));
    }
    // Runs `accion` once the event loop in force (a box's, a wait's) has taken over.
    static void Luego(int ms, std::function<void()> accion) {
        QTimer::singleShot(ms, ContextoDelCaso(), std::move(accion));
    }
    // Runs `accion` once, at the first turn of the event loop in force at which `condicion`
    // holds: a step that waits for what the table has done, not for a time that a busy
    // machine may stretch.
    static void Cuando(std::function<bool()> condicion, std::function<void()> accion) {
        auto* reloj = new QTimer(ContextoDelCaso());
        reloj->setInterval(5);
        QObject::connect(reloj, &QTimer::timeout,
                         [reloj, condicion = std::move(condicion), accion = std::move(accion)] {
                             if (!reloj->isActive() || !condicion()) return;
                             reloj->stop();
                             reloj->deleteLater();
                             accion();
                         });
        reloj->start();
    }

    EntornoPruebas entorno;
};

}  // namespace prueba
