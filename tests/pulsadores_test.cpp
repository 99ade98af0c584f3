// The action buttons: where each sits beside each seat, what a press records and which
// presses release the waiting driver, and the shown presses of the drivers and the tutor.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/estado_aplicacion.h"
#include "table/marco/estado_disposicion.h"
#include "core/textos.h"
#include "model/estado_apuestas.h"
#include "games/mus/valores.h"
#include "controles_prueba.h"
#include "harness/falsos.h"
#include "harness/piloto.h"
#include "juegos_prueba.h"
#include "platform/ventana.h"
#include "table/persona/continuar.h"
#include "table/marco/esperas.h"
#include "model/estado_mesa.h"
#include "table/marco/estado_entrada.h"
#include "redibujos.h"
#include "table/persona/opciones.h"
#include "table/persona/apostadora.h"
#include "table/persona/pulsadores.h"
#include "platform/eventos.h"
#include "table/persona/reparto_manual.h"
#include "table/asientos/estado_senales.h"
#include "table/marco/ventana_mesa.h"
#include "ui/botones.h"
#include "ui/cursores.h"
#include "ui/estado_controles.h"

namespace {

using namespace vdr;

// Zones chosen so that the centred place of seats 1 and 2 has an odd half (rounded up to
// even) and that of seat 3 an even one (rounded down).
void FijaZonas() {
    const int zonas[5][4] = {{0, 0, 0, 0},
                             {0, 151, 140, 400},
                             {205, 0, 454, 140},
                             {570, 150, 710, 399},
                             {205, 430, 454, 600}};
    for (int j = 1; j <= 4; ++j) {
        ZonaIzquierda[j] = static_cast<int16_t>(zonas[j][0]);
        ZonaArriba[j] = static_cast<int16_t>(zonas[j][1]);
        ZonaDerecha[j] = static_cast<int16_t>(zonas[j][2]);
        ZonaAbajo[j] = static_cast<int16_t>(zonas[j][3]);
    }
}

class Pulsadores : public ::testing::Test {
  protected:
    void SetUp() override {
        LlenaNombresJuego();
        LlenaTitulosControl();
        AnchoPantalla = 800;
        AltoPantalla = 600;
        FijaZonas();
    }
    void TearDown() override { DescargaMesa(); }

    Control& Boton(int b) {
        Control* c = Mesa().Busca("Pic_Pulsador", b);
        EXPECT_NE(c, nullptr) << b;
        return *c;
    }

