#pragma once
// What the tests of the seat texts, bubbles, sorting and turn signals share: a laid-out
// 1024 x 768 table, a clock that moves while a wait lets events through, and recorders of
// the sounds, seat redraws and zone erasures the routines ask for.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "table/disposicion.h"
#include "table/estado_disposicion.h"
#include "harness/falsos.h"
#include "platform/eventos.h"
#include "platform/superficie.h"
#include "platform/ventana.h"
#include "table/estado_senales.h"
#include "table/ganchos.h"
#include "table/sprites.h"
#include "table/ventana_mesa.h"

namespace prueba {

struct SonidoPedido {
    int id;
    bool espera;
};

class MesaSenales : public ::testing::Test {
  protected:
    MesaSenales() : ganchos_(vdr::ganchosSenales) {
        vdr::InstalaBuclesEventos([this] { entorno.reloj.Avanza(10); }, nullptr);
        vdr::CalculaDisposicion(1024, 768);
        vdr::Mesa().Mueve(0, 0, vdr::AnchoPantalla, vdr::AltoPantalla);
        vdr::Mesa().Fondo().ColorFondo = vdr::kVerdeMesa;
        vdr::Mesa().Fondo().Borra();
        vdr::ganchosMesa.ReproduceSonido = [this](int id, bool espera) {
            sonidos.push_back({id, espera});
        };
        vdr::ganchosMesa.DibujaJugador = [this](int jugador) { redibujados.push_back(jugador); };
        vdr::ganchosSenales.BorraZonaJugador = [this](int zona) {
            borradas.push_back(zona);
            if (zona > 10) {
                vdr::BorraRectangulo(Mesa(), vdr::PosX[zona][1], vdr::PosY[zona][1], 33, 33);
            }
        };
    }
    ~MesaSenales() override { vdr::ganchosSenales = ganchos_; }

    static vdr::Superficie& Mesa() { return vdr::Mesa().Fondo(); }

    // Counts the pixels that are not table green inside the rectangle (corners included).
    static int NoVerdes(int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) {
                if (x >= 0 && y >= 0 && x < Mesa().Ancho() && y < Mesa().Alto() &&
                    Mesa().LeePixel(x, y) != vdr::kVerdeMesa) {
                    ++n;
                }
            }
        return n;
    }
    static int NoVerdesEnMesa() { return NoVerdes(0, 0, Mesa().Ancho() - 1, Mesa().Alto() - 1); }

    // The bounding box of what is not table green, as {left, top, right, bottom}.
    static std::vector<int> Huella() {
        std::vector<int> caja{1 << 20, 1 << 20, -1, -1};
        for (int y = 0; y < Mesa().Alto(); ++y)
            for (int x = 0; x < Mesa().Ancho(); ++x) {
                if (Mesa().LeePixel(x, y) == vdr::kVerdeMesa) continue;
                caja[0] = std::min(caja[0], x);
                caja[1] = std::min(caja[1], y);
                caja[2] = std::max(caja[2], x);
                caja[3] = std::max(caja[3], y);
            }
        return caja;
    }

    EntornoPruebas entorno;
    std::vector<SonidoPedido> sonidos;
    std::vector<int> redibujados;
    std::vector<int> borradas;

  private:
    vdr::GanchosSenales ganchos_;
};

}  // namespace prueba
