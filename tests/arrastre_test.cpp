// Reordering a hand by dragging one of its cards with "Ordenar cartas manualmente" on: the
// card lands just after the card under the drop point, and a drop away from the fan leaves
// the hands alone.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QPainter>

#include "juegos_prueba.h"
#include "model/estado_aplicacion.h"
#include "reparto_manual_comun.h"
#include "table/persona/arrastre.h"
#include "model/cartas.h"
#include "table/persona/jugador.h"

namespace {

using namespace vdr;

// Saved for looking at when VENDRILA_ESCENAS names a folder.
void GuardaEscena(const QImage& imagen, const char* nombre) {
    if (const char* carpeta = std::getenv("VENDRILA_ESCENAS")) {
        imagen.save(QString::fromStdString((std::filesystem::path(carpeta) / nombre).string()));
    }
}

constexpr int kSeat = 4;

class Arrastre : public prueba::MesaRepartoManual {
  protected:
    void SetUp() override {
        MesaRepartoManual::SetUp();
        SistemaReparto = 1;
        PartidaEnCurso = false;
        CartasJugador[kSeat] = 2;
        // Room for five cards, as in the games that hold that many.
        MaxCartasMano = 7;
        // Copas 1..5 in slots 1..5: slot k holds número k.
        for (int k = 1; k <= 5; ++k) {
            auto& c = Cartas[kSeat][1][k];
            c[AtrPalo] = 2;
            c[AtrNumero] = static_cast<int16_t>(k);
            c[AtrVista] = 2;
            c[AtrMarca] = 2;
        }
        NumCartas[kSeat][1] = 5;
        for (int s = 1; s <= 4; ++s) DibujaJugador(s);
        OrdenacionManual = true;
    }

    static std::optional<std::pair<int, int>> PuntoEn(int k) {
        return prueba::PuntoSoloEnCarta(kSeat, k, NumCartas[kSeat][1]);
    }

    // Picks card `desde` up and drops it so that the picture's centre lies at (cx, cy).
    static void Arrastra(int desde, int cx, int cy) {
        auto p = PuntoEn(desde);
        ASSERT_TRUE(p);
        Form_MouseMove(0, 0, p->first, p->second);
        Form_MouseDown(1, 0, p->first, p->second);
        ASSERT_TRUE(ArrastrandoCarta);
        // The picture's corner lies at (x − 15, y − 35); its centre 13.5 and half a row in.
        const int x = cx + 2;
        const int y = cy + 35 - AltoFilaRejilla / 2;
        Form_MouseMove(1, 0, x, y);
        Form_MouseUp(1, 0, x, y);
    }

    static std::vector<int> Numeros() {
        std::vector<int> v;
        for (int k = 1; k <= NumCartas[kSeat][1]; ++k) v.push_back(Cartas[kSeat][1][k][AtrNumero]);
        return v;
    }
};

TEST_F(Arrastre, TheCardLandsJustAfterTheCardUnderTheDrop) {
    struct Caso {
        int desde;
        int sobre;
        std::vector<int> queda;
    };
    const Caso casos[] = {
        {3, 1, {1, 3, 2, 4, 5}},
        {3, 5, {1, 2, 4, 5, 3}},
        {3, 3, {1, 2, 3, 4, 5}},
        {1, 4, {2, 3, 4, 1, 5}},
    };
    for (const auto& caso : casos) {
        SetUp();
        auto destino = PuntoEn(caso.sobre);
        ASSERT_TRUE(destino);
        Arrastra(caso.desde, destino->first, destino->second);
        EXPECT_FALSE(ArrastrandoCarta);
        EXPECT_FALSE(PicMover().Visible());
        EXPECT_EQ(Numeros(), caso.queda) << caso.desde << " onto " << caso.sobre;
        EXPECT_EQ(NumCartas[kSeat][1], 5);
        TearDown();
    }
    SetUp();
}

TEST_F(Arrastre, TheDecisionFollowsTheNewOrderOnlyForTheSeatInTurnOfTute) {
    static int rehechas;
    rehechas = 0;
    prueba::JuegosSustituidos sustitutos;
    for (const int juego : {kTute, kBrisca}) {
        RegistroJuego r = prueba::CopiaDe(juego);
        r.DecideJugada = [] { ++rehechas; };
        SustituyeJuego(r);
    }
    struct Caso {
        int juego;
        int enTurno;
        int esperadas;
    };
    for (const Caso& caso : {Caso{kTute, kSeat, 1}, Caso{kTute, 1, 0}, Caso{kBrisca, kSeat, 0}}) {
        rehechas = 0;
        JuegoActual = static_cast<int16_t>(caso.juego);
        JugadorActual = static_cast<int16_t>(caso.enTurno);
        auto destino = PuntoEn(5);
        ASSERT_TRUE(destino);
        Arrastra(2, destino->first, destino->second);
        EXPECT_EQ(rehechas, caso.esperadas) << caso.juego << " seat " << caso.enTurno;
    }
}

TEST_F(Arrastre, ADropOutsideEveryFanLeavesTheHandAsItWas) {
    auto p = PuntoEn(2);
    ASSERT_TRUE(p);
    Form_MouseMove(0, 0, p->first, p->second);
    Form_MouseDown(1, 0, p->first, p->second);
    ASSERT_TRUE(ArrastrandoCarta);
    // A mouse keeps the picture within the seat's zone, all of which the fan covers; a
    // picture left elsewhere (a layout changed under the drag) is dropped away from it.
    PicMover().Mueve(CentroMesaX, CentroMesaY);
    Form_MouseUp(1, 0, CentroMesaX, CentroMesaY);
    EXPECT_EQ(JugadorBajoRaton, 0) << "the drop fell on a fan";
    EXPECT_FALSE(ArrastrandoCarta);
    EXPECT_EQ(Numeros(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(Arrastre, TheLiftedCardLeavesItsSlotAndFollowsThePointerInsideTheZone) {
    auto p = PuntoEn(3);
    ASSERT_TRUE(p);
    Form_MouseMove(0, 0, p->first, p->second);
    Form_MouseDown(1, 0, p->first, p->second);
    // Far above the seat: the picture stays within the seat's zone.
    Form_MouseMove(1, 0, p->first, 0);
    Control& mover = PicMover();
    EXPECT_TRUE(mover.Visible());
    EXPECT_EQ(mover.Ancho(), 27);
    EXPECT_GE(mover.Y() + 35, ZonaArriba[kSeat] + 56);
    QImage foto = Mesa().Fondo().Imagen().copy();
    QPainter pintor(&foto);
    pintor.drawImage(mover.X(), mover.Y(), mover.Lienzo().Imagen());
    pintor.end();
    GuardaEscena(foto, "arrastre_mano.png");
    Form_MouseUp(1, 0, p->first, 0);
    EXPECT_FALSE(mover.Visible());
}

}  // namespace
