// Speech: counting the engines, choosing a seat's engine, its pitch and speed, the wait,
// and the espeak-ng engines themselves.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/estado_aplicacion.h"
#include "harness/falsos.h"
#include "harness/falsos_multimedia.h"
#include "platform/eventos.h"
#include "platform/qt/voz_espeak.h"
#include "ui/sonidos.h"
#include "ui/voz.h"

namespace {

using vdr::Genero;
constexpr Genero F = Genero::Femenino;
constexpr Genero M = Genero::Masculino;
constexpr Genero N = Genero::Neutro;

class VozTest : public ::testing::Test {
  protected:
    // sonido takes entorno's clock; entorno is declared first, so it is built first.
    VozTest() : sonido(entorno.reloj) {
        vdr::Plataforma().voz = &voz;
        vdr::Plataforma().sonido = &sonido;
        // Each pass of a wait lets 10 ms go by.
        vdr::InstalaBuclesEventos(
            [this] {
                ++pasadas;
                entorno.reloj.Avanza(10);
            },
            nullptr);
    }
    prueba::EntornoPruebas entorno;
    prueba::VozGrabada voz;
    prueba::SonidoGrabado sonido;
    int pasadas = 0;
};

TEST_F(VozTest, EnginesAreCountedInOrderWithTheirGenders) {
    struct Caso {
        std::vector<Genero> generos;
        int femenina;
        int masculina;
    };
    // The female engine is the 1-based position of the first F; the male engine is the first
    // engine that is not F, so N counts, as in {N, F}, which gives 2 and 1. An empty list gives 0
    // and 0 and still succeeds.
    const std::vector<Caso> casos = {
        {{M, F, N, F}, 2, 1}, {{N, F}, 2, 1}, {{F, F}, 1, 0}, {{F, M}, 1, 2}, {{}, 0, 0},
    };
    for (const Caso& c : casos) {
        voz.generos = c.generos;
        // Both start at 9 so that a case leaving them untouched fails.
        vdr::VozFemenina = vdr::VozMasculina = 9;
        EXPECT_TRUE(vdr::CuentaMotoresVoz());
        EXPECT_EQ(vdr::VozFemenina, c.femenina);
        EXPECT_EQ(vdr::VozMasculina, c.masculina);
    }
    // With no speech available, the count fails and both engines are reset to 0.
    voz.disponible = false;
    EXPECT_FALSE(vdr::CuentaMotoresVoz());
    EXPECT_EQ(vdr::VozFemenina, 0);
    EXPECT_EQ(vdr::VozMasculina, 0);
}

TEST_F(VozTest, EachSeatSpeaksWithTheEngineOfItsSexOrTheOther) {
    struct Caso {
        int sexo;
        int femenina;
        int masculina;
        int motor;  // 0: nothing spoken
    };
    // Sexo 1 speaks with the female engine and sexo 2 with the male one, falling back to the other
    // when its own is 0; for example, {1, 0, 3, 3} speaks with 3. When both are 0 nothing is
    // spoken.
    const std::vector<Caso> casos = {
        {1, 2, 1, 2}, {2, 2, 1, 1}, {1, 0, 3, 3}, {2, 4, 0, 4}, {1, 0, 0, 0}, {2, 0, 0, 0},
    };
    voz.generos = {M, F, M, F};
    for (const Caso& c : casos) {
        voz.peticiones.clear();
        vdr::SexoVoz[3] = static_cast<int16_t>(c.sexo);
        vdr::VozFemenina = static_cast<int16_t>(c.femenina);
        vdr::VozMasculina = static_cast<int16_t>(c.masculina);
        vdr::Habla(3, "Paso");
        if (c.motor == 0) {
            EXPECT_TRUE(voz.peticiones.empty());
        } else {
            ASSERT_EQ(voz.peticiones.size(), 1u);
            EXPECT_EQ(voz.peticiones[0].motor, c.motor);
        }
    }
}

TEST_F(VozTest, PitchAndSpeedArePercentagesOfTheEnginesRanges) {
    // ValorEnRango is bajo + (alto - bajo) × percentage / 100, with a half rounded to even.
    EXPECT_EQ(vdr::ValorEnRango(20, 85, 0), 20);
    EXPECT_EQ(vdr::ValorEnRango(20, 85, 100), 85);
    EXPECT_EQ(vdr::ValorEnRango(20, 85, 50), 52);  // 52.5, halves to even
    EXPECT_EQ(vdr::ValorEnRango(20, 87, 50), 54);  // 53.5
    EXPECT_EQ(vdr::ValorEnRango(0, 100, 37), 37);

    voz.generos = {M};
    voz.tonos = {20, 85};
    voz.velocidades = {120, 320};
    vdr::VozMasculina = 1;
    vdr::SexoVoz[2] = 2;
    // Pitch 100% is the top of 20..85, giving 85; speed 25% of 120..320 is 120 + 50 = 170.
    vdr::TonoVoz[2] = 100;
    vdr::VelocidadVoz[2] = 25;
    vdr::Habla(2, "Envido");
    ASSERT_EQ(voz.peticiones.size(), 1u);
    EXPECT_EQ(voz.peticiones[0].tono, 85);
    EXPECT_EQ(voz.peticiones[0].velocidad, 170);
}

TEST_F(VozTest, BlackJackIsSpokenSoItSoundsRight) {
    voz.generos = {F};
    vdr::VozFemenina = 1;
    vdr::SexoVoz[1] = 1;
    // The respelling applies only when the whole text is "black jack" in any case; any extra
    // character, even a trailing space, leaves the text as given.
    const std::vector<std::pair<std::string, std::string>> casos = {
        {"Black Jack", "Black yack"},   {"BLACK JACK", "Black yack"},
        {"black jack", "Black yack"},   {"Black Jack!", "Black Jack!"},
        {"Black Jack ", "Black Jack "}, {"Paso. Envido dos.", "Paso. Envido dos."},
    };
    for (const auto& [texto, dicho] : casos) {
        voz.peticiones.clear();
        std::string delLlamante = texto;
        vdr::Habla(1, delLlamante);
        ASSERT_EQ(voz.peticiones.size(), 1u);
        EXPECT_EQ(voz.peticiones[0].texto, dicho);
        // The caller's string is not changed by the respelling.
        EXPECT_EQ(delLlamante, texto);
    }
}

TEST_F(VozTest, ReturnsOnlyOnceSpokenLettingEventsThrough) {
    voz.generos = {M};
    voz.segundos = 1.5;
    vdr::VozMasculina = 1;
    const int64_t inicio = entorno.reloj.Milisegundos();
    vdr::Habla(4, "Me planto");
    // 1.5 s of audio ends within one 10 ms pass after 1500 ms.
    EXPECT_GE(entorno.reloj.Milisegundos() - inicio, 1500);
    EXPECT_LE(entorno.reloj.Milisegundos() - inicio, 1510);
    EXPECT_GE(pasadas, 150);
    ASSERT_EQ(sonido.reproducidas.size(), 1u);
    // The sound is played without a blocking wait; Habla waits through passes of the event loop
    // instead.
    EXPECT_FALSE(sonido.reproducidas[0].espera);
}

TEST_F(VozTest, TheWaitHasAnEndEvenIfTheDeviceNeverSaysSo) {
    voz.generos = {M};
    voz.segundos = 1.0;
    vdr::VozMasculina = 1;
    sonido.nuncaTermina = true;
    const int64_t inicio = entorno.reloj.Milisegundos();
    vdr::Habla(4, "Me planto");
    const int64_t espera = entorno.reloj.Milisegundos() - inicio;
    EXPECT_GE(espera, 1000);
    // Even when the device never reports the end, the wait stops between 1 and 3.5 s and stops the
    // sound exactly once.
    EXPECT_LE(espera, 3500);
    EXPECT_EQ(sonido.paradas, 1);
}

TEST(VozEspeak, SpanishFemaleAndMaleEnginesSpeak) {
    vdr::VozEspeak espeak;
    // This uses the real espeak-ng engines, so it needs espeak-ng and its data installed.
    ASSERT_TRUE(espeak.Disponible()) << "espeak-ng or its data is missing";
    bool femenina = false;
    bool masculina = false;
    for (int motor = 1; motor <= espeak.NumMotores(); ++motor) {
        SCOPED_TRACE(vdr::VozEspeak::NombreVoz(motor));
        femenina |= espeak.GeneroMotor(motor) == Genero::Femenino;
        masculina |= espeak.GeneroMotor(motor) == Genero::Masculino;
        const vdr::RangoVoz tonos = espeak.RangoTono(motor);
        const vdr::RangoVoz velocidades = espeak.RangoVelocidad(motor);
        // Each engine speaks at the midpoint of its own pitch and speed ranges.
        const auto wav = espeak.Sintetiza(motor, vdr::ValorEnRango(tonos.bajo, tonos.alto, 50),
                                          vdr::ValorEnRango(velocidades.bajo, velocidades.alto, 50),
                                          "Paso. Envido dos.");
        EXPECT_GT(vdr::DuracionWav(wav), 0.5);
        EXPECT_LT(vdr::DuracionWav(wav), 5.0);
    }
    EXPECT_TRUE(femenina);
    EXPECT_TRUE(masculina);
    // Engine 0 and empty text both give no audio.
    EXPECT_TRUE(espeak.Sintetiza(0, 50, 200, "Paso").empty());
    EXPECT_TRUE(espeak.Sintetiza(1, 50, 200, "").empty());
}

TEST(VozEspeak, ASlowerVoiceTakesLonger) {
    vdr::VozEspeak espeak;
    ASSERT_TRUE(espeak.Disponible());
    const double lenta = vdr::DuracionWav(espeak.Sintetiza(1, 50, 120, "Envido dos."));
    const double rapida = vdr::DuracionWav(espeak.Sintetiza(1, 50, 320, "Envido dos."));
    // At speed 120 the same text must last over 1.5 times as long as at 320.
    EXPECT_GT(lenta, rapida * 1.5);
}

}  // namespace
