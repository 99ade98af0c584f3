// Vendrila: nine Spanish card games at one drawn table.

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>

#include "app/arranque.h"
#include "app/salida_senal.h"
#include "app/traducciones.h"
#include "model/sesion.h"
#include "model/partida.h"
#include "platform/carpetas.h"
#include "platform/ficheros.h"
#include "platform/qt/impresora_qt.h"
#include "platform/qt/multimedia.h"
#include "platform/qt/plataforma_qt.h"
#include "platform/qt/terminacion_qt.h"
#include "platform/terminacion.h"
#include "table/marco/ventana_mesa.h"

#ifndef VENDRILA_DATOS_DESDE_BIN
#define VENDRILA_DATOS_DESDE_BIN ""
#endif

namespace {

// With VENDRILA_SALE_EN_PRIMERA_CAJA set, the first modal window names itself on the
// standard output and the program ends there, writing nothing: the installation test sees
// that a first start reaches the welcome without an error box before it.
class SalidaEnPrimeraCaja final : public QObject {
public:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() != QEvent::Show || hecho_) return false;
        const auto* ventana = qobject_cast<QWidget*>(objeto);
        if (!ventana || !ventana->isWindow() || ventana->windowModality() == Qt::NonModal)
            return false;
        hecho_ = true;
        std::printf("%s\n", ventana->windowTitle().toUtf8().constData());
        std::fflush(stdout);
        QTimer::singleShot(0, [] { vdr::TerminaSinGuardar(); });
        return false;
    }

private:
    bool hecho_ = false;
};

// With VENDRILA_SIN_DESCRIPCIONES set, no tooltip shows. The process tests drive the program
// on Qt's VNC platform, which can crash while it opens a tooltip's window; on a desktop's
// platform a tooltip is harmless, even at the moment the program ends.
class SinDescripciones final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* evento) override { return evento->type() == QEvent::ToolTip; }
};

// Once the event loop is left, the input still queued is dropped: some platforms deliver it
// while a window hides, and a window being destroyed cannot take it.
class SinEntrada final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* evento) override { return evento->isInputEvent(); }
};

QIcon IconoPrograma() {
    QIcon icono;
    for (int lado : {32, 48, 64, 128, 256}) {
        const auto fichero =
            vdr::CarpetaPrograma() / "iconos" / ("vendrila-" + std::to_string(lado) + ".png");
        icono.addFile(QString::fromStdString(fichero.string()), QSize(lado, lado));
    }
    return icono;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The program ends through its own exit button, never because a window closed (the
    // splash closes before the table is shown).
    app.setQuitOnLastWindowClosed(false);
    vdr::CargaTraduccionesQt();
    // A termination, interrupt or hangup signal ends the program as "Salir" does when the
    // person postpones the match.
    vdr::VigilaSenalesTerminacion([] { vdr::AlTerminar(); });
    vdr::FijaCarpetaPrograma(vdr::CarpetaProgramaDe(
        QCoreApplication::applicationDirPath().toStdString(), VENDRILA_DATOS_DESDE_BIN));
    vdr::CargaTraduccionesPropias();
    app.setWindowIcon(IconoPrograma());
    // The desktop matches the windows to the menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("vendrila"));
    SalidaEnPrimeraCaja salida;
    if (std::getenv("VENDRILA_SALE_EN_PRIMERA_CAJA")) app.installEventFilter(&salida);
    SinDescripciones sinDescripciones;
    if (std::getenv("VENDRILA_SIN_DESCRIPCIONES")) app.installEventFilter(&sinDescripciones);
    SinEntrada sinEntrada;
    vdr::InstalaPlataformaQt();
    const vdr::ServiciosMultimedia servicios;
    vdr::InstalaImpresoraQt();
    // Every window goes before the application object: the table's here, the help's with
    // the services; the others live on the stack of whatever opened them.
    struct Ventanas {
        ~Ventanas() { vdr::DescargaMesa(); }
    } ventanas;
    // Start-up ends by preparing the current game, which continues a saved match at once.
    vdr::RegistraDriversJuegos();
    vdr::AlIniciarSesionJuego = vdr::SesionPreparaJuego;
    const vdr::FinArranque fin = vdr::Main();
    // A signal during start-up may have unwound the match it continued.
    if (vdr::TerminacionPedida()) vdr::AtiendeTerminacion();
    // The end asked for before the loop began: the loop would never hear of it.
    const int estado =
        fin == vdr::FinArranque::Termina || vdr::TerminacionPedida() ? 0 : app.exec();
    app.installEventFilter(&sinEntrada);
    return estado;
}
