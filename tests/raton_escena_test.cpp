// The pointer over hands really drawn on the table: the card the hit test names is the one
// the person sees there, on every seat, and a click on it plays it.

#include <gtest/gtest.h>

#include "model/estado_aplicacion.h"
#include "table/marco/estado_disposicion.h"
#include "games/trick/estado_bazas.h"
#include "harness/piloto.h"
#include "jugador_comun.h"
#include "platform/eventos.h"
#include "table/asientos/abanico.h"
#include "table/marco/esperas.h"
#include "table/marco/estado_dibujo.h"
#include "table/asientos/estado_senales.h"
#include "table/persona/raton.h"
#include "ui/cursores.h"

namespace {

using namespace vdr;

class RatonEscena : public prueba::ConMesa {
  protected:
    void SetUp() override {
        ConMesa::SetUp();
        MuestraMesa();
        // Each seat holds the same four cards, given as suit and number pairs in order; AtrVista
        // copies CartasJugador, so seat 4 gets 2 and the others 1.
        const int cartas[4][2] = {{1, 1}, {2, 7}, {3, 12}, {4, 3}};
        for (int s = 1; s <= 4; ++s) {
            CartasJugador[s] = s == 4 ? 2 : 1;
            for (int k = 1; k <= 4; ++k) {
                auto& c = Cartas[s][1][k];
                c[AtrPalo] = static_cast<int16_t>(cartas[k - 1][0]);
                c[AtrNumero] = static_cast<int16_t>(cartas[k - 1][1]);
                c[AtrVista] = static_cast<int16_t>(CartasJugador[s]);
                c[AtrMarca] = 2;
            }
            NumCartas[s][1] = 4;
            DibujaJugador(s);
        }
    }

    // The middle of the strip of card k that the next card leaves uncovered.
    static std::pair<int, int> Visible(int s, int k) {
        // The card's place comes back through the globals PosXCarta and PosYCarta, read below; 4
        // is the hand's card count.
        HallaPosicionCarta(s, k, 4);
        // Integer division gives a step of 49, so the point sits 24 pixels into the strip; on seat
        // 2 that is PosXCarta + 76, PosYCarta + 70.
        const int paso = 149 / 3;
        // The strip left uncovered lies on a different edge per seat: top for 1, right for 2,
        // bottom for 3, left for 4.
        switch (s) {
            case 1:
                return {PosXCarta + 70, PosYCarta + paso / 2};
            case 2:
                return {PosXCarta + 100 - paso / 2, PosYCarta + 70};
            case 3:
                return {PosXCarta + 70, PosYCarta + 100 - paso / 2};
            default:
                return {PosXCarta + paso / 2, PosYCarta + 70};
        }
    }
};

TEST_F(RatonEscena, TheHitTestNamesTheCardDrawnUnderThePointer) {
    for (int s = 1; s <= 4; ++s) {
        for (int k = 1; k <= 4; ++k) {
            const auto [x, y] = Visible(s, k);
            // Masking to 24 bits lets the pixel be compared with the table's green, so a pass
            // means something other than the bare table is drawn at the point.
            EXPECT_NE(Color(x, y), kVerdeMesa & 0xFFFFFF) << "seat " << s << " card " << k;
            DetectaJdorYCar(x, y);
            EXPECT_EQ(JugadorBajoRaton, s) << "card " << k;
            EXPECT_EQ(PosCartaBajoRaton, k) << "seat " << s;
        }
    }
}

TEST_F(RatonEscena, APersonPlaysACardWithTheMouse) {
    prueba::Piloto piloto{entorno};
    // The pilot's mouse events go through the table window, the path a real click takes.
    piloto.destinos.ratonPulsa = [](int b, int sh, int x, int y) { Mesa().Pulsa(b, sh, x, y); };
    piloto.destinos.ratonMueve = [](int b, int sh, int x, int y) {
        Mesa().MueveRaton(b, sh, x, y);
    };
    piloto.destinos.ratonSuelta = [](int b, int sh, int x, int y) { Mesa().Suelta(b, sh, x, y); };
    PartidaEnCurso = true;
    ManoEnCurso = true;
    JugadorActual = 4;
    TurnoManual = true;
    const auto [x, y] = Visible(4, 3);
    piloto.Clic(x, y);
    // The chosen card is read only after this wait has ended.
    EsperaContinuar();
    EXPECT_EQ(PosCartaElegida, 3);
    EXPECT_EQ(CursorActual, kCursorManoVerde);
}

}  // namespace
