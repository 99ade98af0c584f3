// Catching a computer in Pumba on the shown table: after it lays its second-last card without
// shouting, the person's press on "Pumba" catches it at whatever moment of the catch it is
// made, pauses included; a press when nobody can be caught does nothing, a person who
// shouted is not caught, a press made once the catch is over is the person's shout at his
// own turn when he holds two cards and nothing with three, and clicks on the cards meanwhile
// play nothing. The presses are real Qt mouse events, made at moments the virtual clock
// places over the catch.

#include <cstdint>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QObject>
#include <QTest>
#include <QTimer>

#include "core/codigos.h"
#include "harness/juego_real.h"
#include "harness/manos.h"
#include "harness/reloj_de_la_persona.h"
#include "harness/reparto_pumba.h"
#include "model/estado_aplicacion.h"
#include "model/estado_jugadas.h"
#include "model/estado_mesa.h"
#include "model/partida.h"
#include "model/registro_juegos.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "platform/servicios.h"
#include "platform/ventana.h"
#include "reparto_manual_comun.h"
#include "table/asientos/estado_senales.h"
#include "table/marco/ventana_mesa.h"
#include "table/marco/vista_dibujada.h"
#include "table/persona/jugador.h"
#include "table/persona/pulsadores.h"

namespace {

using namespace vdr;

constexpr int kComputadora = 3;
constexpr int kPersona = 4;

// The drawn table with the test's deal, telling the test when a card has landed, a turn has
// come and a seat has said something.
class VistaAmanada final : public VistaDibujada {
  public:
    void ManoPreparada() override {
        prueba::AmanaPumba(reparto);
        MazoCambiado();
        for (int s = 1; s <= 4; ++s) DibujaJugador(s);
        VistaDibujada::ManoPreparada();
    }
    void CartaJugada(int jugador, int slot, int palo, int numero, DestinoCarta destino) override {
        VistaDibujada::CartaJugada(jugador, slot, palo, numero, destino);
        if (alAterrizar) alAterrizar(jugador);
    }
    void TurnoAvanzado(int jugador) override {
        VistaDibujada::TurnoAvanzado(jugador);
        if (alAvanzar) alAvanzar(jugador);
    }
    void JugadorDice(int jugador, const std::string& texto, bool hablado) override {
        VistaDibujada::JugadorDice(jugador, texto, hablado);
        if (alDecir) alDecir(jugador, texto, hablado);
    }
    prueba::RepartoPumba reparto;
    std::function<void(int jugador)> alAterrizar;
    std::function<void(int jugador)> alAvanzar;
    std::function<void(int jugador, const std::string& texto, bool hablado)> alDecir;
};

// What the test saw of a catch moment and of the person's next turn.
struct Visto {
    // A seat was left with one card: the moment to catch it began.
    int cazable = 0;
    bool habiaGritado = false;
    // The person's bubble during the moment, and the presses that reached "Pumba".
    std::string dicho;
    int pulsadas = 0;
    // At the person's next turn: the cards of the seat that could be caught, and his own.
    int cartasCazable = -1;
    std::string manoPersona;
    // What the person said from the landing on, a spoken word as it stands and a silent one
    // followed by " (sin voz)".
    std::vector<std::string> palabrasPersona;
    // When he lays a card at that turn: whether he stood as having shouted in his wait, and
    // his cards once the next seat's turn came (three: he was caught).
    bool gritadoEnSuEspera = false;
    int cartasTrasEchar = -1;
};

// Where a press is made among the pauses that follow the card's landing: pause 0 runs to the
// first event point of the catch, pauses 1 to 4 between its five points, pause 5 after the
// last, and the pauses after that lead to the person's turn. `fraccion` of the pause's length
// from its start, then `ajuste` milliseconds.
struct Momento {
    int pausa;
    double fraccion;
    int ajuste = 0;
};

int64_t Instante(const Momento& m, int64_t desde, int64_t hasta) {
    return desde + static_cast<int64_t>(static_cast<double>(hasta - desde) * m.fraccion) + m.ajuste;
}

Control& BotonPumba() { return *Mesa().Busca("Pic_Pulsador", Juego(kPumba).BotonDeMano); }
Control& Continuar() { return *Mesa().Busca("Pic_BotContinuar"); }

QPoint EnCartaDeLaPersona(int k) {
    const auto p = prueba::PuntoSoloEnCarta(kPersona, k, NumCartas[kPersona][1]);
    EXPECT_TRUE(p);
    return p ? QPoint(p->first, p->second) : QPoint();
}

void Para() {
    PartidaEnCurso = false;
    EsperandoJugador = false;
}

class CazaPumba : public prueba::JuegoReal {
  protected:
    void SetUp() override {
        MesaReal::SetUp();
        anterior_ = Plataforma().reloj;
        Plataforma().reloj = &reloj;
        InstalaVista(&vista);
    }
    void TearDown() override {
        reloj.alDormir = nullptr;
        InstalaVista(&entorno.vista);
        Plataforma().reloj = anterior_;
        MesaReal::TearDown();
    }

