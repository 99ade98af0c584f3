// The table window's pointer and keys, driven through the window's own entry points: what
// lies under the mouse, the cursor each place shows, and what a click or a key does to the
// waiting driver.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "table/marco/vista_dibujada.h"

#include "core/codigos.h"
#include "table/marco/disposicion.h"
#include "model/estado_aplicacion.h"
#include "table/marco/estado_disposicion.h"
#include "model/estado_apuestas.h"
#include "games/trick/estado_bazas.h"
#include "harness/falsos.h"
#include "harness/piloto.h"
#include "platform/eventos.h"
#include "platform/ventana.h"
#include "table/asientos/abanico.h"
#include "table/marco/esperas.h"
#include "model/estado_mesa.h"
#include "table/marco/estado_dibujo.h"
#include "table/marco/estado_entrada.h"
#include "model/estado_mano.h"
#include "table/asientos/estado_senales.h"
#include "juegos_prueba.h"
#include "redibujos.h"
#include "table/persona/opciones.h"
#include "table/persona/raton.h"
#include "model/reparto.h"
#include "table/marco/ventana_mesa.h"
#include "ui/cursores.h"

namespace {

using namespace vdr;

// A window point in pixels, used both to aim the pilot's pointer events and to call the hit tests
// directly.
struct Punto {
    int x;
    int y;
};

// Each test starts from the same table: a 1024 by 768 layout, the button bar placed, the pilot's
// pointer events routed into the table window, and a person's turn in Tute at seat 4.
class Raton : public ::testing::Test {
  protected:
    void SetUp() override {
        // Every zone, fan and pile position that the helpers and tests read comes from this
        // layout, so it runs before any hand is dealt.
        CalculaDisposicion(1024, 768);
        ColocaBotonera();
        // The pilot's press, move and release reach the table window's own handlers, so a queued
        // click goes through the same path as a real one.
        piloto.destinos.ratonPulsa = [](int b, int s, int x, int y) { Mesa().Pulsa(b, s, x, y); };
        piloto.destinos.ratonMueve = [](int b, int s, int x, int y) {
            Mesa().MueveRaton(b, s, x, y);
        };
        piloto.destinos.ratonSuelta = [](int b, int s, int x, int y) { Mesa().Suelta(b, s, x, y); };
        // The person's turn in a Tute hand: seat 4 holds five cards, slots 2 and 4 are the
        // plays the obligation allows.
        JuegoActual = kTute;
        PartidaEnCurso = true;
        ManoEnCurso = true;
        JugadorActual = 4;
        TurnoManual = true;
        HayObligacion = true;
        JugadorSalida = 1;
        NumJugadasPosibles = 2;
        // The first index is the play's number, from 1 to NumJugadasPosibles; index 2 holds the
        // slot that play uses.
        JugadasPosibles[1][2] = 2;
        JugadasPosibles[2][2] = 4;
        // All four seats are in the hand and hold the same five cards in serie 1, so any seat's
        // fan can be aimed at.
        for (int s = 1; s <= 4; ++s) {
            JugadorEnJuego[s] = true;
            Mano(s, {{1, 1}, {1, 7}, {2, 5}, {3, 12}, {4, 3}});
        }
    }
    // Unloading the table here lets the next test's SetUp build a fresh window and layout.
    void TearDown() override { DescargaMesa(); }

    // Writes the cards face up into slots 1 to n of the serie, with AtrMarca set to 2; in the
    // Poker test a click turns 2 into 1 (marked) and a second click turns it back.
    void Mano(int s, const std::vector<std::pair<int, int>>& cartas, int serie = 1) {
        for (size_t k = 0; k < cartas.size(); ++k) {
            auto& c = Cartas[s][serie][k + 1];
            c[AtrPalo] = static_cast<int16_t>(cartas[k].first);
            c[AtrNumero] = static_cast<int16_t>(cartas[k].second);
            c[AtrVista] = 2;
            c[AtrMarca] = 2;
            c[AtrTapada] = 0;
        }
        NumCartas[s][serie] = static_cast<int16_t>(cartas.size());
        // The seat drawing leaves the fan's extent behind; the hit test reads it.
        HallaPosicionCarta(s, 1, static_cast<int>(cartas.size()));
    }