    prueba::EntornoPruebas entorno;
    std::vector<std::string> registro;
    // The buttons' sounds and holds, in order.
    prueba::ControlesAnotados anotados{entorno.reloj, registro};
};

TEST_F(Pulsadores, SitBesideTheSeatByGroupAndGame) {
    struct Caso {
        int16_t juego;
        int jugador;
        int boton;
        int16_t fase;
        int x, y, ancho, alto;
    };
    const Caso casos[] = {
        // A single button centred on the zone; seats 1 and 3 stand it on end.
        {kTute, 4, 81, 0, 276, 421, 109, 23},
        {kTute, 2, 82, 0, 276, 126, 109, 23},
        {kTute, 1, 81, 0, 127, 222, 23, 109},
        {kTute, 3, 81, 0, 561, 220, 23, 109},
        // Black Jack away from the bank: a pair of slots, 38 pixels off the hand.
        {kBlackJack, 4, 81, 0, 213, 383, 109, 23},
        {kBlackJack, 4, 82, 0, 338, 383, 109, 23},
        {kBlackJack, 1, 82, 0, 165, 284, 23, 109},
        // At the bank itself nothing moves it off.
        {kBlackJack, 2, 81, 0, 213, 126, 109, 23},
        {kSieteYMedia, 3, 82, 0, 523, 283, 23, 109},
        {kPoker, 4, 82, 0, 276, 397, 109, 23},
        {kPoker, 4, 88, 0, 276, 397, 109, 23},
        {kChinchon, 2, 96, 0, 213, 126, 109, 23},
        {kChinchon, 2, 97, 0, 338, 126, 109, 23},
        // Mus pairs only its declarations; "Descarto" stays centred.
        {kMus, 1, 98, 0, 155, 159, 23, 109},
        {kMus, 1, 99, 0, 155, 284, 23, 109},
        {kMus, 3, 100, 0, 533, 158, 23, 109},
        {kMus, 3, 101, 0, 533, 283, 23, 109},
        {kMus, 4, 88, 0, 276, 393, 109, 23},
        // The arrows: the one that points along the fan sits at its far end.
        {kBlackJack, 1, 83, 0, 132, 159, 23, 23},
        {kBlackJack, 1, 84, 0, 132, 370, 23, 23},
        {kBlackJack, 2, 83, 0, 424, 131, 23, 23},
        {kBlackJack, 2, 84, 0, 221, 131, 23, 23},
        {kBlackJack, 3, 83, 0, 556, 369, 23, 23},
        {kBlackJack, 3, 84, 0, 556, 158, 23, 23},
        {kBlackJack, 4, 83, 0, 213, 414, 23, 23},
        {kBlackJack, 4, 84, 0, 424, 414, 23, 23},
        {kBlackJack, 1, 85, 0, 132, 159, 23, 90},
        {kBlackJack, 2, 86, 0, 213, 131, 90, 23},
        {kBlackJack, 3, 85, 0, 556, 158, 23, 90},
        {kBlackJack, 4, 86, 0, 213, 414, 90, 23},
        // The Mus order: "Mando envidar" 24 pixels nearer the centre than "Mando cortar".
        {kMus, 1, 102, 1, 127, 185, 23, 180},
        {kMus, 2, 102, 1, 240, 126, 180, 23},
        {kMus, 3, 102, 1, 561, 184, 23, 180},
        {kMus, 4, 102, 1, 240, 421, 180, 23},
        {kMus, 1, 102, 5, 151, 185, 23, 180},
        {kMus, 2, 102, 5, 240, 150, 180, 23},
        {kMus, 3, 102, 5, 537, 184, 23, 180},
        {kMus, 4, 102, 5, 240, 397, 180, 23},
    };
    JugadorBanca = 2;
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << "juego " << c.juego << " asiento " << c.jugador
                                          << " botón " << c.boton << " fase " << c.fase);
        JuegoActual = c.juego;
        FaseJuego = c.fase;
        SituaPulsador(c.jugador, false, c.boton);
        Control& b = Boton(c.boton);
        EXPECT_EQ(b.X(), c.x);
        EXPECT_EQ(b.Y(), c.y);
        EXPECT_EQ(b.Ancho(), c.ancho);
        EXPECT_EQ(b.Alto(), c.alto);
        EXPECT_TRUE(b.Visible());
        EXPECT_EQ(b.Cursor, kCursorManoIndice);
        EXPECT_EQ(Mesa().DescripcionEn(c.x + 5, c.y + 5), DescripcionPulsador(c.boton));
        if (c.boton == 83 || c.boton == 84) {
            EXPECT_EQ(JugadorBotones, c.jugador);
        }
        if (c.boton == 102) {
            EXPECT_EQ(TituloControl[102], c.fase == 5 ? "Mando envidar" : "Mando cortar");
        }
    }
    // Painting makes no sound; only the pressed face holds.
    registro.clear();
    SituaPulsador(4, true, 81);
    EXPECT_EQ(registro, std::vector<std::string>{"pausa 210"});
}

TEST_F(Pulsadores, PressedAndReleasedFacesDiffer) {
    JuegoActual = kTute;
    SituaPulsador(4, false, 81);
    const QImage suelto = Boton(81).Lienzo().Imagen().copy();
    SituaPulsador(4, true, 81);
    EXPECT_NE(Boton(81).Lienzo().Imagen(), suelto);
    SituaPulsador(4, false, 81);
    EXPECT_EQ(Boton(81).Lienzo().Imagen(), suelto);
}

// What each press records and whether it releases the driver's wait.
struct Pulsacion {
    int boton;
    bool* decision;
    bool libera;
};