    // Deals `reparto` to a match of the computer at seat 3 (at `nivel`) and the person at
    // seat 4, and plays it until the person's turn after a seat was left with one card, or
    // with `echa` until the next seat's turn once the person laid his first card at it.
    // `enPausa` runs at each pause from the landing of the card that left the seat with one,
    // with its number, start and end; `primerTurno` at the person's turn before that.
    Visto Juega(const prueba::RepartoPumba& reparto, int nivel,
                const std::function<void(int pausa, int64_t desde, int64_t hasta)>& enPausa,
                const std::function<void()>& primerTurno = nullptr, bool echa = false) {
        automatica::PreparaPartida(kPumba);
        EstadoJugador[1] = EstadoJugador[2] = 2;
        NumJugadores = 2;
        ControlJuego[kPersona] = 2;
        CartasJugador[kPersona] = 2;
        NivelJuego[kComputadora] = static_cast<int16_t>(nivel);
        NivelJuego[kPersona] = 0;
        VelocidadJuego = 50;
        vista.reparto = reparto;

        Visto visto;
        int pausa = -1;
        vista.alAterrizar = [&](int jugador) {
            if (visto.cazable != 0 || NumCartas[jugador][1] != 1) return;
            visto.cazable = jugador;
            visto.habiaGritado = PumbaGritado;
            pausa = 0;
        };
        reloj.alDormir = [&](int64_t hasta) {
            if (pausa < 0) return;
            if (visto.dicho.empty()) visto.dicho = TextoBocadillo[kPersona][1];
            if (enPausa) enPausa(pausa, reloj.Milisegundos(), hasta);
            ++pausa;
        };
        vista.alDecir = [&](int jugador, const std::string& texto, bool hablado) {
            if (pausa >= 0 && jugador == kPersona)
                visto.palabrasPersona.push_back(hablado ? texto : texto + " (sin voz)");
        };
        vista.alAvanzar = [&](int jugador) {
            if (visto.cartasCazable < 0 || jugador == kPersona) return;
            visto.cartasTrasEchar = NumCartas[kPersona][1];
            Para();
        };
        MuestraLaMesaConBaraja();
        // The presses that reach the button.
        Control& boton = Pulsador(Juego(kPumba).BotonDeMano);
        const ManejadorRaton pulsa = boton.AlPulsar;
        boton.AlPulsar = [&visto, pulsa](int b, int s, int x, int y) {
            ++visto.pulsadas;
            pulsa(b, s, x, y);
        };
        // At the person's turn after the catch, what it left; before it, the test's play.
        const auto alTurno = [&] {
            if (visto.cazable == 0) {
                if (primerTurno) primerTurno();
                return;
            }
            if (visto.cartasCazable >= 0) return;
            visto.cartasCazable = NumCartas[visto.cazable][1];
            visto.manoPersona = prueba::TextoMano(kPersona, NumCartas[kPersona][1]);
            if (!echa) {
                Para();
                return;
            }
            visto.gritadoEnSuEspera = PumbaGritado;
            QWidget* w = WidgetMesa();
            QTest::mouseMove(w, EnCartaDeLaPersona(1));
            QTest::mouseClick(w, Qt::LeftButton, {}, EnCartaDeLaPersona(1));
        };
        prueba::PersonaEnMesa persona([] { return EsperandoJugador && JugadorActual == kPersona; },
                                      alTurno);
        // Whatever happens, the match stops: a failing case must not hang the suite.
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, [] {
            ADD_FAILURE() << "the match never came back to the person";
            Para();
        });
        limite.start(30000);
        // The hand's first turn draws 0.48: a computer at the top level shouts (below 0.95)
        // and catches a silent person (below 0.75).
        ElAzar().FijaSemilla(1);
        ComienzaPartida();
        persona.Para();
        boton.AlPulsar = pulsa;
        reloj.alDormir = nullptr;
        vista.alAterrizar = nullptr;
        vista.alAvanzar = nullptr;
        vista.alDecir = nullptr;
        return visto;
    }

