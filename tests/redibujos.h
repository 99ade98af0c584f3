#pragma once
// Which seats the table redraws, read from the table itself. A seat's redraw paints its
// whole card zone afresh and ends by showing the table; a dot of a colour that nothing
// draws, left in a corner of each watched zone, is found gone at that showing. The seat is
// noted then, and its dot put back. The corner is the one away from the seat's bubble,
// which is drawn and erased on its own. The dots stay on the table while the watch lasts,
// so a test that counts the table's pixels reads them before or after it.

#include <functional>
#include <utility>
#include <vector>

#include "platform/superficie.h"
#include "platform/ventana.h"
#include "table/marco/estado_disposicion.h"
#include "table/marco/ventana_mesa.h"

namespace prueba {

class RedibujosMesa {
  public:
    // Watches the seats given, in the zones laid out now.
    explicit RedibujosMesa(std::vector<int> asientos = {1, 2, 3, 4})
        : asientos_(std::move(asientos)), tapete_(&vdr::Mesa().Fondo()),
          previo_(tapete_->alRefrescar) {
        for (const int s : asientos_) PonPunto(s);
        tapete_->alRefrescar = [this] {
            Revisa();
            if (previo_) previo_();
        };
    }
    ~RedibujosMesa() {
        if (vdr::MesaCargada() && &vdr::Mesa().Fondo() == tapete_) tapete_->alRefrescar = previo_;
    }
    RedibujosMesa(const RedibujosMesa&) = delete;
    RedibujosMesa& operator=(const RedibujosMesa&) = delete;

    // The seats redrawn, in order.
    std::vector<int> redibujados;
    // Told of each redraw as it is noted, before the seat's dot goes back.
    std::function<void(int asiento)> alRedibujar;

  private:
    static constexpr QRgb kPunto = vdr::Rgb(255, 0, 255);

    // Bubbles lie along the side of the zone that faces the middle of the table.
    static std::pair<int, int> Punto(int s) {
        using namespace vdr;
        switch (s) {
            case 1: return {ZonaIzquierda[1] + 1, ZonaAbajo[1] - 1};
            case 2: return {ZonaIzquierda[2] + 1, ZonaArriba[2] + 1};
            case 3: return {ZonaDerecha[3] - 1, ZonaArriba[3] + 1};
            default: return {ZonaIzquierda[s] + 1, ZonaAbajo[s] - 1};
        }
    }
    void PonPunto(int s) {
        const auto [x, y] = Punto(s);
        tapete_->Pixel(x, y, kPunto);
    }
    void Revisa() {
        for (const int s : asientos_) {
            const auto [x, y] = Punto(s);
            if ((tapete_->LeePixel(x, y) & 0xFFFFFF) == (kPunto & 0xFFFFFF)) continue;
            redibujados.push_back(s);
            if (alRedibujar) alRedibujar(s);
            PonPunto(s);
        }
    }

    std::vector<int> asientos_;
    vdr::Superficie* tapete_;
    std::function<void()> previo_;
};

}  // namespace prueba
