// What a test may install beyond the shared state, put back by ReiniciaTodo(): the table
// window, the views and event loops of the window system, the platform's services, the
// toolbar's windows, the printer, the match's view and players, the program's end and the
// timers a case armed.
// The program never resets these; in the tests a leftover of one case (a table built
// without a view, a window a button would open, a loop that answers nothing) would make a
// later case, run in the same process, wait forever or click on nothing.

#include <QApplication>
#include <QObject>
#include <QWidget>

#include "harness/mesa_real.h"

#include "app/arranque.h"
#include "core/reinicio.h"
#include "model/vista.h"
#include "platform/azar.h"
#include "platform/eventos.h"
#include "platform/impresora.h"
#include "platform/servicios.h"
#include "platform/terminacion.h"
#include "platform/ventana.h"
#include "table/persona/barra.h"
#include "table/marco/ventana_mesa.h"
#include "ui/caja_mensajes.h"

namespace {

QObject*& Contexto() {
    static QObject* contexto = nullptr;
    return contexto;
}

void ReiniciaConexiones() {
    // A timer bound to a deleted object never fires: a case's fallback that would close a
    // box or stop a match cannot reach into the next case.
    delete Contexto();
    Contexto() = nullptr;
    vdr::DescargaMesa();
    vdr::InstalaFabricaVistas(nullptr);
    vdr::InstalaBuclesEventos(nullptr, nullptr);
    vdr::OlvidaAbandono();
    vdr::OlvidaTerminacion();
    vdr::RestauraPlataforma();
    vdr::ElAzar().LiberaSemilla();
    vdr::InstalaVista(nullptr);
    vdr::InstalaJugadores(nullptr);
    vdr::InstalaAnfitrionCaja(nullptr);
    vdr::InstalaImpresora(nullptr);
    for (auto cual : {vdr::VentanaBarra::Personal, vdr::VentanaBarra::Normas,
                      vdr::VentanaBarra::Estadisticas, vdr::VentanaBarra::Marcador}) {
        vdr::InstalaVentanaBarra(cual, nullptr);
    }
    vdr::AlTerminarPrograma = nullptr;
    vdr::AlIniciarSesionJuego = nullptr;
    // A window left on the screen would keep its modality over the next case's table.
    if (qApp) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) w->hide();
        }
    }
}

const bool registrado = (vdr::RegistraReinicioConexiones(ReiniciaConexiones), true);

}  // namespace

QObject* prueba::ContextoDelCaso() {
    if (!Contexto()) Contexto() = new QObject;
    return Contexto();
}
