// The chips on the drawn table: a chip's flight always lands on its target with its sound,
// piles and stakes are drawn from the money model, and a person lays a chip by clicking his
// own pile in the real window.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "core/codigos.h"
#include "harness/mesa_real.h"
#include "jugador_comun.h"
#include "model/apuestas.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "model/vista.h"
#include "table/marco/disposicion.h"
#include "table/marco/estado_disposicion.h"
#include "table/persona/fichas_mesa.h"
#include "table/dibujo/imagenes.h"
#include "table/persona/jugador.h"
#include "table/asientos/nombres.h"
#include "table/asientos/tantos.h"
#include "table/marco/vista_dibujada.h"
#include "table/asientos/vuelo.h"

namespace {

using namespace vdr;

// Saved for looking at when VENDRILA_ESCENAS names a folder.
void GuardaEscena(const QImage& imagen, const char* nombre) {
    if (const char* carpeta = std::getenv("VENDRILA_ESCENAS")) {
        imagen.save(QString::fromStdString((std::filesystem::path(carpeta) / nombre).string()));
    }
}

// The table window as the screen shows it: its surface with its visible controls on top.
QImage Pantalla() {
    Ventana& mesa = Mesa();
    QImage imagen = mesa.Fondo().Imagen().copy();
    QPainter p(&imagen);
    for (const auto& c : mesa.Controles())
        if (c->Visible()) p.drawImage(c->X(), c->Y(), c->Lienzo().Imagen());
    return imagen;
}

class FichasMesa : public prueba::ConMesa {
  protected:
    void SetUp() override {
        ConMesa::SetUp();
        InstalaVista(&vista);
    }
    void TearDown() override {
        InstalaVista(nullptr);
        ConMesa::TearDown();
    }
    // Something other than table green lies in the rectangle (corners included).
    static bool HayAlgo(int x1, int y1, int x2, int y2) {
        return !Todo(x1, y1, x2, y2, kVerdeMesa);
    }

    VistaDibujada vista;
};

TEST_F(FichasMesa, AFlightAlwaysLandsOnItsTargetWithOneSound) {
    struct Caso {
        float x0, y0;
        int x1, y1;
    };
    const Caso casos[] = {
        {400, 300, 100, 300},       // horizontal: the last part of a step snaps
        {200, 100, 200, 437},       // vertical
        {100, 100, 531, 402},       // slanted
        {300, 300, 301, 420},       // a share that rounds to nothing
        {250.4f, 99.6f, 250, 100},  // already there once rounded
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.x1) + "," + std::to_string(c.y1));
        LimpiaMesa();
        sonidos.clear();
        int fotogramas = 0;
        Tapete().alRefrescar = [&fotogramas] { ++fotogramas; };
        MueveFicha(4, c.x0, c.y0, c.x1, c.y1, 1, 0, 4);
        Tapete().alRefrescar = nullptr;
        EXPECT_EQ(sonidos, (std::vector<std::pair<int, bool>>{{kSonidoFicha, false}}));
        const bool vuela = std::abs(c.x0 - c.x1) >= 0.5f || std::abs(c.y0 - c.y1) >= 0.5f;
        if (!vuela) {
            // Nothing drawn in flight; the sound all the same.
            EXPECT_FALSE(HayAlgo(0, 0, AnchoMesa - 1, 599));
            continue;
        }
        // About one frame per 30 pixels of the longer axis.
        const int largo = std::max(std::abs(static_cast<int>(c.x0) - c.x1),
                                   std::abs(static_cast<int>(c.y0) - c.y1));
        EXPECT_LE(fotogramas, largo / kPasoVueloFicha + 3);
        // The chip lies at the target and nowhere else.
        EXPECT_TRUE(HayAlgo(c.x1 + 12, c.y1 + 12, c.x1 + 20, c.y1 + 20));
        EXPECT_FALSE(HayAlgo(0, 0, AnchoMesa - 1, c.y1 - 1));
        EXPECT_FALSE(HayAlgo(0, c.y1 + kLadoFicha, AnchoMesa - 1, 599));
    }
    // The chip that stays behind is drawn where the flight takes off.
    LimpiaMesa();
    MueveFicha(5, 100, 100, 400, 100, 1, 3, 4);
    EXPECT_TRUE(HayAlgo(112, 112, 120, 120));
}

TEST_F(FichasMesa, PilesAndStakesAreDrawnFromTheMoney) {
    Juego(kSieteYMedia);
    JuegoDeBanca = true;
    JugadorBanca = 2;
    FaseJuego = 2;
    ApuestaMaxima = 100;
    RehaceFichas(2, 300);
    RehaceFichas(4, 38);
    LimpiaMesa();
    DibujaFichasJugador(4);
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(HayAlgo(PosX[4][k] + 12, PosY[4][k] + 12, PosX[4][k] + 20, PosY[4][k] + 20))
            << k;
    EXPECT_FALSE(HayAlgo(PosX[4][6] + 12, PosY[4][6] + 12, PosX[4][6] + 20, PosY[4][6] + 20));

    // A chip laid flies from the pile to the bet spot, and the stake is written beside it.
    sonidos.clear();
    ASSERT_TRUE(ApuestaFicha(4, 4));
    EXPECT_EQ(sonidos, (std::vector<std::pair<int, bool>>{{kSonidoFicha, false}}));
    const int xs = PosX[kElementoMarcador + 4][1];
    const int ys = PosY[kElementoMarcador + 4][1];
    EXPECT_TRUE(HayAlgo(xs + 12, ys + 12, xs + 20, ys + 20));
    EXPECT_EQ(SumaFichas(4), 28);
    // Taken back, the spot is empty again.
    AnulaApostado(4);
    EXPECT_FALSE(HayAlgo(xs, ys, xs + kLadoFicha - 1, ys + kLadoFicha - 1));
    EXPECT_EQ(SumaFichas(4), 38);

    // A seat without money: an erased zone and no figure.
    RehaceFichas(4, 0);
    DibujaFichasJugador(4);
    for (int k = 1; k <= 6; ++k)
        EXPECT_FALSE(HayAlgo(PosX[4][k], PosY[4][k], PosX[4][k] + 32, PosY[4][k] + 32)) << k;
    // During the play a player's chips are hidden, the bank's are not.
    RehaceFichas(4, 38);
    FaseJuego = kFaseJugadas;
    DibujaFichasJugador(4);
    EXPECT_FALSE(HayAlgo(PosX[4][1], PosY[4][1], PosX[4][1] + 32, PosY[4][1] + 32));
    DibujaFichasJugador(2);
    EXPECT_TRUE(HayAlgo(PosX[2][1] + 12, PosY[2][1] + 12, PosX[2][1] + 20, PosY[2][1] + 20));
}

