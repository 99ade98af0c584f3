/*
 * Passes the arguments to the platform's message service and keeps its answer in ResultadoMsg
 * besides returning it.
 */
#include "ui/mensajes.h"

#include "platform/servicios.h"

namespace vdr {

bool MuestraMensaje(const std::string& titulo, const std::string& texto, int lineas,
                    int botones, int tema) {
    PeticionMensaje peticion{titulo, texto, lineas, botones, tema};
    const bool respuesta = Plataforma().mensajes->Muestra(peticion);
    ResultadoMsg = respuesta;
    return respuesta;
}

}  // namespace vdr
