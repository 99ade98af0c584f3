#pragma once
// Speech synthesis engines.

#include <cstdint>
#include <string>
#include <vector>

namespace vdr {

enum class Genero { Neutro = 0, Femenino = 1, Masculino = 2 };

class SintetizadorVoz {
public:
    virtual ~SintetizadorVoz() = default;
    // Engines are numbered 1..NumMotores(); 0 engines means no speech.
    virtual int NumMotores() = 0;
    virtual Genero GeneroMotor(int motor) = 0;
    // Synthesizes a text with an engine, pitch and rate given as 0..100 percent of the
    // engine's range; returns a WAV image (empty when nothing could be synthesized).
    virtual std::vector<uint8_t> Sintetiza(int motor, int tono, int velocidad,
                                           const std::string& texto) = 0;
};

class VozMuda final : public SintetizadorVoz {
public:
    int NumMotores() override { return 0; }
    Genero GeneroMotor(int) override { return Genero::Neutro; }
    std::vector<uint8_t> Sintetiza(int, int, int, const std::string&) override { return {}; }
};

}  // namespace vdr
