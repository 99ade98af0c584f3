// The tutor at Mus: the advice of the computer player in each phase, shown on the drawn table
// for the person's seat without deciding anything.

#include <string>
#include <vector>

#include <QTest>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "games/mus/decision_mus.h"
#include "games/mus/estado_mus.h"
#include "games/mus/tabla.h"
#include "games/mus/valores.h"
#include "harness/falsos.h"
#include "harness/mesa_real.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_decisiones.h"
#include "model/estado_mesa.h"
#include "model/vista.h"
#include "table/marco/disposicion.h"
#include "table/asientos/estado_senales.h"
#include "table/persona/tutor.h"
#include "table/marco/vista_dibujada.h"
#include "table/marco/ventana_mesa.h"

namespace {

using namespace vdr;

// The drawn table, keeping what the tutor showed.
class VistaConsejos final : public VistaDibujada {
public:
    // Every text passed to ConsejoDicho, in call order, so a comparison with a whole vector also
    // fails on an extra or a missing line of advice.
    std::vector<std::string> dicho;
    // One entry per CartasAconsejadas call; two equal entries in a row are how the twice-shown
    // advised cards appear here.
    std::vector<std::vector<int>> aconsejadas;
    // Records the text, then forwards it to the base class so the drawn table still shows the
    // advice.
    void ConsejoDicho(int jugador, const std::string& texto) override {
        dicho.push_back(texto);
        VistaDibujada::ConsejoDicho(jugador, texto);
    }
    // Same pattern as ConsejoDicho: record the positions, then let the base class draw them.
    void CartasAconsejadas(int jugador, const std::vector<int>& posiciones) override {
        aconsejadas.push_back(posiciones);
        VistaDibujada::CartasAconsejadas(jugador, posiciones);
    }
};

class TutorMus : public ::testing::Test {
protected:
    // Seat 4 is the person's seat and is the current player, and seat 1 is mano; each test then
    // sets its own phase before calling MuestraTutor.
    void SetUp() override {
        InicializaEntorno();
        // The tutor's output goes through the recording view; it is a fixture member, so it lives
        // as long as the test.
        InstalaVista(&vista);
        JuegoActual = kMus;
        PreparaBaraja();
        // Index 0 is unused, so seats 1 to 4 index the array directly.
        EstadoJugador = {0, 1, 1, 1, 1};
        NumJugadores = 4;
        JugadorActual = 4;
        JugadorMano = 1;
        ControlJuego[4] = 2;
        CartasJugador[4] = 2;
        NivelJuego[4] = 0;
        // Row 0 is filler for the same reason; seat 4 holds 12, 12, 11, 5, and slot 1's 12 is the
        // Rey that the discard test marks.
        const int manos[5][4] = {{0}, {12, 11, 7, 4}, {1, 2, 4, 5}, {10, 3, 3, 6}, {12, 12, 11, 5}};
        for (int s = 1; s <= 4; ++s) {
            for (int k = 1; k <= 4; ++k) {
                // The suit is the slot number, so no two cards in a hand share a suit.
                Cartas[s][1][k][AtrPalo] = static_cast<int16_t>(k);
                Cartas[s][1][k][AtrNumero] = static_cast<int16_t>(manos[s][k - 1]);
                Cartas[s][1][k][AtrVista] = 2;
                // Every mark starts at 2, the value the discard test expects again after the tutor
                // has cleared the person's mark.
                Cartas[s][1][k][AtrMarca] = 2;
            }
            NumCartas[s][1] = 4;
        }
        // A fixed AzarFrase so that any choice made from it comes out the same on every run.
        AzarFrase = 0.5;
    }
    // DescargaMesa runs after each test so table state set here does not carry into the next.
    void TearDown() override { DescargaMesa(); }
    prueba::EntornoPruebas entorno;
    VistaConsejos vista;
};

TEST_F(TutorMus, TheDiscardsAdvisedBlinkAndThePersonsMarksAreCleared) {
    FaseJuego = kFaseDescartes;
    Cartas[4][1][1][AtrMarca] = 1;  // the person had marked a Rey
    JugadaManual = true;
    MuestraTutor();
    // Slot 1 was set to 1 just above, so a 2 there shows the person's own mark was removed along
    // with the rest.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(Cartas[4][1][k][AtrMarca], 2) << "slot " << k;
    EXPECT_FALSE(JugadaManual);
    // The level stays at 0 although the advice is computed, so the tutor leaves the seat's level
    // as it found it.
    EXPECT_EQ(NivelJuego[4], 0);
    // The cards advised blink twice.
    ASSERT_EQ(vista.aconsejadas.size(), 2u);
    // Both blinks show the same positions.
    EXPECT_EQ(vista.aconsejadas[0], vista.aconsejadas[1]);
    std::vector<int> elegidas;
    // Ascending slot order, as DescartesElegidos is walked from 1 to 4, so the blinking cards are
    // exactly the discard decision left in DescartesElegidos.
    for (int k = 1; k <= 4; ++k)
        if (DescartesElegidos[k]) elegidas.push_back(k);
    EXPECT_EQ(vista.aconsejadas[0], elegidas);
}

TEST_F(TutorMus, TheWordInALanceIsAdvisedInABubble) {
    FaseJuego = kFaseLances;
    LanceActual = kGrandes;
    // The Mus values of every seat are computed before any decision, because the lance decision
    // reads them.
    for (int s = 1; s <= 4; ++s) CalculaValoresMus(s);
    // A pending bet of 2 by seat 1, so the advice is an answer to an envite rather than an
    // opening.
    ApuestaMayor = 2;
    JugadorUltimaApuesta = 1;
    // What the top level says for the seat.
    ModoTutor = true;
    DecideJugadaMus(4);
    ModoTutor = false;
    const std::string esperado = TextoConsejoEnvite(ApuestaAutomatica, ApuestaMayor, IAPorPareja, MandarEnvidar);
    MuestraTutor();
    // The bubble is indexed by seat and by SerieActual.
    EXPECT_EQ(TextoBocadillo[4][SerieActual], esperado);
    EXPECT_EQ(ColorBocadillo[4][SerieActual], kColorBocadilloTutor);
    // Without this check, an empty expected text and an empty bubble would still pass the
    // comparison above.
    EXPECT_FALSE(esperado.empty());
}

TEST_F(TutorMus, ThePersonsOrderToCutIsAdvisedInTheMusRound) {
    FaseJuego = kFaseMus;
    // The person's seat has the order to cut set.
    MandaCortar[4] = true;
    MuestraTutor();
    // Exactly one line of advice and nothing else.
    EXPECT_EQ(vista.dicho, std::vector<std::string>{"Mandar cortar"});
    // Neither Mus decision flag is set, so the advice decided nothing in the Mus round.
    EXPECT_FALSE(DecisionMus);
    EXPECT_FALSE(DecisionNoMus);
}

}  // namespace

