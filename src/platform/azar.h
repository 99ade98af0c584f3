#pragma once
// The one random generator of the program.

#include <cstdint>
#include <random>

namespace vdr {

class Azar {
public:
    // Reseeds from the clock. The high-resolution reading is mixed into the current state,
    // so two reseeds in the same millisecond still give different sequences. While a fixed
    // seed is in force (tests) reseeding does nothing.
    void SiembraDelReloj();
    // Fixes the sequence: every later SiembraDelReloj() is ignored.
    void FijaSemilla(uint64_t semilla);
    void LiberaSemilla() { fija_ = false; }
    bool SemillaFijada() const { return fija_; }
    // A number in [0, 1): every draw of the games scales it.
    double Rnd();
    // A whole number in [desde, hasta].
    int Entero(int desde, int hasta);

private:
    std::mt19937_64 motor_{0x5eed};
    bool fija_ = false;
};

Azar& ElAzar();

}  // namespace vdr
