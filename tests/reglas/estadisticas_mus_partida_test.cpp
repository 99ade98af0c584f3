// The figures of the Mus statistics page run the computer's decision for the seat in turn:
// a match where they are worked out at many turns, before and after the seat's own
// decision, goes exactly as the same seeded match where nobody looks.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "core/reinicio.h"
#include "games/mus/estado_mus.h"
#include "games/mus/valores.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "model/vista.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "reglas/partida_silenciosa.h"
#include "reglas/vista_texto.h"

namespace {

using namespace vdr;

void (*gDecisionReal)() = nullptr;
bool gMira = false;
int gTurnos = 0;
std::vector<CifrasMus> gCifras;
std::vector<double> gAzar;

// The seat's decision, with a look at the page's figures at two turns out of three: before
// it, or between it and the driver reading its answers. A draw of the sequence is noted at
// every turn, so that a look that moved the random sequence shows in the log.
void DecisionMirada() {
    ++gTurnos;
    if (gMira && gTurnos % 3 == 1) gCifras.push_back(JuegoEnCurso().CifrasDeMus());
    gDecisionReal();
    if (gMira && gTurnos % 3 == 2) gCifras.push_back(JuegoEnCurso().CifrasDeMus());
}

class EstadisticasMusEnPartida : public prueba::PartidaSilenciosa {
  protected:
    std::string Juega(uint64_t semilla, bool mira) {
        gMira = mira;
        gTurnos = 0;
        automatica::PreparaPartida(kMus);
        JuegosPartida = 1;
        RegistroJuego r = Juego(kMus);
        gDecisionReal = r.DecideJugada;
        r.DecideJugada = DecisionMirada;
        SustituyeJuego(r);
        prueba::VistaTexto vista;
        InstalaVista(&vista);
        automatica::JuegaPartida(semilla);
        InstalaVista(nullptr);
        RestauraJuegos();
        return vista.Texto() + automatica::ResumenPartida(semilla) + "azar " +
               std::to_string(ElAzar().Rnd()) + " turnos " + std::to_string(gTurnos);
    }
};

TEST_F(EstadisticasMusEnPartida, LookingAtTheFiguresLeavesTheMatchIdenticalSeedForSeed) {
    for (const uint64_t semilla : {3u, 17u, 40u}) {
        SCOPED_TRACE(semilla);
        gCifras.clear();
        const std::string sin = Juega(semilla, false);
        EXPECT_TRUE(gCifras.empty());
        const std::string con = Juega(semilla, true);
        ASSERT_GT(gCifras.size(), 20u);
        EXPECT_EQ(con, sin);
        // The looks saw real figures: every hand weighed against all hands, with juego or
        // with punto.
        for (const CifrasMus& c : gCifras) {
            EXPECT_EQ(c.TotalCombinaciones, 91390);
            EXPECT_TRUE((c.TotalJuego == 0) != (c.TotalPunto == 0));
        }
    }
}

}  // namespace

namespace {

TEST(EstadosGuardados, PutBackEveryRegisteredStateAsItWasWhenSaved) {
    vdr::ReiniciaEstado();
    vdr::JugadorActual = 2;
    vdr::Lances[1].Envite = 5;
    vdr::JugadasMus.assign(3, {});
    const vdr::EstadosGuardados guardados;
    vdr::JugadorActual = 4;
    vdr::Lances[1].Envite = 999;
    vdr::Lances[3].Tiene[2] = true;
    vdr::JugadasMus.resize(40);
    vdr::IANoMus = true;
    guardados.Restaura();
    EXPECT_EQ(vdr::JugadorActual, 2);
    EXPECT_EQ(vdr::Lances[1].Envite, 5);
    EXPECT_FALSE(vdr::Lances[3].Tiene[2]);
    EXPECT_EQ(vdr::JugadasMus.size(), 3u);
    EXPECT_FALSE(vdr::IANoMus);
    vdr::ReiniciaEstado();
}

}  // namespace