    // A click made at moment `m` of the catch on the point `donde` of the table.
    std::function<void(int, int64_t, int64_t)> ClicEn(const Momento& m,
                                                      std::function<QPoint()> donde) {
        return [this, m, donde](int pausa, int64_t desde, int64_t hasta) {
            if (pausa != m.pausa) return;
            reloj.Programa(Instante(m, desde, hasta), [donde](bool) { EncolaClic(donde()); });
        };
    }

    prueba::RelojDeLaPersona reloj;
    VistaAmanada vista;

  private:
    Reloj* anterior_ = nullptr;
};

// A hand of the computer and the person on the 3 of Oros; `mano` leads.
prueba::RepartoPumba Reparto(const char* computadora, const char* persona, const char* mazo,
                             int mano) {
    prueba::RepartoPumba r;
    r.manos[kComputadora] = computadora;
    r.manos[kPersona] = persona;
    r.centro = "3O";
    r.mazo = mazo;
    r.mano = mano;
    return r;
}

// The computer leads with two cards and never shouts; the person holds a card he could lay.
prueba::RepartoPumba SeatThreeLaysItsSecondLast() {
    return Reparto("5O 6O", "4O 4E 7C 1B", "7B 7E RC RB 1C 6E", kComputadora);
}

const std::regex kPalabrasDeLaCaza("Pumba\\. (Toma|Roba|Coge)  2");

TEST_F(CazaPumba, APressOnPumbaAtAnyMomentOfTheCatchCatchesTheSeatThatDidNotShout) {
    const struct {
        const char* nombre;
        Momento momento;
    } momentos[] = {
        {"while the card's landing pauses", {0, 0.5}},
        {"at the first point", {0, 1.0}},
        {"in the middle of the first pause", {1, 0.5}},
        {"at the second point", {1, 1.0}},
        {"in the middle of the second pause", {2, 0.5}},
        {"in the middle of the third pause", {3, 0.5}},
        {"in the middle of the fourth pause", {4, 0.5}},
        {"just before the last point", {4, 1.0, -1}},
        {"at the last point", {4, 1.0}},
    };
    for (const auto& [nombre, momento] : momentos) {
        SCOPED_TRACE(nombre);
        const Visto visto = Juega(SeatThreeLaysItsSecondLast(), 0,
                                  ClicEn(momento, [] { return CentroDe(BotonPumba()); }));
        ASSERT_EQ(visto.cazable, kComputadora);
        EXPECT_FALSE(visto.habiaGritado);
        EXPECT_EQ(visto.pulsadas, 1);
        EXPECT_EQ(visto.cartasCazable, 3) << "the press caught nobody";
        EXPECT_TRUE(std::regex_match(visto.dicho, kPalabrasDeLaCaza)) << visto.dicho;
    }
}

