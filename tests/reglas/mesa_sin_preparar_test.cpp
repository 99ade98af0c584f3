// A match started before its game was prepared deals no card: every driver ends such a hand
// and the match rather than turning from seat to seat for ever.

#include <gtest/gtest.h>

#include "model/estado_aplicacion.h"
#include "model/partida.h"
#include "reglas/partida_silenciosa.h"
#include "reglas/partidas_fijadas.h"

namespace {

using namespace vdr;

class MesaSinPreparar : public prueba::PartidaSilenciosa {};

TEST_F(MesaSinPreparar, AMatchWithoutCardsEndsInsteadOfSpinning) {
    for (const auto& juego : prueba::kJuegosFijados) {
        SCOPED_TRACE(juego.nombre);
        JuegoActual = juego.codigo;
        LimitePartida = 1;
        ComienzaPartida();
        EXPECT_FALSE(PartidaEnCurso);
        EXPECT_EQ(NumMano, 1);
        for (int s = 1; s <= 4; ++s) EXPECT_EQ(NumCartas[s][1], 0);
    }
}

}  // namespace
