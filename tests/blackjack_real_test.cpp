// Black Jack played by a person with the mouse on the shown table, the driver running on
// Qt's own event loop: the shoe is arranged for each hand, and the person bets with his
// chips and the panel, splits a pair by clicking it, doubles one of the two series and, in
// the next hand, insures against the bank's ace; the money comes out as the rules pay it.

#include <cstdlib>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>

#include "core/codigos.h"
#include "games/blackjack/blackjack.h"
#include "harness/fieltro.h"
#include "harness/juego_real.h"
#include "model/apuestas.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "model/mazo.h"
#include "model/partida.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "platform/reloj.h"
#include "platform/servicios.h"
#include "reparto_manual_comun.h"
#include "table/persona/apostadora.h"
#include "table/marco/disposicion.h"
#include "table/dibujo/imagenes.h"
#include "table/persona/raton.h"
#include "table/marco/ventana_mesa.h"
#include "table/asientos/abanico.h"
#include "table/asientos/nombres.h"
#include "table/marco/estado_dibujo.h"
#include "table/marco/estado_disposicion.h"

namespace {

using namespace vdr;

constexpr int kPersona = 4;

using prueba::CajaCifra;
using prueba::DineroDe;
using prueba::DineroVisto;

class BlackJackReal : public prueba::JuegoReal {
  protected:
    void SetUp() override {
        MesaReal::SetUp();
        // The person against the bank alone: the deal goes person, bank, person. As the
        // game's settings are read: seat 2 is the bank and every card is face up.
        PartidaContraLaBanca(kBlackJack);
        NombreJugador[2] = "Banca";
        for (int s = 1; s <= 4; ++s) CartasJugador[s] = 2;
        ControlJuego[kPersona] = 2;
        RestoInicial = 200;
        ApuestaMaxima = 25;
        MuestraLaMesaConBaraja();
    }

    // The next cards of the shoe, by número, in the order they will be dealt; each is
    // swapped with a card of that número further in, so the shoe still holds six decks.
    static void Zapato(const std::vector<int>& numeros) {
        if (CartasEnMazo < 40) BarajaCartas();
        int destino = SiguienteCarta;
        for (int numero : numeros) {
            int origen = destino;
            while (Mazo[origen][2] != numero) ++origen;
            std::swap(Mazo[origen][1], Mazo[destino][1]);
            std::swap(Mazo[origen][2], Mazo[destino][2]);
            ++destino;
        }
    }

    static void Clic(QPoint p) {
        QTest::mouseMove(WidgetMesa(), p);
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, p);
    }
    static void Pulsa(const char* nombre, int indice = 0) {
        Control* c = indice ? Mesa().Busca(nombre, indice) : Mesa().Busca(nombre);
        ASSERT_TRUE(c && c->Visible()) << nombre << " " << indice;
        Clic(CentroDe(*c));
    }
    static bool Visible(int pulsador) {
        const Control* c = Mesa().Busca("Pic_Pulsador", pulsador);
        return c && c->Visible();
    }
    // The largest chip the person holds that is worth no more than `falta`.
    static void PonFichaDeHasta(int falta) {
        for (int k = 6; k >= 1; --k) {
            if (Fichas[kPersona][k] < 1 || ValorFicha[k] > falta) continue;
            Clic(QPoint(PosX[kPersona][k] + kLadoPilaFichas / 2,
                        PosY[kPersona][k] + kLadoPilaFichas / 2));
            return;
        }
    }
    // The person's bet of 10, a chip at a time, ended with the panel's bet button.
    static void ApuestaDiez() {
        if (ApuestaManual < 10) PonFichaDeHasta(10 - ApuestaManual);
        else Clic(CentroDe(BotonApostadora(kCaptionApuesto)));
    }
    // A computer at seat 3, who bets and plays before the person.
    static void SientaComputadoraEnTres() {
        EstadoJugador[3] = 1;
        ControlJuego[3] = 1;
        NumJugadores = 3;
    }
    // The match from seed 3, `actua` doing what the person does at each wait, until it stops.
    static void JuegaLaPartida(std::function<void()> actua) {
        prueba::PersonaEnMesa persona([] { return EsperandoJugador; }, std::move(actua));
        ParaLaPartidaTras(30000, "the match never reached the test's end");
        ElAzar().FijaSemilla(3);
        ComienzaPartida();
        persona.Para();
    }
    static void PulsaCarta(int k) {
        const auto p = prueba::PuntoSoloEnCarta(kPersona, k, NumCartas[kPersona][SerieActual]);
        ASSERT_TRUE(p);
        Clic(QPoint(p->first, p->second));
    }
};

