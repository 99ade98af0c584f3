// Whole automatic matches of Cinquillo at the real table, headless: every card played was
// legal when it was played, no card is lost or doubled, and each hand scores as it should.

#include <map>

#include <gtest/gtest.h>

#include "reglas/partida_silenciosa.h"

#include "model/estado_aplicacion.h"
#include "model/partida.h"
#include "games/cinquillo/cinquillo.h"
#include "games/trick/estado_bazas.h"
#include "platform/azar.h"
#include "model/estado_marcador.h"
#include "model/baraja.h"
#include "model/estado_mesa.h"

namespace {

using namespace vdr;

class PartidasCinquillo : public prueba::PartidaSilenciosa {
  protected:
    void SetUp() override {
        PartidaSilenciosa::SetUp();
        decide = [this] {
            Comprueba();
        };
    }
    // An independent reading of the rule: a five always; else the next card towards the
    // five must be on the table.
    static bool Legal(int palo, int numero) {
        if (numero == 5) return true;
        int interior = numero < 5 ? numero + 1 : (numero == 10 ? 7 : numero - 1);
        return snapshot[palo][interior] != 0;
    }

    void Comprueba() {
        if (!ManoEnCurso || FaseJuego != 4) return;
        // Cards placed since the last look must each have been legal then.
        for (int p = 1; p <= 4; ++p) {
            for (int n = 1; n <= 12; ++n) {
                if (JugadorDeCarta[p][n] != 0 && snapshot[p][n] == 0) {
                    EXPECT_TRUE(Legal(p, n)) << p << "/" << n;
                    snapshot[p][n] = JugadorDeCarta[p][n];
                }
            }
        }
        ASSERT_TRUE(prueba::SinFaltas(prueba::CartasEnSuSitio));
    }

    static inline int16_t snapshot[5][14]{};
};

void CompruebaManos(int manos) {
    for (int h = 1; h <= manos; ++h) {
        const auto& r = ManosJugadas[h];
        int ganador = 0, perdidos = 0;
        for (int s = 1; s <= 4; ++s) {
            if (r.Marcas[s][1] == 1) ganador = s;
        }
        ASSERT_NE(ganador, 0) << "mano " << h;
        for (int s = 1; s <= 4; ++s) {
            if (s != ganador) perdidos += r.Anotacion[s].value_or(Puntos(0)).Entero();
        }
        EXPECT_EQ(r.Anotacion[ganador].value_or(Puntos(0)).Entero(), perdidos) << "mano " << h;
        EXPECT_GT(perdidos, 0);
    }
}

TEST_F(PartidasCinquillo, MatchesEndWithLegalPlaysAndScoredHands) {
    // Six matches to two hands, then five hundred one-hand matches from other seeds.
    for (uint64_t semilla = 1; semilla <= 506; ++semilla) {
        const bool corta = semilla > 6;
        ElAzar().FijaSemilla(semilla);
        JuegoActual = kCinquillo;
        for (int s = 1; s <= 4; ++s) {
            EstadoJugador[s] = 1;
            ControlJuego[s] = 1;
            NivelJuego[s] = static_cast<int16_t>(30 * s);
            CaracterJugador[s] = static_cast<int16_t>(s % 3 + 1);
        }
        NumJugadores = 4;
        PausaEntreJugadas = false;
        LimitePartida = static_cast<int16_t>(corta ? 1 : 2);
        TurnoSalida = 1;
        Sentido = semilla % 2 ? 1 : -1;
        PreparaJuego();
        for (auto& fila : snapshot) std::fill(std::begin(fila), std::end(fila), 0);
        int manoVista = 0;
        decide = [&] {
            if (NumMano != manoVista) {
                manoVista = NumMano;
                for (auto& fila : snapshot) std::fill(std::begin(fila), std::end(fila), 0);
            }
            Comprueba();
        };
        ComienzaPartida();
        EXPECT_FALSE(PartidaEnCurso);
        ASSERT_GE(NumMano, corta ? 1 : 2);
        CompruebaManos(NumMano);
        if (HasFatalFailure()) return;
    }
}

}  // namespace
