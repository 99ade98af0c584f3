/*
 * Fakes for sound and speech that record every request against the virtual clock instead of
 * producing audio. A played WAV is matched by its exact bytes to the program's sound files to
 * recover its id; the matching table is built once per program folder and cached. Playback sets an
 * end time on the virtual clock, and Sonando compares the clock against it; a waiting playback
 * moves the clock straight to that end. Speech returns a silent WAV whose length is set by
 * segundos, so callers can time it like real speech.
 */
#include "harness/falsos_multimedia.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/ficheros.h"
#include "ui/sonidos.h"

namespace prueba {

namespace {

// Which of the program's sounds a WAV is, by its bytes: the files of the program folder,
// read once per folder.
int NumeroDeSonido(const std::vector<uint8_t>& wav) {
    // The cache persists across tests, keyed by folder, so changing the program folder builds a
    // new table instead of reusing a stale one.
    static std::map<std::filesystem::path, std::map<std::vector<uint8_t>, int>> porCarpeta;
    const std::filesystem::path& carpeta = vdr::CarpetaPrograma();
    auto it = porCarpeta.find(carpeta);
    if (it == porCarpeta.end()) {
        std::map<std::vector<uint8_t>, int> sonidos;
        for (const auto& formato : vdr::kSonidos) {
            const auto ruta =
                vdr::BuscaFichero(carpeta, vdr::NombreFicheroSonido(formato.id));
            // Sound files that are not found are skipped; their WAVs then map to 0.
            if (ruta.empty()) continue;
            std::ifstream f(ruta, std::ios::binary);
            sonidos[{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()}] =
                formato.id;
        }
        it = porCarpeta.emplace(carpeta, std::move(sonidos)).first;
    }
    const auto sonido = it->second.find(wav);
    // Bytes that match no known file give 0.
    return sonido == it->second.end() ? 0 : sonido->second;
}

}  // namespace

void SonidoGrabado::ReproduceWav(const std::vector<uint8_t>& wav, bool espera) {
    const double s = vdr::DuracionWav(wav);
    reproducidas.push_back({s, espera, reloj_.Milisegundos(), NumeroDeSonido(wav)});
    if (alReproducir) alReproducir(reproducidas.back());
    // For example, a 0.25 s WAV played at 1000 ms ends at 1250 ms; with espera the clock jumps to
    // 1250 before returning.
    fin_ = reloj_.Milisegundos() + static_cast<int64_t>(std::lround(s * 1000));
    if (espera) reloj_.DuermeHasta(fin_);
}

int64_t MsDeSonido(int id) {
    for (const auto& formato : vdr::kSonidos)
        if (formato.id == id) return std::lround(formato.segundos * 1000);
    // Unknown ids last 0 ms.
    return 0;
}

void SonidoGrabado::Para() {
    ++paradas;
    // Stopping sets the end to now, so Sonando turns false at once unless nuncaTermina is set.
    fin_ = reloj_.Milisegundos();
}

bool SonidoGrabado::Sonando() { return nuncaTermina || reloj_.Milisegundos() < fin_; }

std::vector<uint8_t> VozGrabada::Sintetiza(int motor, int tono, int velocidad,
                                           const std::string& texto) {
    peticiones.push_back({motor, tono, velocidad, texto});
    const int hz = 8000;
    // At 8000 Hz, 1.5 seconds gives 12000 zero samples of 16 bits.
    return vdr::ImagenWav(std::vector<int16_t>(static_cast<size_t>(segundos * hz), 0), hz, 16);
}

}  // namespace prueba
