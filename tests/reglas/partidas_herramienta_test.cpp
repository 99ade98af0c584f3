// The match tool plays what its command line asks and checks every deal: the levels given,
// a 0 among them; two and three players, seated as the players window leaves them; a Póker
// deal that ends without bets; the command lines it cannot play, refused in words; and help.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "core/reinicio.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/vista.h"
#include "partidas/automatica.h"
#include "partidas/comprueba_poker.h"
#include "partidas/opciones.h"
#include "partidas/ronda.h"
#include "reglas/partidas_herramienta.h"

namespace {

using namespace vdr;

// The run a command line asks for, played on a table set up afresh as the tool's is.
automatica::ResultadoRonda Juega(const std::vector<std::string>& orden) {
    const automatica::Orden leida = automatica::LeeOrden(orden);
    EXPECT_EQ(leida.error, "");
    ReiniciaEstado();
    automatica::Prepara();
    return automatica::JuegaRonda(leida.ronda);
}

std::string Faltas(const automatica::Recuento& r) { return r.detalles.empty() ? "" : r.detalles.front(); }

TEST_F(PartidasDeLaHerramienta, TheLevelsGivenArePlayedAZeroAmongThem) {
    const std::string propios = Juega({"chinchon", "3", "1", "--detalle"}).registros;
    const struct {
        const char* niveles;
        int16_t nivel[5];
        bool cambia;
    } casos[] = {
        {"0,0,0,0", {0, 0, 0, 0, 0}, true},
        {"0,100,0,100", {0, 0, 100, 0, 100}, true},
        // The game's own levels, given: the same play.
        {"50,50,50,100", {0, 50, 50, 50, 100}, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.niveles);
        const auto res = Juega({"chinchon", "3", "1", "--detalle", "--niveles", c.niveles});
        EXPECT_EQ(res.registros != propios, c.cambia);
        for (int s = 1; s <= 4; ++s) EXPECT_EQ(NivelJuego[s], c.nivel[s]) << "seat " << s;
        EXPECT_EQ(res.recuento.faltas, 0) << Faltas(res.recuento);
    }
}

// Every game that lets seats be switched off, with two and three players: each deal checked,
// the seats switched off holding no card, and no fault.
TEST_F(PartidasDeLaHerramienta, TwoAndThreePlayersPlaySeededMatchesWithoutAFault) {
    for (const char* juego : {"brisca", "tute", "chinchon", "pumba", "siete", "blackjack", "poker"}) {
        for (const char* jugadores : {"2", "3"}) {
            SCOPED_TRACE(std::string(juego) + " with " + jugadores);
            const auto res = Juega({juego, "4", "1", "--jugadores", jugadores});
            EXPECT_EQ(NumJugadores, std::stoi(jugadores));
            int activados = 0;
            for (int s = 1; s <= 4; ++s) activados += EstadoJugador[s] == 1;
            EXPECT_EQ(activados, NumJugadores);
            EXPECT_GT(res.recuento.repartos, 0);
            EXPECT_EQ(res.recuento.repartosComprobados, res.recuento.repartos);
            EXPECT_EQ(res.recuento.faltas, 0) << Faltas(res.recuento);
        }
    }
}

// Puts a card of a hand wrong when a Póker deal ends without bets, and right again once the
// next deal has cleared the table.
class VistaQueEstropeaSinApuestas : public automatica::VistaComprobadoraPoker {
public:
    int sinApuestas = 0;

