#include "ui/cursores.h"

#include "platform/ventana.h"

namespace vdr {

std::string FicheroCursor(const DatosCursor& cursor) {
    return std::string("cursores/") + cursor.nombre + ".png";
}

void PonCursor(Ventana& ventana, int codigo) {
    ventana.AplicaCursor(codigo);
    CursorActual = static_cast<int16_t>(codigo);
}

void PonCursor(Control& control, int codigo) {
    control.Cursor = codigo;
    CursorActual = static_cast<int16_t>(codigo);
    // A pointer already resting on the control changes at once, not at its next move.
    Ventana& ventana = control.Padre();
    int x = 0;
    int y = 0;
    if (ventana.Vista() && ventana.PosicionRaton(x, y) && control.Visible() &&
        control.Contiene(x, y)) {
        ventana.Vista()->CambiaCursor(ventana.CursorEn(x, y));
    }
}

}  // namespace vdr
