// The grid as the person sees it, saved for looking at: a selection in silver, the gaps
// left by dealt cards, and button 87 beside the bottom seat.

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>
#include <QPainter>

#include "platform/superficie.h"
#include "reparto_manual_comun.h"
#include "model/cartas.h"
#include "table/marco/ventana_mesa.h"

namespace {

using namespace vdr;

// Saved for looking at when VENDRILA_ESCENAS names a folder.
void GuardaEscena(const QImage& imagen, const char* nombre) {
    if (const char* carpeta = std::getenv("VENDRILA_ESCENAS")) {
        imagen.save(QString::fromStdString((std::filesystem::path(carpeta) / nombre).string()));
    }
}

class RepartoManualEscena : public prueba::MesaRepartoManual {
  protected:
    // The table with its visible controls on it, as the window shows it.
    static QImage Foto() {
        QImage foto = Mesa().Fondo().Imagen().copy();
        QPainter p(&foto);
        for (const auto& c : Mesa().Controles())
            if (c->Visible()) p.drawImage(c->X(), c->Y(), c->Lienzo().Imagen());
        return foto;
    }
};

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
        GuardaEscena(Foto(), "reparto_manual_rejilla.png");
    });
    piloto.Ejecuta([] { SistemaReparto = 1; });
    ReparteManualmente();
    EXPECT_EQ(libre, 0xFFFFFFu);
    EXPECT_EQ(elegida, 0xC0C0C0u);
    EXPECT_EQ(hueco, kVerdeMesa & 0xFFFFFF);
}

TEST_F(RepartoManualEscena, TheDraggedSelectionShowsItsCardsAndLeavesGaps) {
    bool arrastrando = false;
    QRgb hueco = 0;
    piloto.Ejecuta([&] {
        auto [x, y] = Celda(2, 3);
        Form_MouseDown(1, kTeclaControl, x, y);
        auto [x2, y2] = Celda(3, 11);
        Form_MouseDown(1, kTeclaControl, x2, y2);
        Form_MouseDown(1, 0, x2, y2);
        // Over the middle of the table, below the grid: no seat takes it there.
        Form_MouseMove(1, 0, CentroMesaX, PosYRejilla + 4 * (AltoFilaRejilla + 2) + 30);
        arrastrando = ArrastrandoSeleccion && PicMover().Visible() && PicMover().Ancho() == 55;
        hueco = Mesa().Fondo().LeePixel(x - 12, y) & 0xFFFFFF;
        GuardaEscena(Foto(), "reparto_manual_arrastre.png");
        Form_MouseUp(1, 0, CentroMesaX, CentroMesaY);
    });
    piloto.Ejecuta([] { SistemaReparto = 1; });
    ReparteManualmente();
    EXPECT_TRUE(arrastrando);
    EXPECT_EQ(hueco, kVerdeMesa & 0xFFFFFF);
    EXPECT_TRUE(CartaRepartida[CodigoCarta(2, 3)]);
}

}  // namespace