TEST_F(CazaPumba, APressWhenNobodyCanBeCaughtChangesNothing) {
    struct Caso {
        const char* nombre;
        int nivel;
        std::string mazo;
        bool grita;
    };
    // At the top level the computer shouts; on an empty stock there is nothing to draw.
    const Caso casos[] = {{"the seat shouted", 100, "7B 7E RC RB", true},
                          {"the stock is empty", 0, "", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba::RepartoPumba r = SeatThreeLaysItsSecondLast();
        r.mazo = c.mazo;
        const Visto visto =
            Juega(r, c.nivel, ClicEn({2, 0.5}, [] { return CentroDe(BotonPumba()); }));
        ASSERT_EQ(visto.cazable, kComputadora);
        ASSERT_EQ(visto.habiaGritado, c.grita);
        EXPECT_EQ(visto.pulsadas, 1) << "the press never reached the button";
        EXPECT_EQ(visto.cartasCazable, 1);
        EXPECT_EQ(visto.dicho, "");
    }
}

// The person leads with two cards against a computer that catches whoever does not shout;
// it answers with a card of the suit, so that the person's last card stays playable.
TEST_F(CazaPumba, TheShoutKeepsThePersonFromBeingCaught) {
    const prueba::RepartoPumba r = Reparto("6O 7O RO 3E", "4O 5O", "7B 7E RC RB", kPersona);
    for (const bool grita : {false, true}) {
        SCOPED_TRACE(grita ? "shouted" : "silent");
        const Visto visto = Juega(r, 100, nullptr, [grita] {
            QWidget* w = WidgetMesa();
            if (grita) {
                QTest::mouseMove(w, CentroDe(BotonPumba()));
                QTest::mouseClick(w, Qt::LeftButton, {}, CentroDe(BotonPumba()));
            }
            QTest::mouseMove(w, EnCartaDeLaPersona(1));
            QTest::mouseClick(w, Qt::LeftButton, {}, EnCartaDeLaPersona(1));
        });
        ASSERT_EQ(visto.cazable, kPersona);
        EXPECT_EQ(visto.habiaGritado, grita);
        EXPECT_EQ(visto.cartasCazable, grita ? 1 : 3);
    }
}

// The computer at the top level leads with two cards: it shouts as it lays its second-last
// card, and catches the person if he lays his own without shouting. The person presses
// "Pumba" once the moment to catch the computer is over, before his turn has begun: the
// press counts at the first point of his turn. With two cards it is his shout, shown and
// heard, and it keeps him from being caught when he lays one; with three it shows nothing
// and changes nothing. Without the press the computer catches him: the press is what keeps
// him.
TEST_F(CazaPumba, APressMadeBeforeThePersonsTurnIsHisShoutOnlyWithTwoCards) {
    struct Caso {
        const char* nombre;
        const char* persona;
        bool pulsa;
        Momento momento;
        std::vector<std::string> palabras;
        int cartasTrasEchar;
    };
    // The presses fall after the last point of the catch: in the pause that follows it, or
    // as the pause before the person's turn ends.
    const Caso casos[] = {
        {"two cards, no press", "4O 7O", false, {}, {}, 3},
        {"two cards, a press after the last point", "4O 7O", true, {5, 0.5}, {"Pumba"}, 1},
        {"two cards, a press just before his turn", "4O 7O", true, {6, 1.0}, {"Pumba"}, 1},
        {"three cards, a press after the last point", "4O 7O 4C", true, {5, 0.5}, {}, 2},
        {"three cards, a press just before his turn", "4O 7O 4C", true, {6, 1.0}, {}, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const prueba::RepartoPumba r = Reparto("5O 6O", c.persona, "7B 7E RC RB", kComputadora);
        const Visto visto = Juega(
            r, 100, c.pulsa ? ClicEn(c.momento, [] { return CentroDe(BotonPumba()); }) : nullptr,
            nullptr, true);
        ASSERT_EQ(visto.cazable, kComputadora);
        ASSERT_TRUE(visto.habiaGritado);
        EXPECT_EQ(visto.pulsadas, c.pulsa ? 1 : 0);
        EXPECT_EQ(visto.palabrasPersona, c.palabras);
        EXPECT_EQ(visto.gritadoEnSuEspera, !c.palabras.empty());
        EXPECT_EQ(visto.manoPersona, c.persona);
        EXPECT_EQ(visto.cartasTrasEchar, c.cartasTrasEchar);
    }
}

// Clicks on the person's playable card and on Continue's place in every pause from the
// card's landing on, through the catch and the person's own turn until his wait shows: none
// of them plays his card or ends his wait.
TEST_F(CazaPumba, ClicksOnCardsDuringTheCatchPlayNothing) {
    const prueba::RepartoPumba r = SeatThreeLaysItsSecondLast();
    const Visto visto = Juega(r, 0, [this](int pausa, int64_t desde, int64_t hasta) {
        const bool enCarta = pausa % 2 == 0;
        ClicEn({pausa, 0.5}, [enCarta] {
            return enCarta ? EnCartaDeLaPersona(1) : CentroDe(Continuar());
        })(pausa, desde, hasta);
    });
    ASSERT_EQ(visto.cazable, kComputadora);
    EXPECT_EQ(visto.cartasCazable, 1);
    EXPECT_EQ(visto.manoPersona, r.manos[kPersona]);
    EXPECT_EQ(visto.pulsadas, 0);
}

}  // namespace
