// The same seeds give the same matches on the drawn table too: the first seeded match of
// each game, played at the real table offscreen, against its record.

#include <string>

#include <gtest/gtest.h>

#include "harness/mesa_automatica.h"
#include "model/estado_aplicacion.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "reglas/partidas_fijadas.h"

namespace {

using namespace vdr;

class PartidasDibujadas : public prueba::MesaAutomatica {
protected:
    PartidasDibujadas() : MesaAutomatica("semillas-dibujada-atasco.png") {}
};

TEST_F(PartidasDibujadas, OneMatchOfEachGameOnTheDrawnTableReplaysItsRecord) {
    for (const auto& juego : prueba::kJuegosFijados) {
        SCOPED_TRACE(juego.nombre);
        automatica::PreparaPartida(juego.codigo);
        ElAzar().FijaSemilla(1);
        PreparaJuego();
        if (juego.ajusta) juego.ajusta();
        ComienzaPartida();
        // The drawn table scatters the centre stones with the match's random numbers, so a
        // match of Mus there goes its own way: it is only played to its end.
        if (juego.codigo == kMus) {
            EXPECT_TRUE(GanadorPartida == 1 || GanadorPartida == 2);
            EXPECT_FALSE(PartidaEnCurso);
            continue;
        }
        EXPECT_EQ(automatica::ResumenPartida(1), prueba::PartidasFijadas(juego.nombre, 1));
    }
}

}  // namespace