TEST_F(Pulsadores, APressRecordsItsDecisionAndReleasesTheWait) {
    const Pulsacion casos[] = {
        {81, &DecisionCarta, true},  {82, &DecisionServido, true}, {85, &DecisionDoblar, true},
        {86, &DecisionSeguro, true}, {96, &DecisionCerrar, true},  {97, &DecisionSeguir, true},
        {98, &DecisionMus, true},    {99, &DecisionNoMus, true},   {88, nullptr, true},
        {83, nullptr, false},        {84, nullptr, false},         {87, nullptr, false},
        {95, nullptr, false},        {102, nullptr, false},
    };
    prueba::Piloto piloto(entorno);
    piloto.destinos.botonAccion = [](int b) {
        Pic_Pulsador_MouseDown(b, kBotonIzquierdo, 0, 0, 0);
    };
    JuegoActual = kBlackJack;
    for (const Pulsacion& c : casos) {
        SCOPED_TRACE(c.boton);
        estadoEntrada = EstadoEntrada{};
        PartidaEnCurso = true;
        ManoEnCurso = true;
        JugadorActual = 4;
        ControlJuego[4] = 2;
        registro.clear();
        const int64_t continuaciones = piloto.continuaciones;
        piloto.PulsaBotonAccion(c.boton);
        // A press that leaves the wait running needs Continue to end it.
        piloto.PulsaContinuar();
        EsperaContinuar();
        EXPECT_EQ(piloto.continuaciones - continuaciones, c.libera ? 0 : 1);
        EXPECT_EQ(piloto.Pendientes(), c.libera ? 1u : 0u);
        while (piloto.Pendientes() > 0) {
            EsperaContinuar();
        }
        if (c.decision) {
            EXPECT_TRUE(*c.decision);
        }
        // Shown pressed with its sound and hold, then released with its own sound; the
        // click on Continue that ends the wait has its own.
        EXPECT_EQ(registro, (std::vector<std::string>{"sonido 6", "pausa 210", "sonido 7",
                                                      "sonido 9"}));
    }
}

TEST_F(Pulsadores, APressNeverTouchesJugadaManual) {
    for (const bool antes : {true, false}) {
        JugadaManual = antes;
        EsperandoJugador = true;
        Pic_Pulsador_MouseDown(81, kBotonDerecho, 0, 0, 0);
        EXPECT_EQ(JugadaManual, antes);
        EXPECT_FALSE(EsperandoJugador);
    }
}

TEST_F(Pulsadores, SiHayAndNoHayFollowTheLance) {
    struct Caso {
        int boton;
        bool tiene;
        bool actua;
    };
    const Caso casos[] = {
        {100, true, true}, {100, false, false}, {101, false, true}, {101, true, false}};
    JuegoActual = kMus;
    JugadorActual = 3;
    LanceActual = kPares;
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.boton << (c.tiene ? " tiene" : " no tiene"));
        DecisionSiHay = DecisionNoHay = false;
        Lances[kPares].Tiene[3] = c.tiene;
        Lances[kPares].Tiene[1] = !c.tiene;  // another seat's hand decides nothing
        EsperandoJugador = true;
        registro.clear();
        Pic_Pulsador_MouseDown(c.boton, kBotonIzquierdo, 0, 0, 0);
        EXPECT_EQ(c.boton == 100 ? DecisionSiHay : DecisionNoHay, c.actua);
        EXPECT_EQ(EsperandoJugador, !c.actua);
        // A refused press still shows as a press.
        EXPECT_EQ(registro, (std::vector<std::string>{"sonido 6", "pausa 210", "sonido 7"}));
    }
}

TEST_F(Pulsadores, TheMusOrderIsKeptForTheSeatInTurnByPhase) {
    JuegoActual = kMus;
    JugadorActual = 2;
    EsperandoJugador = true;
    FaseJuego = 1;
    Pic_Pulsador_MouseDown(102, kBotonIzquierdo, 0, 0, 0);
    EXPECT_TRUE(MandaCortar[2]);
    EXPECT_FALSE(MandaEnvidar[2]);
    FaseJuego = 5;
    JugadorActual = 4;
    Pic_Pulsador_MouseDown(102, kBotonIzquierdo, 0, 0, 0);
    EXPECT_TRUE(MandaEnvidar[4]);
    EXPECT_FALSE(MandaCortar[4]);
    FaseJuego = 3;
    Pic_Pulsador_MouseDown(102, kBotonIzquierdo, 0, 0, 0);
    EXPECT_FALSE(MandaCortar[4]);
    EXPECT_TRUE(EsperandoJugador);
}

