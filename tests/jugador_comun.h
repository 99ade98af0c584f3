#pragma once
// What the seat drawing, flight and plate tests share: a laid-out 800 x 600 table window
// with the deck of the game loaded, and a record of the sounds the table plays.

#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QImage>

#include "table/marco/disposicion.h"
#include "model/estado_aplicacion.h"
#include "harness/falsos.h"
#include "platform/superficie.h"
#include "platform/ventana.h"
#include "model/baraja.h"
#include "model/estado_mesa.h"
#include "table/dibujo/imagenes.h"
#include "table/persona/jugador.h"
#include "table/marco/ventana_mesa.h"

namespace prueba {

class ConMesa : public ::testing::Test {
  protected:
    void SetUp() override {
        vdr::DescargaMesa();
        vdr::DirDatos = std::string(VENDRILA_CARPETA_PROGRAMA) + "/";
        vdr::CalculaDisposicion(800, 600);
        vdr::ColocaBotonera();
        vdr::Sonido = true;
        entorno.sonido.alReproducir = [this](const SonidoGrabado::Reproduccion& r) {
            if (r.id != 0) sonidos.emplace_back(r.id, r.espera);
        };
        Juego(vdr::kBrisca);
    }
    void TearDown() override { vdr::DescargaMesa(); }

    // Sets the game and prepares its deck and card pictures.
    static void Juego(int juego) {
        vdr::JuegoActual = static_cast<int16_t>(juego);
        vdr::PreparaBaraja();
        vdr::CargaImagenBaraja(vdr::ClaseBaraja);
        vdr::PreparaImagenesCartas();
    }
    static vdr::Superficie& Tapete() { return vdr::Mesa().Fondo(); }
    static QRgb Color(int x, int y) { return Tapete().LeePixel(x, y) & 0xFFFFFF; }
    // Paints a rectangle (both corners included) in a colour nothing else uses.
    static void Pinta(int x1, int y1, int x2, int y2, QRgb color) {
        Tapete().CajaLlena(x1, y1, x2, y2, color);
    }
    // Every pixel of the rectangle has the colour.
    static bool Todo(int x1, int y1, int x2, int y2, QRgb color) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                if (Color(x, y) != (color & 0xFFFFFF)) return false;
        return true;
    }

    EntornoPruebas entorno;
    // The program's sounds played, with whether each was played to its end.
    std::vector<std::pair<int, bool>> sonidos;
};

}  // namespace prueba
