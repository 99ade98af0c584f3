// Mus as a person meets it at the shown table: at each of the person's envites, the advice
// of the information window names only the pass buttons the betting panel shows.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QTest>

#include "core/codigos.h"
#include "games/mus/valores.h"
#include "harness/fieltro.h"
#include "harness/juego_real.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_decisiones.h"
#include "model/estado_mesa.h"
#include "model/partida.h"
#include "model/vista.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "model/estado_jugadas.h"
#include "table/asientos/bocadillos.h"
#include "table/asientos/estado_senales.h"
#include "table/marco/vista_dibujada.h"
#include "table/marco/ventana_mesa.h"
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
    // The phase of the envite or discard turn the topic was drawn for; -1 for another.
    int faseDelTema = -1;
    void AyudaFase(int t) override {
        tema = t;
        faseDelTema = DeclaracionEnCurso ? -1 : FaseJuego;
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

    // Plays the seeded match on the shown table, `actua` answering every wait of the person
    // until it ends the match (Termina).
    static void JuegaConLaSemilla10(const std::function<void()>& actua) {
        prueba::PersonaEnMesa persona([] { return EsperandoJugador; }, actua);
        ParaLaPartidaTras(30000, "the match never reached its end");
        ElAzar().FijaSemilla(10);
        ComienzaPartida();
        persona.Para();
    }
    static void Termina() {
        PartidaEnCurso = false;
        EsperandoJugador = false;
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
        if ((sinFilaDePaso && pasoSoloConEnvite) || envites > 300 || HasFailure()) return Termina();
        Continua();
    };
    // A seed that meets both within a few hands, and whose no-pass-row turn follows one where
    // the advice to pass was shown.
    JuegaConLaSemilla10(actua);
    EXPECT_TRUE(sinFilaDePaso);
    EXPECT_TRUE(pasoSoloConEnvite);
}

// Where a seat's bubble shows its words: the box a long text takes.
QRect CajaBocadillo(int asiento) {
    const std::string texto = TextoBocadillo[asiento][1];
    const QRect caja = prueba::CajaDibujada([asiento] {
        TextoBocadillo[asiento][1] = "Envidamos dos mas a grandes";
        MuestraBocadillo(asiento, 2);
    });
    TextoBocadillo[asiento][1] = texto;
    return caja;
}

// What the seats said in a lance is wiped when the next lance begins, also at the seats that
// show faces making signs (whose picture is not redrawn with the seat): at every wait in a
// later lance, a computer seat that has said nothing in it shows no words. And the advice
// of the information window on the person's discard or envite goes when his turn is over:
// at a computer seat's wait it is not on the table.
TEST_F(MusReal, ALancesWordsAreGoneInTheNextLanceAndATurnsAdviceWithTheTurn) {
    PausaEntreJugadas = true;
    std::map<int, QRect> cajas;
    std::map<int, int> dichoEnLance;  // seat -> the lance of its last words
    int comprobadas = 0;
    int consejos = 0;
    const auto actua = [&] {
        if (JugadorActual != kPersona && vista.faseDelTema == FaseJuego &&
            (FaseJuego == kFaseLances || FaseJuego == kFaseDescartes)) {
            ++consejos;
            EXPECT_FALSE(Mesa().Busca("Pic_Sugerencia")->Visible())
                << "the person's advice stays at seat " << JugadorActual << "'s turn, phase "
                << FaseJuego;
        }
        if (FaseJuego == kFaseLances) {
            for (int s = 1; s <= 3; ++s) {
                if (!TextoBocadillo[s][1].empty()) {
                    dichoEnLance[s] = LanceActual;
                    continue;
                }
                const auto dicho = dichoEnLance.find(s);
                if (dicho == dichoEnLance.end() || dicho->second >= LanceActual) continue;
                if (!cajas.count(s)) cajas[s] = CajaBocadillo(s);
                EXPECT_FALSE(prueba::HayAlgoEn(cajas[s]))
                    << "seat " << s << " still shows its words of lance " << dicho->second
                    << " in lance " << LanceActual;
                ++comprobadas;
                dichoEnLance.erase(dicho);
            }
        }
        if (comprobadas >= 6 || HasFailure()) return Termina();
        Continua();
    };
    JuegaConLaSemilla10(actua);
    EXPECT_GE(comprobadas, 6);
    EXPECT_GT(consejos, 0);
}

}  // namespace
