// A whole table drawn by the seat drawing, the piles, the plates and the chips, saved as a
// PNG: to be looked at at its real size in the folder VENDRILA_ESCENAS names, if any.

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include "table/marco/disposicion.h"
#include "table/marco/estado_disposicion.h"
#include "model/fichas.h"
#include "games/trick/estado_bazas.h"
#include "jugador_comun.h"
#include "model/estado_mesa.h"
#include "table/marco/estado_dibujo.h"
#include "table/dibujo/sprites.h"
#include "table/asientos/tantos.h"

namespace {

using namespace vdr;
namespace fs = std::filesystem;

// The table window as the screen shows it: its surface with its visible controls on top.
QImage Pantalla() {
    Ventana& mesa = Mesa();
    QImage imagen = mesa.Fondo().Imagen().copy();
    QPainter p(&imagen);
    for (const auto& c : mesa.Controles())
        if (c->Visible()) p.drawImage(c->X(), c->Y(), c->Lienzo().Imagen());
    return imagen;
}

void PonMano(int jugador, const char* cartas, int vista) {
    int k = 0;
    for (const char* c = cartas; *c; c += 2) {
        ++k;
        Cartas[jugador][1][k][AtrPalo] = static_cast<int16_t>(c[0] - '0');
        Cartas[jugador][1][k][AtrNumero] =
            static_cast<int16_t>(c[1] <= '9' ? c[1] - '0' : c[1] - 'A' + 10);
        Cartas[jugador][1][k][AtrVista] = static_cast<int16_t>(vista);
        Cartas[jugador][1][k][AtrMarca] = 2;
    }
    NumCartas[jugador][1] = static_cast<int16_t>(k);
}

class EscenaDibujo : public prueba::ConMesa {
  protected:
    // Where VENDRILA_ESCENAS names a folder, the picture is kept there; otherwise it goes to
    // the test's own folder, removed with it, and the run leaves nothing behind.
    bool Guarda(const QImage& imagen, const char* nombre) const {
        const char* escenas = std::getenv("VENDRILA_ESCENAS");
        const fs::path carpeta = escenas ? fs::path(escenas) : entorno.Carpeta();
        return imagen.save(QString::fromStdString((carpeta / nombre).string()), "PNG");
    }
};

TEST_F(EscenaDibujo, ATuteTableWithFansPilesPlatesAndChips) {
    CalculaDisposicion(1024, 768);
    ColocaBotonera();
    Juego(kTute);
    NumMano = 1;

    // Seat 4 face up with a raised card and its last card half covered; seat 2 face down;
    // seat 1 face up sideways; seat 3 face down.
    PonMano(4, "1112131A2C3B4142", kVistaCara);
    Cartas[4][1][4][AtrMarca] = 1;
    Cartas[4][1][8][AtrTapada] = kMediaTapada;
    PonMano(2, "1314151617", kVistaReverso);
    PonMano(1, "2122232C3A4B", kVistaCara);
    PonMano(3, "111213141516171A", kVistaReverso);
    for (int j = 1; j <= 4; ++j) DibujaJugador(j);

    // The stock with the trump under it, the discard pile, the cards of the trick.
    PosXMazo = static_cast<int16_t>(ZonaDerecha[1] + 40);
    PosYMazo = static_cast<int16_t>(CentroMesaY - 71);
    CartasEnMazo = 18;
    PintaBajoMazo = true;
    PaloQuePinta = 3;
    NumeroQuePinta = 1;
    DibujaMazo();
    NumDescartes = 9;
    DibujaDescartes();
    DibujaCarta(Tapete(), PosXJugador[1], PosYJugador[1], kOrientacionDerecha, 4, 12, kVistaCara,
                0);
    DibujaCarta(Tapete(), PosXJugador[2], PosYJugador[2], kOrientacionDerecha, 4, 3, kVistaCara, 0);

    // Won tricks and points: seats 2 and 4 have points, seat 1 a trick worth nothing.
    NumVuelta = 4;
    GanadorBaza[1] = 4;
    GanadorBaza[2] = 2;
    GanadorBaza[3] = 1;
    Tantos[4][1] = Puntos(57);
    Tantos[2][1] = Puntos(8);
    for (int j = 1; j <= 4; ++j) DibujaTantosJugador(j);

    // Chip piles of seat 3, as the betting games stack them.
    const int pilas[7] = {0, 3, 5, 2, 6, 1, 4};
    for (int ficha = 6; ficha >= 1; --ficha)
        for (int n = 1; n <= pilas[ficha]; ++n)
            DibujaFicha(PosX[3][ficha] + DesplazaFichaX(3, n),
                        PosY[3][ficha] + DesplazaFichaY(3, n), ficha, OrientacionJugador[3]);

    const QImage imagen = Pantalla();
    EXPECT_TRUE(Mesa().Busca("Pic_Tantos", 4)->Visible());
    EXPECT_TRUE(Mesa().Busca("Pic_Tantos", 2)->Visible());
    EXPECT_FALSE(Mesa().Busca("Pic_Tantos", 1)->Visible());
    EXPECT_TRUE(Guarda(imagen, "mesa_tute.png"));
}

TEST_F(EscenaDibujo, ABlackJackTableWithASplitHand) {
    CalculaDisposicion(1024, 768);
    ColocaBotonera();
    Juego(kBlackJack);
    NumMano = 1;
    ManoEnCurso = true;
    FaseJuego = 4;
    JugadorBanca = 2;
    // Seat 4 split its pair of eights into two series and plays the second one.
    NumSeries[4] = 2;
    SerieActual = 1;
    PonMano(4, "18410B", kVistaCara);
    for (int k = 1; k <= 2; ++k) {
        Cartas[4][2][k][AtrPalo] = static_cast<int16_t>(k == 1 ? 2 : 3);
        Cartas[4][2][k][AtrNumero] = static_cast<int16_t>(k == 1 ? 8 : 1);
        Cartas[4][2][k][AtrVista] = kVistaCara;
        Cartas[4][2][k][AtrMarca] = 2;
    }
    NumCartas[4][2] = 2;
    PonMano(2, "3D2B", kVistaCara);
    PonMano(1, "4722", kVistaCara);
    PonMano(3, "1C3931", kVistaCara);
    for (int j = 1; j <= 4; ++j) DibujaJugador(j);
    SerieActual = 2;
    DibujaJugador(4);
    for (int j = 1; j <= 4; ++j) DibujaTantosJugador(j);
    const QImage imagen = Pantalla();
    EXPECT_TRUE(Guarda(imagen, "mesa_blackjack.png"));
}

}  // namespace
