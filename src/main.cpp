// Vendrila: nine Spanish card games at one drawn table.

#include <QApplication>

#include "app/arranque.h"
#include "app/traducciones.h"
#include "model/sesion.h"
#include "model/partida.h"
#include "platform/ficheros.h"
#include "platform/qt/impresora_qt.h"
#include "platform/qt/multimedia.h"
#include "platform/qt/plataforma_qt.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The program ends through its own exit button, never because a window closed (the
    // splash closes before the table is shown).
    app.setQuitOnLastWindowClosed(false);
    vdr::CargaTraduccionesQt();
    vdr::FijaCarpetaPrograma(QCoreApplication::applicationDirPath().toStdString());
    vdr::InstalaPlataformaQt();
    vdr::InstalaServiciosMultimedia();
    vdr::InstalaImpresoraQt();
    // Start-up ends by preparing the current game, which continues a saved match at once.
    vdr::RegistraDriversJuegos();
    vdr::AlIniciarSesionJuego = vdr::SesionPreparaJuego;
    if (vdr::Main() == vdr::FinArranque::Termina) return 0;
    return app.exec();
}
