// The payments panel of Mus: its size follows the lines it shows, and a line too long for
// its width goes on below instead of being cut at the panel's edge.

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "jugador_comun.h"
#include "model/estado_mesa.h"
#include "platform/ventana.h"
#include "table/marco/estado_disposicion.h"
#include "table/marco/vista_dibujada.h"
#include "table/marco/ventana_mesa.h"

namespace {

using namespace vdr;

class PagosMus : public prueba::ConMesa {};

// The rightmost column of the panel's inside that holds any dark (text) pixel, or -1.
int UltimaColumnaConTexto(const Superficie& s) {
    int ultima = -1;
    for (int y = 2; y < s.Alto() - 2; ++y)
        for (int x = 2; x < s.Ancho() - 2; ++x)
            if (qGray(s.LeePixel(x, y)) < 60) ultima = std::max(ultima, x);
    return ultima;
}

TEST_F(PagosMus, ThePanelGrowsForALongLineAndNeverCutsIt) {
    struct Caso {
        std::string texto;
        int lineas;
        int alto;
    };
    const Caso casos[] = {
        {"Una porque no", 1, 25},
        {"Dos de pares\r\ny una de Punto", 2, 41},
        // One line of the driver that the panel's width cannot hold goes on a second.
        {"Tres de duples de mi compañero, son cinco", 1, 41},
    };
    VistaDibujada vista;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        vista.PagoAnunciado(2, c.texto, c.lineas);
        Control* panel = Mesa().Busca("Pic_InformaPagos");
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->Visible());
        EXPECT_EQ(panel->Alto(), c.alto);
        EXPECT_EQ(panel->Ancho(), 180);
        EXPECT_EQ(panel->X(), (AnchoMesa - 180) / 2);
        // Text stays clear of the right edge, so nothing ran past it.
        EXPECT_LT(UltimaColumnaConTexto(panel->Lienzo()), 176);
    }
    vista.PagoRetirado();
    EXPECT_FALSE(Mesa().Busca("Pic_InformaPagos")->Visible());
}

}  // namespace
