// The order to the partner at Mus as a person gives it, through Qt: in a real wait of the
// mus round and of the lances, a click on button 102 records the order for the seat in turn
// without ending the wait, while the signals keep moving; the round's own button ends it.

#include <gtest/gtest.h>
#include <QTest>

#include "core/codigos.h"
#include "core/textos.h"
#include "games/mus/valores.h"
#include "harness/mesa_real.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_decisiones.h"
#include "model/estado_mesa.h"
#include "model/vista.h"
#include "platform/reloj.h"
#include "platform/servicios.h"
#include "platform/ventana.h"
#include "table/persona/jugador.h"
#include "table/persona/pulsadores.h"

namespace {

using namespace vdr;

int gPasos = 0;
int gDecisiones = 0;
void CuentaPaso() { ++gPasos; }
void CuentaDecision() { ++gDecisiones; }

class SenasReal : public prueba::MesaReal {
  protected:
    void SetUp() override {
        MesaReal::SetUp();
        CalculaDisposicion(800, 600);
        ColocaBotonera();
        LlenaTitulosControl();
        JuegoActual = kMus;
        PreparaBaraja();
        MuestraLaMesa();
        PartidaEnCurso = true;
        ManoEnCurso = true;
        JugadorActual = 4;
        ControlJuego[4] = 2;
        // A step of the signals every 10 ms of the real clock while the person thinks.
        VelocidadJuego = 99;
        Plataforma().reloj = &reloj_;
        gPasos = gDecisiones = 0;
    }

    void TearDown() override {
        Plataforma().reloj = &entorno.reloj;
        MesaReal::TearDown();
    }

    static Control* Mando() { return Mesa().Busca("Pic_Pulsador", 102); }
    // Clicks button `boton` of the table, at its middle, as the person would.
    static void Pulsa(int boton) {
        Control* c = Mesa().Busca("Pic_Pulsador", boton);
        ASSERT_NE(c, nullptr) << boton;
        ASSERT_TRUE(c->Visible()) << boton;
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, CentroDe(*c));
    }

  private:
    RelojSistema reloj_;
};

TEST_F(SenasReal, TheOrderToCutIsKeptAndTheRoundGoesOnUntilMusIsPressed) {
    FaseJuego = kFaseMus;
    bool esperabaTrasMando = false;
    int pasosAlMandar = 0;
    int pasosAlDecidir = 0;
    // The signals move on while nobody touches anything; the order comes after some steps
    // and the round's button after some more, however long a busy machine takes for them.
    Cuando([] { return gPasos >= 5; }, [&] {
        ASSERT_NE(Mando(), nullptr);
        EXPECT_EQ(TituloControl[102], "Mando cortar");
        Pulsa(102);
        esperabaTrasMando = EsperandoJugador;
        pasosAlMandar = gPasos;
    });
    Cuando([&] { return pasosAlMandar > 0 && gPasos >= pasosAlMandar + 5; }, [&] {
        pasosAlDecidir = gPasos;
        Pulsa(98);
    });
    // Should the signals stand still, the round still ends and the counts below tell.
    Luego(60000, [] { Pulsa(98); });
    LosJugadores().EligeMus(CuentaDecision, CuentaPaso);
    EXPECT_TRUE(MandaCortar[4]);
    EXPECT_FALSE(MandaEnvidar[4]);
    EXPECT_TRUE(esperabaTrasMando) << "the order does not end the wait";
    EXPECT_TRUE(DecisionMus);
    EXPECT_EQ(gDecisiones, 1) << "the computer decides once, after the wait";
    EXPECT_GE(pasosAlMandar, 5);
    EXPECT_GE(pasosAlDecidir, pasosAlMandar + 5) << "the signals go on after the order";
}

TEST_F(SenasReal, TheOrderToBetIsOfferedWhenThePartnerTakesPartInTheLance) {
    FaseJuego = kFaseLances;
    LanceActual = kPares;
    DeclaracionEnCurso = false;
    Lances[kPares].Tiene[2] = false;
    DibujaJugador(4);
    EXPECT_TRUE(Mando() == nullptr || !Mando()->Visible())
        << "no pares at the partner's seat: nothing to order";
    Lances[kPares].Tiene[2] = true;
    Luego(300, [] {
        EXPECT_EQ(TituloControl[102], "Mando envidar");
        Pulsa(102);
        EXPECT_TRUE(EsperandoJugador);
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {},
                          CentroDe(*Mesa().Busca("Pic_BotContinuar")));
    });
    ApuestaManual = 2;
    LosJugadores().EligeEnvite(CuentaDecision, CuentaPaso);
    EXPECT_TRUE(MandaEnvidar[4]);
    EXPECT_FALSE(MandaCortar[4]);
    EXPECT_FALSE(EsperandoJugador);
}

}  // namespace
