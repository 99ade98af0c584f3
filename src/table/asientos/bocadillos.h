#pragma once
// Speech bubbles along the seats' card zones and the notice box in the middle of the
// table, with the clipped character writing that the seat texts share.

#include <string>

#include <QFont>

#include "platform/superficie.h"

namespace vdr {

// The table window's font: a plain sans face, small enough for the bubbles and notices.
QFont FuenteMesa(int puntos, bool negrita);

// Writes on the table clipped to a rectangle (corners both included, as BorraRectangulo
// paints them): what would fall outside is never drawn, so erasing that rectangle later
// leaves nothing behind. The writing reaches the table when the object ends.
class EscrituraRecortada {
  public:
    EscrituraRecortada(Superficie& mesa, int x, int y, int ancho, int alto, const QFont& fuente);
    ~EscrituraRecortada();
    EscrituraRecortada(const EscrituraRecortada&) = delete;
    EscrituraRecortada& operator=(const EscrituraRecortada&) = delete;

    // The text with its top-left corner at (x, y) of the table.
    void Escribe(int x, int y, const std::string& texto, QRgb color);
    int AnchoTexto(const std::string& texto) const { return franja_.AnchoTexto(texto); }
    int AltoTexto(const std::string& texto) const { return franja_.AltoTexto(texto); }

  private:
    Superficie& mesa_;
    int x_;
    int y_;
    Superficie franja_;
};

// Stores `texto` as bubble `mano` of the seat in white and plain style, then shows the
// seat's bubble SerieActual and speaks it.
// The tutor's advice over the seat: the green bubble of the tutor, with the notice sound,
// so it is never taken for what the seat itself said.
void PonConsejo(int jugador, const std::string& texto);
void PonBocadillo(int jugador, const std::string& texto, int mano = 1);
// Draws bubble SerieActual of the seat along the inner edge of its card zone; speaks it
// when `hablar` is 1 and sound and voices are on, unless the players window is open or the
// person is reordering a hand.
void MuestraBocadillo(int jugador, int hablar = 1);
// Draws the blue notice box with `texto` (split in two lines when too wide) in the middle
// of the table and refreshes the window. The caller erases the 301 x 61 rectangle at
// (PosXAviso, PosYAviso).
void MuestraAviso(const std::string& texto);

}  // namespace vdr
