#pragma once
// Wave sounds through SDL2's audio: one device, each sound converted to the device's format
// once, a new sound stopping the one queued before it.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/sonido.h"

namespace vdr {

class SonidoSdl final : public SalidaSonido {
  public:
    // Opens the default device; without one every sound is silent.
    SonidoSdl();
    ~SonidoSdl() override;
    SonidoSdl(const SonidoSdl&) = delete;
    SonidoSdl& operator=(const SonidoSdl&) = delete;

    bool HayDispositivo() const { return dispositivo_ != 0; }
    void ReproduceWav(const std::vector<uint8_t>& wav, bool espera) override;
    void Para() override;
    bool Sonando() override;

  private:
    const std::vector<uint8_t>* Convierte(const std::vector<uint8_t>& wav);

    bool iniciado_ = false;
    uint32_t dispositivo_ = 0;
    int hz_ = 0;
    uint16_t formato_ = 0;
    int canales_ = 0;
    // Converted sounds by the hash of their WAV image.
    std::unordered_map<std::size_t, std::vector<uint8_t>> convertidos_;
};

}  // namespace vdr