TEST_F(BlackJackReal, APersonSplitsDoublesAndInsuresWithTheMouse) {
    int manoArreglada = 0;
    int fondosAntes = 0;
    int fondosTrasLaPrimera = 0;
    int dinero = -1;
    bool abierta = false;
    bool doblada = false;
    bool asegurada = false;
    int manosVistas = 0;
    const char* capturas = std::getenv("VDR_CAPTURAS");

    // What the person does at each wait of the driver.
    const auto actua = [&] {
        if (FaseJuego == kFaseFinal) {
            ++manosVistas;
            EXPECT_EQ(DineroEnMesa(), dinero);
            if (NumMano == 1) {
                // The doubled 21 wins twice its bet, the other 17 its bet: the bank is bust.
                EXPECT_EQ(NumSeries[kPersona], 2);
                EXPECT_EQ(NumCartas[kPersona][1], 3);
                EXPECT_EQ(NumCartas[kPersona][2], 2);
                EXPECT_TRUE(SerieLiquidada[2][1]);
                EXPECT_EQ(SumaFichas(kPersona), fondosAntes + 30);
                fondosTrasLaPrimera = SumaFichas(kPersona);
                Pulsa("Pic_BotContinuar");
            } else {
                // The 17 loses its 10 to the bank's Black Jack; the insurance of 5 is paid 10.
                EXPECT_TRUE(TieneBlackJack(2, 1));
                EXPECT_EQ(SumaFichas(kPersona), fondosTrasLaPrimera);
                PartidaEnCurso = false;
                EsperandoJugador = false;
            }
            return;
        }
        if (JugadorActual != kPersona) return;
        if (FaseJuego == 2 && RondaApuestasEnCurso) {
            if (manoArreglada != NumMano) {
                manoArreglada = NumMano;
                fondosAntes = SumaFichas(kPersona);
                if (dinero < 0) dinero = DineroEnMesa();
                // First hand: a pair of eights against a six, then 3 and 10 for the first
                // serie, 9 for the second, and the bank busts on 10 and 10. Second hand: 17
                // against an ace, and the bank's king makes Black Jack.
                if (NumMano == 1)
                    Zapato({8, 6, 8, 3, 10, 9, 10, 10});
                else
                    Zapato({10, 1, 7, 13});
            }
            if (ApuestaManual < 10) {
                PonFichaDeHasta(10 - ApuestaManual);
            } else {
                EXPECT_EQ(ApuestaManual, 10);
                Clic(CentroDe(BotonApostadora(kCaptionApuesto)));
            }
            return;
        }
        if (FaseJuego != kFaseJugadas || SerieActual != SerieEnJuego) return;
        if (PuedeAbrirSerie && NumSeries[kPersona] == 1) {
            EXPECT_FALSE(Visible(85)) << "eight and eight make 16: no double";
            PulsaCarta(2);
            abierta = DecisionAbrirse;
            EXPECT_FALSE(EsperandoJugador);
        } else if (PuedeDoblar) {
            Pulsa("Pic_Pulsador", 85);
            doblada = DecisionDoblar;
        } else if (PuedeAsegurar) {
            Pulsa("Pic_Pulsador", 86);
            asegurada = DecisionSeguro;
        } else {
            if (capturas && NumMano == 1 && SerieEnJuego == 2)
                WidgetMesa()->grab().save(QString(capturas) + "/blackjack-abierta.png");
            Pulsa("Pic_Pulsador", 82);
        }
    };
    JuegaLaPartida(actua);

    EXPECT_TRUE(abierta);
    EXPECT_TRUE(doblada);
    EXPECT_TRUE(asegurada);
    EXPECT_EQ(manosVistas, 2);
    EXPECT_EQ(NumMano, 2);
}

