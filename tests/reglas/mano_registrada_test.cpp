// A seeded hand of each game, told to a view that writes it down: the log is compared with
// the one kept beside the tests, so any change in what a driver tells the table, or in what
// the computer players do, shows as a difference of a few lines. With the environment
// variable VENDRILA_REESCRIBE set, the logs are written anew instead (look at them).

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "partidas/automatica.h"
#include "reglas/partida_silenciosa.h"
#include "reglas/partidas_fijadas.h"
#include "reglas/vista_texto.h"

namespace {

using namespace vdr;

std::string Fichero(const std::string& juego) {
    return std::string(VENDRILA_FIXTURES) + "/partidas/" + juego + "-mano.txt";
}

class ManoRegistrada : public prueba::PartidaSilenciosa {};

TEST_F(ManoRegistrada, ASeededHandOfEachGameTellsTheTableWhatItToldBefore) {
    for (const auto& juego : prueba::kJuegosFijados) {
        SCOPED_TRACE(juego.nombre);
        prueba::VistaTexto vista;
        InstalaVista(&vista);
        automatica::PreparaPartida(juego.codigo);
        LimitePartida = 1;
        JuegosPartida = 1;
        if (juego.ajusta) juego.ajusta();
        automatica::JuegaPartida(7);
        InstalaVista(nullptr);
        if (std::getenv("VENDRILA_REESCRIBE")) {
            std::ofstream(Fichero(juego.nombre)) << vista.Texto();
            continue;
        }
        std::ifstream f(Fichero(juego.nombre));
        std::stringstream esperado;
        esperado << f.rdbuf();
        EXPECT_EQ(vista.Texto(), esperado.str());
    }
}

// A match against the bank has no limit of hands: it is stopped at the end of its first.
TEST_F(ManoRegistrada, ASeededHandOfBlackJackTellsTheTableWhatItToldBefore) {
    prueba::VistaTexto vista;
    InstalaVista(&vista);
    decide = [] {
        if (FaseJuego == kFaseFinal) PartidaEnCurso = false;
    };
    automatica::PreparaPartida(kBlackJack);
    automatica::JuegaPartida(7);
    InstalaVista(nullptr);
    if (std::getenv("VENDRILA_REESCRIBE")) {
        std::ofstream(Fichero("blackjack")) << vista.Texto();
        return;
    }
    std::ifstream f(Fichero("blackjack"));
    std::stringstream esperado;
    esperado << f.rdbuf();
    EXPECT_EQ(vista.Texto(), esperado.str());
}

}  // namespace
