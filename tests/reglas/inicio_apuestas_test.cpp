// The start of a hand of the betting games, on the rules alone: seeded hand starts of each
// game, with seats gone broke or switched off, against a plain reading of what a hand start
// does to the money, the first player, the bank and the ante.

#include <algorithm>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "core/reinicio.h"
#include "model/apuestas.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "model/inicio_mano_apuestas.h"
#include "model/vista.h"
#include "platform/azar.h"
#include "platform/reloj.h"
#include "platform/servicios.h"

namespace {

using namespace vdr;

// The person names a seat when asked for the first player.
class EligeUnAsiento final : public JugadoresAutomaticos {
  public:
    // Returns the seat stored in `elegido`; the plain reading below expects it to become the first
    // player whenever TurnoSalida is 2.
    int EligeJugadorMano() override { return elegido; }
    // The first manual deals are left unfinished, as when the deck changes meanwhile; after
    // them the cards are dealt as usual.
    bool ReparteManualmente() override {
        // While `abandonos` is above zero, each call counts one manual deal in `repartos`, leaves
        // RepartoManualEnCurso set and returns true. At zero it returns false, so the usual deal
        // follows. With `abandonos` at 2, `repartos` ends at 2.
        if (abandonos <= 0) return false;
        --abandonos;
        ++repartos;
        RepartoManualEnCurso = true;
        return true;
    }
    int elegido = 0;
    int abandonos = 0;
    int repartos = 0;
};

// The next switched-on seat after `s`, round the table.
int Siguiente(int s) {
    // Seats run 1 to 4 and wrap with s % 4 + 1, so 4 is followed by 1. The loop returns the first
    // seat whose EstadoJugador is 1. With no seat switched on, four steps bring `s` back to where
    // it started.
    for (int paso = 0; paso < 4; ++paso) {
        s = s % 4 + 1;
        if (EstadoJugador[s] == 1) return s;
    }
    return s;
}

// From `desde`, the first seat after it with money; `desde` itself when none has any.
int PrimeroConDinero(int desde, const int fondos[5]) {
    // Walks the switched-on seats after `desde` and checks `desde` itself last, when the walk
    // comes back to it. Example: with seats 1 to 4 on, `desde` 2, fondos[3] 0 and fondos[4] 7, the
    // result is 4.
    int s = desde;
    for (int paso = 0; paso < 4; ++paso) {
        s = Siguiente(s);
        if (fondos[s] != 0) return s;
        if (s == desde) break;
    }
    return desde;
}

class InicioApuestas : public ::testing::Test {
  protected:
    // The virtual clock and the test's person are installed before each test. TearDown removes
    // them again and releases the fixed seed.
    void SetUp() override {
        ReiniciaEstado();
        Plataforma().reloj = &reloj;
        InstalaJugadores(&persona);
    }
    void TearDown() override {
        InstalaJugadores(nullptr);
        RestauraPlataforma();
        ElAzar().LiberaSemilla();
        ReiniciaEstado();
    }
    RelojVirtual reloj;
    EligeUnAsiento persona;
};

TEST_F(InicioApuestas, SeededHandStartsAgreeWithAPlainReading) {
    for (const int juego : {kPoker, kBlackJack, kSieteYMedia}) {
        for (unsigned semilla = 1; semilla <= 100; ++semilla) {
            SCOPED_TRACE(std::to_string(juego) + " seed " + std::to_string(semilla));
            ReiniciaEstado();
            Plataforma().reloj = &reloj;
            ElAzar().FijaSemilla(semilla);
            // The setup draws from its own generator, seeded alike. ElAzar keeps its own sequence
            // for the game's deal.
            std::mt19937 azar(semilla);
            auto entre = [&azar](int a, int b) {
                return std::uniform_int_distribution<int>(a, b)(azar);
            };

            JuegoActual = static_cast<int16_t>(juego);
            NumJugadores = 0;
            for (int s = 1; s <= 4; ++s) {
                // Seats 2 and 4 are always switched on, and each other seat is on four times in
                // five. That guarantees at least two switched-on seats.
                EstadoJugador[s] = static_cast<int16_t>(s == 2 || s == 4 || entre(0, 4) ? 1 : 2);
                if (EstadoJugador[s] == 1) ++NumJugadores;
            }
            PreparaBaraja();
            int fondos[5]{};
            for (int s = 1; s <= 4; ++s) {
                // A switched-on seat gets 1 to 300 chips three times in four. Switched-off seats
                // keep 0.
                if (EstadoJugador[s] == 1 && entre(0, 3) != 0) fondos[s] = entre(1, 300);
                RehaceFichas(s, fondos[s]);
            }
            // Black Jack's bank is seat 2, so it is given at least one chip and its chips are
            // rebuilt. Seat 0, which holds the pot, is emptied.
            if (juego == kBlackJack) fondos[2] = std::max(fondos[2], 1);
            RehaceFichas(2, fondos[2]);
            RehaceFichas(0, 0);
            ApuestaSalida = static_cast<int16_t>(entre(0, 60));
            // The maximum stake is a multiple of 5 from 5 to 100.
            ApuestaMaxima = static_cast<int16_t>(5 * entre(1, 20));
            NumMano = static_cast<int16_t>(entre(0, 3));
            TurnoSalida = static_cast<int16_t>(entre(0, 3) == 0 ? 2 : 1);
            JugadorMano = static_cast<int16_t>(Siguiente(entre(1, 4)));
            JugadorBanca = static_cast<int16_t>(Siguiente(entre(1, 4)));
            CambiaBanca = entre(0, 1) == 1;
            NuevaBanca = static_cast<int16_t>(Siguiente(entre(1, 4)));
            persona.elegido = Siguiente(entre(1, 4));
            // Stakes of the hand before, which the snapshot keeps and the clearing forgets.
            Apuestas[4][1][2] = static_cast<int16_t>(entre(0, 9));

            // What the hand start should do.
            int mano = JugadorMano;
            int banca = JugadorBanca;
            // With TurnoSalida 2, outside Poker, (banca + 2) % 4 + 1 steps backwards (1 to 4, 2 to
            // 1). The bank becomes the switched-on seat just before the chosen first player.
            if (TurnoSalida == 2) {
                mano = persona.elegido;
                if (juego != kPoker) {
                    banca = mano;
                    for (int paso = 0; paso < 4; ++paso) {
                        banca = (banca + 2) % 4 + 1;
                        if (EstadoJugador[banca] == 1) break;
                    }
                }
            } else if (juego == kPoker) {
                // In Poker the lead stays put for the match's first hand. Every later hand moves
                // it to the next seat with money.
                if (NumMano + 1 != 1) mano = PrimeroConDinero(mano, fondos);
            } else {
                // A requested change of bank applies first, and Black Jack overrides it with seat
                // 2. The lead is the first seat with money after the bank.
                if (CambiaBanca) banca = NuevaBanca;
                if (juego == kBlackJack) banca = 2;
                mano = PrimeroConDinero(banca, fondos);
            }
            if (juego == kBlackJack) banca = 2;
            // Read before the hand start clears the stakes, which ApuestasInicio must still show.
            const int16_t apostadoAntes = Apuestas[4][1][2];
            const int manoAntes = NumMano;

            IniciaManoApuestas();

            EXPECT_EQ(NumMano, manoAntes + 1);
            EXPECT_TRUE(ManoEnCurso);
            EXPECT_EQ(JugadorMano, mano);
            if (juego != kPoker) {
                EXPECT_EQ(JugadorBanca, banca);
            }
            for (int s = 1; s <= 4; ++s) EXPECT_EQ(FondosInicio[s], fondos[s]) << s;
            EXPECT_EQ(FondosInicio[0], 0);
            EXPECT_EQ(ApuestasInicio[4][2], apostadoAntes);
            int ante = 0;
            for (int s = 1; s <= 4; ++s) {
                if (juego != kBlackJack) {
                    EXPECT_EQ(JugadorEnJuego[s], fondos[s] > 0) << s;
                }
                // The Poker ante is the smallest of the ante, the seat's money and the maximum
                // stake. Example: 40, 25 and 30 give 25. Other games take no ante.
                const int debe = juego == kPoker
                                     ? std::min({int{ApuestaSalida}, fondos[s], int{ApuestaMaxima}})
                                     : 0;
                EXPECT_EQ(Apuestas[s][1][2], debe) << s;
                EXPECT_EQ(SumaFichas(s), fondos[s] - debe) << s;
                ante += debe;
                const bool reparte = juego != kBlackJack && fondos[s] > 0;
                // Black Jack deals nothing at the start. The other games deal to every seat with
                // money.
                if (juego == kBlackJack) {
                    EXPECT_EQ(NumCartas[s][1], 0) << s;
                }
                if (reparte) {
                    EXPECT_GT(NumCartas[s][1], 0) << s;
                }
            }
            // The pot holds exactly the antes laid. Poker opens in phase 2 and the other games in
            // phase 1.
            EXPECT_EQ(SumaFichas(0), ante);
            EXPECT_EQ(FaseJuego, juego == kPoker ? 2 : 1);
        }
    }
}

TEST_F(InicioApuestas, AnUnfinishedManualDealStartsTheHandAgainWithoutCountingItTwice) {
    JuegoActual = kPoker;
    for (int s = 1; s <= 4; ++s) {
        EstadoJugador[s] = 1;
        RehaceFichas(s, 50);
    }
    NumJugadores = 4;
    PreparaBaraja();
    // The test expects this setting to ask the person for a manual deal twice. The hand number,
    // the lead and the ante must still move only once: 4 seats × 5 = 20 in the pot.
    SistemaReparto = 2;
    ApuestaSalida = 5;
    ApuestaMaxima = 25;
    NumMano = 3;
    JugadorMano = 1;
    persona.abandonos = 2;
    IniciaManoApuestas();
    EXPECT_EQ(persona.repartos, 2);
    EXPECT_EQ(NumMano, 4);
    EXPECT_EQ(JugadorMano, 2);     // moved on once
    EXPECT_EQ(SumaFichas(0), 20);  // one ante each
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(FondosInicio[s], 50) << s;  // the money before the ante
        EXPECT_EQ(Apuestas[s][1][2], 5) << s;
        // Once the abandoned manual deals are over, the usual deal gives five cards to each seat.
        EXPECT_EQ(NumCartas[s][1], 5) << s;
    }
    EXPECT_FALSE(RepartoManualEnCurso);
    EXPECT_TRUE(ManoEnCurso);
}