TEST_F(Pulsadores, TheArrowsBrowseTheSplitHandsWithinRange) {
    std::vector<std::string> hechos;
    // Before the seat is redrawn the press has drawn its plate again (with no points it is
    // hidden) and named the serie in its bubble: both are read back as the redraw shows,
    // and the plate is shown again for the next press.
    Mesa().Agrega("Pic_Tantos", 3).FijaVisible(true);
    prueba::RedibujosMesa redibujos({3});
    redibujos.alRedibujar = [&](int j) {
        if (Control* placa = Mesa().Busca("Pic_Tantos", j); placa && !placa->Visible()) {
            hechos.push_back("tantos " + std::to_string(j));
            placa->FijaVisible(true);
        }
        const int serie = SerieActual;
        if (const std::string& texto = TextoBocadillo[j][serie]; !texto.empty()) {
            hechos.push_back("bocadillo " + std::to_string(j) + "/" + std::to_string(serie) + " " +
                             texto + " " + std::to_string(ColorBocadillo[j][serie]) + " " +
                             std::to_string(EstiloBocadillo[j][serie]));
        }
        hechos.push_back("jugador " + std::to_string(j));
    };
    static std::vector<std::string>* panel;
    panel = &hechos;
    RegistroJuego siete = prueba::CopiaDe(kSieteYMedia);
    siete.DibujaFichasJugador = [](int j) { panel->push_back("fichas " + std::to_string(j)); };
    prueba::JuegosSustituidos sustituto{siete};

    JuegoActual = kBlackJack;
    JugadorActual = 3;
    NumSeries[3] = 3;
    SerieActual = 2;
    EsperandoJugador = true;
    Pic_Pulsador_MouseDown(84, kBotonIzquierdo, 0, 0, 0);
    EXPECT_EQ(SerieActual, 3);
    EXPECT_EQ(hechos,
              (std::vector<std::string>{"tantos 3", "bocadillo 3/3 Serie 3 65535 1", "jugador 3"}));
    hechos.clear();
    // Past either end only the press shows.
    Pic_Pulsador_MouseDown(84, kBotonIzquierdo, 0, 0, 0);
    SerieActual = 1;
    Pic_Pulsador_MouseDown(83, kBotonIzquierdo, 0, 0, 0);
    EXPECT_EQ(SerieActual, 1);
    EXPECT_TRUE(hechos.empty());
    EXPECT_TRUE(EsperandoJugador);

    // In Siete y media's betting round the panel follows the hand in play.
    JuegoActual = kSieteYMedia;
    RondaApuestasEnCurso = true;
    SerieEnJuego = 1;
    DibujaApostadora();
    ASSERT_TRUE(ApostadoraVisible());
    Pic_Pulsador_MouseDown(84, kBotonIzquierdo, 0, 0, 0);
    EXPECT_FALSE(ApostadoraVisible());
    hechos.clear();
    Pic_Pulsador_MouseDown(83, kBotonIzquierdo, 0, 0, 0);
    EXPECT_EQ(SerieActual, 1);
    EXPECT_EQ(hechos, (std::vector<std::string>{"tantos 3", "bocadillo 3/1 Serie 1 65535 1",
                                                "jugador 3", "fichas 3"}));
    EXPECT_TRUE(ApostadoraVisible());
}

TEST_F(Pulsadores, PumbaIsCalledOnlyWhenItMayBe) {
    struct Caso {
        int16_t control;
        int16_t fase;
        bool gritado;
        bool llama;
    };
    const Caso casos[] = {{2, 1, false, true}, {2, 1, true, true},  {1, 1, false, false},
                          {1, 2, false, true}, {2, 2, true, false}, {2, 3, false, false}};
    static int llamadas;
    RegistroJuego pumba = prueba::CopiaDe(kPumba);
    pumba.CompruebaPumba = [] { ++llamadas; };
    prueba::JuegosSustituidos sustituto{pumba};
    JuegoActual = kPumba;
    JugadorActual = 4;
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.control << " " << c.fase << " " << c.gritado);
        llamadas = 0;
        ControlJuego[4] = c.control;
        FaseJuego = c.fase;
        PumbaGritado = c.gritado;
        Pic_Pulsador_MouseDown(95, kBotonIzquierdo, 0, 0, 0);
        EXPECT_EQ(llamadas, c.llama ? 1 : 0);
    }
}

