// The grid as the person sees it, saved for looking at: a selection in silver, the gaps
// left by dealt cards, and button 87 beside the bottom seat.

#include <gtest/gtest.h>
#include <QPainter>

#include "platform/superficie.h"
#include "reparto_manual_comun.h"
#include "table/cartas.h"
#include "table/ventana_mesa.h"

namespace {

using namespace vdr;

class RepartoManualEscena : public prueba::MesaRepartoManual {};

TEST_F(RepartoManualEscena, TheGridShowsFreeSelectedAndDealtCards) {
    Arrastra(1, 1, 4);
    Arrastra(2, 5, 4);
    piloto.Ejecuta([] {
        auto [x, y] = Celda(3, 12);
        Form_MouseDown(1, kTeclaControl, x, y);
        auto [x2, y2] = Celda(4, 10);
        Form_MouseDown(1, kTeclaControl, x2, y2);
    });
    QRgb libre = 0, elegida = 0, hueco = 0;
    piloto.Ejecuta([&] {
        Superficie& f = Mesa().Fondo();
        auto [xl, yl] = Celda(1, 2);
        auto [xe, ye] = Celda(3, 12);
        auto [xh, yh] = Celda(1, 1);
        libre = f.LeePixel(xl - 12, yl) & 0xFFFFFF;
        elegida = f.LeePixel(xe - 12, ye) & 0xFFFFFF;
        hueco = f.LeePixel(xh - 12, yh) & 0xFFFFFF;
        QImage foto = f.Imagen().copy();
        QPainter p(&foto);
        for (const auto& c : Mesa().Controles())
            if (c->Visible()) p.drawImage(c->X(), c->Y(), c->Lienzo().Imagen());
        p.end();
        foto.save("reparto_manual_rejilla.png");
    });
    piloto.Ejecuta([] { SistemaReparto = 1; });
    ReparteManualmente();
    EXPECT_EQ(libre, 0xFFFFFFu);
    EXPECT_EQ(elegida, 0xC0C0C0u);
    EXPECT_EQ(hueco, kVerdeMesa & 0xFFFFFF);
}

}  // namespace
