// Whole automatic matches of Chinchón on the silent view, with both decks and the joker on
// and off: at every wait each card of the deck is in exactly one place, and the matches
// cover every kind of close, the reshuffle of the discards, the lay-off and players leaving
// at the limit; the winner of a match is never a player who has reached the limit.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "partidas/automatica.h"
#include "partidas/comprobaciones.h"
#include "reglas/partida_silenciosa.h"
#include "reglas/partidas_herramienta.h"

#include "core/codigos.h"
#include "games/chinchon/chinchon.h"
#include "games/chinchon/estado_chinchon.h"
#include "model/estado_aplicacion.h"
#include "model/estado_marcador.h"
#include "model/estado_mesa.h"
#include "model/historico.h"
#include "model/partida.h"
#include "model/vista.h"
#include "platform/azar.h"
#include "platform/servicios.h"

namespace {

using namespace vdr;

// Counts what the driver tells the table.
class VistaCuenta final : public VistaMesa {
public:
    explicit VistaCuenta(RelojVirtual& reloj) : reloj_(reloj) {}
    void Pausa(int ms) override { reloj_.Avanza(ms > 0 ? ms : 1); }
    void Aviso(const std::string& texto, int) override { ++avisos[texto.substr(texto.find(' ') + 1)]; }
    void Mensaje(const std::string& titulo, const std::string& texto, int, int) override {
        ++mensajes[titulo];
        if (texto.find("Te descuentas 10") != std::string::npos || texto.find("Se descuenta 10") != std::string::npos)
            ++cierres[kCierreTodoLigado];
        else if (texto.find("25 puntos.") != std::string::npos && titulo == "Combinar cartas sobrantes")
            ++cierres[kCierreTodoEscaleras];
        else if (texto.find("Chinchón") != std::string::npos)
            ++cierres[kCierreChinchon];
        else if (texto.find("cerrado la mano actual") != std::string::npos)
            ++cierres[kCierreConPuntos];
    }
    void CartaCombinada(int, int, int) override { ++combinadas; }
    std::map<std::string, int> avisos;
    std::map<std::string, int> mensajes;
    std::map<int, int> cierres;
    int combinadas = 0;

private:
    RelojVirtual& reloj_;
};

class PartidasChinchon : public prueba::PartidaSilenciosa {
protected:
    // Every card of the deck once: in a hand, in the stock or in the discard pile.
    static void CompruebaCartas() {
        // After a close the piles leave the table until the hand's end.
        if (!ManoEnCurso || FaseJuego == kFaseFinal || FaseJuego == kFaseCombinar) return;
        ASSERT_TRUE(prueba::SinFaltas(prueba::CartasEnSuSitio));
    }
};

TEST_F(PartidasChinchon, SeededMatchesConserveCardsAndCoverEveryWayAHandEnds) {
    VistaCuenta vista(reloj);
    InstalaVista(&vista);
    int partidas = 0, manos = 0, abandonos = 0;
    for (int tipo : {1, 2}) {
        for (bool comodin : {false, true}) {
            for (uint64_t semilla = 1; semilla <= 15; ++semilla) {
                ElAzar().FijaSemilla(semilla * 7 + static_cast<uint64_t>(tipo) * 3 + comodin);
                JuegoActual = kChinchon;
                TipoBaraja = static_cast<int16_t>(tipo);
                AsOrosComodin = comodin;
                CartasSiempreOrdenadas = semilla % 2 == 0;
                for (int s = 1; s <= 4; ++s) {
                    EstadoJugador[s] = 1;
                    ControlJuego[s] = 1;
                    CartasJugador[s] = static_cast<int16_t>(s % 2 + 1);
                    NivelJuego[s] = static_cast<int16_t>(25 * s);
                    CaracterJugador[s] = static_cast<int16_t>(s % 3 + 1);
                }
                // A seat switched off now and then: the match still ends at the limit.
                if (semilla % 5 == 0) EstadoJugador[2] = 2;
                NumJugadores = static_cast<int16_t>(semilla % 5 == 0 ? 3 : 4);
                PausaEntreJugadas = false;
                LimitePartida = 40;
                TurnoSalida = 1;
                Sentido = semilla % 2 ? 1 : -1;
                PreparaJuego();
                decide = [] { CompruebaCartas(); };
                ComienzaPartida();
                if (HasFatalFailure()) return;
                ASSERT_FALSE(PartidaEnCurso);
                ++partidas;
                manos += NumMano;
                // The winner never reached the limit, unless he sang a chinchón.
                const auto& ultima = ManosJugadas[NumMano];
                const bool chinchon = ultima.Anotacion[GanadorPartida].value_or(Puntos(0)).Entero() == -99;
                ASSERT_GE(GanadorPartida, 1);
                // ... or, when every player reached it in the same hand, the lowest total.
                int debajo = 0, menor = 1 << 20;
                for (int s = 1; s <= 4; ++s) {
                    if (EstadoJugador[s] != 1) continue;
                    debajo += TotalPuntosJugador(s) < LimitePartida;
                    menor = std::min<int>(menor, TotalPuntosJugador(s));
                }
                if (!chinchon && debajo > 0) {
                    EXPECT_LT(TotalPuntosJugador(GanadorPartida), LimitePartida) << "seed " << semilla;
                } else if (!chinchon) {
                    EXPECT_EQ(TotalPuntosJugador(GanadorPartida), menor) << "seed " << semilla;
                } else {
                    ++abandonos;
                }
                // Players leave at the limit: in a match of several hands someone left.
                int fuera = 0;
                for (int s = 1; s <= 4; ++s)
                    fuera += EstadoJugador[s] == 1 && TotalPuntosJugador(s) >= LimitePartida;
                if (!chinchon) {
                    EXPECT_GE(fuera, NumJugadores - 1);
                }
                for (int h = 1; h <= NumMano; ++h) {
                    int marcados = 0;
                    for (int s = 1; s <= 4; ++s) marcados += ManosJugadas[h].Marcas[s][1];
                    EXPECT_EQ(marcados, 1) << "hand " << h;
                }
            }
        }
    }
    InstalaVista(nullptr);
    std::printf("[ chinchon ] %d matches, %d hands; closes 0:%d 1:%d 2:%d 3:%d; stock out %d; "
                "reshuffles %d; cards laid off %d\n",
                partidas, manos, vista.cierres[0], vista.cierres[1], vista.cierres[2], vista.cierres[3],
                vista.mensajes["Combinar cartas sobrantes"] - vista.cierres[0] - vista.cierres[1] -
                    vista.cierres[2],
                vista.avisos["cartas descartadas"], vista.combinadas);
    EXPECT_GT(vista.cierres[kCierreConPuntos], 0);
    EXPECT_GT(vista.cierres[kCierreTodoLigado], 0);
    EXPECT_GT(vista.cierres[kCierreTodoEscaleras], 0);
    EXPECT_GT(vista.cierres[kCierreChinchon], 0);
    EXPECT_GT(vista.avisos["cartas descartadas"], 0);
    EXPECT_GT(vista.combinadas, 0);
    EXPECT_GT(vista.avisos["no tiene jugadas donde combinar cartas"] +
                  vista.avisos["ha cerrado y no tiene jugadas para combinar"],
              0);
}

TEST_F(PartidasChinchon, RulesOfTheCloseAndTheScore) {
    EXPECT_FALSE(PuedeCerrarConPuntos(3, 4, 4));
    EXPECT_TRUE(PuedeCerrarConPuntos(5, 5, 4));
    EXPECT_FALSE(PuedeCerrarConPuntos(6, 9, 4));
    EXPECT_EQ(TipoDeCierre(3, 4, false), kCierreConPuntos);
    EXPECT_EQ(TipoDeCierre(0, 4, false), kCierreTodoLigado);
    EXPECT_EQ(TipoDeCierre(0, 7, false), kCierreTodoEscaleras);
    EXPECT_EQ(TipoDeCierre(0, 7, true), kCierreChinchon);
    EXPECT_EQ(PuntosDelCierre(kCierreConPuntos, 3), 3);
    EXPECT_EQ(PuntosDelCierre(kCierreTodoLigado, 0), -10);
    EXPECT_EQ(PuntosDelCierre(kCierreTodoEscaleras, 0), -25);
    EXPECT_EQ(LineaDePuntos("Eva", -25), "Eva : Descuenta 25 puntos.");
    EXPECT_EQ(LineaDePuntos("Eva", 1), "Eva : 1 punto.");
    EXPECT_EQ(LineaDePuntos("Eva", 0), "Eva : 0 puntos.");
}

// The match tool's checking view, which also stops a hand that has outrun any hand played to
// its end (so that a hand turning for ever fails the test instead of hanging it) and counts
// the hands ended because nobody drew from the stock.
class VistaQueVigila final : public automatica::VistaComprobadora {
public:
    void TurnoAvanzado(int) override {
        if (NumJugada < 3000) return;
        atascada = true;
        PartidaEnCurso = false;
    }
    void Mensaje(const std::string&, const std::string& texto, int, int) override {
        if (texto.find("nadie ha robado del mazo en 60 jugadas seguidas.") != std::string::npos)
            manosSinRobos.push_back(NumMano);
    }
    bool atascada = false;
    std::vector<int> manosSinRobos;
};

// Seeds in which a hand once never ended: the two seats left in it, both at level 100,
// took the pile's top card and threw that same card back, turn after turn, until the play
// log's 16-bit index wrapped and its writer went far outside the log. Now such a hand ends
// as an exhausted stock does, and the match plays on to its end.
TEST_F(PartidasDeLaHerramienta, AHandInWhichNobodyDrawsFromTheStockEndsAndTheMatchPlaysOn) {
    for (uint64_t semilla : {5002830u, 5004289u, 5004603u, 5006547u, 5007100u, 5008066u}) {
        SCOPED_TRACE("seed " + std::to_string(semilla));
        ReiniciaEstado();
        automatica::Prepara();
        VistaQueVigila vista;
        automatica::JugadoresComprobadores jugadores(vista);
        InstalaVista(&vista);
        InstalaJugadores(&jugadores);
        automatica::PreparaPartida(kChinchon);
        const int16_t niveles[] = {0, 100, 0, 100, 0};
        for (int s = 1; s <= 4; ++s) NivelJuego[s] = niveles[s];
        vista.recuento.partida = semilla;
        automatica::JuegaPartida(semilla);
        InstalaJugadores(nullptr);
        InstalaVista(nullptr);
        ASSERT_FALSE(vista.atascada) << "hand " << NumMano << " still going at play " << NumJugada;
        EXPECT_FALSE(PartidaEnCurso);
        EXPECT_GE(GanadorPartida, 1);
        EXPECT_GE(vista.recuento.comprobaciones, NumMano);
        EXPECT_EQ(vista.recuento.faltas, 0) << (vista.recuento.detalles.empty() ? "" : vista.recuento.detalles.front());
        // Such a hand is scored as an exhausted stock: its winner, marked alone, is a seat
        // with the fewest points among those that played it.
        ASSERT_FALSE(vista.manosSinRobos.empty());
        for (int h : vista.manosSinRobos) {
            const TipoManoJugada& r = ManosJugadas[h];
            int marcados = 0, ganador = 0, menos = 1000;
            for (int s = 1; s <= 4; ++s) {
                marcados += r.Marcas[s][1];
                if (r.Marcas[s][1] == 1) ganador = s;
                if (r.Detalle[s].find_first_not_of(' ') != std::string::npos)
                    menos = std::min(menos, r.Anotacion[s].value_or(Puntos(0)).Entero());
            }
            EXPECT_EQ(marcados, 1) << "hand " << h;
            ASSERT_GE(ganador, 1) << "hand " << h;
            EXPECT_EQ(r.Anotacion[ganador].value_or(Puntos(0)).Entero(), menos) << "hand " << h;
        }
    }
}

}  // namespace
