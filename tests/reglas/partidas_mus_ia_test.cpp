// Whole matches of Mus played by the computer player on the silent view: at every level and
// character they finish, the same seed plays the same match, and the higher level wins more.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "games/mus/estado_mus.h"
#include "games/mus/valores.h"
#include "model/estado_aplicacion.h"
#include "model/estado_marcador.h"
#include "model/estado_mesa.h"
#include "model/vista.h"
#include "partidas/automatica.h"
#include "reglas/partida_silenciosa.h"
#include "reglas/vista_texto.h"

namespace {

using namespace vdr;

class PartidasMusIA : public prueba::PartidaSilenciosa {
protected:
    // Levels and characters of seats 1..4.
    static void Asientos(const int (&niveles)[4], const int (&caracteres)[4]) {
        for (int s = 1; s <= 4; ++s) {
            NivelJuego[s] = static_cast<int16_t>(niveles[s - 1]);
            CaracterJugador[s] = static_cast<int16_t>(caracteres[s - 1]);
        }
    }
};

TEST_F(PartidasMusIA, AHundredMatchesFinishAtEveryLevelAndCharacter) {
    const int niveles[] = {0, 30, 56, 61, 71, 76, 86, 91, 96, 100};
    int ordagosNoQueridos = 0, envitesAceptados = 0;
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE("partida " + std::to_string(i + 1));
        automatica::PreparaPartida(kMus);
        JuegosPartida = 1;
        PiedrasPorJuego = static_cast<int16_t>(i % 2 == 0 ? 30 : 40);
        TipoMus = static_cast<int16_t>(1 + (i / 2) % 2);
        for (int s = 1; s <= 4; ++s) {
            NivelJuego[s] = static_cast<int16_t>(niveles[(i + 3 * s) % 10]);
            CaracterJugador[s] = static_cast<int16_t>(1 + (i + s) % 3);
        }
        decide = [&] {
            if (FaseJuego != kFaseFinal || !EsperandoJugador) return;
            for (int l = 1; l <= 5; ++l) {
                ordagosNoQueridos += Lances[l].Estado == kLanceOrdagoNoQuerido;
                envitesAceptados += Lances[l].Estado == kLanceAceptado;
            }
        };
        automatica::JuegaPartida(static_cast<uint64_t>(1000 + i));
        decide = nullptr;
        ASSERT_TRUE(GanadorPartida == 1 || GanadorPartida == 2);
        EXPECT_FALSE(PartidaEnCurso);
    }
    // An órdago is taken only with a top hand (or by a pair pressed by the score): refused
    // ones are common, accepted ones rare.
    EXPECT_GT(ordagosNoQueridos, 0);
    EXPECT_GT(envitesAceptados, 0);
}

TEST_F(PartidasMusIA, TheSameSeedPlaysTheSameMatch) {
    auto juega = [this] {
        prueba::VistaTexto vista;
        automatica::PreparaPartida(kMus);
        Asientos({100, 60, 95, 20}, {3, 1, 2, 2});
        JuegosPartida = 1;
        InstalaVista(&vista);
        automatica::JuegaPartida(77);
        InstalaVista(nullptr);
        return vista.Texto() + automatica::ResumenPartida(77);
    };
    const std::string primera = juega();
    const std::string segunda = juega();
    EXPECT_GT(primera.size(), 1000u);
    EXPECT_EQ(primera, segunda);
}

// One pair at level 100 against one at level 0, all Medio, taking turns at seats 1 and 3 over
// 200 seeded matches: the top level wins clearly more than half, by the 95 % margin.
TEST_F(PartidasMusIA, TheTopLevelBeatsTheLowest) {
    const int n = 200;
    int ganadas = 0;
    for (int i = 0; i < n; ++i) {
        automatica::PreparaPartida(kMus);
        const bool arribaUno = i % 2 == 0;
        const int alto = arribaUno ? 100 : 0, bajo = arribaUno ? 0 : 100;
        Asientos({alto, bajo, alto, bajo}, {2, 2, 2, 2});
        automatica::JuegaPartida(static_cast<uint64_t>(1 + i / 2));
        ganadas += GanadorPartida == (arribaUno ? 1 : 2);
    }
    const double p = static_cast<double>(ganadas) / n;
    const double margen = 1.96 * std::sqrt(p * (1 - p) / n);
    EXPECT_GT(p - margen, 0.5) << ganadas << " of " << n << " (" << p << " +- " << margen << ")";
}

}  // namespace
