// Siete y media as a person plays it through Qt on the shown table: the pointer over his
// hand offers "Cambiar" for a single Four, "Voltear" for the hidden card and "Abrirse" for
// two halves, and a click does each; only turning over a siete y media ends the wait. At
// exactly seven and a half "Carta" is not offered.

#include <cstring>
#include <string>

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>

#include "core/codigos.h"
#include "harness/mesa_real.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "reparto_manual_comun.h"
#include "table/disposicion.h"
#include "table/imagenes.h"
#include "table/jugador.h"
#include "ui/cursores.h"

namespace {

using namespace vdr;

constexpr int kPersona = 4;

class SieteReal : public prueba::MesaReal {
  protected:
    void SetUp() override {
        MesaReal::SetUp();
        CalculaDisposicion(800, 600);
        JuegoActual = kSieteYMedia;
        PreparaBaraja();
        CargaImagenBaraja(ClaseBaraja);
        PreparaImagenesCartas();
        std::memset(Cartas, 0, sizeof Cartas);
        std::memset(NumCartas, 0, sizeof NumCartas);
        for (int s = 1; s <= 4; ++s) {
            EstadoJugador[s] = 1;
            JugadorEnJuego[s] = true;
            NumSeries[s] = 1;
            RehaceFichas(s, 100);
        }
        PartidaEnCurso = true;
        ManoEnCurso = true;
        JugadorBanca = 2;
        ControlJuego[kPersona] = 2;
        CartasJugador[kPersona] = 2;
        JugadorActual = kPersona;
        SerieActual = 1;
        SerieEnJuego = 1;
        FaseJuego = kFaseJugadas;
        TurnoManual = true;
        EsperandoJugador = true;
    }
    // The person's serie 1: {número, hidden} per card.
    static void Mano(std::initializer_list<std::pair<int, int>> cartas) {
        int k = 0;
        for (auto [numero, tapada] : cartas) {
            ++k;
            auto& c = Cartas[kPersona][1][k];
            c[AtrPalo] = static_cast<int16_t>(k);
            c[AtrNumero] = static_cast<int16_t>(numero);
            c[AtrVista] = 2;
            c[AtrMarca] = 2;
            c[AtrTapada] = static_cast<int16_t>(tapada);
        }
        NumCartas[kPersona][1] = static_cast<int16_t>(k);
        DibujaJugador(kPersona);
        MuestraLaMesa();
    }
    // Points at card k of the serie and clicks it; the pointer it showed there.
    static int PulsaCarta(int k) {
        const auto p = prueba::PuntoSoloEnCarta(kPersona, k, NumCartas[kPersona][SerieActual]);
        EXPECT_TRUE(p);
        if (!p) return -1;
        const QPoint punto(p->first, p->second);
        // From off the hand, so that the pointer is worked out afresh over the card.
        QTest::mouseMove(WidgetMesa(), QPoint(5, 5));
        QTest::mouseMove(WidgetMesa(), punto);
        const int cursor = CursorActual;
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, punto);
        return cursor;
    }
    static bool Visible(int pulsador) {
        const Control* c = Mesa().Busca("Pic_Pulsador", pulsador);
        return c && c->Visible();
    }
};

TEST_F(SieteReal, CambiarExchangesTheFourForACardOfTheStockAndTheWaitGoesOn) {
    FaseJuego = 2;
    RondaApuestasEnCurso = true;
    // Thirty sevens from position 11; the Four of Espadas goes to one of 13 to 39.
    for (int i = 11; i <= 40; ++i) {
        Mazo[i][1] = static_cast<int16_t>(i % 4 + 1);
        Mazo[i][2] = 7;
    }
    SiguienteCarta = 11;
    CartasEnMazo = 30;
    Mano({{4, 1}});
    Cartas[kPersona][1][1][AtrPalo] = 3;
    PuedeAbrirJuego = true;

    EXPECT_EQ(PulsaCarta(1), kCursorCambiar);
    EXPECT_EQ(Cartas[kPersona][1][1][AtrNumero], 7);
    EXPECT_EQ(Cartas[kPersona][1][1][AtrTapada], 1) << "a punter's new card is hidden";
    int cuatros = 0;
    for (int i = 13; i <= 39; ++i) cuatros += Mazo[i][2] == 4 && Mazo[i][1] == 3;
    EXPECT_EQ(cuatros, 1);
    EXPECT_EQ(SiguienteCarta, 11);
    EXPECT_EQ(CartasEnMazo, 30);
    EXPECT_FALSE(PuedeAbrirJuego);
    EXPECT_TRUE(EsperandoJugador);
}

TEST_F(SieteReal, VoltearTurnsTheHiddenCardAndEndsTheWaitOnlyAtSieteYMedia) {
    struct Caso {
        int oculta;
        bool sigueEsperando;
    };
    for (const Caso c : {Caso{3, true}, Caso{7, false}}) {
        SCOPED_TRACE(c.oculta);
        EsperandoJugador = true;
        Mano({{c.oculta, 1}, {10, 0}});
        EXPECT_EQ(PulsaCarta(1), kCursorVoltear);
        EXPECT_EQ(Cartas[kPersona][1][1][AtrTapada], 0);
        EXPECT_EQ(EsperandoJugador, c.sigueEsperando);
    }
}

TEST_F(SieteReal, AbrirseOpensTwoHalvesIntoTwoSeriesAndTheWaitGoesOn) {
    Mano({{10, 1}, {11, 0}});
    PuedeAbrirSerie = true;
    EXPECT_EQ(PulsaCarta(2), kCursorAbrirse);
    EXPECT_EQ(NumSeries[kPersona], 2);
    EXPECT_EQ(NumCartas[kPersona][1], 1);
    EXPECT_EQ(NumCartas[kPersona][2], 1);
    EXPECT_EQ(Cartas[kPersona][2][1][AtrNumero], 11);
    EXPECT_FALSE(PuedeAbrirSerie);
    EXPECT_TRUE(EsperandoJugador);
}

TEST_F(SieteReal, AtSevenAndAHalfCartaIsNotOfferedAndServidoStands) {
    Mano({{6, 1}, {10, 0}});
    EXPECT_TRUE(Visible(81));
    EXPECT_TRUE(Visible(82));
    Mano({{7, 1}, {10, 0}});
    EXPECT_FALSE(Visible(81));
    ASSERT_TRUE(Visible(82));
    const Control& servido = *Mesa().Busca("Pic_Pulsador", 82);
    QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, CentroDe(servido));
    EXPECT_TRUE(DecisionServido);
    EXPECT_FALSE(EsperandoJugador);
}

}  // namespace
