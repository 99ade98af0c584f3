// Speech bubbles and notices: where they are drawn, what erasing them leaves, and when a
// bubble is spoken.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/estado_aplicacion.h"
#include "senales_mesa.h"
#include "table/asientos/bocadillos.h"
#include "model/estado_mesa.h"
#include "table/dibujo/sprites.h"
#include "ui/voz.h"

namespace {

using namespace vdr;

class Bocadillos : public prueba::MesaSenales {
  protected:
    Bocadillos() { CuentaMotoresVoz(); }
    // The strip each seat's bubble is erased with, corners included.
    static std::vector<int> Franja(int jugador) {
        switch (jugador) {
            case 1:
                return {ZonaDerecha[1] - 19, ZonaArriba[1], ZonaDerecha[1], ZonaArriba[1] + 250};
            case 2:
                return {ZonaIzquierda[2], ZonaAbajo[2] - 19, ZonaIzquierda[2] + 250, ZonaAbajo[2]};
            case 3:
                return {ZonaIzquierda[3], ZonaArriba[3], ZonaIzquierda[3] + 19,
                        ZonaArriba[3] + 250};
            default:
                return {ZonaIzquierda[4], ZonaArriba[4], ZonaIzquierda[4] + 250,
                        ZonaArriba[4] + 19};
        }
    }
    std::vector<std::string> Dichos() const {
        std::vector<std::string> r;
        for (const auto& p : entorno.voz.peticiones) r.push_back(p.texto);
        return r;
    }
};

TEST_F(Bocadillos, SpokenOnlyWithSoundAndVoicesOnAndNobodyBusy) {
    struct Caso {
        int hablar;
        bool sonido, voces, personalizando, ordenando;
        bool dicho;
    };
    const std::vector<Caso> casos = {
        {1, true, true, false, false, true},   {2, true, true, false, false, false},
        {1, false, true, false, false, false}, {1, true, false, false, false, false},
        {1, true, true, true, false, false},   {1, true, true, false, true, false},
        {0, true, true, false, false, false},
    };
    for (const Caso& c : casos) {
        Sonido = c.sonido;
        VocesJugadores = c.voces;
        Personalizando = c.personalizando;
        OrdenacionManual = c.ordenando;
        entorno.voz.peticiones.clear();
        TextoBocadillo[2][1] = "Envido";
        MuestraBocadillo(2, c.hablar);
        EXPECT_EQ(Dichos().size(), c.dicho ? 1u : 0u)
            << c.hablar << c.sonido << c.voces << c.personalizando << c.ordenando;
        EXPECT_GT(NoVerdesEnMesa(), 0);
    }
    // PonBocadillo speaks the bubble on view, in white and plain style.
    Sonido = VocesJugadores = true;
    Personalizando = OrdenacionManual = false;
    entorno.voz.peticiones.clear();
    EstiloBocadillo[3][1] = 4;
    PonBocadillo(3, "Paso");
    EXPECT_EQ(Dichos(), (std::vector<std::string>{"Paso"}));
    EXPECT_EQ(ColorBocadillo[3][1], kColorBocadilloNormal);
    EXPECT_EQ(EstiloBocadillo[3][1], 0);
    // Without a speech engine nothing is heard, and the bubble is still drawn.
    VozFemenina = VozMasculina = 0;
    entorno.voz.peticiones.clear();
    PonBocadillo(1, "Quiero");
    EXPECT_TRUE(Dichos().empty());
    EXPECT_GT(NoVerdes(Franja(1)[0], Franja(1)[1], Franja(1)[2], Franja(1)[3]), 0);
}

TEST_F(Bocadillos, DrawnAlongTheInnerEdgeAndErasedWhole) {
    PonBocadillo(3, "Paso");
    const auto f3 = Franja(3);
    const int tinta = NoVerdes(f3[0], f3[1], f3[2], f3[3]);
    EXPECT_GT(tinta, 20);
    EXPECT_EQ(tinta, NoVerdesEnMesa());
    // Centred in the zone's 250 pixels: about as much room above as below.
    const auto h = Huella();
    EXPECT_NEAR(h[1] - ZonaArriba[3], ZonaArriba[3] + 249 - h[3], 4);
    // Bubble 2 is drawn only while serie 2 is on view.
    TextoBocadillo[3][2] = "Me planto";
    SerieActual = 2;
    MuestraBocadillo(3, 2);
    EXPECT_GT(NoVerdes(f3[0], f3[1], f3[2], f3[3]), 0);
    TextoBocadillo[3][2].clear();
    MuestraBocadillo(3, 2);
    EXPECT_EQ(NoVerdesEnMesa(), 0);
    SerieActual = 1;

    // Texts too long for their strip never leave ink where the next bubble would not
    // erase it.
    const std::string largo = "Envido cinco más y órdago a la grande sin mirar";
    for (int jugador = 1; jugador <= 4; ++jugador) {
        Mesa().Borra();
        ColorBocadillo[jugador][1] = kColorBocadilloResaltado;
        TextoBocadillo[jugador][1] = largo;
        MuestraBocadillo(jugador, 2);
        const auto f = Franja(jugador);
        EXPECT_EQ(NoVerdes(f[0], f[1], f[2], f[3]), NoVerdesEnMesa()) << jugador;
        TextoBocadillo[jugador][1].clear();
        MuestraBocadillo(jugador, 2);
        EXPECT_EQ(NoVerdesEnMesa(), 0) << jugador;
    }
}

TEST_F(Bocadillos, NoticeSitsMidTableOrBelowThePilesAndErasesWhole) {
    struct Caso {
        int16_t juego;
        std::string texto;
        int dy;      // PosYAviso − CentroMesaY
        int lineas;  // text lines seen
    };
    const std::vector<Caso> casos = {
        {kBrisca, "Barajando cartas descartadas", -30, 1},
        {kChinchon, "Elija el jugador que va a ser mano y pulse en su zona de la mesa", 84, 2},
        {kMus, "Pulse en la zona de la mesa del jugador que quiere que sea mano", 84, 2},
        // No blank after the middle: the text is cut before it and stays in the box.
        {kPumba, "Jugadores eliminados: MaximilianoBartolomeoRuizFernández", 84, 2},
    };
    for (const Caso& c : casos) {
        Mesa().Borra();
        JuegoActual = c.juego;
        MuestraAviso(c.texto);
        EXPECT_EQ(PosXAviso, CentroMesaX - 150);
        EXPECT_EQ(PosYAviso - CentroMesaY, c.dy) << c.juego;
        const int x = PosXAviso, y = PosYAviso;
        EXPECT_EQ(NoVerdes(x, y, x + 300, y + 60), NoVerdesEnMesa());
        // Count the bands of rows with white text.
        int lineas = 0;
        bool enLinea = false;
        for (int fila = y + 1; fila < y + 60; ++fila) {
            bool blanco = false;
            for (int col = x + 1; col < x + 300 && !blanco; ++col) {
                blanco = Mesa().LeePixel(col, fila) == Rgb(255, 255, 255);
            }
            if (blanco && !enLinea) ++lineas;
            enLinea = blanco;
        }
        EXPECT_EQ(lineas, c.lineas) << c.texto;
        BorraRectangulo(Mesa(), x, y, 301, 61);
        EXPECT_EQ(NoVerdesEnMesa(), 0);
    }
}

}  // namespace