// Four seats at Black Jack: the bank's piles at the top, three players with their piles and
// stakes, and the bank paying a chip that is caught in the air.
TEST_F(FichasMesa, FourSeatsWithAChipInFlight) {
    Juego(kBlackJack);
    JuegoDeBanca = true;
    JugadorBanca = 2;
    ApuestaMaxima = 100;
    for (int s = 1; s <= 4; ++s) {
        EstadoJugador[s] = 1;
        NumCartas[s][1] = 0;
    }
    const int fondos[] = {0, 175, 600, 88, 230};
    for (int s = 1; s <= 4; ++s) RehaceFichas(s, fondos[s]);
    LimpiaMesa();
    EscribeNombresJugadores();
    for (int s = 1; s <= 4; ++s) DibujaFichasJugador(s);
    FaseJuego = 2;
    PonApuesta(1, 25);
    PonApuesta(3, 10);
    PonApuesta(4, 45);
    FaseJuego = 5;
    PonApuesta(4, 5);
    FaseJuego = 4;
    const int dinero = DineroEnMesa();

    // The bank pays seat 3 its 10; the frame half way through is the picture.
    QImage foto;
    int fotogramas = 0;
    Tapete().alRefrescar = [&] {
        if (++fotogramas == 4 && foto.isNull()) foto = Pantalla();
    };
    PagaBanca(3, 10);
    Tapete().alRefrescar = nullptr;
    ASSERT_FALSE(foto.isNull());
    GuardaEscena(foto, "fichas_cuatro_asientos.png");
    EXPECT_EQ(DineroEnMesa(), dinero);
    // Every player's stake lies on its spot.
    for (int s : {1, 3, 4}) {
        const int xs = PosX[kElementoMarcador + s][1];
        const int ys = PosY[kElementoMarcador + s][1];
        EXPECT_TRUE(HayAlgo(xs + 12, ys + 12, xs + 20, ys + 20)) << s;
    }
    LiquidaApuesta(3, 3, kLiquidaSinSeguro);
    LiquidaApuesta(4, 2, kLiquidaTodo);
    EXPECT_EQ(DineroEnMesa(), dinero);
    const int xs = PosX[kElementoMarcador + 4][1];
    const int ys = PosY[kElementoMarcador + 4][1];
    EXPECT_FALSE(HayAlgo(xs, ys, xs + kLadoFicha - 1, ys + kLadoFicha - 1));
    GuardaEscena(Pantalla(), "fichas_liquidadas.png");
}

class FichasReal : public prueba::MesaReal {
  protected:
    void SetUp() override {
        MesaReal::SetUp();
        CalculaDisposicion(800, 600);
        ColocaBotonera();
        JuegoActual = kSieteYMedia;
        PreparaBaraja();
        JugadorBanca = 2;
        for (int s = 1; s <= 4; ++s) EstadoJugador[s] = 1;
        ControlJuego[4] = 2;
        JugadorActual = 4;
        PartidaEnCurso = true;
        ManoEnCurso = true;
        RondaApuestasEnCurso = true;
        SerieActual = 1;
        SerieEnJuego = 1;
        FaseJuego = 2;
        ApuestaMaxima = 100;
        RehaceFichas(2, 500);
        RehaceFichas(4, 100);
        for (int s = 1; s <= 4; ++s) DibujaFichasJugador(s);
        MuestraLaMesa();
    }
};

TEST_F(FichasReal, AClickOnTheOwnPileLaysAChipOfThatKind) {
    QWidget* w = WidgetMesa();
    // The pile of tens: its top chip.
    const int n = Fichas[4][4];
    const QPoint pila(XPilaFichas(4, 4, n) + 16, YPilaFichas(4, 4, n) + 16);
    QTest::mouseMove(w, pila);
    QTest::mouseClick(w, Qt::LeftButton, {}, pila);
    EXPECT_EQ(Apuestas[4][1][2], 10);
    EXPECT_EQ(SumaFichas(4), 90);
    ASSERT_EQ(NumFichasApostadas[4][1], 1);
    EXPECT_EQ(FichasApostadas[4][1][1], 4);
    // Past the limit the chip is refused with its box, and nothing moves.
    ApuestaMaxima = 15;
    const int m = Fichas[4][4];
    const QPoint otra(XPilaFichas(4, 4, m) + 16, YPilaFichas(4, 4, m) + 16);
    QTest::mouseMove(w, otra);
    QTest::mouseClick(w, Qt::LeftButton, {}, otra);
    EXPECT_EQ(Apuestas[4][1][2], 10);
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
    EXPECT_EQ(entorno.mensajes.mostrados[0].titulo, "Límite sobrepasado");
}

}  // namespace
