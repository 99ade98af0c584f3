#pragma once
// What the tests of the seat texts, bubbles, sorting and turn signals share: a laid-out
// 1024 x 768 table, a clock that moves while a wait lets events through, a record of the
// sounds the table plays, and a watch on the seats' marker boxes that notes each time one
// is erased.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "table/marco/disposicion.h"
#include "table/marco/estado_disposicion.h"
#include "harness/falsos.h"
#include "model/estado_aplicacion.h"
#include "platform/eventos.h"
#include "platform/superficie.h"
#include "platform/ventana.h"
#include "table/asientos/estado_senales.h"
#include "table/dibujo/sprites.h"
#include "table/marco/ventana_mesa.h"

namespace prueba {

struct SonidoPedido {
    int id;
    bool espera;
};

class MesaSenales : public ::testing::Test {
  protected:
    MesaSenales() {
        vdr::InstalaBuclesEventos([this] { entorno.reloj.Avanza(10); },
                                  [this] { RevisaMarcadores(); });
        vdr::CalculaDisposicion(1024, 768);
        vdr::Mesa().Mueve(0, 0, vdr::AnchoPantalla, vdr::AltoPantalla);
        vdr::Mesa().Fondo().ColorFondo = vdr::kVerdeMesa;
        vdr::Mesa().Fondo().Borra();
        vdr::Sonido = true;
        entorno.sonido.alReproducir = [this](const SonidoGrabado::Reproduccion& r) {
            if (r.id == 0) return;
            RevisaMarcadores();
            sonidos.push_back({r.id, r.espera});
        };
    }
    ~MesaSenales() override { vdr::InstalaBuclesEventos(nullptr, nullptr); }

    // The part of a seat's marker box that nothing but its erasure paints green: the value
    // written beside the box, which an erased box clears, and the strip of the box outside
    // the seat's card zone.
    struct Vigilado {
        int zona, x1, y1, x2, y2;
    };
    static Vigilado ZonaVigilada(int asiento) {
        const int zona = vdr::kElementoMarcador + asiento;
        const int mx = vdr::PosX[zona][1];
        const int my = vdr::PosY[zona][1];
        const bool lateral = asiento == 1 || asiento == 3;
        const int vx = lateral ? mx : mx + 40;
        const int vy = (lateral ? my + 43 : my + 10) - 3;
        return {zona, vx, vy, vx + 32, vy + 17};
    }
    // Paints the watched part of the seat's marker red; from now on each erasure seen at a
    // repaint or a sound is noted in `borradas` and painted over again.
    void VigilaMarcador(int asiento) {
        vigilados.push_back(ZonaVigilada(asiento));
        const Vigilado& v = vigilados.back();
        Mesa().CajaLlena(v.x1, v.y1, v.x2, v.y2, kRojoVigia);
    }
    // Ends the watch, leaving the watched parts table green as the erasures left them.
    void DejaDeVigilar() {
        RevisaMarcadores();
        for (const Vigilado& v : vigilados) Mesa().CajaLlena(v.x1, v.y1, v.x2, v.y2, vdr::kVerdeMesa);
        vigilados.clear();
    }
    void RevisaMarcadores() {
        for (const Vigilado& v : vigilados) {
            if (NoVerdes(v.x1, v.y1, v.x2, v.y2) != 0) continue;
            borradas.push_back(v.zona);
            Mesa().CajaLlena(v.x1, v.y1, v.x2, v.y2, kRojoVigia);
        }
    }
    static constexpr QRgb kRojoVigia = vdr::Rgb(255, 0, 0);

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
    std::vector<int> borradas;
    std::vector<Vigilado> vigilados;
};

}  // namespace prueba
