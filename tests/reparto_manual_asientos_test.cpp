// Which seats take a dragged selection in the manual deal, what the cards given by hand
// carry, and the deck of a game with a joker rebuilt whole.

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model/estado_apuestas.h"
#include "reparto_manual_comun.h"
#include "table/persona/arrastre.h"
#include "model/cartas.h"

namespace {

using namespace vdr;

// Fixture that switches the Brisca table of the base fixture to another game, and queues Ctrl
// selections, drags and the end of the manual deal as events.
class RepartoManualAsientos : public prueba::MesaRepartoManual {
  protected:
    // Runs after SetUp has prepared Brisca, so the deck and card images are rebuilt here for the
    // chosen game.
    void Juego(int juego) {
        JuegoActual = static_cast<int16_t>(juego);
        PreparaBaraja();
        CargaImagenBaraja(ClaseBaraja);
        PreparaImagenesCartas();
        for (int s = 1; s <= 4; ++s) Fichas[s][1] = 20;
    }
    // Selects the cards (palo, número) with Ctrl, then drags them over seat s and releases.
    void Selecciona(const std::vector<std::pair<int, int>>& cartas, int s) {
        // Ctrl presses add each card to the selection. The final plain press on the first selected
        // card starts dragging all of them.
        piloto.Ejecuta([=] {
            for (const auto& [palo, n] : cartas) {
                auto [x, y] = Celda(palo, n);
                Form_MouseMove(0, 0, x, y);
                Form_MouseDown(1, kTeclaControl, x, y);
            }
            auto [x, y] = Celda(cartas[0].first, cartas[0].second);
            Form_MouseDown(1, 0, x, y);
        });
        // The move and release are queued as a separate event, so the drag has already started
        // when the pointer reaches the seat's zone.
        piloto.Ejecuta([=] {
            auto [x, y] = CentroZona(s);
            Form_MouseMove(1, 0, x, y);
            Form_MouseUp(1, 0, x, y);
        });
    }
    void Observa(std::function<void()> f) { piloto.Ejecuta(std::move(f)); }
    void Termina() {
        // Queued last so that every earlier event runs before the mode changes and the wait inside
        // ReparteManualmente ends.
        piloto.Ejecuta([] { SistemaReparto = 1; });
        ReparteManualmente();
    }
};

TEST_F(RepartoManualAsientos, ASeatTakesASelectionOnlyWhenItStillHasRoomForAllOfIt) {
    Juego(kChinchon);
    ASSERT_EQ(CartasPorJugador, 7);
    // Chinchón deals 7 cards per seat. After these 5, a selection of 3 would make 8 and is
    // refused, but a selection of 2 makes exactly 7 and is taken.
    Selecciona({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}, 1);
    Selecciona({{2, 1}, {2, 2}, {2, 3}}, 1);
    int trasTres = -1;
    bool devueltas = false;
    Observa([&] {
        trasTres = NumCartas[1][1];
        devueltas = CartaRepartida[CodigoCarta(2, 1)] && !ArrastrandoSeleccion;
    });
    Selecciona({{2, 1}, {2, 2}}, 1);
    int trasDos = -1;
    Observa([&] { trasDos = NumCartas[1][1]; });
    Termina();
    EXPECT_EQ(trasTres, 5);
    EXPECT_TRUE(devueltas);
    EXPECT_EQ(trasDos, 7);
}

TEST_F(RepartoManualAsientos, SeatsThatMayNotReceiveKeepTheSelectionOnThePicture) {
    Juego(kBlackJack);
    // Seat 2 is switched off and seat 3 is the bank. The bank keeps its first card and refuses
    // card (1, 4).
    EstadoJugador[2] = 2;
    JugadorBanca = 3;
    Selecciona({{1, 1}}, 3);
    Selecciona({{1, 2}}, 2);
    bool enImagen = false;
    Observa([&] {
        // Still dragged over the switched-off seat: the picture holds the card.
        auto [x, y] = Celda(1, 3);
        Form_MouseMove(0, 0, x, y);
        Form_MouseDown(1, 0, x, y);
        auto [zx, zy] = CentroZona(2);
        Form_MouseMove(1, 0, zx, zy);
        enImagen = ArrastrandoSeleccion && PicMover().Visible();
        Form_MouseUp(1, 0, zx, zy);
    });
    Selecciona({{1, 4}}, 3);
    Termina();
    EXPECT_TRUE(enImagen);
    EXPECT_EQ(NumCartas[2][1], 0);
    EXPECT_EQ(NumCartas[3][1], 1) << "the bank takes one card";
    // CartaRepartida true means the card is still free in the grid, since refused cards go back
    // there.
    EXPECT_TRUE(CartaRepartida[CodigoCarta(1, 2)]);
    EXPECT_TRUE(CartaRepartida[CodigoCarta(1, 4)]);
}

TEST_F(RepartoManualAsientos, SieteYMediaCardsGivenByHandAreDealtFaceDown) {
    Juego(kSieteYMedia);
    Selecciona({{3, 7}}, 1);
    Termina();
    ASSERT_EQ(NumCartas[1][1], 1);
    EXPECT_EQ(Cartas[1][1][1][AtrTapada], 1);
}

TEST_F(RepartoManualAsientos, TheJokerOfAPokerDeckIsDealtOrStockedAsPaloFive) {
    // Set before Juego so that PreparaBaraja builds the deck with a joker; the assertion expects
    // only one.
    ComodinesEnJuego = 2;
    Juego(kPoker);
    ASSERT_EQ(NumComodines, 1);
    piloto.PulsaBotonAccion(kPulsadorRestoAlAzar);
    ReparteManualmente();
    ASSERT_FALSE(RepartoManualEnCurso);
    // The stock then holds the whole deck once: the dealt cards first, then the rest.
    std::map<std::pair<int, int>, int> vistas;
    for (int p = 1; p <= TotalCartas; ++p) vistas[{Mazo[p][1], Mazo[p][2]}]++;
    EXPECT_EQ(static_cast<int>(vistas.size()), TotalCartas);
    EXPECT_EQ(vistas[std::pair(5, 91)], 1);
    EXPECT_EQ(vistas.count({0, 0}), 0u);
    // Twenty cards were dealt, five to each of the four seats.
    EXPECT_EQ(CartasEnMazo, TotalCartas - 20);
}

}  // namespace
