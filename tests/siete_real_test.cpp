// Siete y media as a person plays it through Qt on the shown table: the pointer over his
// hand offers "Cambiar" for a single Four, "Voltear" for the hidden card and "Abrirse" for
// two halves, and a click does each; only turning over a siete y media ends the wait. At
// exactly seven and a half "Carta" is not offered.

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>

#include "core/codigos.h"
#include "games/siete/siete.h"
#include "harness/fieltro.h"
#include "harness/juego_real.h"
#include "model/apuestas.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "model/partida.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "reparto_manual_comun.h"
#include "table/persona/apostadora.h"
#include "table/marco/disposicion.h"
#include "table/marco/estado_disposicion.h"
#include "table/dibujo/imagenes.h"
#include "table/persona/jugador.h"
#include "table/persona/raton.h"
#include "table/marco/ventana_mesa.h"
#include "ui/cursores.h"

namespace {

using namespace vdr;

constexpr int kPersona = 4;

class SieteReal : public prueba::JuegoReal {
  protected:
    void SetUp() override {
        MesaReal::SetUp();
        PreparaCartasDe(kSieteYMedia);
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
    // Points at card k of the serie and clicks it; the pointer the table offers there.
    static int PulsaCarta(int k) {
        const auto p = prueba::PuntoSoloEnCarta(kPersona, k, NumCartas[kPersona][SerieActual]);
        EXPECT_TRUE(p);
        if (!p) return -1;
        const QPoint punto(p->first, p->second);
        const int cursor = CalculaCursorMesa(punto.x(), punto.y());
        QTest::mouseMove(WidgetMesa(), punto);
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

// A whole hand on the shown table, the driver running on Qt's event loop: the person
// against the bank of seat 2 draws a second half, opens the two halves with a click, stands
// on the first serie at seven and a half with its card still hidden, bets on the second
// and plays it.
class SieteEnPartida : public prueba::JuegoReal {
  protected:
    void SetUp() override {
        MesaReal::SetUp();
        PartidaContraLaBanca(kSieteYMedia);
        ControlJuego[kPersona] = 2;
        CartasJugador[kPersona] = 2;
        RestoInicial = 100;
        ApuestaMaxima = 25;
        TurnoSalida = 1;
        PreparaBarajaEImagenes();
        SituaCentroMesa();
        SituaMazoEnHuecoLibre();
        for (int s = 1; s <= 4; ++s) RehaceFichas(s, EstadoJugador[s] == 1 ? 100 : 0);
        JugadorBanca = 2;
        MuestraLaMesa();
    }
    // Brings a card of that número from further in the stock to position `destino`.
    static void Trae(int numero, int destino) {
        int origen = destino;
        while (Mazo[origen][2] != numero) ++origen;
        std::swap(Mazo[origen][1], Mazo[destino][1]);
        std::swap(Mazo[origen][2], Mazo[destino][2]);
    }
    static void Clic(QPoint p) {
        QTest::mouseMove(WidgetMesa(), QPoint(5, 5));
        QTest::mouseMove(WidgetMesa(), p);
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, p);
    }
    static bool Visible(int pulsador) {
        const Control* c = Mesa().Busca("Pic_Pulsador", pulsador);
        return c && c->Visible();
    }
    static void Pulsa(int pulsador) {
        ASSERT_TRUE(Visible(pulsador)) << pulsador;
        Clic(CentroDe(*Mesa().Busca("Pic_Pulsador", pulsador)));
    }
    static void PonFichaDeHasta(int falta) {
        for (int k = 6; k >= 1; --k) {
            if (Fichas[kPersona][k] < 1 || ValorFicha[k] > falta) continue;
            Clic(QPoint(PosX[kPersona][k] + kLadoPilaFichas / 2,
                        PosY[kPersona][k] + kLadoPilaFichas / 2));
            return;
        }
    }
    void JuegaLaMano(int turno) {
        bool arreglada = false;
        bool abierta = false;
        bool sinCarta = false;
        int apuestas = 0;
        int finales = 0;
        int dinero = -1;
        const char* capturas = std::getenv("VDR_CAPTURAS");

        const auto actua = [&] {
            if (EligiendoMano) {
                // "Elegir en cada mano": the person leads, so the bank is the seat before him.
                Clic(QPoint((ZonaIzquierda[kPersona] + ZonaDerecha[kPersona]) / 2,
                            ZonaArriba[kPersona] + 20));
                return;
            }
            if (FaseJuego == kFaseFinal) {
                ++finales;
                EXPECT_EQ(DineroEnMesa(), dinero);
                EXPECT_EQ(NumSeries[kPersona], 2);
                EXPECT_EQ(TotalApostado(kPersona, 1) + TotalApostado(kPersona, 2), 0);
                PartidaEnCurso = false;
                EsperandoJugador = false;
                return;
            }
            if (JugadorActual != kPersona || SerieActual != SerieEnJuego) return;
            if (FaseJuego == 2 && RondaApuestasEnCurso) {
                if (!arreglada) {
                    arreglada = true;
                    dinero = DineroEnMesa();
                    // The person's hidden card becomes a Sota from the stock; then a Caballo,
                    // a 7 for the first serie and a 5 for the second.
                    const int primera = SiguienteCarta;
                    Trae(10, primera + 10);
                    std::swap(Cartas[kPersona][1][1][AtrPalo], Mazo[primera + 10][1]);
                    std::swap(Cartas[kPersona][1][1][AtrNumero], Mazo[primera + 10][2]);
                    Trae(11, primera);
                    Trae(7, primera + 1);
                    Trae(5, primera + 2);
                    DibujaJugador(kPersona);
                }
                if (ApuestaManual < 5) {
                    PonFichaDeHasta(5 - ApuestaManual);
                } else {
                    ++apuestas;
                    Clic(CentroDe(BotonApostadora(kCaptionApuesto)));
                }
                return;
            }
            if (FaseJuego != kFaseJugadas) return;
            const int s = SerieEnJuego;
            if (PuedeAbrirSerie) {
                const auto p = prueba::PuntoSoloEnCarta(kPersona, 2, NumCartas[kPersona][s]);
                ASSERT_TRUE(p);
                Clic(QPoint(p->first, p->second));
                abierta = NumSeries[kPersona] == 2;
                EXPECT_TRUE(EsperandoJugador) << "opening the halves does not end the wait";
            } else if (NumCartas[kPersona][s] == 1) {
                Pulsa(81);
            } else if (s == 1) {
                // Seven and a half with the Sota still hidden: no card is offered.
                EXPECT_TRUE(SumaSieteYMedia(kPersona, 1));
                sinCarta = !Visible(81);
                Pulsa(82);
            } else {
                if (capturas) WidgetMesa()->grab().save(QString(capturas) + "/siete-segunda-" +
                                              QString::number(turno) + ".png");
                Pulsa(82);
            }
        };
        prueba::PersonaEnMesa persona([] { return EsperandoJugador || EligiendoMano; }, actua);
        ParaLaPartidaTras(30000);

        ElAzar().FijaSemilla(4);
        TurnoSalida = static_cast<int16_t>(turno);
        PartidaEnCurso = true;
        PartidaSiete();
        persona.Para();

        EXPECT_TRUE(abierta);
        EXPECT_TRUE(sinCarta);
        EXPECT_EQ(apuestas, 2) << "each serie has its own bet";
        EXPECT_EQ(finales, 1);
        EXPECT_EQ(JugadorBanca, 2);
    }
    };

TEST_F(SieteEnPartida, APersonOpensTwoHalvesAndPlaysTheSecondSerieWithARotatingBank) {
    JuegaLaMano(1);
}

TEST_F(SieteEnPartida, APersonOpensTwoHalvesAndPlaysTheSecondSerieChoosingWhoLeads) {
    JuegaLaMano(2);
}

// After the settlement every seat shows its chips and its count, as in Black Jack: the bank,
// a computer punter, and the person whose only series went over (his money was hidden
// while he played).
TEST_F(SieteEnPartida, EachSeatsMoneyIsShownAfterTheSettlement) {
    constexpr int kComputadora = 3;
    constexpr int kBanca = 2;
    EstadoJugador[kComputadora] = 1;
    ControlJuego[kComputadora] = 1;
    NumJugadores = 3;
    RehaceFichas(kComputadora, 100);
    QRect cifras[5];
    for (int s : {kComputadora, kPersona, kBanca}) cifras[s] = prueba::CajaCifra(s);
    std::vector<prueba::DineroVisto> visto;
    bool pasado = false;
    bool arreglada = false;
    const auto actua = [&] {
        if (FaseJuego == kFaseFinal) {
            pasado = SerieLiquidada[kPersona][1];
            for (int s : {kComputadora, kPersona, kBanca}) visto.push_back(prueba::DineroDe(s, cifras[s]));
            PartidaEnCurso = false;
            EsperandoJugador = false;
            return;
        }
        if (JugadorActual != kPersona) return;
        if (FaseJuego == 2 && RondaApuestasEnCurso) {
            if (ApuestaManual < 5) {
                PonFichaDeHasta(5 - ApuestaManual);
            } else {
                Clic(CentroDe(BotonApostadora(kCaptionApuesto)));
            }
            return;
        }
        if (FaseJuego != kFaseJugadas) return;
        if (!arreglada) {
            // Two sevens to come: whatever his first card, the person goes over.
            arreglada = true;
            Trae(7, SiguienteCarta);
            Trae(7, SiguienteCarta + 1);
        }
        if (Visible(81)) {
            Pulsa(81);
        } else {
            Pulsa(82);
        }
    };
    prueba::PersonaEnMesa persona([] { return EsperandoJugador; }, actua);
    ParaLaPartidaTras(30000, "the hand never ended");
    ElAzar().FijaSemilla(4);
    PartidaEnCurso = true;
    PartidaSiete();
    persona.Para();

    EXPECT_TRUE(pasado);
    ASSERT_GT(SumaFichas(kPersona), 0);
    const prueba::DineroVisto kTodo{true, true};
    EXPECT_EQ(visto, (std::vector<prueba::DineroVisto>{kTodo, kTodo, kTodo}));
}

}  // namespace
