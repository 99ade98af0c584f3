// Presses made while the match waits for the person, as the window system queues them during
// the table's pauses: the partners' faces of Mus and the tutor's advice animate then, and
// every press on a live control still acts. The presses are placed by the virtual clock at
// moments spread over the animation, through real Qt mouse events on the shown table; presses
// made meanwhile while the computers move are let go, as before.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <QObject>
#include <QTest>
#include <QTimer>

#include "core/codigos.h"
#include "harness/juego_real.h"
#include "harness/reloj_de_la_persona.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_decisiones.h"
#include "model/estado_mesa.h"
#include "model/partida.h"
#include "model/vista.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "platform/qt/plataforma_qt.h"
#include "platform/reloj.h"
#include "platform/servicios.h"
#include "table/marco/disposicion.h"
#include "table/marco/esperas.h"
#include "table/marco/vista_dibujada.h"
#include "table/persona/apostadora.h"
#include "table/persona/barra.h"
#include "table/marco/ventana_mesa.h"

namespace {

using namespace vdr;

constexpr int kPersona = 4;

using prueba::RelojDeLaPersona;

Control& Continuar() { return *Mesa().Busca("Pic_BotContinuar"); }

class PulsacionesDuranteAnimacion : public prueba::JuegoReal {
protected:
    void SetUp() override {
        MesaReal::SetUp();
        InstalaVista(&vista);
        anterior_ = Plataforma().reloj;
        Plataforma().reloj = &reloj;
    }
    void TearDown() override {
        Plataforma().reloj = anterior_;
        MesaReal::TearDown();
    }

    // Plays the match prepared; `ensayo` runs every millisecond of the event loop while the
    // match is on (never inside itself) and moves the virtual clock on by 50 ms, so the
    // animations of a wait go on at their own pace while the person thinks.
    void Juega(uint64_t semilla, const std::function<void()>& ensayo) {
        MuestraLaMesaConBaraja();
        // The Continue button counts the presses that reach it while a wait is on.
        Control& boton = Continuar();
        auto original = boton.AlPulsar;
        boton.AlPulsar = [this, original](int b, int s, int x, int y) {
            if (EsperandoJugador && PartidaEnCurso && !directo_) AlContinuar();
            original(b, s, x, y);
        };
        bool dentro = false;
        QTimer reloj_;
        QObject::connect(&reloj_, &QTimer::timeout, [&] {
            if (dentro || !PartidaEnCurso) return;
            dentro = true;
            reloj.Avanza(50);
            ensayo();
            dentro = false;
        });
        reloj_.start(1);
        ParaLaPartidaTras(60000, "the match never reached its end");
        ElAzar().FijaSemilla(semilla);
        ComienzaPartida();
        reloj_.stop();
        boton.AlPulsar = original;
    }
    // A click on Continue at once, for a wait the test does not look at.
    void ClicDirecto() {
        directo_ = true;
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, CentroDe(Continuar()));
        directo_ = false;
    }
    static void Para() {
        PartidaEnCurso = false;
        EsperandoJugador = false;
    }

    // A press on Continue made at `momento` for the wait on now; `enPausa` counts it when
    // it is made during a pause of the table.
    void ProgramaContinuar(int64_t momento, int* enPausa) {
        continuarPrevisto_ = momento;
        reloj.Programa(momento, [this, enPausa](bool pausa) {
            if (!esperaPlaneada_) return;
            ++continuares;
            if (pausa) ++*enPausa;
            continuarHecho_ = true;
            EncolaClic(CentroDe(Continuar()));
        });
    }
    // A Continue press lost keeps the wait on: another press, long after, ends it, and the
    // loss is counted.
    void RescataSiPerdida() {
        if (!esperaPlaneada_ || !continuarHecho_) return;
        if (reloj.Milisegundos() < continuarPrevisto_ + 3000) return;
        ++perdidas;
        continuarPrevisto_ = reloj.Milisegundos();
        EncolaClic(CentroDe(Continuar()));
    }

