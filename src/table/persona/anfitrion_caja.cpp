/*
 * Lends the table window to the message boxes through AnfitrionCaja. Each override forwards to the
 * table's globals and hands back the live sizes by reference. AnfitrionMesa returns one instance,
 * made on the first call.
 */
#include "table/persona/anfitrion_caja.h"

#include "table/marco/estado_disposicion.h"
#include "table/persona/raton.h"
#include "table/marco/ventana_mesa.h"

namespace vdr {

namespace {

class Anfitrion final : public AnfitrionCaja {
  public:
    Ventana* Mesa() override { return &vdr::Mesa(); }
    int16_t& AnchoMesa() override { return vdr::AnchoMesa; }
    int16_t& AnchoPantalla() override { return vdr::AnchoPantalla; }
    int16_t& AltoPantalla() override { return vdr::AltoPantalla; }
    bool RecalculaCursor() override {
        vdr::RecalculaCursor();
        return true;
    }
};

}  // namespace

AnfitrionCaja& AnfitrionMesa() {
    static Anfitrion anfitrion;
    return anfitrion;
}

}  // namespace vdr
