// Vendrila: nine Spanish card games at one drawn table.

#include <QApplication>

#include "app/arranque.h"
#include "app/salida_senal.h"
#include "model/sesion.h"
#include "model/partida.h"
#include "platform/ficheros.h"
#include "platform/qt/impresora_qt.h"
#include "platform/qt/multimedia.h"
#include "platform/qt/plataforma_qt.h"
#include "platform/qt/terminacion_qt.h"
#include "platform/terminacion.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The program ends through its own exit button, never because a window closed (the
    // splash closes before the table is shown).
    app.setQuitOnLastWindowClosed(false);
    // A termination, interrupt or hangup signal ends the program as "Salir" does when the
    // person postpones the match.
    vdr::VigilaSenalesTerminacion([] { vdr::TerminaPorSenal(); });
    vdr::FijaCarpetaPrograma(QCoreApplication::applicationDirPath().toStdString());
    vdr::InstalaPlataformaQt();
    vdr::InstalaServiciosMultimedia();
    vdr::InstalaImpresoraQt();
    // Start-up ends by preparing the current game, which continues a saved match at once.
    vdr::RegistraDriversJuegos();
    vdr::AlIniciarSesionJuego = vdr::SesionPreparaJuego;
    const vdr::FinArranque fin = vdr::Main();
    // A signal during start-up may have unwound the match it continued.
    if (vdr::TerminacionPedida()) vdr::AtiendeTerminacion();
    if (fin == vdr::FinArranque::Termina) return 0;
    return app.exec();
}
