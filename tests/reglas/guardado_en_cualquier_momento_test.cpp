// A match saved at any moment, as the end of the program saves it, continues exactly as it
// stood: the file written at a wait of a driver, read back into a fresh state and continued,
// begins the hand that was interrupted as that hand began (or, once a hand's result is
// written, the next hand), with the same first player, bank, chips, stones, juegos, hands
// won, points and records. What a hand began from is seen from outside the save: at the
// first clearing of the table of each hand, and at the hand's first wait.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/partida.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "reglas/comienzos_de_mano.h"

namespace {

using namespace vdr;
using prueba::Comienzo;
using prueba::ComoComienzaLaMano;

// Where a save was made, and what it wrote.
struct PuntoDeGuardado {
    std::string bytes;
    // The hand in play (its place among the run's starts) and whether its result stood.
    size_t comienzo = 0;
    bool resultado = false;
    // Of the moment, for the count of moments covered.
    bool espera = false;
    bool sentidoCambiado = false;
    bool piedrasMovidas = false;
};

// One run of a driver from a new match: the starts of its hands, its saves and how it ended.
struct Recorrido {
    std::vector<Comienzo> comienzos;
    std::vector<PuntoDeGuardado> guardados;
    bool terminada = false;
    PorAsiento<int16_t> ganadasFinales{};
    int16_t ganador = 0;
    int16_t ultimaMano = 0;
};

class GuardadoEnCualquierMomento : public prueba::PartidaContinuada {
protected:
    // Plays a new match of the game prepared from `semilla`, saving the game's file at the
    // waits `guarda` chooses by the hand (its place among the starts) and the wait's place in
    // it (from 1), once the first hand has begun; `abandona` (when set) is asked at every wait
    // and lets the match go when it says so, as a new match asked for does.
    Recorrido Juega(uint64_t semilla, const std::function<bool(size_t, int)>& guarda,
                    const std::function<bool()>& abandona = {}) {
        Recorrido r;
        vista_.comienzos.clear();
        int esperas = 0;
        size_t mano = 0;
        decide = [&] {
            if (!PartidaEnCurso || vista_.comienzos.empty()) return;
            AnotaSalida();
            const Comienzo& actual = vista_.comienzos.back();
            if (abandona && abandona()) {
                PideAbandono();
                return;
            }
            if (mano != vista_.comienzos.size()) {
                mano = vista_.comienzos.size();
                esperas = 0;
            }
            if (!guarda(mano - 1, ++esperas)) return;
            PuntoDeGuardado g;
            g.comienzo = vista_.comienzos.size() - 1;
            g.resultado = NumMano == actual.mano && NumMano >= 1 && NumMano <= kMaxManosJugadas &&
                          prueba::ResultadoEscrito(ManosJugadas[NumMano]);
            g.espera = EsperandoJugador;
            g.sentidoCambiado = SentidoPumba != Sentido;
            g.piedrasMovidas = !std::equal(std::begin(Piedras), std::end(Piedras), actual.piedras.begin());
            const std::optional<Guardado> escrito = GuardaJuegoPreparado();
            EXPECT_TRUE(escrito && *escrito);
            g.bytes = Lee(NombreFicheroJuego(JuegoActual));
            r.guardados.push_back(std::move(g));
        };
        ElAzar().FijaSemilla(semilla);
        PreparaBaraja();
        r.terminada = EjecutaDriver(ComienzaPartida) && !PartidaEnCurso;
        decide = nullptr;
        r.comienzos = vista_.comienzos;
        r.ganadasFinales = ManosGanadas;
        r.ganador = GanadorPartida;
        r.ultimaMano = NumMano;
        return r;
    }

