// Póker as a person plays it through Qt: whole hands at the shown table, the person at seat 4
// betting with the chips and the betting panel and changing cards by clicking them and then
// "Descarto", every press a real mouse event on the window.

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "core/codigos.h"
#include "games/poker/estado_poker.h"
#include "games/poker/poker.h"
#include "harness/juego_real.h"
#include "model/apuestas.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "model/partida.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "core/textos.h"
#include "table/marco/estado_entrada.h"
#include "reparto_manual_comun.h"
#include "table/persona/apostadora.h"
#include "table/marco/disposicion.h"
#include "table/marco/estado_disposicion.h"
#include "table/dibujo/imagenes.h"
#include "table/persona/pulsadores.h"

namespace {

using namespace vdr;

constexpr int kPersona = 4;

class PokerReal : public prueba::JuegoReal {
  protected:
    void SetUp() override {
        MesaReal::SetUp();
        RegistraDriversJuegos();
        automatica::PreparaPartida(kPoker);
        ControlJuego[kPersona] = 2;
        CartasJugador[kPersona] = 2;
        LeyApertura = 14;
        VelocidadJuego = 100;
        CalculaDisposicion(800, 600);
        ColocaBotonera();
        MuestraLaMesaConBaraja();
    }

    static void Clic(QPoint p) {
        QTest::mouseMove(WidgetMesa(), p);
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, p);
    }
    static bool Visible(const char* nombre, int indice) {
        const Control* c = Mesa().Busca(nombre, indice);
        return c && c->Visible();
    }
    static QPoint EnCarta(int k) {
        const auto p = prueba::PuntoSoloEnCarta(kPersona, k, NumCartas[kPersona][1]);
        EXPECT_TRUE(p) << "card " << k;
        return p ? QPoint(p->first, p->second) : QPoint();
    }
    // The middle of the top chip of the person's pile of the smallest kind held.
    static QPoint EnFicha() {
        for (int k = 1; k <= 6; ++k)
            if (Fichas[kPersona][k] > 0)
                return QPoint(PosX[kPersona][k] + kLadoPilaFichas / 2,
                              PosY[kPersona][k] + kLadoPilaFichas / 2);
        return {};
    }

    // The person's betting turn: a stake to meet is met with "Igualar a"; with none, the
    // first round passes ("Me reservo") and the second bets the chip clicked. Then
    // "Finalizar apuesta".
    void Apuesta() {
        const int fase = FaseJuego;
        ASSERT_TRUE(ApostadoraVisible());
        const int antes = Apuestas[kPersona][1][fase];
        if (ApuestaMayor > antes) {
            ASSERT_TRUE(BotonApostadora(kCaptionIgualar).Visible());
            Clic(CentroDe(BotonApostadora(kCaptionIgualar)));
            ASSERT_GE(Apuestas[kPersona][1][fase], std::min<int>(ApuestaMayor, antes + 1));
        } else if (fase == 3) {
            ASSERT_TRUE(BotonApostadora(kCaptionPaso).Visible());
            Clic(CentroDe(BotonApostadora(kCaptionPaso)));
            EXPECT_FALSE(EsperandoJugador);
            ++pasadas;
            return;
        } else {
            const int fichas = SumaFichas(kPersona);
            Clic(EnFicha());
            ASSERT_LT(SumaFichas(kPersona), fichas) << "the chip clicked was staked";
            ++fichasClicadas;
        }
        apostado = Apuestas[kPersona][1][fase];
        ASSERT_TRUE(BotonApostadora(kCaptionApuesto).Visible());
        Clic(CentroDe(BotonApostadora(kCaptionApuesto)));
        EXPECT_FALSE(EsperandoJugador);
        EXPECT_EQ(ApuestaManual, apostado - antes);
        ++apuestas;
    }

    // The person's discard turn: the first two cards clicked, then "Descarto".
    void Descarta() {
        ASSERT_TRUE(Visible("Pic_Pulsador", kPulsadorServido));
        EXPECT_FALSE(Visible("Pic_Pulsador", kPulsadorDescarto));
        cambiadas.clear();
        for (int k = 1; k <= 2; ++k) {
            const auto& c = Cartas[kPersona][1][k];
            cambiadas.insert(c[AtrPalo] * 100 + c[AtrNumero]);
            Clic(EnCarta(k));
            EXPECT_EQ(Cartas[kPersona][1][k][AtrMarca], 1) << k;
        }
        ASSERT_TRUE(Visible("Pic_Pulsador", kPulsadorDescarto));
        EXPECT_FALSE(Visible("Pic_Pulsador", kPulsadorServido));
        Clic(CentroDe(*Mesa().Busca("Pic_Pulsador", kPulsadorDescarto)));
        EXPECT_FALSE(EsperandoJugador);
        ++descartes;
    }

