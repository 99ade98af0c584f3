// Every game's file read back as the program wrote it, from real matches saved half-way as
// the exit saves them, and limits from a file that could never end a match.

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <unistd.h>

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
namespace fs = std::filesystem;

std::string Lee(const fs::path& fichero) {
    std::ifstream f(fichero, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class FicherosDePartidas : public prueba::PartidaSilenciosa {
protected:
    void SetUp() override {
        PartidaSilenciosa::SetUp();
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
        DirDatos = carpeta_.string() + "/";
    }
    void TearDown() override {
        fs::remove_all(carpeta_);
        PartidaSilenciosa::TearDown();
    }
    // Runs `partida` until a hand from `mano` on is in play, then saves the game's file as
    // the exit does (the hand as it began) and abandons the match. The bytes written; empty
    // when the match ended first.
    std::string GuardaDurante(const std::function<void()>& partida, int mano) {
        std::string escrito;
        decide = [&] {
            if (!escrito.empty() || !ManoEnCurso || NumMano < mano) return;
            EXPECT_TRUE(GuardaConfiguracionJuego());
            escrito = Lee(carpeta_ / NombreFicheroJuego(JuegoActual));
            PideAbandono();
        };
        EjecutaDriver(partida);
        decide = nullptr;
        return escrito;
    }

    // One folder per test and process: the tests may run side by side.
    const fs::path carpeta_ =
        fs::path(::testing::TempDir()) /
        ("vendrila-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "-" + std::to_string(::getpid()));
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
        DirDatos = carpeta_.string() + "/";
        JuegoActual = static_cast<int16_t>(juego);
        EXPECT_EQ(GuardaDurante(IniciaSesionJuego, 0), primero);
    }

    JuegoActual = kMus;
    VelocidadJuego = 70;
    ASSERT_TRUE(GuardaConfiguracionGeneral());
    const std::string general = Lee(carpeta_ / "VDR32.INI");
    ReiniciaEstado();
    DirDatos = carpeta_.string() + "/";
    LeeConfiguracionGeneral();
    ASSERT_TRUE(GuardaConfiguracionGeneral());
    EXPECT_EQ(Lee(carpeta_ / "VDR32.INI"), general);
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
