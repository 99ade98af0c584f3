// Drawn push buttons, their captions and icons, embossed text and frames.

#include <gtest/gtest.h>

#include "controles_prueba.h"
#include "platform/ficheros.h"
#include "platform/ventana.h"
#include "ui/botones.h"
#include "ui/estado_controles.h"

namespace {

using namespace vdr;
using prueba::Origen;
using prueba::OrigenDe;

using Botones = prueba::PruebaControles;

// The strip offset a button pixel comes from, along the button's length: the near end
// 0..26, the slice 127 repeated, the far end 129 and 130; a short button is the sprite.
int OffsetEsperado(int i, int largo) {
    // A button no longer than the 131-pixel sprite is copied pixel for pixel; a longer one keeps
    // its first 27 pixels, repeats column 127, and ends with the sprite's last two columns. For
    // largo 180: i 0..26 gives i, i 27..177 gives 127, i 178 gives 129 and i 179 gives 130.
    if (largo <= 131 || i < 27) return i;
    if (i <= largo - 3) return 127;
    return 129 + (i - (largo - 2));
}

TEST_F(Botones, AreBuiltFromTheNearEndTheRepeatedSliceAndTheFarEnd) {
    struct Caso {
        int largo;
        bool vertical;
        bool pulsado;
    };
    const Caso casos[] = {{100, false, false}, {131, false, true}, {180, false, false},
                          {180, false, true},  {100, true, false}, {131, true, false},
                          {240, true, true},   {240, true, false}};
    Ventana v("mesa", 300, 300);
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.largo << (c.vertical ? " vertical" : "")
                                          << (c.pulsado ? " pulsado" : ""));
        Control& b = v.Agrega("Pic_Pulsador", c.largo);
        if (c.vertical) b.Mueve(0, 0, 23, c.largo);
        else b.Mueve(0, 0, c.largo, 23);
        DibujaBoton(b, 0, c.pulsado, false, c.vertical ? kBotonVertical : kBotonHorizontal);
        for (int i = 0; i < c.largo; ++i) {
            for (int t = 0; t < 23; ++t) {
                const int o = OffsetEsperado(i, c.largo);
                // Horizontal bars take their length from the strip's x and their thickness from
                // rows 46 (raised) or 70 (pressed); upright bars are the same bars turned, at
                // columns 132 or 156, with the length running down from row 46.
                const Origen esperado = c.vertical ? Origen{(c.pulsado ? 156 : 132) + t, 46 + o}
                                                   : Origen{o, (c.pulsado ? 70 : 46) + t};
                // The canvas is read as (t, i) for upright buttons so that i always runs along the
                // length.
                const Origen visto = c.vertical ? OrigenDe(b.Lienzo(), t, i)
                                                : OrigenDe(b.Lienzo(), i, t);
                ASSERT_EQ(visto, esperado) << "at " << i << ", " << t;
            }
        }
        // Every drawn button, whatever its size or state, must leave the pointing-hand cursor on
        // its control.
        EXPECT_EQ(b.Cursor, kCursorManoIndice);
    }
}

TEST_F(Botones, PressWithSoundPlaysAndHoldsReleaseOnlyPlays) {
    struct Caso {
        bool pulsado;
        bool conSonido;
        std::vector<std::string> esperado;
    };
    // Pressing with sound logs sound 6 and then a 210 ms pause; releasing with sound logs only
    // sound 7; without sound a press still pauses and a release logs nothing.
    const Caso casos[] = {{true, true, {"sonido 6", "pausa 210"}},
                          {false, true, {"sonido 7"}},
                          {true, false, {"pausa 210"}},
                          {false, false, {}}};
    Ventana v("mesa", 200, 50);
    Control& b = v.Agrega("Pic_Pulsador", 81);
    b.Mueve(0, 0, 131, 23);
    for (const Caso& c : casos) {
        // The log is cleared before each case, so each comparison sees only that one DibujaBoton
        // call.
        registro.clear();
        DibujaBoton(b, 81, c.pulsado, c.conSonido, kBotonHorizontal);
        EXPECT_EQ(registro, c.esperado) << c.pulsado << c.conSonido;
    }
    EXPECT_EQ(cursor, kCursorManoIndice);
}

