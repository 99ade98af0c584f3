#include "model/mensajes.h"

#include "platform/servicios.h"

namespace vdr {

bool MuestraMensaje(const std::string& titulo, const std::string& texto, int lineas, int botones,
                    int tema) {
    LineasMsg = static_cast<int16_t>(lineas);
    BotonesMsg = static_cast<int16_t>(botones);
    IdAyudaMsg = static_cast<int16_t>(tema);
    PeticionMensaje peticion{titulo, texto, lineas, botones, tema};
    // Each box keeps its own answer, so a box shown while another waits (from an event
    // handled during the wait) cannot change the answer the first one returns.
    const bool respuesta = Plataforma().mensajes->Muestra(peticion);
    ResultadoMsg = respuesta;
    return respuesta;
}

}  // namespace vdr