    // A point on the part of card `slot` of the seat that no later card covers: each fan
    // grows from its start, clockwise round the table.
    Punto SobreCarta(int s, int slot) {
        // HallaPosicionCarta leaves the slot's corner in PosXCarta and PosYCarta. Along the fan,
        // each offset keeps 5 pixels from one edge or goes out to 95, on whichever side the next
        // slot leaves uncovered. Across the fan, the offset is 70.
        HallaPosicionCarta(s, slot, NumCartas[s][1]);
        switch (s) {
            case 1:
                return {PosXCarta + 70, PosYCarta + 5};
            case 2:
                return {PosXCarta + 95, PosYCarta + 70};
            case 3:
                return {PosXCarta + 70, PosYCarta + 95};
            default:
                return {PosXCarta + 5, PosYCarta + 70};
        }
    }

    // Runs event delivery until the pilot's queue is empty, so the assertions that follow see the
    // state left by every queued press, move and release.
    void Entrega() {
        while (piloto.Pendientes() > 0) DejaPasarEventos();
    }
    // Besides returning the cursor, this checks that the window's own Cursor matches the global
    // CursorActual after the move.
    int CursorEn(Punto p) {
        piloto.MueveRaton(p.x, p.y);
        Entrega();
        EXPECT_EQ(Mesa().Cursor, CursorActual) << "the window shows what a click acts on";
        return CursorActual;
    }
    // piloto.Clic queues a press and a release; Entrega delivers both before the test goes on.
    void Clic(Punto p, int boton = kBotonIzquierdo) {
        piloto.Clic(p.x, p.y, boton);
        Entrega();
    }

