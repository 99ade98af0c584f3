#pragma once
// The players' voices through espeak-ng: its Spanish voice in female and male variants.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/voz.h"

namespace vdr {

class VozEspeak final : public SintetizadorVoz {
  public:
    // Starts the library once per process; without its data there is no speech at all.
    VozEspeak();

    bool Disponible() override { return hz_ > 0; }
    int NumMotores() override;
    Genero GeneroMotor(int motor) override;
    RangoVoz RangoTono(int motor) override;
    RangoVoz RangoVelocidad(int motor) override;
    std::vector<uint8_t> Sintetiza(int motor, int tono, int velocidad,
                                   const std::string& texto) override;

    // The espeak-ng voice name of an engine, e.g. "es+f2".
    static std::string NombreVoz(int motor);

  private:
    int hz_ = 0;
};

}  // namespace vdr
