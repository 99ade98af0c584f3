#pragma once
// Millisecond clock of the pauses and animations. 64-bit and monotonic, so it never
// freezes when a 32-bit counter would change sign.

#include <cstdint>
#include <string>

namespace vdr {

class Reloj {
public:
    virtual ~Reloj() = default;
    // Milliseconds since an arbitrary origin, never decreasing.
    virtual int64_t Milisegundos() = 0;
    // Sleeps until the clock reads at least `instante`; returns at once if it already does.
    virtual void DuermeHasta(int64_t instante) = 0;
    // The local date and time of now as "yyyymmddhhmm", for the records of finished matches.
    virtual std::string FechaHora() = 0;
};

class RelojSistema final : public Reloj {
public:
    int64_t Milisegundos() override;
    void DuermeHasta(int64_t instante) override;
    std::string FechaHora() override;
};

// Test clock: sleeping jumps straight to the deadline, so whole matches run in milliseconds.
class RelojVirtual final : public Reloj {
public:
    int64_t Milisegundos() override { return ahora_; }
    void DuermeHasta(int64_t instante) override {
        if (instante > ahora_) ahora_ = instante;
    }
    void Avanza(int64_t ms) { ahora_ += ms; }
    std::string FechaHora() override { return fecha; }
    // The date the test clock tells: fixed, so that records come out the same every time.
    std::string fecha = "202405061530";

private:
    int64_t ahora_ = 1000;
};

}  // namespace vdr
