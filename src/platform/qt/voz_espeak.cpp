#include "platform/qt/voz_espeak.h"

#include <array>

#include <espeak-ng/speak_lib.h>

#include "ui/sonidos.h"

namespace vdr {

namespace {

struct MotorEspeak {
    const char* voz;
    Genero genero;
};

// The engines in the order they are counted: the order must never change, since the
// settings remember engines by number.
constexpr std::array<MotorEspeak, 4> kMotores{{
    {"es+m3", Genero::Masculino},
    {"es+f2", Genero::Femenino},
    {"es+m1", Genero::Masculino},
    {"es+f4", Genero::Femenino},
}};

// Ranges offered to the settings' percentages: the ends still sound like speech.
constexpr RangoVoz kTonos{20, 85};
constexpr RangoVoz kVelocidades{120, 320};

std::vector<int16_t>* gDestino = nullptr;

int RecogeMuestras(short* muestras, int n, espeak_EVENT*) {
    if (gDestino && muestras && n > 0) gDestino->insert(gDestino->end(), muestras, muestras + n);
    return 0;
}

// espeak-ng can be started only once per process, and must never be terminated: starting it
// again afterwards hangs.
int IniciaEspeak() {
    static int hz = [] {
        const int r =
            espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (r <= 0) return 0;
        espeak_SetSynthCallback(RecogeMuestras);
        return r;
    }();
    return hz;
}

bool MotorValido(int motor) { return motor >= 1 && motor <= static_cast<int>(kMotores.size()); }

}  // namespace

VozEspeak::VozEspeak() : hz_(IniciaEspeak()) {
    // A library whose Spanish voice cannot be loaded has no engine either.
    if (hz_ > 0 && espeak_SetVoiceByName(kMotores[0].voz) != EE_OK) hz_ = 0;
}

std::string VozEspeak::NombreVoz(int motor) {
    return MotorValido(motor) ? kMotores[motor - 1].voz : "";
}

int VozEspeak::NumMotores() { return hz_ > 0 ? static_cast<int>(kMotores.size()) : 0; }

Genero VozEspeak::GeneroMotor(int motor) {
    return MotorValido(motor) ? kMotores[motor - 1].genero : Genero::Neutro;
}

RangoVoz VozEspeak::RangoTono(int) { return kTonos; }
RangoVoz VozEspeak::RangoVelocidad(int) { return kVelocidades; }

std::vector<uint8_t> VozEspeak::Sintetiza(int motor, int tono, int velocidad,
                                          const std::string& texto) {
    if (hz_ <= 0 || !MotorValido(motor) || texto.empty()) return {};
    if (espeak_SetVoiceByName(kMotores[motor - 1].voz) != EE_OK) return {};
    espeak_SetParameter(espeakPITCH, tono, 0);
    espeak_SetParameter(espeakRATE, velocidad, 0);
    std::vector<int16_t> muestras;
    gDestino = &muestras;
    const espeak_ERROR r = espeak_Synth(texto.c_str(), texto.size() + 1, 0, POS_CHARACTER, 0,
                                        espeakCHARS_UTF8, nullptr, nullptr);
    gDestino = nullptr;
    if (r != EE_OK || muestras.empty()) return {};
    return ImagenWav(muestras, hz_, 16);
}

}  // namespace vdr
