// The manual deal driven by the person's mouse: the grid, the drags onto the seats, the
// stock rebuilt from what is left, the Ctrl selection limit, "Resto de cartas al azar" and
// a match abandoned while the grid waits.

#include <map>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "games/trick/estado_bazas.h"
#include "platform/eventos.h"
#include "reparto_manual_comun.h"
#include "table/persona/arrastre.h"
#include "model/cartas.h"
#include "model/inicio_mano.h"

namespace {

using namespace vdr;
using prueba::MesaRepartoManual;

using Carta = std::pair<int, int>;

std::multiset<Carta> Mano(int s) {
    std::multiset<Carta> m;
    for (int k = 1; k <= NumCartas[s][1]; ++k) m.insert({Cartas[s][1][k][1], Cartas[s][1][k][2]});
    return m;
}

bool Boton87Visible() {
    Control* b = Mesa().Busca("Pic_Pulsador", kPulsadorRestoAlAzar);
    return b && b->Visible();
}

class RepartoManual : public MesaRepartoManual {};

TEST_F(RepartoManual, EveryCardDraggedToItsSeatAndTheStockRebuiltFromTheRest) {
    // Seat s gets the cards of suit s, números 1, 2 and 3.
    bool visto = false;
    for (int s = 1; s <= 4; ++s)
        for (int n = 1; n <= 3; ++n) {
            if (s == 4 && n == 3) {
                piloto.Ejecuta([&] {
                    visto = RepartoManualEnCurso && Boton87Visible() && NumCartas[4][1] == 2;
                });
            }
            Arrastra(s, n, s);
        }
    // The queue runs dry once the last card is given: the wait then ends by itself.
    ReparteManualmente();

    EXPECT_TRUE(visto);
    EXPECT_FALSE(RepartoManualEnCurso);
    EXPECT_FALSE(Boton87Visible());
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(Mano(s), (std::multiset<Carta>{{s, 1}, {s, 2}, {s, 3}})) << "seat " << s;
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(Cartas[s][1][k][AtrVista], CartasJugador[s]) << "seat " << s;
    }
    EXPECT_EQ(ZonaAnterior, 4);
    EXPECT_EQ(CartasEnMazo, 28);
    EXPECT_EQ(SiguienteCarta, 13);
    // The dealt cards first, in the order of their codes; then every other card once.
    int d = 0;
    for (int palo = 1; palo <= 4; ++palo)
        for (int n = 1; n <= 3; ++n) {
            ++d;
            EXPECT_EQ(Carta(Mazo[d][1], Mazo[d][2]), Carta(palo, n)) << "position " << d;
        }
    std::set<Carta> resto;
    for (int p = 13; p <= 40; ++p) resto.insert({Mazo[p][1], Mazo[p][2]});
    EXPECT_EQ(resto.size(), 28u);
    for (const auto& [palo, n] : resto) {
        EXPECT_TRUE(NumeroEnJuego[n]) << n;
        EXPECT_GT(n, 3) << "a dealt card is still in the stock";
    }
}

TEST_F(RepartoManual, ASelectionTooLargeForTheSeatStaysInTheGridAndCardsGoBack) {
    // Three cards selected with Ctrl go together; seat 1 then holds three.
    piloto.Ejecuta([] {
        for (int n = 1; n <= 3; ++n) {
            auto [x, y] = Celda(1, n);
            Form_MouseMove(0, 0, x, y);
            Form_MouseDown(1, kTeclaControl, x, y);
        }
    });
    piloto.Ejecuta([] {
        auto [x, y] = Celda(1, 1);
        Form_MouseDown(1, 0, x, y);
    });
    piloto.Ejecuta([] {
        auto [x, y] = CentroZona(1);
        Form_MouseMove(1, 0, x, y);
        Form_MouseUp(1, 0, x, y);
    });
    // A fourth card is too many for it: released, it returns to the grid.
    Arrastra(2, 5, 1);
    int libresTrasSoltar = -1;
    piloto.Ejecuta([&] { libresTrasSoltar = CartaRepartida[CodigoCarta(2, 5)]; });
    // Clicking a dealt card gives it back.
    piloto.Ejecuta([] {
        HallaPosicionCarta(1, 3, 3);
        // Scan the card's box for a point on it.
        for (int y = PosYCarta; y < PosYCarta + 150; y += 3)
            for (int x = PosXCarta; x < PosXCarta + 150; x += 3) {
                DetectaJdorYCar(x, y);
                if (JugadorBajoRaton == 1 && PosCartaBajoRaton == 3) {
                    Form_MouseMove(0, 0, x, y);
                    Form_MouseDown(1, 0, x, y);
                    return;
                }
            }
    });
    int cartasTrasDevolver = -1;
    piloto.Ejecuta([&] { cartasTrasDevolver = NumCartas[1][1]; });
    piloto.Ejecuta([] { SistemaReparto = 1; });
    ReparteManualmente();

    EXPECT_EQ(libresTrasSoltar, 1);
    EXPECT_EQ(cartasTrasDevolver, 2);
    EXPECT_TRUE(CartaRepartida[CodigoCarta(1, 3)]);
    EXPECT_EQ(Mano(1), (std::multiset<Carta>{{1, 1}, {1, 2}}));
    // "Automático" chosen meanwhile abandons the deal for the caller to start again.
    EXPECT_TRUE(RepartoManualEnCurso);
    EXPECT_FALSE(Boton87Visible());
}