    void AlContinuar() {
        // A press that reaches Continue before the test made the wait's own was queued while
        // the computers moved.
        if (!esperaPlaneada_ || !continuarHecho_) ++extraviadas;
        // What the presses on "+" made of the amount, read as the wait ends.
        if (masPrevistos_ > 0) masActuados += ApuestaManual - apuestaInicial_;
        masPrevistos_ = 0;
        esperaPlaneada_ = false;
        continuarHecho_ = false;
    }

    RelojDeLaPersona reloj;
    VistaDibujada vista;
    int continuares = 0;
    int perdidas = 0;
    int extraviadas = 0;
    bool esperaPlaneada_ = false;
    bool directo_ = false;
    bool continuarHecho_ = false;
    int64_t continuarPrevisto_ = 0;
    int masActuados = 0;
    int masPrevistos_ = 0;
    int apuestaInicial_ = 0;

private:
    Reloj* anterior_ = nullptr;
};

// Mus with the partners' faces shown: at the person's turn in the mus round and in the
// lances, a press on Continue (and in a lance, presses on "+") at moments spread over the
// signs' cycle, pauses of the faces included. Meanwhile, clicks on Continue's place during
// the computers' pauses must never end a wait of the person.
TEST_F(PulsacionesDuranteAnimacion, EveryPressOnContinueAndPlusActsWhileTheFacesMove) {
    automatica::PreparaPartida(kMus);
    ControlJuego[kPersona] = 2;
    JuegosPartida = 3;
    VelocidadJuego = 50;  // the signs move every 500 ms; the faces hold 250 and 600 ms
    for (int s = 1; s <= 3; ++s) CartasJugador[s] = kVistaReverso;
    CartasJugador[kPersona] = 2;

    int esperas = 0;
    int continuaresMus = 0, continuaresLance = 0;
    int continuarEnPausa = 0, masEnPausa = 0, masEnReposo = 0, mases = 0;
    int clicsDeMaquina = 0, pausasDeMaquina = 0;
    bool carasVistas = false;
    // Clicks on Continue's place while the computers move: the guard lets them go.
    reloj.alDormir = [&](int64_t) {
        if (!PartidaEnCurso || EsperandoJugador || JugadorActual == kPersona) return;
        if (++pausasDeMaquina % 5 == 0) {
            ++clicsDeMaquina;
            EncolaClic(CentroDe(Continuar()));
        }
    };
    const auto ensayo = [&] {
        carasVistas |= PuedeHacerSenas[1] || PuedeHacerSenas[2] || PuedeHacerSenas[3];
        // The match stops between waits, once each kind of press has been made often enough.
        const bool hecho = continuaresMus >= 10 && continuaresLance >= 10 && mases >= 20;
        if (hecho && !esperaPlaneada_) return Para();
        if (!EsperandoJugador) return;
        const bool deInteres = JugadorActual == kPersona &&
                               (FaseJuego == kFaseMus || FaseJuego == kFaseLances);
        if (!deInteres) {
            // The other waits (discards, end of the hand) go on at once.
            if (Continuar().Visible()) ClicDirecto();
            return;
        }
        if (esperaPlaneada_) return RescataSiPerdida();
        esperaPlaneada_ = true;
        const int k = esperas++;
        const int64_t ahora = reloj.Milisegundos();
        int64_t momento = ahora + 100 + (k * 347) % 1100;
        int* enPausa = &continuarEnPausa;
        if (FaseJuego == kFaseLances) {
            ++continuaresLance;
            Control& mas = BotonApostadora(kCaptionMas);
            const int cabe = PiedrasPorJuego - ApuestaManual;
            const int n = std::min({5, 20 - mases + 2, cabe});
            if (Apostadora().Visible() && mas.Visible() && n > 0 && mases < 20) {
                apuestaInicial_ = ApuestaManual;
                masPrevistos_ = n;
                mases += n;
                for (int i = 0; i < n; ++i) {
                    reloj.Programa(momento, [&](bool pausa) {
                        ++(pausa && !PulsadoMas ? masEnPausa : masEnReposo);
                        EncolaClic(CentroDe(BotonApostadora(kCaptionMas)));
                    });
                    momento += 733;
                }
            }
        } else {
            ++continuaresMus;
        }
        ProgramaContinuar(momento, enPausa);
    };
    Juega(5, ensayo);

    EXPECT_TRUE(carasVistas) << "the computers' faces were never shown";
    EXPECT_GE(continuares, 20);
    EXPECT_GE(mases, 20);
    EXPECT_EQ(perdidas, 0) << "presses on Continue let go while the faces moved";
    EXPECT_EQ(masActuados, mases) << "presses on \"+\" let go while the faces moved";
    // The presses fell in the faces' pauses as well as between them.
    EXPECT_GE(continuarEnPausa, 4);
    EXPECT_GE(masEnPausa, 4);
    EXPECT_GE(masEnReposo, 4);
    // And the guard still holds for the computers' time.
    EXPECT_GE(clicsDeMaquina, 10);
    EXPECT_EQ(extraviadas, 0) << "a click made while the computers moved ended a wait";
}