// The test clock, telling each pause of the table as it sleeps: what the person does during
// it lands while the table is busy.
class RelojQueAvisa final : public Reloj {
public:
    int64_t Milisegundos() override { return base_.Milisegundos(); }
    void DuermeHasta(int64_t instante) override {
        if (alDormir) alDormir();
        base_.DuermeHasta(instante);
    }
    std::string FechaHora() override { return base_.FechaHora(); }
    std::function<void()> alDormir;

private:
    RelojVirtual base_;
};

// The person clicks the Continue button's spot, and presses Enter, while the computer seat
// before him bets and draws: the button is not there then, and what was pressed waits in
// the window system's queue, as it does while the table pauses. The person's own bet and
// decision must still wait for him.
TEST_F(BlackJackReal, PressesMadeWhileTheComputerPlaysNeverPlayThePersonsTurn) {
    constexpr int kComputadora = 3;
    SientaComputadoraEnTres();

    RelojQueAvisa reloj;
    Reloj* anterior = Plataforma().reloj;
    Plataforma().reloj = &reloj;
    int pulsaciones = 0;
    reloj.alDormir = [&] {
        if (!PartidaEnCurso || JugadorActual != kComputadora) return;
        if (FaseJuego != 2 && FaseJuego != kFaseJugadas) return;
        const Control* boton = Mesa().Busca("Pic_BotContinuar");
        ASSERT_TRUE(boton);
        EncolaClic(CentroDe(*boton));
        QCoreApplication::postEvent(WidgetMesa(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, {}, "\r"));
        ++pulsaciones;
    };

    bool apostoElMismo = false;
    bool decidioElMismo = false;
    int cartasAlFinal = 0;
    int dobladoAlFinal = -1;
    const auto actua = [&] {
        if (FaseJuego == kFaseFinal) {
            cartasAlFinal = NumCartas[kPersona][1];
            dobladoAlFinal = Apuestas[kPersona][1][3];
            PartidaEnCurso = false;
            EsperandoJugador = false;
            return;
        }
        if (JugadorActual != kPersona) return;
        if (FaseJuego == 2 && RondaApuestasEnCurso) {
            apostoElMismo = true;
            // The computer bets first, then the person: 5 and 3 for the computer, 3 and 8
            // for the person, a ten for the bank; the computer draws 4 and 6 to stand on 18.
            if (ApuestaManual == 0) Zapato({5, 3, 10, 3, 8, 4, 6});
            ApuestaDiez();
            return;
        }
        if (FaseJuego != kFaseJugadas) return;
        // Eleven against a ten: the computer would double it; the person stands.
        decidioElMismo = true;
        Pulsa("Pic_Pulsador", 82);
    };
    JuegaLaPartida(actua);
    Plataforma().reloj = anterior;

    EXPECT_GT(pulsaciones, 5);
    EXPECT_TRUE(apostoElMismo) << "a stale press bet for the person";
    EXPECT_TRUE(decidioElMismo) << "a stale press decided for the person";
    EXPECT_EQ(cartasAlFinal, 2);
    EXPECT_EQ(dobladoAlFinal, 0);
}

