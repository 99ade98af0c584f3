// The match's limit lowered in the rules window while a hand is played, and that hand won
// by a seat that does not lead the match: the match goes to the leader, as the start of the
// next hand would give it, never to the hand's winner for having reached the new limit.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "core/puntos.h"
#include "games/mus/estado_mus.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_marcador.h"
#include "model/estado_piedras.h"
#include "model/partida.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "reglas/partida_silenciosa.h"

namespace {

using namespace vdr;

// Two hands won by seat 4 and a limit of three: the leader before the third hand.
void DosManosDelCuatro() { ManosGanadas = {0, 0, 0, 0, 2}; }
// One hand won by seat 1: once the limit is one, whoever wins the third hand ties with it.
void UnaManoDelUno() { ManosGanadas = {0, 1, 0, 0, 0}; }
// Two hands scored in points: seat 1 on −10, every other seat on 40, the limit at 50 (as
// a match of Chinchón or Pumba is prepared).
void PuntosConElUnoDelante() {
    for (int h = 1; h <= 2; ++h) {
        for (int s = 1; s <= 4; ++s) ManosJugadas[h].Anotacion[s] = Puntos(s == 1 ? -5 : 20);
        ManosJugadas[h].Marcas[1][1] = 1;
    }
}
// Mus, nine juegos a match: pair 1 has won two, and both pairs are one stone short of the
// juego in play, so the first stone paid in this hand completes it.
void DosJuegosDeLaParejaUno() {
    ModoJuego = 2;
    JuegosPartida = 3;
    ManosGanadas = {0, 2, 0, 0, 0};
    PiedrasPorJuego = 20;
    const int16_t piedras[5] = {11, 4, 4, 3, 3};
    std::copy(std::begin(piedras), std::end(piedras), std::begin(Piedras));
}

struct Caso {
    const char* nombre;
    int16_t juego;
    uint64_t semilla;
    // The match as it stood before the hand.
    void (*prepara)();
    // What the person sets in the rules window while the hand is played.
    void (*rebaja)();
    // Who leads the match when the hand is over: its winner.
    int lider;
};

void LimiteUno() { LimitePartida = 1; }
void LimiteTreinta() { LimitePartida = 30; }
void LimiteDiez() { LimitePartida = 10; }
void UnJuego() { JuegosPartida = 1; }

class LimiteRebajado : public prueba::PartidaSilenciosa {};

TEST_F(LimiteRebajado, AHandWonByAnotherSeatGivesTheMatchToTheLeader) {
    const Caso casos[] = {
        {"Cinquillo", kCinquillo, 2, DosManosDelCuatro, LimiteUno, 4},
        {"Tute", kTute, 5, DosManosDelCuatro, LimiteUno, 4},
        {"Brisca", kBrisca, 4, DosManosDelCuatro, LimiteUno, 4},
        // A tie at the new limit goes to the first seat in seat order.
        {"Tute, tied", kTute, 5, UnaManoDelUno, LimiteUno, 1},
        // Only seat 1 is left below the new limit: the hand's winner, on 35, is over it.
        {"Pumba", kPumba, 3, PuntosConElUnoDelante, LimiteTreinta, 1},
        {"Chinchón", kChinchon, 4, PuntosConElUnoDelante, LimiteDiez, 1},
        // "Juegos de la partida" down to one juego: pair 2 completes one, pair 1 has two.
        {"Mus", kMus, 2, DosJuegosDeLaParejaUno, UnJuego, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        ReiniciaEstado();
        RegistraDriversJuegos();
        automatica::PreparaPartida(c.juego);
        TurnoSalida = 1;
        Sentido = 1;
        JugadorMano = 1;
        // A match saved after two hands and continued.
        PartidaEnCurso = true;
        ManoEnCurso = false;
        NumMano = 2;
        c.prepara();
        ElAzar().FijaSemilla(c.semilla);
        PreparaBaraja();

        // Lowered between two steps of the hand: after its deal, before its end.
        bool rebajado = false;
        decide = [&] {
            if (rebajado || !ManoEnCurso) return;
            c.rebaja();
            rebajado = true;
        };
        JuegaPartida();
        decide = nullptr;

        EXPECT_TRUE(rebajado);
        EXPECT_FALSE(PartidaEnCurso);
        // The match ends with that hand, and the case holds only while the seeded hand goes
        // to a seat (in Mus its juego to a pair) that does not lead the match.
        EXPECT_EQ(NumMano, 3);
        const int ganadorMano = JuegoActual == kMus ? ParejaGanaJuego : GanadorMano;
        EXPECT_NE(ganadorMano, c.lider) << "the seeded hand must be won by another seat";
        EXPECT_EQ(GanadorPartida, c.lider);
    }
}

}  // namespace
