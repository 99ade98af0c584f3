#include "ui/voz.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <vector>

#include "model/estado_aplicacion.h"
#include "platform/eventos.h"
#include "platform/reloj.h"
#include "platform/servicios.h"
#include "platform/sonido.h"
#include "platform/voz.h"
#include "ui/sonidos.h"

namespace vdr {

namespace {

// What is allowed beyond the utterance's own length before the wait gives up: a device
// that never reports the end must not hold the game for ever.
constexpr int64_t kMargenHablaMs = 2000;
constexpr int64_t kPasoEsperaHabla = 10;

bool IgualSinMayusculas(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

bool CuentaMotoresVoz() {
    VozFemenina = 0;
    VozMasculina = 0;
    SintetizadorVoz& voz = *Plataforma().voz;
    if (!voz.Disponible()) return false;
    const int n = voz.NumMotores();
    for (int i = 1; i <= n; ++i) {
        const Genero g = voz.GeneroMotor(i);
        if ((g == Genero::Masculino || g == Genero::Neutro) && VozMasculina == 0) {
            VozMasculina = static_cast<int16_t>(i);
        }
        if (g == Genero::Femenino && VozFemenina == 0) VozFemenina = static_cast<int16_t>(i);
    }
    return true;
}

int ValorEnRango(int bajo, int alto, int porcentaje) {
    const double paso = static_cast<double>(alto - bajo) / 100.0;
    return static_cast<int>(std::nearbyint(bajo + paso * porcentaje));
}

void Habla(int jugador, const std::string& texto) {
    if (jugador < 1 || jugador > 4) return;
    // The caller's text stays as it was: only what is spoken changes.
    const std::string dicho = IgualSinMayusculas(texto, "Black Jack") ? "Black yack" : texto;

    int motor = SexoVoz[jugador] == 1 ? VozFemenina : VozMasculina;
    if (motor == 0) motor = SexoVoz[jugador] == 1 ? VozMasculina : VozFemenina;
    if (motor == 0) return;

    SintetizadorVoz& voz = *Plataforma().voz;
    const RangoVoz tonos = voz.RangoTono(motor);
    const RangoVoz velocidades = voz.RangoVelocidad(motor);
    const int tono = ValorEnRango(tonos.bajo, tonos.alto, TonoVoz[jugador]);
    const int velocidad = ValorEnRango(velocidades.bajo, velocidades.alto, VelocidadVoz[jugador]);
    const std::vector<uint8_t> wav = voz.Sintetiza(motor, tono, velocidad, dicho);
    const double segundos = DuracionWav(wav);
    if (segundos <= 0) return;

    SalidaSonido& salida = *Plataforma().sonido;
    salida.ReproduceWav(wav, false);
    Reloj& reloj = *Plataforma().reloj;
    const int64_t limite =
        reloj.Milisegundos() + static_cast<int64_t>(segundos * 1000) + kMargenHablaMs;
    // The end of a sound is no event: the wait looks again every few milliseconds.
    while (salida.Sonando() && reloj.Milisegundos() < limite) {
        const int64_t siguiente = reloj.Milisegundos() + kPasoEsperaHabla;
        DejaPasarEventos();
        reloj.DuermeHasta(std::min(limite, siguiente));
    }
    if (salida.Sonando()) salida.Para();
}

}  // namespace vdr
