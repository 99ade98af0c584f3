#pragma once
// Wave sounds. One sound at a time: a new one stops the one playing.

#include <cstdint>
#include <vector>

namespace vdr {

class SalidaSonido {
public:
    virtual ~SalidaSonido() = default;
    // Plays a WAV image (header included). `espera`: return only when it has ended.
    virtual void ReproduceWav(const std::vector<uint8_t>& wav, bool espera) = 0;
    virtual void Para() = 0;
    virtual bool Sonando() = 0;
};

// No audio device: every sound is silent and nothing else changes.
class SonidoMudo final : public SalidaSonido {
public:
    void ReproduceWav(const std::vector<uint8_t>&, bool) override {}
    void Para() override {}
    bool Sonando() override { return false; }
};

}  // namespace vdr
