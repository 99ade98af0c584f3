// The information window: its 29-character lines, its place, the help link and the
// two-step close.

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "model/estado_aplicacion.h"
#include "table/marco/estado_disposicion.h"
#include "core/textos.h"
#include "harness/falsos.h"
#include "platform/superficie.h"
#include "platform/ventana.h"
#include "table/marco/estado_entrada.h"
#include "table/persona/sugerencia.h"
#include "table/marco/ventana_mesa.h"
#include "ui/cursores.h"

namespace {

using namespace vdr;

// kFondo is the panel's pale yellow background and kAzul the colour of its text lines.
constexpr QRgb kFondo = Rgb(255, 255, 192);
constexpr QRgb kAzul = Rgb(0, 0, 255);

class Sugerencia : public ::testing::Test {
  protected:
    // The placement checks rely on the 800 × 600 screen set here. VentanaInformacion = 1 lets the
    // panel draw, and the tests below show it becoming 2 once the panel is closed.
    void SetUp() override {
        LlenaTemasAyuda();
        AnchoPantalla = 800;
        AltoPantalla = 600;
        VentanaInformacion = 1;
    }
    // Unloading the table after each test means the next one starts without a panel.
    void TearDown() override { DescargaMesa(); }

    Control* Panel() { return Mesa().Busca("Pic_Sugerencia"); }

    // Columns of blue text pixels in the band of line i (1..5).
    int ColumnasAzules(int i, int& derecha) {
        const Superficie& s = Panel()->Lienzo();
        int n = 0;
        derecha = -1;
        for (int x = 0; x < s.Ancho(); ++x) {
            bool azul = false;
            for (int y = 10 * i + 10; y < 10 * i + 20 && y < s.Alto(); ++y)
                azul = azul || s.LeePixel(x, y) == kAzul;
            if (azul) {
                ++n;
                derecha = x;
            }
        }
        return n;
    }

    prueba::EntornoPruebas entorno;
};

// Topic 0's fifth slice is all spaces. The empty topic 12 gives five empty strings. Joining every
// topic's slices gives back its text unchanged, so the padding spaces are part of the topic texts
// themselves.
TEST_F(Sugerencia, TopicsAreCutIntoFiveSlicesOf29Characters) {
    using Lineas = std::array<std::string, kLineasSugerencia>;
    EXPECT_EQ(LineasTema(0),
              (Lineas{"Si cierra esta ventana puede ", "reactivarla  en  el selector ",
                      "'Ventana de información'  de ", "la opción Personalizar.      ",
                      "                             "}));
    EXPECT_EQ(LineasTema(12), Lineas{});
    // Accented letters count as one character each.
    EXPECT_EQ(LineasTema(11)[0], "Para modificar el máximo  de ");
    EXPECT_EQ(LineasTema(11)[1], "cartas que puede descartar,  ");
    for (int t = 0; t <= kUltimoTemaAyuda; ++t) {
        if (TemaAyuda[t].Texto.empty()) continue;
        std::string junto;
        for (const auto& l : LineasTema(t)) junto += l;
        EXPECT_EQ(junto, TemaAyuda[t].Texto) << t;
    }
}

TEST_F(Sugerencia, ShowsTheTopicAtTheBottomLeftCorner) {
    const int16_t tema = 17;
    MuestraAyudaFase(tema);
    Control* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Visible());
    // On an 800 × 600 screen: x 0 to 210, y 520 to 599.
    EXPECT_EQ(panel->X(), 0);
    EXPECT_EQ(panel->Y(), 520);
    EXPECT_EQ(panel->Ancho(), 211);
    EXPECT_EQ(panel->Alto(), 80);
    EXPECT_EQ(ContextoAyuda, 2179);
    EXPECT_EQ(panel->Lienzo().LeePixel(100, 10), kFondo);
    for (int i = 1; i <= 5; ++i) {
        int derecha = 0;
        EXPECT_GT(ColumnasAzules(i, derecha), 20) << i;
    }
    // The link is green, the close button silver.
    bool verde = false;
    // The link is looked for in the band above the text lines, rows 0 to 18.
    for (int x = 5; x < 60; ++x)
        for (int y = 0; y < 19; ++y)
            verde = verde || panel->Lienzo().LeePixel(x, y) == Rgb(0, 128, 0);
    EXPECT_TRUE(verde);
    // (193, 4) falls on the close button.
    EXPECT_EQ(panel->Lienzo().LeePixel(193, 4), Rgb(192, 192, 192));
}

TEST_F(Sugerencia, EveryLineFitsInsideThePanel) {
    for (int t = 0; t <= kUltimoTemaAyuda; ++t) {
        if (TemaAyuda[t].Texto.empty()) continue;
        MuestraAyudaFase(t);
        for (int i = 1; i <= 5; ++i) {
            int derecha = 0;
            ColumnasAzules(i, derecha);
            // The rightmost blue column must stay at least two pixels inside the panel's width,
            // for every non-empty topic.
            EXPECT_LT(derecha, kAnchoSugerencia - 2) << "tema " << t << " línea " << i;
        }
    }
}

