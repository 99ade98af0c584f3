#pragma once
// Recording fakes of the sound output and the speech engines, timed by a virtual clock.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/reloj.h"
#include "platform/sonido.h"
#include "platform/voz.h"

namespace prueba {

// Plays nothing, but remembers every request and "sounds" for the WAV's length on the
// virtual clock given, so waits can be checked without real time passing: a sound played
// to its end moves that clock past its end at once.
class SonidoGrabado final : public vdr::SalidaSonido {
  public:
    explicit SonidoGrabado(vdr::RelojVirtual& reloj) : reloj_(reloj) {}

    struct Reproduccion {
        double segundos;
        bool espera;
        int64_t instante;
        // The number of the program's sound whose file this is, or 0 for any other WAV
        // (a voice, a test's own).
        int id;
    };
    void ReproduceWav(const std::vector<uint8_t>& wav, bool espera) override;
    void Para() override;
    bool Sonando() override;

    std::vector<Reproduccion> reproducidas;
    // Told of every request as it is recorded, before a sound played to its end ends.
    std::function<void(const Reproduccion&)> alReproducir;
    int paradas = 0;
    // A device that never reports the end of a sound.
    bool nuncaTermina = false;

  private:
    vdr::RelojVirtual& reloj_;
    int64_t fin_ = 0;
};

// How long the program's sound `id` lasts on the fake's clock, in whole milliseconds.
int64_t MsDeSonido(int id);

// Engines with the genders and ranges a test gives; each utterance lasts `segundos`.
class VozGrabada final : public vdr::SintetizadorVoz {
  public:
    struct Peticion {
        int motor;
        int tono;
        int velocidad;
        std::string texto;
    };
    bool Disponible() override { return disponible; }
    int NumMotores() override { return static_cast<int>(generos.size()); }
    vdr::Genero GeneroMotor(int motor) override { return generos.at(motor - 1); }
    vdr::RangoVoz RangoTono(int) override { return tonos; }
    vdr::RangoVoz RangoVelocidad(int) override { return velocidades; }
    std::vector<uint8_t> Sintetiza(int motor, int tono, int velocidad,
                                   const std::string& texto) override;

    bool disponible = true;
    std::vector<vdr::Genero> generos;
    vdr::RangoVoz tonos{0, 100};
    vdr::RangoVoz velocidades{80, 450};
    double segundos = 1.0;
    std::vector<Peticion> peticiones;
};

}  // namespace prueba
