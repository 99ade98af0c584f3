// Whole automatic matches of Brisca and Tute at the real table, headless: after every turn
// each card is in exactly one place, every trick went to the card that wins it, and every
// hand's points add up.

#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "reglas/partida_silenciosa.h"

#include "model/estado_aplicacion.h"
#include "model/partida.h"
#include "games/trick/estado_bazas.h"
#include "platform/azar.h"
#include "model/estado_marcador.h"
#include "model/baraja.h"
#include "model/estado_mesa.h"

namespace {

using namespace vdr;

struct Mesa4 {
    int16_t juego;
    std::vector<int> asientos;
    int16_t modo = 1;
    int16_t obligacion = 1;
    bool contrafallar = true;
};

class PartidasBazas : public prueba::PartidaSilenciosa {
  protected:
    void SetUp() override {
        PartidaSilenciosa::SetUp();
        decide = [this] {
            Comprueba();
        };
    }

    void Juega(const Mesa4& m, uint64_t semilla, int16_t limite = 2) {
        ElAzar().FijaSemilla(semilla);
        JuegoActual = m.juego;
        for (int s = 1; s <= 4; ++s) {
            EstadoJugador[s] = 2;
            ControlJuego[s] = 1;
            CartasJugador[s] = 2;
            NivelJuego[s] = static_cast<int16_t>(25 * (s - 1) + 25);
            CaracterJugador[s] = static_cast<int16_t>(s % 3 + 1);
        }
        for (int s : m.asientos) EstadoJugador[s] = 1;
        NumJugadores = static_cast<int16_t>(m.asientos.size());
        ModoJuego = m.modo;
        ObligacionMontar = m.obligacion;
        PermitirContrafallar = m.contrafallar;
        PausaEntreJugadas = false;
        LimitePartida = limite;
        TurnoSalida = 1;
        Sentido = 1;
        PreparaJuego();
        manoComprobada = 0;
        ComienzaPartida();
        EXPECT_FALSE(PartidaEnCurso);
        EXPECT_GE(ManosGanadas[GanadorPartida], LimitePartida);
    }

    // Every card of the deck exactly once: hands, the trick on the table, the stock, the
    // face-up trump and the tricks already taken.
    static void CompruebaCartas() { ASSERT_TRUE(prueba::SinFaltas(prueba::CartasEnSuSitio)) << "mano " << NumMano; }

    // The winner of each finished trick, worked out again from the cards laid.
    void CompruebaBazas() {
        for (int t = 1; t < NumVuelta; ++t) {
            const int salida = t == 1 ? JugadorMano : GanadorBaza[t - 1];
            const int paloSalida = CartasJugadas[t][salida][1];
            int ganador = salida;
            auto mejor = [&](int s) {
                const int p = CartasJugadas[t][s][1];
                return (p == PaloQuePinta ? 200 : p == paloSalida ? 100 : 0) +
                       OrdenCarta[CartasJugadas[t][s][2]];
            };
            for (int s = 1; s <= 4; ++s) {
                if (CartasJugadas[t][s][1] != 0 && mejor(s) > mejor(ganador)) ganador = s;
            }
            ASSERT_EQ(GanadorBaza[t], ganador) << "baza " << t;
        }
    }

    // The table as a turn began: every hand, the trick so far and its rules.
    struct Foto {
        bool valida = false;
        int16_t mano[5][13][2]{};
        int n[5]{};
        int16_t mesa[5][3]{};
        int paloSalida = 0;
        bool obligacion = false;
        int vuelta = 0;
        int pinta = 0;
    };

    Foto Toma() const {
        Foto f;
        f.valida = true;
        for (int s = 1; s <= 4; ++s) {
            f.n[s] = std::min<int>(NumCartas[s][1], 12);
            for (int k = 1; k <= f.n[s]; ++k) {
                f.mano[s][k][0] = Cartas[s][1][k][AtrPalo];
                f.mano[s][k][1] = Cartas[s][1][k][AtrNumero];
            }
            for (int c = 0; c < 3; ++c) f.mesa[s][c] = CartaEnMesa[s][c];
        }
        f.paloSalida = PaloSalida;
        f.obligacion = HayObligacion;
        f.vuelta = NumVuelta;
        f.pinta = PaloQuePinta * 100 + NumeroQuePinta;
        return f;
    }

