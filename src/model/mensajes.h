#pragma once
// The program's own modal message box.

#include <cstdint>
#include <string>
#include <vector>

#include "core/reinicio.h"

namespace vdr {

struct EstadoMensajes {
    // The answer of the last box: true for Sí or for a box with a single button.
    bool ResultadoMsg = false;
    // The box last asked for: its text lines, its buttons (1 close, else Sí and No) and
    // its help topic (0: no help button).
    int16_t LineasMsg = 0;
    int16_t BotonesMsg = 1;
    int16_t IdAyudaMsg = 0;
    // Set by callers: centre the box on the whole screen instead of the table.
    bool MsgPantallaCompleta = false;

    bool operator==(const EstadoMensajes&) const = default;
};
inline EstadoMensajes estadoMensajes;
inline const bool estadoMensajesRegistrado = RegistraEstado(estadoMensajes);
inline auto& ResultadoMsg = estadoMensajes.ResultadoMsg;
inline auto& LineasMsg = estadoMensajes.LineasMsg;
inline auto& BotonesMsg = estadoMensajes.BotonesMsg;
inline auto& IdAyudaMsg = estadoMensajes.IdAyudaMsg;
inline auto& MsgPantallaCompleta = estadoMensajes.MsgPantallaCompleta;

// Shows a box with a title, a text of `lineas` lines (it sizes the box), one close button
// (`botones` 1) or Sí and No (2), and a help button when `tema` is not 0. Waits for the
// answer, leaves it in ResultadoMsg and returns it.
bool MuestraMensaje(const std::string& titulo, const std::string& texto, int lineas, int botones,
                    int tema = 0);

// Characters of a line of a box's text.
constexpr int kColumnasMensaje = 49;
// Cuts a text into the lines the box shows: at the line ends it holds, and at blanks
// where a line would pass `columnas` characters. Blanks inside a line stay as they are.
std::vector<std::string> PartirTexto(const std::string& texto, int columnas);
// The lines a box needs for a text.
int LineasDeMensaje(const std::string& texto);

}  // namespace vdr
