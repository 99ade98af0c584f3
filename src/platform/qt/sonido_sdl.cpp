#include "platform/qt/sonido_sdl.h"

#include <cstdarg>
#include <cstring>
#include <functional>
#include <string_view>

#include <SDL.h>
#include <dlfcn.h>

namespace vdr {

namespace {
constexpr int kHz = 44100;
constexpr SDL_AudioFormat kFormato = AUDIO_S16SYS;
constexpr int kCanales = 2;
constexpr int kBytesPorSegundo = kHz * kCanales * 2;
// Past this many different sounds the store is emptied: speech makes a new one each time.
constexpr size_t kMaxConvertidos = 48;

void CallaAlsa(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card the ALSA library prints its failures on the terminal
// while SDL looks for a device; a missing device must go unnoticed, so they are silenced.
void SilenciaAlsa() {
    using Manejador = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    auto fija = reinterpret_cast<int (*)(Manejador)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (fija) fija(CallaAlsa);
}
}  // namespace

SonidoSdl::SonidoSdl() {
    // Without this SDL takes over Ctrl+C and the termination signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SilenciaAlsa();
    std::lock_guard<std::mutex> cerrojo(cerrojo_);
    // A machine without a device at start stays silent: nothing is left running.
    hayDispositivo_ = Abre();
    if (!hayDispositivo_) return;
    CierraDentroDe(kReposo);
    vigia_ = std::thread([this] { Vigila(); });
}

SonidoSdl::~SonidoSdl() {
    {
        std::lock_guard<std::mutex> cerrojo(cerrojo_);
        fin_ = true;
    }
    aviso_.notify_all();
    if (vigia_.joinable()) vigia_.join();
    Cierra();
}

bool SonidoSdl::Abre() {
    if (dispositivo_ != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec pedido{};
    pedido.freq = kHz;
    pedido.format = kFormato;
    pedido.channels = kCanales;
    pedido.samples = 1024;
    SDL_AudioSpec obtenido{};
    // No change allowed: SDL converts to the device's own format, so the sounds converted
    // once stay good however often the device is opened again.
    dispositivo_ = SDL_OpenAudioDevice(nullptr, 0, &pedido, &obtenido, 0);
    if (dispositivo_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(dispositivo_, 0);
    return true;
}

void SonidoSdl::Cierra() {
    if (dispositivo_ == 0) return;
    SDL_CloseAudioDevice(dispositivo_);
    dispositivo_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SonidoSdl::CierraDentroDe(std::chrono::steady_clock::duration espera) {
    cierre_ = std::chrono::steady_clock::now() + espera;
    aviso_.notify_all();
}

void SonidoSdl::Vigila() {
    std::unique_lock<std::mutex> cerrojo(cerrojo_);
    while (!fin_) {
        if (dispositivo_ == 0) {
            aviso_.wait(cerrojo);
            continue;
        }
        // Woken early when a new sound moves the close further away.
        aviso_.wait_until(cerrojo, cierre_);
        if (fin_ || dispositivo_ == 0 || std::chrono::steady_clock::now() < cierre_) continue;
        // What is still queued plays to its end first.
        if (SDL_GetQueuedAudioSize(dispositivo_) > 0) {
            CierraDentroDe(kReposo);
            continue;
        }
        Cierra();
    }
}

const std::vector<uint8_t>* SonidoSdl::Convierte(const std::vector<uint8_t>& wav) {
    const size_t clave = std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(wav.data()), wav.size()));
    const auto it = convertidos_.find(clave);
    if (it != convertidos_.end()) return &it->second;

    SDL_RWops* flujo = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (!flujo) return nullptr;
    SDL_AudioSpec formatoWav{};
    Uint8* datos = nullptr;
    Uint32 largo = 0;
    if (!SDL_LoadWAV_RW(flujo, 1, &formatoWav, &datos, &largo)) return nullptr;
    SDL_AudioCVT cvt{};
    const int r = SDL_BuildAudioCVT(&cvt, formatoWav.format, formatoWav.channels, formatoWav.freq, kFormato,
                                    kCanales, kHz);
    if (r < 0) {
        SDL_FreeWAV(datos);
        return nullptr;
    }
    std::vector<uint8_t> salida;
    if (r == 0) {
        salida.assign(datos, datos + largo);
    } else {
        std::vector<uint8_t> trabajo(static_cast<size_t>(largo) * cvt.len_mult);
        std::memcpy(trabajo.data(), datos, largo);
        cvt.buf = trabajo.data();
        cvt.len = static_cast<int>(largo);
        if (SDL_ConvertAudio(&cvt) != 0) {
            SDL_FreeWAV(datos);
            return nullptr;
        }
        trabajo.resize(static_cast<size_t>(cvt.len_cvt));
        salida = std::move(trabajo);
    }
    SDL_FreeWAV(datos);
    if (convertidos_.size() >= kMaxConvertidos) convertidos_.clear();
    return &(convertidos_[clave] = std::move(salida));
}

void SonidoSdl::ReproduceWav(const std::vector<uint8_t>& wav, bool espera) {
    if (!hayDispositivo_) return;
    std::lock_guard<std::mutex> cerrojo(cerrojo_);
    if (dispositivo_ != 0) SDL_ClearQueuedAudio(dispositivo_);
    const std::vector<uint8_t>* pcm = Convierte(wav);
    if (!pcm || pcm->empty()) return;
    if (!Abre()) return;
    const auto duracion = std::chrono::milliseconds(
        static_cast<int64_t>(pcm->size()) * 1000 / kBytesPorSegundo);
    CierraDentroDe(duracion + kReposo);
    if (SDL_QueueAudio(dispositivo_, pcm->data(), static_cast<Uint32>(pcm->size())) != 0) return;
    if (!espera) return;
    while (SDL_GetQueuedAudioSize(dispositivo_) > 0) SDL_Delay(2);
}

void SonidoSdl::Para() {
    std::lock_guard<std::mutex> cerrojo(cerrojo_);
    if (dispositivo_ == 0) return;
    SDL_ClearQueuedAudio(dispositivo_);
    CierraDentroDe(kReposo);
}

bool SonidoSdl::Sonando() {
    std::lock_guard<std::mutex> cerrojo(cerrojo_);
    return dispositivo_ != 0 && SDL_GetQueuedAudioSize(dispositivo_) > 0;
}

bool SonidoSdl::DispositivoAbierto() {
    std::lock_guard<std::mutex> cerrojo(cerrojo_);
    return dispositivo_ != 0;
}

}  // namespace vdr
