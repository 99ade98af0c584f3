// Names along the zones, figure boxes, the winner's icon, the sad-face marker and a
// player's points over the match.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/estado_aplicacion.h"
#include "games/trick/estado_bazas.h"
#include "platform/eventos.h"
#include "senales_mesa.h"
#include "model/estado_mesa.h"
#include "table/asientos/nombres.h"
#include "model/historico.h"

namespace {

using namespace vdr;

class Nombres : public prueba::MesaSenales {};

TEST_F(Nombres, TotalPointsOverTheMatch) {
    struct Caso {
        int16_t juego;
        std::vector<std::string> anotaciones;
        int16_t total;
    };
    const std::vector<Caso> casos = {
        {kChinchon, {}, 0},
        {kChinchon, {"10", "-99", "5"}, 15},
        {kBrisca, {"10", "-99", "5"}, -84},
        {kTute, {" 12 ", "", "abc", "+3"}, 15},
        // Rounded after each addition, halves to even.
        {kMus, {"2.5", "0.5"}, 2},
        {kMus, {"1.5", "1.5"}, 4},
        // A hand that would leave the 16-bit range is left out; the others still count.
        {kPumba, {"32000", "800", "-10"}, 31990},
        {kPumba, {"-32768", "-1", "99999999999999999999", "7"}, -32761},
    };
    for (const Caso& c : casos) {
        JuegoActual = c.juego;
        NumMano = static_cast<int16_t>(c.anotaciones.size());
        for (size_t h = 0; h < c.anotaciones.size(); ++h) {
            ManosJugadas[h + 1].Anotacion[2] = LeeAnotacion(c.anotaciones[h]);
        }
        EXPECT_EQ(TotalPuntosJugador(2), c.total) << c.juego << " " << c.anotaciones.size();
    }
}

TEST_F(Nombres, NamesAreCentredOnTheNineLettersPrinted) {
    JuegoActual = kTute;
    NombreJugador = {"", "Pe", "Bartolomeo Ruiz", "Maximiliano", "Ana"};
    EscribeNombresJugadores();
    // Seat 1: horizontal above its zone, inside the strip erased for it.
    const int y1 = ZonaArriba[1] - 17;
    const int enFranja1 = NoVerdes(0, y1, 141, y1 + 14);
    EXPECT_GT(enFranja1, 0);
    // Seat 2: vertical to the right of its zone; seat 4: vertical to the left.
    EXPECT_GT(NoVerdes(ZonaDerecha[2] + 1, ZonaArriba[2], ZonaDerecha[2] + 15, ZonaArriba[2] + 141),
              0);
    EXPECT_GT(
        NoVerdes(ZonaIzquierda[4] - 17, ZonaAbajo[4] - 141, ZonaIzquierda[4] - 3, ZonaAbajo[4]), 0);
    const int enFranjas =
        enFranja1 +
        NoVerdes(ZonaDerecha[2] + 1, ZonaArriba[2], ZonaDerecha[2] + 15, ZonaArriba[2] + 141) +
        NoVerdes(ZonaDerecha[3] - 141, ZonaAbajo[3] + 2, ZonaDerecha[3], ZonaAbajo[3] + 16) +
        NoVerdes(ZonaIzquierda[4] - 17, ZonaAbajo[4] - 141, ZonaIzquierda[4] - 3, ZonaAbajo[4]);
    EXPECT_EQ(enFranjas, NoVerdesEnMesa());

    // A name longer than nine letters is centred as the nine shown: its ink starts no
    // further from the strip's top than a nine-letter name's does.
    const auto tinta = [](int x1, int x2, int y1, int y2) {
        int primera = -1, ultima = -1;
        for (int y = y1; y <= y2; ++y)
            if (NoVerdes(x1, y, x2, y) > 0) {
                if (primera < 0) primera = y;
                ultima = y;
            }
        return std::pair{primera - y1, y2 - ultima};
    };
    const auto [arriba, abajo] =
        tinta(ZonaDerecha[2] + 1, ZonaDerecha[2] + 15, ZonaArriba[2], ZonaArriba[2] + 141);
    EXPECT_NEAR(arriba, abajo, 8);

    // A switched-off seat, and in Chinchón a player out of the match, get an empty strip.
    EstadoJugador[3] = 2;
    JuegoActual = kChinchon;
    JugadorEnJuego[1] = false;
    JugadorEnJuego[2] = JugadorEnJuego[4] = true;
    EscribeNombresJugadores();
    EXPECT_EQ(NoVerdes(0, y1, 141, y1 + 14), 0);
    EXPECT_EQ(NoVerdes(ZonaDerecha[3] - 141, ZonaAbajo[3] + 2, ZonaDerecha[3], ZonaAbajo[3] + 16),
              0);
    EXPECT_GT(NoVerdesEnMesa(), 0);
    // Elsewhere JugadorEnJuego does not count.
    JuegoActual = kBrisca;
    EscribeNombresJugadores();
    EXPECT_GT(NoVerdes(0, y1, 141, y1 + 14), 0);
}

TEST_F(Nombres, FigureBoxesStayInsideWhatIsErased) {
    struct Caso {
        int asiento;
        std::string texto;
        bool dibuja;
    };
    const std::vector<Caso> casos = {
        {0, " 250 ", true}, {1, "75", true}, {2, "-5", true},  {3, "123456", true},
        {4, "0", false},    {2, "", false},  {5, "99", false}, {4, "32767", true},
    };
    for (const Caso& c : casos) {
        Mesa().Borra();
        std::string texto = c.texto;
        EscribeCifraJugador(c.asiento, texto);
        EXPECT_EQ(texto.front() == ' ' || texto.back() == ' ', false);
        if (!c.dibuja) {
            EXPECT_EQ(NoVerdesEnMesa(), 0) << c.asiento << " " << c.texto;
            continue;
        }
        // Drawn again over itself, then with "0": the box is erased and nothing is left.
        EscribeCifraJugador(c.asiento, texto);
        EXPECT_GT(NoVerdesEnMesa(), 0);
        std::string cero = "0";
        EscribeCifraJugador(c.asiento, cero);
        EXPECT_EQ(NoVerdesEnMesa(), 0) << c.asiento << " " << c.texto;
    }
    for (int asiento = 1; asiento <= 4; ++asiento) {
        std::string texto = "1250";
        EscribeValorZona(asiento, texto);
        EXPECT_GT(NoVerdesEnMesa(), 0);
        std::string cero = " 0";
        EscribeValorZona(asiento, cero);
        EXPECT_EQ(cero, "0");
        EXPECT_EQ(NoVerdesEnMesa(), 0) << asiento;
    }
}

TEST_F(Nombres, WinnerIconBlinksAtBothPartnersInPairs) {
    JuegoActual = kTute;
    GanadorMano = 2;
    // At each repaint: the ink inside the icon squares of seats 2 and 4, and on the table.
    struct Vista {
        int en2, en4, total;
    };
    std::vector<Vista> vistas;
    int x2 = 0, y2 = 0, x4 = 0, y4 = 0;
    InstalaBuclesEventos(
        [this] { entorno.reloj.Avanza(10); },
        [&] {
            vistas.push_back({NoVerdes(x2, y2, x2 + 31, y2 + 31),
                              NoVerdes(x4, y4, x4 + 31, y4 + 31), NoVerdesEnMesa()});
        });
    const auto situa = [&] {
        HallaPosicionIcono(2);
        x2 = PosXDibujo;
        y2 = PosYDibujo;
        HallaPosicionIcono(4);
        x4 = PosXDibujo;
        y4 = PosYDibujo;
    };
    situa();
    // Seat 2 holds no cards: its icon sits at the table's top edge.
    EXPECT_EQ(y2, 1);
    const int64_t inicio = entorno.reloj.Milisegundos();
    ParpadeaIconoJugador(2);
    EXPECT_EQ(entorno.reloj.Milisegundos() - inicio, 4 * (491 + 201));
    ASSERT_EQ(vistas.size(), 8u);
    for (size_t k = 0; k < vistas.size(); k += 2) {
        EXPECT_GT(vistas[k].en2, 200);
        EXPECT_EQ(vistas[k].en2, vistas[k].total);
        EXPECT_EQ(vistas[k + 1].total, 0);
    }

    vistas.clear();
    ModoJuego = 2;
    NumCartas[2][1] = 3;
    situa();
    EXPECT_EQ(y2, 142);
    ParpadeaIconoJugador(2);
    ASSERT_EQ(vistas.size(), 8u);
    EXPECT_GT(vistas[0].en4, 200);
    EXPECT_EQ(vistas[0].en2 + vistas[0].en4, vistas[0].total);
    // Each partner shows its own picture.
    EXPECT_NE(Pic_BmpVario.copy(32, 0, 32, 32), Pic_BmpVario.copy(96, 0, 32, 32));
    EXPECT_EQ(NoVerdesEnMesa(), 0);
}

TEST_F(Nombres, SadFaceStaysExceptInPumba) {
    const int x = PosX[13][1], y = PosY[13][1];
    for (int16_t juego : {kBlackJack, kPumba}) {
        JuegoActual = juego;
        sonidos.clear();
        borradas.clear();
        VigilaMarcador(3);
        ParpadeaMarcaJugador(3);
        DejaDeVigilar();
        EXPECT_EQ(borradas, (std::vector<int>{13, 13, 13}));
        ASSERT_EQ(sonidos.size(), 2u);
        EXPECT_EQ(sonidos[0].id, 11);
        EXPECT_TRUE(sonidos[0].espera);
        const int marca = NoVerdes(x, y, x + 31, y + 31);
        if (juego == kPumba)
            EXPECT_EQ(marca, 0);
        else
            EXPECT_GT(marca, 300);
        EXPECT_EQ(NoVerdesEnMesa(), marca);
        Mesa().Borra();
    }
}

}  // namespace
