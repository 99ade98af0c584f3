// The Mus bet panel on the real table: what it offers the person in turn, and what its
// buttons leave for the waiting driver when clicked with the mouse.

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

#include "core/codigos.h"
#include "games/mus/valores.h"
#include "harness/mesa_real.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_decisiones.h"
#include "model/estado_mesa.h"
#include "platform/ventana.h"
#include "table/persona/apostadora.h"
#include "table/marco/ventana_mesa.h"

namespace {

using namespace vdr;

class ApostadoraMus : public prueba::MesaReal {
protected:
    void Prepara(int mayor, int manual) {
        JuegoActual = kMus;
        PreparaBaraja();
        MuestraLaMesa();
        VelocidadJuego = 100;
        PartidaEnCurso = true;
        JugadorActual = 4;
        LanceActual = 1;
        for (int s = 1; s <= 4; ++s) Lances[1].Tiene[s] = true;
        ApuestaMayor = static_cast<int16_t>(mayor);
        JugadorUltimaApuesta = static_cast<int16_t>(mayor > 0 ? 3 : 0);
        TurnosSinSubir = 2;
        ApuestaManual = static_cast<int16_t>(manual);
        EsperandoJugador = true;
        DibujaEnvitesMus();
        QCoreApplication::processEvents();
    }
    static bool Visible(int caption) { return BotonApostadora(caption).Visible(); }
    static void Pulsa(int caption) {
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, CentroDe(BotonApostadora(caption)));
    }
};

TEST_F(ApostadoraMus, WithNoEnviteStandingTheSeatMayBetPassOrThrowOrdago) {
    Prepara(0, 2);
    EXPECT_TRUE(Apostadora().Visible());
    for (int c : {kCaptionMenos, kCaptionMas, kCaptionApuesto, kCaptionApostamos, kCaptionPaso,
                  kCaptionPasamos, kCaptionOrdago})
        EXPECT_TRUE(Visible(c)) << c;
    EXPECT_EQ(TextoBotonApuesta(kCaptionApuesto), "Envido");
    EXPECT_EQ(TextoBotonApuesta(kCaptionApostamos), "Envidamos");
    EXPECT_EQ(BotonApostadora(kCaptionOrdago).Y() - Apostadora().Y(), 125);

    // "+" held down raises the amount step by step up to the stones of a juego, and the
    // repeat stops there by itself.
    QTest::mousePress(WidgetMesa(), Qt::LeftButton, {}, CentroDe(BotonApostadora(kCaptionMas)));
    EXPECT_EQ(ApuestaManual, PiedrasPorJuego);
    EXPECT_FALSE(PulsadoMas);
    EXPECT_TRUE(EsperandoJugador);
    QTest::mouseRelease(WidgetMesa(), Qt::LeftButton, {}, CentroDe(BotonApostadora(kCaptionMas)));

    Pulsa(kCaptionApostamos);
    EXPECT_FALSE(EsperandoJugador);
    EXPECT_TRUE(JugadaManual);
    EXPECT_TRUE(DecisionPorPareja);
    EXPECT_EQ(ApuestaManual, PiedrasPorJuego);

    OcultaApostadora();
    EXPECT_FALSE(Apostadora().Visible());
    for (int c : {kCaptionMenos, kCaptionMas, kCaptionApuesto, kCaptionApostamos, kCaptionPaso,
                  kCaptionPasamos, kCaptionOrdago})
        EXPECT_FALSE(Visible(c)) << c;
}

// A tap: the release is already queued when the press is handled, as when a touchpad
// sends both within a few milliseconds. It still moves the amount one step, and one only.
TEST_F(ApostadoraMus, AShortPressOnPlusOrMinusStepsTheAmountOnce) {
    Prepara(0, 2);
    const auto toca = [](int caption) {
        const QPoint p = CentroDe(BotonApostadora(caption));
        QWidget* w = WidgetMesa();
        QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(p),
                                                       w->mapToGlobal(QPointF(p)),
                                                       Qt::LeftButton, {}, {}));
        QTest::mousePress(w, Qt::LeftButton, {}, p);
    };
    toca(kCaptionMas);
    EXPECT_EQ(ApuestaManual, 3);
    EXPECT_FALSE(PulsadoMas);
    toca(kCaptionMas);
    EXPECT_EQ(ApuestaManual, 4);
    toca(kCaptionMenos);
    EXPECT_EQ(ApuestaManual, 3);
    EXPECT_FALSE(PulsadoMenos);
    EXPECT_TRUE(EsperandoJugador);
}

TEST_F(ApostadoraMus, OrdagoAndPassEndTheTurnWithTheirDecision) {
    Prepara(5, 5);
    EXPECT_EQ(TextoBotonApuesta(kCaptionApuesto), "Acepto");
    // "-" stops at the standing envite.
    Pulsa(kCaptionMenos);
    EXPECT_EQ(ApuestaManual, 5);
    Pulsa(kCaptionOrdago);
    EXPECT_EQ(ApuestaManual, 999);
    EXPECT_TRUE(DecisionPorPareja);
    EXPECT_FALSE(EsperandoJugador);

    Prepara(5, 5);
    Pulsa(kCaptionPaso);
    EXPECT_EQ(ApuestaManual, 0);
    EXPECT_FALSE(DecisionPorPareja);
    EXPECT_TRUE(JugadaManual);
}

TEST_F(ApostadoraMus, AnOrdagoStandingOffersOnlyToAcceptOrPass) {
    Prepara(999, 999);
    EXPECT_FALSE(Visible(kCaptionMas));
    EXPECT_FALSE(Visible(kCaptionOrdago));
    EXPECT_EQ(TextoBotonApuesta(kCaptionApuesto), "Acepto");
}

}  // namespace
