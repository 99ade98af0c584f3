// The match tool's own records stay what they were before its games were made faster: fifty
// seeded matches of each game (Póker also varied), every hand record and the summary, byte
// for byte, and every hand passing the checks the tool makes. The records are the tool's
// output (`partidas JUEGO 50 1 --detalle`, `--variadas` for the second Póker), without its
// lines of time and of checks, kept compressed.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "core/reinicio.h"
#include "model/estado_apuestas.h"
#include "model/estado_jugadas.h"
#include "model/estado_mesa.h"
#include "model/estado_piedras.h"
#include "partidas/ronda.h"
#include "reglas/partidas_fijadas.h"
#include "platform/azar.h"
#include "platform/servicios.h"

namespace {

using namespace vdr;

struct Registro {
    const char* fichero;
    int16_t juego;
    bool variadas = false;
};

// Without a printer googletest lists the parameter as its raw bytes, padding included: an
// unreadable name, and a read of uninitialised memory under valgrind.
void PrintTo(const Registro& r, std::ostream* os) { *os << r.fichero; }

class PartidasAutomaticas : public ::testing::Test {
  protected:
    void SetUp() override {
        ReiniciaEstado();
        automatica::Prepara();
    }
    void TearDown() override {
        InstalaBuclesEventos(nullptr, nullptr);
        RestauraPlataforma();
        ElAzar().LiberaSemilla();
        ReiniciaEstado();
    }
};

class PartidasDetalladas : public PartidasAutomaticas, public ::testing::WithParamInterface<Registro> {};

TEST_P(PartidasDetalladas, FiftySeedsReplayTheToolsRecordsByteForByteAndPassEveryCheck) {
    const Registro& r = GetParam();
    const std::string esperado = prueba::Descomprime(std::string(VENDRILA_FIXTURES) + "/detalle/" + r.fichero + ".txt.gz");
    ASSERT_FALSE(esperado.empty()) << r.fichero;
    automatica::Ronda ronda;
    ronda.juego = r.juego;
    ronda.partidas = 50;
    ronda.semilla = 1;
    ronda.detalle = true;
    ronda.variadas = r.variadas;
    const automatica::ResultadoRonda res = automatica::JuegaRonda(ronda);
    const std::string obtenido = res.registros + res.resumen;
    // On a difference, the first line that differs says more than the megabytes.
    size_t i = 0;
    while (i < obtenido.size() && i < esperado.size() && obtenido[i] == esperado[i]) ++i;
    const size_t linea = esperado.rfind('\n', i) == std::string::npos ? 0 : esperado.rfind('\n', i) + 1;
    EXPECT_EQ(obtenido.size(), esperado.size());
    EXPECT_EQ(obtenido.substr(linea, 160), esperado.substr(linea, 160)) << "at byte " << i;
    EXPECT_GT(res.recuento.comprobaciones, 0);
    EXPECT_EQ(res.recuento.faltas, 0) << (res.recuento.detalles.empty() ? "" : res.recuento.detalles.front());
}

INSTANTIATE_TEST_SUITE_P(Juegos, PartidasDetalladas,
                         ::testing::Values(Registro{"brisca", kBrisca}, Registro{"tute", kTute},
                                           Registro{"cinquillo", kCinquillo}, Registro{"pumba", kPumba},
                                           Registro{"chinchon", kChinchon}, Registro{"mus", kMus},
                                           Registro{"blackjack", kBlackJack}, Registro{"siete", kSieteYMedia},
                                           Registro{"poker", kPoker}, Registro{"poker-variadas", kPoker, true}),
                         [](const auto& info) {
                             std::string nombre = info.param.fichero;
                             nombre.erase(std::remove(nombre.begin(), nombre.end(), '-'), nombre.end());
                             return nombre;
                         });

// The checks are not empty words: at the end of the first hand of a match, one thing of the
// table put wrong for the moment of the check is a fault, put right again the match plays on.
struct Estropicio {
    const char* nombre;
    int16_t juego;
    // Puts one thing wrong and returns what puts it right.
    std::function<std::function<void()>()> estropea;
    const char* falta;
};

// Adds `cuanto` to a value of the table for the check.
std::function<void()> Suma(int16_t& valor, int cuanto) {
    valor = static_cast<int16_t>(valor + cuanto);
    return [&valor, cuanto] { valor = static_cast<int16_t>(valor - cuanto); };
}

class JugadoresQueEstropean : public automatica::JugadoresComprobadores {
  public:
    using JugadoresComprobadores::JugadoresComprobadores;
    std::function<std::function<void()>()> estropea;
    bool EsperaFinDeMano() override {
        if (!estropea) return JugadoresComprobadores::EsperaFinDeMano();
        const auto arregla = estropea();
        estropea = nullptr;
        const bool sigue = JugadoresComprobadores::EsperaFinDeMano();
        arregla();
        return sigue;
    }
};

TEST_F(PartidasAutomaticas, EveryKindOfFaultAtTheEndOfAHandIsFound) {
    const Estropicio casos[] = {
        {"a card of the stock changed", kChinchon, [] { return Suma(Mazo[SiguienteCarta][1], 1); },
         "cartas fuera de sitio"},
        {"a card of a hand changed", kMus, [] { return Suma(Cartas[2][1][1][AtrNumero], 1); },
         "cartas fuera de sitio"},
        {"a card of a trick taken changed", kBrisca, [] { return Suma(CartasJugadas[1][1][2], 1); },
         "cartas fuera de sitio"},
        {"a card of a column lost", kCinquillo, [] { return Suma(CartasJugadas[1][2][1], -CartasJugadas[1][2][1]); },
         "cartas fuera de sitio"},
        {"a card in a hand never dealt from the shoe", kBlackJack,
         [] { return Suma(Mazo[SiguienteCarta - 1][2], Mazo[SiguienteCarta - 1][2] == 1 ? 1 : -1); },
         "el mazo no dio"},
        {"a chip more at the table", kSieteYMedia, [] { return Suma(Fichas[3][1], 1); }, "dinero en la mesa"},
        {"a seat below zero", kBlackJack, [] { return Suma(Fichas[2][1], -1000); }, "con -"},
        {"a chip more in Póker", kPoker, [] { return Suma(Fichas[1][1], 1); }, "dinero en la mesa"},
        {"a stone more", kMus, [] { return Suma(Piedras[0], 1); }, "piedras"},
        {"a pair past the juego", kMus, [] { return Suma(Piedras[3], 100); }, "pasa del juego"},
        {"ten points more scored", kTute,
         [] {
             const Puntos antes = Tantos[1][1];
             Tantos[1][1] += Puntos(10);
             return std::function<void()>([antes] { Tantos[1][1] = antes; });
         },
         "la mano suma"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each match from a table just set up, as the tool plays them.
        ReiniciaEstado();
        automatica::Prepara();
        automatica::VistaComprobadora vista;
        JugadoresQueEstropean jugadores(vista);
        jugadores.estropea = c.estropea;
        InstalaVista(&vista);
        InstalaJugadores(&jugadores);
        automatica::PreparaPartida(c.juego);
        vista.dinero = 4 * RestoInicial;
        automatica::JuegaPartida(3);
        InstalaJugadores(nullptr);
        InstalaVista(nullptr);
        ASSERT_GE(vista.recuento.faltas, 1);
        std::string todas;
        for (const auto& d : vista.recuento.detalles) todas += d + "\n";
        EXPECT_NE(todas.find(c.falta), std::string::npos) << todas;
    }
}

}  // namespace
