// Mus as a person meets it at the shown table: at each of the person's envites, the advice
// of the information window names only the pass buttons the betting panel shows.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QTest>

#include "core/codigos.h"
#include "games/mus/valores.h"
#include "harness/juego_real.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_decisiones.h"
#include "model/estado_mesa.h"
#include "model/partida.h"
#include "model/vista.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "table/marco/vista_dibujada.h"
#include "table/persona/apostadora.h"

namespace {

using namespace vdr;

constexpr int kPersona = 4;
// The information window's advice to pass: "Paso" alone, or "Paso o Pasamos".
constexpr int kTemaPasoSinEnvite = 58;
constexpr int kTemaPasoConEnvite = 59;

// The drawn table, keeping the topic the information window shows.
class VistaTemas final : public VistaDibujada {
public:
    int tema = 0;
    void AyudaFase(int t) override {
        tema = t;
        VistaDibujada::AyudaFase(t);
    }
    void AyudaOculta() override {
        tema = 0;
        VistaDibujada::AyudaOculta();
    }
};

class MusReal : public prueba::JuegoReal {
  protected:
    void SetUp() override {
        MesaReal::SetUp();
        InstalaVista(&vista);
        RegistraDriversJuegos();
        automatica::PreparaPartida(kMus);
        ControlJuego[kPersona] = 2;
        VentanaInformacion = 1;
        VelocidadJuego = 100;
        MuestraLaMesaConBaraja();
    }
    static bool Visible(int caption) { return BotonApostadora(caption).Visible(); }
    static void Continua() {
        const Control* c = Mesa().Busca("Pic_BotContinuar");
        ASSERT_TRUE(c && c->Visible());
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, CentroDe(*c));
    }

    VistaTemas vista;
};

// The person lets the computer answer for him at every wait (Continue), so the match runs
// through envites of every kind; it stops once the person has been asked, while the advice to
// pass was due, both with no pass row (his partner's envite seen by a rival) and with "Paso"
// alone facing a bet.
TEST_F(MusReal, TheAdviceToPassNamesOnlyThePassButtonsShown) {
    int envites = 0;
    bool sinFilaDePaso = false;
    bool pasoSoloConEnvite = false;
    const auto actua = [&] {
        if (FaseJuego == kFaseLances && JugadorActual == kPersona && Apostadora().Visible()) {
            ++envites;
            const bool paso = Visible(kCaptionPaso);
            const bool pasamos = Visible(kCaptionPasamos);
            SCOPED_TRACE("envite " + std::to_string(envites));
            // Whatever its turn, the window never names a pass button that is not there.
            if (vista.tema == kTemaPasoConEnvite) {
                EXPECT_TRUE(paso && pasamos);
            }
            if (vista.tema == kTemaPasoSinEnvite) {
                EXPECT_TRUE(paso);
            }
            // And when its turn is to advise passing, it does so wherever a pass row stands.
            if (AzarTurno >= 0.3 && AzarTurno < 0.5) {
                if (paso) {
                    EXPECT_TRUE(vista.tema == kTemaPasoSinEnvite || vista.tema == kTemaPasoConEnvite);
                }
                sinFilaDePaso |= !paso && !pasamos;
                pasoSoloConEnvite |= paso && !pasamos && ApuestaMayor > 0;
            }
        }
        if ((sinFilaDePaso && pasoSoloConEnvite) || envites > 300 || HasFailure()) {
            PartidaEnCurso = false;
            EsperandoJugador = false;
            return;
        }
        Continua();
    };
    prueba::PersonaEnMesa persona([] { return EsperandoJugador; }, actua);
    ParaLaPartidaTras(30000, "the match never reached its end");
    // A seed that meets both within a few hands, and whose no-pass-row turn follows one where
    // the advice to pass was shown.
    ElAzar().FijaSemilla(10);
    ComienzaPartida();
    persona.Para();
    EXPECT_TRUE(sinFilaDePaso);
    EXPECT_TRUE(pasoSoloConEnvite);
}

}  // namespace
