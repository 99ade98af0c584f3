// The message box: its layout for every shape of box, its answers to presses and keys, the
// help button, its place on the screen, boxes inside boxes and the pointer afterwards.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/estado_aplicacion.h"
#include "harness/falsos.h"
#include "harness/falsos_multimedia.h"
#include "platform/eventos.h"
#include "platform/ficheros.h"
#include "platform/ventana.h"
#include "ui/caja_mensajes.h"
#include "ui/cursores.h"
#include "model/mensajes.h"

namespace {

using vdr::CajaMensaje;
using vdr::PeticionMensaje;

// One expected visible button: the control's name and its left edge in pixels.
struct Boton {
    const char* nombre;
    int x;
};

class CajaMensajesTest : public ::testing::Test {
  protected:
    // Wires the recording sound and this fixture's box into the platform before any box opens, and
    // saves the installed host so the destructor can put it back once InstalaAnfitrionCaja has
    // replaced it with the fixture's own.
    CajaMensajesTest() : sonido(entorno.reloj) {
        vdr::Plataforma().sonido = &sonido;
        vdr::Plataforma().mensajes = &caja;
        vdr::FijaCarpetaPrograma(VENDRILA_CARPETA_PROGRAMA);
        vdr::Sonido = true;
        guardado = vdr::AnfitrionInstalado();
        vdr::InstalaAnfitrionCaja(&anfitrion);
    }
    ~CajaMensajesTest() override { vdr::InstalaAnfitrionCaja(guardado); }

    // A host with the sizes and the window the test gives, and its own recalculation.
    struct Anfitrion final : vdr::AnfitrionCaja {
        explicit Anfitrion(CajaMensajesTest& t) : prueba(t) {}
        vdr::Ventana* Mesa() override { return mesa; }
        // The sizes are references to the fixture's fields, so a test that changes anchoMesa or
        // the screen between two boxes reaches the next box's placement.
        int16_t& AnchoMesa() override { return prueba.anchoMesa; }
        int16_t& AnchoPantalla() override { return prueba.anchoPantalla; }
        int16_t& AltoPantalla() override { return prueba.altoPantalla; }
        // With no callback set the host reports that it could not recalculate, which the pointer
        // test uses to cover both outcomes.
        bool RecalculaCursor() override {
            if (!recalculaCursor) return false;
            recalculaCursor();
            return true;
        }
        CajaMensajesTest& prueba;
        vdr::Ventana* mesa = nullptr;
        std::function<void()> recalculaCursor;
    };

    // Each time the box waits, the next step of the script acts on the box open then.
    void Guion(std::vector<std::function<void(vdr::Ventana&)>> pasos) {
        // The steps are consumed by the event-loop hook below; paso is not reset here, so a test
        // that runs a second script must zero it first.
        guion = std::move(pasos);
        vdr::InstalaBuclesEventos(
            [this] {
                // Whichever box is open at that moment receives the step, so a box opened inside a
                // step takes the following steps until it closes; the ASSERTs only leave this
                // lambda, but a run out of steps is reported as a failure.
                CajaMensaje* abierta = CajaMensaje::Abierta();
                ASSERT_NE(abierta, nullptr);
                ASSERT_LT(paso, guion.size()) << "the box was left waiting";
                guion[paso++](abierta->Formulario());
            },
            nullptr);
    }
    // Presses 10 pixels inside the control's top-left corner with mouse button raton (1 by
    // default), failing when the control is missing or hidden.
    static std::function<void(vdr::Ventana&)> Pulsa(const char* boton, int raton = 1) {
        return [boton, raton](vdr::Ventana& v) {
            const vdr::Control* c = v.Busca(boton);
            ASSERT_TRUE(c && c->Visible()) << boton;
            v.Pulsa(raton, 0, c->X() + 10, c->Y() + 10);
        };
    }
    static std::function<void(vdr::Ventana&)> Tecla(int codigo) {
        return [codigo](vdr::Ventana& v) { v.Tecla(codigo); };
    }
    int SonidosReproducidos() const { return static_cast<int>(sonido.reproducidas.size()); }