TEST_F(Sugerencia, AnEmptyTopicDrawsNoTextAndHasNoHelpId) {
    MuestraAyudaFase(12);
    EXPECT_EQ(ContextoAyuda, 0);
    for (int i = 1; i <= 5; ++i) {
        int derecha = 0;
        EXPECT_EQ(ColumnasAzules(i, derecha), 0) << i;
    }
}

// With VentanaInformacion at 2, topic 51 repaints nothing and leaves ContextoAyuda at topic 17's
// value. Once the table is unloaded, no panel is created at all.
TEST_F(Sugerencia, SwitchedOffItDrawsNothing) {
    MuestraAyudaFase(17);
    const QImage antes = Panel()->Lienzo().Imagen().copy();
    VentanaInformacion = 2;
    MuestraAyudaFase(51);
    EXPECT_EQ(ContextoAyuda, 2179);
    EXPECT_EQ(Panel()->Lienzo().Imagen(), antes);

    DescargaMesa();
    MuestraAyudaFase(51);
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(Sugerencia, TheLinkOpensTheHelpAtTheTopicWithAnyButton) {
    MuestraAyudaFase(51);
    // y 528 is 8 rows into a panel placed at y 520. Right and left buttons both open the help, and
    // the requests are recorded in order: topic 51's id, then topic 0's id.
    Mesa().Pulsa(kBotonDerecho, 0, 20, 520 + 8);
    MuestraAyudaFase(0);
    Mesa().Pulsa(kBotonIzquierdo, 0, 20, 520 + 8);
    EXPECT_EQ(entorno.ayuda.temas, (std::vector<int>{3150, 2121}));
    // The text below the link is not the link.
    Mesa().Pulsa(kBotonIzquierdo, 0, 20, 520 + 40);
    EXPECT_EQ(entorno.ayuda.temas.size(), 2u);
}

// The close point is 7 pixels into kRectCerrarSuge, shifted by the panel's y of 520. After the
// first press ContextoAyuda is 2121, the id the link opened while topic 0 was shown, so the press
// puts up topic 0, the notice on reactivating the window, instead of closing.
TEST_F(Sugerencia, ClosingTakesTwoPressesAndATopicInBetweenStartsAgain) {
    const int xCierre = kRectCerrarSuge.x + 7;
    const int yCierre = 520 + kRectCerrarSuge.y + 7;
    MuestraAyudaFase(25);
    Mesa().Pulsa(kBotonCentral, 0, xCierre, yCierre);
    EXPECT_EQ(ContextoAyuda, 2121);
    EXPECT_TRUE(Panel()->Visible());
    EXPECT_EQ(VentanaInformacion, 1);

    // A driver's topic between the two presses: the next press shows the notice again.
    MuestraAyudaFase(25);
    Mesa().Pulsa(kBotonDerecho, 0, xCierre, yCierre);
    EXPECT_EQ(ContextoAyuda, 2121);
    EXPECT_TRUE(Panel()->Visible());

    // A press that directly follows the notice closes the panel. Later topics leave it hidden and
    // ContextoAyuda unchanged.
    Mesa().Pulsa(kBotonIzquierdo, 0, xCierre, yCierre);
    EXPECT_EQ(VentanaInformacion, 2);
    EXPECT_FALSE(Panel()->Visible());
    MuestraAyudaFase(25);
    EXPECT_FALSE(Panel()->Visible());
    EXPECT_EQ(ContextoAyuda, 2121);
}

TEST_F(Sugerencia, PointerAndTooltipFollowTheLinkAndTheButton) {
    CursorActual = kCursorManoVerde;
    MuestraAyudaFase(17);
    // Drawing the panel leaves the table's pointer code alone: a click on the table must
    // not find a code the panel set.
    EXPECT_EQ(CursorActual, kCursorManoVerde);
    Ventana& mesa = Mesa();
    struct Caso {
        int x, y, cursor;
        std::string descripcion;
    };
    // The cases are the link, the close button and plain text. Plain text gives the default
    // pointer and an empty description.
    const Caso casos[] = {{20, 528, kCursorManoIndice, kDescripcionMasAyuda},
                          {198, 528, kCursorManoIndice, kDescripcionCerrarSuge},
                          {100, 560, kCursorPorDefecto, ""}};
    for (const Caso& c : casos) {
        mesa.MueveRaton(0, 0, c.x, c.y);
        EXPECT_EQ(mesa.CursorEn(c.x, c.y), c.cursor) << c.x;
        EXPECT_EQ(mesa.DescripcionEn(c.x, c.y), c.descripcion) << c.x;
    }
}

}  // namespace