    void Mensaje(const std::string& titulo, const std::string& texto, int lineas, int tema) override {
        VistaComprobadoraPoker::Mensaje(titulo, texto, lineas, tema);
        if (titulo != "Fin de la mano" || arregla_) return;
        ++sinApuestas;
        for (int s = 1; s <= 4 && !arregla_; ++s) {
            if (NumCartas[s][1] == 0) continue;
            int16_t& numero = Cartas[s][1][1][AtrNumero];
            const int cuanto = numero == 1 ? 1 : -1;
            numero = static_cast<int16_t>(numero + cuanto);
            arregla_ = [&numero, cuanto] { numero = static_cast<int16_t>(numero - cuanto); };
        }
    }
    void MesaLimpia() override {
        VistaComprobadoraPoker::MesaLimpia();
        if (!arregla_) return;
        arregla_();
        arregla_ = nullptr;
    }

private:
    std::function<void()> arregla_;
};

TEST_F(PartidasDeLaHerramienta, APokerDealWithoutBetsHasItsCardsChecked) {
    VistaQueEstropeaSinApuestas vista;
    automatica::JugadoresComprobadores jugadores(vista);
    InstalaVista(&vista);
    InstalaJugadores(&jugadores);
    for (uint64_t semilla = 1; semilla <= 2; ++semilla) {
        automatica::PreparaPartida(kPoker);
        vista.dinero = 4 * RestoInicial;
        vista.recuento.partida = semilla;
        automatica::JuegaPartida(semilla);
    }
    InstalaJugadores(nullptr);
    InstalaVista(nullptr);
    ASSERT_GT(vista.sinApuestas, 0);
    EXPECT_EQ(vista.recuento.faltas, vista.sinApuestas) << "every spoilt deal is found";
    EXPECT_NE(Faltas(vista.recuento).find("cartas fuera de sitio"), std::string::npos) << Faltas(vista.recuento);
    EXPECT_EQ(vista.recuento.repartosComprobados, vista.recuento.repartos);
}

TEST_F(PartidasDeLaHerramienta, ACommandLineItCannotPlayIsRefusedInWords) {
    const struct {
        std::vector<std::string> orden;
        const char* dice;
    } casos[] = {
        {{}, "falta el juego"},
        {{"parchis"}, "juego desconocido: parchis"},
        {{"brisca", "diez"}, "el número de partidas no es un número: diez"},
        {{"brisca", "10x"}, "el número de partidas no es un número: 10x"},
        {{"brisca", "-3"}, "el número de partidas no es un número: -3"},
        {{"brisca", "10", "uno"}, "la semilla no es un número: uno"},
        {{"brisca", "10", "1", "7"}, "sobra: 7"},
        {{"brisca", "10", "1", "--nivel", "0,0,0,0"}, "opción desconocida: --nivel"},
        {{"brisca", "--niveles", "0,0,0,101"}, "--niveles: cuatro niveles de 0 a 100"},
        {{"brisca", "--niveles", "0,0,-1,0"}, "--niveles: cuatro niveles de 0 a 100"},
        {{"brisca", "--niveles", "0,0,0"}, "--niveles: cuatro niveles de 0 a 100"},
        {{"brisca", "--niveles", "0,0,0,0,0"}, "--niveles: cuatro niveles de 0 a 100"},
        {{"brisca", "--niveles"}, "--niveles: cuatro niveles de 0 a 100"},
        {{"brisca", "--jugadores", "5"}, "--jugadores: 2, 3 o 4"},
        {{"brisca", "--jugadores", "dos"}, "--jugadores: 2, 3 o 4"},
        {{"mus", "--jugadores", "3"}, "mus no se juega con 3 jugadores: solo se juega a compañeros"},
        {{"cinquillo", "--jugadores", "2"}, "cinquillo no se juega con 2 jugadores: se juega entre cuatro"},
    };
    for (const auto& c : casos) {
        std::string orden;
        for (const auto& a : c.orden) orden += a + " ";
        SCOPED_TRACE(orden);
        EXPECT_EQ(automatica::LeeOrden(c.orden).error, c.dice);
    }
    // The options in any order, after the game.
    const automatica::Orden buena = automatica::LeeOrden(
        {"poker", "--jugadores", "2", "5", "--niveles", "0,7,100,0", "9", "--variadas", "--detalle"});
    EXPECT_EQ(buena.error, "");
    EXPECT_EQ(buena.ronda.partidas, 5);
    EXPECT_EQ(buena.ronda.semilla, 9u);
    EXPECT_TRUE(buena.ronda.variadas && buena.ronda.detalle);
}

// Help is answered wherever it stands, before anything the line holds is refused.
TEST_F(PartidasDeLaHerramienta, HelpIsAnsweredWhateverElseTheLineHolds) {
    const std::vector<std::string> casos[] = {
        {"--help"},
        {"-h"},
        {"parchis", "-h"},
        {"brisca", "10", "--niveles", "0,0,0,101", "--help"},
    };
    for (const auto& orden : casos) {
        SCOPED_TRACE(orden.back());
        const automatica::Orden leida = automatica::LeeOrden(orden);
        EXPECT_TRUE(leida.ayuda);
        EXPECT_EQ(leida.error, "");
    }
    EXPECT_EQ(automatica::LeeOrden({"brisca", "--ayuda"}).error, "opción desconocida: --ayuda");
}

}  // namespace
