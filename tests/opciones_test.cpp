// The option list: when a right click opens it, where it stands, the highlight, the choice,
// and Pumba's suit list that only a suit with unseen cards can close.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/estado_aplicacion.h"
#include "table/marco/estado_disposicion.h"
#include "core/textos.h"
#include "harness/falsos.h"
#include "harness/piloto.h"
#include "juegos_prueba.h"
#include "platform/superficie.h"
#include "platform/ventana.h"
#include "table/persona/continuar.h"
#include "model/estado_mesa.h"
#include "table/marco/estado_entrada.h"
#include "table/persona/opciones.h"
#include "table/marco/ventana_mesa.h"
#include "ui/cursores.h"

namespace {

using namespace vdr;

constexpr QRgb kAzul = Rgb(0, 0, 255);

class Opciones : public ::testing::Test {
  protected:
    void SetUp() override {
        LlenaTextosOpcion();
        AnchoPantalla = 800;
        AltoPantalla = 600;
        ZonaIzquierda[4] = 205;
        ZonaDerecha[4] = 454;
        ZonaArriba[4] = 430;
        ZonaAbajo[4] = 600;
        ZonaIzquierda[2] = 205;
        ZonaAbajo[2] = 140;
        // A person's turn in Tute: the hand of seat 4 is shown and a wait is on.
        JuegoActual = kTute;
        PartidaEnCurso = true;
        ManoEnCurso = true;
        EsperandoJugador = true;
        JugadorActual = 4;
    }
    void TearDown() override { DescargaMesa(); }

    // A click on the table at (x, y) followed by its Form_Click. For the click's moment
    // the zone of seat `zonaDelClic` covers the whole table and every other zone is empty
    // (0: the click is outside every seat).
    void Clic(int x, int y, int boton, int zonaDelClic) {
        zona = zonaDelClic;
        PosXRaton = static_cast<int16_t>(x);
        PosYRaton = static_cast<int16_t>(y);
        BotonRaton = static_cast<int16_t>(boton);
        const EstadoDisposicion disposicion = estadoDisposicion;
        for (int s = 1; s <= 4; ++s) {
            const bool enEsta = s == zona;
            ZonaIzquierda[s] = enEsta ? 0 : 1;
            ZonaArriba[s] = enEsta ? 0 : 1;
            ZonaDerecha[s] = enEsta ? 32767 : 0;
            ZonaAbajo[s] = enEsta ? 32767 : 0;
        }
        Form_Click();
        estadoDisposicion = disposicion;
    }
    Control* Lista() { return Mesa().Busca("Pic_SelOpciones"); }
    bool Abierta() { return Lista() && Lista()->Visible(); }
    // The highlight bar of line 1.. of the list.
    bool Marcada(int linea) {
        return Lista()->Lienzo().LeePixel(6, (linea - 1) * 18 + 4 + 14) == kAzul;
    }
    // Dark pixels in the check mark's column of a line.
    int Tinta(int linea) {
        int n = 0;
        const Superficie& s = Lista()->Lienzo();
        for (int x = 5; x < 13; ++x) {
            for (int y = (linea - 1) * 18 + 4; y < (linea - 1) * 18 + 18; ++y)
                n += qGray(s.LeePixel(x, y)) < 96 ? 1 : 0;
        }
        return n;
    }

