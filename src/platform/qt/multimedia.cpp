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

void InstalaServiciosMultimedia() {
    static SonidoSdl sonido;
    static VozEspeak voz;
    static AyudaQt ayuda(CarpetaAyuda());
    static CajaMensajesPrograma mensajes;
    Servicios& p = Plataforma();
    p.sonido = &sonido;
    p.voz = &voz;
    p.ayuda = &ayuda;
    p.mensajes = &mensajes;
    // A cursor whose picture is missing keeps the standard pointer.
    for (const DatosCursor& c : kCursores) {
        const auto ruta = BuscaFichero(CarpetaPrograma(), FicheroCursor(c));
        QPixmap imagen;
        if (!imagen.load(QString::fromStdString(ruta.string()))) continue;
        RegistraCursor(c.codigo, QCursor(imagen, c.puntoX, c.puntoY));
    }
}

}  // namespace vdr
