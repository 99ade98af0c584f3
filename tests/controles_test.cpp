// Drawn settings controls: switch, selector, potentiometer and spin, with their mouse glue.

#include <algorithm>

#include <gtest/gtest.h>

#include "model/estado_aplicacion.h"
#include "controles_prueba.h"
#include "platform/eventos.h"
#include "platform/ventana.h"
#include "ui/controles.h"
#include "ui/estado_controles.h"

namespace {

using namespace vdr;
using prueba::Origen;
using prueba::OrigenDe;

using Controles = prueba::PruebaControles;

// The off lamp is the 17 x 17 block of the strip whose top left is (102, 24), drawn at (4, 3): (4,
// 3) maps to (102, 24) and (20, 19) to (118, 40). The on lamp sits 18 columns further right, at
// (120, 24).
TEST_F(Controles, SwitchShowsItsLampAndTheCaptionBesideIt) {
    titulos[44] = "Sonido";
    Ventana v("personal", 300, 100);
    Control& c = v.Agrega("Pic_Buleano", 44);
    c.Mueve(0, 0, 150, 23);
    bool sonido = false;
    ConectaBuleano(c, 44, sonido);
    DibujaBuleano(c, 44, sonido);
    EXPECT_EQ(OrigenDe(c.Lienzo(), 4, 3), (Origen{102, 24}));
    EXPECT_EQ(OrigenDe(c.Lienzo(), 20, 19), (Origen{118, 40}));
    EXPECT_EQ(c.Cursor, kCursorManoIndice);
    // Nothing of the caption left of column 24, something right of it.
    auto tinta = [&](int x0, int x1) {
        for (int x = x0; x <= x1; ++x)
            for (int y = 3; y < 20; ++y)
                if (c.Lienzo().LeePixel(x, y) != Rgb(192, 192, 192)) return true;
        return false;
    };
    // The gap of columns 21 to 23 checks that the caption starts at column 24, just right of the
    // lamp, on the grey 192 background.
    EXPECT_FALSE(tinta(21, 23));
    EXPECT_TRUE(tinta(24, 40));

    // The click lands on the caption, at x 70, not on the lamp, and it still toggles. Each toggle
    // logs one "sonido 6" and no hold.
    v.Pulsa(kBotonIzquierdo, 0, 70, 10);
    EXPECT_TRUE(sonido);
    EXPECT_EQ(OrigenDe(c.Lienzo(), 4, 3), (Origen{120, 24}));
    v.Pulsa(kBotonIzquierdo, 0, 70, 10);
    EXPECT_FALSE(sonido);
    EXPECT_EQ(registro, (std::vector<std::string>{"sonido 6", "sonido 6"}));
}

TEST_F(Controles, SelectorWrapsAtABlankEntryAndAfterFifteen) {
    struct Caso {
        int nombres;  // named values 1..n
        int16_t desde;
        int16_t hasta;
    };
    // Each case gives the number of named entries, the value before the press and the value after
    // it. The last named entry wraps to 1, and so does entry 15 when all fifteen are named. A list
    // with a single name stays at 1.
    const Caso casos[] = {{3, 1, 2}, {3, 2, 3}, {3, 3, 1}, {15, 14, 15}, {15, 15, 1}, {1, 1, 1}};
    Ventana v("normas", 300, 100);
    Control& c = v.Agrega("Pic_Selector", 5);
    c.Mueve(0, 0, 180, 40);
    for (const Caso& caso : casos) {
        // The list is cleared for each case so that names from a longer earlier case do not linger
        // past the new end.
        ValorSelector[5] = {};
        for (int i = 1; i <= caso.nombres; ++i)
            ValorSelector[5][i] = "Valor " + std::to_string(i) + std::string(20, ' ');
        int16_t valor = caso.desde;
        PulsaSelector(c, 5, valor);
        EXPECT_EQ(valor, caso.hasta) << caso.nombres << " names, from " << caso.desde;
    }
    // A list ending in a blank-only entry wraps there too.
    ValorSelector[6] = {};
    ValorSelector[6][1] = "Activada";
    ValorSelector[6][2] = "Desactivada";
    // An entry made only of spaces ends the list just as an empty one does, so value 2 wraps to 1.
    ValorSelector[6][3] = std::string(28, ' ');
    int16_t valor = 2;
    PulsaSelector(c, 6, valor);
    EXPECT_EQ(valor, 1);
}

TEST_F(Controles, SelectorPressSoundsHoldsAndRedrawsWithoutTouchingTheMessageBuffer) {
    titulos[9] = "Ventana de información";
    ValorSelector[9][1] = "  Activada  ";
    ValorSelector[9][2] = "Desactivada";
    TextoMensaje = "Mensaje a medias";
    Ventana v("personal", 300, 100);
    Control& c = v.Agrega("Pic_Selector", 9);
    c.Mueve(0, 0, 180, 40);
    int16_t valor = 1;
    ConectaSelector(c, 9, valor);
    DibujaSelector(c, 9, valor);
    // The first picture is kept so the test can later check that a second press restores it pixel
    // for pixel.
    const QImage activada = c.Lienzo().Imagen().copy();
    EXPECT_EQ(OrigenDe(c.Lienzo(), 4, 14), (Origen{0, 24}));
    EXPECT_EQ(OrigenDe(c.Lienzo(), 35, 14), (Origen{60, 24}));
    // Column 175 still comes from strip column 64. Column 176 is not copied, so the strip part
    // stops there.
    EXPECT_EQ(OrigenDe(c.Lienzo(), 175, 14), (Origen{64, 24}));
    EXPECT_EQ(OrigenDe(c.Lienzo(), 176, 14), (Origen{-1, -1}));

    v.Pulsa(kBotonIzquierdo, 0, 10, 20);
    EXPECT_EQ(valor, 2);
    // The order is a sound, a hold of 210 ms at middle speed, then a second sound, all within a
    // single press.
    EXPECT_EQ(registro, (std::vector<std::string>{"sonido 6", "pausa 210", "sonido 7"}));
    EXPECT_EQ(TextoMensaje, "Mensaje a medias");
    EXPECT_EQ(OrigenDe(c.Lienzo(), 4, 14), (Origen{0, 24}));
    // The left edge stays the same, but the picture must change once the value is 2.
    EXPECT_NE(c.Lienzo().Imagen(), activada);
    v.Pulsa(kBotonIzquierdo, 0, 10, 20);
    EXPECT_EQ(valor, 1);
    EXPECT_EQ(c.Lienzo().Imagen(), activada);
}

class Potenciometro : public Controles {
protected:
    void SetUp() override {
        Controles::SetUp();
        // The value starts at 50, so the knob's left edge is at 50 + 8 = 58 and it covers columns
        // 58 to 70 and rows 17 to 35.
        pot.Mueve(0, 0, 131, 42);
        ConectaPotenciometro(pot, valor);
        DibujaPotenciometro(pot, 61, valor);
    }
    // The picture a fresh potentiometer at `v` shows.
    QImage Fresco(int v) {
        // Drawing happens in a separate window, so the picture under test is not disturbed.
        Ventana aparte("aparte", 300, 100);
        Control& otro = aparte.Agrega("Pic_Pot", 61);
        otro.Mueve(0, 0, 131, 42);
        DibujaPotenciometro(otro, 61, v);
        return otro.Lienzo().Imagen();
    }
    Ventana ventana{"personal", 300, 100};
    Control& pot = ventana.Agrega("Pic_Pot", 61);
    int16_t valor = 50;
};

TEST_F(Potenciometro, KnobSitsAtTheValueOverTheMagnifiedScale) {
    // Scale at (5, 15); knob 13 x 19 at (value + 8, 17), its lens taken from (x - 3, 2).
    EXPECT_EQ(OrigenDe(pot.Lienzo(), 5, 15), (Origen{0, 0}));
    // The scale's pixels come from the strip shifted by (5, 15): 125 - 5 = 120 and 37 - 15 = 22.
    EXPECT_EQ(OrigenDe(pot.Lienzo(), 125, 37), (Origen{120, 22}));
    EXPECT_EQ(pot.Lienzo().LeePixel(58, 17), Rgb(255, 255, 255));
    EXPECT_EQ(pot.Lienzo().LeePixel(70, 30), Rgb(128, 128, 128));
    EXPECT_EQ(pot.Lienzo().LeePixel(64, 10 + 7), Rgb(255, 255, 255));
    EXPECT_EQ(pot.Lienzo().LeePixel(64, 20), Rgb(255, 0, 0));
    EXPECT_EQ(OrigenDe(pot.Lienzo(), 59, 20), (Origen{55, 5}));
    // Column 57 lies left of the knob, so it shows the plain scale, (57 - 5, 20 - 15) = (52, 5).
    // Column 59 is inside the lens and reads strip column 55 rather than the plain 54.
    EXPECT_EQ(OrigenDe(pot.Lienzo(), 57, 20), (Origen{52, 5}));
}

TEST_F(Potenciometro, DragFollowsThePointerAndClampsToZeroAndHundred) {
    // Over the knob the open hand shows; a press closes it and starts the drag.
    ventana.MueveRaton(0, 0, 60, 20);
    EXPECT_EQ(cursor, kCursorManoAbierta);
    // The press closes the hand only because the pointer at (60, 20) is within the knob's columns
    // 58 to 70.
    ventana.Pulsa(kBotonIzquierdo, 0, 60, 20);
    EXPECT_EQ(cursor, kCursorManoCerrada);
    ventana.MueveRaton(kBotonIzquierdo, 0, 75, 20);
    // The value moves by the pointer's travel since the last position: 50 + (75 - 60) = 65. That
    // new x becomes the next reference.
    EXPECT_EQ(valor, 65);
    EXPECT_EQ(PosXArrastre, 75);
    // Past the end: held at 100, and the pointer now off the knob ends the drag.
    ventana.MueveRaton(kBotonIzquierdo, 0, 250, 20);
    EXPECT_EQ(valor, 100);
    EXPECT_EQ(cursor, kCursorPorDefecto);
    ventana.MueveRaton(kBotonIzquierdo, 0, 10, 20);
    EXPECT_EQ(valor, 100);
    ventana.Suelta(kBotonIzquierdo, 0, 10, 20);
    EXPECT_EQ(pot.Lienzo().Imagen(), Fresco(100));

    ventana.MueveRaton(0, 0, 110, 30);
    // x 110 lies on the knob at value 100, so this press starts a new drag.
    ventana.Pulsa(kBotonIzquierdo, 0, 110, 30);
    ventana.MueveRaton(kBotonIzquierdo, 0, -70, 30);
    EXPECT_EQ(valor, 0);
    ventana.Suelta(kBotonIzquierdo, 0, -70, 30);
    EXPECT_EQ(cursor, kCursorPorDefecto);
    EXPECT_EQ(pot.Lienzo().Imagen(), Fresco(0));
}

TEST_F(Potenciometro, PressOffTheKnobDoesNotDrag) {
    ventana.MueveRaton(0, 0, 20, 20);
    EXPECT_EQ(cursor, kCursorPorDefecto);
    // x 20 is outside columns 58 to 70, so no drag starts and the move to 40 leaves the value at
    // 50.
    ventana.Pulsa(kBotonIzquierdo, 0, 20, 20);
    ventana.MueveRaton(kBotonIzquierdo, 0, 40, 20);
    EXPECT_EQ(valor, 50);
}

TEST_F(Potenciometro, MovedKnobLeavesTheScaleAsAFreshOneWouldShowIt) {
    cursor = kCursorManoCerrada;
    PosXArrastre = 60;
    // Each move adds its x minus the previous one to the value: 60 becomes 52, 51, 65, 60, 90 and
    // then 30. Every pointer position stays on the moved knob, so the closed hand is never
    // dropped.
    for (int x : {62, 61, 75, 70, 100, 40}) MuevePotenciometro(pot, valor, x, 20);
    EXPECT_EQ(valor, 30);
    EXPECT_EQ(cursor, kCursorManoCerrada);
    EXPECT_EQ(pot.Lienzo().Imagen(), Fresco(valor));
}

class Spin : public Controles {
protected:
    void SetUp() override {
        Controles::SetUp();
        // This spin has limits 100 and 500 and moves in steps of 50, as the traces below show;
        // "@@@" sets a three-character display.
        spins[71] = DatosSpin{100, 500, 50, "@@@", 0};
        spin.Mueve(10, 10, 150, 29);
        ConectaSpin(spin, cuadro, 71, valor);
        DibujaSpin(spin, cuadro, 71, valor);
        ventana.Muestra();
        // The log is cleared so that it holds only what the tested press produces.
        registro.clear();
    }
    // Holds the arrow (upper half or lower) for `ms` on the clock and lets it go at the
    // first turn of the event loop after that (never, when 0).
    void Mantiene(bool arriba, int ms) {
        const int64_t pulsado = entorno.reloj.Milisegundos();
        int vueltas = 0;
        InstalaBuclesEventos(
            [&, ms] {
                // The release comes from the event loop, which the held spin turns while it is
                // pressed. With ms set to 0 the loop never releases, so only a limit or a closed
                // window ends the hold.
                if (ms > 0 && PulsadoSpin && entorno.reloj.Milisegundos() >= pulsado + ms)
                    ventana.Suelta(kBotonIzquierdo, 0, 150, 20);
                // The loop gives up after 1000 turns by clearing the press, so a spin that never
                // stops fails the test instead of hanging.
                if (++vueltas > 1000) {
                    ADD_FAILURE() << "the spin never stopped";
                    PulsadoSpin = false;
                }
            },
            nullptr);
        // The control spans window rows 10 to 38. Row 12 is on the upper arrow and row 30 on the
        // lower one.
        ventana.Pulsa(kBotonIzquierdo, 0, 150, arriba ? 12 : 30);
        InstalaBuclesEventos(nullptr, nullptr);
    }
    // Each step logs one "sonido 4", so that sound counts the steps.
    int Pasos() const { return static_cast<int>(std::count(registro.begin(), registro.end(), "sonido 4")); }

