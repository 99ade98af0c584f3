// The rules window as a person reaches it: opened from the toolbar's third button, its
// switches, selectors and spins pressed with the mouse, values typed, the game switched from
// its list, and closed with the questions about a changed deck or Mus type. Every step goes
// through Qt's own dispatch to the shown windows.

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "core/codigos.h"
#include "harness/mesa_real.h"
#include "model/baraja.h"
#include "model/configuracion.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/estado_piedras.h"
#include "model/fichas.h"
#include "model/mensajes.h"
#include "model/partida.h"
#include "model/reparto.h"
#include "model/partida_entre_manos.h"
#include "settings/normas_ventana.h"
#include "table/persona/barra.h"
#include "ui/estado_controles.h"

namespace {

using namespace vdr;

// The mouse passes over a place of a shown widget. QTest's own move only sets the screen's
// cursor, which the offscreen screen hands to whichever window it finds there first.
void Mueve(QWidget* w, QPoint p) {
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

class NormasReal : public prueba::MesaReal {
  protected:
    void SetUp() override {
        MesaReal::SetUp();
        Sonido = true;
        for (int s = 1; s <= 4; ++s) EstadoJugador[s] = 1;
        NumJugadores = 4;
        // The person names the first player: a new match starts without a draw.
        TurnoSalida = 2;
        InstalaVentanaBarra(VentanaBarra::Normas, &ventanaNormas);
        for (int juego = kPoker; juego <= kPumba; ++juego) {
            RegistraDriver(static_cast<int16_t>(juego),
                           [this, juego] { partidas.push_back(juego); });
        }
        Elige(kBrisca);
        MuestraLaMesa();
    }
    void TearDown() override {
        if (Normas* abierta = Normas::Abierta()) abierta->Formulario().Cierra();
        InstalaVentanaBarra(VentanaBarra::Normas, nullptr);
        for (int juego = kPoker; juego <= kPumba; ++juego)
            RegistraDriver(static_cast<int16_t>(juego), nullptr);
        MesaReal::TearDown();
    }

    static void Elige(int juego) {
        JuegoActual = static_cast<int16_t>(juego);
        PreparaBaraja();
    }
    // A hand of a match under way, as the toolbar lets the window open in it.
    // A match whose hand `mano` has begun from the state as it stands.
    static void EnMano(int mano = 2) {
        PartidaEnCurso = true;
        NumMano = static_cast<int16_t>(mano - 1);
        AnotaPartidaEntreManos();
        NumMano = static_cast<int16_t>(mano);
        ManoEnCurso = true;
    }

    // Presses the toolbar's "Normas de juego" and runs `guion` once the window is up; the
    // script closes it (or a watchdog does, so a failing test cannot hang).
    void AbreNormas(std::function<void()> guion) {
        abierta = false;
        Luego(30, [this, guion = std::move(guion)] {
            ASSERT_NE(Normas::Abierta(), nullptr);
            abierta = true;
            guion();
        });
        Luego(8000, [] {
            if (Normas* n = Normas::Abierta()) n->Formulario().Cierra();
        });
        const Control& boton = *Mesa().Busca("Pic_Boton", kBotonNormas);
        Mueve(WidgetMesa(), CentroDe(boton));
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, CentroDe(boton));
        EXPECT_TRUE(abierta);
        EXPECT_EQ(Normas::Abierta(), nullptr);
    }

    static Ventana& F() { return Normas::Abierta()->Formulario(); }
    static QWidget* W() { return WidgetDeVentana(F()); }
    static Control& C(const char* nombre, int indice = 0) { return *F().Busca(nombre, indice); }
    static QPoint En(const char* nombre, int indice, int x, int y) {
        const Control& c = C(nombre, indice);
        return QPoint(c.X() + x, c.Y() + y);
    }
    // The mouse comes to the place and clicks there.
    static void Clic(const char* nombre, int indice, int x, int y) {
        const QPoint p = En(nombre, indice, x, y);
        Mueve(W(), p);
        QTest::mouseClick(W(), Qt::LeftButton, {}, p);
    }
    static void ClicSelector(int indice) { Clic("Pic_Selector", indice, 18, 24); }
    static void Sal() { Clic("Pic_BotSalir", 0, 24, 24); }

    int Sonidos(int id) const {
        return static_cast<int>(std::count_if(entorno.sonido.reproducidas.begin(),
                                              entorno.sonido.reproducidas.end(),
                                              [id](const auto& r) { return r.id == id; }));
    }
    // Holds a spin's arrow down until `pasos` steps have sounded, then lets it go; an
    // arrow at its limit takes no step and is let go at once. The release comes as the
    // last step sounds, so the count of steps does not hang on timing.
    void PulsaFlecha(int indice, bool sube, int pasos = 1) {
        const Control& spin = C("Pic_Spin", indice);
        const QPoint p(spin.X() + spin.Ancho() - 12, spin.Y() + (sube ? 9 : 20));
        QWidget* w = W();
        Mueve(w, p);
        int oidos = 0;
        bool suelto = false;
        entorno.sonido.alReproducir = [&](const auto& r) {
            if (r.id != kSonidoPaso || suelto || ++oidos < pasos) return;
            suelto = true;
            QTest::mouseRelease(w, Qt::LeftButton, {}, p);
        };
        QTest::mousePress(w, Qt::LeftButton, {}, p);
        entorno.sonido.alReproducir = nullptr;
        if (!suelto) QTest::mouseRelease(w, Qt::LeftButton, {}, p);
    }
    // Clicks the spin's text box and types.
    static void Teclea(int indice, const char* texto) {
        Clic("Tex_Spin", indice, 5, 5);
        QTest::keyClicks(W(), texto);
    }
    static std::string Texto(int indice) { return C("Tex_Spin", indice).Texto; }

    VentanaNormasBarra ventanaNormas;
    std::vector<int> partidas;
    bool abierta = false;
};

TEST_F(NormasReal, TheToolbarOpensTheWindowOfTheCurrentGame) {
    struct Caso {
        int juego;
        int ancho;
        std::vector<std::pair<const char*, int>> visibles;
    };
    const std::vector<Caso> casos = {
        {kBrisca,
         447,
         {{"Pic_Selector", 1}, {"Pic_Selector", 6}, {"Pic_Selector", 4}, {"Pic_Spin", 74}}},
        {kMus,
         653,
         {{"Pic_Selector", 29}, {"Pic_Selector", 30}, {"Pic_Spin", 76}, {"Pic_Buleano", 50}}},
        {kPoker,
         653,
         {{"Pic_Selector", 5}, {"Pic_Selector", 2}, {"Pic_Spin", 72}, {"Pic_Spin", 75}}},
        {kBlackJack, 447, {{"Pic_Spin", 71}, {"Pic_Spin", 73}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.juego);
        Elige(c.juego);
        AbreNormas([&] {
            EXPECT_EQ(QApplication::activeModalWidget(), W());
            EXPECT_EQ(W()->width(), c.ancho);
            EXPECT_EQ(JuegoAlAbrirNormas, c.juego);
            EXPECT_TRUE(MsgPantallaCompleta);
            for (const auto& [nombre, indice] : c.visibles)
                EXPECT_TRUE(C(nombre, indice).Visible());
            EXPECT_EQ(C("Pic_Selector", 1).Visible(), c.juego != kBlackJack);
            // A click on the table while the window is open reaches nothing.
            QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {},
                              CentroDe(*Mesa().Busca("Pic_Boton", kBotonComenzar)));
            Sal();
        });
        EXPECT_FALSE(MsgPantallaCompleta);
        EXPECT_TRUE(partidas.empty());
        EXPECT_EQ(JuegoActual, c.juego);
    }
}

TEST_F(NormasReal, SelectorsStepFromTheirButtonWithThePokerCouplings) {
    Elige(kPoker);
    CartasEnBaraja = 3;  // "Desde el 4"
    LeyApertura = 2;     // "Mínimo pareja de 3"
    AbreNormas([&] {
        // Beside the button, above it and below it: nothing.
        for (const QPoint p : {QPoint(3, 24), QPoint(34, 24), QPoint(18, 13), QPoint(18, 35)}) {
            Clic("Pic_Selector", 5, p.x(), p.y());
            EXPECT_EQ(C("Pic_Selector", 5).Cursor, 0);
        }
        EXPECT_EQ(CartasEnBaraja, 3);

        // The deck from the 5: the opening law follows to the pair of fives, with its own
        // visible press (two sounds more of each kind).
        const int pulsas = Sonidos(kSonidoPulsa);
        ClicSelector(5);
        EXPECT_EQ(C("Pic_Selector", 5).Cursor, 21);
        EXPECT_EQ(CartasEnBaraja, 4);
        EXPECT_EQ(LeyApertura, 4);
        EXPECT_EQ(Sonidos(kSonidoPulsa) - pulsas, 2);
        // No match: the deck is set up at once, from the five.
        EXPECT_EQ(NumerosPorPalo, 10);

        // Up to "Desde el 7" and round to the whole deck: the law stays where it is.
        ClicSelector(5);
        ClicSelector(5);
        EXPECT_EQ(LeyApertura, 6);
        ClicSelector(5);
        EXPECT_EQ(CartasEnBaraja, 1);
        EXPECT_EQ(LeyApertura, 6);
        EXPECT_EQ(NumerosPorPalo, 13);

        // The law runs through "No se aplica" back to the pair of twos, also with a deck
        // that starts higher.
        CartasEnBaraja = 5;
        LeyApertura = 13;
        ClicSelector(2);
        EXPECT_EQ(LeyApertura, 14);
        ClicSelector(2);
        EXPECT_EQ(LeyApertura, 1);

        ClicSelector(3);
        EXPECT_EQ(ComodinesEnJuego, 2);
        EXPECT_EQ(NumComodines, 1);
        ClicSelector(1);
        EXPECT_EQ(SistemaReparto, 2);
        Sal();
    });
    EXPECT_TRUE(partidas.empty());
}

TEST_F(NormasReal, RuleSwitchesAndThePairsModeOfFourPlayers) {
    Elige(kTute);
    AbreNormas([&] {
        Clic("Pic_Buleano", 46, 60, 10);
        EXPECT_FALSE(PermitirContrafallar);
        ClicSelector(4);
        EXPECT_EQ(ModoJuego, 2);
        ClicSelector(4);
        EXPECT_EQ(ModoJuego, 1);
        ClicSelector(7);
        EXPECT_EQ(ObligacionMontar, 2);
        Sal();
    });
    // With three players the pairs mode is not offered, and the rules below it move up.
    EstadoJugador[3] = 2;
    NumJugadores = 3;
    Elige(kTute);
    AbreNormas([&] {
        EXPECT_FALSE(C("Pic_Selector", 4).Visible());
        EXPECT_EQ(C("Pic_Selector", 7).Y(), 130);
        Clic("Pic_Buleano", 46, 60, 10);
        EXPECT_TRUE(PermitirContrafallar);
        Sal();
    });
    Elige(kChinchon);
    AbreNormas([&] {
        Clic("Pic_Buleano", 49, 60, 10);
        Clic("Pic_Buleano", 48, 60, 10);
        Sal();
    });
    EXPECT_TRUE(AsOrosComodin);
    EXPECT_TRUE(CartasSiempreOrdenadas);
}

TEST_F(NormasReal, TheCurrentGamesSwitchOnlySoundsAndADeclinedSwitchKeepsTheWindow) {
    Elige(kBrisca);
    AbreNormas([&] {
        Clic("Pic_Buleano", kBrisca, 10, 10);
        EXPECT_TRUE(entorno.mensajes.mostrados.empty());

        ClicSelector(6);  // a change made before the question stays
        entorno.mensajes.Responde(false);
        Clic("Pic_Buleano", kTute, 10, 10);
        ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
        EXPECT_EQ(entorno.mensajes.mostrados[0].titulo, "Lista 'Juego Activado'");
        EXPECT_EQ(entorno.mensajes.mostrados[0].tema, 2159);
        EXPECT_NE(Normas::Abierta(), nullptr);
        const auto lampara = [](int juego) {
            return C("Pic_Buleano", juego).Lienzo().LeePixel(12, 11);
        };
        EXPECT_NE(lampara(kBrisca), lampara(kTute));
        EXPECT_EQ(lampara(kTute), lampara(kMus));
        Sal();
    });
    EXPECT_EQ(JuegoActual, kBrisca);
    EXPECT_EQ(TurnoSalida, 1);
}

TEST_F(NormasReal, AnAcceptedSwitchSavesTheOldGameAndContinuesTheNewGamesMatch) {
    // Tute left a match unfinished in its file.
    JuegoActual = kTute;
    PartidaEnCurso = true;
    NumMano = 3;
    LimitePartida = 5;
    GuardaConfiguracionJuego();
    PartidaEnCurso = false;
    NumMano = 0;
    LimitePartida = 3;

    Elige(kBrisca);
    EnMano();
    AbreNormas([&] {
        Teclea(74, "7");  // typed, and taken by the press on the list
        ClicSelector(1);
        entorno.mensajes.Responde(true);
        Clic("Pic_Buleano", kTute, 10, 10);
    });
    EXPECT_EQ(JuegoActual, kTute);
    EXPECT_EQ(LimitePartida, 5);  // Tute's own file was read
    // The continued match of Tute ran in its driver.
    EXPECT_EQ(partidas, std::vector<int>{kTute});
    const auto& titulos = entorno.mensajes.mostrados;
    EXPECT_TRUE(std::any_of(titulos.begin(), titulos.end(), [](const auto& m) {
        return m.titulo == "Continuar la partida anterior";
    }));

    // Brisca's file holds the changes of this opening and its unfinished match.
    JuegoActual = kBrisca;
    LeeConfiguracionJuego();
    EXPECT_EQ(LimitePartida, 7);
    EXPECT_EQ(SistemaReparto, 2);
    EXPECT_TRUE(PartidaEnCurso);
    // And the main file names Tute.
    LeeConfiguracionGeneral();
    EXPECT_EQ(JuegoActual, kTute);
}

TEST_F(NormasReal, SpinArrowsStepWithinTheirLimits) {
    Elige(kSieteYMedia);
    RestoInicial = 995;
    ApuestaMaxima = 990;
    AbreNormas([&] {
        const int pasos = Sonidos(kSonidoPaso);
        PulsaFlecha(71, true);
        EXPECT_EQ(RestoInicial, 995);
        EXPECT_EQ(Sonidos(kSonidoPaso), pasos);
        PulsaFlecha(73, true);
        EXPECT_EQ(ApuestaMaxima, 995);
        EXPECT_EQ(Texto(73), "995");
        PulsaFlecha(73, false, 3);
        EXPECT_EQ(ApuestaMaxima, 980);
        // On the caption, away from the arrows, and between them: nothing.
        for (const QPoint p : {QPoint(40, 15), QPoint(178 - 12, 15)}) {
            Clic("Pic_Spin", 73, p.x(), p.y());
        }
        EXPECT_EQ(ApuestaMaxima, 980);
        Sal();
    });
    Elige(kMus);
    PiedrasPorJuego = 20;
    AbreNormas([&] {
        EXPECT_EQ(Texto(76), "20");
        PulsaFlecha(76, true);
        EXPECT_EQ(Texto(76), "30");
        PulsaFlecha(76, true, 5);
        EXPECT_EQ(PiedrasPorJuego, 50);
        PulsaFlecha(76, false, 3);
        EXPECT_EQ(PiedrasPorJuego, 20);
        Sal();
    });
}

TEST_F(NormasReal, TypedValuesAreClampedAndTakenByEnterOrAnyPress) {
    Elige(kPoker);
    AbreNormas([&] {
        Teclea(72, "1200");
        EXPECT_EQ(Normas::Abierta()->TextoConFoco(), 72);
        QTest::keyClick(W(), Qt::Key_Return);
        EXPECT_EQ(ApuestaSalida, 999);
        EXPECT_EQ(Texto(72), "999");
        EXPECT_EQ(Normas::Abierta()->TextoConFoco(), 0);

        Teclea(75, "3");
        Clic("Pic_Selector", 1, 100, 30);  // another control, away from its button
        EXPECT_EQ(LimiteDescartes, 3);

        // 7 is kept between the steps, and the arrow goes on from there.
        Teclea(71, "7");
        PulsaFlecha(71, true);
        EXPECT_EQ(RestoInicial, 12);
        PulsaFlecha(71, true);
        EXPECT_EQ(RestoInicial, 17);

        // Backspace, letters and decimals: the number it starts with, made whole.
        Teclea(73, "50");
        QTest::keyClick(W(), Qt::Key_Backspace);
        QTest::keyClicks(W(), "2.5x");
        QTest::keyClick(W(), Qt::Key_Return);
        EXPECT_EQ(ApuestaMaxima, 52);

        // The exit takes the last one.
        Teclea(72, "40");
        Sal();
    });
    EXPECT_EQ(ApuestaSalida, 40);

    Elige(kCinquillo);
    AbreNormas([&] {
        Teclea(74, "0");
        QTest::keyClick(W(), Qt::Key_Return);
        EXPECT_EQ(LimitePartida, 1);
        EXPECT_EQ(Texto(74), "  1");
        // The window's close box takes it too.
        Teclea(74, "42");
        W()->close();
    });
    EXPECT_EQ(LimitePartida, 42);
}

TEST_F(NormasReal, ASpinHeldWhileItsWindowClosesStops) {
    Elige(kBrisca);
    LimitePartida = 3;
    AbreNormas([&] {
        QWidget* w = W();
        const Control& spin = C("Pic_Spin", 74);
        const QPoint p(spin.X() + spin.Ancho() - 12, spin.Y() + 9);
        Mueve(w, p);
        int pasos = 0;
        // The window's close box, as the fourth step sounds, with the button still held.
        entorno.sonido.alReproducir = [&](const auto& r) {
            if (r.id == kSonidoPaso && ++pasos == 4) w->close();
        };
        QTest::mousePress(w, Qt::LeftButton, {}, p);
        entorno.sonido.alReproducir = nullptr;
    });
    EXPECT_FALSE(PulsadoSpin);
    EXPECT_EQ(LimitePartida, 7);
}

TEST_F(NormasReal, HelpOpensItsTopicAndTheWindowStays) {
    AbreNormas([&] {
        Clic("Pic_BotAyuda", 0, 24, 24);
        EXPECT_EQ(entorno.ayuda.temas, std::vector<int>{2140});
        EXPECT_NE(Normas::Abierta(), nullptr);
        Sal();
    });
}

TEST_F(NormasReal, ClosingAfterAChangedDeckType) {
    struct Caso {
        const char* caso;
        bool enPartida;
        int pulsaciones;  // on "Tipo de baraja"
        std::vector<bool> respuestas;
        int preguntas;
        int tipoFinal;
        bool nuevaPartida;
    };
    const std::vector<Caso> casos = {
        {"changed and changed back", true, 2, {}, 0, 1, false},
        {"declined", true, 1, {false}, 1, 1, false},
        {"accepted", true, 1, {true}, 1, 2, true},
        {"no match", false, 1, {}, 0, 2, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        partidas.clear();
        entorno.mensajes.mostrados.clear();
        Elige(kChinchon);
        TipoBaraja = 1;
        AsOrosComodin = false;
        PartidaEnCurso = false;
        ManoEnCurso = false;
        NumMano = 0;
        if (c.enPartida) EnMano();
        for (const bool r : c.respuestas) entorno.mensajes.Responde(r);
        AbreNormas([&] {
            for (int k = 0; k < c.pulsaciones; ++k) ClicSelector(19);
            Clic("Pic_Buleano", 49, 60, 10);
            // During a match the deck of the hand in play stays until the next deal.
            EXPECT_EQ(NumerosPorPalo, c.enPartida || c.pulsaciones % 2 == 0 ? 12 : 10);
            Sal();
        });
        EXPECT_EQ(static_cast<int>(entorno.mensajes.mostrados.size()), c.preguntas);
        if (c.preguntas > 0) {
            EXPECT_EQ(entorno.mensajes.mostrados[0].titulo, "Tipo de baraja");
            EXPECT_EQ(entorno.mensajes.mostrados[0].tema, 2151);
            EXPECT_EQ(entorno.mensajes.mostrados[0].lineas, 7);
        }
        EXPECT_EQ(TipoBaraja, c.tipoFinal);
        EXPECT_TRUE(AsOrosComodin);  // the other change of the opening stays
        EXPECT_EQ(partidas, c.nuevaPartida ? std::vector<int>{kChinchon} : std::vector<int>{});
        EXPECT_EQ(NumerosPorPalo, c.tipoFinal == 1 || !c.nuevaPartida ? 12 : 10);
    }
}

TEST_F(NormasReal, AnAcceptedGameSwitchAsksNothingAboutAChangedMusType) {
    Elige(kMus);
    TipoMus = 2;
    EnMano();
    entorno.mensajes.Responde(true);
    AbreNormas([&] {
        ClicSelector(29);
        EXPECT_EQ(TipoMus, 1);
        Clic("Pic_Buleano", kBrisca, 10, 10);
    });
    ASSERT_GE(entorno.mensajes.mostrados.size(), 1u);
    for (const auto& m : entorno.mensajes.mostrados) EXPECT_NE(m.titulo, "Tipo de mus");
    EXPECT_EQ(JuegoActual, kBrisca);
    JuegoActual = kMus;
    LeeConfiguracionJuego();
    EXPECT_EQ(TipoMus, 1);
}

TEST_F(NormasReal, LeavingMusMidHandKeepsTheStonesTheHandStartedWith) {
    Elige(kMus);
    const int16_t inicio[5] = {0, 7, 3, 1, 0};
    const int16_t ahora[5] = {2, 9, 3, 1, 0};  // the hand had paid two stones
    std::memcpy(Piedras, inicio, sizeof inicio);
    EnMano();
    FaseJuego = 1;
    std::memcpy(Piedras, ahora, sizeof ahora);
    entorno.mensajes.Responde(true);
    AbreNormas([&] { Clic("Pic_Buleano", kTute, 10, 10); });
    EXPECT_EQ(JuegoActual, kTute);
    JuegoActual = kMus;
    LeeConfiguracionJuego();
    EXPECT_TRUE(PartidaEnCurso);
    EXPECT_TRUE(std::equal(std::begin(inicio), std::end(inicio), std::begin(Piedras)));
}

TEST_F(NormasReal, LeavingAChipGameMidHandSavesTheChipsOfTheHandsStart) {
    Elige(kSieteYMedia);
    for (int p = 0; p <= 4; ++p) RehaceFichas(p, p == 0 ? 0 : 100);
    EnMano();
    RehaceFichas(1, 60);  // seat 1 has staked 40 in this hand
    RehaceFichas(0, 40);
    entorno.mensajes.Responde(true);
    AbreNormas([&] { Clic("Pic_Buleano", kBrisca, 10, 10); });
    JuegoActual = kSieteYMedia;
    LeeConfiguracionJuego();
    EXPECT_EQ(SumaFichas(1), 100);
    EXPECT_EQ(SumaFichas(0), 0);
}

TEST_F(NormasReal, APokerDeckChangedMidHandTakesEffectAtTheNextDeal) {
    Elige(kPoker);
    EnMano();
    AbreNormas([&] {
        ClicSelector(5);
        ClicSelector(3);
        Sal();
    });
    EXPECT_EQ(CartasEnBaraja, 2);
    EXPECT_EQ(ComodinesEnJuego, 2);
    // The hand in play keeps its deck...
    EXPECT_EQ(NumerosPorPalo, 13);
    EXPECT_EQ(NumComodines, 0);
    EXPECT_TRUE(partidas.empty());
    // ...and the next deal brings the new one.
    ApuestaSalida = 5;
    ReparteCartas();
    EXPECT_EQ(NumerosPorPalo, 12);
    EXPECT_EQ(NumComodines, 1);
    EXPECT_FALSE(NumeroEnJuego[2]);
}

}  // namespace