TEST_F(Botones, ArrowIconsPointBySeatAndOrientation) {
    struct Caso {
        int boton;
        int jugador;
        int orientacion;
        int columna;
    };
    // Columns of the icons in the strip: 0 left, 16 right, 32 down, 48 up.
    const Caso casos[] = {
        {83, 4, kBotonHorizontal, 0},  {84, 4, kBotonHorizontal, 16},
        {83, 2, kBotonHorizontal, 16}, {84, 2, kBotonHorizontal, 0},
        {83, 1, kBotonVertical, 48},   {84, 1, kBotonVertical, 32},
        {83, 3, kBotonVertical, 32},   {84, 3, kBotonVertical, 48},
    };
    Ventana v("mesa", 200, 200);
    for (const Caso& c : casos) {
        JugadorBotones = static_cast<int16_t>(c.jugador);
        Control& b = v.Agrega("Pic_Pulsador", c.boton);
        if (c.orientacion == kBotonVertical) b.Mueve(0, 0, 23, 50);
        else b.Mueve(0, 0, 50, 23);
        for (bool pulsado : {false, true}) {
            DibujaBoton(b, c.boton, pulsado, false, c.orientacion);
            // Pressed icons sit 17 rows below the raised ones in the strip.
            const int fila = pulsado ? 217 : 200;
            // The icon's top-left pixel lands at (4, 3) on the button, and (19, 19) maps to the
            // icon's (15, 16) corner.
            EXPECT_EQ(OrigenDe(b.Lienzo(), 4, 3), (Origen{c.columna, fila}))
                << "button " << c.boton << " seat " << c.jugador;
            EXPECT_EQ(OrigenDe(b.Lienzo(), 19, 19), (Origen{c.columna + 15, fila + 16}));
        }
    }
    // Other buttons carry no icon.
    Control& b = v.Agrega("Pic_Pulsador", 81);
    b.Mueve(0, 0, 50, 23);
    DibujaBoton(b, 81, false, false, kBotonHorizontal);
    // Button 81 shows plain raised face there: strip row 46 + 3, column 4.
    EXPECT_EQ(OrigenDe(b.Lienzo(), 4, 3), (Origen{4, 49}));
}

// Draws the letters where the caption writers must put them, on a copy of the button's
// starting state, for a picture-exact comparison.
Superficie Referencia(const Superficie& base, const std::vector<std::pair<int, int>>& sitios,
                      std::string_view texto) {
    Superficie r(base.Imagen().copy());
    r.FijaFuente(base.Fuente());
    r.TextoTransparente = true;
    const auto letras = detalle::Caracteres(texto);
    // White is drawn first and blue one pixel down and right, so the blue covers the overlap and
    // the white shows only as a top-left highlight; the captions under test must follow the same
    // order to match exactly.
    for (int k = 0; k <= 1; ++k) {
        r.ColorTinta = k == 0 ? Rgb(255, 255, 255) : Rgb(0, 0, 255);
        for (size_t i = 0; i < letras.size(); ++i) {
            r.PosX = sitios[i].first + k;
            r.PosY = sitios[i].second + k;
            r.Escribe(letras[i]);
        }
    }
    return r;
}

TEST_F(Botones, SpacedCaptionsSpreadUpToSixPixelsAndOverflowBothEndsAlike) {
    // Liberation Mono at 9.75 pt is 8 pixels a character.
    struct Caso {
        int ancho;
        std::string texto;
        int x0;    // first letter
        int paso;  // letter width + gap
    };
    const Caso casos[] = {
        {131, "Pasar", 32, 14},      // gap (131 - 40) \ 8 = 11, held to 6
        {131, "Descartar", 12, 12},  // gap (131 - 72) \ 12 = 4
        {40, "Descartar", -17, 8},   // too long: no gap, (40 - 72) \ 2 - 1
        {180, "Añadir", 50, 14},     // a character of two bytes counts once
    };
    for (const Caso& c : casos) {
        Superficie s(c.ancho, 23);
        s.FijaFuente(FuenteMono(9.75));
        // The expected positions hold only if the font really is 8 pixels a character, so a
        // different font stops the case here rather than failing on pixels.
        ASSERT_EQ(s.AnchoTexto("M"), 8);
        std::vector<std::pair<int, int>> sitios;
        // One position per character, not per byte, so "Añadir" gets six letters; each letter is
        // paso pixels after the one before it, 4 pixels down.
        for (int i = 0; i < static_cast<int>(detalle::Caracteres(c.texto).size()); ++i)
            sitios.emplace_back(c.x0 + i * c.paso, 4);
        const Superficie esperado = Referencia(s, sitios, c.texto);
        EscribeTextoEspaciado(s, c.texto);
        EXPECT_EQ(s.Imagen(), esperado.Imagen()) << c.texto << " in " << c.ancho;
    }
}

