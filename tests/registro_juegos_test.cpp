// The registry of games: every code finds its own row, an unknown code an empty record,
// and a test's stand-in lasts until the rows are put back.

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "model/estado_aplicacion.h"
#include "model/registro_juegos.h"

namespace {

using namespace vdr;

TEST(RegistroJuegos, EachCodeFindsItsOwnRowAndAnUnknownOneNone) {
    for (int codigo = kPoker; codigo <= kPumba; ++codigo) EXPECT_EQ(Juego(codigo).codigo, codigo);
    for (int codigo : {0, kPoker - 1, kPumba + 1}) {
        const RegistroJuego& r = Juego(codigo);
        EXPECT_EQ(r.codigo, 0) << codigo;
        EXPECT_EQ(r.Partida, nullptr) << codigo;
        EXPECT_EQ(r.EsCartaPermitida, nullptr) << codigo;
    }
    const int16_t antes = JuegoActual;
    JuegoActual = kMus;
    EXPECT_EQ(&JuegoEnCurso(), &Juego(kMus));
    JuegoActual = antes;
}

TEST(RegistroJuegos, AStandInLastsUntilTheRowsArePutBack) {
    RegistroJuego r = Juego(kBrisca);
    r.DecideJugada = nullptr;
    r.EstadisticasEntreManos = false;
    SustituyeJuego(r);
    EXPECT_EQ(Juego(kBrisca).DecideJugada, nullptr);
    EXPECT_FALSE(Juego(kBrisca).EstadisticasEntreManos);
    EXPECT_EQ(Juego(kTute).codigo, kTute) << "the other rows stay";
    // A record without a game's code replaces nothing.
    SustituyeJuego(RegistroJuego{});
    EXPECT_EQ(Juego(0).codigo, 0);
    RestauraJuegos();
    EXPECT_NE(Juego(kBrisca).DecideJugada, nullptr);
    EXPECT_TRUE(Juego(kBrisca).EstadisticasEntreManos);
}

}  // namespace
