// Every game's file read back as the program wrote it, from real matches saved half-way as
// the exit saves them, and limits from a file that could never end a match.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "model/configuracion.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/sesion.h"
#include "partidas/automatica.h"
#include "reglas/partida_silenciosa.h"

namespace {

using namespace vdr;

class FicherosDePartidas : public prueba::PartidaConFicheros {
protected:
    // Runs `partida` until a hand from `mano` on is in play, then saves the game's file as
    // the exit does (the hand as it began) and abandons the match. The bytes written; empty
    // when the match ended first.
    std::string GuardaDurante(const std::function<void()>& partida, int mano) {
        std::string escrito;
        decide = [&] {
            if (!escrito.empty() || !ManoEnCurso || NumMano < mano) return;
            EXPECT_TRUE(GuardaConfiguracionJuego());
            escrito = Lee(NombreFicheroJuego(JuegoActual));
            PideAbandono();
        };
        EjecutaDriver(partida);
        decide = nullptr;
        return escrito;
    }
};

// Start, "Continuar la partida anterior", leave at once: the same bytes, in every game.
TEST_F(FicherosDePartidas, AMatchSavedThenContinuedAndSavedAgainIsTheSameFile) {
    for (int juego = kPrimerJuego; juego <= kUltimoJuego; ++juego) {
        SCOPED_TRACE(juego);
        const std::string primero = GuardaDurante(
            [juego] {
                // The game's own file first, as a start-up reads it (Black Jack's bank).
                JuegoActual = static_cast<int16_t>(juego);
                LeeConfiguracionJuego();
                automatica::PreparaPartida(static_cast<int16_t>(juego));
                ElAzar().FijaSemilla(7);
                PreparaBaraja();
                ComienzaPartida();
            },
            3);
        ASSERT_FALSE(primero.empty()) << "the match ended in hand " << NumMano;

        ReiniciaEstado();
        RegistraDriversJuegos();
        DirDatos = carpeta.string() + "/";
        JuegoActual = static_cast<int16_t>(juego);
        EXPECT_EQ(GuardaDurante(IniciaSesionJuego, 0), primero);
    }

    JuegoActual = kMus;
    VelocidadJuego = 70;
    ASSERT_TRUE(GuardaConfiguracionGeneral());
    const std::string general = Lee("VDR32.INI");
    ReiniciaEstado();
    DirDatos = carpeta.string() + "/";
    LeeConfiguracionGeneral();
    ASSERT_TRUE(GuardaConfiguracionGeneral());
    EXPECT_EQ(Lee("VDR32.INI"), general);
}

// A maximum stake of none lets no chip move and the end never comes: read from a file, it
// takes its default, and the match ends.
TEST_F(FicherosDePartidas, ABankGameWithNoMaximumStakeInItsFileStillEnds) {
    for (const int16_t juego : {kBlackJack, kSieteYMedia}) {
        SCOPED_TRACE(juego);
        automatica::PreparaPartida(juego);
        ApuestaMaxima = 0;
        ASSERT_TRUE(GuardaConfiguracionJuego());
        LeeConfiguracionJuego();
        EXPECT_EQ(ApuestaMaxima, 25);
        decide = [] {
            if (NumMano > 5000) throw prueba::Atasco("the match does not end");
        };
        automatica::JuegaPartida(3);
        decide = nullptr;
        EXPECT_FALSE(PartidaEnCurso);
        EXPECT_LE(NumMano, 5000);
    }
}

}  // namespace
