#pragma once
// The program's own modal message box.

#include <string>

#include "app/reinicio.h"

namespace vdr {

struct EstadoMensajes {
    // The answer of the last box: true for Sí or accept.
    bool ResultadoMsg = false;
};
inline EstadoMensajes estadoMensajes;
inline const bool estadoMensajesRegistrado = RegistraEstado(estadoMensajes);
inline auto& ResultadoMsg = estadoMensajes.ResultadoMsg;

// Shows a box with a title, a text of `lineas` lines (it sizes the box), one close button
// (`botones` 1) or Sí and No (2), and a help button when `tema` is not 0. Waits for the
// answer, leaves it in ResultadoMsg and returns it.
bool MuestraMensaje(const std::string& titulo, const std::string& texto, int lineas,
                    int botones, int tema = 0);

}  // namespace vdr