// The tutor's advice in every game, at the person's turns: the advised card or pile blinks,
// the advised button is pressed on screen, a bubble shows, while a press on Continue is made
// at a moment spread over the advice. Each press acts once the advice is over.
TEST_F(PulsacionesDuranteAnimacion, EveryPressOnContinueActsWhileTheTutorAdvises) {
    for (const int16_t juego : {kTute, kBrisca, kCinquillo, kChinchon, kPumba, kMus, kPoker,
                                kBlackJack, kSieteYMedia}) {
        SCOPED_TRACE("game " + std::to_string(juego));
        automatica::PreparaPartida(juego);
        ControlJuego[kPersona] = 2;
        CartasJugador[kPersona] = 2;
        VelocidadJuego = 50;  // a card blinks 180 ms off and 420 ms on, twice
        continuares = perdidas = extraviadas = 0;
        esperaPlaneada_ = continuarHecho_ = false;
        int esperas = 0;
        int enPausa = 0;
        const auto ensayo = [&] {
            if (esperas >= 8 && !esperaPlaneada_) return Para();
            if (!EsperandoJugador) return;
            if (BotonBarraRehusado(kBotonTutor)) {
                if (Continuar().Visible()) ClicDirecto();
                return;
            }
            if (esperaPlaneada_) return RescataSiPerdida();
            esperaPlaneada_ = true;
            const int k = esperas++;
            ProgramaContinuar(reloj.Milisegundos() + 1 + (k * 157) % 1250, &enPausa);
            QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {},
                              CentroDe(*Mesa().Busca("Pic_Boton", kBotonTutor)));
        };
        Juega(3, ensayo);

        EXPECT_EQ(esperas, 8);
        EXPECT_EQ(continuares, 8);
        EXPECT_EQ(perdidas, 0) << "presses on Continue let go while the tutor advised";
        EXPECT_GE(enPausa, 2) << "the presses fell in the advice";
        EXPECT_EQ(extraviadas, 0);
    }
}

// With "Pausa entre jugadas" the Continue button stays for the next seat's wait: the second
// click of a double click, queued while the first one's pressed look is shown, was made on a
// wait that is over and must not end the next one.
TEST_F(PulsacionesDuranteAnimacion, ASecondClickQueuedBehindContinueNeverEndsTheNextWait) {
    CalculaDisposicion(800, 600);
    MuestraLaMesa();
    PartidaEnCurso = true;
    ManoEnCurso = true;
    PausaEntreJugadas = true;
    JugadorActual = 3;
    ControlJuego[3] = 1;
    int dobles = 0;
    reloj.alDormir = [&](int64_t) {
        if (BotonContinuarPulsado && dobles++ == 0) EncolaClic(CentroDe(Continuar()));
    };
    Luego(20, [this] { QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, CentroDe(Continuar())); });
    EsperaContinuar();
    ASSERT_EQ(dobles, 1);

    bool seguiaEsperando = false;
    Luego(60, [&] {
        seguiaEsperando = EsperandoJugador;
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, CentroDe(Continuar()));
    });
    EsperaContinuar();
    EXPECT_TRUE(seguiaEsperando) << "the double click's second press ended the next wait";
    reloj.alDormir = nullptr;
    PartidaEnCurso = false;
    ManoEnCurso = false;
}

}  // namespace