    Ventana ventana{"normas", 300, 100};
    Control& spin = ventana.Agrega("Pic_Spin", 71);
    Control& cuadro = ventana.Agrega("Txt_Spin", 71, TipoControl::Texto);
    float valor = 200;
};

TEST_F(Spin, PlacesItsTextBoxAndShowsTheFormattedValue) {
    // The box is 3 * 7 + 12 = 33 wide, which gives 7 pixels for each "@" of the format plus 12.
    EXPECT_EQ(cuadro.Ancho(), 3 * 7 + 12);
    // The box's right edge lies 25 pixels inside the spin's right edge, at 10 + 150 - 25.
    EXPECT_EQ(cuadro.X(), 10 + 150 - 33 - 25);
    EXPECT_EQ(cuadro.Y(), 15);
    EXPECT_EQ(cuadro.Texto, "200");
    EXPECT_EQ(OrigenDe(spin.Lienzo(), 128, 4), (Origen{66, 24}));
    // The text box comes last in the window's control list.
    EXPECT_EQ(ventana.Controles().back().get(), &cuadro);
    // The three-character width right-aligns short values, writes a decimal comma and lets longer
    // values overflow.
    EXPECT_EQ(FormateaValorSpin(71, 5), "  5");
    EXPECT_EQ(FormateaValorSpin(71, 2.5f), "2,5");
    EXPECT_EQ(FormateaValorSpin(71, 1234), "1234");
}

TEST_F(Spin, HeldArrowStepsUntilReleasedEachStepSoundingAndPausing) {
    // The first step, the wait of 400 ms that tells a hold from a click, then a step every
    // 70 ms until the release at 500 ms.
    Mantiene(true, 500);
    // Three steps were taken before the release: 200 + 3 * 50 = 350. The result is also stored in
    // RestoInicial.
    EXPECT_EQ(valor, 350);
    EXPECT_FALSE(PulsadoSpin);
    EXPECT_EQ(RestoInicial, 350);
    EXPECT_EQ(cuadro.Texto, "350");
    std::vector<std::string> pasos;
    for (const std::string& r : registro)
        if (r == "sonido 4" || r == "pausa 20" || r == "pausa 50") pasos.push_back(r);
    // Each step is followed by holds of 20 and 50 in the log.
    EXPECT_EQ(pasos, (std::vector<std::string>{"sonido 4", "pausa 20", "pausa 50", "sonido 4",
                                               "pausa 20", "pausa 50", "sonido 4", "pausa 20",
                                               "pausa 50"}));
    // The arrows are released again.
    EXPECT_EQ(OrigenDe(spin.Lienzo(), 128, 4), (Origen{66, 24}));
    EXPECT_EQ(OrigenDe(spin.Lienzo(), 128, 14), (Origen{66, 34}));
}

// A click steps once whatever the game speed, also at the top speed, where a step takes no
// time; only a press held longer repeats.
TEST_F(Spin, AClickStepsOnceAtEverySpeedAndAHoldRepeats) {
    struct Caso {
        int velocidad;
        int ms;
        bool repite;
    };
    // At every speed, a press shorter than 400 ms takes exactly one step, 200 to 250. Longer
    // holds, 600 ms at speed 100 and 1500 ms at speed 0, repeat.
    const Caso casos[] = {{0, 60, false},   {0, 300, false},  {50, 60, false},  {50, 300, false},
                          {100, 60, false}, {100, 300, false}, {100, 600, true}, {0, 1500, true}};
    for (const Caso& c : casos) {
        VelocidadJuego = static_cast<int16_t>(c.velocidad);
        registro.clear();
        valor = 200;
        Mantiene(true, c.ms);
        if (c.repite) {
            EXPECT_GT(Pasos(), 1) << "speed " << c.velocidad << ", held " << c.ms << " ms";
        } else {
            EXPECT_EQ(Pasos(), 1) << "speed " << c.velocidad << ", held " << c.ms << " ms";
            EXPECT_EQ(valor, 250);
        }
    }
}

TEST_F(Spin, StopsAtItsLimitsLandingExactlyOnThem) {
    struct Caso {
        float desde;
        bool arriba;
        float hasta;
        int pasos;
    };
    // A step that would pass a limit lands exactly on it: 480 going up ends at 500, not 530. A
    // value already at its limit takes no step.
    const Caso casos[] = {{400, true, 500, 2}, {480, true, 500, 1}, {500, true, 500, 0},
                          {200, false, 100, 2}, {120, false, 100, 1}, {100, false, 100, 0}};
    for (const Caso& c : casos) {
        registro.clear();
        valor = c.desde;
        // RestoInicial is zeroed first so that the check below proves the spin wrote it.
        RestoInicial = 0;
        Mantiene(c.arriba, 0);
        EXPECT_EQ(valor, c.hasta) << c.desde;
        EXPECT_EQ(Pasos(), c.pasos) << c.desde;
        // Stored even when no step was taken.
        EXPECT_EQ(RestoInicial, static_cast<int16_t>(c.hasta));
        // The press flag is cleared so that no state carries over into the next case.
        PulsadoSpin = false;
    }
}

TEST_F(Spin, StopsWhenItsWindowClosesWhileTheArrowIsHeld) {
    int vueltas = 0;
    // Closed as the second step sounds, the arrow still held.
    InstalaBuclesEventos(
        [&] {
            if (Pasos() == 2) ventana.Cierra();
            if (++vueltas > 1000) {
                ADD_FAILURE() << "the spin runs on behind a closed window";
                PulsadoSpin = false;
            }
        },
        nullptr);
    // The maximum is raised so that only the closed window can stop the repeating steps.
    spins[71].Maximo = 30000;
    ventana.Pulsa(kBotonIzquierdo, 0, 150, 12);
    InstalaBuclesEventos(nullptr, nullptr);
    EXPECT_EQ(Pasos(), 2);
    // The window closed after two steps, 200 + 2 * 50 = 300.
    EXPECT_EQ(valor, 300);
    EXPECT_FALSE(PulsadoSpin);
}

TEST_F(Spin, APressUnderTheDefaultPointerTakesNoStep) {
    // Under the default pointer, a press takes no step, yet RestoInicial is still stored.
    spin.Cursor = kCursorPorDefecto;
    Mantiene(true, 0);
    EXPECT_EQ(valor, 200);
    EXPECT_EQ(Pasos(), 0);
    EXPECT_EQ(RestoInicial, 200);
}

TEST(AsignaValorSpin, StoresTheRoundedValueInTheRuleOfItsSpin) {
    prueba::EntornoPruebas entorno;
    struct Caso {
        int indice;
        double valor;
        int16_t* regla;
        int16_t esperado;
    };
    // Indices 71 to 76 each write their own value. Halves round to the even neighbour: 229.5 gives
    // 230, 304.5 gives 304 and 2.5 gives 2. Values beyond the int16 range clamp to 32767 and
    // -32768.
    const Caso casos[] = {
        {71, 229.5, &RestoInicial, 230},   {72, 304.5, &ApuestaSalida, 304},
        {73, 25.4, &ApuestaMaxima, 25},    {74, 7, &LimitePartida, 7},
        {75, 2.5, &LimiteDescartes, 2},    {76, 40, &PiedrasPorJuego, 40},
        {71, 40000, &RestoInicial, 32767}, {72, -40000, &ApuestaSalida, -32768},
    };
    for (const Caso& c : casos) {
        AsignaValorSpin(c.indice, c.valor);
        EXPECT_EQ(*c.regla, c.esperado) << c.indice << " " << c.valor;
    }
    const auto antes = estadoAplicacion.RestoInicial;
    // Indices just outside 71 to 76 leave the values unchanged.
    AsignaValorSpin(70, 1);
    AsignaValorSpin(77, 1);
    EXPECT_EQ(RestoInicial, antes);
}

}  // namespace
