#pragma once
// Printing: the image of a window goes to a printer the person chooses in the desktop's
// print dialog (a printer or a PDF file). With no printer service installed nothing is
// printed.

#include <string>

class QImage;

namespace vdr {

class Impresora {
  public:
    virtual ~Impresora() = default;
    // Asks where to print, then prints the image on one page, scaled to fit. False when the
    // person cancels the dialog or the printer cannot start: nothing was printed.
    virtual bool ImprimeImagen(const QImage& imagen, const std::string& titulo) = 0;
};

// The printer service in force, or null. Wiring, not state: ReiniciaEstado() leaves it alone.
Impresora* ImpresoraInstalada();
void InstalaImpresora(Impresora* impresora);

}  // namespace vdr
