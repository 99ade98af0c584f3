// The same seeds give the same matches: fifty seeded matches of each game on the silent
// view against the records kept before the rules were taken apart from the table.

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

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

}  // namespace