// The person takes a card on 16 and goes bust: the serie is over, and the information
// window's advice to stand or take a card goes with it (seed 3 shows that advice at the
// person's decision).
TEST_F(BlackJackReal, AfterABustTheAdviceForTheDecisionIsGone) {
    VentanaInformacion = 1;
    bool pidio = false;
    bool aviso = false;
    bool avisoTrasPasarse = true;
    const auto actua = [&] {
        if (FaseJuego == kFaseFinal) {
            const Control* info = Mesa().Busca("Pic_Sugerencia");
            avisoTrasPasarse = info && info->Visible();
            PartidaEnCurso = false;
            EsperandoJugador = false;
            return;
        }
        if (JugadorActual != kPersona) return;
        if (FaseJuego == 2 && RondaApuestasEnCurso) {
            if (ApuestaManual == 0) Zapato({10, 5, 6, 10});
            ApuestaDiez();
            return;
        }
        if (FaseJuego != kFaseJugadas || pidio) return;
        const Control* info = Mesa().Busca("Pic_Sugerencia");
        aviso = info && info->Visible();
        pidio = true;
        Pulsa("Pic_Pulsador", 81);
    };
    JuegaLaPartida(actua);

    ASSERT_TRUE(pidio);
    EXPECT_TRUE(SerieLiquidada[kPersona][1]);
    EXPECT_TRUE(aviso);
    EXPECT_FALSE(avisoTrasPasarse);
}

// A seat's chips and their count at each wait of a hand, for the person, a computer and the
// bank. The count box lies inside the chip area, so it goes with the chips: a seat's area is
// cleared once it has staked (the points plate stands there during the play), the bank's is
// not drawn before the settlement, and the settlement draws every seat's money again.
TEST_F(BlackJackReal, EachSeatsMoneyIsShownOnlyBeforeItStakesAndAfterTheSettlement) {
    constexpr int kComputadora = 3;
    constexpr int kBanca = 2;
    SientaComputadoraEnTres();
    QRect cifras[5];
    for (int s : {kComputadora, kPersona, kBanca}) {
        cifras[s] = CajaCifra(s);
        CalculaZonaJugador(s);
        ASSERT_TRUE(QRect(PosXZona, PosYZona, AnchoAux, AltoAux).contains(cifras[s])) << s;
    }

    // Per phase: the computer's, the person's and the bank's money as shown.
    std::map<std::string, std::vector<DineroVisto>> visto;
    const auto anota = [&](const std::string& fase) {
        for (int s : {kComputadora, kPersona, kBanca}) visto[fase].push_back(DineroDe(s, cifras[s]));
    };
    const auto actua = [&] {
        if (FaseJuego == kFaseFinal) {
            anota("final");
            PartidaEnCurso = false;
            EsperandoJugador = false;
            return;
        }
        if (JugadorActual != kPersona) return;
        if (FaseJuego == 2 && RondaApuestasEnCurso) {
            if (ApuestaManual == 0) {
                anota("bet");
                // 5 and 10 for the computer, 3 and 8 for the person, a ten for the bank; the
                // computer draws 4 and stands, the person draws 6.
                Zapato({5, 3, 10, 10, 8, 4, 6});
            }
            ApuestaDiez();
            return;
        }
        if (FaseJuego != kFaseJugadas) return;
        if (NumCartas[kPersona][1] == 2) {
            anota("two cards");
            Pulsa("Pic_Pulsador", 81);
        } else {
            anota("three cards");
            Pulsa("Pic_Pulsador", 82);
        }
    };
    JuegaLaPartida(actua);

    constexpr DineroVisto kNada{false, false};
    constexpr DineroVisto kTodo{true, true};
    const std::map<std::string, std::vector<DineroVisto>> esperado = {
        {"bet", {kNada, kTodo, kNada}},
        {"two cards", {kNada, kNada, kNada}},
        {"three cards", {kNada, kNada, kNada}},
        {"final", {kTodo, kTodo, kTodo}},
    };
    EXPECT_EQ(visto, esperado);
}

}  // namespace
