// A Tute table as the person sees it mid-hand: hands fanned at the four seats, the names,
// the bubbles, the money boxes and a notice. The texts must stay clear of the cards they
// sit beside. Set VENDRILA_ESCENAS to a folder to keep the picture.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <QString>

#include "model/estado_aplicacion.h"
#include "imagenes_comun.h"
#include "senales_mesa.h"
#include "table/asientos/bocadillos.h"
#include "model/estado_mesa.h"
#include "table/dibujo/imagenes.h"
#include "table/asientos/nombres.h"
#include "table/dibujo/sprites.h"

namespace {

using namespace vdr;

// Where a fan lays card k of n for a seat, as the table fans hands.
QPoint PosicionEnAbanico(int jugador, int k, int n) {
    const int paso = n > 1 ? std::min(101, 149 / (n - 1)) : 101;
    const int largo = paso * (n - 1) + 101;
    const double margen = (250 - largo) / 2.0;
    switch (jugador) {
        case 1:
            return {ZonaIzquierda[1], Redondea(ZonaArriba[1] + margen) + (k - 1) * paso};
        case 2:
            return {Redondea(ZonaDerecha[2] - margen) - 100 - (k - 1) * paso, ZonaArriba[2]};
        case 3:
            return {ZonaIzquierda[3] + 20, Redondea(ZonaAbajo[3] - margen) - 101 - (k - 1) * paso};
        default:
            return {Redondea(ZonaIzquierda[4] + margen) + (k - 1) * paso, ZonaArriba[4] + 20};
    }
}

class Escena : public prueba::MesaSenales {
  protected:
    void SetUp() override {
        FijaCarpetaPrograma(VENDRILA_CARPETA_PROGRAMA);
        DirDatos = std::string(VENDRILA_CARPETA_PROGRAMA) + "/";
        ClaseBaraja = 1;
        CartasBarajaCompleta = 48;
        ASSERT_TRUE(CargaImagenBaraja(1));
        PreparaImagenesCartas();
    }
};

TEST_F(Escena, TuteTableWithNamesBubblesAndFigures) {
    JuegoActual = kTute;
    NombreJugador = {"", "Lucía", "Bartolomeo Ruiz", "Tomás", "Jugador4"};
    const int cartas[5][6][2] = {
        {},
        {{1, 1}, {1, 3}, {2, 12}, {3, 7}, {4, 4}},
        {{2, 1}, {2, 11}, {3, 3}, {4, 12}, {4, 10}},
        {{1, 12}, {2, 2}, {3, 11}, {4, 1}, {4, 5}},
        {{1, 11}, {1, 10}, {2, 3}, {3, 1}, {3, 12}, {4, 7}},
    };
    const int numCartas[5] = {0, 5, 5, 5, 6};
    for (int j = 1; j <= 4; ++j) {
        for (int k = 1; k <= numCartas[j]; ++k) {
            const QPoint p = PosicionEnAbanico(j, k, numCartas[j]);
            DibujaCarta(Mesa(), p.x(), p.y(), OrientacionJugador[j], cartas[j][k - 1][0],
                        cartas[j][k - 1][1], j == 4 ? 2 : 1, 0);
        }
    }
    const QImage soloCartas = Mesa().Imagen().copy();

    EscribeNombresJugadores();
    PonBocadillo(3, "Paso");
    PonBocadillo(2, "Las cuarenta");
    TextoBocadillo[1][1] = "Veinte en copas";
    ColorBocadillo[1][1] = kColorBocadilloResaltado;
    MuestraBocadillo(1, 2);
    TextoBocadillo[4][1] = "Arrastro";
    ColorBocadillo[4][1] = kColorBocadilloTutor;
    MuestraBocadillo(4, 2);
    for (int asiento = 0; asiento <= 4; ++asiento) {
        std::string dinero = std::to_string(150 + 25 * asiento);
        EscribeCifraJugador(asiento, dinero);
    }
    MuestraAviso("Las cuarenta del jugador Bartolomeo, con el triunfo de espadas");

    if (const char* carpeta = std::getenv("VENDRILA_ESCENAS")) {
        Mesa().Imagen().save(
            QString::fromStdString((std::filesystem::path(carpeta) / "tute.png").string()));
    }
    // Names and figures never write over a card's face or back outside the bubbles'
    // strips, which lie along the cards' inner edge by design.
    int tapados = 0;
    for (int y = 0; y < Mesa().Alto(); ++y)
        for (int x = 0; x < Mesa().Ancho(); ++x) {
            const bool carta = (soloCartas.pixel(x, y) & 0xFFFFFF) != kVerdeMesa;
            if (!carta || Mesa().LeePixel(x, y) == (soloCartas.pixel(x, y) & 0xFFFFFF)) continue;
            bool enBocadillo = false;
            for (int j = 1; j <= 4 && !enBocadillo; ++j) {
                const int x1 = j == 1 ? ZonaDerecha[1] - 19 : ZonaIzquierda[j];
                const int y1 = j == 2 ? ZonaAbajo[2] - 19 : ZonaArriba[j];
                const int ancho = j % 2 == 1 ? 19 : 250;
                const int alto = j % 2 == 1 ? 250 : 19;
                enBocadillo = x >= x1 && x <= x1 + ancho && y >= y1 && y <= y1 + alto;
            }
            const bool enAviso =
                x >= PosXAviso && x <= PosXAviso + 300 && y >= PosYAviso && y <= PosYAviso + 60;
            if (!enBocadillo && !enAviso) ++tapados;
        }
    EXPECT_EQ(tapados, 0);
}

}  // namespace
