// The betting panel of the games played with chips, on the real table: the buttons and
// amounts each game and state offers, and a staking turn played with the mouse whose every
// button keeps the money whole.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QTest>

#include "core/codigos.h"
#include "harness/mesa_real.h"
#include "model/apuestas.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "platform/ventana.h"
#include "table/persona/apostadora.h"
#include "table/marco/ventana_mesa.h"

namespace {

using namespace vdr;

constexpr int kPersona = 4;

class ApostadoraFichas : public prueba::MesaReal {
protected:
    void Prepara(int16_t juego, int fase, int fondos) {
        JuegoActual = juego;
        PreparaBaraja();
        CalculaDisposicion(800, 600);
        ColocaBotonera();
        MuestraLaMesa();
        VelocidadJuego = 100;
        PartidaEnCurso = true;
        ManoEnCurso = true;
        for (int s = 1; s <= 4; ++s) {
            EstadoJugador[s] = 1;
            NumCartas[s][1] = 2;
            RehaceFichas(s, fondos);
        }
        ControlJuego[kPersona] = 2;
        JugadorActual = kPersona;
        FaseJuego = static_cast<int16_t>(fase);
        SerieActual = 1;
        ApuestaManual = 0;
        EsperandoJugador = true;
        DibujaApostadora();
        QCoreApplication::processEvents();
    }
    // The captions of the buttons shown, top to bottom.
    static std::vector<std::string> Botones() {
        std::vector<std::pair<int, std::string>> vistos;
        for (int c : {kCaptionIgualar, kCaptionAnular, kCaptionOrdago, kCaptionPaso,
                      kCaptionPasamos, kCaptionApuesto, kCaptionApostamos, kCaptionMenos,
                      kCaptionMas}) {
            const Control& b = BotonApostadora(c);
            if (b.Visible()) vistos.emplace_back(b.Y(), TextoBotonApuesta(c));
        }
        std::sort(vistos.begin(), vistos.end());
        std::vector<std::string> textos;
        for (const auto& [y, texto] : vistos) textos.push_back(texto);
        return textos;
    }
    static void Pulsa(int caption) {
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, CentroDe(BotonApostadora(caption)));
    }
};

TEST_F(ApostadoraFichas, EachGameAndStateOffersItsButtons) {
    struct Caso {
        const char* nombre;
        int16_t juego;
        int mayor;       // the highest bet of the round
        int apostado;    // what the seat already has in this phase
        int manual;      // chips laid in this turn
        int fondos;      // the seat's money
        std::vector<std::string> botones;
    };
    const Caso casos[] = {
        {"poker, nobody bet", kPoker, 0, 0, 0, 100, {"Me reservo"}},
        {"poker, facing 40", kPoker, 40, 10, 0, 100, {"Igualar a 40", "No voy"}},
        {"poker, facing 40, 30 left", kPoker, 40, 10, 0, 30, {"Voy con mi resto", "No voy"}},
        {"poker, facing 40, 31 left", kPoker, 40, 10, 0, 31, {"Igualar a 40", "No voy"}},
        {"poker, chips laid short", kPoker, 40, 20, 10, 100,
         {"Igualar a 40", "Finalizar apuesta", "Anular apostado"}},
        {"poker, level reached", kPoker, 40, 40, 30, 100,
         {"Finalizar apuesta", "Anular apostado"}},
        {"black jack, nothing laid", kBlackJack, 0, 0, 0, 100, {}},
        {"black jack, a chip laid", kBlackJack, 0, 5, 5, 100,
         {"Finalizar apuesta", "Anular apostado"}},
        {"siete y media, a chip laid", kSieteYMedia, 0, 2, 2, 100,
         {"Finalizar apuesta", "Anular apostado"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Prepara(c.juego, 2, c.fondos);
        ApuestaMayor = static_cast<int16_t>(c.mayor);
        Apuestas[kPersona][1][2] = static_cast<int16_t>(c.apostado);
        ApuestaManual = static_cast<int16_t>(c.manual);
        DibujaApostadora();
        EXPECT_EQ(Botones(), c.botones);
        EXPECT_TRUE(ApostadoraVisible());
        OcultaApostadora();
        EXPECT_FALSE(ApostadoraVisible());
    }
}

TEST_F(ApostadoraFichas, AStakingTurnPlayedWithTheMouseKeepsTheMoneyWhole) {
    Prepara(kPoker, 3, 100);
    ApuestaMayor = 25;
    DibujaApostadora();
    const int dinero = DineroEnMesa();

    // "Igualar a 25" lays the difference chip by chip; the turn stays open.
    ASSERT_TRUE(BotonApostadora(kCaptionIgualar).Visible());
    Pulsa(kCaptionIgualar);
    EXPECT_EQ(Apuestas[kPersona][1][3], 25);
    EXPECT_EQ(ApuestaManual, 25);
    EXPECT_EQ(SumaFichas(kPersona), 75);
    EXPECT_EQ(DineroEnMesa(), dinero);
    EXPECT_TRUE(EsperandoJugador);

    // "Anular apostado" takes every chip of the turn back.
    Pulsa(kCaptionAnular);
    EXPECT_EQ(Apuestas[kPersona][1][3], 0);
    EXPECT_EQ(ApuestaManual, 0);
    EXPECT_EQ(SumaFichas(kPersona), 100);
    EXPECT_EQ(DineroEnMesa(), dinero);

    // A stake short of the highest bet is refused with its message; the turn goes on.
    ASSERT_TRUE(ApuestaFicha(kPersona, 4));
    DibujaApostadora();
    Pulsa(kCaptionApuesto);
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
    EXPECT_EQ(entorno.mensajes.mostrados[0].titulo, "Apuesta insuficiente");
    EXPECT_EQ(entorno.mensajes.mostrados[0].texto,
              "Debe subir a un mínimo de 25 para poder igualar la máxima apuesta y seguir "
              "jugando la mano.");
    EXPECT_TRUE(EsperandoJugador);

    // A pass with chips laid (the panel shows no pass button then, but a pass may still
    // reach it) gives them back before folding.
    Pic_APBotPasar_MouseDown(kCaptionPaso);
    EXPECT_FALSE(EsperandoJugador);
    EXPECT_TRUE(JugadaManual);
    EXPECT_EQ(ApuestaManual, -1);
    EXPECT_EQ(SumaFichas(kPersona), 100);
    EXPECT_EQ(DineroEnMesa(), dinero);

    // Matching and finishing ends the turn with the stake as the decision.
    EsperandoJugador = true;
    JugadaManual = false;
    ApuestaManual = 0;
    DibujaApostadora();
    Pulsa(kCaptionIgualar);
    Pulsa(kCaptionApuesto);
    EXPECT_FALSE(EsperandoJugador);
    EXPECT_TRUE(JugadaManual);
    EXPECT_EQ(ApuestaManual, 25);
    EXPECT_EQ(DineroEnMesa(), dinero);
}

TEST_F(ApostadoraFichas, InABankingGameFinishingIsNeverRefused) {
    Prepara(kBlackJack, 2, 100);
    // A highest bet left by another game's round does not apply against a bank.
    ApuestaMayor = 999;
    ASSERT_TRUE(ApuestaFicha(kPersona, 3));
    DibujaApostadora();
    Pulsa(kCaptionApuesto);
    EXPECT_TRUE(entorno.mensajes.mostrados.empty());
    EXPECT_FALSE(EsperandoJugador);
    EXPECT_EQ(ApuestaManual, 5);
}

}  // namespace
