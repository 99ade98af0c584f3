#pragma once
// The real sound, speech, help and message-box services, and the program's own cursors.

#include <memory>

namespace vdr {

// Installs them into Plataforma() for as long as it lives, and puts the silent ones back at
// its end. The help window is a widget, and a widget must go before the QApplication: main
// holds this object, never a static. Create it after InstalaPlataformaQt().
class ServiciosMultimedia {
  public:
    ServiciosMultimedia();
    ~ServiciosMultimedia();
    ServiciosMultimedia(const ServiciosMultimedia&) = delete;
    ServiciosMultimedia& operator=(const ServiciosMultimedia&) = delete;

  private:
    struct Servicios;
    std::unique_ptr<Servicios> servicios_;
};

}  // namespace vdr
