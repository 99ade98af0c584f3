/*
 * Plays numbered WAV sounds and builds or measures WAV images. A sound file is found through
 * BuscaFichero, read once into a per-run cache keyed by path, and handed to the platform's sound
 * output. DuracionWav both checks a file before it is cached and gives an image's length.
 */
#include "ui/sonidos.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

#include "model/estado_aplicacion.h"
#include "platform/ficheros.h"
#include "platform/servicios.h"
#include "platform/sonido.h"

namespace vdr {

namespace {

// Files already read, by path: a sound is read from disk once per run.
std::map<std::filesystem::path, std::vector<uint8_t>>& Leidos() {
    static std::map<std::filesystem::path, std::vector<uint8_t>> leidos;
    return leidos;
}

// Returns the cached bytes, or null when the file is not found, cannot be opened or is not a PCM
// WAV; a rejected file is not cached, so the next call reads it again.
const std::vector<uint8_t>* LeeSonido(int id) {
    const auto ruta = BuscaFichero(CarpetaPrograma(), NombreFicheroSonido(id));
    if (ruta.empty()) return nullptr;
    auto& leidos = Leidos();
    const auto it = leidos.find(ruta);
    if (it != leidos.end()) return &it->second;
    std::ifstream f(ruta, std::ios::binary);
    if (!f) return nullptr;
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    if (DuracionWav(bytes) < 0) return nullptr;
    return &(leidos[ruta] = std::move(bytes));
}

// Little-endian, as RIFF requires: Pon16(b, 0x1234) appends 0x34 and then 0x12.
void Pon16(std::vector<uint8_t>& b, uint32_t v) {
    b.push_back(static_cast<uint8_t>(v & 0xFF));
    b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
void Pon32(std::vector<uint8_t>& b, uint32_t v) {
    Pon16(b, v & 0xFFFF);
    Pon16(b, v >> 16);
}
void PonTexto(std::vector<uint8_t>& b, const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
}
uint32_t Lee32(const std::vector<uint8_t>& b, size_t i) {
    return b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (static_cast<uint32_t>(b[i + 3]) << 24);
}
uint16_t Lee16(const std::vector<uint8_t>& b, size_t i) {
    return static_cast<uint16_t>(b[i] | (b[i + 1] << 8));
}

}  // namespace

std::string NombreFicheroSonido(int id) {
    char nombre[32];
    std::snprintf(nombre, sizeof nombre, "Sonido%02d.wav", id);
    return nombre;
}

void ReproduceSonido(int id, int modo) {
    if (!Sonido) return;
    SalidaSonido& salida = *Plataforma().sonido;
    // The stop comes before the lookup, so even a missing sound silences the one playing.
    salida.Para();
    const std::vector<uint8_t>* wav = LeeSonido(id);
    if (!wav) return;
    salida.ReproduceWav(*wav, modo != kSonidoAsincrono);
}

std::vector<uint8_t> ImagenWav(const std::vector<int16_t>& muestras, int hz, int bits) {
    const uint32_t bytesMuestra = bits == 8 ? 1 : 2;
    const uint32_t datos = static_cast<uint32_t>(muestras.size()) * bytesMuestra;
    std::vector<uint8_t> b;
    b.reserve(44 + datos + 1);
    PonTexto(b, "RIFF");
    // The RIFF size counts what follows its own 8 bytes: 3 8-bit samples give 36 + 3 + 1 = 40.
    Pon32(b, 36 + datos + (datos & 1));
    PonTexto(b, "WAVE");
    PonTexto(b, "fmt ");
    Pon32(b, 16);
    Pon16(b, 1);  // PCM
    Pon16(b, 1);  // one channel
    Pon32(b, static_cast<uint32_t>(hz));
    // With one channel, the byte rate is hz times bytes per sample: 22050 Hz at 8 bits gives
    // 22050.
    Pon32(b, static_cast<uint32_t>(hz) * bytesMuestra);
    Pon16(b, bytesMuestra);
    Pon16(b, static_cast<uint32_t>(bits));
    PonTexto(b, "data");
    Pon32(b, datos);
    for (const int16_t m : muestras) {
        // An 8-bit sample is the high byte made unsigned: -32768 gives 0, 0 gives 128.
        if (bits == 8)
            b.push_back(static_cast<uint8_t>((m >> 8) + 128));
        else
            Pon16(b, static_cast<uint16_t>(m));
    }
    if (datos & 1) b.push_back(0);  // chunks are padded to an even length
    return b;
}

double DuracionWav(const std::vector<uint8_t>& wav) {
    if (wav.size() < 12 || std::string(wav.begin(), wav.begin() + 4) != "RIFF" ||
        std::string(wav.begin() + 8, wav.begin() + 12) != "WAVE") {
        return -1;
    }
    uint32_t bytesPorSegundo = 0;
    size_t i = 12;
    // The fmt chunk must come before data, because its byte rate is what divides the data length.
    while (i + 8 <= wav.size()) {
        const std::string tipo(wav.begin() + i, wav.begin() + i + 4);
        const uint32_t largo = Lee32(wav, i + 4);
        if (tipo == "fmt " && i + 8 + 16 <= wav.size()) {
            bytesPorSegundo = Lee32(wav, i + 8 + 8);
            if (Lee16(wav, i + 8) != 1) return -1;  // PCM only
        } else if (tipo == "data") {
            if (bytesPorSegundo == 0) return -1;
            // A data size longer than the file is cut to the bytes present.
            const size_t disponible = std::min<size_t>(largo, wav.size() - i - 8);
            return static_cast<double>(disponible) / bytesPorSegundo;
        }
        // A chunk of odd length is followed by a pad byte.
        i += 8 + largo + (largo & 1);
    }
    return -1;
}

}  // namespace vdr