namespace {

// The person presses "Tutor de juego" on the shown table while the driver waits for the
// answer to an envite.
class TutorMusReal : public prueba::MesaReal {};

TEST_F(TutorMusReal, APressOfTheToolbarButtonShowsTheAdviceInTheSeatsBubble) {
    JuegoActual = kMus;
    PreparaBaraja();
    EstadoJugador = {0, 1, 1, 1, 1};
    NumJugadores = 4;
    JugadorMano = 1;
    ControlJuego[4] = 2;
    // Seat 4 holds four 12s, the four Reyes named below.
    const int manos[5][4] = {{0}, {12, 11, 7, 4}, {1, 2, 4, 5}, {10, 3, 3, 6}, {12, 12, 12, 12}};
    for (int s = 1; s <= 4; ++s) {
        for (int k = 1; k <= 4; ++k) {
            Cartas[s][1][k][AtrPalo] = static_cast<int16_t>(k);
            Cartas[s][1][k][AtrNumero] = static_cast<int16_t>(manos[s][k - 1]);
            Cartas[s][1][k][AtrMarca] = 2;
        }
        NumCartas[s][1] = 4;
        // Values are computed inside the loop, right after each seat's cards are set.
        CalculaValoresMus(s);
    }
    FaseJuego = kFaseLances;
    LanceActual = kGrandes;
    // No bet on the table yet, so the advised word is an opening.
    ApuestaMayor = 0;
    NivelJuego[4] = 0;
    // The table is drawn first so the tutor button exists and has a position to click.
    MuestraLaMesa();
    PartidaEnCurso = true;
    ManoEnCurso = true;
    // These flags put the table in the state where the driver waits for seat 4, the state in which
    // the button press is handled.
    EsperandoJugador = true;
    JugadorActual = 4;
    // The click lands at the centre of the tutor button, found by name and index on the shown
    // table.
    QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, CentroDe(*Mesa().Busca("Pic_Boton", kBotonTutor)));
    // Four Reyes open the betting.
    EXPECT_EQ(TextoBocadillo[4][SerieActual], "Envidar");
    EXPECT_EQ(NivelJuego[4], 0);
    EXPECT_TRUE(EsperandoJugador) << "the advice decides nothing";
    // The flags are cleared so the running-game state does not reach the fixture's teardown.
    EsperandoJugador = false;
    PartidaEnCurso = false;
    ManoEnCurso = false;
}

}  // namespace