    // Acts as the person at every wait of the match, until a hand in which the person both
    // bet and changed cards has been shown down; then the match is stopped.
    void Persona() {
        if (ocupada || !PartidaEnCurso || !EsperandoJugador) return;
        ocupada = true;
        if (FaseJuego == kFaseFinal) {
            ++manosVistas;
            if (descartes > 0 && apuestas > 0 && !acabar) {
                acabar = true;
                ManoFinal();
            }
            Clic(CentroDe(*Mesa().Busca("Pic_BotContinuar")));
        } else if (acabar || manosVistas > 12) {
            PartidaEnCurso = false;
            EsperandoJugador = false;
        } else if (JugadorActual == kPersona && (FaseJuego == 3 || FaseJuego == 5) &&
                   RondaApuestasEnCurso) {
            Apuesta();
        } else if (JugadorActual == kPersona && FaseJuego == kFaseDescartes) {
            Descarta();
        }
        // A failure stops the match rather than trying again at every tick.
        if (HasFailure()) {
            PartidaEnCurso = false;
            EsperandoJugador = false;
        }
        ocupada = false;
    }

    // What the end of the hand shows: the changed cards left the person's hand for the pile.
    void ManoFinal() {
        for (int k = 1; k <= NumCartas[kPersona][1]; ++k) {
            const auto& c = Cartas[kPersona][1][k];
            EXPECT_EQ(cambiadas.count(c[AtrPalo] * 100 + c[AtrNumero]), 0u) << k;
        }
    }

    bool ocupada = false;
    bool acabar = false;
    int manosVistas = 0;
    int apuestas = 0;
    int pasadas = 0;
    int fichasClicadas = 0;
    int descartes = 0;
    int apostado = 0;
    std::set<int> cambiadas;
};

TEST_F(PokerReal, APersonBetsWithThePanelAndChipsAndChangesTheCardsClicked) {
    QTimer persona;
    QObject::connect(&persona, &QTimer::timeout, [this] { Persona(); });
    persona.start(15);
    ParaLaPartidaTras(60000, "the match did not reach its end in time");
    ElAzar().FijaSemilla(4);
    ComienzaPartida();
    persona.stop();

    EXPECT_TRUE(acabar) << "hands seen: " << manosVistas;
    EXPECT_GT(apuestas, 0);
    EXPECT_GT(descartes, 0);
    // The seed gives a hand with all three: a pass, a call and a chip bet.
    EXPECT_GT(pasadas, 0);
    EXPECT_GT(fichasClicadas, 0);
    EXPECT_EQ(DineroEnMesa(), 4 * RestoInicial);
    // Only the start of the match and the ends of hands spoke to the person: no computer's
    // turn raised a box.
    for (const auto& m : entorno.mensajes.mostrados)
        EXPECT_TRUE(m.titulo == "Comienza la Partida" || m.titulo == "Final de la mano" ||
                    m.titulo == "Fin de la mano")
            << m.titulo;
}

// The last deal's second round went by without a bet while seat 2 had staked all it had:
// the deal starts again with the pot and the stakes where they stood, 10 of ante and 30 of
// the first round on every seat. In the new first round nobody has bet yet: the panel shows
// the 30 carried over as the person's stake of the round and offers "Me reservo", and the
// information window must not tell him to match a bet that nobody has made.
TEST_F(PokerReal, AfterARedealTheHelpSaysWhatThePanelOffers) {
    constexpr uint64_t kSemilla = 6;
    for (int t = 0; t <= kUltimoTemaAyuda; ++t) TemaAyuda[t].IdAyuda = 1000 + t;
    VentanaInformacion = 1;
    TurnoSalida = 1;
    for (int p = 1; p <= 4; ++p) {
        Apuestas[p][1][2] = 10;
        Apuestas[p][1][3] = 30;
        RehaceFichas(p, p == 2 ? 0 : 150);
    }
    RehaceFichas(0, 160);
    ApuestaMaxima = 200;
    // The hand start moves the first player on to the person, who speaks first.
    JugadorMano = 3;
    NumMano = 1;

    bool visto = false;
    float azar = 1;
    int contexto = 0;
    int actual = -1;
    bool soloMeReservo = false;
    const auto actua = [&] {
        if (JugadorActual != kPersona || FaseJuego != 3) return;  // the first round
        visto = true;
        azar = AzarTurno;
        contexto = ContextoAyuda;
        actual = Apuestas[kPersona][1][FaseJuego];
        soloMeReservo = BotonApostadora(kCaptionPaso).Visible() &&
                        TextoBotonApuesta(kCaptionPaso) == "Me reservo" &&
                        !BotonApostadora(kCaptionIgualar).Visible() &&
                        !BotonApostadora(kCaptionApuesto).Visible();
        PartidaEnCurso = false;
        EsperandoJugador = false;
    };
    prueba::PersonaEnMesa persona([] { return EsperandoJugador; }, actua);
    ParaLaPartidaTras(20000, "the person's turn never came");

    ElAzar().FijaSemilla(kSemilla);
    PartidaEnCurso = true;
    PartidaPoker();
    persona.Para();

    ASSERT_TRUE(visto);
    EXPECT_LT(azar, 0.3f) << "the seed must draw the chance that would ask for matching";
    EXPECT_EQ(actual, 30);
    EXPECT_TRUE(soloMeReservo);
    EXPECT_NE(contexto, 1002) << "the help asks to match a bet nobody made";
}

}  // namespace
