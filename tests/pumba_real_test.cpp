// Pumba as a person plays it through Qt: a click on a card the rules allow plays it and one
// they refuse does nothing, a click on a suit of the list names it after a Sota, and the
// "Pumba" button shouts for the person in turn.

#include <cstring>

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>

#include "core/codigos.h"
#include "games/pumba/estado_pumba.h"
#include "games/pumba/pumba.h"
#include "harness/manos.h"
#include "harness/juego_real.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_jugadas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "reparto_manual_comun.h"
#include "table/marco/disposicion.h"
#include "table/marco/estado_entrada.h"
#include "table/asientos/estado_senales.h"
#include "table/dibujo/imagenes.h"
#include "table/persona/jugador.h"
#include "table/persona/opciones.h"
#include "table/marco/vista_dibujada.h"

namespace {

using namespace vdr;

constexpr int kPersona = 4;

class PumbaReal : public prueba::JuegoReal {
protected:
    void SetUp() override {
        MesaReal::SetUp();
        PreparaCartasDe(kPumba);
        for (int s = 1; s <= 4; ++s) {
            EstadoJugador[s] = 1;
            JugadorEnJuego[s] = true;
        }
        JugadoresEnMano = 4;
        PartidaEnCurso = true;
        ManoEnCurso = true;
        ControlJuego[kPersona] = 2;
        CartasJugador[kPersona] = 2;
        JugadorActual = kPersona;
        PaloQuePinta = 2;  // Copas
        NumeroQuePinta = 3;
        prueba::PonMano(1, "4O 5O");
        prueba::PonMano(2, "4E 5E");
        prueba::PonMano(3, "4B 5B");
    }
    void Reparte(const std::string& mano) {
        prueba::PonMano(kPersona, mano);
        for (int k = 1; k <= NumCartas[kPersona][1]; ++k) Cartas[kPersona][1][k][AtrVista] = 2;
        for (int s = 1; s <= 4; ++s) DibujaJugador(s);
        MuestraLaMesa();
    }
    static QPoint EnCarta(int k) {
        const auto p = prueba::PuntoSoloEnCarta(kPersona, k, NumCartas[kPersona][1]);
        EXPECT_TRUE(p);
        return p ? QPoint(p->first, p->second) : QPoint();
    }
};

TEST_F(PumbaReal, AClickPlaysACardTheRulesAllowAndNoOther) {
    // On the 3 of Copas: the Sota is wild, the 4 of Bastos is not.
    Reparte("4B SO 5E");
    DecideJugadaPumba();
    ASSERT_EQ(NumJugadasPosibles, 1);
    TurnoManual = true;
    EsperandoJugador = true;
    QWidget* w = WidgetMesa();
    QTest::mouseMove(w, EnCarta(1));
    QTest::mouseClick(w, Qt::LeftButton, {}, EnCarta(1));
    EXPECT_FALSE(JugadaManual);
    EXPECT_TRUE(EsperandoJugador);
    QTest::mouseMove(w, EnCarta(2));
    QTest::mouseClick(w, Qt::LeftButton, {}, EnCarta(2));
    EXPECT_TRUE(JugadaManual);
    EXPECT_FALSE(EsperandoJugador);
    EXPECT_EQ(PosCartaElegida, 2);
}

TEST_F(PumbaReal, TheSuitListNamesTheSuitClickedAndRefusesOneWithNoCardsToCome) {
    Reparte("4B 5E");
    JugadoresMesa personas;
    const int16_t quedan[5] = {0, 3, 0, 2, 4};  // no Copas to come
    Luego(100, [] {
        Control* lista = Mesa().Busca("Pic_SelOpciones");
        ASSERT_TRUE(lista && lista->Visible());
        QWidget* w = WidgetMesa();
        // Line 2, Copas, is refused; line 3, Espadas, is taken.
        const QPoint copas(lista->X() + 20, lista->Y() + 4 + kAltoLineaOpcion + 8);
        QTest::mouseMove(w, copas);
        QTest::mouseClick(w, Qt::LeftButton, {}, copas);
        EXPECT_TRUE(EligiendoPalo);
        const QPoint espadas(lista->X() + 20, lista->Y() + 4 + 2 * kAltoLineaOpcion + 8);
        QTest::mouseMove(w, espadas);
        QTest::mouseClick(w, Qt::LeftButton, {}, espadas);
    });
    // Whatever happens, the wait ends: a failing test must not hang the suite.
    Luego(5000, [] { EligiendoPalo = false; });
    EXPECT_EQ(personas.EligePalo(quedan, 1), 3);
    EXPECT_FALSE(EligiendoPalo);
    EXPECT_FALSE(Mesa().Busca("Pic_SelOpciones")->Visible());
}

TEST_F(PumbaReal, ThePumbaButtonShoutsForThePersonInTurnWithTwoCards) {
    Reparte("4B 5E");
    VistaDibujada().ManoPreparada();
    MuestraLaMesa();
    const Control* boton = Mesa().Busca("Pic_Pulsador", Juego(kPumba).BotonDeMano);
    ASSERT_TRUE(boton && boton->Visible());
    FaseJuego = kFaseTurnoPumba;
    QWidget* w = WidgetMesa();
    QTest::mouseMove(w, CentroDe(*boton));
    QTest::mouseClick(w, Qt::LeftButton, {}, CentroDe(*boton));
    EXPECT_TRUE(PumbaGritado);
    // The shout is said, then forgotten: the bubble stays drawn until the seat is redrawn.
    EXPECT_TRUE(TextoBocadillo[kPersona][1].empty());

    // Once the card is laid without a shout, the person catches a computer with one card.
    PumbaGritado = false;
    FaseJuego = kFaseJugadaPumba;
    JugadorActual = 1;
    prueba::PonMano(1, "4O");
    Mazo[1][1] = 1;
    Mazo[1][2] = 7;
    Mazo[2][1] = 2;
    Mazo[2][2] = 7;
    SiguienteCarta = 1;
    CartasEnMazo = 2;
    QTest::mouseClick(w, Qt::LeftButton, {}, CentroDe(*boton));
    EXPECT_EQ(NumCartas[1][1], 3);
    EXPECT_EQ(CartasEnMazo, 0);
}

}  // namespace