TEST_F(Pulsadores, RestOfTheCardsRunsTheRandomDealOfTheRest) {
    int llamadas = 0;
    // A manual deal with a card still to give: the random deal lets events through before
    // each card, and is seen running there; the deal then ends.
    RepartoManualEnCurso = true;
    CartasPorJugador = 1;
    JugadoresEnMano = 1;
    InstalaBuclesEventos(
        [&] {
            if (!RepartiendoAlAzar) return;
            ++llamadas;
            RepartoManualEnCurso = false;
        },
        nullptr);
    EsperandoJugador = true;
    Pic_Pulsador_MouseDown(87, kBotonIzquierdo, 0, 0, 0);
    InstalaBuclesEventos(nullptr, nullptr);
    EXPECT_EQ(llamadas, 1);
    EXPECT_TRUE(EsperandoJugador);
}

TEST_F(Pulsadores, APressClosesTheOptionListButNotPumbasSuitList) {
    PosXRaton = 300;
    PosYRaton = 300;
    OpcionVisible[4] = OpcionVisible[5] = true;
    DibujaSelOpciones();
    Control* lista = Mesa().Busca("Pic_SelOpciones");
    ASSERT_NE(lista, nullptr);
    ASSERT_TRUE(lista->Visible());
    Pic_Pulsador_MouseDown(82, kBotonIzquierdo, 0, 0, 0);
    EXPECT_FALSE(lista->Visible());

    JuegoActual = kPumba;
    JugadorActual = 4;
    EligiendoPalo = true;
    for (int k = 4; k <= 9; ++k) OpcionVisible[k] = k >= 6;
    DibujaSelOpciones();
    ASSERT_TRUE(lista->Visible());
    Pic_Pulsador_MouseDown(95, kBotonIzquierdo, 0, 0, 0);
    EXPECT_TRUE(lista->Visible());
}

TEST_F(Pulsadores, AClickOnTheTableWindowReachesTheButton) {
    JuegoActual = kBlackJack;
    JugadorBanca = 2;
    SituaPulsador(4, false, 82);
    EsperandoJugador = true;
    Mesa().Pulsa(kBotonIzquierdo, 0, 338 + 50, 383 + 10);
    EXPECT_TRUE(DecisionServido);
    EXPECT_FALSE(EsperandoJugador);
    // A hidden button takes nothing.
    DecisionServido = false;
    Boton(82).FijaVisible(false);
    Mesa().Pulsa(kBotonIzquierdo, 0, 338 + 50, 383 + 10);
    EXPECT_FALSE(DecisionServido);
}

TEST_F(Pulsadores, AShownPressPlaysItsCyclesAtTheSeatInTurn) {
    prueba::Piloto piloto(entorno);
    JuegoActual = kMus;
    FaseJuego = 1;
    JugadorActual = 2;
    VelocidadJuego = 50;
    const int64_t antes = entorno.reloj.Milisegundos();
    AnimaPulsador(99, 2);
    // Each cycle: released 360, pressed (the painter's own 210) with sound 6 then 420.
    EXPECT_EQ(registro, (std::vector<std::string>{"pausa 210", "sonido 6", "pausa 210",
                                                  "sonido 6"}));
    EXPECT_GE(entorno.reloj.Milisegundos() - antes, 2 * (360 + 210 + 420));
    EXPECT_LE(entorno.reloj.Milisegundos() - antes, 2 * (360 + 210 + 420) + 10);
    Control& b = Boton(99);
    EXPECT_EQ(b.X(), 338);
    EXPECT_EQ(b.Y(), 154);
    EXPECT_TRUE(b.Visible());
    // It ends released and decides nothing.
    const QImage final = b.Lienzo().Imagen().copy();
    SituaPulsador(2, false, 99);
    EXPECT_EQ(b.Lienzo().Imagen(), final);
    EXPECT_FALSE(DecisionNoMus);
    EXPECT_EQ(piloto.llamadas, 0);
}

}  // namespace