TEST_F(InicioApuestas, AHandDealtAgainKeepsItsPotAndLaysTheAnteOnTop) {
    JuegoActual = kPoker;
    for (int s = 1; s <= 4; ++s) {
        EstadoJugador[s] = 1;
        RehaceFichas(s, s == 3 ? 3 : 45);
        Apuestas[s][1][2] = 5;
    }
    // Seats 1, 2 and 4 had staked 5 each, which is the pot of 15.
    Apuestas[3][1][2] = 0;
    RehaceFichas(0, 15);
    NumJugadores = 4;
    PreparaBaraja();
    ApuestaSalida = 5;
    ApuestaMaxima = 100;
    NumMano = 1;
    JugadorMano = 4;
    // Hand 2 is not the first, so the lead moves from 4 to seat 1, the next with money. Seat 1's
    // stake goes from 5 to 10. Seat 3 can lay only its 3 chips, so the pot is 15 + 5 + 5 + 3 + 5.
    IniciaManoApuestas();
    EXPECT_EQ(FondosInicio[0], 15);
    EXPECT_EQ(SumaFichas(0), 15 + 5 + 5 + 3 + 5);
    EXPECT_EQ(Apuestas[1][1][2], 10);
    EXPECT_EQ(Apuestas[3][1][2], 3);  // all it had
    EXPECT_EQ(SumaFichas(3), 0);
    EXPECT_EQ(JugadorMano, 1);
}

}  // namespace