    prueba::EntornoPruebas entorno;
    prueba::SonidoGrabado sonido;
    vdr::CajaMensajesPrograma caja;
    vdr::AnfitrionCaja* guardado = nullptr;
    Anfitrion anfitrion{*this};
    // Defaults behind the placement checks: a 934-pixel table and a 1024 x 768 screen.
    int16_t anchoMesa = 934;
    int16_t anchoPantalla = 1024;
    int16_t altoPantalla = 768;
    std::vector<std::function<void(vdr::Ventana&)>> guion;
    size_t paso = 0;
};

TEST_F(CajaMensajesTest, LayoutForEveryShapeOfBox) {
    // Twelve boxes in all: three line counts, one or two buttons, with and without a help topic.
    for (const int lineas : {0, 3, 6}) {
        for (const int botones : {1, 2}) {
            for (const int tema : {0, 2105}) {
                SCOPED_TRACE(testing::Message()
                             << lineas << " lines, " << botones << " buttons, topic " << tema);
                CajaMensaje c(PeticionMensaje{"Título", "Texto", lineas, botones, tema});
                vdr::Ventana& v = c.Formulario();
                EXPECT_EQ(v.Ancho(), 430);
                // Height grows 16 pixels a line from 136: 3 lines give 184, the figure the
                // placement test centres with.
                EXPECT_EQ(v.Alto(), lineas * 16 + 136);
                const vdr::Control* texto = v.Busca("Tex_Mensaje");
                EXPECT_EQ(texto->X(), 20);
                EXPECT_EQ(texto->Y(), 50);
                EXPECT_EQ(texto->Ancho(), 395);
                EXPECT_EQ(texto->Alto(), lineas * 16 + 3);
                const vdr::Control* titulo = v.Busca("Tex_Titulo");
                EXPECT_EQ(titulo->X(), 20);
                EXPECT_EQ(titulo->Y(), 15);
                EXPECT_EQ(titulo->Ancho(), 395);
                EXPECT_EQ(titulo->Alto(), 20);

                // The help button appears at x 15 only when a topic is given; one button means
                // Pic_BotSalir at 366, two mean Pic_Si at 186 and Pic_No at 362.
                std::vector<Boton> esperados;
                if (tema != 0) esperados.push_back({"Pic_BotAyuda", 15});
                if (botones == 1)
                    esperados.push_back({"Pic_BotSalir", 366});
                else
                    esperados.insert(esperados.end(), {{"Pic_Si", 186}, {"Pic_No", 362}});
                // All four buttons exist in every box; only the expected ones are visible, and all
                // sit at the same top, e.g. 6 lines give 6 * 16 + 69 = 165.
                for (const char* nombre : {"Pic_BotAyuda", "Pic_BotSalir", "Pic_Si", "Pic_No"}) {
                    const vdr::Control* b = v.Busca(nombre);
                    ASSERT_NE(b, nullptr) << nombre;
                    const auto it = std::find_if(
                        esperados.begin(), esperados.end(),
                        [&](const Boton& e) { return e.nombre == std::string(nombre); });
                    EXPECT_EQ(b->Visible(), it != esperados.end()) << nombre;
                    if (it == esperados.end()) continue;
                    EXPECT_EQ(b->X(), it->x) << nombre;
                    EXPECT_EQ(b->Y(), lineas * 16 + 69) << nombre;
                    EXPECT_EQ(b->Ancho(), 48);
                    EXPECT_EQ(b->Cursor, vdr::kCursorManoIndice);
                }
                // Opening leaves the answer of a box no one has answered yet.
                EXPECT_EQ(vdr::ResultadoMsg, botones == 1);
            }
        }
    }
}

TEST_F(CajaMensajesTest, TooltipsAndFramesAreDrawn) {
    CajaMensaje c(PeticionMensaje{"Título", "Texto", 2, 2, 2105});
    vdr::Ventana& v = c.Formulario();
    EXPECT_EQ(v.Busca("Pic_Si")->Descripcion, "Aceptar");
    EXPECT_EQ(v.Busca("Pic_No")->Descripcion, "Cancelar");
    EXPECT_EQ(v.Busca("Pic_BotAyuda")->Descripcion, "Ayuda relacionada");
    const vdr::Superficie& f = v.Fondo();
    // The sunken frame of the title: grey above and left, white below and right.
    EXPECT_EQ(f.LeePixel(14, 14), vdr::Rgb(128, 128, 128));
    // The title sits at (20, 15) and is 395 x 20, so its frame runs one pixel outside it: row and
    // column 14 grey, column 415 and row 35 white; (200, 45) lies between title and text and stays
    // silver.
    EXPECT_EQ(f.LeePixel(100, 14), vdr::Rgb(128, 128, 128));
    EXPECT_EQ(f.LeePixel(415, 25), vdr::Rgb(255, 255, 255));
    EXPECT_EQ(f.LeePixel(100, 35), vdr::Rgb(255, 255, 255));
    EXPECT_EQ(f.LeePixel(200, 45), vdr::Rgb(192, 192, 192));
    // The title is written in navy on silver.
    const QImage& t = v.Busca("Tex_Titulo")->Lienzo().Imagen();
    bool marino = false;
    // The alpha byte is masked off so only the colour is compared; a single navy pixel anywhere on
    // the canvas is enough.
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x)
            marino |= (t.pixel(x, y) & 0xFFFFFF) == vdr::Rgb(0, 0, 128);
    EXPECT_TRUE(marino);
}