TEST_F(Botones, VerticalCaptionsStackOneLetterPerLineCentred) {
    Superficie s(23, 131);
    s.FijaFuente(FuenteMono(9.75));
    const int h = s.AltoTexto("P");
    const std::string texto = "Pasar";
    // The gap is the free height shared among the letters, never more than one letter's height;
    // the column is then centred by rounding half of what remains.
    const int hueco = std::min((131 - 5 * h - 6) / 6, h);
    const int arriba = static_cast<int>(std::nearbyint((131 - 5 * h - hueco * 4) / 2.0));
    std::vector<std::pair<int, int>> sitios;
    // (9 - 8) / 2 is 0 in integer arithmetic, so every letter starts at x 6.
    for (int i = 0; i < 5; ++i) sitios.emplace_back(6 + (9 - 8) / 2, arriba + i * (h + hueco));
    const Superficie esperado = Referencia(s, sitios, texto);
    EscribeTextoVertical(s, texto);
    EXPECT_EQ(s.Imagen(), esperado.Imagen());

    // Too many letters for the height: no gap, the column overflows both ends.
    Superficie corta(23, 40);
    corta.FijaFuente(FuenteMono(9.75));
    std::vector<std::pair<int, int>> apretados;
    // In 40 pixels five letters leave no room, so they touch and the centring offset goes
    // negative, spilling evenly past the top and bottom.
    const int top = static_cast<int>(std::nearbyint((40 - 5 * h) / 2.0));
    for (int i = 0; i < 5; ++i) apretados.emplace_back(6, top + i * h);
    const Superficie esperadoCorta = Referencia(corta, apretados, texto);
    EscribeTextoVertical(corta, texto);
    EXPECT_EQ(corta.Imagen(), esperadoCorta.Imagen());
}

TEST_F(Botones, EmbossedTextLeavesDarkBlueInkOnATransparentBackground) {
    Superficie s(100, 30);
    s.ColorFondo = Rgb(192, 192, 192);
    s.Borra();
    ImprimeRelieve(s, 5, 5, "Sonido", false);
    // The call leaves the surface's ink dark blue and its text mode transparent, which later
    // writes on the same surface inherit.
    EXPECT_EQ(s.ColorTinta, Rgb(0, 0, 175));
    EXPECT_TRUE(s.TextoTransparente);
    bool blanco = false, azul = false;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 100; ++x) {
            // Letters are smoothed: look for tints, not exact colours.
            const QColor c(s.LeePixel(x, y));
            // White appears as the highlight and blue as the ink; the grey background matches
            // neither test.
            blanco |= c.red() > 220 && c.blue() > 220;
            azul |= c.blue() > c.red() + 60;
        }
    }
    EXPECT_TRUE(blanco);
    EXPECT_TRUE(azul);
}

TEST_F(Botones, FrameWithABlankTitleStartsAtTheTopAndPrintsNothing) {
    Superficie s(120, 40);
    std::string titulo = "   ";
    DibujaMarco(s, titulo);
    // A title made only of blanks is left as it is, and the frame then starts at row 0 with no
    // gap.
    EXPECT_EQ(titulo, "   ");
    EXPECT_EQ(s.LeePixel(0, 0), Rgb(255, 255, 255));
    EXPECT_EQ(s.LeePixel(60, 0), Rgb(255, 255, 255));
    // White outer line over a grey inner line on the top edge; the bottom-right edge is grey and
    // the inside keeps the 192 background.
    EXPECT_EQ(s.LeePixel(60, 1), Rgb(128, 128, 128));
    EXPECT_EQ(s.LeePixel(119, 39), Rgb(128, 128, 128));
    EXPECT_EQ(s.LeePixel(60, 20), Rgb(192, 192, 192));
}

