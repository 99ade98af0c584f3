// Turn signals, card blinks, turning hands up, the legality of the card under the mouse
// and a seat's stake.

#include <vector>

#include <gtest/gtest.h>

#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "games/trick/estado_bazas.h"
#include "games/chinchon/estado_chinchon.h"
#include "juegos_prueba.h"
#include "redibujos.h"
#include "senales_mesa.h"
#include "model/cartas.h"
#include "model/estado_mesa.h"
#include "table/persona/senales.h"

namespace {

using namespace vdr;

class Senales : public prueba::MesaSenales {
  protected:
    void Mano(int jugador, const std::vector<std::pair<int, int>>& cartas, int serie = 1) {
        for (size_t k = 0; k < cartas.size(); ++k) {
            Cartas[jugador][serie][k + 1][AtrPalo] = static_cast<int16_t>(cartas[k].first);
            Cartas[jugador][serie][k + 1][AtrNumero] = static_cast<int16_t>(cartas[k].second);
            Cartas[jugador][serie][k + 1][AtrVista] = 1;
            Cartas[jugador][serie][k + 1][AtrTapada] = 1;
        }
        NumCartas[jugador][serie] = static_cast<int16_t>(cartas.size());
    }
    int64_t Ahora() { return entorno.reloj.Milisegundos(); }
};

TEST_F(Senales, LegalCardPerGame) {
    struct Caso {
        int16_t juego;
        bool obligacion;
        int16_t salida;
        int16_t fase;
        int slot;
        bool legal;
    };
    // Seat 2 is in turn; slots 2 and 4 are the listed plays; the lay-off list names the
    // card in slot 3 (the 5 de Copas).
    const std::vector<Caso> casos = {
        {kTute, false, 1, 0, 1, true},      {kTute, true, 2, 0, 1, true},
        {kTute, true, 1, 0, 1, false},      {kTute, true, 1, 0, 4, true},
        {kCinquillo, false, 1, 0, 2, true}, {kCinquillo, false, 1, 0, 3, false},
        {kPumba, false, 1, 0, 4, true},     {kPumba, false, 1, 0, 1, false},
        {kChinchon, false, 1, 3, 1, true},  {kChinchon, false, 1, 4, 1, false},
        {kChinchon, false, 1, 4, 3, true},  {kBrisca, true, 1, 0, 1, true},
        {kPoker, true, 1, 4, 5, true},      {kMus, true, 1, 4, 1, true},
        {kBlackJack, true, 1, 4, 1, true},  {kSieteYMedia, true, 1, 4, 1, true},
    };
    CartasPorPalo = 12;
    JugadorActual = 2;
    Mano(2, {{1, 1}, {1, 7}, {2, 5}, {3, 12}, {4, 3}});
    NumJugadasPosibles = 2;
    JugadasPosibles[1][2] = 2;
    JugadasPosibles[2][2] = 4;
    NumCartasACombinar = 2;
    CartasACombinar[1] = CodigoCarta(4, 4);
    CartasACombinar[2] = CodigoCarta(2, 5);
    for (const Caso& c : casos) {
        JuegoActual = c.juego;
        HayObligacion = c.obligacion;
        JugadorSalida = c.salida;
        FaseJuego = c.fase;
        PosCartaBajoRaton = static_cast<int16_t>(c.slot);
        EXPECT_EQ(CartaPermitida(), c.legal) << "juego " << c.juego << " slot " << c.slot;
    }
    // No listed play, no lay-off: nothing is legal where the lists rule.
    NumJugadasPosibles = 0;
    NumCartasACombinar = 0;
    for (int16_t juego : {kCinquillo, kPumba, kChinchon}) {
        JuegoActual = juego;
        FaseJuego = 4;
        for (int16_t slot = 1; slot <= 5; ++slot) {
            PosCartaBajoRaton = slot;
            EXPECT_FALSE(CartaPermitida()) << juego;
        }
    }
}

TEST_F(Senales, StakeCountsTheBetRowsOnlyAndNeverOverflows) {
    Apuestas[3][2][1] = 7;
    Apuestas[3][2][4] = 9;
    EXPECT_EQ(TotalApostado(3, 2), 0);
    Apuestas[3][2][2] = 5;
    Apuestas[3][2][3] = 10;
    Apuestas[3][2][5] = 20;
    EXPECT_EQ(TotalApostado(3, 2), 35);
    EXPECT_EQ(TotalApostado(3, 1), 0);
    Apuestas[1][1][2] = 30000;
    Apuestas[1][1][3] = 30000;
    EXPECT_EQ(TotalApostado(1, 1), 32767);
}

TEST_F(Senales, TurnSignalWipesTheZoneTwiceAndDropsTheBubble) {
    JugadorActual = 3;
    TextoBocadillo[3][1] = "Paso";
    TextoBocadillo[3][2] = "Otra";
    // The zone is painted dark at the start and again at every pause: what is left of the
    // dark at each pause tells whether the wipe before each redraw, and each redraw, cleared
    // the zone.
    constexpr QRgb kOscuro = Rgb(9, 9, 9);
    const auto oscurece = [] {
        Mesa().CajaLlena(ZonaIzquierda[3], ZonaArriba[3], ZonaDerecha[3], ZonaAbajo[3], kOscuro);
    };
    const auto oscuros = [] {
        int n = 0;
        for (int y = ZonaArriba[3]; y <= ZonaAbajo[3]; ++y)
            for (int x = ZonaIzquierda[3]; x <= ZonaDerecha[3]; ++x)
                n += Mesa().LeePixel(x, y) == kOscuro;
        return n;
    };
    std::vector<int> oscurosEnPausa;
    InstalaBuclesEventos([this] { entorno.reloj.Avanza(10); }, [&] {
        RevisaMarcadores();
        oscurosEnPausa.push_back(oscuros());
        oscurece();
    });
    oscurece();
    // At each redraw the table is all green: the seat, without cards or bubble now, adds
    // nothing.
    std::vector<int> verdesAlRedibujar;
    const int64_t inicio = Ahora();
    {
        prueba::RedibujosMesa redibujos({3});
        redibujos.alRedibujar = [&](int) {
            RevisaMarcadores();
            verdesAlRedibujar.push_back(NoVerdesEnMesa());
        };
        SenalaTurno();
        EXPECT_EQ(redibujos.redibujados, (std::vector<int>{3, 3}));
    }
    InstalaBuclesEventos([this] { entorno.reloj.Avanza(10); }, [this] { RevisaMarcadores(); });
    Mesa().CajaLlena(ZonaIzquierda[3], ZonaArriba[3], ZonaDerecha[3], ZonaAbajo[3], kVerdeMesa);
    EXPECT_EQ(oscurosEnPausa, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(TextoBocadillo[3][1], "");
    EXPECT_EQ(TextoBocadillo[3][2], "Otra");
    EXPECT_EQ(verdesAlRedibujar, (std::vector<int>{0, 0}));
    EXPECT_EQ(Ahora() - inicio, 2 * (211 + 121));
    EXPECT_TRUE(borradas.empty());

    // A banking seat that is not the bank loses its bet spot before each wipe, and again
    // as the redraw lays its stake afresh.
    JuegoDeBanca = true;
    JugadorBanca = 2;
    VigilaMarcador(3);
    SenalaTurno();
    EXPECT_EQ(borradas, (std::vector<int>{13, 13, 13, 13}));
    borradas.clear();
    JugadorActual = 2;
    SenalaTurno();
    EXPECT_TRUE(borradas.empty());
}

TEST_F(Senales, CardBlinkRaisesAndEndsInLine) {
    Mano(4, {{1, 1}, {2, 2}, {3, 3}});
    Cartas[4][1][2][AtrMarca] = 1;
    // The card's mark as the seat is redrawn: raised, then back in line.
    std::vector<int> marcas;
    prueba::RedibujosMesa redibujos({4});
    redibujos.alRedibujar = [&](int) { marcas.push_back(Cartas[4][1][2][AtrMarca]); };
    const int64_t inicio = Ahora();
    ParpadeaCarta(4, 2, 0);
    ParpadeaCarta(4, 2, -3);
    EXPECT_EQ(Ahora(), inicio);
    EXPECT_TRUE(marcas.empty());
    EXPECT_TRUE(sonidos.empty());

    ParpadeaCarta(4, 2, 3);
    EXPECT_EQ(marcas, (std::vector<int>{1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(Cartas[4][1][2][AtrMarca], 0);
    // Each blink is heard, and so is the raised card as the seat shows it.
    ASSERT_EQ(sonidos.size(), 6u);
    for (const auto& s : sonidos) {
        EXPECT_EQ(s.id, 26);
        EXPECT_FALSE(s.espera);
    }
    EXPECT_EQ(Ahora() - inicio, 3 * (181 + 421));
}

TEST_F(Senales, RevealTurnsUpEverySeatAndPausesForEach) {
    Mano(1, {{1, 1}, {2, 2}});
    Mano(3, {{3, 3}});
    Mano(2, {{4, 4}}, 2);
    SerieActual = 2;
    const int64_t inicio = Ahora();
    prueba::RedibujosMesa redibujos;
    DescubreCartas(0, 1);
    EXPECT_EQ(redibujos.redibujados, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Ahora() - inicio, 4 * 221);
    EXPECT_EQ(SerieActual, 1);
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(Cartas[1][1][k][AtrVista], 2);
        EXPECT_EQ(Cartas[1][1][k][AtrTapada], 0);
    }
    EXPECT_EQ(Cartas[3][1][1][AtrVista], 2);
    // Another serie is left alone.
    EXPECT_EQ(Cartas[2][2][1][AtrVista], 1);
    DescubreCartas(2, 2);
    EXPECT_EQ(Cartas[2][2][1][AtrVista], 2);
    EXPECT_EQ(SerieActual, 2);
}

TEST_F(Senales, RevealAfterAChinchonCloseKeepsAHiddenSeatsLeftoversDown) {
    JuegoActual = kChinchon;
    FaseJuego = 4;
    CartasPorPalo = 12;
    // 1-2-3 de Oros melded; the Rey de Copas and the 7 de Bastos left over.
    const std::vector<std::pair<int, int>> mano = {{2, 12}, {1, 1}, {4, 7}, {1, 2}, {1, 3}};
    RegistroJuego chinchon = prueba::CopiaDe(kChinchon);
    chinchon.EvaluaConComodin = [](int, int n) {
        EXPECT_EQ(n, 5);
        const int16_t codigos[] = {0,
                                   CodigoCarta(1, 1),
                                   CodigoCarta(1, 2),
                                   CodigoCarta(1, 3),
                                   CodigoCarta(2, 12),
                                   CodigoCarta(4, 7)};
        for (int p = 1; p <= 5; ++p) CartasEnJugada[p] = codigos[p];
        CartasEnEscaleras = 3;
        CartasEnGrupos = 0;
    };
    prueba::JuegosSustituidos sustituto{chinchon};
    Mano(1, mano);
    Mano(3, mano);
    CartasJugador[1] = 1;
    CartasJugador[3] = 2;
    DescubreCartas(1, 1);
    DescubreCartas(3, 1);
    const int arriba[] = {0, 1, 2, 1, 2, 2};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(Cartas[1][1][k][AtrVista], arriba[k]) << k;
        EXPECT_EQ(Cartas[3][1][k][AtrVista], 2) << k;
    }
    EXPECT_EQ(Cartas[1][1][1][AtrTapada], 1);
    // Before the close the hidden seat shows everything too.
    FaseJuego = 3;
    DescubreCartas(1, 1);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(Cartas[1][1][k][AtrVista], 2);
}

}  // namespace
