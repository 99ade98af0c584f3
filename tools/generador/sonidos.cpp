// The program's wave sounds, synthesized: clicks for the buttons, swishes and slaps for the
// cards, a clink for the chips, a riffle for the shuffle and a short fanfare.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <numbers>
#include <vector>

#include "generador.h"
#include "ui/sonidos.h"

namespace {

using Onda = std::vector<double>;
constexpr double kPi = std::numbers::pi;

// A small repeatable noise source, so every build writes the same files.
class Ruido {
  public:
    double Siguiente() {
        estado_ = estado_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(estado_ >> 11) / static_cast<double>(1ULL << 53) * 2.0 - 1.0;
    }

  private:
    uint64_t estado_ = 0x5EED1234ULL;
};

// A resonant band-pass filter (two poles, two zeros) whose centre may move.
class PasaBanda {
  public:
    double Filtra(double x, double centro, double q, double hz) {
        const double w = 2 * kPi * centro / hz;
        const double alfa = std::sin(w) / (2 * q);
        const double a0 = 1 + alfa;
        const double b0 = alfa / a0;
        const double a1 = -2 * std::cos(w) / a0;
        const double a2 = (1 - alfa) / a0;
        const double y = b0 * x - b0 * x2_ - a1 * y1_ - a2 * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

double Decae(double t, double tau) { return t < 0 ? 0 : std::exp(-t / tau); }
// Full until `hasta`, then dying away.
double Sostiene(double t, double hasta, double tau) {
    return t < hasta ? 1 : Decae(t - hasta, tau);
}

// Adds a short struck tone: partials (frequency, weight) decaying from `inicio`.
void Golpe(Onda& o, int hz, double inicio, const std::vector<std::pair<double, double>>& parciales,
           double tau, double volumen) {
    const int desde = static_cast<int>(inicio * hz);
    for (int i = std::max(0, desde); i < static_cast<int>(o.size()); ++i) {
        const double t = static_cast<double>(i - desde) / hz;
        const double ataque = std::min(1.0, t / 0.0008);
        double v = 0;
        for (const auto& [f, peso] : parciales) v += peso * std::sin(2 * kPi * f * t);
        o[i] += volumen * ataque * Decae(t, tau) * v;
    }
}

// Adds a burst of filtered noise.
void Rafaga(Onda& o, int hz, Ruido& ruido, double inicio, double centro, double q, double tau,
            double volumen) {
    PasaBanda filtro;
    const int desde = static_cast<int>(inicio * hz);
    const int hasta = std::min(static_cast<int>(o.size()), desde + static_cast<int>(tau * 8 * hz));
    for (int i = std::max(0, desde); i < hasta; ++i) {
        const double t = static_cast<double>(i - desde) / hz;
        o[i] += volumen * Decae(t, tau) * filtro.Filtra(ruido.Siguiente(), centro, q, hz);
    }
}

// Brings the loudest sample to `pico` and fades the last milliseconds, so no sound ends in
// a click.
std::vector<int16_t> Termina(Onda o, int hz, double pico) {
    double maximo = 0;
    for (const double v : o) maximo = std::max(maximo, std::abs(v));
    const double escala = maximo > 0 ? pico / maximo : 0;
    const int fundido = std::min(static_cast<int>(o.size()), hz * 4 / 1000);
    for (int i = 0; i < fundido; ++i) o[o.size() - 1 - i] *= static_cast<double>(i) / fundido;
    std::vector<int16_t> m(o.size());
    for (size_t i = 0; i < o.size(); ++i) {
        m[i] = static_cast<int16_t>(std::lround(std::clamp(o[i] * escala, -1.0, 1.0) * 32767));
    }
    return m;
}

// A brass-like note: a few harmonics, a soft attack and a slight vibrato.
void Nota(Onda& o, int hz, double inicio, double duracion, double f, double volumen) {
    const int desde = static_cast<int>(inicio * hz);
    const int hasta = std::min(static_cast<int>(o.size()), desde + static_cast<int>(duracion * hz));
    double fase = 0;
    for (int i = desde; i < hasta; ++i) {
        const double t = static_cast<double>(i - desde) / hz;
        const double resto = duracion - t;
        const double env =
            std::min({1.0, t / 0.025, resto / 0.06}) * (0.85 + 0.15 * Decae(t, 0.15));
        const double vib = 1 + 0.004 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.3);
        fase += 2 * kPi * f * vib / hz;
        const double v = std::sin(fase) + 0.55 * std::sin(2 * fase) + 0.35 * std::sin(3 * fase) +
                         0.18 * std::sin(4 * fase) + 0.08 * std::sin(5 * fase);
        o[i] += volumen * env * v;
    }
}

Onda Sintetiza(int id, int hz, int n) {
    Onda o(static_cast<size_t>(n), 0.0);
    Ruido ruido;
    switch (id) {
        case 4:  // a spin control stepping: a small ratchet
            for (int k = 0; k < 3; ++k) {
                Golpe(o, hz, 0.004 + 0.06 * k, {{2400, 1}, {3900, 0.5}}, 0.004, 1 - 0.2 * k);
                Rafaga(o, hz, ruido, 0.004 + 0.06 * k, 3000, 2, 0.002, 0.6);
            }
            break;
        case 5:  // never played: a soft low bell
            Golpe(o, hz, 0.0, {{440, 1}, {880, 0.3}, {1320, 0.1}}, 0.09, 1);
            break;
        case 6:  // a drawn button going down: a dull press
            Golpe(o, hz, 0.0, {{190, 1}, {380, 0.3}}, 0.009, 1);
            Rafaga(o, hz, ruido, 0.0, 1500, 1.5, 0.002, 0.8);
            break;
        case 7:  // coming up: a lighter, higher release
            Golpe(o, hz, 0.0, {{520, 1}, {1040, 0.4}}, 0.010, 1);
            Rafaga(o, hz, ruido, 0.0, 2600, 1.5, 0.002, 0.6);
            break;
        case 9:  // the windows' buttons: a crisp tick
            Golpe(o, hz, 0.0, {{1800, 1}, {2700, 0.4}}, 0.0035, 1);
            Rafaga(o, hz, ruido, 0.0, 3500, 2, 0.0015, 0.5);
            break;
        case 10: {  // the history's folder: leafing through paper, then the cover closing
            PasaBanda filtro;
            for (int i = 0; i < n; ++i) {
                const double t = static_cast<double>(i) / hz;
                const double env = std::min(1.0, t / 0.04) * Sostiene(t, 0.18, 0.08) *
                                   (0.6 + 0.4 * std::abs(std::sin(2 * kPi * 11 * t)));
                o[i] += 0.8 * env * filtro.Filtra(ruido.Siguiente(), 1400 + 2000 * t, 0.9, hz);
            }
            Golpe(o, hz, 0.33, {{110, 1}, {230, 0.4}}, 0.03, 0.9);
            Rafaga(o, hz, ruido, 0.33, 700, 1, 0.01, 0.6);
            break;
        }
        case 11:  // a seat's marker flashing: a short blip
            Golpe(o, hz, 0.0, {{1320, 1}, {2640, 0.25}}, 0.025, 1);
            break;
        case 12:  // a seat drawn, the toolbar: a soft two-note chime
            Golpe(o, hz, 0.0, {{659.3, 1}, {1318.5, 0.25}, {1977.8, 0.08}}, 0.12, 0.8);
            Golpe(o, hz, 0.11, {{987.8, 1}, {1975.5, 0.25}, {2963.3, 0.06}}, 0.12, 0.7);
            break;
        case 14: {  // a match starting: a short fanfare ending on a held chord
            const double g4 = 392.0, c5 = 523.3, e5 = 659.3, g5 = 784.0, c6 = 1046.5;
            Nota(o, hz, 0.00, 0.16, g4, 0.8);
            Nota(o, hz, 0.18, 0.16, g4, 0.8);
            Nota(o, hz, 0.36, 0.16, g4, 0.8);
            Nota(o, hz, 0.54, 0.55, c5, 0.9);
            Nota(o, hz, 1.12, 0.16, g4, 0.8);
            Nota(o, hz, 1.30, 0.16, c5, 0.8);
            Nota(o, hz, 1.48, 0.45, e5, 0.9);
            Nota(o, hz, 1.96, 0.16, c5, 0.8);
            Nota(o, hz, 2.14, 0.16, e5, 0.8);
            Nota(o, hz, 2.32, 1.87, g5, 0.6);
            Nota(o, hz, 2.32, 1.87, e5, 0.5);
            Nota(o, hz, 2.32, 1.87, c5, 0.5);
            Nota(o, hz, 2.32, 1.87, c6, 0.25);
            break;
        }
        case 20: {  // shuffling: two riffles of cards and a last tap of the squared deck
            for (int riffle = 0; riffle < 2; ++riffle) {
                const double inicio = 0.05 + riffle * 0.95;
                const int cartas = 40;
                for (int k = 0; k < cartas; ++k) {
                    const double x = static_cast<double>(k) / cartas;
                    const double t = inicio + 0.8 * (x - 0.25 * x * x);
                    const double fuerza = 0.5 + 0.5 * std::abs(ruido.Siguiente());
                    Rafaga(o, hz, ruido, t, 2500 + 1500 * ruido.Siguiente(), 1.2, 0.004, fuerza);
                }
                // The bridge: the cards falling back together.
                PasaBanda filtro;
                const int desde = static_cast<int>((inicio + 0.66) * hz);
                for (int i = desde; i < std::min(n, desde + hz / 5); ++i) {
                    const double t = static_cast<double>(i - desde) / hz;
                    o[i] += 0.35 * std::min(1.0, t / 0.03) * Decae(t, 0.05) *
                            filtro.Filtra(ruido.Siguiente(), 1800, 0.8, hz);
                }
            }
            Golpe(o, hz, 1.98, {{150, 1}, {310, 0.4}}, 0.02, 0.3);
            Rafaga(o, hz, ruido, 1.98, 900, 1, 0.008, 0.3);
            break;
        }
        case 22:  // a chip: a clink and the little bounce after it
            Golpe(o, hz, 0.0, {{2870, 1}, {4650, 0.6}, {6320, 0.35}}, 0.028, 1);
            Golpe(o, hz, 0.05, {{2870, 1}, {4650, 0.6}, {6320, 0.35}}, 0.02, 0.45);
            Rafaga(o, hz, ruido, 0.0, 5000, 2, 0.002, 0.4);
            break;
        case 24: {  // a card taking off: a swish rising in pitch
            PasaBanda filtro;
            for (int i = 0; i < n; ++i) {
                const double t = static_cast<double>(i) / hz;
                const double env = std::min(1.0, t / 0.07) * Sostiene(t, 0.07, 0.06);
                o[i] += env * filtro.Filtra(ruido.Siguiente(), 700 + 9000 * t, 1.4, hz);
            }
            break;
        }
        case 25:  // a card landing: a soft slap on the cloth
            Rafaga(o, hz, ruido, 0.0, 1100, 0.7, 0.022, 1);
            Golpe(o, hz, 0.0, {{125, 1}, {260, 0.3}}, 0.025, 0.5);
            break;
        case 26:  // a card blinking: a bright pop
            Golpe(o, hz, 0.0, {{2093, 1}, {3136, 0.5}}, 0.022, 1);
            break;
        default:
            break;
    }
    return o;
}

bool EscribeSonidos(const std::filesystem::path& carpeta) {
    for (const vdr::FormatoSonido& f : vdr::kSonidos) {
        const int n = static_cast<int>(std::lround(f.hz * f.segundos));
        const std::vector<int16_t> muestras = Termina(Sintetiza(f.id, f.hz, n), f.hz, 0.78);
        const std::vector<uint8_t> wav = vdr::ImagenWav(muestras, f.hz, f.bits);
        std::ofstream fichero(carpeta / vdr::NombreFicheroSonido(f.id), std::ios::binary);
        fichero.write(reinterpret_cast<const char*>(wav.data()),
                      static_cast<std::streamsize>(wav.size()));
        if (!fichero) return false;
    }
    return true;
}

const bool registrado = generador::Registra("sonidos", EscribeSonidos);

}  // namespace