TEST_F(Botones, FrameTitleIsPaddedOnceAndInterruptsTheTopLine) {
    Superficie s(160, 40);
    std::string titulo = "  Velocidad ";
    DibujaMarco(s, titulo);
    // Leading blanks are cut to one and trailing blanks made two; a second call must leave both
    // the title and the picture unchanged, so calling it repeatedly is harmless.
    EXPECT_EQ(titulo, " Velocidad  ");
    const QImage primera = s.Imagen().copy();
    DibujaMarco(s, titulo);
    EXPECT_EQ(titulo, " Velocidad  ");
    EXPECT_EQ(s.Imagen(), primera);
    // The frame starts 6 pixels down; its top line shows at the sides only.
    EXPECT_EQ(s.LeePixel(0, 0), Rgb(192, 192, 192));
    EXPECT_EQ(s.LeePixel(2, 6), Rgb(255, 255, 255));
    EXPECT_EQ(s.LeePixel(157, 6), Rgb(255, 255, 255));
    const int ancho = s.AnchoTexto(titulo);
    // The title is centred in the 160-pixel width, and across its whole width row 6 must show no
    // white line.
    const int x0 = (160 - ancho) / 2;
    for (int x = x0; x < x0 + ancho; ++x) EXPECT_NE(s.LeePixel(x, 6), Rgb(255, 255, 255)) << x;
}

TEST_F(Botones, RaisedFrameIsWhiteTopLeftAndGreyBottomRight) {
    Superficie s(80, 60);
    s.ColorFondo = Rgb(192, 192, 192);
    s.Borra();
    DibujaMarco3D(s);
    // Drawing the frame leaves a line thickness of 1 on the surface.
    EXPECT_EQ(s.GrosorLinea, 1);
    EXPECT_EQ(s.LeePixel(0, 30), Rgb(255, 255, 255));
    EXPECT_EQ(s.LeePixel(40, 1), Rgb(255, 255, 255));
    EXPECT_EQ(s.LeePixel(79, 30), Rgb(128, 128, 128));
    EXPECT_EQ(s.LeePixel(40, 59), Rgb(128, 128, 128));
    EXPECT_EQ(s.LeePixel(40, 30), Rgb(192, 192, 192));
}

TEST_F(Botones, TextFrameCentresTheTextBoxUnderItsTitle) {
    Ventana v("personal", 400, 200);
    Control& cuadro = v.Agrega("Txt_Nombre", 1, TipoControl::Texto);
    cuadro.Mueve(0, 0, 101, 19);
    cuadro.FijaVisible(false);
    DibujaMarcoTexto(v, cuadro, 30, 40, "Nombre");
    // 30 + 1 + (146 - 101) / 2 = 53.5, rounded to the even 54.
    EXPECT_EQ(cuadro.X(), 54);
    // The box is placed under its title and shown, even though it was hidden before the call.
    EXPECT_EQ(cuadro.Y(), 47);
    EXPECT_TRUE(cuadro.Visible());
    // The title frame's white left edge and grey right edge stand at x 30 and 177.
    EXPECT_EQ(v.Fondo().LeePixel(30, 60), Rgb(255, 255, 255));
    EXPECT_EQ(v.Fondo().LeePixel(177, 60), Rgb(128, 128, 128));
}

TEST(TirasDeControles, TheGeneratedStripsHaveTheirSizesAndSeamlessSlices) {
    prueba::EntornoPruebas entorno;
    const fs::path antes = CarpetaPrograma();
    FijaCarpetaPrograma(VENDRILA_CARPETA_PROGRAMA);
    const bool cargadas = CargaTirasControles();
    // The program folder is put back before the assertion, so a failed load cannot skip the
    // restore and leave later tests pointing at the wrong folder.
    FijaCarpetaPrograma(antes);
    ASSERT_TRUE(cargadas);
    EXPECT_EQ(Pic_BmpContr.size(), QSize(180, 235));
    EXPECT_EQ(Pic_BmpBoton.size(), QSize(441, 98));
    const QImage& t = Pic_BmpContr;
    for (int fila : {46, 70}) {
        for (int y = 0; y < 23; ++y) {
            // The slice matches the body it stands for, so a long button has no seam;
            // the far end is not the body.
            for (int x = 27; x < 127; ++x) ASSERT_EQ(t.pixel(x, fila + y), t.pixel(127, fila + y));
            // The upright buttons are the bars turned, light still from the top left.
            const int columna = fila == 46 ? 132 : 156;
            for (int x = 0; x < 131; ++x)
                ASSERT_EQ(t.pixel(columna + y, 46 + x), t.pixel(x, fila + y));
        }
        // Column 130 belongs to the far end and must differ from the slice, so a far end drawn
        // from the slice would be caught.
        EXPECT_NE(t.pixel(130, fila + 10), t.pixel(127, fila + 10));
    }
    // The icons stand on the face of the button they are drawn on.
    EXPECT_EQ(t.pixel(0, 200), t.pixel(10, 46 + 10));
    EXPECT_EQ(t.pixel(0, 217), t.pixel(10, 70 + 10));
}

}  // namespace
