// The same seeds give the same matches: fifty seeded matches of each game on the silent
// view, and the first of them on the drawn table, against the records kept before the
// rules were taken apart from the table.

#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "harness/mesa_automatica.h"
#include "model/estado_aplicacion.h"
#include "platform/azar.h"
#include "partidas/automatica.h"

namespace {

using namespace vdr;

struct Juego {
    const char* nombre;
    int16_t codigo;
};
const Juego kJuegos[] = {{"brisca", kBrisca}, {"tute", kTute}, {"cinquillo", kCinquillo}};

std::string Fijado(const std::string& juego) {
    std::ifstream f(std::string(VENDRILA_FIXTURES) + "/partidas/" + juego + "-50.txt");
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The records of the first `n` matches of a fixture.
std::string Primeras(const std::string& texto, int n) {
    size_t fin = 0;
    for (int i = 0; i <= n; ++i) {
        fin = texto.find("partida ", fin + (i > 0 ? 1 : 0));
        if (fin == std::string::npos) return texto;
    }
    return texto.substr(0, fin);
}

class PartidasSilenciosas : public prueba::MesaAutomatica {
protected:
    PartidasSilenciosas() : MesaAutomatica("semillas-atasco.png") {}
};

TEST_F(PartidasSilenciosas, FiftySeedsOfEachGameReplayTheirRecords) {
    for (const auto& juego : kJuegos) {
        SCOPED_TRACE(juego.nombre);
        std::string resumen;
        for (uint64_t semilla = 1; semilla <= 50; ++semilla) {
            automatica::JuegaPartida(juego.codigo, semilla);
            resumen += automatica::ResumenPartida(semilla);
        }
        EXPECT_EQ(resumen, Fijado(juego.nombre));
    }
}

class PartidasDibujadas : public prueba::MesaAutomatica {
protected:
    PartidasDibujadas() : MesaAutomatica("semillas-dibujada-atasco.png", true) {}
};

TEST_F(PartidasDibujadas, OneMatchOfEachGameOnTheDrawnTableReplaysItsRecord) {
    for (const auto& juego : kJuegos) {
        SCOPED_TRACE(juego.nombre);
        automatica::PreparaPartida(juego.codigo);
        ElAzar().FijaSemilla(1);
        PreparaJuego();
        ComienzaPartida();
        EXPECT_EQ(automatica::ResumenPartida(1), Primeras(Fijado(juego.nombre), 1));
    }
}

}  // namespace