    // Every save of the run checked: the file agrees with itself and continues the match as
    // it stood.
    void CompruebaGuardados(const Recorrido& r, int16_t juego) {
        const bool cuentaManos = juego != kMus && juego != kBlackJack && juego != kSieteYMedia &&
                                 juego != kPoker;
        for (size_t i = 0; i < r.guardados.size(); ++i) {
            const PuntoDeGuardado& g = r.guardados[i];
            const Comienzo& interrumpida = r.comienzos[g.comienzo];
            SCOPED_TRACE("save " + std::to_string(i) + " in hand " + std::to_string(interrumpida.mano) +
                         (g.resultado ? " with its result written" : ""));

            // The hands won are those the stored records mark.
            FicheroEnEstadoNuevo(g.bytes, juego);
            LeeConfiguracionJuego();
            ASSERT_TRUE(PartidaEnCurso);
            if (cuentaManos) {
                PorAsiento<int16_t> marcadas{};
                for (int h = 1; h <= NumMano; ++h)
                    for (int s = 1; s <= 4; ++s) marcadas[static_cast<size_t>(s)] += ManosJugadas[h].Marcas[s][1] == 1;
                EXPECT_EQ(marcadas, ManosGanadas) << "hands won that the records do not mark";
            }

            bool terminada = false;
            PorAsiento<int16_t> ganadas{};
            int16_t ganador = 0;
            const std::optional<Comienzo> continuada = Continua(g.bytes, juego, terminada, ganadas, ganador);
            const bool hayOtra = g.comienzo + 1 < r.comienzos.size();
            // A hand that decides a juego of Mus stands once the juego is counted, after its
            // wait: saved before, it is dealt again.
            const bool decideJuego = juego == kMus && (!hayOtra || r.comienzos[g.comienzo + 1].mano == 1);
            if (!g.resultado || decideJuego) {
                if (continuada && *continuada == interrumpida) continue;
                if (!g.resultado) {
                    ADD_FAILURE() << "the interrupted hand is not dealt again as it began:\n  began  "
                                  << interrumpida << "\n  continued "
                                  << (continuada ? ::testing::PrintToString(*continuada) : "no hand");
                    continue;
                }
            }
            if (hayOtra) {
                const Comienzo& siguiente = r.comienzos[g.comienzo + 1];
                EXPECT_TRUE(continuada && *continuada == siguiente)
                    << "a hand whose result is written is not continued by the next:\n  next  "
                    << siguiente << "\n  continued " << (continuada ? ::testing::PrintToString(*continuada) : "no hand");
            } else {
                // The match ended with that hand: continued, it ends again as it did.
                ASSERT_TRUE(r.terminada);
                EXPECT_TRUE(terminada) << "a hand is dealt after the match's last";
                EXPECT_EQ(ganadas, r.ganadasFinales);
                EXPECT_EQ(ganador, r.ganador);
            }
        }
    }
};

struct Caso {
    int16_t juego;
    std::vector<uint64_t> semillas;
    // Seats switched off, by the seed (none: four players).
    int jugadores = 4;
};

// The waits of a hand saved at: in a short match every one; else its first ones (the deal),
// then ever more spaced (the play), those of its end, where the hand's result is shown, and
// every one of a Pumba hand whose direction a Siete has turned.
bool EsperaElegida(size_t manos, int espera) {
    return manos <= 12 || (espera & (espera - 1)) == 0 || EsperandoJugador || SentidoPumba != Sentido;
}

// Saves at waits of whole matches of every game, and in the first hand of a new match that
// replaced one let go in its second hand.
TEST_F(GuardadoEnCualquierMomento, EveryGameContinuesAsTheInterruptedHandBegan) {
    const Caso casos[] = {
        {kTute, {1, 2}},        {kTute, {3}, 2},       {kBrisca, {1, 2}},     {kCinquillo, {1, 2}},
        {kCinquillo, {3}, 3},   {kChinchon, {1, 2}},   {kChinchon, {3}, 3},   {kPumba, {1, 2}},
        {kPumba, {3}, 3},       {kMus, {1, 2}},        {kPoker, {1, 2}},      {kPoker, {3}, 3},
        {kBlackJack, {1, 2}},   {kSieteYMedia, {1, 2}}, {kSieteYMedia, {3}, 3},
    };
    std::array<int, kUltimoJuego + 1> guardados{};
    std::array<int, kUltimoJuego + 1> enEspera{};
    std::array<int, kUltimoJuego + 1> conResultado{};
    int sentidoCambiado = 0;
    int piedrasMovidas = 0;
    for (const Caso& c : casos) {
        for (const uint64_t semilla : c.semillas) {
            SCOPED_TRACE("game " + std::to_string(c.juego) + ", " + std::to_string(c.jugadores) +
                         " players, seed " + std::to_string(semilla));
            ReiniciaEstado();
            DirDatos = carpeta.string() + "/";
            automatica::PreparaPartida(c.juego);
            automatica::DesactivaAsientos(c.jugadores, semilla);
            // The match once without saves, for the number of its hands: saves in its first
            // hands and its last ones, where it ends.
            const EstadosGuardados preparada;
            const size_t manos = Juega(semilla, [](size_t, int) { return false; }).comienzos.size();
            preparada.Restaura();
            const Recorrido r = Juega(semilla, [manos](size_t mano, int espera) {
                return (mano < 20 || mano + 3 >= manos) && EsperaElegida(manos, espera);
            });
            ASSERT_TRUE(r.terminada) << "the match did not end";
            EXPECT_EQ(r.comienzos.size(), manos) << "saving changed the match";
            CompruebaGuardados(r, c.juego);
            guardados[static_cast<size_t>(c.juego)] += static_cast<int>(r.guardados.size());
            for (const PuntoDeGuardado& g : r.guardados) {
                enEspera[static_cast<size_t>(c.juego)] += g.espera;
                conResultado[static_cast<size_t>(c.juego)] += g.resultado;
                sentidoCambiado += c.juego == kPumba && g.sentidoCambiado;
                piedrasMovidas += c.juego == kMus && g.piedrasMovidas;
            }
        }
    }
    for (int juego = kPrimerJuego; juego <= kUltimoJuego; ++juego) {
        SCOPED_TRACE("game " + std::to_string(juego));
        EXPECT_GE(guardados[static_cast<size_t>(juego)], 200);
        EXPECT_GE(enEspera[static_cast<size_t>(juego)], 5);
    }
    // Saves after a Siete turned Pumba's direction, in Mus's lances, and after a result was
    // written before the end-of-hand wait.
    EXPECT_GE(sentidoCambiado, 20);
    EXPECT_GE(piedrasMovidas, 20);
    for (const int16_t juego : {kChinchon, kMus, kBlackJack, kSieteYMedia})
        EXPECT_GE(conResultado[static_cast<size_t>(juego)], 5) << "game " << juego;
}

// A match let go in its second hand for a new one: every save in the new match's first hand
// continues the new match, with nothing of the old one.
TEST_F(GuardadoEnCualquierMomento, NothingOfAMatchLetGoReachesTheNewOne) {
    for (int16_t juego = kPrimerJuego; juego <= kUltimoJuego; ++juego) {
        SCOPED_TRACE("game " + std::to_string(juego));
        ReiniciaEstado();
        DirDatos = carpeta.string() + "/";
        automatica::PreparaPartida(juego);
        // Let go once the second hand has moved chips or stones, or has been played a while.
        int esperasEnLaSegunda = 0;
        const Recorrido dejada = Juega(5, [](size_t, int) { return false; }, [&] {
            if (NumMano < 2 || !ManoEnCurso) return false;
            const Comienzo ahora = ComoComienzaLaMano();
            const Comienzo& inicio = vista_.comienzos.back();
            return ahora.fichas != inicio.fichas || ahora.piedras != inicio.piedras ||
                   ++esperasEnLaSegunda >= 60;
        });
        ASSERT_FALSE(dejada.terminada);
        ASSERT_GE(dejada.comienzos.size(), 2u);
        const Recorrido nueva = Juega(6, [](size_t, int) { return true; }, [] { return NumMano >= 2; });
        ASSERT_FALSE(nueva.guardados.empty());
        ASSERT_EQ(nueva.comienzos.front().mano, 1);
        std::vector<PuntoDeGuardado> enLaPrimera;
        for (const PuntoDeGuardado& g : nueva.guardados)
            if (g.comienzo == 0 && !g.resultado) enLaPrimera.push_back(g);
        EXPECT_GE(enLaPrimera.size(), 1u);
        Recorrido soloLaPrimera = nueva;
        soloLaPrimera.guardados = enLaPrimera;
        CompruebaGuardados(soloLaPrimera, juego);
    }
}

}  // namespace
