#include "platform/qt/multimedia.h"

#include <QCursor>
#include <QPixmap>
#include <QString>

#include "platform/ficheros.h"
#include "platform/qt/ayuda_qt.h"
#include "platform/qt/plataforma_qt.h"
#include "platform/qt/sonido_sdl.h"
#include "platform/qt/voz_espeak.h"
#include "platform/servicios.h"
#include "ui/caja_mensajes.h"
#include "ui/cursores.h"

namespace vdr {

struct ServiciosMultimedia::Servicios {
    SonidoSdl sonido;
    VozEspeak voz;
    AyudaQt ayuda{CarpetaAyuda()};
    CajaMensajesPrograma mensajes;
};

ServiciosMultimedia::ServiciosMultimedia() : servicios_(std::make_unique<Servicios>()) {
    Servicios& s = *servicios_;
    vdr::Servicios& p = Plataforma();
    p.sonido = &s.sonido;
    p.voz = &s.voz;
    p.ayuda = &s.ayuda;
    p.mensajes = &s.mensajes;
    // A cursor whose picture is missing keeps the standard pointer.
    for (const DatosCursor& c : kCursores) {
        const auto ruta = BuscaFichero(CarpetaPrograma(), FicheroCursor(c));
        QPixmap imagen;
        if (!imagen.load(QString::fromStdString(ruta.string()))) continue;
        RegistraCursor(c.codigo, QCursor(imagen, c.puntoX, c.puntoY));
    }
}

// Nothing may reach a service that is gone: the silent defaults take over for what is left
// of the program's end.
ServiciosMultimedia::~ServiciosMultimedia() { RestauraPlataforma(); }

}  // namespace vdr
