// Windows and controls: where input goes, and the modal wait.

#include <gtest/gtest.h>

#include "harness/falsos.h"
#include "platform/eventos.h"
#include "platform/ventana.h"

namespace {

using namespace vdr;

TEST(Ventana, InputGoesToTheTopmostControlInItsOwnPixels) {
    prueba::EntornoPruebas entorno;
    Ventana v("mesa", 200, 100);
    std::vector<std::string> registro;
    // Each handler logs its name, button, the second argument and local x,y. quien is captured by
    // value because the handler outlives anota's call, while registro is captured by reference.
    auto anota = [&](const std::string& quien) {
        return [&, quien](int b, int s, int x, int y) {
            registro.push_back(quien + " " + std::to_string(b) + " " + std::to_string(s) + " " +
                               std::to_string(x) + "," + std::to_string(y));
        };
    };
    v.AlPulsar = anota("ventana");
    Control& abajo = v.Agrega("Pic_A");
    abajo.Mueve(10, 10, 50, 50);
    abajo.AlPulsar = anota("A");
    // Added after Pic_A with index 3, so it lies on top where the two overlap (40 to 60); Busca
    // finds it only under that index.
    Control& arriba = v.Agrega("Pic_B", 3);
    arriba.Mueve(40, 40, 50, 50);
    arriba.AlPulsar = anota("B");
    arriba.AlMover = anota("B mueve");
    arriba.AlSoltar = anota("B suelta");
    arriba.Descripcion = "Comenzar una partida";
    arriba.Cursor = 22;

    // The point is inside both controls, and B, on top, gets it in its own pixels: 45-40 gives
    // 5,5.
    v.Pulsa(kBotonIzquierdo, 0, 45, 45);
    // 150-40 and 90-40 give 110,50, coordinates outside B's 50×50 area.
    v.MueveRaton(kBotonIzquierdo, 0, 150, 90);  // dragged out: still B's
    v.Suelta(kBotonIzquierdo, 0, 150, 90);
    v.Pulsa(kBotonDerecho, kTeclaControl, 15, 15);
    arriba.FijaVisible(false);
    // With B hidden, the same point goes to A below it: 45-10 gives 35,35.
    v.Pulsa(kBotonIzquierdo, 0, 45, 45);
    // No control covers this point, so the window's own handler gets it in window coordinates.
    v.Pulsa(kBotonIzquierdo, 0, 150, 5);
    EXPECT_EQ(registro, (std::vector<std::string>{"B 1 0 5,5", "B mueve 1 0 110,50",
                                                  "B suelta 1 0 110,50", "A 2 2 5,5", "A 1 0 35,35",
                                                  "ventana 1 0 150,5"}));
    arriba.FijaVisible(true);
    EXPECT_EQ(v.DescripcionEn(45, 45), "Comenzar una partida");
    EXPECT_EQ(v.CursorEn(45, 45), 22);
    EXPECT_EQ(v.CursorEn(15, 15), 0);
    EXPECT_EQ(v.Busca("Pic_B", 3), &arriba);
    EXPECT_EQ(v.Busca("Pic_B", 2), nullptr);
}

TEST(Ventana, HeadlessModalWaitsOnTheEventLoopUntilClosed) {
    prueba::EntornoPruebas entorno;
    Ventana v("mensajes", 100, 50);
    int vueltas = 0;
    // On its third pass the installed loop closes the window, and MuestraModal returns only after
    // that.
    InstalaBuclesEventos(
        [&] {
            if (++vueltas == 3) v.Cierra();
        },
        nullptr);
    v.MuestraModal();
    EXPECT_EQ(vueltas, 3);
    EXPECT_FALSE(v.Visible());
}

}  // namespace
