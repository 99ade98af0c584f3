#include "platform/qt/terminacion_qt.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include "platform/eventos.h"
#include "platform/terminacion.h"
#include "platform/ventana.h"

namespace vdr {

namespace {

std::function<void()>& Termina() {
    static std::function<void()> termina;
    return termina;
}

// Looks again, until the match on the stack has unwound, for the moment to end.
QTimer& Reintento() {
    static QTimer* reintento = [] {
        auto* t = new QTimer(qApp);
        t->setInterval(20);
        QObject::connect(t, &QTimer::timeout, [] { AtiendeTerminacion(); });
        return t;
    }();
    return *reintento;
}

void CierraDialogos() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* dialogo = qobject_cast<QDialog*>(w); dialogo && dialogo->isVisible()) {
            dialogo->reject();
        }
    }
}

}  // namespace

void AtiendeTerminacion() {
    if (!TerminacionPedida()) return;
    CierraVentanasModales();
    CierraDialogos();
    if (ProfundidadDrivers() > 0) {
        // The driver unwinds at its next wait; the session level is then back in an event
        // loop, or in start-up, which looks by itself.
        if (!Reintento().isActive()) Reintento().start();
        return;
    }
    Reintento().stop();
    if (Termina()) Termina()();
    // Every loop returns, the application's too; a loop begun from now on returns at once.
    QCoreApplication::exit(0);
}

void VigilaSenalesTerminacion(std::function<void()> termina) {
    Termina() = std::move(termina);
    InstalaSenalesTerminacion();
    const int descriptor = DescriptorTerminacion();
    if (descriptor < 0) return;
    auto* vigia = new QSocketNotifier(descriptor, QSocketNotifier::Read, qApp);
    QObject::connect(vigia, &QSocketNotifier::activated, [] {
        VaciaDescriptorTerminacion();
        AtiendeTerminacion();
    });
}

}  // namespace vdr
