#pragma once
// The program's wave sounds, played by number from the WAV files that the asset generator
// writes into the program folder.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vdr {

// How each sound is stored: sample rate, bits per sample (8 or 16), one channel.
struct FormatoSonido {
    int id;
    int hz;
    int bits;
    double segundos;
};

// Sound 5 is never played; it is kept so that every number of the set exists.
inline constexpr std::array<FormatoSonido, 14> kSonidos{{
    {4, 22050, 8, 0.20},
    {5, 22050, 8, 0.30},
    {6, 22050, 8, 0.04},
    {7, 22050, 8, 0.05},
    {9, 22050, 8, 0.02},
    {10, 11025, 8, 0.46},
    {11, 24000, 16, 0.08},
    {12, 22050, 8, 0.46},
    {14, 11025, 8, 4.19},
    {20, 24000, 16, 2.13},
    {22, 24000, 16, 0.15},
    {24, 24000, 16, 0.25},
    {25, 24000, 16, 0.18},
    {26, 24000, 16, 0.11},
}};

// Modes of ReproduceSonido.
constexpr int kSonidoAsincrono = 1;
constexpr int kSonidoCompleto = 0;

// "Sonido04.wav" for sound 4: the file's name in the program folder.
std::string NombreFicheroSonido(int id);

// Plays sound `id`. `modo` 1 starts it and returns at once; any other value returns when it
// has ended. Nothing at all happens while the setting Sonido is off; any sound still
// playing is stopped first; a missing file or a busy device stays silent.
void ReproduceSonido(int id, int modo);

// A WAV image (RIFF header and PCM, one channel) of the samples given. 8-bit samples are
// stored unsigned, as WAV files keep them.
std::vector<uint8_t> ImagenWav(const std::vector<int16_t>& muestras, int hz, int bits);

// The length in seconds of a WAV image, or a negative number when it is not one.
double DuracionWav(const std::vector<uint8_t>& wav);

}  // namespace vdr
