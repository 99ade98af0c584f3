// The same seeds give the same matches: fifty seeded matches of each game on the silent
// view against the records kept before the rules were taken apart from the table.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "model/apuestas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "partidas/automatica.h"
#include "reglas/partida_silenciosa.h"
#include "reglas/partidas_fijadas.h"

namespace {

using namespace vdr;

class PartidasSilenciosas : public prueba::PartidaSilenciosa {};

TEST_F(PartidasSilenciosas, FiftySeedsOfEachGameReplayTheirRecords) {
    for (const auto& juego : prueba::kJuegosFijados) {
        SCOPED_TRACE(juego.nombre);
        std::string resumen;
        for (uint64_t semilla = 1; semilla <= 50; ++semilla) {
            automatica::PreparaPartida(juego.codigo);
            if (juego.ajusta) juego.ajusta();
            automatica::JuegaPartida(semilla);
            resumen += automatica::ResumenPartida(semilla);
        }
        // VENDRILA_REESCRIBE writes the records anew instead (look at them).
        if (std::getenv("VENDRILA_REESCRIBE")) {
            std::ofstream(std::string(VENDRILA_FIXTURES) + "/partidas/" + juego.nombre + "-50.txt")
                << resumen;
            continue;
        }
        EXPECT_EQ(resumen, prueba::PartidasFijadas(juego.nombre));
    }
}

// Black Jack's matches run to hundreds of hands: each seed's match is kept as its length,
// the bank's gain and every seat's money at the end, and the money at the table is the
// same after every hand.
TEST_F(PartidasSilenciosas, FiftySeedsOfBlackJackReplayTheirTotals) {
    decide = [] {
        if (FaseJuego == kFaseFinal) {
            ASSERT_TRUE(prueba::SinFaltas(prueba::DineroDeLaMesa)) << NumMano;
        }
    };
    std::string resumen;
    for (uint64_t semilla = 1; semilla <= 50; ++semilla) {
        automatica::JuegaPartida(kBlackJack, semilla);
        int banca = 0;
        for (int h = 1; h <= NumMano && h <= kMaxManosJugadas; ++h) banca += ManosJugadas[h].Resultado;
        resumen += "partida " + std::to_string(semilla) + ": " + std::to_string(NumMano) +
                   " manos, banca " + std::to_string(banca) + ", fondos";
        for (int s = 1; s <= 4; ++s) resumen += " " + std::to_string(SumaFichas(s));
        resumen += "\n";
    }
    const std::string fichero = std::string(VENDRILA_FIXTURES) + "/partidas/blackjack-50.txt";
    if (std::getenv("VENDRILA_REESCRIBE")) {
        std::ofstream(fichero) << resumen;
        return;
    }
    std::ifstream f(fichero);
    std::stringstream esperado;
    esperado << f.rdbuf();
    EXPECT_EQ(resumen, esperado.str());
}

}  // namespace