    // entorno is declared before piloto because piloto is built from it, and members are
    // initialised in declaration order.
    prueba::EntornoPruebas entorno;
    prueba::Piloto piloto{entorno};
};

TEST_F(Raton, HitTestNamesTheCardOnTopAndTheFanEnds) {
    // Over two overlapping cards, the later slot is drawn on top and wins.
    HallaPosicionCarta(4, 3, 5);
    // At 50 pixels past slot 3's corner, the point is still inside slot 3 but slot 4 already
    // covers it; the hit test must answer with slot 4.
    const Punto solape{PosXCarta + 50, PosYCarta + 70};
    DetectaJdorYCar(solape.x, solape.y);
    EXPECT_EQ(JugadorBajoRaton, 4);
    EXPECT_EQ(PosCartaBajoRaton, 4);

    struct Caso {
        const char* donde;
        int s;
        int x;
        int y;
        int jugador;
    };
    // Each cross coordinate lies well inside its seat's zone, so only the coordinate along the fan
    // decides the hit.
    const int y4 = ZonaArriba[4] + 60;
    const int x1 = ZonaIzquierda[1] + 30;
    const std::vector<Caso> casos = {
        {"seat 4, last pixel of its fan", 4, InicioAbanico[4] + LargoAbanico[4] - 1, y4, 4},
        {"seat 4, one past its fan", 4, InicioAbanico[4] + LargoAbanico[4], y4, 0},
        {"seat 1, its fan's far end is included", 1, x1, InicioAbanico[1] + LargoAbanico[1], 1},
        {"seat 1, one past", 1, x1, InicioAbanico[1] + LargoAbanico[1] + 1, 0},
        {"the centre of the table", 0, CentroMesaX, CentroMesaY, 0},
    };
    // Each case runs the hit test afresh. A JugadorBajoRaton of 0 means the point is on no seat's
    // fan.
    for (const Caso& c : casos) {
        DetectaJdorYCar(c.x, c.y);
        EXPECT_EQ(JugadorBajoRaton, c.jugador) << c.donde;
    }
}

TEST_F(Raton, ZonesAreOpenTowardsTheEdgeBehindEachSeat) {
    // Each point lies on the screen edge behind its seat, at one of the zone's own bounds: x 0 for
    // seat 1, y 0 for seat 2, the table's right edge for seat 3, and the screen's bottom for seat
    // 4.
    const std::vector<std::pair<Punto, int>> casos = {
        {{0, ZonaArriba[1]}, 1},
        {{ZonaDerecha[2], 0}, 2},
        {{AnchoMesa - 1, ZonaAbajo[3]}, 3},
        {{ZonaIzquierda[4], AltoPantalla - 1}, 4},
        {{CentroMesaX, CentroMesaY}, 0},
    };
    for (const auto& [p, zona] : casos) {
        DetectaZonaCartas(p.x, p.y);
        EXPECT_EQ(ZonaBajoRaton, zona) << p.x << "," << p.y;
    }
}

TEST_F(Raton, TheCursorTellsWhatAClickWillDo) {
    struct Caso {
        const char* que;
        std::function<void()> prepara;
        std::function<Punto()> donde;
        int cursor;
    };
    // carta(slot) returns a closure, so SobreCarta runs after the case's prepara and reads the fan
    // positions as they are at that moment.
    const auto carta = [this](int slot) { return [this, slot] { return SobreCarta(4, slot); }; };
    const auto mazo = [] { return Punto{PosXMazo - 18, PosYMazo + 70}; };
    const auto descartes = [] { return Punto{PosXDescartes + 101, PosYDescartes + 141}; };
    const auto ficha = [](int k) {
        return [k] { return Punto{PosX[4][k] + 16, PosY[4][k] + 16}; };
    };
    const auto nada = [] {};
    // An expected cursor of 0 marks a place where, by the case's label, a click does nothing.
    const std::vector<Caso> casos = {
        {"a legal card", nada, carta(2), kCursorManoVerde},
        {"an illegal card", nada, carta(1), kCursorManoRoja},
        {"another seat's card", nada, [this] { return SobreCarta(2, 1); }, 0},
        {"the trump under the stock, exchange on offer", [] { CambioTriunfo = 7; }, mazo,
         kCursorCambiar},
        {"the stock with no exchange", nada, mazo, 0},
        {"a computer's turn", [] { ControlJuego[4] = 1; }, carta(2), 0},
        {"Chinchón drawing: the hand",
         [] {
             JuegoActual = kChinchon;
             FaseJuego = 1;
         },
         carta(2), 0},
        {"Chinchón drawing: the stock",
         [] {
             JuegoActual = kChinchon;
             FaseJuego = 1;
             EligiendoMonton = true;
         },
         mazo, kCursorManoAbierta},
        {"Chinchón drawing: the discard pile's far corner",
         [] {
             JuegoActual = kChinchon;
             EligiendoMonton = true;
         },
         descartes, kCursorManoAbierta},
        {"Chinchón discarding",
         [] {
             JuegoActual = kChinchon;
             FaseJuego = 2;
         },
         carta(1), kCursorManoVerde},
        {"Mus outside its discards",
         [] {
             JuegoActual = kMus;
             FaseJuego = 5;
         },
         carta(1), 0},
        {"Mus discards",
         [] {
             JuegoActual = kMus;
             FaseJuego = 4;
         },
         carta(1), kCursorManoVerde},
        {"a chip pile in a betting round",
         [] {
             JuegoActual = kPoker;
             RondaApuestasEnCurso = true;
             Fichas[4][3] = 1;
         },
         ficha(3), kCursorManoIndice},
        {"a card in a betting round",
         [] {
             JuegoActual = kPoker;
             RondaApuestasEnCurso = true;
         },
         carta(2), 0},
        {"a one-chip pile is hit strictly inside its box",
         [] {
             JuegoActual = kPoker;
             RondaApuestasEnCurso = true;
             Fichas[4][3] = 1;
         },
         [] {
             return Punto{PosX[4][3], PosY[4][3] + 16};
         },
         0},
        {"Black Jack: a card dealt face down",
         [] {
             JuegoActual = kBlackJack;
             Cartas[4][1][2][AtrTapada] = 1;
         },
         carta(2), kCursorVoltear},
        {"Black Jack: a pair that may be split",
         [] {
             JuegoActual = kBlackJack;
             PuedeAbrirSerie = true;
         },
         carta(2), kCursorAbrirse},
        {"Siete y media: a four that may be exchanged",
         [] {
             JuegoActual = kSieteYMedia;
             RondaApuestasEnCurso = true;
             PuedeAbrirJuego = true;
         },
         carta(1), kCursorCambiar},
        {"manual ordering over a shown hand", [] { OrdenacionManual = true; },
         [this] { return SobreCarta(4, 3); }, kCursorManoAbierta},
        {"manual ordering over a hidden hand",
         [] {
             OrdenacionManual = true;
             CartasJugador[2] = 1;
         },
         [this] { return SobreCarta(2, 3); }, 0},
        {"a card being dragged",
         [] {
             OrdenacionManual = true;
             ArrastrandoCarta = true;
         },
         mazo, kCursorManoCerrada},
        {"choosing the leader: a seat in the hand", [] { EligiendoMano = true; },
         [] {
             return Punto{ZonaIzquierda[2] + 10, 5};
         },
         kCursorManoIndice},
        {"choosing the leader: a seat out of the hand",
         [] {
             EligiendoMano = true;
             JugadorEnJuego[2] = false;
         },
         [] {
             return Punto{ZonaIzquierda[2] + 10, 5};
         },
         0},
    };
    // The five state structs are saved before each case and restored after it, so one case's game,
    // phase or flags do not carry into the next; the fixture's hands and layout stay as SetUp left
    // them.
    for (const Caso& c : casos) {
        const EstadoMesa mesa = estadoMesa;
        const EstadoMano mano = estadoMano;
        const EstadoApuestas apuestas = estadoApuestas;
        const EstadoRaton raton = estadoRaton;
        const EstadoAplicacion aplicacion = estadoAplicacion;
        c.prepara();
        EXPECT_EQ(CursorEn(c.donde()), c.cursor) << c.que;
        estadoMesa = mesa;
        estadoMano = mano;
        estadoApuestas = apuestas;
        estadoRaton = raton;
        estadoAplicacion = aplicacion;
    }
}

TEST_F(Raton, OnlyALegalCardEndsTheWait) {
    prueba::RedibujosMesa redibujos;
    PausaEntreJugadas = false;
    // A ControlJuego of 2 makes seat 4 the person's; in the cursor test, 1 stands for a computer's
    // turn.
    ControlJuego[4] = 2;
    const Punto ilegal = SobreCarta(4, 1);
    const Punto legal = SobreCarta(4, 4);
    // Nothing is delivered until EsperaContinuar runs the queue. The illegal click comes first,
    // then the queued check, then the legal press, which ends the wait and leaves its release
    // still pending.
    piloto.Clic(ilegal.x, ilegal.y);
    piloto.Ejecuta([] { EXPECT_TRUE(EsperandoJugador) << "an illegal card keeps the wait"; });
    piloto.Clic(legal.x, legal.y);
    EsperaContinuar();
    EXPECT_EQ(piloto.Pendientes(), 1u) << "the wait ends at the press; its release follows";
    EXPECT_EQ(PosCartaElegida, 4);
    EXPECT_TRUE(JugadaManual);
    EXPECT_FALSE(TurnoManual);
    // Exactly one card-leaving sound and a redraw of seat 4 alone: the illegal click made no sound
    // and redrew no seat.
    EXPECT_EQ(std::count(piloto.sonidos.begin(), piloto.sonidos.end(), kSonidoCartaSale), 1);
    EXPECT_EQ(redibujos.redibujados, std::vector<int>{4});
}

TEST_F(Raton, TheRightButtonPlaysNothing) {
    ControlJuego[4] = 2;
    EsperandoJugador = true;
    // The card in slot 2 is legal, yet the right button neither ends the wait nor chooses it;
    // PosCartaElegida stays at 0.
    Clic(SobreCarta(4, 2), kBotonDerecho);
    EXPECT_TRUE(EsperandoJugador);
    EXPECT_EQ(PosCartaElegida, 0);
}

TEST_F(Raton, PokerCardsAreMarkedAndUnmarkedWithoutEndingTheWait) {
    JuegoActual = kPoker;
    EsperandoJugador = true;
    const Punto p = SobreCarta(4, 3);
    // Marking a card counts as a manual play but keeps the wait going, so several cards can be
    // marked in one turn.
    Clic(p);
    EXPECT_EQ(Cartas[4][1][3][AtrMarca], 1);
    EXPECT_TRUE(EsperandoJugador);
    EXPECT_TRUE(JugadaManual);
    // The marked card stands raised: the click that follows finds it where it is now.
    Clic(SobreCarta(4, 3));
    EXPECT_EQ(Cartas[4][1][3][AtrMarca], 2);
    EXPECT_TRUE(EsperandoJugador);
}

TEST_F(Raton, TheTrumpIsExchangedOnceWhateverTheClicks) {
    // The counter is a static local so that the captureless hook can reach it. It is reset first
    // because statics outlive the test.
    static int cambios;
    cambios = 0;
    RegistroJuego tute = prueba::CopiaDe(kTute);
    tute.CambiaCartaTriunfo = [] {
        ++cambios;
        CambioTriunfo = 0;
    };
    prueba::JuegosSustituidos sustituto{tute};
    CambioTriunfo = 7;
    EsperandoJugador = true;
    const Punto p{PosXMazo + 50, PosYMazo + 70};
    piloto.MueveRaton(p.x, p.y);
    piloto.PulsaRaton(p.x, p.y);
    piloto.SueltaRaton(p.x, p.y);
    // The second press of a double click, then a plain click without moving.
    piloto.PulsaRaton(p.x, p.y, kBotonIzquierdo, kDobleClic);
    piloto.SueltaRaton(p.x, p.y);
    piloto.PulsaRaton(p.x, p.y);
    piloto.SueltaRaton(p.x, p.y);
    // All six events are delivered together. Only the first press exchanges, because after it
    // CambioTriunfo is 0 and the later presses, the double click's included, find nothing on
    // offer.
    Entrega();
    EXPECT_EQ(cambios, 1);
    EXPECT_EQ(CursorActual, 0) << "the stock no longer offers the exchange";
    EXPECT_TRUE(EsperandoJugador) << "the exchange leaves the wait running";
}

TEST_F(Raton, AOneCardSerieIsNeverSplit) {
    JuegoActual = kBlackJack;
    PuedeAbrirSerie = true;
    EsperandoJugador = true;
    // A pair of eights gives serie 1 two cards, so it can be split.
    Mano(4, {{1, 8}, {2, 8}});
    Clic(SobreCarta(4, 1));
    EXPECT_TRUE(DecisionAbrirse);
    EXPECT_FALSE(EsperandoJugador);

    // The driver has split the pair but the flag is still up when the next click comes.
    DecisionAbrirse = false;
    EsperandoJugador = true;
    // With one card left in the serie and PuedeAbrirSerie still true, the click must neither
    // decide a split nor end the wait.
    Mano(4, {{1, 8}});
    Clic(SobreCarta(4, 1));
    EXPECT_FALSE(DecisionAbrirse);
    EXPECT_TRUE(EsperandoJugador);
}

TEST_F(Raton, TurningTheHiddenCardUpToSevenAndAHalfEndsTheTurn) {
    JuegoActual = kSieteYMedia;
    EsperandoJugador = true;
    // ValorCarta is indexed by card number: the 7 is worth 7 and the 10 is worth one half, so the
    // hand totals seven and a half once the hidden card turns up.
    ValorCarta[7] = Puntos(7);
    ValorCarta[10] = Puntos::De(0.5);
    Mano(4, {{1, 7}, {2, 10}});
    Cartas[4][1][1][AtrTapada] = 1;
    Clic(SobreCarta(4, 1));
    EXPECT_EQ(Cartas[4][1][1][AtrTapada], 0);
    EXPECT_FALSE(EsperandoJugador);
    EXPECT_EQ(piloto.sonidos, std::vector<int>{kSonidoCartaLlega});
}

TEST_F(Raton, ChinchonDrawsFromThePileClicked) {
    JuegoActual = kChinchon;
    FaseJuego = 1;
    EligiendoMonton = true;
    EsperandoJugador = true;
    Clic({PosXDescartes + 40, PosYDescartes + 40});
    // A click inside the discard pile sets OrigenRobo to 2, ends the wait, and marks the play as
    // manual.
    EXPECT_EQ(OrigenRobo, 2);
    EXPECT_FALSE(EsperandoJugador);
    EXPECT_TRUE(JugadaManual);
}

TEST_F(Raton, ABetBelowTheOpeningLawIsRefusedWithItsMessage) {
    // A static local, so that the captureless ApuestaFicha hook can push into it.
    static std::vector<std::pair<int, int>> apuestas;
    apuestas.clear();
    RegistroJuego poker = prueba::CopiaDe(kPoker);
    poker.ApuestaFicha = [](int j, int ficha) { apuestas.push_back({j, ficha}); };
    prueba::JuegosSustituidos sustituto{poker};
    JuegoActual = kPoker;
    RondaApuestasEnCurso = true;
    FaseJuego = 3;
    LeyApertura = 11;  // a pair of jacks or better
    // The message names its pair from NombreNumeroPlural[12], which is set here so the expected
    // text below is known.
    NombreNumeroPlural[12] = "Reyes";
    Fichas[4][2] = 3;
    // Five cards with no pair between them, so the opening law refuses the bet.
    Mano(4, {{1, 2}, {2, 5}, {3, 7}, {4, 9}, {1, 12}});
    const Punto pila{PosX[4][2] + 16, PosY[4][2] + 16};
    Clic(pila);
    // A refused chip never reaches the game's ApuestaFicha hook; one box explains the refusal.
    EXPECT_TRUE(apuestas.empty());
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
    const auto& m = entorno.mensajes.mostrados[0];
    EXPECT_EQ(m.titulo, "Ley de apertura");
    EXPECT_EQ(m.texto,
              "Para abrir  la  ronda de apuestas es necesario tener una pareja de Reyes como "
              "mínimo (Ley de apertura).");
    EXPECT_EQ(m.lineas, 3);
    EXPECT_EQ(m.tema, 2147);

    LeyApertura = 14;  // no law
    Clic(pila);
    // Once the law is lifted, the same click reaches the hook with seat 4 and chip kind 2.
    EXPECT_EQ(apuestas, (std::vector<std::pair<int, int>>{{4, 2}}));
}

TEST_F(Raton, TheLeaderIsTheSeatClicked) {
    ManoEnCurso = false;
    JugadorEnJuego[1] = false;
    // The first point lies inside seat 1's zone, and seat 1 is out of the hand; the second point
    // lies inside seat 3's zone.
    const Punto fuera{ZonaDerecha[1] - 10, ZonaArriba[1] + 10};
    const Punto dentro{ZonaIzquierda[3] + 10, ZonaArriba[3] + 10};
    piloto.Clic(fuera.x, fuera.y);
    piloto.Ejecuta([] { EXPECT_TRUE(EligiendoMano) << "a seat out of the hand is no choice"; });
    piloto.Clic(dentro.x, dentro.y);
    // The clicks stay queued until EligeJugadorMano waits for the choice. Only then are they
    // delivered, in order, with the seats driven by persona.
    JugadoresMesa persona;
    InstalaJugadores(&persona);
    EligeJugadorMano();
    EXPECT_EQ(JugadorMano, 3);
    EXPECT_EQ(piloto.sonidos, std::vector<int>{kSonidoAviso});
}

TEST_F(Raton, TheCursorFollowsAWaitUnderAMouseThatDoesNotMove) {
    ControlJuego[4] = 1;
    // While the seat is a computer's, the pointer over a legal card shows no cursor.
    EXPECT_EQ(CursorEn(SobreCarta(4, 2)), 0);
    // The seat becomes the person's and the wait begins: the pointer changes by itself.
    ControlJuego[4] = 2;
    int enLaEspera = -1;
    // The check runs inside the wait, before it clears EsperandoJugador to end it. The pointer has
    // not moved since CursorEn, so any change in the cursor comes from the wait itself.
    piloto.Ejecuta([&] {
        enLaEspera = CursorActual;
        EsperandoJugador = false;
    });
    EsperaContinuar();
    EXPECT_EQ(enLaEspera, kCursorManoVerde);
}

TEST_F(Raton, KeysActAsContinueExceptQEscapeAndCtrlC) {
    // 'q', 'Q', 27 and 3 are the keys the test's name calls Q, Escape and Ctrl-C; none of them
    // ends the wait.
    for (int tecla : {int{'q'}, int{'Q'}, 27, 3}) {
        EsperandoJugador = true;
        Mesa().Tecla(tecla);
        EXPECT_TRUE(EsperandoJugador) << tecla;
    }
    // Any other key, here the space, ends the wait like a continue, without marking a manual play.
    Mesa().Tecla(' ');
    EXPECT_FALSE(EsperandoJugador);
    EXPECT_FALSE(JugadaManual);
}

TEST_F(Raton, ARightClickOnTheShownHandOpensTheOptionList) {
    EsperandoJugador = true;
    Clic(SobreCarta(4, 2), kBotonDerecho);
    // ASSERT stops the test before the pointer is used if no control by that name is found.
    Control* lista = Mesa().Busca("Pic_SelOpciones");
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->Visible());
    // A left press elsewhere on the table closes it.
    Clic({CentroMesaX, CentroMesaY});
    EXPECT_FALSE(lista->Visible());
}

}  // namespace
