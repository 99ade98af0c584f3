// Wave sounds: the generated files, ReproduceSonido's rules, and the SDL device.

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "model/estado_aplicacion.h"
#include "harness/falsos.h"
#include "harness/falsos_multimedia.h"
#include "platform/ficheros.h"
#include "platform/qt/sonido_sdl.h"
#include "ui/sonidos.h"

namespace {

std::vector<uint8_t> LeeWav(int id) {
    std::ifstream f(std::filesystem::path(VENDRILA_CARPETA_PROGRAMA) / vdr::NombreFicheroSonido(id),
                    std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

int Lee16(const std::vector<uint8_t>& b, size_t i) { return b[i] | (b[i + 1] << 8); }
int Lee32(const std::vector<uint8_t>& b, size_t i) { return Lee16(b, i) | (Lee16(b, i + 2) << 16); }

TEST(SonidosGenerados, EachHasItsFormatLengthAndAFairLevel) {
    for (const vdr::FormatoSonido& f : vdr::kSonidos) {
        SCOPED_TRACE(vdr::NombreFicheroSonido(f.id));
        const std::vector<uint8_t> wav = LeeWav(f.id);
        ASSERT_GT(wav.size(), 44u);
        EXPECT_EQ(Lee16(wav, 22), 1);  // one channel
        EXPECT_EQ(Lee32(wav, 24), f.hz);
        EXPECT_EQ(Lee16(wav, 34), f.bits);
        EXPECT_NEAR(vdr::DuracionWav(wav), f.segundos, 0.001);
        // Loud enough to hear, never clipped, and not a constant.
        double pico = 0;
        double energia = 0;
        const int n = Lee32(wav, 40) / (f.bits / 8);
        for (int i = 0; i < n; ++i) {
            const double v = f.bits == 8 ? (wav[44 + i] - 128) / 128.0
                                         : static_cast<int16_t>(Lee16(wav, 44 + 2 * i)) / 32768.0;
            pico = std::max(pico, std::abs(v));
            energia += v * v;
        }
        EXPECT_GT(pico, 0.5);
        EXPECT_LT(pico, 0.99);
        EXPECT_GT(20 * std::log10(std::sqrt(energia / n)), -30.0);
    }
}

class ReproduceSonidoTest : public ::testing::Test {
  protected:
    ReproduceSonidoTest() : salida(entorno.reloj) {
        vdr::Plataforma().sonido = &salida;
        vdr::FijaCarpetaPrograma(VENDRILA_CARPETA_PROGRAMA);
        vdr::Sonido = true;
    }
    prueba::EntornoPruebas entorno;
    prueba::SonidoGrabado salida;
};

TEST_F(ReproduceSonidoTest, SilentAndUntouchedWhileSoundIsOff) {
    vdr::Sonido = false;
    vdr::ReproduceSonido(20, vdr::kSonidoCompleto);
    EXPECT_TRUE(salida.reproducidas.empty());
    EXPECT_EQ(salida.paradas, 0);
}

TEST_F(ReproduceSonidoTest, StopsThePreviousSoundAndWaitsOnlyWhenAsked) {
    vdr::ReproduceSonido(14, vdr::kSonidoAsincrono);
    EXPECT_TRUE(salida.Sonando());
    vdr::ReproduceSonido(20, vdr::kSonidoCompleto);
    ASSERT_EQ(salida.reproducidas.size(), 2u);
    EXPECT_EQ(salida.paradas, 2);
    EXPECT_FALSE(salida.reproducidas[0].espera);
    EXPECT_NEAR(salida.reproducidas[0].segundos, 4.19, 0.001);
    EXPECT_TRUE(salida.reproducidas[1].espera);
    // The caller resumed only once shuffling had ended.
    EXPECT_EQ(entorno.reloj.Milisegundos() - salida.reproducidas[1].instante, 2130);
}

TEST_F(ReproduceSonidoTest, AMissingSoundIsSilent) {
    vdr::ReproduceSonido(3, vdr::kSonidoCompleto);
    vdr::FijaCarpetaPrograma(entorno.Carpeta());
    vdr::ReproduceSonido(9, vdr::kSonidoCompleto);
    EXPECT_TRUE(salida.reproducidas.empty());
}

double Segundos(std::chrono::steady_clock::time_point desde) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

// These tests play through SDL's dummy driver, which drains the queue in real time. A busy
// machine only ever makes a wait longer: what must not take long is checked as a behaviour
// (the device open, the sound queued), or only while less time has passed than would make
// the check meaningless; a ceiling stands only as a guard against a hang, ten times above the
// length it guards.
TEST(SonidoSdl, PlaysInRealTimeAndANewSoundCutsTheOldOne) {
    vdr::SonidoSdl sdl;
    if (!sdl.HayDispositivo()) GTEST_SKIP() << "no audio driver (SDL_AUDIODRIVER=dummy gives one)";
    const double largo = vdr::DuracionWav(LeeWav(14));
    const double corto = vdr::DuracionWav(LeeWav(26));
    ASSERT_GT(largo, 10 * corto);
    const auto inicio = std::chrono::steady_clock::now();
    sdl.ReproduceWav(LeeWav(20), true);
    // Played to its end: never shorter than the sound.
    EXPECT_GE(Segundos(inicio), vdr::DuracionWav(LeeWav(20)) - 0.15);
    EXPECT_FALSE(sdl.Sonando());

    sdl.ReproduceWav(LeeWav(14), false);
    EXPECT_TRUE(sdl.Sonando());
    const auto corte = std::chrono::steady_clock::now();
    sdl.ReproduceWav(LeeWav(26), false);
    while (sdl.Sonando() && Segundos(corte) < 10 * largo) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The short sound that cut the long one ends before the long one would have: only the
    // short one was left queued.
    EXPECT_FALSE(sdl.Sonando());
    EXPECT_LT(Segundos(corte), largo);

    sdl.ReproduceWav(LeeWav(14), false);
    sdl.Para();
    EXPECT_FALSE(sdl.Sonando());
}

// The device is open only while sounds come, so that a waiting program sleeps; closing it
// never cuts a sound, and opening it again never holds one back.
TEST(SonidoSdl, TheDeviceRestsOnlyOnceTheLastSoundHasEnded) {
    vdr::SonidoSdl sdl;
    if (!sdl.HayDispositivo()) GTEST_SKIP() << "no audio driver (SDL_AUDIODRIVER=dummy gives one)";
    const double reposo = std::chrono::duration<double>(vdr::SonidoSdl::kReposo).count();
    const double largo = vdr::DuracionWav(LeeWav(14));
    ASSERT_GT(largo, reposo + 1);
    // A sound longer than the rest plays on past it, as long as it lasts.
    const auto empieza = std::chrono::steady_clock::now();
    sdl.ReproduceWav(LeeWav(14), false);
    std::this_thread::sleep_for(vdr::SonidoSdl::kReposo + std::chrono::milliseconds(500));
    const bool sonaba = sdl.Sonando();
    const bool abierto = sdl.DispositivoAbierto();
    if (Segundos(empieza) < largo - 0.2) {
        EXPECT_TRUE(sonaba);
        EXPECT_TRUE(abierto);
    }

    // Stopped, it rests: open for a while, then closed.
    sdl.Para();
    const auto parada = std::chrono::steady_clock::now();
    const bool descansa = sdl.DispositivoAbierto();
    if (Segundos(parada) < reposo * 0.9) {
        EXPECT_TRUE(descansa);
    }
    while (sdl.DispositivoAbierto() && Segundos(parada) < 10 * reposo) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_FALSE(sdl.DispositivoAbierto());
    EXPECT_GE(Segundos(parada), reposo * 0.9);

    // The next sound opens the device again, queued at once and sounding to its whole length.
    const double dos = vdr::DuracionWav(LeeWav(20));
    const auto inicio = std::chrono::steady_clock::now();
    sdl.ReproduceWav(LeeWav(20), false);
    EXPECT_TRUE(sdl.DispositivoAbierto());
    const bool sonando = sdl.Sonando();
    if (Segundos(inicio) < dos - 0.2) {
        EXPECT_TRUE(sonando);
    }
    sdl.ReproduceWav(LeeWav(20), true);
    EXPECT_GE(Segundos(inicio), dos - 0.15);
    EXPECT_TRUE(sdl.DispositivoAbierto());
}

TEST(SonidoSdl, WithoutADeviceEverythingStaysSilent) {
    const char* antes = std::getenv("SDL_AUDIODRIVER");
    const std::string guardado = antes ? antes : "";
    setenv("SDL_AUDIODRIVER", "ninguno", 1);
    {
        vdr::SonidoSdl sdl;
        EXPECT_FALSE(sdl.HayDispositivo());
        // Nothing is opened nor queued, so waiting for the end has nothing to wait for.
        sdl.ReproduceWav(LeeWav(20), true);
        EXPECT_FALSE(sdl.DispositivoAbierto());
        EXPECT_FALSE(sdl.Sonando());
        sdl.Para();
        EXPECT_FALSE(sdl.Sonando());
    }
    if (antes)
        setenv("SDL_AUDIODRIVER", guardado.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

TEST(SonidoSdl, RefusesWhatIsNotAWave) {
    vdr::SonidoSdl sdl;
    sdl.ReproduceWav(std::vector<uint8_t>(100, 7), true);
    sdl.ReproduceWav({}, false);
    EXPECT_FALSE(sdl.Sonando());
}

}  // namespace
