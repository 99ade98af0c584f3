#pragma once
// The printer behind the platform interface: Qt Print Support, with its print dialog.

#include <functional>

#include "platform/impresora.h"

class QPrinter;

namespace vdr {

// Prints the image on one page of a printer already set up, as large as the page allows
// with its proportions kept, from the page's top left corner. False when the printer
// cannot start.
bool ImprimeImagenEn(QPrinter& impresora, const QImage& imagen);

class ImpresoraQt final : public Impresora {
  public:
    // `elige` sets the printer up and returns false to print nothing; by default it is the
    // desktop's print dialog, over the window that is active.
    explicit ImpresoraQt(std::function<bool(QPrinter&)> elige = nullptr);
    bool ImprimeImagen(const QImage& imagen, const std::string& titulo) override;

  private:
    std::function<bool(QPrinter&)> elige_;
};

// Installs the program's printer (the print dialog). Call once, after the QApplication
// exists.
void InstalaImpresoraQt();

}  // namespace vdr