    // Tute's duties, read again from the rules: beat the best card of the suit led, else
    // follow it, else trump (any card when "contrafallar" is allowed and no trump beats the
    // one on the table), else anything.
    static bool LegalEnTute(const Foto& f, int s, int palo, int numero) {
        if (!f.obligacion || f.paloSalida == 0) return true;
        int mejorSalida = 0, mejorTriunfo = 0;
        for (int k = 1; k <= 4; ++k) {
            if (f.mesa[k][1] == f.paloSalida) mejorSalida = std::max<int>(mejorSalida, OrdenCarta[f.mesa[k][2]]);
            if (f.mesa[k][1] == PaloQuePinta) mejorTriunfo = std::max<int>(mejorTriunfo, OrdenCarta[f.mesa[k][2]]);
        }
        bool montar = false, asistir = false, fallar = false, superaTriunfo = false;
        for (int k = 1; k <= f.n[s]; ++k) {
            const int p = f.mano[s][k][0], n = f.mano[s][k][1];
            if (p == f.paloSalida && OrdenCarta[n] > mejorSalida) montar = true;
            if (p == f.paloSalida) asistir = true;
            if (p == PaloQuePinta) {
                fallar = true;
                if (OrdenCarta[n] > mejorTriunfo) superaTriunfo = true;
            }
        }
        if (montar) return palo == f.paloSalida && OrdenCarta[numero] > mejorSalida;
        if (asistir) return palo == f.paloSalida;
        if (fallar) return (PermitirContrafallar && !superaTriunfo) || palo == PaloQuePinta;
        return true;
    }

    void CompruebaLegalidad() {
        const Foto ahora = Toma();
        if (JuegoActual == kTute && previa.valida && previa.pinta == ahora.pinta) {
            for (int s = 1; s <= 4; ++s) {
                if (previa.mesa[s][1] != 0) continue;
                int palo = 0, numero = 0;
                if (previa.vuelta == NumVuelta && CartaEnMesa[s][1] != 0) {
                    palo = CartaEnMesa[s][1];
                    numero = CartaEnMesa[s][2];
                } else if (previa.vuelta == NumVuelta - 1 && CartasJugadas[previa.vuelta][s][1] != 0) {
                    palo = CartasJugadas[previa.vuelta][s][1];
                    numero = CartasJugadas[previa.vuelta][s][2];
                }
                if (palo != 0) {
                    ++jugadasComprobadas;
                    EXPECT_TRUE(LegalEnTute(previa, s, palo, numero))
                        << "asiento " << s << " jugó " << palo << "/" << numero << " en la baza " << NumVuelta;
                }
            }
        }
        previa = ahora;
    }

    void Comprueba() {
        if (ManoEnCurso && FaseJuego == 4) {
            CompruebaCartas();
            CompruebaBazas();
            CompruebaLegalidad();
        } else {
            previa.valida = false;
        }
        if (FaseJuego == 9 && EsperandoJugador && manoComprobada != NumMano) {
            manoComprobada = NumMano;
            EXPECT_TRUE(prueba::SinFaltas(automatica::CompruebaPuntosDeBazas));
            ++manos;
        }
    }

    int manoComprobada = 0;
    int manos = 0;
    Foto previa;
    int jugadasComprobadas = 0;
};

TEST_F(PartidasBazas, BriscaForTwoThreeFourAndPairs) {
    const Mesa4 mesas[] = {{kBrisca, {1, 3}}, {kBrisca, {1, 2, 4}}, {kBrisca, {1, 2, 3, 4}},
                           {kBrisca, {1, 2, 3, 4}, 2}};
    uint64_t semilla = 100;
    for (const auto& m : mesas) {
        SCOPED_TRACE(m.asientos.size());
        Juega(m, ++semilla);
    }
    EXPECT_GE(manos, 8);
}

TEST_F(PartidasBazas, TuteWithBothDutyRulesAndContrafallar) {
    const Mesa4 mesas[] = {{kTute, {2, 4}, 1, 1, true},      {kTute, {2, 4}, 1, 2, false},
                           {kTute, {1, 2, 3}, 1, 1, false},  {kTute, {1, 2, 3, 4}, 1, 2, true},
                           {kTute, {1, 2, 3, 4}, 2, 1, true}};
    uint64_t semilla = 200;
    for (const auto& m : mesas) {
        SCOPED_TRACE(m.asientos.size());
        Juega(m, ++semilla);
    }
    EXPECT_GE(manos, 10);
    EXPECT_GT(jugadasComprobadas, 100);
}

// Many short matches, each seed dealing other hands to every table of Brisca: the
// invariants above hold after every turn of all of them.
TEST_F(PartidasBazas, FiveHundredSeededBriscaMatches) {
    const Mesa4 mesas[] = {{kBrisca, {2, 4}}, {kBrisca, {1, 2, 3}}, {kBrisca, {1, 2, 3, 4}},
                           {kBrisca, {1, 2, 3, 4}, 2}};
    for (uint64_t semilla = 1; semilla <= 500; ++semilla) {
        Juega(mesas[semilla % 4], 1000 + semilla, 1);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(manos, 500);
}

}  // namespace