    prueba::EntornoPruebas entorno;
    int zona = 0;
};

TEST_F(Opciones, ARightClickOnAShownHandOpensTheTwoOrderings) {
    Clic(300, 200, kBotonDerecho, 4);
    ASSERT_TRUE(Abierta());
    EXPECT_EQ(NumOpciones, 2);
    EXPECT_EQ(Lista()->X(), 300);
    EXPECT_EQ(Lista()->Y(), 200);
    EXPECT_EQ(Lista()->Ancho(), 190);
    EXPECT_EQ(Lista()->Alto(), 2 * 18 + 4);
    EXPECT_EQ(Tinta(1), 0);

    // With manual ordering on, the first line carries the bold check mark.
    OrdenacionManual = true;
    Clic(300, 200, kBotonDerecho, 4);
    EXPECT_GT(Tinta(1), 10);
    EXPECT_EQ(Tinta(2), 0);
}

TEST_F(Opciones, ARightClickOpensNothingWhereItMayNot) {
    struct Caso {
        const char* que;
        int zona;
        int boton;
        int16_t juego;
        bool esperando;
        bool partida;
        bool mano;
        int16_t cartas;
    };
    const Caso casos[] = {
        {"hidden cards", 2, kBotonDerecho, kTute, true, true, true, 1},
        {"outside the seats", 0, kBotonDerecho, kTute, true, true, true, 2},
        {"no hand in progress", 4, kBotonDerecho, kTute, true, false, false, 2},
        {"Black Jack", 4, kBotonDerecho, kBlackJack, true, true, true, 2},
        {"match runs, nobody waited for", 4, kBotonDerecho, kTute, false, true, true, 2},
        {"left button", 4, kBotonIzquierdo, kTute, true, true, true, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        DescargaMesa();
        JuegoActual = c.juego;
        EsperandoJugador = c.esperando;
        PartidaEnCurso = c.partida;
        ManoEnCurso = c.mano;
        CartasJugador[2] = 1;
        CartasJugador[4] = c.cartas;
        Clic(300, 200, c.boton, c.zona);
        EXPECT_FALSE(Abierta());
    }
}

TEST_F(Opciones, AClickOutsideEverySeatEndsManualOrdering) {
    for (const int boton : {kBotonIzquierdo, kBotonDerecho}) {
        OrdenacionManual = true;
        Clic(300, 300, boton, 4);
        EXPECT_TRUE(OrdenacionManual);
        Clic(300, 300, boton, 0);
        EXPECT_FALSE(OrdenacionManual);
    }
}

TEST_F(Opciones, NearTheBottomRightCornerTheListMovesInToFit) {
    Clic(790, 590, kBotonDerecho, 4);
    ASSERT_TRUE(Abierta());
    EXPECT_EQ(Lista()->X(), 800 - 190);
    EXPECT_EQ(Lista()->Y(), 600 - 40);
}

TEST_F(Opciones, TheLineUnderThePointerIsHighlighted) {
    Clic(300, 200, kBotonDerecho, 4);
    CursorActual = kCursorManoVerde;
    struct Caso {
        int y;
        int linea;
    };
    // Line L covers y from 18 L - 16 up to 18 L + 2.
    const Caso casos[] = {{1, 0}, {2, 1}, {19, 1}, {20, 2}, {37, 2}, {39, 3}};
    for (const Caso& c : casos) {
        Mesa().MueveRaton(0, 0, 300 + 50, 200 + c.y);
        EXPECT_EQ(OpcionMarcada, c.linea) << c.y;
        EXPECT_EQ(Marcada(1), c.linea == 1) << c.y;
        EXPECT_EQ(Marcada(2), c.linea == 2) << c.y;
    }
    // Over the list the table's pointer is the default one.
    EXPECT_EQ(CursorActual, kCursorPorDefecto);
}

TEST_F(Opciones, ReleasingOnALineChoosesIt) {
    static int decisiones;
    decisiones = 0;
    RegistroJuego pumba = prueba::CopiaDe(kPumba);
    pumba.DecideJugada = [] { ++decisiones; };
    prueba::JuegosSustituidos sustituto{pumba};
    Ventana& mesa = Mesa();

    // The first line switches manual ordering over.
    Clic(300, 200, kBotonDerecho, 4);
    mesa.MueveRaton(0, 0, 350, 200 + 10);
    mesa.Suelta(kBotonIzquierdo, 0, 350, 200 + 10);
    EXPECT_EQ(OpcionElegida, kOpcionOrdenManual);
    EXPECT_TRUE(OrdenacionManual);
    EXPECT_FALSE(Abierta());

    // The second sorts the seat clicked; in Pumba the seat in turn decides again.
    JuegoActual = kPumba;
    for (const int asiento : {2, 4}) {
        CartasJugador[asiento] = 2;
        Clic(300, 200, kBotonDerecho, asiento);
        mesa.MueveRaton(0, 0, 350, 200 + 25);
        mesa.Suelta(kBotonIzquierdo, 0, 350, 200 + 25);
        EXPECT_EQ(OpcionElegida, kOpcionOrdenAutomatico);
    }
    // A sorted seat is redrawn once: the view is told that it changed.
    EXPECT_EQ(entorno.vista.Eventos("jugador"), (std::vector<std::string>{"jugador 2", "jugador 4"}));
    EXPECT_EQ(decisiones, 1);

    // A release on no line does nothing; below the last line it closes choosing nothing.
    Clic(300, 200, kBotonDerecho, 4);
    mesa.MueveRaton(0, 0, 350, 200);
    mesa.Suelta(kBotonIzquierdo, 0, 350, 200);
    EXPECT_TRUE(Abierta());
    Pic_SelOpciones_MouseMove(0, 0, 50, 60);
    Pic_SelOpciones_MouseUp(kBotonIzquierdo, 0, 50, 60);
    EXPECT_FALSE(Abierta());
    EXPECT_EQ(OpcionElegida, 0);
}

TEST_F(Opciones, SortingTheSeatInTurnInTuteRebuildsItsLegalCards) {
    // Seat 4 holds a single card; its legal list names slot 1 once Tute decides again.
    JuegoActual = kTute;
    NumCartas[4][1] = 1;
    Cartas[4][1][1][AtrPalo] = 1;
    Cartas[4][1][1][AtrNumero] = 1;
    Cartas[4][1][1][AtrMarca] = 2;
    NumJugadasPosibles = 0;
    JugadasPosibles[1][2] = 0;
    CartasJugador[4] = 2;
    Clic(300, 200, kBotonDerecho, 4);
    Pic_SelOpciones_MouseMove(0, 0, 50, 25);
    Pic_SelOpciones_MouseUp(kBotonIzquierdo, 0, 50, 25);
    EXPECT_EQ(OpcionElegida, kOpcionOrdenAutomatico);
    EXPECT_EQ(PosCartaElegida, 1);
}

TEST_F(Opciones, PumbasSuitListClosesOnlyOnASuitWithUnseenCards) {
    JuegoActual = kPumba;
    EligiendoPalo = true;
    QuedanPalo[1] = 3;
    QuedanPalo[2] = 0;
    QuedanPalo[3] = 2;
    QuedanPalo[4] = 1;
    for (int k = 6; k <= 9; ++k) OpcionVisible[k] = true;
    DibujaSelOpciones();
    ASSERT_TRUE(Abierta());
    // Beside seat 4, in turn: 87 pixels along its zone, just above it.
    EXPECT_EQ(Lista()->Ancho(), 70);
    EXPECT_EQ(Lista()->Alto(), 4 * 18 + 4);
    EXPECT_EQ(Lista()->X(), 205 + 87);
    EXPECT_EQ(Lista()->Y(), 430 - 76 - 2);

    // Copas has no unseen cards: never highlighted, and a release there does nothing.
    Pic_SelOpciones_MouseMove(0, 0, 30, 25);
    EXPECT_EQ(OpcionMarcada, 2);
    EXPECT_FALSE(Marcada(2));
    Pic_SelOpciones_MouseUp(kBotonIzquierdo, 0, 30, 25);
    EXPECT_TRUE(Abierta());
    // Below the fourth line, nothing either.
    Pic_SelOpciones_MouseMove(0, 0, 30, 75);
    Pic_SelOpciones_MouseUp(kBotonIzquierdo, 0, 30, 75);
    EXPECT_TRUE(Abierta());
    EXPECT_TRUE(EligiendoPalo);

    // Neither the Continue button nor a right click closes it.
    prueba::Piloto piloto(entorno);
    Pic_BotContinuar_MouseDown(kBotonIzquierdo, 0, 0, 0);
    Clic(300, 200, kBotonDerecho, 4);
    EXPECT_TRUE(Abierta());
    EXPECT_EQ(NumOpciones, 4);

    Pic_SelOpciones_MouseMove(0, 0, 30, 45);
    EXPECT_TRUE(Marcada(3));
    Pic_SelOpciones_MouseUp(kBotonIzquierdo, 0, 30, 45);
    EXPECT_FALSE(Abierta());
    EXPECT_FALSE(EligiendoPalo);
    EXPECT_EQ(OpcionElegida - 5, 3);
}

TEST_F(Opciones, TheContinueButtonClosesTheList) {
    prueba::Piloto piloto(entorno);
    Clic(300, 200, kBotonDerecho, 4);
    ASSERT_TRUE(Abierta());
    Pic_BotContinuar_MouseDown(kBotonIzquierdo, 0, 0, 0);
    EXPECT_FALSE(Abierta());
}

}  // namespace
