#pragma once
// Speech synthesis engines.

#include <cstdint>
#include <string>
#include <vector>

namespace vdr {

enum class Genero { Neutro = 0, Femenino = 1, Masculino = 2 };

// The lowest and highest value an engine accepts for its pitch or its speed.
struct RangoVoz {
    int bajo = 0;
    int alto = 0;
};

class SintetizadorVoz {
  public:
    virtual ~SintetizadorVoz() = default;
    // False when the speech library or its data is missing altogether (as opposed to a
    // library that has no engine).
    virtual bool Disponible() { return true; }
    // Engines are numbered 1..NumMotores(), always in the same order; 0 means no speech.
    virtual int NumMotores() = 0;
    virtual Genero GeneroMotor(int motor) = 0;
    virtual RangoVoz RangoTono(int motor) = 0;
    virtual RangoVoz RangoVelocidad(int motor) = 0;
    // Synthesizes a text with an engine at a pitch and a speed within its ranges; returns
    // a WAV image (empty when nothing could be synthesized).
    virtual std::vector<uint8_t> Sintetiza(int motor, int tono, int velocidad,
                                           const std::string& texto) = 0;
};

class VozMuda final : public SintetizadorVoz {
  public:
    int NumMotores() override { return 0; }
    Genero GeneroMotor(int) override { return Genero::Neutro; }
    RangoVoz RangoTono(int) override { return {}; }
    RangoVoz RangoVelocidad(int) override { return {}; }
    std::vector<uint8_t> Sintetiza(int, int, int, const std::string&) override { return {}; }
};

}  // namespace vdr