// On a Sí/No box Escape, n and N answer No and any other key answers Sí; a single-button box
// answers true to any key without a sound, while a click always plays one.
TEST_F(CajaMensajesTest, PressesAndKeysGiveTheAnswers) {
    struct Caso {
        const char* nombre;
        int botones;
        std::function<void(vdr::Ventana&)> accion;
        bool respuesta;
        int sonidos;
    };
    const std::vector<Caso> casos = {
        {"Sí pressed", 2, Pulsa("Pic_Si"), true, 1},
        {"No pressed", 2, Pulsa("Pic_No"), false, 1},
        {"No with the right button", 2, Pulsa("Pic_No", vdr::kBotonDerecho), false, 1},
        {"a key on Sí and No", 2, Tecla('x'), true, 1},
        {"Return on Sí and No", 2, Tecla(13), true, 1},
        {"Escape on Sí and No", 2, Tecla(27), false, 1},
        {"n on Sí and No", 2, Tecla('n'), false, 1},
        {"N on Sí and No", 2, Tecla('N'), false, 1},
        {"Escape on a single button", 1, Tecla(27), true, 0},
        {"n on a single button", 1, Tecla('n'), true, 0},
        {"close button", 1, Pulsa("Pic_BotSalir"), true, 1},
        {"a key on a single button", 1, Tecla(13), true, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        sonido.reproducidas.clear();
        // The fixture's script counter survives between cases, so each case starts its one-step
        // script from zero.
        paso = 0;
        // Seeding ResultadoMsg with the opposite answer proves the box itself wrote the result.
        vdr::ResultadoMsg = !c.respuesta;
        Guion({c.accion});
        EXPECT_EQ(vdr::MuestraMensaje("T", "texto", 2, c.botones), c.respuesta);
        EXPECT_EQ(vdr::ResultadoMsg, c.respuesta);
        ASSERT_EQ(SonidosReproducidos(), c.sonidos);
        // Sound 9 is played to its end before the box closes.
        if (c.sonidos == 1) {
            // The click's sound is played with the wait flag set and lasts about 0.02 seconds,
            // within 0.001.
            EXPECT_TRUE(sonido.reproducidas[0].espera);
            EXPECT_NEAR(sonido.reproducidas[0].segundos, 0.02, 0.001);
        }
        // After returning, no box is left registered as open.
        EXPECT_EQ(CajaMensaje::Abierta(), nullptr);
    }
}

TEST_F(CajaMensajesTest, ReleasingOrPressingOutsideAButtonDoesNothing) {
    // A release at (200, 110) and a press at (100, 60) hit no button, so the box keeps waiting;
    // paso reaching 3 shows the third step, the No press, ended it.
    Guion({[](vdr::Ventana& v) { v.Suelta(1, 0, 200, 110); },
           [](vdr::Ventana& v) { v.Pulsa(1, 0, 100, 60); }, Pulsa("Pic_No")});
    EXPECT_FALSE(vdr::MuestraMensaje("T", "texto", 2, 2));
    EXPECT_EQ(paso, 3u);
}

TEST_F(CajaMensajesTest, HelpOpensTheTopicAndTheBoxStaysOpen) {
    Guion({Pulsa("Pic_BotAyuda"), Pulsa("Pic_BotAyuda"), Pulsa("Pic_Si")});
    EXPECT_TRUE(vdr::MuestraMensaje("T", "texto", 3, 2, 2197));
    // Each help press opens topic 2197 and the box stays open; the three sounds are two help
    // presses and the Sí press.
    EXPECT_EQ(entorno.ayuda.temas, (std::vector<int>{2197, 2197}));
    EXPECT_EQ(SonidosReproducidos(), 3);
}

TEST_F(CajaMensajesTest, PlacedOverTheTableOrTheWholeScreen) {
    {
        CajaMensaje c(PeticionMensaje{"T", "x", 3, 1, 0});
        // Centred over the table with 3 lines: (934 - 430) / 2 = 252 and (768 - 184) / 2 = 292.
        EXPECT_EQ(c.Formulario().X(), (934 - 430) / 2);
        EXPECT_EQ(c.Formulario().Y(), (768 - 184) / 2);
    }
    vdr::MsgPantallaCompleta = true;
    {
        CajaMensaje c(PeticionMensaje{"T", "x", 3, 1, 0});
        // Full-screen mode centres on the screen width instead: (1024 - 430) / 2 = 297.
        EXPECT_EQ(c.Formulario().X(), (1024 - 430) / 2);
    }
    // Before the screen is measured the box assumes an 800 x 600 screen.
    anchoMesa = anchoPantalla = altoPantalla = 0;
    vdr::MsgPantallaCompleta = false;
    CajaMensaje c(PeticionMensaje{"T", "x", 0, 1, 0});
    // 185 is (800 - 430) / 2 and Y is (600 - 136) / 2 = 232; the assumed height is written back
    // through the host's reference, as the last check shows.
    EXPECT_EQ(c.Formulario().X(), 185);
    EXPECT_EQ(c.Formulario().Y(), (600 - 136) / 2);
    EXPECT_EQ(altoPantalla, 600);
}

TEST_F(CajaMensajesTest, ABoxOpenedDuringAnotherLeavesItsAnswerAlone) {
    bool interior = true;
    // The inner box takes the next step, the No press, and only after it closes does the outer box
    // wait again and take the space key, so the final ResultadoMsg is the outer box's true.
    Guion({[&](vdr::Ventana&) {
               // An event handled while the first box waits shows a second box.
               interior = vdr::MuestraMensaje("Dentro", "texto", 1, 2);
           },
           Pulsa("Pic_No"),  // answers the inner box
           Tecla(' ')});     // answers the outer one
    EXPECT_TRUE(vdr::MuestraMensaje("Fuera", "texto", 2, 2));
    EXPECT_FALSE(interior);
    EXPECT_TRUE(vdr::ResultadoMsg);
    EXPECT_EQ(CajaMensaje::Abierta(), nullptr);
}

TEST_F(CajaMensajesTest, AbandonedMatchUnwindsThroughAnOpenBox) {
    // An abandon requested while the box waits, with a driver on the stack, unwinds MuestraMensaje
    // with PartidaAbandonada; the box must still close, and OlvidaAbandono clears the request for
    // the tests that follow.
    Guion({[](vdr::Ventana&) { vdr::PideAbandono(); }});
    vdr::DriverEnCurso driver;
    EXPECT_THROW(vdr::MuestraMensaje("T", "texto", 1, 2), vdr::PartidaAbandonada);
    EXPECT_EQ(CajaMensaje::Abierta(), nullptr);
    vdr::OlvidaAbandono();
}

TEST_F(CajaMensajesTest, ThePointerIsWorkedOutAgainAfterTheBox) {
    vdr::Ventana mesa("mesa", 800, 600);
    mesa.Cursor = vdr::kCursorManoVerde;
    anfitrion.mesa = &mesa;
    Guion({[&](vdr::Ventana&) {
               // While the box is up the table shows the default pointer and the box's hands.
               EXPECT_EQ(mesa.Cursor, 0);
               EXPECT_EQ(vdr::CursorActual, vdr::kCursorManoIndice);
           },
           Tecla('a')});
    // The host's RecalculaCursor returns false here, since no callback is set yet.
    vdr::MuestraMensaje("T", "texto", 1, 1);
    // No pointer over the table: the default one, not the box's stale hand.
    EXPECT_EQ(vdr::CursorActual, 0);

    int recalculos = 0;
    anfitrion.recalculaCursor = [&] {
        ++recalculos;
        vdr::CursorActual = vdr::kCursorManoRoja;
    };
    // The first script left paso at 2; the new one-step script must start from zero.
    paso = 0;
    Guion({Pulsa("Pic_BotSalir")});
    vdr::MuestraMensaje("T", "texto", 1, 1);
    // Exactly one recalculation after the box closes, and the pointer it chose is kept rather than
    // overwritten.
    EXPECT_EQ(recalculos, 1);
    EXPECT_EQ(vdr::CursorActual, vdr::kCursorManoRoja);
}

TEST(PartirTexto, CutsAtBlanksAndKeepsDoubledBlanks) {
    struct Caso {
        std::string texto;
        int columnas;
        std::vector<std::string> lineas;
    };
    // A line breaks at the last blank that fits and drops that blank, while doubled blanks inside
    // a line stay; a word longer than the columns is cut hard (abcdefghij at 4 gives abcd, efgh,
    // ij); CR LF forces a break and an empty line survives; ñandú fitting in 6 columns shows
    // columns count characters, not UTF-8 bytes.
    const std::vector<Caso> casos = {
        {"uno dos tres", 49, {"uno dos tres"}},
        {"uno  dos tres cuatro", 8, {"uno  dos", "tres", "cuatro"}},
        {"abcd efgh", 4, {"abcd", "efgh"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"uno\r\ndos", 49, {"uno", "dos"}},
        {"uno\r\n\r\ndos", 49, {"uno", "", "dos"}},
        {"ñandú ñandú", 6, {"ñandú", "ñandú"}},
        {"Si desea consultar una descripción general de este  programa  para  conocer  "
         "rápidamente su funcionamiento, pulse el botón de Ayuda.",
         49,
         {"Si desea consultar una descripción general de",
          "este  programa  para  conocer  rápidamente su",
          "funcionamiento, pulse el botón de Ayuda."}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(vdr::PartirTexto(c.texto, c.columnas), c.lineas) << c.texto;
}

}  // namespace