TEST_F(RepartoManual, CtrlRefusesMoreCardsThanASeatMayHoldButStillUnselects) {
    piloto.Ejecuta([] {
        for (int n = 1; n <= 4; ++n) {
            auto [x, y] = Celda(3, n);
            Form_MouseMove(0, 0, x, y);
            Form_MouseDown(1, kTeclaControl, x, y);
        }
    });
    bool cuartaElegida = true;
    piloto.Ejecuta([&] {
        cuartaElegida = CartaElegida[CodigoCarta(3, 4)];
        auto [x, y] = Celda(3, 1);
        Form_MouseDown(1, kTeclaControl, x, y);
    });
    piloto.Ejecuta([] { SistemaReparto = 1; });
    ReparteManualmente();

    ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
    const auto& m = entorno.mensajes.mostrados[0];
    EXPECT_EQ(m.titulo, "Reparto manual de cartas");
    EXPECT_EQ(m.texto,
              "Está intentando seleccionar más cartas de las permitidas por jugador (3 como "
              "máximo).");
    EXPECT_EQ(m.lineas, 2);
    EXPECT_EQ(m.botones, 1);
    EXPECT_EQ(m.tema, 2143);
    EXPECT_FALSE(cuartaElegida);
    EXPECT_FALSE(CartaElegida[CodigoCarta(3, 1)]);
    EXPECT_TRUE(CartaElegida[CodigoCarta(3, 2)]);
}

TEST_F(RepartoManual, RestoAlAzarFinishesTheHandsEvenWhenPressedTwice) {
    Arrastra(1, 1, 2);
    piloto.PulsaBotonAccion(kPulsadorRestoAlAzar);
    // Delivered while the cards fly: ignored, as are clicks on the grid.
    piloto.PulsaBotonAccion(kPulsadorRestoAlAzar);
    piloto.Ejecuta([] {
        auto [x, y] = Celda(4, 7);
        Form_MouseMove(0, 0, x, y);
        Form_MouseDown(1, 0, x, y);
    });
    ReparteManualmente();

    EXPECT_FALSE(RepartoManualEnCurso);
    EXPECT_FALSE(RepartiendoAlAzar);
    std::set<Carta> todas;
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(NumCartas[s][1], 3) << "seat " << s;
        for (const auto& c : Mano(s)) todas.insert(c);
    }
    EXPECT_EQ(todas.size(), 12u);
    EXPECT_EQ(Mano(2).count({1, 1}), 1u);
    EXPECT_EQ(CartasEnMazo, 28);
}

TEST_F(RepartoManual, RestoAlAzarEndsWhenTheHandsAreAlreadyComplete) {
    for (int s = 1; s <= 4; ++s)
        for (int n = 1; n <= 3; ++n) Arrastra(s, n, s);
    ReparteManualmente();
    RepartoManualEnCurso = true;
    ReparteRestantesAlAzar();
    EXPECT_FALSE(RepartiendoAlAzar);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(NumCartas[s][1], 3);
}

TEST_F(RepartoManual, RestoAlAzarEndsWhenThePersonCompletedTheHandsMeanwhile) {
    piloto.PulsaBotonAccion(kPulsadorRestoAlAzar);
    // Delivered inside the random deal's first wait: every hand filled at once.
    piloto.Ejecuta([] {
        int codigo = 1;
        for (int s = 1; s <= 4; ++s) {
            for (auto& e : CartaElegida) e = false;
            for (int n = 0; n < CartasPorJugador; ++codigo) {
                if (!CartaRepartida[codigo]) continue;
                CartaElegida[codigo] = true;
                ++n;
            }
            DaSeleccion(s);
        }
    });
    ReparteManualmente();
    EXPECT_FALSE(RepartoManualEnCurso);
    EXPECT_FALSE(RepartiendoAlAzar);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(NumCartas[s][1], 3) << "seat " << s;
}

TEST_F(RepartoManual, AnAbandonedMatchLeavesNoGridBehind) {
    Arrastra(1, 1, 1);
    piloto.Ejecuta([] { PideAbandono(); });
    const bool terminado = EjecutaDriver([] { ReparteManualmente(); });
    EXPECT_FALSE(terminado);
    EXPECT_FALSE(RepartoManualEnCurso);
    EXPECT_FALSE(Boton87Visible());
    auto [x, y] = Celda(3, 4);
    EXPECT_EQ(Mesa().Fondo().LeePixel(x, y) & 0xFFFFFF, kVerdeMesa & 0xFFFFFF) << "grid left";
}

TEST_F(RepartoManual, AMatchEndedDuringTheDealEndsTheWait) {
    piloto.Ejecuta([] { PartidaEnCurso = false; });
    ReparteManualmente();
    EXPECT_FALSE(RepartoManualEnCurso);
    EXPECT_FALSE(Boton87Visible());
}

TEST(EsComodin, OnlyTheJokerCodesOfTheDeck) {
    CartasBarajaCompleta = 52;
    NumComodines = 1;
    EXPECT_FALSE(EsComodin(52));
    EXPECT_TRUE(EsComodin(53));
    EXPECT_FALSE(EsComodin(54));
    ReiniciaEstado();
}

}  // namespace

namespace {

using namespace vdr;

class RepartoManualMano : public prueba::MesaRepartoManual {};

TEST_F(RepartoManualMano, AHandOfBriscaStartsFromTheCardsDealtAtRandom) {
    piloto.PulsaBotonAccion(kPulsadorRestoAlAzar);
    IniciaMano();
    EXPECT_FALSE(RepartoManualEnCurso);
    EXPECT_TRUE(ManoEnCurso);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(NumCartas[s][1], 3) << "seat " << s;
    // The stock holds the other cards and the trump shows from it.
    EXPECT_NE(PaloQuePinta, 0);
}

}  // namespace
