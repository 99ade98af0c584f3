// Chinchón as a person meets it at the shown table: the information window's advice on
// closing goes once the close is decided, and no advice of a hand is left on the table when
// the hand ends.

#include <gtest/gtest.h>
#include <QTest>

#include "core/codigos.h"
#include "games/chinchon/chinchon.h"
#include "harness/juego_real.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/partida.h"
#include "model/vista.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "table/marco/vista_dibujada.h"

namespace {

using namespace vdr;

constexpr int kPersona = 4;

// The drawn table, keeping the phase in which the information window's topic was drawn.
class VistaTemas final : public VistaDibujada {
public:
    int faseDelTema = -1;
    void AyudaFase(int t) override {
        faseDelTema = FaseJuego;
        VistaDibujada::AyudaFase(t);
    }
};

class ChinchonReal : public prueba::JuegoReal {
  protected:
    void SetUp() override {
        MesaReal::SetUp();
        InstalaVista(&vista);
        RegistraDriversJuegos();
        automatica::PreparaPartida(kChinchon);
        ControlJuego[kPersona] = 2;
        VentanaInformacion = 1;
        // Every seat's turn waits, so that the table is seen through the others' turns and
        // the lay-off too.
        PausaEntreJugadas = true;
        VelocidadJuego = 100;
        MuestraLaMesaConBaraja();
    }
    static bool Informa() {
        const Control* c = Mesa().Busca("Pic_Sugerencia");
        return c && c->Visible();
    }

    VistaTemas vista;
};

// The person lets the computer decide at every wait (Continue), closing or playing on when
// the close is offered to him; the match stops after a few such offers and hand ends.
TEST_F(ChinchonReal, TheAdviceOnClosingLeavesOnceTheCloseIsDecided) {
    int ofertas = 0;
    int finales = 0;
    bool enCierre = false;
    const auto actua = [&] {
        const bool cierrePersona = FaseJuego == kFaseCierre && JugadorActual == kPersona;
        if (cierrePersona && !enCierre) ++ofertas;
        enCierre = cierrePersona;
        if (FaseJuego == kFaseFinal) {
            ++finales;
            EXPECT_FALSE(Informa()) << "hand " << NumMano << " ends with advice on the table";
        } else if (Informa() && vista.faseDelTema == kFaseCierre) {
            EXPECT_TRUE(cierrePersona) << "the advice on closing stays in phase " << FaseJuego
                                       << " of seat " << JugadorActual;
        }
        if ((ofertas >= 3 && finales >= 3) || HasFailure()) {
            PartidaEnCurso = false;
            EsperandoJugador = false;
            return;
        }
        const Control* c = Mesa().Busca("Pic_BotContinuar");
        ASSERT_TRUE(c && c->Visible());
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, CentroDe(*c));
    };
    prueba::PersonaEnMesa persona([] { return EsperandoJugador; }, actua);
    ParaLaPartidaTras(60000, "the match never offered the close often enough");
    ElAzar().FijaSemilla(4);
    ComienzaPartida();
    persona.Para();
    EXPECT_GE(ofertas, 3);
    EXPECT_GE(finales, 3);
}

}  // namespace
