#pragma once
// Wave sounds through SDL2's audio: one device, each sound converted to the device's format
// once, a new sound stopping the one queued before it.
//
// An open device wakes its thread for every buffer, sounding or not (about 43 times a
// second), and the audio library may keep a thread of its own polling for devices: a
// program waiting for the person would never sleep. So the device is open only while
// sounds come: a watcher closes it, and the audio library with it, a while after the last
// sound has ended, and the next sound opens it again.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/sonido.h"

namespace vdr {

class SonidoSdl final : public SalidaSonido {
  public:
    // Looks for the default device; without one every sound is silent.
    SonidoSdl();
    ~SonidoSdl() override;
    SonidoSdl(const SonidoSdl&) = delete;
    SonidoSdl& operator=(const SonidoSdl&) = delete;

    // Whether a device was found at start: without one, sounds stay silent.
    bool HayDispositivo() const { return hayDispositivo_; }
    // Whether the device is open now (sounding, or within the rest after the last sound).
    bool DispositivoAbierto();
    void ReproduceWav(const std::vector<uint8_t>& wav, bool espera) override;
    void Para() override;
    bool Sonando() override;

    // How long the device stays open after the last sound ends: sounds that follow each
    // other closely find it open.
    static constexpr std::chrono::milliseconds kReposo{1000};

  private:
    using Instante = std::chrono::steady_clock::time_point;
    // With the lock held.
    bool Abre();
    void Cierra();
    void CierraDentroDe(std::chrono::steady_clock::duration espera);
    void Vigila();
    const std::vector<uint8_t>* Convierte(const std::vector<uint8_t>& wav);

    bool hayDispositivo_ = false;
    uint32_t dispositivo_ = 0;
    std::mutex cerrojo_;
    std::condition_variable aviso_;
    Instante cierre_{};
    bool fin_ = false;
    std::thread vigia_;
    // Converted sounds by the hash of their WAV image.
    std::unordered_map<std::size_t, std::vector<uint8_t>> convertidos_;
};

}  // namespace vdr
